#pragma once
// A printout drawn by QPainter: begin (measure the fonts on the printer, lay out the
// pages), then paint page after page. The program prints, previews and writes PDF files
// through this one interface, so paper, preview and PDF show the same pages.

#include <QPainter>
#include <QPrinter>
#include <functional>
#include <optional>

#include "core/ui/Messages.h"

namespace vemoly::paint {

class PrintJob {
public:
    virtual ~PrintJob() = default;
    // Measures the fonts on `device` and lays the pages out; a refusal means no page.
    virtual std::optional<Refusal> Begin(const QPaintDevice& device) = 0;
    virtual int PageCount() const = 0;
    // Paints page `page` (1-based) after a successful Begin.
    virtual void PaintPage(QPainter& painter, int page) const = 0;
    // What kept the pages painted since Begin from being whole: a job that reads its rows
    // as it paints may fail to read them.
    virtual std::optional<Refusal> Failure() const { return std::nullopt; }
};

// Told the number of each page painted.
using PagePainted = std::function<void(int page)>;

// Paints all pages of a begun job; false when the printer could not be opened (an output
// file that cannot be written) or the job failed (its Failure says why).
bool PaintAllPages(QPrinter& printer, PrintJob& job, const PagePainted& painted = {});

// Times New Roman and Arial resolve to their metric twins of the Liberation family, so the
// pages keep their proportions on any desktop. Called once by each program.
void InstallPrintFontSubstitutes();

}  // namespace vemoly::paint
