// The main window with a live synthesizer, offscreen or under a display: idle CPU and the main
// thread's wake-ups a second in play and in edit mode, each next to the same figures for a bare
// Qt event loop with the same synthesizer in the same run; a generated 10,000-note score (chords
// of nine) played in edit mode for 16 seconds (the staff pages once) and in play mode for 5: how
// far apart a chord's note-ons go out, how late they are against the schedule (p99 and max) and
// the main thread's share of a core;
// and the time from a key press reaching the application to the computer keyboard's note-on.
// Without KALVENDORA_FLUID the synthesizer writes through FluidSynth's file driver to /dev/null.

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "files/score_documents.h"
#include "bench/chord_score.h"
#include "keyboard/piano_keys.h"
#include "mainwindow/mw.h"
#include "platform/canvas.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/radio_button.h"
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

// Plays the staff's score for `ms` in the mode chosen and prints its figures.
void Playback(kv::MW& w, bool editMode, int ms) {
    w.RBT(editMode ? 1 : 0)->SetValue(true);
    std::map<double, std::vector<double>> chords;  // scheduled time: the note-ons' times
    std::vector<double> lateness;
    kv::PianoNoteTrace = [&](int64_t player, int64_t, int64_t velocity) {
        if (player != 1 || velocity == 0) return;
        const double now = plat::Microseconds();
        const int64_t k = w.PlaybackCursor();
        const double due = w.PlaybackStart() + w.Ptime[static_cast<size_t>(k)] * w.d;
        chords[due].push_back(now);
        lateness.push_back(now - due);
    };
    const ThreadUsage t0 = MainThread();
    const double wall0 = plat::Microseconds();
    w.PlayCV_MouseDown(*w.PlayCV(0), 5, 5);
    RunFor(ms);
    const double wall = (plat::Microseconds() - wall0) * 1e-6;
    const ThreadUsage t1 = MainThread();
    w.PlayCV_MouseDown(*w.PlayCV(1), 5, 5);
    kv::PianoNoteTrace = nullptr;
    std::vector<double> spread;
    for (const auto& [due, ons] : chords)
        if (ons.size() > 1) spread.push_back(*std::max_element(ons.begin(), ons.end()) - *std::min_element(ons.begin(), ons.end()));
    std::printf("%s mode, %zu note-ons: chord spread p50 %.3f p99 %.3f max %.3f ms (goal p99 <= 2) | "
                "late p50 %.3f p99 %.3f max %.3f ms (goal p99 <= 2) | main thread %.1f %% of a core (goal <= 15)\n",
                editMode ? "edit" : "play", lateness.size(), Percentile(spread, 0.5) / 1000,
                Percentile(spread, 0.99) / 1000, spread.empty() ? 0 : *std::max_element(spread.begin(), spread.end()) / 1000,
                Percentile(lateness, 0.5) / 1000, Percentile(lateness, 0.99) / 1000,
                lateness.empty() ? 0 : *std::max_element(lateness.begin(), lateness.end()) / 1000,
                100 * (t1.cpu - t0.cpu) / wall);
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

    kv::LoadScoreText(w, ChordScore(10000), "", 2);
    RunFor(300);
    Playback(w, true, 16000);
    Playback(w, false, 5000);
    KeyLatency(w);
    return 0;
}
