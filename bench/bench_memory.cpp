// Resident memory of the program, idle and with a 10,000-note score open, next to the bare
// `fluidsynth` with the same soundfonts, all three started in this run; then how soon an
// instrument chosen in "楽器" sounds: for every row of both menus, the time from the choice to
// the first sound of a note played right after it (the choice itself, which reads the preset's
// samples, plus the frames until the note is heard), and the longest a render of a 64-frame
// block waited meanwhile while another player held a chord (the notes that go on sounding).
// Goals: the idle program at most half the bare synthesizer, every change heard within 50 ms.
// Without KALVENDORA_FLUID the programs write through FluidSynth's file driver to /dev/null.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "bench/chord_score.h"
#include "mainwindow/mw.h"
#include "platform/bevel_button.h"
#include "platform/note_player.h"
#include "platform/synth_engine.h"
#include "sound/instrument_table.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void RunFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

long ResidentKb(qint64 pid) {
    QFile status(QString("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Starts `program` and returns its resident memory once it has stayed within 1 % for two
// seconds (at most 30 s), or -1 when it did not start or ended early.
long SettledResidentKb(const QString& program, const QStringList& args, const QProcessEnvironment& env) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.setStandardOutputFile(QProcess::nullDevice());
    p.start(program, args);  // standard input stays open: fluidsynth's shell waits on it
    if (!p.waitForStarted(5000)) return -1;
    RunFor(3000);
    long last = -1;
    int steady = 0;
    for (int i = 0; i < 56 && steady < 4; ++i) {
        const long now = p.state() == QProcess::Running ? ResidentKb(p.processId()) : -1;
        if (now < 0) return -1;
        steady = last > 0 && std::labs(now - last) * 100 <= last ? steady + 1 : 0;
        last = now;
        RunFor(500);
    }
    p.kill();
    p.waitForFinished(5000);
    return last;
}

using kvbench::ChordScore;

void ResidentMemory() {
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME"})
        env.insert(name, home.path() + "/" + name);
    // The programs show their windows where this one would: on the display, else off screen.
    if (!env.contains("DISPLAY") && !env.contains("WAYLAND_DISPLAY")) env.insert("QT_QPA_PLATFORM", "offscreen");
    if (!env.contains("KALVENDORA_FLUID")) env.insert("KALVENDORA_FLUID", "audio.driver=file audio.file.name=/dev/null");

    QStringList fluidArgs{"-q", "-n", "-a", "file", "-o", "audio.file.name=/dev/null"};
    for (const std::string& sf : plat::DefaultSoundfonts()) fluidArgs << QString::fromStdString(sf);
    const long bare = SettledResidentKb("fluidsynth", fluidArgs, env);

    const QString program = QCoreApplication::applicationDirPath() + "/kalvendora";
    const long idle = SettledResidentKb(program, {}, env);
    const QString score = home.filePath("bench.note");
    QFile file(score);
    if (file.open(QIODevice::WriteOnly)) file.write(QByteArray::fromStdString(ChordScore(10000)));
    file.close();
    const long loaded = SettledResidentKb(program, {score}, env);

    std::printf("bare fluidsynth, soundfonts %s: resident %.1f MB\n",
                fluidArgs.mid(6).join(" ").toUtf8().constData(), bare / 1024.0);
    std::printf("the program's windows on the Qt platform %s\n",
                env.value("QT_QPA_PLATFORM", env.contains("WAYLAND_DISPLAY") ? "wayland" : "xcb").toUtf8().constData());
    std::printf("program idle: resident %.1f MB (x%.2f of the bare synthesizer, goal <= 0.5)\n", idle / 1024.0,
                bare > 0 ? static_cast<double>(idle) / bare : 0.0);
    std::printf("program with a 10,000-note score open: resident %.1f MB (x%.2f)\n", loaded / 1024.0,
                bare > 0 ? static_cast<double>(loaded) / bare : 0.0);
    std::fflush(stdout);
}

struct Choice {
    std::string name;
    double choiceMs;  // the menu's action: the players take the instrument
    double heardMs;   // from the choice to the note's first sound
};

// Chooses every row of the family menu and of each family's instrument menu; after each
// choice plays middle C through the computer keyboard's player and renders until it sounds.
std::vector<Choice> InstrumentChanges(kv::MW& w, plat::SynthEngine& engine, std::mutex& render) {
    std::vector<Choice> out;
    std::vector<float> l(64), r(64);
    const double rate = engine.SampleRate();
    auto choose = [&](plat::BevelButton& menu, int64_t row) {
        const auto t0 = Clock::now();
        menu.SimulateMenuChoice(row);
        const auto t1 = Clock::now();
        w.KeyPushH(60, 100);
        const auto t2 = Clock::now();
        int frames = 0;
        bool heard = false;
        while (!heard && frames < rate) {
            std::lock_guard<std::mutex> lock(render);
            engine.Render(l.data(), r.data(), 64);
            for (int i = 0; i < 64 && !heard; ++i, ++frames) heard = std::fabs(l[i]) > 1e-4f || std::fabs(r[i]) > 1e-4f;
        }
        out.push_back({w.BBI1()->List(w.BBI1()->MenuValue()), Ms(t1 - t0), Ms(t2 - t0) + frames * 1000.0 / rate});
        w.KeyPushH(60, 0);
        w.NP(0)->AllNotesOff();
        for (int i = 0; i < 200 && engine.ActiveVoices() > 0; ++i) {
            std::lock_guard<std::mutex> lock(render);
            engine.Render(l.data(), r.data(), 64);
        }
    };
    for (int64_t g = 0; g <= kv::kDrumFamilyRow; ++g) {
        if (!kv::HasInstrumentFamily(g)) continue;
        choose(*w.BBI0(), g);
        for (int64_t row = 1; row < w.BBI1()->RowCount(); ++row) choose(*w.BBI1(), row);
    }
    return out;
}

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5))];
}

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    ResidentMemory();

    plat::SynthConfig offline;
    offline.offline = true;
    offline.readEnvironment = false;
    plat::SynthEngine::ConfigureShared(offline);
    std::shared_ptr<plat::SynthEngine> engine = plat::SynthEngine::Shared();
    kv::MW w;
    w.RunOpenEvents();
    RunFor(2000);

    // A chord held by a player of its own while the menus are gone through, rendered in
    // 64-frame blocks on a thread of its own as an audio driver would.
    std::mutex render;
    plat::NotePlayer held(engine);
    held.SetInstrument(49);
    for (int key : {48, 55, 64}) held.PlayNote(key * 256, 80);
    std::atomic<bool> done{false};
    double longestBlock = 0;
    std::thread audio([&] {
        std::vector<float> l(64), r(64);
        while (!done) {
            const auto t0 = Clock::now();
            {
                std::lock_guard<std::mutex> lock(render);
                engine->Render(l.data(), r.data(), 64);
            }
            longestBlock = std::max(longestBlock, Ms(Clock::now() - t0));
            std::this_thread::sleep_for(std::chrono::microseconds(1333));  // 64 frames at 48 kHz
        }
    });
    const std::vector<Choice> changes = InstrumentChanges(w, *engine, render);
    done = true;
    audio.join();

    std::vector<double> choice, heard;
    const Choice* slowest = nullptr;
    for (const Choice& c : changes) {
        choice.push_back(c.choiceMs);
        heard.push_back(c.heardMs);
        if (!slowest || c.heardMs > slowest->heardMs) slowest = &c;
    }
    std::printf("instrument choice in 楽器, %zu choices: the choice itself p50 %.2f max %.2f ms\n", changes.size(),
                Percentile(choice, 0.5), Percentile(choice, 1.0));
    std::printf("instrument choice to its first note heard: p50 %.2f p99 %.2f max %.2f ms (%s) (goal max <= 50)\n",
                Percentile(heard, 0.5), Percentile(heard, 0.99), Percentile(heard, 1.0),
                slowest ? slowest->name.c_str() : "-");
    std::printf("longest 64-frame render of a held chord during the changes: %.2f ms\n", longestBlock);
    return 0;
}
