#include "gui/games/GameCommands.h"

#include "gui/games/CHadDlg.h"
#include "gui/games/CTetrisDlg.h"
#include "gui/media/SdlMediaBackend.h"
#include "gui/media/SoundFiles.h"

namespace vemoly::gui {

void InstallGameCommands(AppServices& services) {
    InstallSoundFiles(services.Doc().ProgramDirectory());
    auto context = [&services]() -> GameContext {
        static SystemRandom random;
        return {services.Doc().ProgramDirectory(), services.Ui(), ProgramAudio(), random};
    };
    services.SetHandler(CommandId::Snake,
                        [&services, context] { CHadDlg(services.Window(), context()).exec(); });
    services.SetHandler(CommandId::Tetris,
                        [&services, context] { CTetrisDlg(services.Window(), context()).exec(); });
}

}  // namespace vemoly::gui
