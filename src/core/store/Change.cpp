#include "core/store/Change.h"

namespace vemoly {

std::optional<Refusal> RunChange(Database& db, int dbErrorMessage,
                                 const std::function<std::optional<Refusal>()>& work) {
    try {
        db.BeginTrans();
        std::optional<Refusal> refusal = work();
        if (refusal) {
            db.Rollback();
            return refusal;
        }
        db.CommitTrans();
        return std::nullopt;
    } catch (const DbError& error) {
        try {
            db.Rollback();
        } catch (const DbError&) {
            // The error is reported by number; a failing rollback adds nothing to tell.
        }
        // A file that must not be written is the program's fatal error, not the operation's.
        return Refuse(dynamic_cast<const WritesRefused*>(&error) ? 2 : dbErrorMessage);
    }
}

std::optional<Refusal> RunRead(int dbErrorMessage, const std::function<std::optional<Refusal>()>& work) {
    try {
        return work();
    } catch (const DbError&) {
        return Refuse(dbErrorMessage);
    }
}

}  // namespace vemoly
