// The chord-progression field's keys and enabled state, and the convert button's guards.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QWidget>

#include "chord_text_fixture.h"
#include "chords/chord_text_notice.h"
#include "platform/bevel_button.h"
#include "platform/notice.h"
#include "platform/radio_button.h"
#include "platform/text_field.h"

using namespace kv;

namespace chord_text_test {
namespace {

using ChordField = ChordTextWindow;

// The tests feed the chord field by three routes: direct calls to its key handler, simulated keys,
// and Qt events sent to the editor widget for shortcuts, pastes and drops. Input from the user
// passes the same character filter on each route, while text set by the program does not. A paste
// or drop that loses characters leaves a notice on the field naming them, whereas a refused key
// leaves none. The last two tests cover when the field is enabled and when the convert button must
// leave the score alone.
TEST_F(ChordField, TakesOnlyTheCharactersOfChordSymbols) {
    plat::TextField& f = *w->EFC();
    // The handler returns false to let a key through and true to refuse it. Home and Ctrl+A share
    // the code \x01, so it stands in the list twice.
    for (const char* key : {"A", "G", "M", "a", "b", "d", "g", "i", "m", "s", "u", "1", "3", "4", "5",
                            "6", "7", "9", "#", "+", "-", "(", ")", " ",
                            // Full-width forms of those, as an input method types them.
                            "ｍ", "Ｃ", "７", "＃", "（", "　",
                            // Backspace, the four arrows, Home and End.
                            "\x08", "\x1c", "\x1d", "\x1e", "\x1f", "\x01", "\x04",
                            // Ctrl+A, Ctrl+C, Ctrl+V, Ctrl+X, Ctrl+Z.
                            "\x01", "\x03", "\x16", "\x18", "\x1a"})
        EXPECT_FALSE(w->EFC_KeyDown(f, key)) << '"' << key << '"';
    // Case matters: "C" passes and "c" does not. "( " is refused although each of its two
    // characters passes alone.
    for (const char* key : {"|", "j", "c", "e", "f", "H", "0", "2", "8", ",", ";", "\r", "\t", "\x7f",
                            "\x02", "\x1b", "ｃ", "０", "♯", "ド", "( "})
        EXPECT_TRUE(w->EFC_KeyDown(f, key)) << '"' << key << '"';
}

TEST_F(ChordField, TypingBuildsTheTextFromTheKeysItTakes) {
    plat::TextField& f = *w->EFC();
    // The refused keys c, 0, comma and | leave no trace, so the text grows to "C Am7". Backspace
    // takes the 7, the left arrow steps before the m, and # lands there: "C A#m".
    for (const char* key : {"C", " ", "c", "A", "m", "0", "7", ",", "|", "\x08", "\x1c", "#"})
        f.SimulateKey(key);
    EXPECT_EQ(f.Text(), "C A#m");
    EXPECT_TRUE(w->NoteChanged);  // the score file holds the chord text
}

TEST_F(ChordField, EditingShortcutsWorkAndPastedTextIsFilteredAsTyped) {
    plat::TextField& f = *w->EFC();
    QWidget* editor = f.widget();
    ASSERT_NE(editor, nullptr);
    const auto press = [editor](int key, Qt::KeyboardModifiers modifiers, const char* text) {
        QKeyEvent e(QEvent::KeyPress, key, modifiers, QString::fromUtf8(text));
        QCoreApplication::sendEvent(editor, &e);
    };
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QString::fromUtf8("C|Am7 c0,Ｄｍ\nG"));
    press(Qt::Key_V, Qt::ControlModifier, "\x16");
    // The |, c, 0, comma and line break are dropped. The space and the full-width letters stay as
    // they are.
    EXPECT_EQ(f.Text(), "CAm7 ＤｍG");
    press(Qt::Key_A, Qt::ControlModifier, "\x01");
    press(Qt::Key_X, Qt::ControlModifier, "\x18");
    EXPECT_EQ(f.Text(), "");
    EXPECT_EQ(clipboard->text().toStdString(), "CAm7 ＤｍG");
    // Undo brings back the cut text as it was after filtering, not as it was on the clipboard at
    // first.
    press(Qt::Key_Z, Qt::ControlModifier, "\x1a");
    EXPECT_EQ(f.Text(), "CAm7 ＤｍG");
    press(Qt::Key_Home, Qt::NoModifier, "");
    for (const char* key : {"G", " "}) f.SimulateKey(key);
    // End and one step left put the caret before the last G, so the 7 goes between Ｄｍ and G.
    press(Qt::Key_End, Qt::NoModifier, "");
    press(Qt::Key_Left, Qt::NoModifier, "");
    f.SimulateKey("7");
    EXPECT_EQ(f.Text(), "G CAm7 Ｄｍ7G");
    press(Qt::Key_A, Qt::ControlModifier, "\x01");
    press(Qt::Key_C, Qt::ControlModifier, "\x03");
    EXPECT_EQ(clipboard->text().toStdString(), "G CAm7 Ｄｍ7G");
    // A drop goes in as typed too.
    f.SetText("");
    QMimeData dropped;
    dropped.setText(QStringLiteral("F|c G"));
    // A drop is preceded by its enter event, as in a real drag.
    QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(editor, &enter);
    QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(editor, &drop);
    EXPECT_EQ(f.Text(), "F G");
    // Text that the program puts in stays whole.
    f.SetText("C | Cmaj7");
    // The bar and the j would be refused from the keyboard. Songs from the menu rely on this, as
    // some of them hold such symbols.
    EXPECT_EQ(f.Text(), "C | Cmaj7");
}

// Pastes `text` with Ctrl+V, as the user does.
void PasteInto(plat::TextField& f, const char* text) {
    // The paste reads the clipboard when the key arrives, so the text has to be there first.
    QGuiApplication::clipboard()->setText(QString::fromUtf8(text));
    QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    QCoreApplication::sendEvent(f.widget(), &press);
}

// Drops `text` on the field, as a drag from another program does.
void DropOn(plat::TextField& f, const char* text) {
    // The events keep only a pointer to this data, so it must outlive both of them.
    QMimeData dropped;
    dropped.setText(QString::fromUtf8(text));
    QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(f.widget(), &enter);
    QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(f.widget(), &drop);
}

TEST_F(ChordField, PastedOrDroppedTextSaysWhichCharactersItLeftOut) {
    plat::TextField& f = *w->EFC();
    int told = 0;
    // This counts the runs of the paste handler alone. The lambda refers to a local counter, so
    // the trace is removed at the end of the test.
    MW::HandlerTrace = [&told](std::string_view h, plat::Control&) { told += h == "EFC_Pasted"; };
    struct Case {
        const char* given;
        const char* kept;
        const char* named;  // the characters the notice names; nullptr: no notice
    } cases[] = {
        {"Cmaj7", "Cma7", "「j」"},
        {"Hm7", "m7", "「H」"},
        {"Cxyz", "C", "「x」「y」「z」"},
        {"C Am7 F G7", "C Am7 F G7", nullptr},
    };
    for (bool drop : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(drop ? "dropped " : "pasted ") + c.given);
            f.SetText("");
            // The counter is reset after the field is emptied, so only the paste or drop itself is
            // counted.
            told = 0;
            drop ? DropOn(f, c.given) : PasteInto(f, c.given);
            EXPECT_EQ(f.Text(), c.kept);
            // The handler runs even when nothing was left out, and that run is what clears an
            // older notice.
            EXPECT_EQ(told, 1) << "once per paste or drop";
            const std::string notice = plat::NoticeOf(f);
            if (c.named) {
                EXPECT_EQ(notice, std::string(drop ? "ドロップした" : "貼り付けた") + "文字のうち" + c.named +
                                      "は、コード進行に使えない文字のため入れていません。\n使える文字：A B C D E F G M a b "
                                      "d g i m s u 1 3 4 5 6 7 9 # + - ( ) と空白。");
            } else {
                // This case follows one that lost characters, so an empty notice here means the
                // earlier one was removed.
                EXPECT_EQ(notice, "") << "the notice of the text before goes with a paste that lost nothing";
            }
            // The notice must not hold up the user with a dialog.
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        }
    }
    // A refused key stays refused without a word.
    f.SetText("C");
    told = 0;
    QKeyEvent j(QEvent::KeyPress, Qt::Key_J, Qt::NoModifier, QStringLiteral("j"));
    QCoreApplication::sendEvent(f.widget(), &j);
    EXPECT_EQ(f.Text(), "C");
    // A typed key does not go through the paste handler, so a refusal neither counts nor sets a
    // notice.
    EXPECT_EQ(told, 0);
    EXPECT_EQ(plat::NoticeOf(f), "");
    MW::HandlerTrace = nullptr;
    EXPECT_TRUE(messages.empty()) << "no message box";
}

TEST(ChordFieldNotice, NamesEachLeftOutCharacterOnceAndControlCharactersByName) {
    const std::string tail = "は、コード進行に使えない文字のため入れていません。\n使える文字：A B C D E F G M a b d g i m s u 1 3 4 5 "
                             "6 7 9 # + - ( ) と空白。";
    // Repeats are named once, as with "jj". A \r\n pair counts as one line break, and a control
    // character without a name of its own gets the general word.
    struct Case {
        const char* leftOut;
        const char* named;
    } cases[] = {
        {"jj", "「j」"},
        {"x|y|", "「x」「|」「y」"},
        {"\n", "改行"},
        {"c\r\n\t", "「c」と改行とタブ"},
        {"\x02", "制御文字"},
        {"ｃ♯ド", "「ｃ」「♯」「ド」"},
        {"0,2;8xyzjklnopq", "「0」「,」「2」「;」「8」「x」「y」「z」「j」「k」ほか 5 文字"},
    };
    // The last case has 15 different characters: the first ten are named and the remaining 5 only
    // counted. The second argument selects the wording for a drop.
    for (const Case& c : cases) EXPECT_EQ(LeftOutCharactersMessage(c.leftOut, false), "貼り付けた文字のうち" + std::string(c.named) + tail);
    EXPECT_EQ(LeftOutCharactersMessage("j", true), "ドロップした文字のうち「j」" + tail);
}

TEST_F(ChordField, IsDisabledInPlayModeAndEnabledInEditMode) {
    EXPECT_TRUE(w->EFC()->Enabled());
    // RBT(1) selects edit mode, which is already on, so nothing changes. RBT(0) then selects play
    // mode.
    w->RBT(1)->SetValue(true);
    EXPECT_TRUE(w->EFC()->Enabled());
    w->RBT(0)->SetValue(true);
    EXPECT_FALSE(w->EFC()->Enabled());
    w->RBT(1)->SetValue(true);
    EXPECT_TRUE(w->EFC()->Enabled());
}

TEST_F(ChordField, ConvertDoesNothingWhileAScoreLoadsPlaysOrRepeats) {
    w->ChangeNuvik("C494 D494 E494");
    // This text would give four bars if it were converted, so the three old notes show that the
    // handler did nothing.
    w->EFC()->SetText("C Am Dm7 G7");
    // Pointers to members let one loop set each flag alone. It is cleared again before the next
    // one, so each must block the conversion by itself.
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
