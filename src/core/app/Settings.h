#pragma once
// The program settings record, held by the application for the whole run.

#include <cstdint>
#include <string>

namespace vemoly {

// What happens with a slip after a receipt or an issue.
enum class SlipPrinting : int32_t { Automatic = 0, Ask = 1, Never = 2 };

struct Settings {
    std::string userName;  // printed in report headers, up to 64 characters
    std::string password;  // 3 to 16 characters while in use
    int32_t passwordAtStart = 0;
    int32_t allowLock = 0;
    int32_t reportDisplay = 0;  // 0 normal size, 1 always maximised
    int32_t receiptSlip = static_cast<int32_t>(SlipPrinting::Ask);
    int32_t issueSlip = static_cast<int32_t>(SlipPrinting::Ask);
    int32_t receiptMode = 0;  // 0 new goods, 1 top-up

    // The password is in use exactly when one of its two switches is on.
    bool PasswordInUse() const { return passwordAtStart == 1 || allowLock == 1; }
    bool operator==(const Settings&) const = default;
};

}  // namespace vemoly
