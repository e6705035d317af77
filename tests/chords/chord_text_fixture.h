#pragma once
// A main window of its own for each chord-text test, with the conversion's messages kept
// and the window's random draws fixed by seed.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <string>
#include <vector>

#include "chords/chord_text_notice.h"
#include "mainwindow/mw.h"
#include "platform/random.h"
#include "platform/scroll_bar.h"
#include "score/note_cv.h"
#include "tests/window_fixture.h"

namespace chord_text_test {

class ChordTextWindow : public kv::OpenedWindowTest {
protected:
    void SetUp() override {
        kv::ChordTextNoticeHook = [this](const std::string& m) { messages.push_back(m); };
        OpenedWindowTest::SetUp();
    }
    void TearDown() override {
        if (plat::ScrollBar* msb = w->MSB()) msb->SetValue(0);
        while (kv::NoteCV* n = w->ICV(1)) n->Close();
        QCoreApplication::sendPostedEvents();
        OpenedWindowTest::TearDown();
        kv::ChordTextNoticeHook = {};
    }

    int64_t Count() const {
        int64_t n = 0;
        while (w->ICV(n + 1)) ++n;
        return n;
    }
    // Notes whose Left lies in bar k of the unscrolled staff.
    std::vector<kv::NoteCV*> NotesOfBar(int64_t k) const {
        std::vector<kv::NoteCV*> out;
        for (int64_t i = 1; kv::NoteCV* n = w->ICV(i); ++i)
            if (n->Left() >= 120 + 144 * k && n->Left() < 264 + 144 * k) out.push_back(n);
        return out;
    }
    // Makes the window's next draw LessThan(k) give d.
    void FixNextDraw(int64_t k, int64_t d) {
        for (int64_t seed = 1;; ++seed) {
            plat::Random probe;
            probe.SetSeed(seed);
            if (probe.InRange(0, k - 1) == d) {
                w->Rn->SetSeed(seed);
                return;
            }
        }
    }

    std::vector<std::string> messages;
};

}  // namespace chord_text_test
