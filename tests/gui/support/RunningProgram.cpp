#include "support/RunningProgram.h"

#include "core/codelists/Stores.h"

namespace vemoly::test {

RunningProgram::RunningProgram(const std::vector<std::string>& stores) : doc(dir.path().toStdString()) {
    for (size_t i = 0; i < stores.size(); ++i) {
        StoreEntry created;
        CreateStore(doc.Db(), {stores[i], "", i == 0}, created);
    }
    frame = std::make_unique<gui::CMainFrame>(doc, settings, dir.path().toStdString());
    frame->show();
    started = frame->OpenStartStore();
}

bool RunningProgram::Enabled(gui::CommandId id) {
    frame->RefreshCommands();
    return frame->Action(id)->isEnabled();
}

}  // namespace vemoly::test
