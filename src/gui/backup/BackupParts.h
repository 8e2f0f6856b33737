#pragma once
// Pieces that the backup, restore and rebuild dialogs share: the progress bar with its
// "N % hotovo" label, and the save-style file dialog of "Změnit...".

#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QString>
#include <QWidget>

class QBoxLayout;

namespace vemoly::gui {

class ProgressRow {
public:
    // Adds the bar and its label under `caption` (none when nullptr) to `layout`.
    ProgressRow(QWidget* parent, QBoxLayout* layout, const char* caption = nullptr);
    void Show(int percent);

private:
    QProgressBar* m_bar;
    QLabel* m_label;
};

// The file dialog of "Změnit...": `folder` is created when missing and shown first, with
// the file `defaultName` proposed; the chosen full path, or empty when cancelled.
QString ChooseBackupFile(QWidget* parent, const QString& folder, const QString& defaultName,
                         const QString& filter);

}  // namespace vemoly::gui

namespace vemoly {
struct RunEnd;
}

namespace vemoly::gui {

class AppServices;

// Carries out the end of a run in its dialog: closes it as the end says (ending the
// program after a fatal error) and shows its message or notice. True when the dialog
// stays open for another try.
bool ConcludeRun(QDialog* dialog, AppServices& services, const RunEnd& end);

}  // namespace vemoly::gui
