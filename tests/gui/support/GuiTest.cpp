#include "support/GuiTest.h"

#include <QDir>
#include <QPixmap>

namespace vemoly::test {

void GrabIfAsked(QWidget* widget, const QString& name) {
    const QString dir = qEnvironmentVariable("VEMOLY_GRAB_DIR");
    if (dir.isEmpty()) return;
    QDir().mkpath(dir);
    widget->grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

}  // namespace vemoly::test
