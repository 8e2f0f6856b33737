#pragma once
// "Tisk karet": the lots whose stock cards are to print, picked from the lots received in
// a date range and moved into the second list in the order they are to print.

#include <QDialog>
#include <QPushButton>
#include <vector>

#include "core/printing/StockCards.h"
#include "gui/app/AppServices.h"
#include "gui/ui/CListTable.h"
#include "gui/ui/CQVEdit.h"

namespace vemoly::gui {

class CCardChooserDlg : public QDialog {
    Q_OBJECT
public:
    CCardChooserDlg(AppServices& services, QWidget* parent = nullptr);

    CQVEdit* From() const { return m_from; }
    CQVEdit* To() const { return m_to; }
    CListTable* Received() const { return m_received; }
    CListTable* ChosenList() const { return m_chosenList; }
    // The lots of the second list, in its order.
    std::vector<LotKey> Chosen() const;

    // Fills the first list from the two dates.
    void Fill();

public slots:
    void accept() override;

private:
    void Add();
    void Remove();
    void ShowChosen();

    AppServices& m_services;
    CQVEdit* m_from;
    CQVEdit* m_to;
    CListTable* m_received;
    CListTable* m_chosenList;
    std::vector<CardChooserRow> m_rows;
    std::vector<CardChooserRow> m_chosen;
};

}  // namespace vemoly::gui
