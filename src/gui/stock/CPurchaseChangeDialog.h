#pragma once
// "Změna údajů o nákupu zboží do vemolu": corrects the document, count, price and note of
// one lot on the corrections card.

#include <QDialog>

#include "core/stock/CorrectionsCard.h"
#include "gui/ui/CQVEdit.h"

namespace vemoly::gui {

class CPurchaseChangeDialog : public QDialog {
    Q_OBJECT
public:
    CPurchaseChangeDialog(CorrectionsCard& card, size_t lot, Interaction& ui, QWidget* parent = nullptr);

    CQVEdit* DocumentField() { return m_document; }
    CQVEdit* CountField() { return m_count; }
    CQVEdit* PriceField() { return m_price; }
    CQVEdit* NoteField() { return m_note; }

    void Confirm();
    void Reload();

private:
    CorrectionsCard& m_card;
    size_t m_lot;
    Interaction& m_ui;
    CQVEdit* m_date;
    CQVEdit* m_document;
    CQVEdit* m_count;
    CQVEdit* m_price;
    CQVEdit* m_note;
};

}  // namespace vemoly::gui
