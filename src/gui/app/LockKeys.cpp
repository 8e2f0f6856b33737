#include "gui/app/LockKeys.h"

#include <QDir>
#include <QFile>

namespace vemoly::gui {
namespace {

// On when any keyboard's light of that kind (".../input3::capslock") is lit.
bool AnyLedLit(const QString& kind) {
    const QString ledDir = QStringLiteral("/sys/class/leds");
    for (const QString& led :
         QDir(ledDir).entryList({QStringLiteral("*::") + kind}, QDir::Dirs | QDir::System)) {
        QFile brightness(ledDir + QLatin1Char('/') + led + QStringLiteral("/brightness"));
        if (brightness.open(QIODevice::ReadOnly) && brightness.readAll().trimmed() != "0") return true;
    }
    return false;
}

}  // namespace

LockKeyState ReadLockKeys() {
    return {AnyLedLit(QStringLiteral("capslock")), AnyLedLit(QStringLiteral("numlock")),
            AnyLedLit(QStringLiteral("scrolllock"))};
}

}  // namespace vemoly::gui
