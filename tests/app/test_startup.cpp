// The start-up sequence, from the file types to the running event loop and back out.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "app/application.h"
#include "app/file_types.h"
#include "app/menu_bar.h"
#include "mainwindow/mw.h"
#include "platform/menu.h"
#include "platform/resources.h"
#include "platform/timer.h"

namespace {

// _Main returns only when the event loop has ended, and by then the window is gone. So the trace
// and the delayed callback only collect what they see, and the checks on it follow after the
// return.
TEST(StartUp, RunsItsStepsInOrderAndEndsThroughTheWindowsClosing) {
    QTemporaryDir config;
    // Points the settings at an empty temporary folder before _Main starts, which keeps the user's
    // own configuration out of the test.
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());

    struct Seen {
        // Each member starts with the opposite of what is expected, or with 0 in place of 5. A
        // step that is never announced therefore fails the test instead of passing unseen.
        size_t typesBeforeApp = 0;
        bool appBeforeTypes = true;
        bool menuOfApp = false;
        bool windowBeforeDefaultView = true;
        bool windowOpenBeforeLoop = false;
    } seen;
    std::vector<std::string> steps;
    // A step is announced before its result exists: at "default window" there must be no window
    // yet, and at "application" the file types of the step before are already counted.
    kv::StartupTrace = [&](std::string_view step) {
        steps.emplace_back(step);
        if (step == "file types") seen.appBeforeTypes = plat::Application::Instance() != nullptr;
        if (step == "application") seen.typesBeforeApp = kv::FileTypes::AllFileTypes().size();
        if (step == "default window") {
            seen.menuOfApp = kv::TheApp().GetMenuBar() == &kv::TheMenu();
            seen.windowBeforeDefaultView = kv::MWInstance() != nullptr;
        }
        // The opening puts the check mark on pattern 8, so the mark serves as the sign that the
        // Open event has run.
        if (step == "event loop") seen.windowOpenBeforeLoop = kv::MWInstance() && kv::MWInstance()->patt(8)->Checked;
    };

    // Inside the event loop: look at the application and its window, then quit.
    struct Running {
        std::string version;
        // Not a value the test accepts, so a callback that never ran shows up as -1 instead of the
        // expected 0.
        int stage = -1;
        bool emptyTexts = false;
        bool sameMenuBar = false;
        bool fingerCursor = false;
        bool moduleGenerator = false;
        bool windowVisible = false;
        QString cancel, save, overwrite;
    } running;
    // Has to be arranged before _Main is called, because control does not come back here while the
    // loop runs.
    plat::CallLater(100, [&] {
        kv::App& app = kv::TheApp();
        running.version = app.VersionText();
        running.stage = app.StageCode;
        running.emptyTexts = app.LongVersion.empty() && app.ShortVersion.empty() && app.PackageInfo.empty();
        kv::MW* w = kv::MWInstance();
        running.sameMenuBar = w && w->GetMenuBar() == app.GetMenuBar();
        running.windowVisible = w && w->Visible();
        running.fingerCursor = app.MouseCursor() == "finger";
        running.moduleGenerator = kv::GrovalModule::Rn != nullptr;
        // Qt's own dialog texts, as the open and save dialogs and message boxes show them.
        QDialogButtonBox buttons(QDialogButtonBox::Cancel | QDialogButtonBox::Save);
        running.cancel = buttons.button(QDialogButtonBox::Cancel)->text();
        running.save = buttons.button(QDialogButtonBox::Save)->text();
        // The context and the source text must match Qt's own exactly. When no translation is
        // found, translate returns the source text, which contains the word "replace"; the check
        // after the run looks for that word.
        running.overwrite = QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?");
        // Ends the loop; without it _Main would not return.
        kv::QuitApplication();
    });

    int argc = 1;
    // A writable array, since argv takes char pointers that are not const. The list ends with a
    // null pointer, as it does for main.
    char name[] = "kalvendora";
    char* argv[] = {name, nullptr};
    const int code = kv::_Main(argc, argv);
    // The trace refers to locals of this test and must not outlive them.
    kv::StartupTrace = nullptr;

    EXPECT_EQ(code, 0);
    EXPECT_EQ(steps, (std::vector<std::string>{"file types", "application", "menu handlers", "default window", "event loop"}));
    EXPECT_FALSE(seen.appBeforeTypes);
    EXPECT_EQ(seen.typesBeforeApp, 5u) << "the five file types come before the application object";
    EXPECT_TRUE(seen.menuOfApp);
    EXPECT_FALSE(seen.windowBeforeDefaultView);
    EXPECT_TRUE(seen.windowOpenBeforeLoop) << "the window has run its Open event before the loop";

    EXPECT_EQ(running.version, "7.0.0");
    EXPECT_EQ(running.stage, 0);
    EXPECT_TRUE(running.emptyTexts);
    EXPECT_TRUE(running.sameMenuBar);
    EXPECT_TRUE(running.windowVisible);
    EXPECT_TRUE(running.fingerCursor);
    EXPECT_TRUE(running.moduleGenerator);
    EXPECT_EQ(running.cancel.toStdString(), "キャンセル");
    EXPECT_EQ(running.save.toStdString(), "保存");
    EXPECT_FALSE(running.overwrite.contains("replace")) << running.overwrite.toStdString();
    // The window went with the event loop, and so did the application object.
    EXPECT_EQ(kv::MWInstance(), nullptr);
    EXPECT_EQ(plat::Application::Instance(), nullptr);
}

// Builds the application object directly and calls its open event by hand, with no start-up
// sequence and no event loop.
TEST(StartUp, ADocumentThatIsNotThereIsSaidAndOpensNothing) {
    // The hook's lambda captures nothing, so it can reach this list only because the list is
    // static.
    static std::vector<std::string> said;
    int argc = 1;
    char name[] = "kalvendora";
    char* argv[] = {name, nullptr};
    kv::App app(argc, argv);
    plat::SetProblemHook([](const std::string& m) { said.push_back(m); });
    app.Event_OpenDocument("/nowhere/Lied.note");
    app.Event_OpenDocument("");
    plat::SetProblemHook(nullptr);
    // Two calls but one message, and that message names the path that was not found.
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].find("/nowhere/Lied.note"), std::string::npos);
}

// Named on the command line of the program: a pipe, a folder and a device are each said to
// be no score file, by name, and the program does not wait on the pipe; a name with
// nothing there is said to be missing.
TEST(StartUp, WhatIsNoScoreFileOnTheCommandLineIsSaidByName) {
    // The program is looked for in the folder of the test binary, and the test is skipped when it
    // is not there.
    const QString program = QCoreApplication::applicationDirPath() + "/kalvendora";
    if (!QFile::exists(program)) GTEST_SKIP() << "program not built: " << program.toStdString();
    QTemporaryDir tmp;
    const QString pipe = tmp.path() + "/rohr.note", folder = tmp.path() + "/ordner.note";
    const QString missing = tmp.path() + "/fehlt.note";
    // Nobody ever writes to this pipe, so a program that simply opened it for reading would block.
    ASSERT_EQ(mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
    ASSERT_EQ(mkdir(folder.toLocal8Bit().constData(), 0700), 0);
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    // The home folder and the XDG folders all lie in the temporary folder, so the child process
    // leaves the user's files alone.
    env.insert("HOME", tmp.path());
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME"})
        env.insert(name, tmp.path() + "/" + name);
    // Sends the synthesizer's sound to a file, so the test needs no audio device.
    env.insert("KALVENDORA_FLUID", "audio.driver=file audio.file.name=" + tmp.path() + "/out.wav");
    // QProcess keeps a copy of the environment, so every variable has to be inserted before this
    // call.
    run.setProcessEnvironment(env);
    // The missing file comes last, because its message is what ends the waiting below.
    run.start(program, {pipe, folder, "/dev/null", missing});
    ASSERT_TRUE(run.waitForStarted(10000));
    // Said on standard error, one line each, while the program goes on running.
    QString said;
    // At most 300 rounds of up to 100 ms, about 30 seconds. waitForReadyRead watches standard
    // output by default, so here it mainly gives QProcess time to gather standard error, which is
    // then read in pieces.
    for (int waited = 0; waited < 300 && !said.contains(missing); ++waited) {
        run.waitForReadyRead(100);
        said += QString::fromUtf8(run.readAllStandardError());
    }
    EXPECT_EQ(run.state(), QProcess::Running);
    // The program would go on running by itself. It is ended and waited for before the temporary
    // folder is removed.
    run.kill();
    run.waitForFinished(5000);
    // The closing line break is part of the comparison, so the path must be the last thing on its
    // line.
    for (const QString& path : {pipe, folder, QString("/dev/null")})
        EXPECT_TRUE(said.contains("kalvendora: 楽譜ファイルではありません (通常のファイルではありません): " + path + "\n"))
            << said.toStdString();
    EXPECT_TRUE(said.contains("kalvendora: 楽譜ファイルが見つかりません: " + missing + "\n")) << said.toStdString();
}

}  // namespace
