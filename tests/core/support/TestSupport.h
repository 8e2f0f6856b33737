#pragma once
// Fixtures shared by the core tests: a fresh program directory with its own database.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/ScriptedAnswers.h"
#include "common/TestRows.h"
#include "core/store/CVemolDoc.h"
#include "core/ui/Interaction.h"
#include "core/ui/Messages.h"

namespace vemoly::test {

// The message number of a refusal, 0 when there is none.
inline int MessageOf(const std::optional<Refusal>& refusal) { return refusal ? refusal->number : 0; }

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

    TempDir dir;
    std::unique_ptr<CVemolDoc> doc;
    ScriptedAnswers ui;
};

}  // namespace vemoly::test
