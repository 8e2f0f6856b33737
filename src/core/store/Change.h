#pragma once
// The shape every data-changing operation shares: begin, do the work, commit. A database
// error rolls everything back (record sets opened by the work are cancelled and closed as
// the stack unwinds) and becomes the operation's own message.

#include <functional>
#include <optional>

#include "core/store/Database.h"
#include "core/ui/Messages.h"

namespace vemoly {

// `work` answers nullopt to commit, or a refusal (an integrity error found on the way)
// to roll back. Validation belongs before the call.
std::optional<Refusal> RunChange(Database& db, int dbErrorMessage, const std::function<std::optional<Refusal>()>& work);

// The same for reading operations: a database error becomes the operation's message.
std::optional<Refusal> RunRead(int dbErrorMessage, const std::function<std::optional<Refusal>()>& work);

}  // namespace vemoly
