#include "paint/printing/Printouts.h"

#include <QFontMetrics>
#include <algorithm>

#include "core/printing/PrintTexts.h"
#include "core/printing/ReportLayout.h"
#include "core/printing/TableLayout.h"
#include "paint/printing/PaintParts.h"

namespace vemoly::paint {
namespace {

using namespace print_texts;

const QColor kLightGrey(192, 192, 192);
const QColor kLighterGrey(232, 232, 232);

// A text cell between two borders, keeping `inset` from both.
QRect Cell(int left, int right, int top, int height, int inset) {
    return QRect(left + inset, top, right - left - 2 * inset, height);
}

// ---- Slips and lists

class TablePrintJob : public PrintJob {
public:
    explicit TablePrintJob(TablePrintout printout)
        : m_printout(std::move(printout)), m_fonts(StandardPrintFonts()) {}

    std::optional<Refusal> Begin(const QPaintDevice& device) override {
        m_metrics = MeasurePage(device, StandardPrintFonts());
        return LayoutTable(m_metrics, m_printout.kind, m_printout.borders, m_printout.rows.size(), m_layout);
    }
    int PageCount() const override { return m_layout.pages; }

    void PaintPage(QPainter& painter, int page) const override {
        const int width = m_metrics.width;
        const int lb = m_metrics.header.lineHeight;
        DrawLine(painter, m_fonts.title,
                 QRect(0, m_layout.titleTop, width, m_layout.titleBottom - m_layout.titleTop),
                 Qt::AlignHCenter, m_printout.title);
        PaintHeaderBlock(painter);
        for (size_t c = 0; c < m_printout.columns.size(); ++c) {
            DrawLine(painter, m_fonts.header, CellOf(c, m_layout.columnTitleTop, lb), Alignment(c),
                     m_printout.columns[c].title);
        }
        DrawRule(painter, 0, width, m_layout.upperRule, m_layout.ruleWidth);
        DrawRule(painter, 0, width, m_layout.lowerRule, m_layout.ruleWidth);
        size_t first = m_layout.FirstRow(page);
        for (size_t i = 0; i < m_layout.RowsOn(page); ++i) {
            const std::vector<std::string>& row = m_printout.rows[first + i];
            int top = m_layout.top + static_cast<int>(i) * m_layout.rowHeight;
            for (size_t c = 0; c < row.size() && c < m_printout.columns.size(); ++c)
                DrawLine(painter, m_fonts.body, CellOf(c, top, m_layout.rowHeight), Alignment(c), row[c]);
        }
        if (page == m_layout.pages && !m_printout.total.empty()) {
            int top = m_layout.TotalTop();
            DrawRule(painter, 0, width, top + lb / 3, std::max(1, m_layout.ruleWidth / 2));
            DrawLine(painter, m_fonts.header, QRect(0, top + 2 * lb / 3, width, lb), Qt::AlignHCenter,
                     m_printout.total);
        }
        DrawRule(painter, 0, width, m_layout.bandTop, m_layout.ruleWidth);
        DrawPageLine(painter, m_fonts.page, m_layout.pageLineTop, m_metrics.page.lineHeight, width, page,
                     m_layout.pages);
    }

private:
    // Labels at the left margin, their values in one column after the longest label.
    void PaintHeaderBlock(QPainter& painter) const {
        const int lb = m_metrics.header.lineHeight;
        QFontMetrics measure(m_fonts.header, painter.device());
        int valueLeft = 0;
        for (const auto& line : m_printout.header)
            valueLeft = std::max(valueLeft, measure.horizontalAdvance(Qs(line.label)));
        valueLeft += m_metrics.header.charWidth;
        for (size_t i = 0; i < m_printout.header.size() && i < m_layout.headerLines.size(); ++i) {
            const HeaderLine& line = m_printout.header[i];
            int top = m_layout.headerLines[i];
            DrawLine(painter, m_fonts.header, QRect(0, top, valueLeft, lb), Qt::AlignLeft, line.label);
            DrawLine(painter, m_fonts.header, QRect(valueLeft, top, m_metrics.width - valueLeft, lb),
                     Qt::AlignLeft, line.value);
            if (line.signature) {
                int start =
                    valueLeft + measure.horizontalAdvance(Qs(line.value)) + m_metrics.header.charWidth;
                DrawRule(painter, start, m_metrics.width / 2, top + lb, std::max(1, m_layout.ruleWidth / 3));
            }
        }
    }
    QRect CellOf(size_t column, int top, int height) const {
        return Cell(m_layout.borders[column], m_layout.borders[column + 1], top, height, m_layout.cellInset);
    }
    Qt::Alignment Alignment(size_t column) const {
        return m_printout.columns[column].rightAligned ? Qt::AlignRight : Qt::AlignLeft;
    }

    TablePrintout m_printout;
    PrintFontSet m_fonts;
    PageMetrics m_metrics;
    TableLayout m_layout;
};

// Printouts one after another, each beginning on a new page.
class SequencePrintJob : public PrintJob {
public:
    explicit SequencePrintJob(std::vector<TablePrintout> printouts) {
        for (TablePrintout& printout : printouts) m_jobs.emplace_back(std::move(printout));
    }

    std::optional<Refusal> Begin(const QPaintDevice& device) override {
        for (TablePrintJob& job : m_jobs) {
            if (auto refusal = job.Begin(device)) return refusal;
        }
        return std::nullopt;
    }
    int PageCount() const override {
        int pages = 0;
        for (const TablePrintJob& job : m_jobs) pages += job.PageCount();
        return pages;
    }
    void PaintPage(QPainter& painter, int page) const override {
        for (const TablePrintJob& job : m_jobs) {
            if (page <= job.PageCount()) return job.PaintPage(painter, page);
            page -= job.PageCount();
        }
    }

private:
    std::vector<TablePrintJob> m_jobs;
};

// ---- Stock cards

class CardPrintJob : public PrintJob {
public:
    CardPrintJob(CardKind kind, std::vector<StockCard> cards, std::string userName)
        : m_kind(kind),
          m_cards(std::move(cards)),
          m_userName(std::move(userName)),
          m_fonts(StandardPrintFonts()) {}

    std::optional<Refusal> Begin(const QPaintDevice& device) override {
        m_metrics = MeasurePage(device, StandardPrintFonts());
        QFontMetrics measure(m_fonts.header, &device);
        int labelWidth = 0;
        for (const char* label : kCardLabels)
            labelWidth =
                std::max(labelWidth, measure.horizontalAdvance(Qs(std::string(label) + kCardLabelSuffix)));
        if (auto refusal = LayoutCards(m_metrics, labelWidth, m_layout)) return refusal;
        if (m_kind == CardKind::Empty) {
            m_slots.assign(static_cast<size_t>(m_layout.cardsPerPage), CardSlot{});
        } else {
            std::vector<size_t> lineCounts;
            for (const StockCard& card : m_cards) lineCounts.push_back(card.lines.size());
            m_slots = CardSlots(lineCounts, m_layout.linesPerCard);
        }
        return std::nullopt;
    }
    int PageCount() const override { return CardPages(m_slots.size(), m_layout.cardsPerPage); }

    void PaintPage(QPainter& painter, int page) const override {
        size_t perPage = static_cast<size_t>(m_layout.cardsPerPage);
        size_t first = static_cast<size_t>(page - 1) * perPage;
        for (size_t i = first; i < m_slots.size() && i < first + perPage; ++i) {
            painter.save();
            painter.translate(0, m_layout.CardTop(static_cast<int>(i - first)));
            PaintCard(painter, m_slots[i]);
            painter.restore();
        }
    }

private:
    void PaintCard(QPainter& painter, const CardSlot& slot) const {
        const CardLayout& l = m_layout;
        const StockCard* card = slot.lot ? &m_cards[*slot.lot] : nullptr;
        DrawLine(painter, m_fonts.page, QRect(0, 0, l.width, l.nameBand), Qt::AlignLeft, m_userName);
        for (int row = 0; row < 4; ++row) {
            int top = l.HeaderRowTop(row);
            for (int half = 0; half < 2; ++half) {
                int label = row + 4 * half;
                size_t first = static_cast<size_t>(2 * half);
                int left = l.labelBorders[first];
                int middle = l.labelBorders[first + 1];
                int right = l.labelBorders[first + 2];
                painter.fillRect(QRect(left, top, middle - left, l.headerRow), kLighterGrey);
                DrawLine(painter, m_fonts.header, Cell(left, middle, top, l.headerRow, l.cellInset),
                         Qt::AlignLeft, std::string(kCardLabels[label]) + kCardLabelSuffix);
                if (card != nullptr)
                    DrawLine(painter, m_fonts.body, Cell(middle, right, top, l.headerRow, l.cellInset),
                             Qt::AlignLeft, card->values[static_cast<size_t>(label)]);
            }
            DrawRule(painter, 0, l.width, top, l.thinRuleY);
        }
        for (size_t b = 1; b + 1 < l.labelBorders.size(); ++b)
            DrawColumnRule(painter, l.labelBorders[b], l.HeaderRowTop(0), l.HeaderRowTop(4), l.thinRuleX);

        int titleTop = l.TableTitleTop();
        painter.fillRect(QRect(0, titleTop, l.width, l.tableTitle), kLightGrey);
        for (size_t c = 0; c + 1 < l.tableBorders.size(); ++c) {
            DrawLine(painter, m_fonts.header,
                     Cell(l.tableBorders[c], l.tableBorders[c + 1], titleTop, l.tableTitle, 0),
                     Qt::AlignHCenter, kCardColumns[c]);
        }
        for (int line = 0; line < l.linesPerCard; ++line) {
            int top = l.LineTop(line);
            DrawRule(painter, 0, l.width, top, line == 0 ? l.thickRuleY : l.thinRuleY);
            size_t index = slot.firstLine + static_cast<size_t>(line);
            if (card != nullptr && index < card->lines.size())
                PaintIssueLine(painter, card->lines[index], top);
        }
        for (size_t b = 1; b + 1 < l.tableBorders.size(); ++b)
            DrawColumnRule(painter, l.tableBorders[b], titleTop, l.cardHeight, l.thinRuleX);
        // The thick frame around the labels and the table, and the rule between them.
        int frameTop = l.HeaderRowTop(0);
        DrawRule(painter, 0, l.width, frameTop, l.thickRuleY);
        DrawRule(painter, 0, l.width, l.HeaderRowTop(4) - l.thickRuleY, l.thickRuleY);
        DrawRule(painter, 0, l.width, titleTop, l.thickRuleY);
        DrawRule(painter, 0, l.width, l.cardHeight - l.thickRuleY, l.thickRuleY);
        DrawColumnRule(painter, 0, frameTop, l.HeaderRowTop(4), l.thickRuleX);
        DrawColumnRule(painter, l.width - l.thickRuleX, frameTop, l.HeaderRowTop(4), l.thickRuleX);
        DrawColumnRule(painter, 0, titleTop, l.cardHeight, l.thickRuleX);
        DrawColumnRule(painter, l.width - l.thickRuleX, titleTop, l.cardHeight, l.thickRuleX);
    }

    void PaintIssueLine(QPainter& painter, const std::vector<std::string>& cells, int top) const {
        static const Qt::Alignment kAlign[] = {Qt::AlignHCenter, Qt::AlignRight, Qt::AlignRight,
                                               Qt::AlignRight,   Qt::AlignLeft,  Qt::AlignLeft};
        const CardLayout& l = m_layout;
        for (size_t c = 0; c < cells.size() && c + 1 < l.tableBorders.size(); ++c) {
            DrawLine(painter, m_fonts.body,
                     Cell(l.tableBorders[c], l.tableBorders[c + 1], top, l.lineHeight, l.cellInset),
                     kAlign[c], cells[c]);
        }
    }

    CardKind m_kind;
    std::vector<StockCard> m_cards;
    std::string m_userName;
    PrintFontSet m_fonts;
    PageMetrics m_metrics;
    CardLayout m_layout;
    std::vector<CardSlot> m_slots;
};

// ---- Reports

class ReportPrintJob : public PrintJob {
public:
    ReportPrintJob(ReportWalk& walk, std::vector<int> widths, ReportPrintSettings settings, std::string userName)
        : m_walk(walk),
          m_widths(std::move(widths)),
          m_settings(std::move(settings)),
          m_userName(std::move(userName)),
          m_fonts(m_settings.fonts) {}

    std::optional<Refusal> Begin(const QPaintDevice& device) override {
        m_metrics = MeasurePage(device, m_settings.fonts);
        std::vector<ReportColumnWidth> widths;
        for (size_t c = 0; c < Columns().size(); ++c) {
            bool chosen = c < kReportPrintColumns && m_settings.columnChosen[c];
            widths.push_back({c < m_widths.size() ? m_widths[c] : Columns()[c].defaultWidth, chosen});
        }
        m_failure.reset();
        return LayoutReport(m_metrics, widths, m_walk.RowCount(), m_layout);
    }
    int PageCount() const override { return m_layout.pages; }
    std::optional<Refusal> Failure() const override { return m_failure; }

    void PaintPage(QPainter& painter, int page) const override {
        const PageMetrics& m = m_metrics;
        const ReportLayout& l = m_layout;
        DrawLine(painter, m_fonts.page, QRect(0, 0, m.width, m.page.lineHeight), Qt::AlignHCenter,
                 m_userName);
        DrawLine(painter, m_fonts.title, QRect(0, l.titleTop, m.width, m.title.lineHeight), Qt::AlignHCenter,
                 m_settings.title);
        for (size_t c = 0; c < Columns().size(); ++c)
            DrawCell(painter, m_fonts.header, c, l.headingTop, m.header.lineHeight,
                     Columns()[c].heading);
        DrawRule(painter, 0, m.width, l.headerRule, l.ruleWidth);
        DrawRule(painter, 0, m.width, l.bottomRule, l.ruleWidth);
        DrawPageLine(painter, m_fonts.page, l.pageLineTop, m.page.lineHeight, m.width, page, l.pages);
        const size_t first = l.FirstRow(page);
        if (m_failure || (m_failure = m_walk.Hold(first, l.RowsOn(page)))) return;
        for (size_t i = 0; i < l.RowsOn(page); ++i) {
            int top = l.firstRow + static_cast<int>(i) * l.rowHeight;
            for (size_t c = 0; c < Columns().size(); ++c)
                DrawCell(painter, m_fonts.body, c, top, l.rowHeight, m_walk.Cell(first + i, c));
        }
        if (std::optional<int> footer = l.FooterTop(page))
            DrawLine(painter, m_fonts.page, QRect(0, *footer, m.width, m.page.lineHeight), Qt::AlignHCenter,
                     m_walk.Footer());
    }

private:
    const std::vector<ReportColumn>& Columns() const { return m_walk.Report().columns; }
    void DrawCell(QPainter& painter, const QFont& font, size_t column, int top, int height,
                  const std::string& text) const {
        auto [left, right] = m_layout.columns[column];
        if (right <= left) return;
        DrawLine(painter, font, Cell(left, right, top, height, m_layout.cellInset),
                 Columns()[column].align == ColumnAlign::Right ? Qt::AlignRight : Qt::AlignLeft, text);
    }

    ReportWalk& m_walk;
    std::vector<int> m_widths;
    ReportPrintSettings m_settings;
    std::string m_userName;
    PrintFontSet m_fonts;
    PageMetrics m_metrics;
    ReportLayout m_layout;
    mutable std::optional<Refusal> m_failure;  // of the rows a page needed
};

}  // namespace

std::unique_ptr<PrintJob> TableJob(TablePrintout printout) {
    return std::make_unique<TablePrintJob>(std::move(printout));
}

std::unique_ptr<PrintJob> TablesJob(std::vector<TablePrintout> printouts) {
    return std::make_unique<SequencePrintJob>(std::move(printouts));
}

std::unique_ptr<PrintJob> CardJob(CardKind kind, std::vector<StockCard> cards, std::string userName) {
    return std::make_unique<CardPrintJob>(kind, std::move(cards), std::move(userName));
}

std::unique_ptr<PrintJob> ReportJob(ReportWalk& walk, std::vector<int> widths, ReportPrintSettings settings,
                                    std::string userName) {
    return std::make_unique<ReportPrintJob>(walk, std::move(widths), std::move(settings), std::move(userName));
}

}  // namespace vemoly::paint
