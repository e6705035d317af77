// Loading, clearing and replacing a score of 1,000, 10,000 and 20,000 notes on a main window
// offscreen, each time until the window answers again (the closed notes destroyed and the
// queued events handled). The reference of the same run: as many bare widgets made on one
// parent and destroyed again. One line per figure, with its ratio to the reference.

#include <QApplication>
#include <QCoreApplication>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "files/score_documents.h"
#include "files/score_line.h"
#include "mainwindow/mw.h"
#include "platform/synth_engine.h"

using Clock = std::chrono::steady_clock;

namespace {

double MsSince(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// Everything queued by the operation: deferred deletions, then the other events.
void Settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A score of `notes` notes in chords of nine, a quarter note apart; `shift` moves every pitch.
std::string ScoreText(int notes, int shift) {
    kv::NoteFileText s;
    s.title = "bench";
    s.tempo = 7;
    s.tuning = 2;
    for (int i = 0; i < notes; ++i) {
        const int64_t key = 48 + (i % 9) * 3 + shift;
        s.notes.push_back({136 + 32 * (i / 9), 117, "0", key, key, 0, 0, 0, "9", "4", "C494"});
    }
    return kv::WriteNoteFileText(s);
}

// Bare widgets on one parent, shown, then destroyed.
double ReferenceMs(int count) {
    QWidget parent;
    parent.resize(1000, 400);
    const auto t0 = Clock::now();
    std::vector<QWidget*> kids;
    for (int i = 0; i < count; ++i) {
        auto* k = new QWidget(&parent);
        k->setGeometry(i % 900, 60, 15, 35);
        k->show();
        kids.push_back(k);
    }
    QCoreApplication::processEvents();
    for (QWidget* k : kids) k->deleteLater();
    Settle();
    return MsSince(t0);
}

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    plat::SynthConfig synth;
    synth.offline = true;
    synth.readEnvironment = false;
    plat::SynthEngine::ConfigureShared(synth);

    std::vector<int> sizes = {1000, 10000, 20000};
    if (argc > 1) sizes = {std::atoi(argv[1])};
    kv::MW w;
    w.RunOpenEvents();
    w.Show();
    Settle();
    double replace10k = 0;
    for (int n : sizes) {
        const std::string first = ScoreText(n, 0), second = ScoreText(n, 1);
        const double ref = ReferenceMs(n);
        auto t0 = Clock::now();
        kv::LoadScoreText(w, first, "", 2);
        Settle();
        const double load = MsSince(t0);
        t0 = Clock::now();
        kv::LoadScoreText(w, second, "", 2);
        Settle();
        const double replace = MsSince(t0);
        t0 = Clock::now();
        w.ClearNotes();
        Settle();
        const double clear = MsSince(t0);
        if (n == 10000) replace10k = replace;
        std::printf("notes %6d  reference %8.1f ms | load %8.1f ms (x%.2f) | replace %8.1f ms (x%.2f) | clear %8.1f ms (x%.2f)\n",
                    n, ref, load, load / ref, replace, replace / ref, clear, clear / ref);
        if (n == 20000 && replace10k > 0)
            std::printf("replace 20000 / replace 10000: %.2f (goal <= 2.2); replace 10000: %.0f ms (goal <= 300)\n",
                        replace / replace10k, replace10k);
        std::fflush(stdout);
    }
    return 0;
}
