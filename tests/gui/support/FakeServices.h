#pragma once
// A stand-in for the running program in GUI tests: a temporary program directory with its
// own database and an active store, scripted answers to message boxes, and a record of
// what the forms asked the program to do.

#include <QTemporaryDir>
#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "common/ScriptedAnswers.h"
#include "gui/app/AppServices.h"

namespace vemoly::test {

using ScriptedUi = ScriptedAnswers;

class FakeServices : public gui::AppServices {
public:
    FakeServices();  // creates the database and a store named "Hlavní sklad", made active

    CVemolDoc& Doc() override { return *m_doc; }
    const vemoly::Settings& CurrentSettings() const override { return settings; }
    Interaction& Ui() override { return ui; }
    QWidget* Window() override { return nullptr; }
    void SetHandler(gui::CommandId id, std::function<void()> run, std::function<bool()> enabled) override;
    void RunCommand(gui::CommandId id) override;
    void PrintSlip(int printKind, int32_t number) override { printed.emplace_back(printKind, number); }
    void ShowStatus(const std::string& text) override { statusLines.push_back(text); }
    void SendClientNotice(const ClientNotice& notice) override { notices.push_back(notice); }
    void ShowHelp(int topic) override { helpTopics.push_back(topic); }
    void ShowModeless(QWidget* list) override { modeless.push_back(list); }

    QString Dir() const { return m_dir.path(); }

    vemoly::Settings settings;
    ScriptedUi ui;
    std::map<gui::CommandId, std::function<void()>> handlers;
    std::map<gui::CommandId, std::function<bool()>> enablers;
    std::vector<gui::CommandId> commandsRun;
    std::vector<std::pair<int, int32_t>> printed;
    std::vector<std::string> statusLines;
    std::vector<ClientNotice> notices;
    std::vector<int> helpTopics;
    std::vector<QWidget*> modeless;

private:
    QTemporaryDir m_dir;
    std::unique_ptr<CVemolDoc> m_doc;
};

}  // namespace vemoly::test
