#pragma once
// Printing and print preview of the program's printouts on the printer that "Nastavení
// tisku..." keeps for the whole run.

#include <QAbstractItemView>
#include <cstdint>

#include "core/printing/Printouts.h"
#include "core/stock/MovementLists.h"
#include "gui/app/AppServices.h"
#include "paint/printing/PrintJob.h"

namespace vemoly::gui {

enum class PrintMode { Print, Preview };

// Lays the job out on the program's printer; when it refuses, its message is shown and
// nothing prints. Otherwise prints through the platform's print dialog, which offers no
// page range and no selection, or shows the print preview of the same pages.
void RunPrintJob(AppServices& services, paint::PrintJob& job, PrintMode mode);

// The receipt slip (`slip` MovementList::ReceiptSlip) or issue slip of a stored number.
void PrintSlip(AppServices& services, MovementList slip, int32_t number, PrintMode mode);

// The store list or client list with the rows and columns its form shows, in that order.
void PrintShownList(AppServices& services, ListPrintoutKind kind, const QAbstractItemView& list,
                    PrintMode mode);

}  // namespace vemoly::gui
