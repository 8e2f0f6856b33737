#pragma once
// Small pieces that the forms are built from: texts from the core's UTF-8 constants, the
// heading, labels with access keys, button rows, the help key and showing a refusal with
// the focus in its field.

#include <QBoxLayout>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>

#include "core/ui/Messages.h"
#include "gui/ui/CQVEdit.h"

namespace vemoly::gui {

class AppServices;

inline QString Qs(const char* text) { return QString::fromUtf8(text); }
inline QString Qs(const std::string& text) { return QString::fromStdString(text); }

// The heading line at the top of a form.
QLabel* Heading(const char* text, QWidget* parent);
// A label whose access key focuses `buddy`.
QLabel* BuddyLabel(const char* text, QWidget* buddy, QWidget* parent);
// A field that only shows a value.
CQVEdit* ReadOnlyField(QWidget* parent, const QString& text = {});
// Buttons in a row, pushed to the right.
QHBoxLayout* ButtonRow(std::initializer_list<QWidget*> buttons);
// Buttons in a row, centred (the buttons that move rows between two lists).
QHBoxLayout* CentredRow(std::initializer_list<QWidget*> buttons);
// A button labelled "OK" that is not the form's default, for a step inside a form.
QPushButton* PlainOkButton(QWidget* parent);
// "OK" (the default button, confirming) and "Storno" (cancelling) of a form.
QPushButton* OkButton(QDialog* form);
QPushButton* CancelButton(QDialog* form);
// "OK" of a modeless window: closes it.
QPushButton* ClosingOkButton(QWidget* window);
// Both at the bottom of a form, after `before`.
void AddOkCancel(QDialog* form, QBoxLayout* layout, std::initializer_list<QWidget*> before = {});
// The help key opens `topic`.
void InstallHelpKey(QWidget* form, AppServices& services, int topic);

// The working notice "Pracuji...": a small window without buttons, shown over `parent` while
// a long operation runs on the user-interface thread, and gone with this object.
class WorkingNotice {
public:
    explicit WorkingNotice(QWidget* parent);
    // Another notice of the same kind, such as the untitled "Malý moment, načítám melodii...".
    WorkingNotice(QWidget* parent, const QString& title, const QString& text);
    ~WorkingNotice();
    WorkingNotice(const WorkingNotice&) = delete;
    WorkingNotice& operator=(const WorkingNotice&) = delete;

private:
    std::unique_ptr<QDialog> m_window;
};

// Shows the refusal and puts the focus into the field it names (when the form has it).
void ShowRefusalAt(AppServices& services, const Refusal& refusal, const std::map<int, QWidget*>& fields);

}  // namespace vemoly::gui
