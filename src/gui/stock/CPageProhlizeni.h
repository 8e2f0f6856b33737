#pragma once
// The browse card: steps through the goods of the active store in code order and shows all
// lots of the goods at the browse position.

#include <QPushButton>

#include "core/stock/Browse.h"
#include "gui/stock/CInputCard.h"
#include "gui/stock/LotDisplay.h"

namespace vemoly::gui {

class CPageProhlizeni : public CInputCard {
    Q_OBJECT
public:
    CPageProhlizeni(AppServices& services, QWidget* parent = nullptr);

    void OnShow() override;
    void OnLeave() override;
    void ResetCard() override;
    void FocusFirstField() override;
    bool CanNavigate(Navigation navigation) const override;
    void Navigate(Navigation navigation) override;

    CLotDisplay* Display() const { return m_display; }
    QPushButton* GoTo() const { return m_goTo; }

private:
    void GoToCode();
    // Shows the refusal, if any, and what the browse position holds.
    void Refresh(const std::optional<Refusal>& refusal);

    Browse m_browse;
    CLotDisplay* m_display;
    QPushButton* m_goTo;
};

}  // namespace vemoly::gui
