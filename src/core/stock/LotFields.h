#pragma once
// The lengths of the text fields of a lot and an issue line, as the receipt, issue and
// corrections cards hold them.

#include <cstddef>

namespace vemoly {

constexpr size_t kGoodsCodeLength = 32;
constexpr size_t kGoodsNameLength = 128;
constexpr size_t kDocumentLength = 32;
constexpr size_t kNoteLength = 128;

}  // namespace vemoly
