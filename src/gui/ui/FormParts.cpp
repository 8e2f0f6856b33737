#include "gui/ui/FormParts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QShortcut>
#include <QVBoxLayout>
#include <QWindow>

#include "gui/app/AppServices.h"

namespace vemoly::gui {

QLabel* Heading(const char* text, QWidget* parent) {
    auto* label = new QLabel(Qs(text), parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

QLabel* BuddyLabel(const char* text, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(Qs(text), parent);
    label->setBuddy(buddy);
    return label;
}

CQVEdit* ReadOnlyField(QWidget* parent, const QString& text) {
    auto* field = new CQVEdit(parent);
    field->setText(text);
    field->setReadOnly(true);
    return field;
}

QHBoxLayout* ButtonRow(std::initializer_list<QWidget*> buttons) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QWidget* button : buttons) row->addWidget(button);
    return row;
}

QHBoxLayout* CentredRow(std::initializer_list<QWidget*> buttons) {
    QHBoxLayout* row = ButtonRow(buttons);
    row->addStretch();
    return row;
}

QPushButton* PlainOkButton(QWidget* parent) { return new QPushButton(QStringLiteral("OK"), parent); }

namespace {

// How long the working notice waits for the window manager to show it.
constexpr int kNoticeWaitMs = 500;

QPushButton* DefaultOk(QWidget* form) {
    QPushButton* ok = PlainOkButton(form);
    ok->setDefault(true);
    return ok;
}

}  // namespace

QPushButton* OkButton(QDialog* form) {
    QPushButton* ok = DefaultOk(form);
    QObject::connect(ok, &QPushButton::clicked, form, &QDialog::accept);
    return ok;
}

QPushButton* ClosingOkButton(QWidget* window) {
    QPushButton* ok = DefaultOk(window);
    QObject::connect(ok, &QPushButton::clicked, window, &QWidget::close);
    return ok;
}

QPushButton* CancelButton(QDialog* form) {
    auto* cancel = new QPushButton(QStringLiteral("Storno"), form);
    QObject::connect(cancel, &QPushButton::clicked, form, &QDialog::reject);
    return cancel;
}

void AddOkCancel(QDialog* form, QBoxLayout* layout, std::initializer_list<QWidget*> before) {
    QHBoxLayout* row = ButtonRow(before);
    row->addWidget(OkButton(form));
    row->addWidget(CancelButton(form));
    layout->addLayout(row);
}

void InstallHelpKey(QWidget* form, AppServices& services, int topic) {
    auto* help = new QShortcut(QKeySequence::HelpContents, form);
    QObject::connect(help, &QShortcut::activated, form, [&services, topic] { services.ShowHelp(topic); });
}

void ShowRefusalAt(AppServices& services, const Refusal& refusal, const std::map<int, QWidget*>& fields) {
    ShowRefusal(services.Ui(), refusal);
    if (auto field = fields.find(refusal.field); field != fields.end()) field->second->setFocus();
}

WorkingNotice::WorkingNotice(QWidget* parent)
    : WorkingNotice(parent, QStringLiteral("Pracuji..."), Qs("Pracuji, prosím čekejte...")) {}

WorkingNotice::WorkingNotice(QWidget* parent, const QString& title, const QString& text)
    : m_window(std::make_unique<QDialog>(parent)) {
    m_window->setWindowTitle(title);
    m_window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* layout = new QVBoxLayout(m_window.get());
    layout->setContentsMargins(24, 16, 24, 16);
    layout->addWidget(new QLabel(text, m_window.get()));
    m_window->show();
    // The work that follows keeps the event loop busy: the notice must be drawn first, and
    // a window manager shows the window a little later, so it is drawn once it is shown.
    QElapsedTimer waited;
    waited.start();
    while (!m_window->windowHandle()->isExposed() && waited.elapsed() < kNoticeWaitMs)
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents, kNoticeWaitMs);
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

WorkingNotice::~WorkingNotice() = default;

}  // namespace vemoly::gui
