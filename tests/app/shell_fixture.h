#pragma once
// A main window built and opened as at start-up, with the preferences kept in a folder of
// the test's own.

#include <gtest/gtest.h>

#include <QApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/menu_bar.h"
#include "mainwindow/mw.h"
#include "platform/resources.h"
#include "tests/platform/platform_test_util.h"

namespace kvtest {

// Lets the event loop run for `ms` milliseconds (it sleeps between events).
inline void RunEventsFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Lets the event loop run until `done` holds or `ms` have passed, however slowly a busy
// machine runs it; whether it held.
inline bool RunEventsUntil(const std::function<bool()>& done, int ms) { return plat_test::RunUntil(done, ms); }

// Messages that reached the user during a test.
inline std::vector<std::string>& Problems() {
    static std::vector<std::string> said;
    return said;
}

// The messages of the shell itself: a machine without an audio device is told so at the
// start, which is not the shell's matter.
inline std::vector<std::string> ShellProblems() {
    std::vector<std::string> own;
    for (const std::string& m : Problems())
        if (m.rfind("音が出ません", 0) != 0) own.push_back(m);
    return own;
}

// A point of the window's background that no control covers.
inline std::pair<int, int> FreePoint(kv::MW& w) {
    for (int y = 5; y < w.Height(); y += 7)
        for (int x = 5; x < w.Width(); x += 7)
            if (!w.widget()->childAt(x, y)) return {x, y};
    return {-1, -1};
}

// Every item of the shared menu bar back to unchecked, as built.
inline void UncheckMenus(plat::MenuItem& item) {
    for (int64_t i = 0; i < item.Count(); ++i) {
        item.Item(i)->Checked = false;
        UncheckMenus(*item.Item(i));
    }
}

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(config_.isValid());
        qputenv("XDG_CONFIG_HOME", config_.path().toUtf8());
        BeforeOpening();
        Problems().clear();
        plat::SetProblemHook([](const std::string& m) { Problems().push_back(m); });
        UncheckMenus(kv::TheMenu());
        // Built and opened as the start-up opens the default window.
        window_ = std::make_unique<kv::MW>();
        w = window_.get();
        w->AddMenuHandlers(*w);
        w->RunOpenEvents();
        w->Show();
    }
    void TearDown() override {
        window_.reset();
        plat::SetProblemHook(nullptr);
    }
    // Runs before the window is built (for a preferences file of the test's own).
    virtual void BeforeOpening() {}
    std::string ConfigPath(const std::string& name) const {
        return config_.filePath(QString::fromStdString(name)).toStdString();
    }

    QTemporaryDir config_;
    std::unique_ptr<kv::MW> window_;
    kv::MW* w = nullptr;
};

// Closes every modal dialog that a handler opens, so that a menu walk never blocks.
class DialogCloser {
public:
    DialogCloser() {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [] {
            if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
        });
        timer_.start();
    }

private:
    QTimer timer_;
};

}  // namespace kvtest
