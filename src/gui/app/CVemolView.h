#pragma once
// The input view: the five cards as a tabbed sheet of its own size, centred in a
// scrolling view painted in the dialog colour.

#include <QScrollArea>
#include <QTabWidget>
#include <vector>

#include "gui/stock/CInputCard.h"

namespace vemoly::gui {

class CVemolView : public QScrollArea {
    Q_OBJECT
public:
    CVemolView(AppServices& services, QWidget* parent = nullptr);

    CInputCard* ActiveCard() const { return m_cards[m_active]; }
    int ActiveIndex() const { return m_active; }
    QTabWidget* Sheet() const { return m_sheet; }

    // Whether the entries of the active card may go: the receipt, issue and corrections cards
    // ask when they hold unsaved ones, and a No keeps them (false).
    bool MayDropEntries();
    // Leaving the view for another one: false when the active card keeps the user; a card
    // let go is reset.
    bool LeaveView();
    // Coming back from another view: the receipt card, focused.
    void ShowFirstCard();
    // Changes to the first card as a click on its tab does (the card left may ask first);
    // false when the card shown stays.
    bool ChooseFirstCard();
    // Another store was opened: the active card is reset and the receipt card shown.
    void StoreOpened();
    void FocusActiveCard();
    // The active store went away.
    void ResetActiveCard() { ActiveCard()->ResetCard(); }
    // Another store became active without a change of card: the active card starts afresh
    // on it (the browse card shows the new store's goods at once).
    void RefreshActiveCard() {
        ActiveCard()->ResetCard();
        ActiveCard()->OnShow();
    }
    void PassClientNotice(const ClientNotice& notice) { ActiveCard()->OnClientNotice(notice); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void CardChosen(int index);
    // Brings a card's tab to the front without the leave and show steps.
    void ShowTab(int index);
    void PlaceSheetInView();
    void Activate(int index);

    QWidget* m_canvas;
    QTabWidget* m_sheet;
    std::vector<CInputCard*> m_cards;
    int m_active = 0;
    bool m_reverting = false;
};

}  // namespace vemoly::gui
