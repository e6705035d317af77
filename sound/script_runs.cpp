/*
 * Runs the transport and volume scripts as child processes and turns their endings into messages
 * for the user. A transport script is looked up in a fixed table that also names the slot it
 * occupies, which decides whether a running child is stopped or left to finish. Volume steps have
 * their own slot and room for one waiting step, which a finished run hands on through the event
 * loop. All slots live in one shared object without a lock, so calls belong on the thread that
 * delivers the children's events.
 */
#include "sound/script_runs.h"

#include <QDir>
#include <QFileInfo>
#include <cstdlib>
#include <memory>

#include "files/file_io.h"
#include "platform/resources.h"
#include "platform/timer.h"

namespace kv {

namespace {

constexpr const char* kRecordFolder = "Kalvendora";
constexpr const char* kRecordName = "LastMidiFile";
constexpr const char* kVolumeScript = "SetVolume";

// Which place a transport script runs in.
enum class Place { Player, Converter };
struct TransportScript {
    const char* name;
    Place place;
};
constexpr TransportScript kScripts[] = {
    {"PlayMidi.command", Place::Player},
    {"MidiToAiff.command", Place::Converter},
    {"PlayAiff.command", Place::Player},
};

// The children running now. Held for the life of the program (a child that is still
// running when the application quits is ended then).
struct Runs {
    std::unique_ptr<plat::ChildProgram> player, converter, volume;
    // -1 means that no step waits, so steps must be 0 or more: a negative one asked for during a
    // run would be dropped.
    int64_t waitingStep = -1;
};
Runs& Children() {
    static Runs* runs = new Runs;
    return *runs;
}

std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::string LastLine(const std::string& text) {
    const std::string t = Trimmed(text);
    // Trimming comes first, so a final newline does not yield an empty line: "a\nb\n" gives "b".
    const size_t cut = t.find_last_of('\n');
    return cut == std::string::npos ? t : t.substr(cut + 1);
}

void StartVolume(int64_t step) {
    Runs& runs = Children();
    // Assigning destroys the previous child, so this must not run from inside that child's own
    // Finished callback.
    runs.volume = plat::NewChildProgram();
    runs.volume->Finished = [](const plat::ChildExit&) {
        // The next step starts once this child's own event has returned.
        plat::CallLater(0, [] {
            Runs& r = Children();
            // RunSetVolume may have started a new run between the child's end and this call; that
            // run's end then takes care of whatever waits.
            if (r.waitingStep < 0 || (r.volume && r.volume->Running())) return;
            const int64_t next = r.waitingStep;
            r.waitingStep = -1;
            StartVolume(next);
        });
    };
    std::string error;
    const std::string path = plat::ResourcePath(kVolumeScript);
    if (!runs.volume->Start(path, {std::to_string(step)}, error))
        plat::ReportProblemOnce("システムの音量を変えられません。" + path + " を起動できません（" + error + "）。");
}

}  // namespace

std::string LastMidiRecordPath(const std::string& xdgStateHome, const std::string& home) {
    // A relative or empty state folder is ignored: "" with home "/home/u" gives
    // "/home/u/.local/state/Kalvendora/LastMidiFile".
    const std::string state = !xdgStateHome.empty() && xdgStateHome[0] == '/' ? xdgStateHome : home + "/.local/state";
    return state + "/" + kRecordFolder + "/" + kRecordName;
}

std::string LastMidiRecordPath() {
    const char* state = std::getenv("XDG_STATE_HOME");
    const char* home = std::getenv("HOME");
    // An unset variable becomes "", since a std::string must not be built from a null pointer.
    return LastMidiRecordPath(state ? state : "", home ? home : "");
}

bool RecordLastMidiFile(const std::string& midiPath, std::string& error) {
    const std::string record = LastMidiRecordPath();
    const QString folder = QFileInfo(QString::fromStdString(record)).path();
    if (!QDir().mkpath(folder)) {
        error = "フォルダを作れません: " + folder.toStdString();
        return false;
    }
    // The file itself, through every symlink and "..", so that the scripts act on it.
    const QFileInfo midi(QString::fromStdString(midiPath));
    // Qt returns an empty canonical path for a file that does not exist; the absolute path is
    // recorded then.
    const QString canonical = midi.canonicalFilePath();
    return WriteWholeFile(record, (canonical.isEmpty() ? midi.absoluteFilePath() : canonical).toStdString(), error);
}

std::string ScriptEndMessage(const std::string& name, const plat::ChildExit& exit) {
    // Output takes precedence over the exit status, so a failing script that printed something is
    // reported in its own words alone.
    const std::string said = Trimmed(exit.out);
    if (!said.empty()) return said;
    if (exit.status == 0) return "";
    std::string message = exit.status < 0 ? "「" + name + "」が途中で終わりました。"
                                          : "「" + name + "」が失敗しました（終了コード " +
                                                std::to_string(exit.status) + "）。";
    if (const std::string why = LastLine(exit.err); !why.empty()) message += "\n" + why;
    return message;
}

bool RunTransportScript(const std::string& name) {
    const TransportScript* script = nullptr;
    for (const auto& s : kScripts)
        if (name == s.name) script = &s;
    const std::string path = plat::ResourcePath(name);
    if (!script) {
        plat::ReportProblem("スクリプトを開けません: " + path);
        return false;
    }
    Runs& runs = Children();
    std::unique_ptr<plat::ChildProgram>& place = script->place == Place::Player ? runs.player : runs.converter;
    if (place && place->Running()) {
        // Counts as success for the caller, because the conversion asked for is already under way.
        if (script->place == Place::Converter) {
            plat::ReportProblem("AIFFファイルに変換中です。終わるまでお待ちください。");
            return true;
        }
        place->Stop();
    }
    place = plat::NewChildProgram();
    // The name is captured by value, as the child ends long after this call has returned.
    place->Finished = [name](const plat::ChildExit& exit) {
        const std::string message = ScriptEndMessage(name, exit);
        if (message.empty()) return;
        if (exit.status == 0) plat::ReportNotice(message);  // what it wrote
        else plat::ReportProblem(message);
    };
    std::string error;
    if (!place->Start(path, {}, error)) {
        plat::ReportProblem("スクリプトを開けません: " + path + "（" + error + "）");
        return false;
    }
    return true;
}

void RunSetVolume(int64_t step) {
    Runs& runs = Children();
    if (runs.volume && runs.volume->Running()) {
        runs.waitingStep = step;
        return;
    }
    // A finished run's deferred call may still be pending; clearing the older waiting step keeps
    // it from being set after this newer one.
    runs.waitingStep = -1;
    StartVolume(step);
}

}  // namespace kv
