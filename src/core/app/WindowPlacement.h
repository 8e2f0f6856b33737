#pragma once
// Geometry rules of the main window: where it opens, where the input view puts its tabbed
// sheet, and which window state the report views leave behind.

namespace vemoly {

struct WindowRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const WindowRect&) const = default;
};

constexpr int kMainWindowWidth = 800;
constexpr int kMainWindowHeight = 640;

// 800 x 640 centred on a screen that holds it; otherwise at the top-left corner, cut down
// to the screen.
WindowRect PlaceMainWindow(int screenWidth, int screenHeight);

struct SheetPlacement {
    int left = 0;
    int top = 0;
    int scrollWidth = 0;  // the scrolled area; larger than the view when the sheet does not fit
    int scrollHeight = 0;
    bool operator==(const SheetPlacement&) const = default;
};

// The sheet centred in the view, at least 5 from its top-left edge, scrolling with a margin.
SheetPlacement PlaceSheet(int viewWidth, int viewHeight, int sheetWidth, int sheetHeight);

// Report views may maximise the window; the input and search views give it back the state
// it had before the first report view was shown.
class ReportWindowState {
public:
    // Showing a report view: whether the window is to be maximised.
    bool ShowReport(bool maximizedNow, bool alwaysFullScreen);
    // Showing the input or search view: whether it is to be maximised.
    bool ShowOther(bool maximizedNow);

private:
    bool m_inReport = false;
    bool m_maximizedBefore = false;
};

}  // namespace vemoly
