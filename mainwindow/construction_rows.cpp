// Every member's design row, gathered from the region files and found by name and index.

#include <map>
#include <utility>

#include "mainwindow/construction_rows.h"

namespace kv {

// Gathers the region rows once, on first use, and indexes them by name and index for createMember.
// Creation order comes from CreationSteps, not from here.
const std::vector<ConstructionRow>& AllConstructionRows() {
    static const std::vector<ConstructionRow> rows = [] {
        std::vector<ConstructionRow> r;
        AddNotePageRows(r);
        AddChordPageRows(r);
        AddTransportRows(r);
        AddTuningRows(r);
        AddTitleStaffRows(r);
        return r;
    }();
    return rows;
}

const ConstructionRow* FindConstructionRow(std::string_view name, int64_t index) {
    static const std::map<std::pair<std::string, int64_t>, const ConstructionRow*> byKey = [] {
        std::map<std::pair<std::string, int64_t>, const ConstructionRow*> m;
        // The map points into the static vector, which must therefore never grow afterwards. On a
        // duplicate key emplace keeps the earlier row.
        for (const ConstructionRow& s : AllConstructionRows()) m.emplace(std::make_pair(std::string(s.name), s.index), &s);
        return m;
    }();
    auto it = byKey.find({std::string(name), index});
    // createMember turns this nullptr into a logic_error.
    return it == byKey.end() ? nullptr : it->second;
}

}  // namespace kv
