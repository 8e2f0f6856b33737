// The print commands, which write the printouts as PDF files: the reports and the search
// result, the slips, the store and client lists and the stock cards. They run in the
// painting module (cli/paint).
#include <string>

#include "cli/PaintedCommands.h"
#include "cli/PrintOptions.h"
#include "cli/ReportArguments.h"

namespace vemoly::cli {
namespace {

const char* const kReportPrintUsage =
    "--store S [--sort SLOUPEC] [--title TEXT] [--columns 0,1,4] [--row-font \"PÍSMO,BODY\"] [--header-font "
    "\"PÍSMO,BODY\"] "
    "--pdf SOUBOR [--paper A4|A5|Letter]";

const CommandRegistration kRegistration({
    {"print report",
     std::string(
         "DRUH [--from DATUM] [--to DATUM] [--goods KÓD] [--client KÓD] [--limit N] [--date DATUM] ") +
         kReportPrintUsage,
     Joined(ReportPrintOptions(), {"--from", "--to", "--goods", "--client", "--limit", "--date"}),
     Painted<&PaintedCommands::printReport>},
    {"print search", std::string("[volby hledání jako u search] ") + kReportPrintUsage,
     Joined(ReportPrintOptions(), SearchOptions()), Painted<&PaintedCommands::printSearch>},
    {"print receipt", "--store S ČÍSLO --pdf SOUBOR [--paper A4|A5|Letter]", WithPdfOptions({"--store"}),
     Painted<&PaintedCommands::printReceipt>},
    {"print issue", "--store S ČÍSLO --pdf SOUBOR [--paper A4|A5|Letter]", WithPdfOptions({"--store"}),
     Painted<&PaintedCommands::printIssue>},
    {"print stores", "--pdf SOUBOR [--paper A4|A5|Letter]", PdfOptions(),
     Painted<&PaintedCommands::printStores>},
    {"print clients", "--store S [--all] --pdf SOUBOR [--paper A4|A5|Letter]", WithPdfOptions({"--store"}),
     Painted<&PaintedCommands::printClients>},
    {"print reminders", "--store S [--date DATUM] [--client KÓD] --pdf SOUBOR [--paper A4|A5|Letter]",
     WithPdfOptions({"--store", "--date", "--client"}), Painted<&PaintedCommands::printReminders>},
    {"print cards",
     "(--store S (--filled | --headers) PŘÍJEMKA;KÓD... | --empty) --pdf SOUBOR [--paper A4|A5|Letter]",
     WithPdfOptions({"--store"}), Painted<&PaintedCommands::printCards>},
});

}  // namespace
}  // namespace vemoly::cli
