#pragma once
// A stand-in for the running program in GUI tests: a temporary program directory with its
// own database and an active store, scripted answers to message boxes, a printer that
// writes a PDF file into the folder, and a record of what the forms asked the program to do.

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
    void ShowStatus(const std::string& text) override { statusLines.push_back(text); }
    QPrinter& Printer() override { return printer; }
    void SendClientNotice(const ClientNotice& notice) override { notices.push_back(notice); }
    void ShowHelp(int topic) override { helpTopics.push_back(topic); }
    void ShowModeless(QWidget* list) override { modeless.push_back(list); }
    bool ShowFirstCard() override {
        ++firstCardShown;
        return true;
    }
    void OpenStoreAfterReplace() override { ++storeChoices; }
    void EndProgram() override { programEnded = true; }

    QString Dir() const { return m_dir.path(); }
    // Where the printer writes; the text of what it printed (empty when nothing was).
    QString PrintedPdf() const { return m_dir.filePath(QStringLiteral("printed.pdf")); }
    QString PrintedText() const;
    // The text of the last message box shown, or empty.
    QString LastShown() const {
        return ui.shown.empty() ? QString() : QString::fromStdString(ui.shown.back().text);
    }

    vemoly::Settings settings;
    ScriptedUi ui;
    std::map<gui::CommandId, std::function<void()>> handlers;
    std::map<gui::CommandId, std::function<bool()>> enablers;
    std::vector<gui::CommandId> commandsRun;
    std::vector<std::string> statusLines;
    QPrinter printer{QPrinter::HighResolution};
    std::vector<ClientNotice> notices;
    std::vector<int> helpTopics;
    std::vector<QWidget*> modeless;
    int firstCardShown = 0;
    int storeChoices = 0;
    bool programEnded = false;

private:
    QTemporaryDir m_dir;
    std::unique_ptr<CVemolDoc> m_doc;
};

// The text of a PDF file as pdftotext lays it out, its white space simplified.
QString PdfText(const QString& pdf);

}  // namespace vemoly::test
