// The scripts of the resource folder, run for real and headless: FluidSynth's file driver
// records what PlayMidi and PlayAiff play, MidiToAiff's file is read back, and SetVolume
// meets stand-in volume tools on the PATH that record their arguments.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "files/file_io.h"
#include "platform/child_program.h"
#include "platform/resources.h"
#include "sound/script_runs.h"
#include "test_playback_fixture.h"

namespace {

// Runs script `name` of the build's resource folder to its end (a minute at most).
plat::ChildExit RunScript(const std::string& name, const std::vector<std::string>& args = {}) {
    // Finished only fills `ended`, so the loop below has to keep events flowing until the script
    // reports its exit.
    auto child = plat::NewSystemChildProgram();
    std::optional<plat::ChildExit> ended;
    child->Finished = [&](const plat::ChildExit& e) { ended = e; };
    std::string error;
    EXPECT_TRUE(child->Start(plat::ResourcePath(name), args, error)) << name << ": " << error;
    QElapsedTimer clock;
    clock.start();
    // Three ways out: the exit was reported, the child no longer runs, or 60000 ms have passed.
    while (!ended && child->Running() && clock.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    // One more round of events, for a Finished still waiting when Running() had already turned
    // false.
    QCoreApplication::processEvents();
    EXPECT_TRUE(ended) << name << " did not end";
    // Status 99 is none of the statuses the tests expect (0, 1 and 2), so a script that did not
    // end also fails its caller's status check.
    return ended.value_or(plat::ChildExit{99, "", ""});
}

// A file that is missing or cannot be opened gives the same empty array as an empty file. Both
// readers below reject that as too short, and the SetVolume test takes it to mean that no tool was
// called.
QByteArray Bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Reads n bytes, at most 4, and `at + n` must lie within b. Bytes 01 02 give 0x0102 = 258. The
// cast to uint8_t keeps a byte of 0x80 or more from spreading its sign over the higher bits.
uint32_t BigEndian(const QByteArray& b, int at, int n) {
    uint32_t v = 0;
    for (int i = 0; i < n; ++i) v = v << 8 | static_cast<uint8_t>(b[at + i]);
    return v;
}

// The same contract as BigEndian, but walking from the last byte down: 80 BB 00 00 gives 0xBB80 =
// 48000.
uint32_t LittleEndian(const QByteArray& b, int at, int n) {
    uint32_t v = 0;
    for (int i = n - 1; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(b[at + i]);
    return v;
}

// Both readers return this. ReadAiffHeader leaves peak at 0 because it looks at no samples.
struct Sound {
    int channels = 0;
    double rate = 0;
    double seconds = 0;
    int peak = 0;  // largest 16-bit sample
};

// A 16-bit PCM WAV file as FluidSynth and SoX write it.
std::optional<Sound> ReadWav(const QString& path) {
    const QByteArray b = Bytes(path);
    if (b.size() < 12 || b.left(4) != "RIFF" || b.mid(8, 4) != "WAVE") return std::nullopt;
    Sound s;
    int bits = 0;
    // Walks the chunks: a 4-byte id, a 4-byte size, then the payload at `at + 8`. The format has
    // to come before the samples, since channels and bits are still 0 until then and a data chunk
    // met earlier is skipped.
    for (int at = 12; at + 8 <= b.size();) {
        const QByteArray id = b.mid(at, 4);
        const int size = static_cast<int>(LittleEndian(b, at + 4, 4));
        if (id == "fmt ") {
            s.channels = static_cast<int>(LittleEndian(b, at + 10, 2));
            s.rate = LittleEndian(b, at + 12, 4);
            bits = static_cast<int>(LittleEndian(b, at + 22, 2));
        } else if (id == "data" && s.channels > 0 && bits == 16) {
            // A stated size that runs past the end of the file is cut to the bytes really there.
            const int end = std::min<int>(b.size(), at + 8 + size);
            // Two bytes per sample and channel: 192000 bytes of stereo at 48000 Hz are 48000
            // frames, one second.
            s.seconds = (end - at - 8) / (2.0 * s.channels) / s.rate;
            // `i + 1 < end` leaves out a lone last byte. The cast to int16_t restores the sign,
            // and abs works on int, so -32768 counts as 32768.
            for (int i = at + 8; i + 1 < end; i += 2)
                s.peak = std::max(s.peak, std::abs(static_cast<int16_t>(LittleEndian(b, i, 2))));
            return s;
        }
        // Chunks start at even offsets, so an odd size is followed by a pad byte: size 5 moves on
        // by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    return std::nullopt;
}

// The COMM chunk of an AIFF file: channels, frames, sample size and the 80-bit rate.
std::optional<Sound> ReadAiffHeader(const QByteArray& b) {
    if (b.size() < 12 || b.left(4) != "FORM" || b.mid(8, 4) != "AIFF") return std::nullopt;
    // The FORM size counts everything after its own 8-byte header, so a file cut short or with an
    // unfinished header fails here.
    if (BigEndian(b, 4, 4) + 8 != static_cast<uint32_t>(b.size())) return std::nullopt;  // written whole
    for (int at = 12; at + 8 <= b.size();) {
        const int size = static_cast<int>(BigEndian(b, at + 4, 4));
        // 18 bytes hold the four fields read below: 2 for channels, 4 for frames, 2 for sample
        // size and 10 for the rate.
        if (b.mid(at, 4) == "COMM" && size >= 18) {
            Sound s;
            s.channels = static_cast<int>(BigEndian(b, at + 8, 2));
            const double frames = BigEndian(b, at + 10, 4);
            if (BigEndian(b, at + 14, 2) != 16) return std::nullopt;
            // The mask drops the sign bit, and 16383 is the exponent's bias. For 48000 Hz the
            // field is 0x400E = 16398, which leaves 15.
            const int exponent = static_cast<int>(BigEndian(b, at + 16, 2) & 0x7FFF) - 16383;
            // The 64-bit mantissa carries its leading 1 explicitly, with 63 bits after it, hence
            // `exponent - 63`. For 48000 Hz it is 0xBB80 followed by zeros, or 48000 * 2^48, and
            // scaling by 2^(15 - 63) gives exactly 48000.
            const double mantissa = BigEndian(b, at + 18, 4) * 4294967296.0 + BigEndian(b, at + 22, 4);
            s.rate = std::ldexp(mantissa, exponent - 63);
            s.seconds = frames / s.rate;
            return s;
        }
        at += 8 + size + (size & 1);
    }
    return std::nullopt;
}

// Export() saves a MIDI file through the window, and the program notes its path in the file at
// LastMidiRecordPath(). The scripts get no arguments from these tests: they find the score through
// that record and their FluidSynth settings through KALVENDORA_FLUID, so both must be in place
// before RunScript.
class ScriptsAfterExport : public playback_test::PlaybackWindow {
protected:
    void SetUp() override {
        PlaybackWindow::SetUp();
        ASSERT_TRUE(tmp.isValid());
        // Blanks, quotes, a would-be command, pattern characters and Japanese.
        folder = tmp.path() + "/曲 'a' \"b\" $(touch pwned) [1]*";
        ASSERT_TRUE(QDir().mkpath(folder));
        midi = folder + "/名前 \"q\" 'x'.mid";
        aiff = folder + "/名前 \"q\" 'x'.aiff";
        // The program's own recording; each player records beside it under its own name.
        qputenv("KALVENDORA_FLUID",
                ("audio.driver=file audio.file.name=\"" + tmp.path() + "/rec 録音.wav\" synth.gain=0.4").toUtf8());
        // The script's name goes in before the extension of the configured file name.
        midiTake = tmp.path() + "/rec 録音-PlayMidi.wav";
        aiffTake = tmp.path() + "/rec 録音-PlayAiff.wav";
        // A record left from an earlier run would point the scripts at a MIDI file before Export()
        // has made one.
        QFile::remove(QString::fromStdString(kv::LastMidiRecordPath()));
    }
    void TearDown() override {
        // The handler set by Export() captures this fixture, so it must not outlive it.
        kv::FileDialogs::ChooseSaveFile = {};
        qunsetenv("KALVENDORA_FLUID");
        QFile::remove(QString::fromStdString(kv::LastMidiRecordPath()));
        PlaybackWindow::TearDown();
    }
    // Two quarter notes exported through the MIDI button: one second at the file's 120 BPM.
    void Export() {
        Put(136, 60);
        Put(168, 64);
        // Answers the save dialog with the awkward path, whatever name and folder the program
        // proposes.
        kv::FileDialogs::ChooseSaveFile = [this](const std::string&, const std::string&) {
            return midi.toStdString();
        };
        ASSERT_TRUE(w->PlayCV_MouseDown(*w->PlayCV(3), 5, 5));
        ASSERT_TRUE(QFile::exists(midi));
    }
    // Hidden files are listed too, so a temporary part left under a dot name would show up.
    // Folders are not listed. The names come sorted, which the comparisons with fixed lists rely
    // on.
    QStringList Folder() const { return QDir(folder).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir tmp;
    QString folder, midi, aiff, midiTake, aiffTake;
};

}  // namespace

TEST(LastMidiRecord, LivesInTheStateFolder) {
    // An absolute state folder is used as given; an empty or relative one gives way to
    // .local/state under the home folder.
    const struct {
        const char* state;
        const char* home;
        const char* path;
    } cases[] = {{"/s", "/h", "/s/Kalvendora/LastMidiFile"},
                 {"", "/h", "/h/.local/state/Kalvendora/LastMidiFile"},
                 {"relative/state", "/h", "/h/.local/state/Kalvendora/LastMidiFile"}};
    for (const auto& c : cases) EXPECT_EQ(kv::LastMidiRecordPath(c.state, c.home), c.path) << c.state;
}

TEST_F(ScriptsAfterExport, WithoutTheMidiFileEachScriptSaysSoAndDoesNothing) {
    // The order matters: once Export() has run, the record exists and the first message can no
    // longer appear.
    const struct {
        bool exported;  // exported, then moved away
        const char* says;
    } cases[] = {{false, "MIDIファイルがまだありません"}, {true, "見つかりません"}};
    for (const auto& c : cases) {
        if (c.exported) {
            Export();
            // The record still names the old path, so the scripts find a record but no file.
            ASSERT_TRUE(QFile::rename(midi, tmp.path() + "/moved.mid"));
        }
        const QStringList before = Folder();
        for (const char* name : {"PlayMidi.command", "MidiToAiff.command", "PlayAiff.command"}) {
            const plat::ChildExit e = RunScript(name);
            EXPECT_EQ(e.status, 1) << name;
            EXPECT_NE(e.out.find(c.says), std::string::npos) << name << ": " << e.out;
        }
        EXPECT_EQ(Folder(), before);
        EXPECT_FALSE(QFile::exists(midiTake));
        EXPECT_FALSE(QFile::exists(aiffTake));
    }
}

TEST_F(ScriptsAfterExport, TheExportedScorePlaysConvertsAndPlaysAsAiff) {
    Export();
    std::string recorded, error;
    ASSERT_TRUE(kv::ReadWholeFile(kv::LastMidiRecordPath(), recorded, error)) << error;
    // The record is the bare path, without a line end.
    EXPECT_EQ(recorded, midi.toStdString());

    // Before the conversion PlayAiff has nothing to play.
    plat::ChildExit e = RunScript("PlayAiff.command");
    EXPECT_EQ(e.status, 1);
    EXPECT_NE(e.out.find("AIFFファイルがまだありません"), std::string::npos) << e.out;

    e = RunScript("PlayMidi.command");
    ASSERT_EQ(e.status, 0) << e.err;
    std::optional<Sound> played = ReadWav(midiTake);
    ASSERT_TRUE(played);
    EXPECT_GE(played->seconds, 1.0);
    EXPECT_LT(played->seconds, 5.0);  // the score and the notes' release
    // Guards against a recording of the right length that is silent.
    EXPECT_GT(played->peak, 1000);
    EXPECT_EQ(played->rate, 48000);

    for (int run = 0; run < 2; ++run) {  // the second run replaces the file the first one made
        e = RunScript("MidiToAiff.command");
        ASSERT_EQ(e.status, 0) << e.out << e.err;
        EXPECT_EQ(e.out, "AIFFファイルを書き出しました: " + aiff.toStdString() + "\n");
        const std::optional<Sound> header = ReadAiffHeader(Bytes(aiff));
        ASSERT_TRUE(header);
        EXPECT_EQ(header->channels, 2);
        EXPECT_DOUBLE_EQ(header->rate, 48000);
        // Only the AIFF's header is read here; that its samples sound is checked by playing it
        // below.
        EXPECT_NEAR(header->seconds, played->seconds, 0.1);
        EXPECT_EQ(Folder(), (QStringList{"名前 \"q\" 'x'.aiff", "名前 \"q\" 'x'.mid"}));
    }

    e = RunScript("PlayAiff.command");
    ASSERT_EQ(e.status, 0) << e.err;
    const std::optional<Sound> replayed = ReadWav(aiffTake);
    ASSERT_TRUE(replayed);
    EXPECT_NEAR(replayed->seconds, played->seconds, 0.1);
    EXPECT_GT(replayed->peak, 1000);

    // The folder's name holds `$(touch pwned)`. A shell that evaluated it would leave this file,
    // so both the test's working folder and the temporary one are searched.
    EXPECT_FALSE(QFile::exists("pwned"));  // no name was ever evaluated
    EXPECT_FALSE(QFile::exists(tmp.path() + "/pwned"));

    // An output that cannot be opened is said plainly.
    qputenv("KALVENDORA_FLUID", "audio.driver=file audio.file.name=/nonexistent/folder/take.wav");
    for (const char* name : {"PlayMidi.command", "PlayAiff.command"}) {
        e = RunScript(name);
        EXPECT_EQ(e.status, 1) << name;
        EXPECT_NE(e.out.find("再生できませんでした"), std::string::npos) << name << ": " << e.out;
    }
}

TEST_F(ScriptsAfterExport, MidiToAiffNeverReplacesAFileItDidNotMake) {
    Export();
    const struct {
        const char* what;
        bool link;
    } cases[] = {{"someone's AIFF", false}, {"a link to someone's file", true}};
    const QString other = tmp.path() + "/other.aiff";
    for (const auto& c : cases) {
        // Clears what the pass before left; for a link this removes the link and not the file it
        // points to.
        QFile::remove(aiff);
        QFile f(other);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("FORM not ours");
        f.close();
        // The else belongs to `if (c.link)`, because gtest's assertion macros are built not to
        // capture a following else.
        if (c.link) ASSERT_TRUE(QFile::link(other, aiff));
        else ASSERT_TRUE(QFile::copy(other, aiff));
        const plat::ChildExit e = RunScript("MidiToAiff.command");
        EXPECT_EQ(e.status, 1) << c.what;
        EXPECT_NE(e.out.find("同じ名前の別のファイル"), std::string::npos) << e.out;
        EXPECT_EQ(Bytes(aiff), "FORM not ours") << c.what;
        EXPECT_EQ(Bytes(other), "FORM not ours") << c.what;
        // The MIDI file and the other file, with no half-made third one.
        EXPECT_EQ(Folder().size(), 2u) << c.what;
    }
}

// FluidSynth ends well after a file it cannot play or a soundfont it cannot load; the
// scripts read what it says, fail, and the program shows their word.
TEST_F(ScriptsAfterExport, FluidSynthThatCannotPlayTheFileIsAFailure) {
    Export();
    const QString notSf2 = tmp.path() + "/not.sf2";
    QFile sf(notSf2);
    ASSERT_TRUE(sf.open(QIODevice::WriteOnly));
    sf.write("RIFF but no soundfont");
    sf.close();
    // Kept because the first case overwrites the score with text, and the second needs it playable
    // again so that only the soundfont is at fault.
    const QByteArray midiBytes = Bytes(midi);
    const struct {
        const char* what;
        bool textAsMidi;
        const char* fonts;  // added to KALVENDORA_FLUID
    } cases[] = {{"a text file as the MIDI file", true, ""}, {"no soundfont", false, "soundfont="}};
    for (const auto& c : cases) {
        QFile m(midi);
        ASSERT_TRUE(m.open(QIODevice::WriteOnly));
        m.write(c.textAsMidi ? QByteArray("hello, not MIDI\n") : midiBytes);
        m.close();
        qputenv("KALVENDORA_FLUID", ("audio.driver=file audio.file.name=\"" + tmp.path() + "/rec 録音.wav\" " +
                                     c.fonts + (c.textAsMidi ? QString() : "\"" + notSf2 + "\""))
                                        .toUtf8());
        plat::ChildExit e = RunScript("PlayMidi.command");
        EXPECT_EQ(e.status, 1) << c.what;
        EXPECT_NE(e.out.find("再生できませんでした"), std::string::npos) << c.what << ": " << e.out;
        EXPECT_NE(e.out.find(c.textAsMidi ? "not a SoundFont or MIDI file" : "not.sf2"), std::string::npos)
            << c.what << ": " << e.out;
        // The script's own words must survive into the message the program shows.
        const std::string shown = kv::ScriptEndMessage("PlayMidi.command", e);
        EXPECT_NE(shown.find("再生できませんでした"), std::string::npos) << c.what << ": " << shown;

        e = RunScript("MidiToAiff.command");
        EXPECT_EQ(e.status, 1) << c.what;
        EXPECT_NE(e.out.find("変換できませんでした"), std::string::npos) << c.what << ": " << e.out;
        EXPECT_FALSE(QFile::exists(aiff)) << c.what;
    }
}

TEST_F(ScriptsAfterExport, MidiToAiffKeepsTheModeOfTheFileItReplacesAndNeverMovesIntoAFolder) {
    Export();
    ASSERT_EQ(RunScript("MidiToAiff.command").status, 0);
    const QFileDevice::Permissions mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(aiff, mode));
    plat::ChildExit e = RunScript("MidiToAiff.command");
    ASSERT_EQ(e.status, 0) << e.out << e.err;
    // Qt also reports the current user's rights in the bits 0x0F00, which setPermissions was not
    // given. Without the mask, 0x6640 would be compared with 0x6040.
    const auto ownerGroupOther = [](QFileDevice::Permissions p) { return p.toInt() & 0xF0FF; };
    EXPECT_EQ(ownerGroupOther(QFileInfo(aiff).permissions()), ownerGroupOther(mode));

    // A folder appears at the AIFF's name while FluidSynth renders.
    ASSERT_TRUE(QFile::remove(aiff));
    QTemporaryDir bin;
    ASSERT_TRUE(bin.isValid());
    QFile stand(bin.path() + "/fluidsynth");
    ASSERT_TRUE(stand.open(QIODevice::WriteOnly));
    stand.write(("#!/bin/sh\n" + QStandardPaths::findExecutable("fluidsynth") +
                 " \"$@\"\ns=$?\nmkdir -- \"$KV_FOLDER\"\nexit $s\n")
                    .toUtf8());
    stand.close();
    stand.setPermissions(stand.permissions() | QFileDevice::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", bin.path().toUtf8() + ":" + path);
    qputenv("KV_FOLDER", aiff.toUtf8());
    e = RunScript("MidiToAiff.command");
    qputenv("PATH", path);
    qunsetenv("KV_FOLDER");
    EXPECT_EQ(e.status, 1) << e.out;
    EXPECT_EQ(e.out.find("書き出しました"), std::string::npos) << e.out;
    EXPECT_NE(e.out.find("同じ名前の別の"), std::string::npos) << e.out;
    EXPECT_TRUE(QFileInfo(aiff).isDir());
    // Moving a file onto a folder's name would normally put it inside, so the folder must have
    // stayed empty.
    EXPECT_TRUE(QDir(aiff).isEmpty());
    EXPECT_EQ(Folder(), QStringList{"名前 \"q\" 'x'.mid"});  // no part left behind
}

TEST(SetVolumeScript, SetsStepTimes100Over7ThroughTheFirstToolThatWorks) {
    QTemporaryDir bin;
    ASSERT_TRUE(bin.isValid());
    const QString log = bin.path() + "/called";
    // A stand-in tool records its name and arguments and succeeds unless told to fail.
    const auto tool = [&](const char* name, bool works) {
        QFile f(bin.path() + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(("#!/bin/sh\necho \"${0##*/} $*\" >>\"$TOOL_LOG\"\nexit " + std::string(works ? "0" : "1") + "\n")
                    .c_str());
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    };
    // Step 4 gives 400 / 7 = 57.14, sent as 57%. A failing wpctl is followed by pactl, and having
    // no tool at all still ends with 0. A step above 7 or one that is not a plain number ends with
    // 2 before any tool is called.
    const struct {
        std::vector<std::pair<const char*, bool>> tools;
        std::string step;
        int status;
        QByteArray called;
    } cases[] = {
        {{{"wpctl", true}, {"pactl", true}}, "0", 0, "wpctl set-volume @DEFAULT_AUDIO_SINK@ 0%\n"},
        {{{"wpctl", true}}, "7", 0, "wpctl set-volume @DEFAULT_AUDIO_SINK@ 100%\n"},
        {{{"wpctl", true}}, "4", 0, "wpctl set-volume @DEFAULT_AUDIO_SINK@ 57%\n"},
        {{{"wpctl", false}, {"pactl", true}}, "7", 0,
         "wpctl set-volume @DEFAULT_AUDIO_SINK@ 100%\npactl set-sink-volume @DEFAULT_SINK@ 100%\n"},
        {{{"amixer", true}}, "0", 0, "amixer -q sset Master 0%\n"},
        {{}, "7", 0, ""},
        {{{"wpctl", true}}, "8", 2, ""},
        {{{"wpctl", true}}, "1;wpctl", 2, ""},
    };
    const QByteArray path = qgetenv("PATH");
    qputenv("TOOL_LOG", log.toUtf8());
    // Keeps the machine's real volume out of reach of the test.
    qputenv("PATH", bin.path().toUtf8());  // the stand-ins and nothing else
    for (const auto& c : cases) {
        // Each case starts with no tools and no log, as leftovers would answer for tools the case
        // does not have.
        for (const char* name : {"wpctl", "pactl", "amixer"}) QFile::remove(bin.path() + "/" + name);
        QFile::remove(log);
        for (const auto& [name, works] : c.tools) tool(name, works);
        const plat::ChildExit e = RunScript("SetVolume", {c.step});
        EXPECT_EQ(e.status, c.status) << c.step;
        EXPECT_EQ(e.out, "") << c.step;
        EXPECT_EQ(Bytes(log), c.called) << c.step;
    }
    qputenv("PATH", path);
    qunsetenv("TOOL_LOG");
}
