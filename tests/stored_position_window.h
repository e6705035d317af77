#pragma once
// A main window opened as at start-up from preferences that store its position, on the
// screens the test program runs on, with what the window's fitting to them is seen by.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QTemporaryDir>

#include "mainwindow/mw.h"
#include "tests/window_fixture.h"

namespace kv {

inline constexpr int kStoredLeft = 300;
inline constexpr int kStoredTop = 200;

inline QScrollArea* BodyOf(MW& w) { return w.frame()->findChild<QScrollArea*>(); }
inline QMenuBar* MenuBarOf(MW& w) { return w.frame()->findChild<QMenuBar*>(); }

// Derive with the suite's own class.
template <class Suite>
class StoredPositionWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        config = new QTemporaryDir;
        qputenv("XDG_CONFIG_HOME", config->path().toUtf8());
        QDir(config->path()).mkpath("Kalvendora");
        QFile prefs(config->filePath("Kalvendora/Kalvendora.json"));
        ASSERT_TRUE(prefs.open(QIODevice::WriteOnly));
        prefs.write(QString("{\"MWLeft\": %1, \"MWTop\": %2}").arg(kStoredLeft).arg(kStoredTop).toUtf8());
        prefs.close();
        window = NewShownWindow();
        QCoreApplication::processEvents();  // the shown window settles
    }
    static void TearDownTestSuite() {
        delete window;
        window = nullptr;
        delete config;
        config = nullptr;
    }
    static QRect Screen() { return QGuiApplication::primaryScreen()->availableGeometry(); }
    static QRect GlobalRect(const QWidget* w) { return {w->mapToGlobal(QPoint(0, 0)), w->size()}; }
    MW& w() { return *window; }
    QScrollArea* Body() { return BodyOf(w()); }
    QMenuBar* Bar() { return MenuBarOf(w()); }

    static inline MW* window = nullptr;
    static inline QTemporaryDir* config = nullptr;
};

}  // namespace kv
