#pragma once
// The program's help: short pages shipped inside the program as resources
// (:/help/topicN.html, one for each topic number), shown in one help window.

#include <QTextBrowser>
#include <QWidget>

namespace vemoly::gui {

class CHelpWindow : public QWidget {
    Q_OBJECT
public:
    // Opens the one help window at a topic; a topic without a page shows the contents.
    static void ShowTopic(int topic);
    static void ShowContents();
    // The window, when it was opened (for tests).
    static CHelpWindow* Instance();

    QTextBrowser* Browser() const { return m_browser; }

private:
    CHelpWindow();
    static CHelpWindow& Open();

    QTextBrowser* m_browser;
};

// The contents page: a link to every topic page, by the page's title.
QString HelpContentsHtml();

}  // namespace vemoly::gui
