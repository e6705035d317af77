// Every member's design row, gathered from the region files and found by name and index.

#include <map>
#include <utility>

#include "mainwindow/control_spec.h"

namespace kv {

// Gathers the rows of five region functions into one vector on first use, and finds a row by name
// and index through a map built from it once.
const std::vector<MemberSpec>& AllMemberSpecs() {
    static const std::vector<MemberSpec> rows = [] {
        std::vector<MemberSpec> r;
        AddNotePageRows(r);
        AddChordPageRows(r);
        AddTransportRows(r);
        AddTuningRows(r);
        AddTitleStaffRows(r);
        return r;
    }();
    return rows;
}

const MemberSpec* FindMemberSpec(std::string_view name, int64_t index) {
    static const std::map<std::pair<std::string, int64_t>, const MemberSpec*> byKey = [] {
        std::map<std::pair<std::string, int64_t>, const MemberSpec*> m;
        // The pointers stay valid because the static vector never changes after it is built. When
        // two rows share a name and index, emplace keeps the earlier one.
        for (const MemberSpec& s : AllMemberSpecs()) m.emplace(std::make_pair(std::string(s.name), s.index), &s);
        return m;
    }();
    auto it = byKey.find({std::string(name), index});
    return it == byKey.end() ? nullptr : it->second;
}

}  // namespace kv
