#pragma once
// A main window of its own for each test, opened as at start-up.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <memory>

#include "mainwindow/mw.h"

class TuningWindow : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<kv::MW>();
        window->RunOpenEvents();
        w = window.get();
    }
    void TearDown() override {
        window.reset();
        QCoreApplication::sendPostedEvents();
    }
    std::unique_ptr<kv::MW> window;
    kv::MW* w = nullptr;
};
