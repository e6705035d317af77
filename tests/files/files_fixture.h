/*
 * Gives each test a real main window whose files, settings and dialogs stay inside a temporary
 * folder. SetUp redirects the environment and installs the hooks before it builds the window,
 * because the window may read them while opening. Tests steer the dialogs through openAnswer and
 * saveAnswer, and read back what happened from proposedNames and Said(). TearDown destroys the
 * window first and only then removes the hooks and restores the environment.
 */
#pragma once
// A main window of its own per test, with the score box, the preferences and the
// Desktop in a temporary folder, and the dialogs answered by the test.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

#include "files/file_io.h"
#include "files/file_move.h"
#include "files/score_box.h"
#include "mainwindow/mw.h"
#include "platform/resources.h"
#include "platform/scroll_bar.h"
#include "score/note_cv.h"

namespace kvtest {

// A static inside an inline function is one list for the whole program, so messages would carry
// over between tests if SetUp did not clear it.
inline std::vector<std::string>& Said() {
    static std::vector<std::string> said;
    return said;
}

// A file that cannot be opened gives a marker text, which keeps it distinct from an empty file in
// comparisons.
inline std::string ReadAll(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return "<missing>";
    const QByteArray b = f.readAll();
    return std::string(b.constData(), static_cast<size_t>(b.size()));
}

// A failed ASSERT returns from this helper only; the calling test goes on.
inline void WriteAll(const QString& path, const std::string& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

class FilesWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
            saved.push_back({name, qgetenv(name)});
        qputenv("HOME", home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
        qputenv("XDG_DATA_HOME", (home.path() + "/data").toUtf8());
        qputenv("XDG_STATE_HOME", (home.path() + "/state").toUtf8());
        QDir(home.path()).mkpath("Desktop");
        box = home.path() + "/ScoreBox";
        for (int i = 0; i < 7; ++i) QDir(box).mkpath(QString("Score0%1").arg(i));
        kv::SetScoreBoxFolder(box.toStdString());
        Said().clear();
        plat::SetProblemHook([](const std::string& m) { Said().push_back(m); });
        kv::FileDialogs::ChooseOpenFile = [this](const std::string&) { return openAnswer; };
        kv::FileDialogs::ChooseSaveFile = [this](const std::string&, const std::string& proposed) {
            proposedNames.push_back(proposed);
            return saveAnswer;
        };
        QDir(home.path()).mkpath("Trash");
        // Deleted files land in the temporary Trash folder, where a test can look for them, and
        // not in the user's own.
        kv::TrashHook = [this](const std::string& path) {
            std::string error;
            return kv::MoveFileInto(path, (home.path() + "/Trash").toStdString(), error);
        };
        window = std::make_unique<kv::MW>();
        window->RunOpenEvents();
        w = window.get();
    }
    void TearDown() override {
        // A failed ASSERT in SetUp leaves w null, and TearDown still runs.
        if (w) {
            if (plat::ScrollBar* msb = w->MSB()) msb->SetValue(0);
            while (kv::NoteCV* n = w->ICV(1)) n->Close();
        }
        window.reset();
        // Delivers what the window left queued while the hooks are still in place.
        QCoreApplication::sendPostedEvents();
        kv::FileDialogs::ChooseOpenFile = nullptr;
        kv::FileDialogs::ChooseSaveFile = nullptr;
        kv::FileDialogs::AskSave = nullptr;
        kv::TrashHook = nullptr;
        plat::SetProblemHook(nullptr);
        kv::SetScoreBoxFolder("");
        for (const auto& [name, value] : saved) qputenv(name, value);
    }
    int64_t Count() const {
        int64_t i = 1;
        while (w->ICV(i)) ++i;
        return i - 1;
    }
    QString Category(int i) const { return box + QString("/Score0%1").arg(i); }

    QTemporaryDir home;
    std::vector<std::pair<const char*, QByteArray>> saved;
    QString box;
    std::string openAnswer;
    std::string saveAnswer;
    std::vector<std::string> proposedNames;
    std::unique_ptr<kv::MW> window;
    kv::MW* w = nullptr;
};

}  // namespace kvtest
