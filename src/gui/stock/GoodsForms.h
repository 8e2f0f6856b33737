#pragma once
// The goods chooser "Výběr zboží", the goods details "Podrobné informace o zboží" and the
// goods code form "Zadání kódu hledaného zboží".

#include <QCheckBox>
#include <QDialog>
#include <vector>

#include "core/stock/GoodsLookup.h"
#include "gui/app/AppServices.h"
#include "gui/stock/Choosers.h"
#include "gui/stock/LotDisplay.h"
#include "gui/ui/CListTable.h"
#include "gui/ui/CQVEdit.h"

namespace vemoly::gui {

// "Výběr zboží"; `lockNonZero` keeps the check box ticked.
class CGoodsChooserDlg : public QDialog {
    Q_OBJECT
public:
    CGoodsChooserDlg(AppServices& services, bool lockNonZero, QWidget* parent = nullptr);
    CListTable* List() const { return m_list; }
    QCheckBox* NonZeroOnly() const { return m_nonZeroOnly; }
    QPushButton* Details() const { return m_details; }
    const std::optional<ChosenGoods>& Chosen() const { return m_chosen; }

public slots:
    void accept() override;

private:
    void Fill();
    void ShowDetails();

    AppServices& m_services;
    CListTable* m_list;
    QCheckBox* m_nonZeroOnly;
    QPushButton* m_details;
    std::vector<GoodsChoice> m_rows;
    std::optional<ChosenGoods> m_chosen;
};

// "Podrobné informace o zboží": the lot display of one goods.
class CGoodsDetailsDlg : public QDialog {
    Q_OBJECT
public:
    CGoodsDetailsDlg(AppServices& services, int32_t goodsId, QWidget* parent = nullptr);
    CLotDisplay* Display() const { return m_display; }

private:
    CLotDisplay* m_display;
};

// "Zadání kódu hledaného zboží": the goods id of the code typed or looked up.
class CGoodsCodeDlg : public QDialog {
    Q_OBJECT
public:
    CGoodsCodeDlg(AppServices& services, QWidget* parent = nullptr);
    CQVEdit* Code() const { return m_code; }
    int32_t GoodsId() const { return m_goodsId; }

public slots:
    void accept() override;

private:
    AppServices& m_services;
    CQVEdit* m_code;
    int32_t m_goodsId = -1;
};

}  // namespace vemoly::gui
