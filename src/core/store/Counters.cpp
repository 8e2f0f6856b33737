#include "core/store/Counters.h"

#include <cstdint>

#include "core/store/RecordSets.h"

namespace vemoly {
namespace {

int32_t& CounterField(CSetIDS& ids, Counter counter) {
    switch (counter) {
        case Counter::Store:
            return ids.m_ID_VEMOL_FF;
        case Counter::Client:
            return ids.m_ID_LIDE_FF;
        case Counter::Goods:
            return ids.m_ID_VECI_FF;
        case Counter::Receipt:
            return ids.m_ID_NAKUP_FF;
        case Counter::Issue:
            break;
    }
    return ids.m_ID_VYDEJ_FF;
}

void OpenIds(CSetIDS& ids) {
    ids.Open("SELECT * FROM IDS");
    if (ids.IsEOF()) throw DbError("the IDS row is missing");
}

}  // namespace

int32_t TakeIdentifier(CSetIDS& ids, Counter counter) {
    int32_t& field = CounterField(ids, counter);
    // The next one would wrap around to negative numbers, which mean "none" to the program.
    if (field < 0 || field == INT32_MAX) throw WritesRefused("an identifier counter has run out");
    return field++;
}

int32_t TakeIdentifier(Database& db, Counter counter) {
    CSetIDS ids(db);
    OpenIds(ids);
    ids.Edit();
    int32_t identifier = TakeIdentifier(ids, counter);
    ids.Update();
    ids.Close();
    return identifier;
}

int32_t ReadDefaultStore(Database& db) {
    CSetIDS ids(db);
    OpenIds(ids);
    return ids.m_ID_VEMOL_DEFAULT;
}

void WriteDefaultStore(Database& db, int32_t storeId) {
    CSetIDS ids(db);
    OpenIds(ids);
    ids.Edit();
    ids.m_ID_VEMOL_DEFAULT = storeId;
    ids.Update();
}

}  // namespace vemoly
