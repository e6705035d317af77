#pragma once
// Main windows for tests: one of its own per test, opened as at start-up; one per test
// suite, built as the framework builds it but never opened; or one per suite, shown.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <memory>

#include "mainwindow/mw.h"
#include "platform/timer.h"

namespace kv {

class OpenedWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<MW>();
        window->RunOpenEvents();
        w = window.get();
    }
    void TearDown() override {
        window.reset();
        QCoreApplication::sendPostedEvents();
    }
    std::unique_ptr<MW> window;
    MW* w = nullptr;
};

// Derive with the suite's own class so each suite gets its own window.
template <class Suite>
class BuiltWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { window = new MW(); }
    static void TearDownTestSuite() {
        delete window;
        window = nullptr;
    }
    static inline MW* window = nullptr;
    MW& w() { return *window; }
};

// A window opened and shown as at start-up, with its delayed second stage already run.
inline MW* NewShownWindow() {
    auto* window = new MW();
    window->AddMenuHandlers(*window);
    window->RunOpenEvents();
    window->Show();
    window->DelayTimer()->SetRunMode(0);
    window->DelayTimer_Action(*window->DelayTimer());
    return window;
}

// One window per suite, opened and shown as at start-up with its delayed second stage
// already run, and the preferences kept in a folder of the suite's own. Derive with the
// suite's own class.
template <class Suite>
class ShownWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        config = new QTemporaryDir;
        qputenv("XDG_CONFIG_HOME", config->path().toUtf8());
        window = NewShownWindow();
    }
    static void TearDownTestSuite() {
        delete window;
        window = nullptr;
        delete config;
        config = nullptr;
    }
    static inline MW* window = nullptr;
    static inline QTemporaryDir* config = nullptr;
    MW& w() { return *window; }
};

}  // namespace kv
