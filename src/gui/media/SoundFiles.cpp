#include "gui/media/SoundFiles.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include "core/media/Sounds.h"

// Q_INIT_RESOURCE must be used outside any namespace.
static void RegisterSoundResources() { Q_INIT_RESOURCE(sounds); }

namespace vemoly::gui {

void InstallSoundFiles(const std::string& programDirectory) {
    static const bool registered = (RegisterSoundResources(), true);
    (void)registered;
    const QDir directory(QString::fromStdString(programDirectory));
    for (const char* name : kSoundFiles) {
        const QString target = directory.filePath(QString::fromLatin1(name));
        if (QFile::exists(target)) continue;
        QFile source(QStringLiteral(":/sounds/") + QString::fromLatin1(name));
        QSaveFile file(target);
        // A file that cannot be written only leaves that sound silent.
        if (source.open(QIODevice::ReadOnly) && file.open(QIODevice::WriteOnly)) {
            file.write(source.readAll());
            file.commit();
        }
    }
}

}  // namespace vemoly::gui
