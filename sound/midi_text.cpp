/*
 * Turns the staff's notes into the hex text of MIDI note events and lists the keys to be tuned.
 * StaffNotes reads the records, MidiNoteOrder puts them in playing order, and MidiEventText gives
 * each an on and an off at absolute ticks before writing them with the gaps between. Record 0 is a
 * template that heads the order and gets no events. TokenEventText converts a single token without
 * the staff.
 */
#include "sound/midi_text.h"

#include <algorithm>
#include <cstdio>

#include "mainwindow/mw.h"
#include "score/note_cv.h"
#include "score/note_token.h"
#include "sound/instrument_table.h"
#include "sound/midi_tuning.h"

namespace kv {

// Splits n into 7-bit groups, highest first, with the top bit set on all but the last: 480 is 3 ×
// 128 + 96, so "8360". Zero gives "00"; a value out of range gives empty text.
std::string VarLenHex(int64_t n) {
    if (n < 0 || n > kMaxVarLen) return {};
    int groups = 1;
    while (groups < 4 && (n >> (7 * groups)) != 0) ++groups;
    std::string out;
    for (int g = groups - 1; g >= 0; --g) {
        const int64_t bits = (n >> (7 * g)) & 0x7F;
        out += ByteHex(g > 0 ? bits | 0x80 : bits);
    }
    return out;
}

std::string ByteHex(int64_t n) {
    char text[3];
    std::snprintf(text, sizeof text, "%02X", static_cast<unsigned>(n & 0xFF));
    return text;
}

std::vector<size_t> MidiNoteOrder(const std::vector<MidiNote>& notes) {
    std::vector<size_t> order;
    if (notes.empty()) return order;
    order.push_back(0);
    auto left = [&](size_t k) { return notes[k].left; };
    auto code = [&](size_t k) { return CodeValue(notes[k].dr); };
    for (size_t i = 1; i < notes.size(); ++i) {
        const int64_t L = left(i);
        const int64_t c = code(i);
        size_t at = order.size();  // insertion position
        const size_t last = order.back();
        // Within one left the highest code has to end up last, because MidiEventText takes the
        // column's length from its last note. Codes arriving as 3, 5, 4 are ordered 3, 4, 5.
        if (left(last) == L) {
            if (code(last) > c) at = order.size() - 1;
        } else if (left(last) > L) {
            size_t e = order.size() - 1;
            while (e > 0 && left(order[e]) > L) --e;
            if (left(order[e]) < L || code(order[e]) <= c)
                at = e + 1;
            else
                at = e;
        }
        at = std::max<size_t>(at, 1);  // the template stays first
        order.insert(order.begin() + static_cast<std::ptrdiff_t>(at), i);
    }
    return order;
}

namespace {

struct Event {
    int64_t time;
    int64_t note;
    int64_t velocity;
};

// Keeps the list in time order; an event joins after every event of its own time.
void AddEvent(std::vector<Event>& events, const Event& e) {
    // A note's off at tick 480 is added before the next column's on at 480, so a repeated key is
    // released first and its new note is not cut short.
    auto at = std::upper_bound(events.begin(), events.end(), e.time,
                               [](int64_t t, const Event& x) { return t < x.time; });
    events.insert(at, e);
}

}  // namespace

std::string MidiEventText(const std::vector<MidiNote>& notes, double gate) {
    const std::vector<size_t> order = MidiNoteOrder(notes);
    std::vector<Event> events;
    int64_t sum = 0;
    for (size_t j = 1; j < order.size(); ++j) {
        const MidiNote& previous = notes[order[j - 1]];
        const MidiNote& n = notes[order[j]];
        // Notes sharing a left start together; a new left moves on by the previous note's
        // duration, which for the first note is the template's.
        if (n.left != previous.left) sum += TicksOfCode(previous.dr);
        const int64_t velocity = std::clamp<int64_t>(VelocityOfCode(n.ve), 0, 127);
        // MidiSoundingKeys uses the same velocity test and SoundingKey, so the keys it lists are
        // the ones played here.
        const int64_t key = velocity > 0 ? SoundingKey(n.noteNo) : std::clamp<int64_t>(n.noteNo, 0, 127);
        const double end = static_cast<double>(sum) + static_cast<double>(TicksOfCode(n.dr)) * gate;
        AddEvent(events, {sum, key, velocity});
        // max keeps the off from preceding its on; 480 ticks from 960 at a gate of 0.5 end at
        // 1200.
        AddEvent(events, {std::max(sum, static_cast<int64_t>(end)), key, 0});
    }
    std::string text;
    int64_t time = 0;
    for (const Event& e : events) {
        text += VarLenHex(e.time - time) + "90" + ByteHex(e.note) + ByteHex(e.velocity);
        time = e.time;
    }
    return text;
}

std::vector<int64_t> MidiSoundingKeys(const std::vector<MidiNote>& notes) {
    std::vector<int64_t> keys;
    for (size_t i = 1; i < notes.size(); ++i)
        if (std::clamp<int64_t>(VelocityOfCode(notes[i].ve), 0, 127) > 0) keys.push_back(SoundingKey(notes[i].noteNo));
    // unique drops only neighbouring duplicates, hence the sort.
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    return keys;
}

std::string TokenEventText(std::string_view token) {
    const TokenParts parts = SplitToken(token);
    int64_t key = 0;
    if (parts.pitch == "A0b")
        key = 20;
    else if (parts.pitch != "00")
        key = NoteNot(parts.pitch);
    const std::string note = ByteHex(key);
    // The last "00" is the delta time of whatever follows; the text itself starts without one.
    return "90" + note + ByteHex(VelocityOfCode(parts.velocity)) + VarLenHex(TicksOfCode(parts.duration)) + "90" +
           note + "0000";
}

std::string MW::MadeGT(int64_t n) { return VarLenHex(n); }

std::string MW::ConvertMidi(const std::string& token) { return TokenEventText(token); }

namespace {

std::vector<MidiNote> StaffNotes(MW& w) {
    std::vector<MidiNote> notes;
    for (int64_t i = 0; NoteCV* n = w.ICV(i); ++i) notes.push_back({n->Left(), n->noteNo(), n->ve(), n->dr()});
    return notes;
}

}  // namespace

std::string MW::MadeMidi() {
    const std::vector<MidiNote> notes = StaffNotes(*this);
    if (notes.size() <= 1) return {};
    return MidiEventText(notes, tGT);
}

std::string MW::MadeMidiTuning() {
    std::vector<TunedKey> keys;
    // A key without an entry in p is left out of the tuning.
    for (int64_t key : MidiSoundingKeys(StaffNotes(*this)))
        if (key >= 0 && key < static_cast<int64_t>(p.size()))
            keys.push_back({key, PitchForInstrument(inst, key, p[static_cast<size_t>(key)])});
    return MidiTuningEventText(keys);
}

}  // namespace kv
