#pragma once
// Printouts written as PDF files, the way the command line makes them: 600 dpi, margins
// of 10 mm, on A4 unless another paper is asked for.

#include <optional>
#include <string>

#include "paint/printing/PrintJob.h"

namespace vemoly::paint {

enum class Paper { A4, A5, Letter };

// "A4", "A5" or "Letter"; nullopt for another name.
std::optional<Paper> PaperByName(const std::string& name);

// Lays the job out and writes its pages to `path`, telling `painted` of each. A refusal (the
// job's own, or a file that cannot be written) writes no file.
std::optional<Refusal> WritePdf(PrintJob& job, const std::string& path, Paper paper, int& pages,
                                const PagePainted& painted = {});

}  // namespace vemoly::paint
