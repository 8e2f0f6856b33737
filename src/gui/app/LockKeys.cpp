#include "gui/app/LockKeys.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <optional>

// Xlib after Qt: its macros (Bool, Status, None) would break Qt's headers.
#include <X11/XKBlib.h>

namespace vemoly::gui {
namespace {

// On an X display the server keeps the lock-key indicators, whether or not a keyboard
// with lights is attached (remote and virtual desktops included).
std::optional<LockKeyState> ReadXkbIndicators() {
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 != nullptr ? x11->display() : nullptr;
    if (display == nullptr) return std::nullopt;
    // The program has one display for its whole run: the names are looked up once.
    static const Atom kNames[] = {XInternAtom(display, "Caps Lock", False),
                                  XInternAtom(display, "Num Lock", False),
                                  XInternAtom(display, "Scroll Lock", False)};
    auto lit = [display](Atom name) {
        Bool on = False;
        return XkbGetNamedIndicator(display, name, nullptr, &on, nullptr, nullptr) && on;
    };
    return LockKeyState{lit(kNames[0]), lit(kNames[1]), lit(kNames[2])};
}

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
    if (std::optional<LockKeyState> indicators = ReadXkbIndicators()) return *indicators;
    return {AnyLedLit(QStringLiteral("capslock")), AnyLedLit(QStringLiteral("numlock")),
            AnyLedLit(QStringLiteral("scrolllock"))};
}

}  // namespace vemoly::gui
