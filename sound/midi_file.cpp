/*
 * Builds the staff's MIDI file as hex text in memory, turns it into bytes and writes them to a
 * path the user picks. SaveMidi drives this: MadeMidi and MadeMidiTuning supply the events,
 * MidiFileHex checks and joins the pieces, and HexToBytes converts the result. The dialog opens
 * only after that has succeeded, and the remembered folder and the last-file record change only
 * after the write has.
 */
#include "sound/midi_file.h"

#include <QFileInfo>

#include <cctype>
#include <cstdio>

#include "files/dialog_folders.h"
#include "files/file_io.h"
#include "mainwindow/mw.h"
#include "platform/resources.h"
#include "platform/text_area.h"
#include "sound/midi_text.h"
#include "sound/script_runs.h"

namespace kv {

// Ends with the MTrk tag, so the eight digits of the track length must follow it directly.
const char* const kMidiHeaderHex = "4D546864000000060000000101E04D54726B";
const char* const kMidiOpeningHex =
    "00F0057E7F0901F78170FF01146372656174656420627920546572726F77696E64";
const char* const kMidiFileType = "binary/midi";

namespace {

constexpr std::string_view kTempoPrefix = "00FF5103";
// Eight digits of prefix plus six for the three-byte tempo value.
constexpr size_t kTempoDigits = 14;

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Empty text passes, so a staff without events or tuning still makes a file.
bool IsHexText(std::string_view hex) {
    if (hex.size() % 2 != 0) return false;
    for (char c : hex)
        if (HexDigit(c) < 0) return false;
    return true;
}

std::string Upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

// Code 1 gives "00", 128 gives "7F" and 129 wraps round to "00".
std::string MidiProgramHex(int64_t inst) { return ByteHex(inst < 1 ? 0 : (inst - 1) % 128); }

bool IsTempoEventHex(std::string_view tempo) {
    if (tempo.empty()) return true;
    return tempo.size() == kTempoDigits && IsHexText(tempo) && Upper(tempo.substr(0, kTempoPrefix.size())) == kTempoPrefix;
}

bool MidiFileHex(std::string_view events, std::string_view tempo, int64_t inst, std::string_view tuning,
                 std::string& hex, std::string& error) {
    if (!IsTempoEventHex(tempo)) {
        error = "テンポの指定が正しくありません: " + std::string(tempo);
        return false;
    }
    if (!IsHexText(tuning)) {
        error = "音律のイベントが正しくありません。";
        return false;
    }
    if (!IsHexText(events)) {
        error = "音符のイベントが正しくありません。";
        return false;
    }
    const std::string track =
        kMidiOpeningHex + Upper(tempo) + "00C0" + MidiProgramHex(inst) + Upper(tuning) + Upper(events) + "00FF2F00";
    // Two digits make a byte; the count covers the end-of-track event but not the header or the
    // length field itself.
    const size_t length = track.size() / 2;
    // The length field has 32 bits, and a larger count would be cut by the cast below.
    if (length > 0xFFFFFFFFu) {
        error = "トラックが長すぎます。";
        return false;
    }
    char lengthHex[9];
    std::snprintf(lengthHex, sizeof lengthHex, "%08X", static_cast<unsigned>(length));
    hex = kMidiHeaderHex + std::string(lengthHex) + track;
    return true;
}

std::string WithMidiExtension(const std::string& path) {
    const std::string name = Upper(path.substr(path.find_last_of('/') + 1));
    const auto endsWith = [&](std::string_view end) {
        // The strict > means that a file named just ".mid" does not count as having the ending and
        // becomes ".mid.mid".
        return name.size() > end.size() && name.compare(name.size() - end.size(), end.size(), end) == 0;
    };
    if (endsWith(".MID") || endsWith(".MIDI")) return path;
    return path + ".mid";
}

bool HexToBytes(std::string_view hex, std::string& bytes) {
    // Checked first because HexDigit's -1 would spoil a byte; on failure bytes keeps its old
    // content.
    if (!IsHexText(hex)) return false;
    bytes.clear();
    bytes.reserve(hex.size() / 2);
    for (size_t i = 0; i < hex.size(); i += 2)
        bytes.push_back(static_cast<char>(HexDigit(hex[i]) * 16 + HexDigit(hex[i + 1])));
    return true;
}

void MW::SaveMidi() {
    // The file is complete before the dialog opens and is written whole or not at all.
    std::string hex;
    std::string bytes;
    std::string error;
    if (!MidiFileHex(MadeMidi(), tempo, inst, MadeMidiTuning(), hex, error) || !HexToBytes(hex, bytes)) {
        plat::ReportProblem("MIDIファイルを作成できませんでした。" + error);
        return;
    }
    const std::string chosen = FileDialogs::SaveFileDialog(kMidiFileType, EF(0)->Text(), MidiDialogFolder(*this));
    if (chosen.empty()) return;
    // The dialog asked about replacing the name it was given, not the one with ".mid".
    const std::string path = WithMidiExtension(chosen);
    // exists() follows links and is false for a dangling one, so isSymLink() is asked too.
    if (path != chosen && (QFileInfo::exists(QString::fromStdString(path)) ||
                           QFileInfo(QString::fromStdString(path)).isSymLink())) {
        plat::ReportProblem("MIDIファイルを保存しませんでした。同じ名前のファイルがあります: " + path);
        return;
    }
    if (!WriteWholeFile(path, bytes, error)) {
        plat::ReportProblem("MIDIファイルを保存できませんでした。" + error);
        return;
    }
    midiFolder = FolderOfFile(path);
    // The transport's scripts play and convert the file written last.
    if (!RecordLastMidiFile(path, error))
        plat::ReportProblem("MIDIファイルの場所を記録できませんでした（スクリプトは前のファイルを使います）。" + error);
}

}  // namespace kv
