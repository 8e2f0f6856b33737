#pragma once
// The options of the print commands: the command table names them, and each command
// allows only its own.

#include <string>
#include <vector>

namespace vemoly::cli {

inline std::vector<std::string> Joined(std::vector<std::string> options,
                                       const std::vector<std::string>& more) {
    options.insert(options.end(), more.begin(), more.end());
    return options;
}

// --pdf and --paper, which every print command takes.
inline std::vector<std::string> PdfOptions() { return {"--pdf", "--paper"}; }
inline std::vector<std::string> WithPdfOptions(const std::vector<std::string>& options) {
    return Joined(options, PdfOptions());
}

// What the report printouts take beside the options of the report itself.
inline std::vector<std::string> ReportPrintOptions() {
    return WithPdfOptions({"--store", "--sort", "--title", "--columns", "--row-font", "--header-font"});
}

}  // namespace vemoly::cli
