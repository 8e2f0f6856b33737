#include <gtest/gtest.h>

#include "TwoStoresCliTest.h"

namespace vemoly::test {
namespace {

// Every command that stores text holds it to the forms' fields: the text is refused as a
// usage error and nothing is stored, so the tab-separated lists stay whole.
class FieldTextCommandsTest : public TwoStoresCliTest {
protected:
    void SetUp() override {
        TwoStoresCliTest::SetUp();
        ASSERT_EQ(Run({"client", "add", "--store", "Sklad", "K1", "Jan", "Novák"}).status, 0);
        ASSERT_EQ(Run({"receive", "--store", "Sklad", "--date", "1.1.2020", "PILA;Pila;5;10"}).status, 0);
    }

    // What the lists show of everything the commands may have stored.
    std::string Everything() {
        std::string all;
        for (const std::vector<std::string>& list : {std::vector<std::string>{"lots", "--store", "Sklad"},
                                                     {"store", "list"},
                                                     {"settings", "show"},
                                                     {"issues", "--store", "Sklad"}}) {
            all += Run(list).out;
        }
        return all;
    }
};

TEST_F(FieldTextCommandsTest, TextsNoFieldCouldHoldAreUsageErrors) {
    const std::string before = Everything();
    const std::string emoji = "\xf0\x9f\x98\x80", chinese = "\xe4\xb8\xad";
    const std::vector<std::vector<std::string>> refused = {
        {"receive", "--store", "Sklad", "--date", "2.1.2020", std::string(33, 'K') + ";Pila;1;1"},
        {"receive", "--store", "Sklad", "--date", "2.1.2020", "K2;" + std::string(129, 'n') + ";1;1"},
        {"receive", "--store", "Sklad", "--date", "2.1.2020", "K2;Pi\tla;1;1"},
        {"receive", "--store", "Sklad", "--date", "2.1.2020", "K2;Pila " + emoji + ";1;1"},
        {"receive", "--store", "Sklad", "--date", "2.1.2020", "K2;Pila;1;1;" + chinese},
        {"receive", "--store", "Sklad", "--date", "2.1.2020", "K2;Pila\xff;1;1"},
        {"receive", "--store", "Sklad", "--date", "2.1.2020", "--doc", std::string(33, 'D'), "K2;Pila;1;1"},
        {"issue", "--store", "Sklad", "--client", "K1", "--date", "2.1.2020", "PILA;1;1;a\nb"},
        {"correct", "--store", "Sklad", "PILA", "--name", "Pila\nocaska", "--yes"},
        {"correct", "--store", "Sklad", "PILA", "--code", std::string(33, 'P'), "--yes"},
        {"correct", "--store", "Sklad", "PILA", "--lot", "1", "--note", std::string(129, 'n'), "--yes"},
        {"correct", "--store", "Sklad", "PILA", "--lot", "1", "--doc", "F\x01", "--yes"},
        {"store", "add", "Nový\tsklad"},
        {"store", "add", "Nový", "--note", emoji},
        {"store", "change", "Sklad", "--name", std::string(129, 's')},
        {"demo", "--store", "Ukázka\n"},
        {"client", "add", "--store", "Sklad", "K2", "Jana", "Malá" + chinese},
        {"settings", "set", "--name", "Jan\tNovák"},
        {"settings", "set", "--name", std::string(65, 'j')},
        {"settings", "set", "--allow-lock", "1", "--password", "ab\ncd"},
    };
    for (const std::vector<std::string>& command : refused) {
        CliResult result = Run(command);
        EXPECT_EQ(result.status, 2) << command[0] << " " << command.back() << "\n" << result.err;
    }
    EXPECT_EQ(Everything(), before);
    // The longest texts the fields hold are stored.
    EXPECT_EQ(Run({"receive", "--store", "Sklad", "--date", "2.1.2020", "--doc", std::string(32, 'D'),
                   std::string(32, 'K') + ";" + std::string(128, 'n') + ";1;1;" + std::string(128, 'p')})
                  .status,
              0);
    EXPECT_EQ(Run({"store", "add", std::string(128, 's'), "--note", std::string(128, 'p')}).status, 0);
}

}  // namespace
}  // namespace vemoly::test
