#pragma once
// The receipt and issue list forms and their details forms.

#include <QDialog>
#include <QPushButton>
#include <functional>
#include <optional>

#include "core/stock/MovementLists.h"
#include "gui/app/AppServices.h"
#include "gui/stock/Choosers.h"
#include "gui/ui/CListTable.h"
#include "gui/ui/CQVEdit.h"

namespace vemoly::gui {

// One of the five list forms. The cancelling forms hand "OK" and the lines chosen in their
// details to `handlers`; the others close with the selected row.
class CMovementListDlg : public QDialog {
    Q_OBJECT
public:
    CMovementListDlg(AppServices& services, MovementList list, const CancelHandlers& handlers = {},
                     QWidget* parent = nullptr);

    CQVEdit* From() const { return m_from; }
    CQVEdit* To() const { return m_to; }
    CListTable* List() const { return m_list; }
    QPushButton* Details() const { return m_details; }
    const std::optional<MovementRow>& Chosen() const { return m_chosen; }

    // Fills the list from the two dates.
    void Fill();

public slots:
    void accept() override;

private:
    std::optional<MovementRow> Selected() const;
    void ShowDetails();

    AppServices& m_services;
    MovementList m_kind;
    CancelHandlers m_handlers;
    CQVEdit* m_from;
    CQVEdit* m_to;
    CListTable* m_list;
    QPushButton* m_details;
    std::vector<MovementRow> m_rows;
    std::optional<MovementRow> m_chosen;
};

// "Detaily" of one receipt or issue. With `cancelLine` (mode "cancel") "OK" asks and hands
// the chosen line to it, closing when it answers true; without it "OK" just closes.
class CMovementDetailsDlg : public QDialog {
    Q_OBJECT
public:
    using LineHandler = std::function<bool(int32_t goodsId, int32_t receipt)>;

    CMovementDetailsDlg(AppServices& services, MovementList list, int32_t number, LineHandler cancelLine = {},
                        QWidget* parent = nullptr);
    CListTable* List() const { return m_list; }

public slots:
    void accept() override;

private:
    AppServices& m_services;
    MovementList m_kind;
    LineHandler m_cancelLine;
    MovementDetails m_details;
    CListTable* m_list;
};

// A list form that closes with the chosen row: the receipt chooser and the slip choosers.
std::optional<MovementRow> ChooseMovement(AppServices& services, QWidget* parent, MovementList list);

}  // namespace vemoly::gui
