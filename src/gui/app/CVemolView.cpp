#include "gui/app/CVemolView.h"

#include <QResizeEvent>

#include "core/app/WindowPlacement.h"
#include "gui/stock/InputCards.h"

namespace vemoly::gui {
namespace {

// Cards that hold unsaved entries and ask before they are left: receipt, issue, corrections.
bool AsksBeforeLeaving(int index) { return index == 0 || index == 1 || index == 3; }

// The sheet's size: it fits the main window's first size (800 × 640) with the menu, the
// toolbar and the status bar; the cards' lists take what the fields leave free.
constexpr QSize kStandardSheet(770, 500);

}  // namespace

CVemolView::CVemolView(AppServices& services, QWidget* parent)
    : QScrollArea(parent), m_canvas(new QWidget), m_sheet(new QTabWidget(m_canvas)) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(false);
    m_canvas->setBackgroundRole(QPalette::Window);
    m_canvas->setAutoFillBackground(true);
    viewport()->setBackgroundRole(QPalette::Window);
    m_cards = CreateInputCards(services, m_sheet);
    for (CInputCard* card : m_cards) m_sheet->addTab(card, card->Title());
    m_sheet->setFixedSize(m_sheet->minimumSizeHint().expandedTo(kStandardSheet));
    setWidget(m_canvas);
    connect(m_sheet, &QTabWidget::currentChanged, this, &CVemolView::CardChosen);
    m_cards[0]->OnShow();
}

void CVemolView::CardChosen(int index) {
    if (m_reverting || index == m_active) return;
    // The card being left stays in front while it asks; the chosen one comes when let go.
    ShowTab(m_active);
    if (!ActiveCard()->LeaveCheck()) return;
    ActiveCard()->OnLeave();
    Activate(index);
}

void CVemolView::ShowTab(int index) {
    m_reverting = true;
    m_sheet->setCurrentIndex(index);
    m_reverting = false;
}

void CVemolView::Activate(int index) {
    m_active = index;
    ShowTab(index);
    ActiveCard()->OnShow();
}

bool CVemolView::MayDropEntries() { return !AsksBeforeLeaving(m_active) || ActiveCard()->LeaveCheck(); }

bool CVemolView::LeaveView() {
    if (!MayDropEntries()) return false;
    if (AsksBeforeLeaving(m_active)) ActiveCard()->ResetCard();
    ActiveCard()->OnLeave();
    return true;
}

void CVemolView::ShowFirstCard() {
    Activate(0);
    FocusActiveCard();
}

bool CVemolView::ChooseFirstCard() {
    m_sheet->setCurrentIndex(0);
    return m_active == 0;
}

void CVemolView::StoreOpened() {
    ActiveCard()->ResetCard();
    if (m_active != 0) {
        ActiveCard()->OnLeave();
        Activate(0);
    }
    FocusActiveCard();
}

void CVemolView::FocusActiveCard() { ActiveCard()->FocusFirstField(); }

void CVemolView::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    PlaceSheetInView();
}

void CVemolView::PlaceSheetInView() {
    QSize view = maximumViewportSize();
    SheetPlacement placement = PlaceSheet(view.width(), view.height(), m_sheet->width(), m_sheet->height());
    m_canvas->resize(placement.scrollWidth, placement.scrollHeight);
    m_sheet->move(placement.left, placement.top);
}

}  // namespace vemoly::gui
