#pragma once
// The print jobs of the program: the slips and lists, the stock cards and the reports,
// each drawing the pages that its core layout computes.

#include <memory>
#include <string>
#include <vector>

#include "core/printing/CardLayout.h"
#include "core/printing/Printouts.h"
#include "core/printing/ReportPrint.h"
#include "core/printing/StockCards.h"
#include "core/reports/ReportWalk.h"
#include "paint/printing/PrintJob.h"

namespace vemoly::paint {

std::unique_ptr<PrintJob> TableJob(TablePrintout printout);
// Several printouts in one job, each from a page of its own and numbering its own pages
// (the reminders, one letter per client).
std::unique_ptr<PrintJob> TablesJob(std::vector<TablePrintout> printouts);

// `userName` heads every card (the settings' name).
std::unique_ptr<PrintJob> CardJob(CardKind kind, std::vector<StockCard> cards, std::string userName);

// The report as its view shows it; the printed columns follow the on-screen `widths`. The
// job reads the rows page after page through the walk, which must outlive the job (a report
// of a million rows is neither copied nor held whole for its printout).
std::unique_ptr<PrintJob> ReportJob(ReportWalk& walk, std::vector<int> widths, ReportPrintSettings settings,
                                    std::string userName);

}  // namespace vemoly::paint
