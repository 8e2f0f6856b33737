#pragma once
// The lengths of the fields of the receipt, issue, return and corrections cards and of
// their forms: the text fields of a lot and an issue line, and the typed number and date
// fields.

#include <cstddef>

namespace vemoly {

constexpr size_t kGoodsCodeLength = 32;
constexpr size_t kGoodsNameLength = 128;
constexpr size_t kDocumentLength = 32;
constexpr size_t kNoteLength = 128;

// Every date field of the cards and of the purchase-change form.
constexpr size_t kCardDateLength = 12;
// The receipt card's price per piece and count, and the issue card's count.
constexpr size_t kCardNumberLength = 9;
// The purchase-change form's count and price per piece.
constexpr size_t kLotChangeNumberLength = 10;
// The count of the return card's number of returned pieces form.
constexpr size_t kReturnCountLength = 12;

}  // namespace vemoly
