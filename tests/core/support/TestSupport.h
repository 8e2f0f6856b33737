#pragma once
// Fixtures shared by the core tests: a fresh program directory with its own database.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/ScriptedAnswers.h"
#include "common/TestRows.h"
#include "core/store/CVemolDoc.h"
#include "core/ui/Interaction.h"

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
