#include "gui/codelists/CodelistCommands.h"

#include "gui/codelists/ClientForms.h"
#include "gui/codelists/ClientImportForms.h"

namespace vemoly::gui {
namespace {

template <typename Form>
void RunForm(AppServices& services) {
    Form form(services, services.Window());
    form.exec();
}

}  // namespace

void InstallClientCommands(AppServices& services) {
    services.SetHandler(CommandId::NewClient, [&services] { RunForm<CNewClientDlg>(services); });
    services.SetHandler(CommandId::ChangeClient, [&services] { RunForm<CChangeClientDlg>(services); });
    services.SetHandler(CommandId::RemoveClient, [&services] { RunForm<CRemoveClientDlg>(services); });
    services.SetHandler(CommandId::ImportClients, [&services] { RunForm<CImportClientsDlg>(services); });
    services.SetHandler(CommandId::ClientList, [&services] {
        services.ShowModeless(new CClientListDlg(services, services.Window()));
    });
}

}  // namespace vemoly::gui
