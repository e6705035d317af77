#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>

#include "files/score_box.h"
#include "platform/synth_engine.h"
#include "stand_in_programs.h"

// Every test program gets a headless application object, so that widgets,
// pictures and timers work as they do in the program, and a synthesizer that
// renders offline instead of opening the audio device.
int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Preferences, the Trash and other per-user files go to a folder of this run, never
    // to the real home folder.
    QTemporaryDir userFolders;
    if (userFolders.isValid()) {
        setenv("XDG_CONFIG_HOME", (userFolders.path() + "/config").toLocal8Bit().constData(), 1);
        setenv("XDG_DATA_HOME", (userFolders.path() + "/data").toLocal8Bit().constData(), 1);
        setenv("XDG_STATE_HOME", (userFolders.path() + "/state").toLocal8Bit().constData(), 1);
        // The build tree's own score box, if a run of the program left one, stays where it is.
        kv::SetOldScoreBoxFolder((userFolders.path() + "/old/ScoreBox").toStdString());
    }
    QApplication app(argc, argv);
    plat::SynthConfig synth;
    synth.offline = true;
    synth.readEnvironment = false;
    plat::SynthEngine::ConfigureShared(synth);
    // No test starts a real script by way of the window (the volume slider, the script buttons).
    plat::ChildProgramMaker = kvtest::NewStandInProgram;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
