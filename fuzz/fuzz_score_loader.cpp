// The whole score loader on a window: any file either loads or is refused with the staff
// as it was, and a loaded score saved and loaded again saves the same text.
#include <string>

#include "files/score_documents.h"
#include "files/score_line.h"
#include "fuzz/fuzz_window.h"
#include "score/note_cv.h"

namespace {

size_t NotesOnStaff(kv::MW& w) {
    size_t n = 0;
    while (w.ICV(static_cast<int64_t>(n) + 1)) ++n;
    return n;
}

// The score every input starts from, loaded again after each: what an input makes is then
// freed within it. An input that leaves more allocated than it found reads to the fuzzer as
// a possible leak, which it runs again and scans the whole heap for.
constexpr char kStartScore[] = "136,144,0,60,60,0,0,0,9,4,C494 168,141,0,62,62,0,0,0,9,4,D494 ;start;;0;0;7;0;0;;2";

void LoadStartScore(kv::MW& w) {
    kvfuzz::Check(kv::LoadScoreText(w, kStartScore, "", 2) && NotesOnStaff(w) == 2, "the start score loads");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kvfuzz::OpenWindow();
    LoadStartScore(*kvfuzz::Window().w);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kv;
    MW& w = *kvfuzz::Window().w;
    const std::string text(kvfuzz::Text(data, size));
    const NoteFileParse parsed = ParseNoteFileText(text);
    const size_t before = NotesOnStaff(w);
    const bool loaded = LoadScoreText(w, text, "", 2);
    kvfuzz::Check(loaded == parsed.ok, "a score loads exactly when it reads");
    if (!loaded) {
        kvfuzz::Check(NotesOnStaff(w) == before, "a refused score leaves the staff as it was");
    } else {
        kvfuzz::Check(NotesOnStaff(w) == parsed.score.notes.size(), "every note of a score is on the staff");
        const std::string saved = kvfuzz::SavedText();
        kvfuzz::Check(LoadScoreText(w, saved, "", 2), "a saved score loads again");
        kvfuzz::Check(kvfuzz::SavedText() == saved, "a saved score loaded again saves the same text");
    }
    LoadStartScore(w);
    kvfuzz::Settle();
    return 0;
}
