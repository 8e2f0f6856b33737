// The program settings of vemolset.dat: showing them and changing single fields.
#include <ostream>

#include "cli/Cli.h"
#include "core/app/SettingsFile.h"
#include "core/app/SettingsForm.h"
#include "core/ui/TypedInput.h"

namespace vemoly::cli {
namespace {

// The settings in force: the file's, or the defaults when it is missing, damaged or cannot
// be read.
Settings CurrentSettings(const Context& context) {
    return ReadSettingsFile(SettingsPath(context.Directory())).settings;
}

int Show(Context& context) {
    context.Args().AllowOnly({});
    Settings settings = CurrentSettings(context);
    std::ostream& out = context.Out();
    out << "name\t" << settings.userName << "\n";
    out << "password-set\t" << (settings.PasswordInUse() && !settings.password.empty() ? 1 : 0) << "\n";
    out << "password-at-start\t" << settings.passwordAtStart << "\n";
    out << "allow-lock\t" << settings.allowLock << "\n";
    out << "report-display\t" << settings.reportDisplay << "\n";
    out << "receipt-slip\t" << settings.receiptSlip << "\n";
    out << "issue-slip\t" << settings.issueSlip << "\n";
    out << "receipt-mode\t" << settings.receiptMode << "\n";
    return kExitOk;
}

// An option's value among 0 to `highest`, written into `field` when the option is given.
void TakeChoice(const Arguments& args, const std::string& option, int32_t highest, int32_t& field) {
    std::optional<std::string> value = args.Value(option);
    if (!value) return;
    if (value->size() != 1 || (*value)[0] < '0' || (*value)[0] > '0' + highest) {
        throw UsageError{"volba " + option + " má hodnotu 0 až " + std::to_string(highest)};
    }
    field = (*value)[0] - '0';
}

// The options given, applied to the settings in force.
std::optional<Refusal> ApplyOptions(const Arguments& args, Settings& settings) {
    if (args.Value("--name")) {
        std::string name;
        if (std::optional<Refusal> refusal = CheckUserName(*args.Value("--name"), name)) return refusal;
        settings.userName = name;
    }
    TakeChoice(args, "--password-at-start", 1, settings.passwordAtStart);
    TakeChoice(args, "--allow-lock", 1, settings.allowLock);
    TakeChoice(args, "--report-display", 1, settings.reportDisplay);
    TakeChoice(args, "--receipt-slip", 2, settings.receiptSlip);
    TakeChoice(args, "--issue-slip", 2, settings.issueSlip);
    TakeChoice(args, "--receipt-mode", 1, settings.receiptMode);
    if (args.Value("--password")) {
        if (!settings.PasswordInUse()) {
            throw UsageError{"heslo se ukládá jen se zapnutou volbou --password-at-start nebo --allow-lock"};
        }
        settings.password = Trim(*args.Value("--password"));
    }
    if (!settings.PasswordInUse()) settings.password.clear();
    if (settings.PasswordInUse()) return CheckPassword(settings.password);
    return std::nullopt;
}

int Set(Context& context) {
    const Arguments& args = context.Args();
    args.AllowOnly({"--name", "--password", "--password-at-start", "--allow-lock", "--report-display",
                    "--receipt-slip", "--issue-slip", "--receipt-mode"});
    return context.Finish(UpdateSettings(SettingsPath(context.Directory()),
                                         [&](Settings& settings) { return ApplyOptions(args, settings); }));
}

const CommandRegistration kRegistration({
    {"settings show", "", {}, Show},
    {"settings set",
     "[--name TEXT] [--password TEXT] [--password-at-start 0|1] [--allow-lock 0|1] [--report-display 0|1] "
     "[--receipt-slip 0|1|2] [--issue-slip 0|1|2] [--receipt-mode 0|1]",
     {"--name", "--password", "--password-at-start", "--allow-lock", "--report-display", "--receipt-slip",
      "--issue-slip", "--receipt-mode"},
     Set},
});

}  // namespace
}  // namespace vemoly::cli
