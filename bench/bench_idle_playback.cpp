// The main window with a live synthesizer, offscreen or under a display: idle CPU and the main
// thread's wake-ups a second in play and in edit mode, each next to the same figures for a bare
// Qt event loop with the same synthesizer in the same run; a generated 10,000-note score (chords
// of nine, 210 quarters a minute) played in edit mode and in play mode for 24 seconds each (edit
// mode pages the staff three times): how far apart a chord's note-ons go out, how late they are
// against the schedule (p99 and max) beside FluidSynth's own player of the same notes started at
// the same moment, and the main thread's share of a core;
// and the time from a key press reaching the application to the computer keyboard's note-on.
// Without KALVENDORA_FLUID the synthesizer writes through FluidSynth's file driver to /dev/null.

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "files/score_documents.h"
#include "bench/chord_score.h"
#include "bench/fluid_reference.h"
#include "keyboard/piano_keys.h"
#include "mainwindow/mw.h"
#include "platform/canvas.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/radio_button.h"
#include "platform/scroll_bar.h"
#include "platform/synth_engine.h"
#include "platform/timer.h"

namespace {

double ProcessCpu() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec * 1e-9;
}

struct ThreadUsage {
    double cpu = 0;
    long wakeups = 0;  // voluntary context switches: each sleep ends in a wake-up
};

ThreadUsage MainThread() {
    rusage u{};
    getrusage(RUSAGE_THREAD, &u);
    return {u.ru_utime.tv_sec + u.ru_utime.tv_usec * 1e-6 + u.ru_stime.tv_sec + u.ru_stime.tv_usec * 1e-6,
            u.ru_nvcsw};
}

void RunFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

struct Idle {
    double cpuShare;   // of one core, the whole process
    double wakeups;    // of the main thread, a second
};

Idle MeasureIdle(int ms) {
    const double cpu0 = ProcessCpu(), wall0 = plat::Microseconds();
    const ThreadUsage t0 = MainThread();
    RunFor(ms);
    const double wall = (plat::Microseconds() - wall0) * 1e-6;
    const ThreadUsage t1 = MainThread();
    // The one wake-up that ends the measuring loop is not the program's.
    return {(ProcessCpu() - cpu0) / wall, (t1.wakeups - t0.wakeups - 1) / wall};
}

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5))];
}

using kvbench::ChordScore;

double Max(const std::vector<double>& v) { return v.empty() ? 0 : *std::max_element(v.begin(), v.end()); }

// The events of the window's playback schedule due within `ms` of its start.
std::vector<kvbench::TimedEvent> ScheduleOf(const kv::MW& w, int ms) {
    std::vector<kvbench::TimedEvent> events;
    for (int64_t k = 1; k <= w.noteCount; ++k) {
        const size_t i = static_cast<size_t>(k);
        const double at = w.Ptime[i] * w.d;
        if (at > ms * 1000.0) break;
        events.push_back({at, w.Pnote[i], w.Pvel[i]});
    }
    return events;
}

// Plays the staff's score for `ms` in the mode chosen, with FluidSynth's player playing the same
// events from the same moment, and prints the figures of both.
void Playback(kv::MW& w, kvbench::FluidReference& reference, bool editMode, int ms) {
    w.RBT(editMode ? 1 : 0)->SetValue(true);
    std::map<double, std::vector<double>> chords;  // scheduled time: the note-ons' times
    std::vector<double> lateness, onTimes, turnTimes;
    int turns = 0;
    int scroll = 0;
    kv::PianoNoteTrace = [&](int64_t player, int64_t, int64_t velocity) {
        if (player != 1 || velocity == 0) return;
        const double now = plat::Microseconds();
        const int64_t k = w.PlaybackCursor();
        const double due = w.PlaybackStart() + w.Ptime[static_cast<size_t>(k)] * w.d;
        chords[due].push_back(now);
        lateness.push_back(now - due);
        onTimes.push_back(now);
        if (w.MSB()->Value() > scroll) {
            ++turns;
            turnTimes.push_back(due);  // the chord that needed the turn
        }
        scroll = w.MSB()->Value();
    };
    const ThreadUsage t0 = MainThread();
    const double wall0 = plat::Microseconds();
    w.PlayCV_MouseDown(*w.PlayCV(0), 5, 5);
    reference.Play(ScheduleOf(w, ms));
    RunFor(ms);
    const double wall = (plat::Microseconds() - wall0) * 1e-6;
    const ThreadUsage t1 = MainThread();
    w.PlayCV_MouseDown(*w.PlayCV(1), 5, 5);
    const std::vector<double> ref = reference.Lateness();
    reference.Stop();
    kv::PianoNoteTrace = nullptr;
    std::vector<double> spread;
    for (const auto& [due, ons] : chords)
        if (ons.size() > 1) spread.push_back(*std::max_element(ons.begin(), ons.end()) - *std::min_element(ons.begin(), ons.end()));
    std::string turnNote;
    const double refMax = Max(ref), refP99 = Percentile(ref, 0.99);
    // The latest note-on and how far it came from the nearest chord that needed a page turn.
    double turnChordsMax = 0;
    for (double t : turnTimes)
        if (chords.count(t)) turnChordsMax = std::max(turnChordsMax, *std::max_element(chords[t].begin(), chords[t].end()) - t);
    double worstAt = 0, fromTurn = 0;
    if (!lateness.empty()) {
        const size_t i = static_cast<size_t>(std::max_element(lateness.begin(), lateness.end()) - lateness.begin());
        worstAt = (onTimes[i] - wall0) / 1e6;
        fromTurn = 1e18;
        for (double t : turnTimes)
            if (std::abs(onTimes[i] - t) < std::abs(fromTurn)) fromTurn = onTimes[i] - t;
    }
    char note[128];
    std::snprintf(note, sizeof note, ", %.0f ms from a turn's chord; the chords that turned the page: max %.3f ms",
                  fromTurn / 1000, turnChordsMax / 1000);
    turnNote = note;
    std::printf("%s mode, %zu note-ons, %d page turns: late p50 %.3f p99 %.3f max %.3f ms (goal p99 <= 2, max <= 5), "
                "the latest at %.1f s%s | "
                "FluidSynth's player, %zu note-ons: late p50 %.3f p99 %.3f max %.3f ms | max x%.2f, p99 x%.2f of the "
                "player's | chord spread p50 %.3f p99 %.3f max %.3f ms (goal p99 <= 2) | main thread %.1f %% of a core "
                "(goal <= 15)\n",
                editMode ? "edit" : "play", lateness.size(), turns, Percentile(lateness, 0.5) / 1000,
                Percentile(lateness, 0.99) / 1000, Max(lateness) / 1000, worstAt,
                turnTimes.empty() ? "" : turnNote.c_str(),
                ref.size(), Percentile(ref, 0.5) / 1000,
                refP99 / 1000, refMax / 1000, refMax > 0 ? Max(lateness) / refMax : 0,
                refP99 > 0 ? Percentile(lateness, 0.99) / refP99 : 0, Percentile(spread, 0.5) / 1000,
                Percentile(spread, 0.99) / 1000, Max(spread) / 1000, 100 * (t1.cpu - t0.cpu) / wall);
    std::fflush(stdout);
}

// A key press posted to the window until the computer keyboard's note-on, 40 times.
void KeyLatency(kv::MW& w) {
    w.RBT(1)->SetValue(true);
    w.RBT(0)->SetValue(true);
    RunFor(50);
    double pressed = 0;
    std::vector<double> latency;
    kv::PianoNoteTrace = [&](int64_t player, int64_t, int64_t velocity) {
        if (player == 0 && velocity != 0 && pressed > 0) latency.push_back(plat::Microseconds() - pressed);
    };
    // Key events carry their time, by which the layer tells a real release from auto-repeat.
    auto post = [&](QEvent::Type type) {
        auto* e = new QKeyEvent(type, Qt::Key_Z, Qt::NoModifier, "z");
        e->setTimestamp(static_cast<quint64>(plat::Microseconds() / 1000));
        QCoreApplication::postEvent(w.frame(), e);
    };
    for (int i = 0; i < 40; ++i) {
        pressed = plat::Microseconds();
        post(QEvent::KeyPress);
        RunFor(20);
        pressed = 0;
        post(QEvent::KeyRelease);
        RunFor(40);
    }
    kv::PianoNoteTrace = nullptr;
    std::printf("key press to note-on, %zu presses: p50 %.3f max %.3f ms (goal <= 2)\n", latency.size(),
                Percentile(latency, 0.5) / 1000, latency.empty() ? 0 : *std::max_element(latency.begin(), latency.end()) / 1000);
}

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (!std::getenv("KALVENDORA_FLUID")) setenv("KALVENDORA_FLUID", "audio.driver=file audio.file.name=/dev/null", 1);
    QApplication app(argc, argv);
    plat::Keyboard::Install();
    constexpr int kIdleMs = 4000;

    // The reference: a bare event loop with the synthesizer running.
    std::shared_ptr<plat::SynthEngine> synth = plat::SynthEngine::Shared();
    RunFor(500);
    const Idle floor = MeasureIdle(kIdleMs);
    std::printf("reference (Qt event loop and synthesizer): CPU %.2f %% of a core, main thread %.1f wake-ups/s\n",
                100 * floor.cpuShare, floor.wakeups);

    kv::MW w;
    w.RunOpenEvents();
    w.Show();
    RunFor(2500);  // the start-up steps
    const Idle play = MeasureIdle(kIdleMs);
    std::printf("idle, play mode: CPU %.2f %% (x%.2f of the reference, goal <= 1.2), %.1f wake-ups/s (goal <= 20)\n",
                100 * play.cpuShare, play.cpuShare / floor.cpuShare, play.wakeups);
    w.RBT(1)->SetValue(true);
    RunFor(300);
    const Idle edit = MeasureIdle(kIdleMs);
    std::printf("idle, edit mode: CPU %.2f %% (x%.2f of the reference), %.1f wake-ups/s\n", 100 * edit.cpuShare,
                edit.cpuShare / floor.cpuShare, edit.wakeups);
    std::fflush(stdout);

    kv::LoadScoreText(w, ChordScore(10000, 15), "", 2);
    RunFor(300);
    kvbench::FluidReference reference;
    if (!reference.Ready()) std::printf("FluidSynth's player has no audio driver: no reference figures\n");
    constexpr int kPlayMs = 24000;  // edit mode turns the page at about 7.6, 14 and 20.5 s
    Playback(w, reference, true, kPlayMs);
    Playback(w, reference, false, kPlayMs);
    KeyLatency(w);
    return 0;
}
