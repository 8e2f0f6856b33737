#include <gtest/gtest.h>

#include "core/app/WindowPlacement.h"

namespace vemoly {
namespace {

TEST(WindowPlacementTest, MainWindowOnScreenSizes) {
    struct Case {
        int width, height;
        WindowRect expected;
    };
    for (const Case& c : std::vector<Case>{
             {1024, 768, {112, 64, 800, 640}},
             {800, 640, {0, 0, 800, 640}},
             {1920, 1080, {560, 220, 800, 640}},
             {640, 480, {0, 0, 640, 480}},
             {640, 900, {0, 0, 640, 640}},
             {1024, 600, {0, 0, 800, 600}},
         }) {
        EXPECT_EQ(PlaceMainWindow(c.width, c.height), c.expected) << c.width << "x" << c.height;
    }
}

TEST(WindowPlacementTest, SheetCentredOrScrolled) {
    EXPECT_EQ(PlaceSheet(800, 600, 600, 400), (SheetPlacement{100, 100, 800, 600}));
    EXPECT_EQ(PlaceSheet(500, 300, 600, 400), (SheetPlacement{5, 5, 610, 410}));
    EXPECT_EQ(PlaceSheet(604, 800, 600, 400), (SheetPlacement{5, 200, 610, 800}));
}

TEST(WindowPlacementTest, ReportViewsGiveTheWindowStateBack) {
    ReportWindowState state;
    EXPECT_TRUE(state.ShowReport(false, true));    // always full screen
    EXPECT_TRUE(state.ShowReport(true, true));     // a second report keeps the first state
    EXPECT_FALSE(state.ShowOther(true));           // back to normal size
    EXPECT_FALSE(state.ShowReport(false, false));  // normal size stays normal
    EXPECT_TRUE(state.ShowReport(true, false));    // maximised by the user stays maximised
    EXPECT_FALSE(state.ShowOther(true));
    EXPECT_TRUE(state.ShowOther(true));  // no report in between: unchanged
}

}  // namespace
}  // namespace vemoly
