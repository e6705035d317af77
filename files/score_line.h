#pragma once
// The score file's one text line: ten fields separated by ";", the first holding the
// notes as records of eleven comma-separated values, each record followed by one blank.
// Writing and reading are pure: values in, text out, and back.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

// One note or rest, as the note control holds it.
struct NoteFileRecord {
    int64_t left = 0;       // x with the staff scrolled to its start
    int64_t top = 0;        // y: the staff row
    std::string position;   // "0" n pictures; anything else u pictures
    int64_t noteNo = 0;
    int64_t nline = 0;
    int64_t sf = 0;
    int64_t sib = 0;
    int64_t ks = 0;
    std::string ve;         // velocity code, "0" a rest
    std::string dr;         // duration code
    std::string note;       // the token
    bool operator==(const NoteFileRecord&) const = default;
};

// The whole line.
struct NoteFileText {
    std::vector<NoteFileRecord> notes;
    std::string title;
    std::string comment;
    int64_t family = 0;       // instrument-family row
    int64_t instrument = 0;   // instrument row
    int64_t tempo = 0;        // tempo step
    int64_t keyN = 0;
    int64_t timeN = 0;
    std::string chords;       // chord-progression text
    std::optional<int64_t> tuning;  // none when the field is empty
    bool operator==(const NoteFileText&) const = default;
};

// The line without its line end.
std::string WriteNoteFileText(const NoteFileText& score);
std::string WriteNoteFileRecord(const NoteFileRecord& record);

// A number field as the reader takes it: the leading number, truncated toward zero,
// saturating at the Integer ends; 0 for a text that does not begin with a number.
int64_t IntField(std::string_view text);

struct NoteFileParse {
    bool ok = false;
    std::string error;   // why the text is no score, when !ok
    NoteFileText score;
};

// Reads a score line. Missing fields and values read empty (numbers 0), extra ones are
// passed over, carriage returns anywhere are dropped, a leading UTF-8 byte-order mark and
// a trailing line end are ignored.
// Text that cannot be a score (not UTF-8, NUL bytes, beyond the size or note limits) is
// refused with a message.
NoteFileParse ParseNoteFileText(std::string_view text);

// Limits of what the reader takes.
inline constexpr size_t kMaxScoreFileBytes = 8u << 20;
inline constexpr size_t kMaxScoreNotes = 100000;

}  // namespace kv
