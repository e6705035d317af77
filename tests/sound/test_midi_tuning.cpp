// The tuning of an exported MIDI file, read back as a player that follows the MIDI Tuning
// Standard reads it: every tuning of the window, each key at its pitch-table pitch.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "sound/midi_file.h"
#include "sound/midi_text.h"
#include "sound/midi_tuning.h"
#include "sound/temperament.h"
#include "sound/tuning.h"
#include "sound/tuning_tables.h"

using namespace kv;

namespace {

// What a receiver makes of the tuning events: the cents of each key of tuning program
// `program` in bank `bank`, and the bank and program channel 1 selected last.
struct ReadTuning {
    std::map<int64_t, double> cents;
    int64_t bank = -1, program = -1;
    std::string fault;
};

int Byte(const std::string& hex, size_t& at) {
    const int v = std::stoi(hex.substr(at, 2), nullptr, 16);
    at += 2;
    return v;
}

ReadTuning Read(const std::string& hex) {
    ReadTuning r;
    int parameterMsb = 127, parameterLsb = 127;
    size_t at = 0;
    while (at < hex.size() && r.fault.empty()) {
        if (Byte(hex, at) != 0) r.fault = "an event not at delta 0";
        const int status = Byte(hex, at);
        if (status == 0xF0) {
            // The length (one or two bytes of a variable-length quantity), then the message.
            int length = Byte(hex, at);
            if (length & 0x80) length = (length & 0x7F) << 7 | Byte(hex, at);
            const size_t end = at + 2 * static_cast<size_t>(length);
            if (hex.substr(at, 8) != "7F7F0802") r.fault = "not a single note tuning change";
            at += 8;
            const int program = Byte(hex, at);
            const int count = Byte(hex, at);
            for (int i = 0; i < count; ++i) {
                const int key = Byte(hex, at), semitone = Byte(hex, at), msb = Byte(hex, at), lsb = Byte(hex, at);
                if (program == 0) r.cents[key] = 100.0 * semitone + 100.0 * (msb << 7 | lsb) / 16384.0;
            }
            if (Byte(hex, at) != 0xF7 || at != end) r.fault = "a message of another length than it says";
        } else if (status == 0xB0) {
            const int control = Byte(hex, at), value = Byte(hex, at);
            if (control == 0x65) parameterMsb = value;
            if (control == 0x64) parameterLsb = value;
            if (control == 0x06 && parameterMsb == 0 && parameterLsb == 4) r.bank = value;
            if (control == 0x06 && parameterMsb == 0 && parameterLsb == 3) r.program = value;
        } else {
            r.fault = "status " + std::to_string(status);
        }
    }
    if (parameterMsb != 127 || parameterLsb != 127) r.fault = "a registered parameter left selected";
    return r;
}

using Fill = void (*)(std::vector<int64_t>&);
template <int64_t KeyN>
void Pythagorean(std::vector<int64_t>& p) {
    std::vector<double> h(kPitchTableSize);
    const Tonic t = TonicOf(PythagoreanTuning(), KeyN);
    FillKeyBased(ScaleDegrees(PythagoreanTuning(), t), t.pitchClass, p, h);
}
template <int64_t KeyN>
void Just(std::vector<int64_t>& p) {
    std::vector<double> h(kPitchTableSize);
    const Tonic t = TonicOf(JustTuning(), KeyN);
    FillKeyBased(ScaleDegrees(JustTuning(), t), t.pitchClass, p, h);
}
void Harmonic(std::vector<int64_t>& p) {
    std::vector<double> h(kPitchTableSize);
    const Tonic t = TonicOf(HarmonicTuning(), 0);
    FillKeyBased(ScaleDegrees(HarmonicTuning(), t), t.pitchClass, p, h);
}
template <int64_t Table>
void Historical(std::vector<int64_t>& p) {
    FillTemperament(*HistoricalTemperamentTable(Table), p);
}
void Equal(std::vector<int64_t>& p) {
    std::vector<double> h(kPitchTableSize);
    FillEqualTemperament(p, h);
}
// The build button's table from an equal-tempered column with C♯ a quarter tone low.
void BuiltFromCents(std::vector<int64_t>& p) {
    std::array<double, 12> cents{};
    for (size_t j = 0; j < 12; ++j) cents[j] = 100.0 * static_cast<double>(j);
    cents[1] = 50;
    FillFromCents(cents, p);
}

}  // namespace

// Each tuning × the keys of a score: the file carries each key's pitch exactly (the
// standard's 1/16384 semitone holds the pitch table's 1/256), key by key, so that the
// octaves of a key-based tuning, which differ by a unit of the table's truncation (A4
// 17664 but A5 20735 in just intonation), each keep their own pitch.
TEST(MidiTuning, CarriesEachKeysPitchOfEveryTuning) {
    const struct {
        const char* what;
        Fill fill;
    } cases[] = {
        {"Pythagorean, C major", Pythagorean<0>}, {"Pythagorean, G major", Pythagorean<1>},
        {"just, C major", Just<0>},               {"just, E major", Just<4>},
        {"harmonic, C major", Harmonic},          {"meantone", Historical<1>},
        {"Werckmeister", Historical<2>},          {"Kirnberger", Historical<3>},
        {"Vallotti & Young", Historical<4>},      {"built from the cents column", BuiltFromCents},
    };
    const std::vector<int64_t> keys{21, 48, 60, 61, 64, 66, 67, 69, 71, 81, 108};
    for (const auto& c : cases) {
        std::vector<int64_t> p(kPitchTableSize, 0);
        c.fill(p);
        std::vector<TunedKey> tuned;
        for (int64_t k : keys) tuned.push_back({k, p[static_cast<size_t>(k)]});
        const std::string hex = MidiTuningEventText(tuned);
        const ReadTuning r = Read(hex);
        ASSERT_TRUE(r.fault.empty()) << c.what << ": " << r.fault << " in " << hex;
        EXPECT_EQ(r.bank, 0) << c.what;
        EXPECT_EQ(r.program, 0) << c.what;
        ASSERT_EQ(r.cents.size(), keys.size()) << c.what;
        for (int64_t k : keys)
            EXPECT_DOUBLE_EQ(r.cents.at(k), static_cast<double>(p[static_cast<size_t>(k)]) * 100.0 / 256.0)
                << c.what << ", key " << k;
    }
    // In equal temperament there is nothing to carry, and the file is as it always was.
    std::vector<int64_t> p(kPitchTableSize, 0);
    Equal(p);
    std::vector<TunedKey> tuned;
    for (int64_t k : keys) tuned.push_back({k, p[static_cast<size_t>(k)]});
    EXPECT_EQ(MidiTuningEventText(tuned), "");
    EXPECT_EQ(MidiTuningEventText({}), "");
}

TEST(MidiTuning, KeysBeyondOneMessageAndPitchesBeyondTheKeys) {
    // All 128 keys a cent sharp: two messages, 127 keys and 1.
    std::vector<TunedKey> all;
    for (int64_t k = 0; k <= 127; ++k) all.push_back({k, 256 * k + 3});
    const std::string hex = MidiTuningEventText(all);
    ASSERT_EQ(hex.substr(0, 12), "00F084037F7F");  // 515 bytes: 84 03
    const ReadTuning r = Read(hex);
    ASSERT_TRUE(r.fault.empty()) << r.fault;
    ASSERT_EQ(r.cents.size(), 128u);
    EXPECT_DOUBLE_EQ(r.cents.at(126), 12600 + 300.0 / 256.0);
    EXPECT_DOUBLE_EQ(r.cents.at(127), 12700);  // the highest a key sounds

    // As the note players do, a pitch is held to keys 0 … 127; a key outside them and a
    // key given twice (the last pitch counts) are no trouble.
    const ReadTuning edges =
        Read(MidiTuningEventText({{20, -15}, {100, 200 * 256}, {128, 5}, {-1, 0}, {60, 1}, {60, 15361}}));
    ASSERT_TRUE(edges.fault.empty()) << edges.fault;
    EXPECT_EQ(edges.cents, (std::map<int64_t, double>{{20, 0.0}, {60, 6000 + 100.0 / 256.0}, {100, 12700.0}}));
}

// A tuned score's file: the tuning between the program change and the notes, the track's
// length grown by it; an equal-tempered one byte for byte the file of before.
TEST(MidiTuning, StandsBeforeTheNotesOfTheFile) {
    const std::vector<MidiNote> notes{{120, 0, "0", "4"}, {136, 60, "9", "4"}, {168, 64, "9", "4"}, {200, 0, "0", "4"}};
    EXPECT_EQ(MidiSoundingKeys(notes), (std::vector<int64_t>{60, 64}));
    const std::string events = MidiEventText(notes, 0.95);
    const std::string tuning = MidiTuningEventText({{60, 15400}, {64, 16348}});
    ASSERT_FALSE(tuning.empty());
    std::string plain, tuned, error;
    ASSERT_TRUE(MidiFileHex(events, "00FF510307A120", 1, "", plain, error)) << error;
    ASSERT_TRUE(MidiFileHex(events, "00FF510307A120", 1, tuning, tuned, error)) << error;
    const size_t program = plain.find("00C000");
    ASSERT_NE(program, std::string::npos);
    EXPECT_EQ(tuned.substr(0, 36), plain.substr(0, 36));
    EXPECT_EQ(std::stoul(tuned.substr(36, 8), nullptr, 16), std::stoul(plain.substr(36, 8), nullptr, 16) + tuning.size() / 2);
    EXPECT_EQ(tuned.substr(44), plain.substr(44, program + 6 - 44) + tuning + plain.substr(program + 6));
}
