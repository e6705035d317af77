// The chord-progression field's keys and enabled state, and the convert button's guards.
#include <gtest/gtest.h>

#include "chord_text_fixture.h"
#include "platform/bevel_button.h"
#include "platform/radio_button.h"
#include "platform/text_field.h"

using namespace kv;

namespace chord_text_test {
namespace {

using ChordField = ChordTextWindow;

TEST_F(ChordField, TakesOnlyTheCharactersOfChordSymbols) {
    plat::TextField& f = *w->EFC();
    for (const char* key : {"A", "G", "M", "a", "b", "d", "g", "i", "m", "s", "u", "1", "3", "4", "5",
                            "6", "7", "9", "#", "+", "-", "(", ")", " ", "\x08", "\x1c", "\x1d"})
        EXPECT_FALSE(w->EFC_KeyDown(f, key)) << '"' << key << '"';
    for (const char* key : {"|", "j", "c", "e", "f", "H", "0", "2", "8", ",", ";", "\r", "\t",
                            "\x7f", "\x1e", "\x1f", "\x01", "ｍ", "♯", "( "})
        EXPECT_TRUE(w->EFC_KeyDown(f, key)) << '"' << key << '"';
}

TEST_F(ChordField, TypingBuildsTheTextFromTheKeysItTakes) {
    plat::TextField& f = *w->EFC();
    for (const char* key : {"C", " ", "c", "A", "m", "0", "7", ",", "|", "\x08", "\x1c", "#"})
        f.SimulateKey(key);
    EXPECT_EQ(f.Text(), "C A#m");
    EXPECT_TRUE(w->NoteChanged);  // the score file holds the chord text
}

TEST_F(ChordField, IsDisabledInPlayModeAndEnabledInEditMode) {
    EXPECT_TRUE(w->EFC()->Enabled());
    w->RBT(1)->SetValue(true);
    EXPECT_TRUE(w->EFC()->Enabled());
    w->RBT(0)->SetValue(true);
    EXPECT_FALSE(w->EFC()->Enabled());
    w->RBT(1)->SetValue(true);
    EXPECT_TRUE(w->EFC()->Enabled());
}

TEST_F(ChordField, ConvertDoesNothingWhileAScoreLoadsPlaysOrRepeats) {
    w->ChangeNuvik("C494 D494 E494");
    w->EFC()->SetText("C Am Dm7 G7");
    for (bool MW::*flag : {&MW::noteReading, &MW::playflag, &MW::repeatflag}) {
        w->*flag = true;
        w->MCBB_Action(*w->MCBB());
        w->*flag = false;
        EXPECT_EQ(Count(), 3);
        EXPECT_EQ(w->ICV(1)->note(), "C494");
    }
}

}  // namespace
}  // namespace chord_text_test
