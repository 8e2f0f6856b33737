#pragma once
// Fixtures shared by the core tests: a fresh program directory with its own database.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/store/CVemolDoc.h"
#include "core/ui/Interaction.h"
#include "common/ScriptedAnswers.h"

namespace vemoly::test {

// A temporary folder removed when the test ends.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::filesystem::path& Path() const { return m_path; }
    std::string File(const std::string& name) const { return (m_path / name).string(); }

private:
    std::filesystem::path m_path;
};

// What a shell command writes to standard output, and its exit status.
struct CommandResult {
    int status = -1;
    std::string out;
};
CommandResult RunCommand(const std::string& command);

// A program directory with an open database.
class DbTest : public ::testing::Test {
protected:
    void SetUp() override;
    Database& Db() { return doc->Db(); }
    // Adds a store row straight through the record set; returns its identifier.
    int32_t AddStoreRow(const std::string& name);

    TempDir dir;
    std::unique_ptr<CVemolDoc> doc;
    ScriptedAnswers ui;
};

}  // namespace vemoly::test
