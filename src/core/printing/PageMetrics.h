#pragma once
// What a printer tells the page layouts: the printable area, its resolution and the line
// height and average character width of each of the four fonts of a printout. Every
// layout is plain numbers computed from this record, in printer pixels.

#include <string>

namespace vemoly {

// A font as a printout asks for it; sizes in tenths of a point.
struct FontSpec {
    std::string family;
    int tenthsOfPoint = 100;
    int weight = 400;  // 400 normal, 700 bold
    bool italic = false;
    bool operator==(const FontSpec&) const = default;
};

// The four fonts of every printout, by role.
struct PrintFonts {
    FontSpec title;   // the printout's title
    FontSpec header;  // header block and column titles
    FontSpec body;    // table rows
    FontSpec page;    // user name, processing date, page number, report footer
};

// The fonts of the slips, lists and cards, and the defaults of a report.
PrintFonts StandardPrintFonts();

struct FontMeasure {
    int lineHeight = 0;  // character height and external leading
    int charWidth = 0;   // average character width
};

struct PageMetrics {
    int width = 0;  // printable area
    int height = 0;
    int dpiX = 0;
    int dpiY = 0;
    FontMeasure title, header, body, page;
};

// x + 0.5 truncated towards zero, as every layout rounds.
int Round(double x);

// Pixels per centimetre from pixels per inch.
int PixelsPerCm(int dpi);

}  // namespace vemoly
