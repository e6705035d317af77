#pragma once
// One main window for a fuzz target, built once on an offscreen screen as at start-up, with
// an offline synthesizer and per-user folders of the run's own. Saves go to a file of that
// folder and every question is answered "保存しない", so no input waits on a dialog.

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "files/file_io.h"
#include "fuzz/fuzz_check.h"
#include "mainwindow/mw.h"
#include "platform/resources.h"
#include "platform/synth_engine.h"

namespace kvfuzz {

struct FuzzWindow {
    kv::MW* w = nullptr;
    std::string savePath;
};

inline FuzzWindow& Window() {
    static FuzzWindow fw;
    return fw;
}

inline void OpenWindow() {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // In memory where the system offers it: every input saves a score, and a save on a disk
    // waits for the disk.
    static QTemporaryDir folders(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                                     ? QStringLiteral("/dev/shm/kalvendora-fuzz-XXXXXX")
                                     : QDir::tempPath() + QStringLiteral("/kalvendora-fuzz-XXXXXX"));
    const std::string root = folders.path().toStdString();
    setenv("XDG_CONFIG_HOME", (root + "/config").c_str(), 1);
    setenv("XDG_DATA_HOME", (root + "/data").c_str(), 1);
    setenv("XDG_STATE_HOME", (root + "/state").c_str(), 1);
    static int argc = 1;
    static char name[] = "kalvendora-fuzz";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    plat::SynthConfig synth;
    synth.offline = true;
    synth.readEnvironment = false;
    plat::SynthEngine::ConfigureShared(synth);
    // Every message of a refused input goes to standard error only.
    plat::SetProblemHook(nullptr);
    FuzzWindow& fw = Window();
    fw.savePath = root + "/saved.note";
    kv::FileDialogs::ChooseSaveFile = [](const std::string&, const std::string&) { return Window().savePath; };
    kv::FileDialogs::ChooseOpenFile = [](const std::string&) { return std::string(); };
    kv::FileDialogs::AskSave = [](const std::string&, const std::string&) {
        return kv::FileDialogs::SaveAnswer::DontSave;
    };
    fw.w = new kv::MW();
    fw.w->RunOpenEvents();
    QCoreApplication::sendPostedEvents();
}

// What the window's save writes for the score it holds.
inline std::string SavedText() {
    FuzzWindow& fw = Window();
    std::remove(fw.savePath.c_str());
    fw.w->SaveFile();
    std::string text, error;
    Check(kv::ReadWholeFile(fw.savePath, text, error), "the window saves its score");
    return text;
}

// Runs what the event loop would after the input: closed notes are destroyed. Outside an
// event loop Qt sends deferred deletions only when asked for by their type; left waiting,
// they pile up, and every input then looks like a leak that the leak checker scans for.
inline void Settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace kvfuzz
