#include "support/FakeServices.h"

#include <QProcess>

#include "common/TestRows.h"

namespace vemoly::test {

FakeServices::FakeServices() : m_doc(std::make_unique<CVemolDoc>(m_dir.path().toStdString())) {
    TestStore store;
    m_doc->SetActiveStore(AddRow(*m_doc, store), store.name);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(PrintedPdf());
}

QString PdfText(const QString& pdf) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    pdftotext.waitForFinished();
    return QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
}

QString FakeServices::PrintedText() const { return PdfText(PrintedPdf()); }

void FakeServices::SetHandler(gui::CommandId id, std::function<void()> run, std::function<bool()> enabled) {
    handlers[id] = std::move(run);
    if (enabled) enablers[id] = std::move(enabled);
}

void FakeServices::RunCommand(gui::CommandId id) {
    commandsRun.push_back(id);
    if (auto handler = handlers.find(id); handler != handlers.end()) handler->second();
}

}  // namespace vemoly::test
