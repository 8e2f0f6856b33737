#pragma once
// Sent to the visible view after a client was added or changed, so that the issue and
// return cards can take it up.

#include <cstdint>
#include <string>

namespace vemoly {

struct ClientNotice {
    int32_t id = -1;
    std::string firstName;
    std::string surname;
    std::string code;
    std::string note;
    std::string previousCode;  // equal to `code` for an addition
    bool added = true;
};

}  // namespace vemoly
