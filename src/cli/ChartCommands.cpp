// The stock chart of a goods item as a PNG file. It runs in the painting module (cli/paint).
#include "cli/PaintedCommands.h"

namespace vemoly::cli {
namespace {

const CommandRegistration kRegistration({
    {"chart",
     "--store S KÓD --png SOUBOR [--from DATUM] [--to DATUM]",
     {"--store", "--png", "--from", "--to"},
     Painted<&PaintedCommands::chart>},
});

}  // namespace
}  // namespace vemoly::cli
