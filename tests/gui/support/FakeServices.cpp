#include "support/FakeServices.h"

#include "common/TestRows.h"

namespace vemoly::test {

FakeServices::FakeServices() : m_doc(std::make_unique<CVemolDoc>(m_dir.path().toStdString())) {
    TestStore store;
    m_doc->SetActiveStore(AddRow(*m_doc, store), store.name);
}

void FakeServices::SetHandler(gui::CommandId id, std::function<void()> run, std::function<bool()> enabled) {
    handlers[id] = std::move(run);
    if (enabled) enablers[id] = std::move(enabled);
}

void FakeServices::RunCommand(gui::CommandId id) {
    commandsRun.push_back(id);
    if (auto handler = handlers.find(id); handler != handlers.end()) handler->second();
}

}  // namespace vemoly::test
