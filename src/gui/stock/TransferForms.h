#pragma once
// The two steps of moving goods to another store: choosing the lots (whole or a number of
// pieces each), then the target store, and the command that runs them.

#include <QCheckBox>
#include <QDialog>
#include <QPushButton>

#include "core/stock/Transfer.h"
#include "gui/app/AppServices.h"
#include "gui/ui/CListTable.h"
#include "gui/ui/CQVEdit.h"

namespace vemoly::gui {

// "Převod dat do jiného vemolu", first step: the lots to move.
class CDlgPrevodZbozi : public QDialog {
    Q_OBJECT
public:
    CDlgPrevodZbozi(AppServices& services, GoodsTransfer& transfer, QWidget* parent = nullptr);

    CListTable* Source() const { return m_source; }
    CListTable* Chosen() const { return m_chosen; }
    QCheckBox* ShowEmptyLots() const { return m_showEmpty; }
    QCheckBox* Limited() const { return m_limited; }
    CQVEdit* Count() const { return m_count; }
    QPushButton* AddButton() const { return m_add; }
    QPushButton* RemoveButton() const { return m_remove; }

public slots:
    void accept() override;

private:
    void Fill();
    void Refill();
    void Add();
    void Remove();
    void InvertSelection();
    void LimitedToggled();

    AppServices& m_services;
    GoodsTransfer& m_transfer;
    CListTable* m_source;
    CListTable* m_chosen;
    QCheckBox* m_showEmpty;
    QCheckBox* m_limited;
    CQVEdit* m_count;
    QPushButton* m_add;
    QPushButton* m_remove;
};

// "Převod dat do jiného vemolu", second step: the target store; "OK" runs the transfer.
class CDlgPrevodCil : public QDialog {
    Q_OBJECT
public:
    CDlgPrevodCil(AppServices& services, GoodsTransfer& transfer, QWidget* parent = nullptr);

    CListTable* Stores() const { return m_stores; }
    // False, after showing why, when the store list could not be read.
    bool Loaded() const { return m_loaded; }

public slots:
    void accept() override;

private:
    AppServices& m_services;
    GoodsTransfer& m_transfer;
    std::vector<StoreEntry> m_entries;
    CListTable* m_stores;
    bool m_loaded = true;
};

// The menu command: the first card, then both steps.
void RunTransferForms(AppServices& services);

}  // namespace vemoly::gui
