#include "core/app/WindowPlacement.h"

#include <algorithm>

namespace vemoly {

WindowRect PlaceMainWindow(int screenWidth, int screenHeight) {
    if (screenWidth < kMainWindowWidth) return {0, 0, screenWidth, std::min(screenHeight, kMainWindowHeight)};
    if (screenHeight < kMainWindowHeight) return {0, 0, kMainWindowWidth, screenHeight};
    return {(screenWidth - kMainWindowWidth) / 2, (screenHeight - kMainWindowHeight) / 2, kMainWindowWidth,
            kMainWindowHeight};
}

SheetPlacement PlaceSheet(int viewWidth, int viewHeight, int sheetWidth, int sheetHeight) {
    constexpr int kMargin = 5;
    constexpr int kScrollExtra = 10;
    return {std::max((viewWidth - sheetWidth) / 2, kMargin),
            std::max((viewHeight - sheetHeight) / 2, kMargin), std::max(viewWidth, sheetWidth + kScrollExtra),
            std::max(viewHeight, sheetHeight + kScrollExtra)};
}

bool ReportWindowState::ShowReport(bool maximizedNow, bool alwaysFullScreen) {
    if (!m_inReport) m_maximizedBefore = maximizedNow;
    m_inReport = true;
    return alwaysFullScreen || maximizedNow;
}

bool ReportWindowState::ShowOther(bool maximizedNow) {
    if (!m_inReport) return maximizedNow;
    m_inReport = false;
    return m_maximizedBefore;
}

}  // namespace vemoly
