/*
 * Turns a score into its one line of text and back. Writing joins the values in a fixed order;
 * reading checks size and encoding first, then splits on semicolons, blanks and commas in turn.
 * Both directions rely on the same field order, so a change to one needs the same change in the
 * other. Strings are written unescaped, so a round trip relies on their holding none of the
 * separators they are split by.
 */
#include "files/score_line.h"

#include "platform/text.h"

namespace kv {

namespace {

// Keeps empty parts and returns at least one: "a,,b" gives "a", "" and "b". The parts point into
// the text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (;;) {
        const size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

// n counts from 1; a number past the end gives an empty view, which is how short lines and records
// are read without an error.
std::string_view Field(const std::vector<std::string_view>& fields, size_t n) {
    return n >= 1 && n <= fields.size() ? fields[n - 1] : std::string_view();
}

bool ValidUtf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        size_t extra = 0;
        uint32_t cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1, cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2, cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3, cp = c & 0x07;
        } else {
            return false;
        }
        // i + extra is the sequence's last byte, so a sequence cut off by the end of the text
        // fails before it is read.
        if (i + extra >= s.size()) return false;
        for (size_t k = 1; k <= extra; ++k) {
            const auto d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        static constexpr uint32_t kMin[] = {0, 0x80, 0x800, 0x10000};
        // Rejects overlong forms, surrogates and values beyond Unicode. C0 80 decodes to 0, below
        // the 0x80 a two-byte form needs; C3 A9 decodes to 0xE9 and passes.
        if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

NoteFileRecord ParseRecord(std::string_view text) {
    const auto v = Split(text, ',');
    NoteFileRecord r;
    r.left = IntField(Field(v, 1));
    r.top = IntField(Field(v, 2));
    r.position = std::string(Field(v, 3));
    r.noteNo = IntField(Field(v, 4));
    r.nline = IntField(Field(v, 5));
    r.sf = IntField(Field(v, 6));
    r.sib = IntField(Field(v, 7));
    r.ks = IntField(Field(v, 8));
    r.ve = std::string(Field(v, 9));
    r.dr = std::string(Field(v, 10));
    r.note = std::string(Field(v, 11));
    return r;
}

NoteFileParse Refused(std::string message) {
    NoteFileParse p;
    p.error = std::move(message);
    return p;
}

}  // namespace

int64_t IntField(std::string_view text) { return plat::ToInteger(plat::Val(text)); }

std::string WriteNoteFileRecord(const NoteFileRecord& r) {
    using plat::Str;
    return Str(r.left) + "," + Str(r.top) + "," + r.position + "," + Str(r.noteNo) + "," +
           Str(r.nline) + "," + Str(r.sf) + "," + Str(r.sib) + "," + Str(r.ks) + "," + r.ve + "," +
           r.dr + "," + r.note;
}

std::string WriteNoteFileText(const NoteFileText& s) {
    using plat::Str;
    std::string line;
    for (const NoteFileRecord& r : s.notes) line += WriteNoteFileRecord(r) + " ";
    line += ";" + s.title + ";" + s.comment + ";" + Str(s.family) + ";" + Str(s.instrument) + ";" +
            Str(s.tempo) + ";" + Str(s.keyN) + ";" + Str(s.timeN) + ";" + s.chords + ";" +
            (s.tuning ? Str(*s.tuning) : std::string());
    return line;
}

NoteFileParse ParseNoteFileText(std::string_view raw) {
    if (raw.size() > kMaxScoreFileBytes)
        return Refused("楽譜ファイルとしては大きすぎます (" + std::to_string(raw.size()) + " バイト)");
    // NUL is valid UTF-8, so it needs a test of its own.
    if (raw.find('\0') != std::string_view::npos || !ValidUtf8(raw))
        return Refused("楽譜ファイルではありません (テキストとして読めません)");

    // A byte-order mark that an editor put first is no part of the first note.
    if (raw.substr(0, 3) == "\xEF\xBB\xBF") raw.remove_prefix(3);
    // The fields below are views into this copy, so it must not change once it has been split.
    std::string text;
    text.reserve(raw.size());
    for (char c : raw)
        if (c != '\r') text += c;
    while (!text.empty() && text.back() == '\n') text.pop_back();

    const auto fields = Split(text, ';');
    NoteFileParse p;
    NoteFileText& s = p.score;
    s.title = std::string(Field(fields, 2));
    s.comment = std::string(Field(fields, 3));
    s.family = IntField(Field(fields, 4));
    s.instrument = IntField(Field(fields, 5));
    s.tempo = IntField(Field(fields, 6));
    s.keyN = IntField(Field(fields, 7));
    s.timeN = IntField(Field(fields, 8));
    s.chords = std::string(Field(fields, 9));
    // Keeps an empty field apart from a written 0: the first leaves the tuning unset, the second
    // sets it to 0.
    if (const auto tuning = Field(fields, 10); !tuning.empty()) s.tuning = IntField(tuning);

    std::string_view notes = Field(fields, 1);
    while (!notes.empty() && notes.back() == ' ') notes.remove_suffix(1);
    if (!notes.empty()) {
        for (std::string_view record : Split(notes, ' ')) {
            if (record.empty()) continue;  // a doubled blank holds no note
            // Tested before the append, so the 100000th note is taken and one more refuses the
            // whole text, dropping the notes read so far.
            if (s.notes.size() == kMaxScoreNotes)
                return Refused("楽譜ファイルの音符が多すぎます (" + std::to_string(kMaxScoreNotes) +
                               " 個まで)");
            s.notes.push_back(ParseRecord(record));
        }
    }
    p.ok = true;
    return p;
}

}  // namespace kv
