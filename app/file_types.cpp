/*
 * Keeps the registry of document file types and answers questions about it. _Initialize must run
 * first; until then the slot accessors give nullptr, the list is empty and no name is found. The
 * types are owned by one static registry, so the pointers handed out stay good while the program
 * runs and are not the caller's to delete.
 */
#include "app/file_types.h"

#include <array>
#include <memory>

namespace kv::FileTypes {

namespace {

// The values index both the slots and the rows in _Initialize, so the two orders must agree.
// kSlots comes last and gives the count.
enum Slot { kMusicNote, kBinaryPref, kBinaryMidi, kTextPlain, kAny, kSlots };

// The slots own the types, while the list borrows their addresses in the same order.
struct Registry {
    std::array<std::unique_ptr<FileType>, kSlots> slots;
    std::vector<const FileType*> all;
};

Registry& State() {
    static Registry registry;
    return registry;
}

FileType Make(std::string name, std::string extensions, std::string macType, std::string creator,
              std::string mime, bool imported, std::string conformsTo = {}, std::string uti = {}) {
    return FileType{std::move(name), std::move(extensions), std::move(macType), std::move(creator),
                    std::move(mime), imported, std::move(conformsTo), std::move(uti)};
}

}  // namespace

void _Initialize() {
    Registry& r = State();
    // Without this guard a second run would replace the owned types and leave the list with
    // pointers to deleted ones.
    if (!r.all.empty()) return;
    const std::array<FileType, kSlots> types = {
        Make("text/note", "note", "TEXT", "Twnd", "text/plain", false, kApplicationId, kScoreTypeId),
        Make("binary/pref", "", "pref", "Twnd", "", true),
        Make("binary/midi", "", "Midi", "Twnd", "", true),
        Make("text/plain", "", "TEXT", "????", "", true),
        Make("Any", ".any", "????", "", "", true),
    };
    for (int s = 0; s < kSlots; ++s) {
        r.slots[s] = std::make_unique<FileType>(types[s]);
        r.all.push_back(r.slots[s].get());
    }
}

const FileType* MusicNote() { return State().slots[kMusicNote].get(); }
const FileType* BinaryPref() { return State().slots[kBinaryPref].get(); }
const FileType* BinaryMidi() { return State().slots[kBinaryMidi].get(); }
const FileType* TextPlain() { return State().slots[kTextPlain].get(); }
const FileType* Any() { return State().slots[kAny].get(); }

const std::vector<const FileType*>& AllFileTypes() { return State().all; }

// The comparison is exact, upper and lower case included.
const FileType* Named(const std::string& name) {
    for (const FileType* t : State().all)
        if (t->Name == name) return t;
    return nullptr;
}

std::vector<std::string> ExtensionsOf(const std::string& name) {
    std::vector<std::string> out;
    const FileType* t = Named(name);
    if (!t) return out;
    // Several extensions are separated by ";".
    std::string rest = t->Extensions;
    while (!rest.empty()) {
        size_t cut = rest.find(';');
        // Without a ";" the cut is npos and substr takes all that is left. A text such as "a;;.b"
        // gives "a" and "b": the empty piece is dropped and one leading dot is removed.
        std::string one = rest.substr(0, cut);
        if (!one.empty() && one.front() == '.') one.erase(0, 1);
        if (!one.empty()) out.push_back(one);
        // Must leave here: npos + 1 wraps to 0, so the erase below would remove nothing and the
        // loop would not end.
        if (cut == std::string::npos) break;
        rest.erase(0, cut + 1);
    }
    return out;
}

}  // namespace kv::FileTypes
