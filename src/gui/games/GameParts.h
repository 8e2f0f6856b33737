#pragma once
// What the two game windows share: what they are opened with, and the arrow keys.

#include <QObject>
#include <QWidget>
#include <functional>
#include <string>

#include "core/games/RandomSource.h"
#include "core/media/MediaBackend.h"
#include "core/ui/Interaction.h"

namespace vemoly::gui {

struct GameContext {
    std::string programDirectory;  // the record and sound files
    Interaction& ui;
    MediaBackend& audio;
    RandomSource& random;
};

// Hands the arrow keys pressed anywhere in `window` to `press` before its buttons see them
// (a button would move the focus); `press` answers whether it took the key.
class ArrowKeys : public QObject {
public:
    ArrowKeys(QWidget* window, std::function<bool(Qt::Key)> press);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<bool(Qt::Key)> m_press;
};

}  // namespace vemoly::gui
