// The exported Standard MIDI File: the composed hex text, the program byte, the file read
// back chunk by chunk, and the export on a real main window through the save dialog hook.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <string>
#include <vector>

#include "platform/popup_menu.h"
#include "platform/scroll_bar.h"
#include "platform/text_area.h"
#include "sound/midi_file.h"
#include "sound/midi_text.h"
#include "sound/script_runs.h"
#include "tests/files/files_fixture.h"

using kvtest::ReadAll;
using kvtest::Said;

namespace {

const std::string kTempo120 = "00FF510307A120";
const std::string kTwoQuarters = "8360903C4B8348903C0018903E4B8348903E00";

std::string Bytes(const std::string& hex) {
    std::string b;
    EXPECT_TRUE(kv::HexToBytes(hex, b)) << hex;
    return b;
}

// Bytes as uppercase hex text.
std::string HexOf(const std::string& bytes) {
    std::string h;
    for (unsigned char c : bytes) h += kv::ByteHex(c);
    return h;
}

// One event of a track read back, at its absolute tick.
struct Read {
    int64_t tick;
    std::string bytes;  // status and data, as hex
};

// Reads a format-0 file the way a player would; records what it could not read in `fault`.
struct MidiReader {
    explicit MidiReader(const std::string& file) : f(file) {}
    const std::string& f;
    size_t at = 0;
    std::string fault;

    bool Need(size_t n) {
        if (at + n <= f.size()) return true;
        fault = "runs past the end at " + std::to_string(at);
        return false;
    }
    uint32_t Number(size_t n) {
        uint32_t v = 0;
        for (size_t i = 0; i < n; ++i) v = v << 8 | static_cast<unsigned char>(f[at++]);
        return v;
    }
    int64_t VarLen() {
        int64_t v = 0;
        for (int i = 0; i < 4; ++i) {
            if (!Need(1)) return -1;
            const auto b = static_cast<unsigned char>(f[at++]);
            v = v << 7 | (b & 0x7F);
            if (!(b & 0x80)) return v;
        }
        fault = "variable-length quantity of more than four bytes";
        return -1;
    }
    std::string Hex(size_t from) { return HexOf(f.substr(from, at - from)); }
    std::vector<Read> Track(size_t end) {
        std::vector<Read> events;
        int64_t tick = 0;
        while (fault.empty() && at < end) {
            const int64_t delta = VarLen();
            if (delta < 0 || !Need(1)) break;
            tick += delta;
            const size_t from = at;
            const auto status = static_cast<unsigned char>(f[at++]);
            size_t data = 0;
            if (status == 0xF0) {
                data = static_cast<size_t>(VarLen());
            } else if (status == 0xFF) {
                if (!Need(1)) break;
                ++at;
                data = static_cast<size_t>(VarLen());
            } else if ((status & 0xF0) == 0xC0) {
                data = 1;
            } else if ((status & 0xF0) == 0x90) {
                data = 2;
            } else {
                fault = "unexpected status " + kv::ByteHex(status);
                break;
            }
            if (!Need(data)) break;
            at += data;
            events.push_back({tick, Hex(from)});
        }
        return events;
    }
};

}  // namespace

TEST(MidiFileHex, ComposesHeaderLengthAndTrack) {
    const std::string tuning = "00B0650000B0640300B00600";  // 12 bytes of events
    const struct {
        const char* what;
        std::string events;
        std::string tempo;
        std::string tuning;
        size_t bytes;
        std::string hex;
    } cases[] = {
        {"empty score", "", kTempo120, "", 69,
         std::string(kv::kMidiHeaderHex) + "0000002F" + kv::kMidiOpeningHex + kTempo120 + "00C000" + "00FF2F00"},
        {"no tempo yet", "", "", "", 62,
         std::string(kv::kMidiHeaderHex) + "00000028" + kv::kMidiOpeningHex + "00C000" + "00FF2F00"},
        {"two quarters", kTwoQuarters, kTempo120, "", 88,
         std::string(kv::kMidiHeaderHex) + "00000042" + kv::kMidiOpeningHex + kTempo120 + "00C000" + kTwoQuarters +
             "00FF2F00"},
        {"tuned, after the program change", kTwoQuarters, kTempo120, tuning, 100,
         std::string(kv::kMidiHeaderHex) + "0000004E" + kv::kMidiOpeningHex + kTempo120 + "00C000" + tuning +
             kTwoQuarters + "00FF2F00"},
    };
    for (const auto& c : cases) {
        std::string hex, error;
        ASSERT_TRUE(kv::MidiFileHex(c.events, c.tempo, 1, c.tuning, hex, error)) << c.what << ": " << error;
        EXPECT_EQ(hex, c.hex) << c.what;
        EXPECT_EQ(hex.size(), 2 * c.bytes) << c.what;
    }
}

TEST(MidiFileHex, RefusesWhatWouldCorruptTheFile) {
    const struct {
        const char* what;
        std::string events;
        std::string tempo;
        std::string tuning;
    } cases[] = {
        {"tempo of odd length", "", "00FF510307A12", ""},
        {"tempo with a blank", "", "00FF5103 7A120", ""},
        {"not a tempo event", "", "00FF2F00000000", ""},
        {"events of odd length", "8360903", "", ""},
        {"events with a non-hex digit", "83G0", "", ""},
        {"tuning of odd length", "", "", "00F00"},
        {"tuning with a non-hex digit", "", "", "00B0650X"},
    };
    for (const auto& c : cases) {
        std::string hex = "unchanged", error;
        EXPECT_FALSE(kv::MidiFileHex(c.events, c.tempo, 1, c.tuning, hex, error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
        EXPECT_EQ(hex, "unchanged") << c.what;
    }
    std::string bytes;
    EXPECT_FALSE(kv::HexToBytes("ABC", bytes));
    EXPECT_FALSE(kv::HexToBytes("0x", bytes));
    ASSERT_TRUE(kv::HexToBytes("00ff7Fa0", bytes));
    EXPECT_EQ(bytes, std::string("\x00\xFF\x7F\xA0", 4));
}

TEST(MidiProgramHex, ProgramLessOneInSevenBits) {
    const struct {
        int64_t inst;
        const char* hex;
    } cases[] = {{1, "00"},    {128, "7F"},   {1025, "00"},  {1167, "0E"}, {512, "7F"},
                 {16385, "00"}, {16441, "38"}, {0, "00"},     {-5, "00"}};
    for (const auto& c : cases) EXPECT_EQ(kv::MidiProgramHex(c.inst), c.hex) << c.inst;
}

TEST(MidiFileHex, ReadsBackAsAFormat0FileWithOneTrack) {
    // A chord, a rest and a note, so the deltas take one and two bytes.
    const std::vector<kv::MidiNote> notes{
        {120, 60, "9", "4"}, {136, 60, "9", "2"}, {136, 64, "F", "4"}, {280, 0, "0", "8"}, {300, 67, "1", "0"}};
    for (const std::string& tempo : {kTempo120, std::string()}) {
        std::string hex, error;
        ASSERT_TRUE(kv::MidiFileHex(kv::MidiEventText(notes, 0.85), tempo, 1167, "", hex, error)) << error;
        const std::string file = Bytes(hex);
        MidiReader r(file);
        ASSERT_TRUE(r.Need(22));
        EXPECT_EQ(file.substr(0, 4), "MThd");
        r.at = 4;
        EXPECT_EQ(r.Number(4), 6u);
        EXPECT_EQ(r.Number(2), 0u) << "format";
        EXPECT_EQ(r.Number(2), 1u) << "tracks";
        EXPECT_EQ(r.Number(2), 480u) << "division";
        EXPECT_EQ(file.substr(14, 4), "MTrk");
        r.at = 18;
        EXPECT_EQ(r.Number(4), file.size() - 22) << "track length";
        const std::vector<Read> ev = r.Track(file.size());
        ASSERT_TRUE(r.fault.empty()) << r.fault;
        EXPECT_EQ(r.at, file.size());

        std::vector<Read> want{{0, "F0057E7F0901F7"}, {240, "FF0114" + HexOf("created by Terrowind")}};
        if (!tempo.empty()) want.push_back({240, "FF510307A120"});
        const std::vector<Read> rest{
            {240, "C00E"},                                       // program 15 less one
            {720, "903C4B"},   {720, "90407F"},                 // the chord at 240 + 480
            {720 + 408, "904000"},                              // quarter × 0.85
            {1200, "900000"},  {1200 + 204, "900000"},           // the rest, an eighth
            {1440, "904305"},                                    // after the rest's 240
            {720 + 816, "903C00"},                               // half × 0.85
            {1440 + 1632, "904300"},                             // whole × 0.85
            {1440 + 1632, "FF2F00"},
        };
        want.insert(want.end(), rest.begin(), rest.end());
        ASSERT_EQ(ev.size(), want.size());
        for (size_t i = 0; i < ev.size(); ++i) {
            EXPECT_EQ(ev[i].tick, want[i].tick) << i << " " << ev[i].bytes;
            EXPECT_EQ(ev[i].bytes, want[i].bytes) << i;
        }
    }
}

class MidiExportWindow : public kvtest::FilesWindow {
protected:
    void SetUp() override {
        FilesWindow::SetUp();
        w->tGT = 0.95;
        w->inst = 1;
        w->tempo = kTempo120;
        w->PMS()->SimulateChoice(0);  // equal temperament: a file without tuning messages
        target = (home.path() + "/曲名.mid").toStdString();
    }
    kv::NoteCV* Add(int left, int64_t key, const std::string& dr) {
        kv::NoteCV* n = kv::NewNoteControl(*w);
        n->SetLeft(left);
        n->SetPitch(key, 0, 0);
        n->SetVe("9");
        n->SetDr(dr);
        n->SetVisible(true);
        return n;
    }
    std::string Exported() { return ReadAll(QString::fromStdString(target)); }
    std::string target;
};

TEST_F(MidiExportWindow, MadeMidiReadsTheStaffWhereverItIsScrolled) {
    EXPECT_EQ(w->MadeMidi(), "");
    Add(136, 60, "4");
    Add(168, 62, "4");
    EXPECT_EQ(w->MadeMidi(), kTwoQuarters);
    w->MSB()->SetValue(144);
    ASSERT_NE(w->ICV(1)->Left(), 136) << "the staff did not scroll";
    EXPECT_EQ(w->MadeMidi(), kTwoQuarters);
    EXPECT_EQ(w->MadeGT(1920), "8F00");
    EXPECT_EQ(w->ConvertMidi("C494"), "903C4B8360903C0000");
}

TEST_F(MidiExportWindow, SaveWritesTheWholeFileUnderTheTitleAndKeepsTheChangedFlag) {
    Add(136, 60, "4");
    Add(168, 62, "4");
    std::vector<std::string> types;
    kv::FileDialogs::ChooseSaveFile = [&](const std::string& type, const std::string& proposed) {
        types.push_back(type);
        proposedNames.push_back(proposed);
        return (home.path() + "/曲名").toStdString();  // typed without an extension
    };
    w->EF(0)->SetText("曲名");
    w->NoteChanged = true;
    w->SaveMidi();
    EXPECT_EQ(Exported(), Bytes(std::string(kv::kMidiHeaderHex) + "00000042" + kv::kMidiOpeningHex + kTempo120 +
                                "00C000" + kTwoQuarters + "00FF2F00"));
    EXPECT_EQ(types, std::vector<std::string>{"binary/midi"});
    EXPECT_EQ(proposedNames, std::vector<std::string>{"曲名"});
    EXPECT_TRUE(w->NoteChanged);
    EXPECT_TRUE(Said().empty());
    EXPECT_FALSE(QFileInfo::exists(home.path() + "/曲名"));

    // Again, into the same file (the dialog has asked about replacing it), an empty score
    // without tempo under an empty title.
    kv::FileDialogs::ChooseSaveFile = [&](const std::string&, const std::string& proposed) {
        proposedNames.push_back(proposed);
        return target;
    };
    while (kv::NoteCV* n = w->ICV(1)) n->Close();
    w->tempo.clear();
    w->EF(0)->SetText("");
    w->SaveMidi();
    EXPECT_EQ(proposedNames.back(), "");
    EXPECT_EQ(Exported().size(), 62u);
    EXPECT_EQ(HexOf(Exported().substr(18, 4)), "00000028");
}

TEST_F(MidiExportWindow, CancelWritesNothingAndSaysNothing) {
    saveAnswer.clear();
    w->SaveMidi();
    EXPECT_EQ(proposedNames.size(), 1u);
    EXPECT_TRUE(Said().empty());
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(target)));
}

TEST_F(MidiExportWindow, FailuresAreSaidAndLeaveNoHalfFile) {
    // A folder that is not there.
    saveAnswer = (home.path() + "/no/such/folder/x").toStdString();
    w->SaveMidi();
    ASSERT_EQ(Said().size(), 1u);
    EXPECT_NE(Said()[0].find("MIDIファイルを保存できませんでした"), std::string::npos) << Said()[0];
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(saveAnswer + ".mid")));

    // A damaged tempo event: said before any dialog, and an earlier export stays whole.
    saveAnswer = target;
    w->SaveMidi();
    const std::string before = Exported();
    ASSERT_EQ(before.size(), 69u);
    proposedNames.clear();
    w->tempo = "00FF5103A12";
    Add(136, 60, "4");
    w->SaveMidi();
    EXPECT_TRUE(proposedNames.empty());
    ASSERT_EQ(Said().size(), 2u);
    EXPECT_NE(Said()[1].find("MIDIファイルを作成できませんでした"), std::string::npos) << Said()[1];
    EXPECT_EQ(Exported(), before);
}

TEST(MidiFileName, AddsMidUnlessTheNameEndsInAMidiExtension) {
    const struct { const char* chosen; const char* written; } cases[] = {
        {"/h/曲名", "/h/曲名.mid"},       {"/h/x.mid", "/h/x.mid"},     {"/h/x.MIDI", "/h/x.MIDI"},
        {"/h/x.Mid", "/h/x.Mid"},          {"/h/Op. 9", "/h/Op. 9.mid"}, {"/h/x.txt", "/h/x.txt.mid"},
        {"/h/.mid", "/h/.mid.mid"},        {"/a.mid/b", "/a.mid/b.mid"}, {"/h/xmid", "/h/xmid.mid"},
    };
    for (const auto& c : cases) EXPECT_EQ(kv::WithMidiExtension(c.chosen), c.written) << c.chosen;
    EXPECT_EQ(kv::FileDialogs::NameFilter("binary/midi"), "MIDIファイル (*.mid *.midi)");
}

// The dialog asked about the name typed; the same name with ".mid" is another file, which
// is never replaced without a question.
TEST_F(MidiExportWindow, TheAddedExtensionNeverReplacesAnotherFile) {
    Add(136, 60, "4");
    kvtest::WriteAll(QString::fromStdString(target), "theirs");
    saveAnswer = (home.path() + "/曲名").toStdString();
    w->SaveMidi();
    ASSERT_EQ(Said().size(), 1u);
    EXPECT_NE(Said()[0].find("同じ名前のファイルがあります"), std::string::npos) << Said()[0];
    EXPECT_EQ(Exported(), "theirs");
    // Named with its extension, the dialog's own question has been answered.
    saveAnswer = target;
    w->SaveMidi();
    EXPECT_EQ(Exported().substr(0, 4), "MThd");
}

// The scripts act on the file written: through a symlinked folder and "..", that is the
// parent of the link's target, not the folder beside the link.
TEST_F(MidiExportWindow, TheRecordNamesTheFileReallyWritten) {
    Add(136, 60, "4");
    ASSERT_TRUE(QDir(home.path()).mkpath("real/sub"));
    ASSERT_TRUE(QFile::link(home.path() + "/real/sub", home.path() + "/link"));
    saveAnswer = (home.path() + "/link/../x").toStdString();
    w->SaveMidi();
    EXPECT_TRUE(Said().empty());
    const QString written = home.path() + "/real/x.mid";
    ASSERT_TRUE(QFileInfo::exists(written));
    EXPECT_FALSE(QFileInfo::exists(home.path() + "/x.mid"));
    std::string recorded, error;
    ASSERT_TRUE(kv::ReadWholeFile(kv::LastMidiRecordPath(), recorded, error)) << error;
    EXPECT_EQ(recorded, QFileInfo(written).canonicalFilePath().toStdString());
}

// The file's tuning is the window's: in just intonation the two keys the score sounds; with
// a drum kit, which the window sounds untuned, and for an empty staff, none.
TEST_F(MidiExportWindow, TheTuningIsWhatTheWindowSounds) {
    w->PMS()->SimulateChoice(2);
    EXPECT_EQ(w->MadeMidiTuning(), "");
    Add(136, 60, "4");
    Add(168, 64, "4");
    Add(200, 64, "4");
    const std::string tuning = w->MadeMidiTuning();
    // One single note tuning change of two keys: C4 at 264 Hz (15400/256 semitones, 60 and
    // 40 × 64 16384ths), E4 at 330 Hz (16389/256: 64 and 5 × 64 16384ths).
    EXPECT_EQ(tuning.substr(0, 36), "00F00F7F7F08020002" "3C3C1400" "40400240" "F7");
    w->inst = 16385;  // the standard drum kit
    EXPECT_EQ(w->MadeMidiTuning(), "");
}
