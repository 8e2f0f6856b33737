#include <gtest/gtest.h>

#include "common/ScriptedAnswers.h"
#include "core/stock/CardSave.h"

namespace vemoly::test {
namespace {

TEST(CardSaveTest, TheSlipSettingDecidesWhetherToPrintAndWhetherToAsk) {
    struct Case {
        SlipPrinting setting;
        std::deque<MsgResult> answers;
        bool prints;
        bool asks;
    };
    const Case cases[] = {
        {SlipPrinting::Automatic, {}, true, false},
        {SlipPrinting::Ask, {MsgResult::Yes}, true, true},
        {SlipPrinting::Ask, {MsgResult::No}, false, true},
        {SlipPrinting::Never, {}, false, false},
    };
    for (const Case& c : cases) {
        ScriptedAnswers ui;
        ui.answers = c.answers;
        EXPECT_EQ(ShouldPrintSlip(static_cast<int32_t>(c.setting), ui, "Přejete si vytisknout výdejku?"),
                  c.prints);
        ASSERT_EQ(ui.shown.size(), c.asks ? 1u : 0u);
        if (c.asks) {
            EXPECT_EQ(ui.shown[0].text, "Přejete si vytisknout výdejku?");
        }
    }
}

}  // namespace
}  // namespace vemoly::test
