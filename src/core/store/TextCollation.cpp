#include "core/store/TextCollation.h"

#ifdef VEMOLY_SQLITE_EXTENSION
// Built into the loadable extension, the SQLite calls go through the loading program.
#include <sqlite3ext.h>
SQLITE_EXTENSION_INIT3
#else
#include <sqlite3.h>
#endif
#include <unicode/uchar.h>
#include <unicode/ucol.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <memory>
#include <string>

namespace vemoly {
namespace {

struct CollatorCloser {
    void operator()(UCollator* collator) const { ucol_close(collator); }
};
using Collator = std::unique_ptr<UCollator, CollatorCloser>;

Collator OpenCzechCollator(UCollationStrength strength) {
    UErrorCode status = U_ZERO_ERROR;
    Collator collator(ucol_open("cs", &status));
    if (U_FAILURE(status)) return nullptr;
    ucol_setStrength(collator.get(), strength);
    return collator;
}

// Letter case counted as the last difference, for sorting lists.
UCollator* SharedCollator() {
    static thread_local Collator collator = OpenCzechCollator(UCOL_TERTIARY);
    return collator.get();
}

// Letters and accents only: case differences are equal.
UCollator* CaselessCollator() {
    static thread_local Collator collator = OpenCzechCollator(UCOL_SECONDARY);
    return collator.get();
}

// Decodes UTF-8; every code point goes through `emit`. Broken bytes count as U+FFFD.
template <typename Emit>
void ForEachCodePoint(std::string_view text, Emit emit) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    int32_t length = static_cast<int32_t>(text.size());
    for (int32_t i = 0; i < length;) {
        UChar32 c;
        U8_NEXT(bytes, i, length, c);
        emit(c < 0 ? 0xFFFD : c);
    }
}

std::u32string Folded(std::string_view text) {
    std::u32string folded;
    folded.reserve(text.size());
    ForEachCodePoint(text, [&](UChar32 c) { folded.push_back(static_cast<char32_t>(u_foldCase(c, U_FOLD_CASE_DEFAULT))); });
    return folded;
}

std::u16string ToUtf16(std::string_view utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    ForEachCodePoint(utf8, [&](UChar32 c) {
        if (c > 0xFFFF) {
            out.push_back(static_cast<char16_t>(U16_LEAD(c)));
            out.push_back(static_cast<char16_t>(U16_TRAIL(c)));
        } else {
            out.push_back(static_cast<char16_t>(c));
        }
    });
    return out;
}

int Collate(const std::u16string& a, const std::u16string& b) {
    UCollator* collator = SharedCollator();
    if (collator != nullptr) {
        UCollationResult result = ucol_strcoll(collator, reinterpret_cast<const UChar*>(a.data()),
                                               static_cast<int32_t>(a.size()), reinterpret_cast<const UChar*>(b.data()),
                                               static_cast<int32_t>(b.size()));
        if (result != UCOL_EQUAL) return result == UCOL_LESS ? -1 : 1;
    }
    return a == b ? 0 : (a < b ? -1 : 1);
}

int CompareFolded(std::string_view a, std::string_view b) {
    std::u32string foldedA = Folded(a);
    std::u32string foldedB = Folded(b);
    return foldedA == foldedB ? 0 : (foldedA < foldedB ? -1 : 1);
}

int CaselessCollation(void*, int lengthA, const void* a, int lengthB, const void* b) {
    return CompareIgnoringCase(std::string_view(static_cast<const char*>(a), lengthA),
                               std::string_view(static_cast<const char*>(b), lengthB));
}

// SQL LIKE over folded code points: % any run, _ one character, optional escape.
bool LikeMatch(std::u32string_view pattern, std::u32string_view text, char32_t escape) {
    size_t p = 0, t = 0, starP = std::u32string_view::npos, starT = 0;
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == U'%') {
            starP = ++p;
            starT = t;
            continue;
        }
        if (p < pattern.size()) {
            char32_t want = pattern[p];
            size_t width = 1;
            bool literal = false;
            if (escape != 0 && want == escape && p + 1 < pattern.size()) {
                want = pattern[p + 1];
                width = 2;
                literal = true;
            }
            if ((!literal && want == U'_') || want == text[t]) {
                p += width;
                ++t;
                continue;
            }
        }
        if (starP == std::u32string_view::npos) return false;
        p = starP;
        t = ++starT;
    }
    while (p < pattern.size() && pattern[p] == U'%') ++p;
    return p == pattern.size();
}

std::string_view TextArgument(sqlite3_value* value) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return text ? std::string_view(text, sqlite3_value_bytes(value)) : std::string_view();
}

void LikeFunction(sqlite3_context* context, int argc, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    char32_t escape = 0;
    if (argc == 3) {
        std::u32string escapeText = Folded(TextArgument(argv[2]));
        if (escapeText.size() != 1) {
            sqlite3_result_error(context, "ESCAPE expression must be a single character", -1);
            return;
        }
        escape = escapeText[0];
    }
    // like(pattern, text): SQLite passes the pattern first.
    bool match = LikeMatch(Folded(TextArgument(argv[0])), Folded(TextArgument(argv[1])), escape);
    sqlite3_result_int(context, match ? 1 : 0);
}

}  // namespace

bool EqualIgnoringCase(std::string_view a, std::string_view b) { return Folded(a) == Folded(b); }

// Czech order first; texts it cannot tell apart (case differences, and characters that
// collation ignores, such as control characters) are ordered by their folded code points,
// so that equality stays exactly "the same letters in any case".
int CompareIgnoringCase(std::string_view a, std::string_view b) {
    // The same bytes are the same letters; sorting and grouping compare many such pairs.
    if (a == b) return 0;
    if (UCollator* collator = CaselessCollator()) {
        UErrorCode status = U_ZERO_ERROR;
        UCollationResult result = ucol_strcollUTF8(collator, a.data(), static_cast<int32_t>(a.size()),
                                                   b.data(), static_cast<int32_t>(b.size()), &status);
        if (U_SUCCESS(status) && result != UCOL_EQUAL) return result == UCOL_LESS ? -1 : 1;
    }
    return CompareFolded(a, b);
}

int CompareCzech(std::string_view a, std::string_view b) {
    if (a == b) return 0;
    return Collate(ToUtf16(a), ToUtf16(b));
}

int InstallTextCollation(sqlite3* db) {
    int rc = sqlite3_create_collation(db, kTextCollation, SQLITE_UTF8, nullptr, CaselessCollation);
    for (int argc : {2, 3}) {
        if (rc == SQLITE_OK)
            rc = sqlite3_create_function(db, "like", argc, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                         LikeFunction, nullptr, nullptr);
    }
    return rc;
}

}  // namespace vemoly
