// The typed number and date fields: any text is a number, a count, a date or a refusal,
// never a crash; a date taken is a real calendar day.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/ui/TypedInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    vemoly::ParseNumber(text);
    std::optional<double> count = vemoly::ParseCount(text);
    if (count && !(*count > 0)) std::abort();
    std::optional<vemoly::CalendarDate> date = vemoly::ParseDate(text);
    if (date && !vemoly::IsValidDate(date->year, date->month, date->day)) std::abort();
    vemoly::HasForbiddenCharacters(text);
    if (vemoly::IsCp1250Representable(text)) vemoly::ConvertToCp1250(text);
    vemoly::ConvertFromCp1250(text);
    return 0;
}
