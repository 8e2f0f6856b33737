#pragma once
// The program directory of the CLI tests of clients, goods and lists: two stores, "Sklad"
// (id 0) and "Dílna" (id 1), and rows written before the CLI opens the database.

#include <gtest/gtest.h>

#include <functional>

#include "common/TestRows.h"
#include "core/store/CVemolDoc.h"
#include "support/CliRunner.h"

namespace vemoly::test {

class TwoStoresCliTest : public ::testing::Test {
protected:
    void SetUp() override {
        Seed([&](CVemolDoc& doc) {
            for (const char* name : {"Sklad", "Dílna"}) AddRow(doc, TestStore{.name = name});
        });
    }

    void Seed(const std::function<void(CVemolDoc&)>& fill) {
        CVemolDoc doc(cli.Dir().string());
        doc.Db().BeginTrans();
        fill(doc);
        doc.Db().CommitTrans();
    }

    CliResult Run(const std::vector<std::string>& arguments) { return cli.Run(arguments); }

    CliRunner cli;
};

}  // namespace vemoly::test
