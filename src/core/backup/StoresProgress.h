#pragma once
// What the export and the import of selected stores tell their dialog between records.
// Both run on the user-interface thread: the dialog keeps its window alive inside Step
// and answers there whether the user cancelled.

#include <cstdint>

namespace vemoly {

class StoresProgress {
public:
    virtual ~StoresProgress() = default;
    // A section begins: its label and how many records it has.
    virtual void Section(const char* label, int64_t count) = 0;
    // `done` records of the section are through; false once the user cancelled.
    virtual bool Step(int64_t done) = 0;
};

}  // namespace vemoly
