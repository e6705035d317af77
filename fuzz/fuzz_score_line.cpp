// The score-line reader: any text is a score or a refusal with a message, and a score
// written out reads back as the same score.
#include "files/score_line.h"
#include "fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kv;
    const NoteFileParse first = ParseNoteFileText(kvfuzz::Text(data, size));
    if (!first.ok) {
        kvfuzz::Check(!first.error.empty(), "a refused score line says why");
        return 0;
    }
    const std::string written = WriteNoteFileText(first.score);
    const NoteFileParse again = ParseNoteFileText(written);
    kvfuzz::Check(again.ok, "a written score line reads again");
    kvfuzz::Check(again.score == first.score, "a written score line reads back as the same score");
    kvfuzz::Check(WriteNoteFileText(again.score) == written, "a score line read back writes the same text");
    return 0;
}
