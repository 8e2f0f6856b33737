#include <gtest/gtest.h>

#include "core/ui/Messages.h"
#include "support/TestSupport.h"

namespace vemoly::test {
namespace {

TEST(MessagesTest, CatalogueTexts) {
    struct Case {
        int number;
        const char* text;
    };
    const Case cases[] = {
        {2, "Nastala fatální chyba, nelze pokračovat."},
        {3, "Byl zjištěn nedostatek paměti. Zkuste ukončit ostatní aplikace\nnebo restartovat program nebo i počítač!"},
        {20, "Není zadáno příjmení klinta, doplňte jej!"},
        {36, "Při přidávání nového zboží došlo k nečekané databázové chybě. Pokuste se uzavřít\nostatní běžící "
             "aplikace a pokus opakujte, popřípadě zkuste restartovat program\n nebo i počítač!"},
        {98, "Některé editační pole obsahují nepovolené znaky, odstraňte je!"},
        {114, "Při stornování výdeje došlo k databázové chybě, zkuste program restartovat!"},
        {154, "Zadané datum není platné, opravte jej!"},
    };
    for (const Case& c : cases) {
        ASSERT_NE(CatalogueText(c.number), nullptr) << c.number;
        EXPECT_STREQ(CatalogueText(c.number), c.text) << c.number;
    }
    EXPECT_EQ(CatalogueText(109), CatalogueText(114));
    EXPECT_EQ(CatalogueText(111), CatalogueText(119));
    EXPECT_EQ(CatalogueEntries().size(), 150u);
}

TEST(MessagesTest, NumbersWithoutTextShowNothing) {
    for (int number : {0, 1, 4, 6, 133, 155, -1}) {
        ScriptedAnswers ui;
        EXPECT_EQ(CatalogueText(number), nullptr) << number;
        ShowMessage(ui, number);
        EXPECT_TRUE(ui.shown.empty()) << number;
    }
}

TEST(MessagesTest, ErrorsShowAsErrorsAndNumberThreeAsInformation) {
    ScriptedAnswers ui;
    MessageHolder holder;
    holder.Set(13);
    holder.Show(ui);
    holder.Set(3);
    holder.Show(ui);
    ASSERT_EQ(ui.shown.size(), 2u);
    EXPECT_EQ(ui.shown[0].kind, MsgKind::Error);
    EXPECT_EQ(ui.shown[1].kind, MsgKind::Information);
}

TEST(MessagesTest, QuestionCountsAsYesOnlyWhenAnsweredYes) {
    ScriptedAnswers ui;
    ui.answers = {MsgResult::Yes, MsgResult::No, MsgResult::Cancel};
    EXPECT_TRUE(Ask(ui, "?"));
    EXPECT_FALSE(Ask(ui, "?"));
    EXPECT_FALSE(Ask(ui, "?"));
    EXPECT_FALSE(Ask(ui, "?"));  // closed box
}

}  // namespace
}  // namespace vemoly::test
