#pragma once
// A main window of its own for each staff-editing test, with a tick clock the test sets
// for the staff's double clicks.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <memory>

#include "editing/staff_clicks.h"
#include "mainwindow/mw.h"
#include "platform/canvas.h"
#include "platform/keyboard.h"
#include "platform/scroll_bar.h"
#include "score/note_cv.h"
#include "score/note_pictures.h"

namespace editing_test {

class EditWindow : public ::testing::Test {
protected:
    void SetUp() override {
        kv::SetStaffTicksSource([this] { return now; });
        window = std::make_unique<kv::MW>();
        window->RunOpenEvents();
        w = window.get();
    }
    void TearDown() override {
        plat::Keyboard::ReleaseAll();
        if (plat::ScrollBar* msb = w->MSB()) msb->SetValue(0);
        while (kv::NoteCV* n = w->ICV(1)) n->Close();
        window.reset();
        QCoreApplication::sendPostedEvents();
        kv::SetStaffTicksSource({});
    }

    // A click on the staff canvas, `after` ticks after the clock's last reading.
    bool ClickStaff(int x, int y, int64_t after = 100) {
        now += after;
        return w->MCV()->SimulateMouseDown(x, y);
    }
    // A first click and, 5 ticks later, a second at the same point.
    bool DoubleClickStaff(int x, int y) {
        ClickStaff(x, y);
        return ClickStaff(x, y, 5);
    }
    int64_t Count() const {
        int64_t i = 1;
        while (w->ICV(i)) ++i;
        return i - 1;
    }
    // A note placed directly at (left, top), as any writer leaves one.
    kv::NoteCV* Put(int left, int top, bool rest = false) {
        kv::NoteCV* n = kv::NewNoteControl(*w);
        n->SetVe(rest ? "0" : "9");
        n->SetDr("4");
        n->SetPitch(rest ? 0 : 60, 0, 0);
        n->SetLeft(left);
        n->SetTop(top);
        n->SetVisible(true);
        return n;
    }
    kv::NoteCV* Last() const { return w->ICV(Count()); }

    int64_t now = 1000;
    std::unique_ptr<kv::MW> window;
    kv::MW* w = nullptr;
};

}  // namespace editing_test
