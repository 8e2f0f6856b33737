#pragma once
// The program directory of the CLI tests of clients, goods and lists: two stores, "Sklad"
// (id 0) and "Dílna" (id 1), and rows written straight through the record sets before the
// CLI opens the database.

#include <gtest/gtest.h>

#include <functional>

#include "../core/stock/LookupRows.h"
#include "core/store/CVemolDoc.h"
#include "core/store/Counters.h"
#include "support/CliRunner.h"

namespace vemoly::test {

class TwoStoresCliTest : public ::testing::Test {
protected:
    void SetUp() override {
        Seed([&](Database& db) {
            for (const char* name : {"Sklad", "Dílna"}) {
                CSetVemol store(db);
                store.Open("SELECT * FROM VEMOL WHERE 0");
                store.AddNew();
                store.m_ID_VEMOL_VEMOL = TakeIdentifier(db, Counter::Store);
                store.m_NAZEV = name;
                store.Update();
            }
        });
    }

    void Seed(const std::function<void(Database&)>& fill) {
        CVemolDoc doc(cli.Dir().string());
        doc.Db().BeginTrans();
        fill(doc.Db());
        doc.Db().CommitTrans();
    }

    CliResult Run(const std::vector<std::string>& arguments) { return cli.Run(arguments); }

    CliRunner cli;
};

}  // namespace vemoly::test
