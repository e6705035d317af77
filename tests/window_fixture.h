#pragma once
// Main windows for tests: one of its own per test, opened as at start-up, or one per
// test suite, built as the framework builds it but never opened.

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <memory>

#include "mainwindow/mw.h"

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

}  // namespace kv
