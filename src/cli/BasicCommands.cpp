// Commands that need no store: creating the database and showing the message catalogue.
#include <climits>
#include <filesystem>
#include <ostream>

#include "cli/Cli.h"

namespace vemoly::cli {
namespace {

int Init(Context& context) {
    context.Args().AllowOnly({});
    // A folder that cannot be looked into, or a path too long, fails the open (message 2).
    std::error_code unknown;
    bool exists = std::filesystem::exists(DatabasePath(context.Directory()), unknown);
    context.CreatedDoc();
    context.Out() << (exists ? "exists" : "created") << "\n";
    return kExitOk;
}

int Messages(Context& context) {
    context.Args().AllowOnly({});
    for (const auto& [number, text] : CatalogueEntries())
        context.Out() << number << "\t" << OneLine(text) << "\n";
    return kExitOk;
}

int Message(Context& context) {
    context.Args().AllowOnly({});
    const std::string& word = context.Args().At(0, "číslo zprávy");
    std::optional<int32_t> number = ReadInteger(word, INT32_MIN, INT32_MAX);
    if (!number) throw UsageError{"číslo zprávy není číslo: " + word};
    if (const char* text = CatalogueText(*number)) context.Out() << text << "\n";
    return kExitOk;
}

const CommandRegistration kRegistration({
    {"init", "", {}, Init},
    {"messages", "", {}, Messages},
    {"message", "N", {}, Message},
});

}  // namespace
}  // namespace vemoly::cli
