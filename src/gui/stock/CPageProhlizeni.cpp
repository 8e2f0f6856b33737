#include "gui/stock/CPageProhlizeni.h"

#include <QVBoxLayout>

#include "core/stock/LookupTexts.h"
#include "gui/stock/GoodsForms.h"
#include "gui/ui/FormParts.h"

namespace vemoly::gui {
namespace {

BrowseMove MoveOf(Navigation navigation) {
    switch (navigation) {
        case Navigation::First:
            return BrowseMove::First;
        case Navigation::Last:
            return BrowseMove::Last;
        case Navigation::Next:
            return BrowseMove::Next;
        case Navigation::Prev:
            return BrowseMove::Prev;
        case Navigation::NextPage:
            return BrowseMove::NextPage;
        case Navigation::PrevPage:
            break;
    }
    return BrowseMove::PrevPage;
}

}  // namespace

CPageProhlizeni::CPageProhlizeni(AppServices& services, QWidget* parent)
    : CInputCard(services, Qs(lookup_texts::kBrowseTitle), parent), m_browse(services.Doc().Db()) {
    auto* layout = new QVBoxLayout(this);
    m_display = new CLotDisplay(services, this);
    layout->addWidget(m_display);
    m_goTo = new QPushButton(Qs(lookup_texts::kGoTo), this);
    layout->addLayout(ButtonRow({m_goTo}));
    connect(m_goTo, &QPushButton::clicked, this, &CPageProhlizeni::GoToCode);
}

void CPageProhlizeni::OnShow() { Refresh(m_browse.Open(Services().Doc().ActiveStoreId())); }

void CPageProhlizeni::OnLeave() { ResetCard(); }

void CPageProhlizeni::ResetCard() {
    m_browse.Reset();
    Refresh(std::nullopt);
}

void CPageProhlizeni::FocusFirstField() { m_display->Lots()->setFocus(); }

bool CPageProhlizeni::CanNavigate(Navigation navigation) const {
    return m_browse.CanMove(MoveOf(navigation));
}

void CPageProhlizeni::Navigate(Navigation navigation) { Refresh(m_browse.Move(MoveOf(navigation))); }

void CPageProhlizeni::GoToCode() {
    CGoodsCodeDlg form(Services(), this);
    if (form.exec() != QDialog::Accepted) return;
    Refresh(m_browse.Position(form.GoodsId()));
}

void CPageProhlizeni::Refresh(const std::optional<Refusal>& refusal) {
    if (refusal) ShowRefusal(Services().Ui(), *refusal);
    m_display->Show(m_browse.Shown());
}

}  // namespace vemoly::gui
