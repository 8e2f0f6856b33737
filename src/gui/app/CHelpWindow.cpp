#include "gui/app/CHelpWindow.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <algorithm>

#include "gui/app/ShellResources.h"
#include "gui/app/ShellTexts.h"

namespace vemoly::gui {
namespace {

const QString kHelpDir = QStringLiteral(":/help");
QPointer<CHelpWindow> g_window;

QString TopicFile(int topic) { return QStringLiteral("topic%1.html").arg(topic); }

QString PageTitle(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    static const QRegularExpression title(QStringLiteral("<title>(.*)</title>"));
    return title.match(QString::fromUtf8(file.readAll())).captured(1);
}

int TopicNumber(const QString& file) { return file.mid(5, file.size() - 10).toInt(); }

}  // namespace

QString HelpContentsHtml() {
    EnsureShellResources();
    QStringList files = QDir(kHelpDir).entryList({QStringLiteral("topic*.html")}, QDir::Files);
    std::sort(files.begin(), files.end(),
              [](const QString& a, const QString& b) { return TopicNumber(a) < TopicNumber(b); });
    QString html = QStringLiteral("<html><body><h2>%1</h2><ul>").arg(QString::fromUtf8(texts::kHelpContents));
    for (const QString& file : files) {
        html += QStringLiteral("<li><a href=\"%1\">%2</a></li>")
                    .arg(file, PageTitle(kHelpDir + QLatin1Char('/') + file).toHtmlEscaped());
    }
    return html + QStringLiteral("</ul></body></html>");
}

CHelpWindow::CHelpWindow() : QWidget(nullptr, Qt::Window), m_browser(new QTextBrowser(this)) {
    setAttribute(Qt::WA_DeleteOnClose);
    // The program ends with its main window, whether the help is open or not.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QString::fromUtf8(texts::kHelpTitle));
    m_browser->setSearchPaths({kHelpDir});
    m_browser->setOpenExternalLinks(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    resize(560, 520);
}

CHelpWindow& CHelpWindow::Open() {
    EnsureShellResources();
    if (!g_window) g_window = new CHelpWindow;
    g_window->show();
    g_window->raise();
    g_window->activateWindow();
    return *g_window;
}

CHelpWindow* CHelpWindow::Instance() { return g_window; }

void CHelpWindow::ShowTopic(int topic) {
    EnsureShellResources();
    if (!QFile::exists(kHelpDir + QLatin1Char('/') + TopicFile(topic))) {
        ShowContents();
        return;
    }
    Open().m_browser->setSource(QUrl(TopicFile(topic)));
}

void CHelpWindow::ShowContents() {
    CHelpWindow& window = Open();
    window.m_browser->clearHistory();
    window.m_browser->setHtml(HelpContentsHtml());
}

}  // namespace vemoly::gui
