// Play and edit mode and the window's keys: the text controls, the busy guard of the mode
// buttons, Return silencing both note players, the arrows stepping volume and tempo.
#include "keyboard_fixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>

#include "app/groval_module.h"
#include "platform/group_box.h"
#include "platform/list_box.h"
#include "platform/push_button.h"
#include "platform/radio_button.h"
#include "platform/slider.h"
#include "platform/text_area.h"
#include "platform/text_field.h"

using namespace kbtest;

namespace {

// A left click in the middle of a control's widget, as the window system delivers it.
void Click(QWidget* widget) {
    // A control's widget may contain inner widgets that receive the real clicks. childAt finds the
    // one under the centre, or null if there is none, and mapFrom turns the centre into that
    // widget's own coordinates.
    const QPoint centre = widget->rect().center();
    QWidget* target = widget->childAt(centre) ? widget->childAt(centre) : widget;
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(widget, centre));
}

// A key typed into a window: to the widget that holds its focus, or to the window itself.
void Type(QWidget* window, Qt::Key key) {
    // focusWidget is null when no child has taken the focus. A key that the focused widget ignores
    // is passed by Qt to its parents, which is how it can still reach the window.
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    // sendEvent delivers at once and does not take ownership, so the event can live on the stack.
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

class PlayMode : public KeyboardWindow {
protected:
    bool TextEntryEnabled(bool enabled) const {
        // True when all three fields match the argument, so passing false demands that each one is
        // disabled, not merely that one of them is.
        return w->EF(0)->Enabled() == enabled && w->EF(1)->Enabled() == enabled && w->EFC()->Enabled() == enabled;
    }
};

}  // namespace

TEST_F(PlayMode, TheModeButtonsSwitchThePollAndTheTextControls) {
    EXPECT_TRUE(w->RBT(0)->Value());
    // The start state is mixed, EF(0) disabled but EFC enabled, so TextEntryEnabled cannot
    // describe it. EFC is disabled only by switching back to play mode below.
    EXPECT_FALSE(w->EF(0)->Enabled());
    EXPECT_TRUE(w->EFC()->Enabled());

    w->RBT(1)->SimulateClick();
    EXPECT_TRUE(w->RBT(1)->Value());
    EXPECT_EQ(w->Ti0()->Mode(), 0);
    EXPECT_TRUE(TextEntryEnabled(true));

    w->RBT(0)->SimulateClick();
    EXPECT_TRUE(w->RBT(0)->Value());
    EXPECT_EQ(w->Ti0()->Mode(), 2);
    EXPECT_TRUE(TextEntryEnabled(false));
}

TEST_F(PlayMode, AClickedButtonOrListLeavesTheArrowKeysToTheWindow) {
    w->Show();
    // GB(2) holds the radio buttons and starts hidden, so it has to be shown before they can be
    // clicked as on screen.
    w->GB(2)->SetVisible(true);
    struct Clicked {
        const char* name;
        // RBT(1) comes before RBT(0) so that both clicks really change the mode and the run ends
        // in play mode.
        plat::Control* control;
    } clicked[] = {{"RBT(1)", w->RBT(1)}, {"RBT(0)", w->RBT(0)}, {"PBS", w->PBS()}, {"LB0", w->LB0()}};
    for (const Clicked& c : clicked) {
        SCOPED_TRACE(c.name);
        // Takes the focus away from the previous row's control, so each row tests its own click.
        // The sliders are reset too: one Up then gives 5 + 1 = 6 and one Left gives 7 - 1 = 6.
        w->frame()->setFocus();
        w->SL(0)->SetValue(5);
        w->SL(1)->SetValue(7);
        Click(c.control->widget());
        Type(w->frame(), Qt::Key_Up);
        Type(w->frame(), Qt::Key_Left);
        EXPECT_EQ(w->SL(0)->Value(), 6);
        EXPECT_EQ(w->SL(1)->Value(), 6);
    }
    EXPECT_TRUE(w->RBT(0)->Value());  // the clicks chose the modes; the arrows did not
}

TEST_F(PlayMode, TheModeButtonsHaveTheSmallControlSize) {
    for (int64_t i = 0; i <= 1; ++i) {
        EXPECT_EQ(w->RBT(i)->FontSize(), kv::GrovalModule::ControlFontSize(kv::GrovalModule::kSmallControlSize));
    }
}

TEST_F(PlayMode, TheModeStaysWhileAScoreLoadsOrPlays) {
    // Gives Ti0 a known mode, so a switch to edit mode that slipped through would show as 0.
    w->Ti0()->SetMode(2);
    // Each flag is raised alone and lowered again at the end of its round, which proves that any
    // one of the three blocks the switch.
    for (bool* busy : {&w->noteReading, &w->playflag, &w->repeatflag}) {
        *busy = true;
        w->RBT(1)->SimulateClick();
        EXPECT_TRUE(w->RBT(0)->Value());
        EXPECT_FALSE(w->RBT(1)->Value());
        EXPECT_EQ(w->Ti0()->Mode(), 2);
        EXPECT_FALSE(w->EF(0)->Enabled());
        *busy = false;
    }
}

TEST_F(PlayMode, ReturnEndsEveryNoteOfBothPlayers) {
    w->KeyPush(60, 90);
    w->KeyPushH(62, 90);
    w->KeyPush(0, 90);  // a pitch that no key of the sweep ends
    Clear();
    EXPECT_TRUE(w->SimulateKeyDown("\r"));
    // Notes 1 to 127 on two players make 127 * 2 = 254 note-offs.
    ASSERT_EQ(notes.size(), 254u);
    for (int64_t n = 1; n <= 127; ++n) {
        // For each note player 0 comes first, then player 1: note 1 fills places 0 and 1, note 127
        // fills places 252 and 253.
        EXPECT_EQ(notes[2 * (n - 1)], (Note{0, n * 256, 0}));
        EXPECT_EQ(notes[2 * (n - 1) + 1], (Note{1, n * 256, 0}));
    }
    EXPECT_FALSE(Sounding(1, 60));
    EXPECT_FALSE(Sounding(0, 62));
    // The sweep starts at note 1, so note 0 gets no note-off of its own and must fall silent by
    // other means.
    EXPECT_FALSE(Sounding(1, 0));
    EXPECT_TRUE(draws.empty());
    EXPECT_TRUE(Shows(kv::Keys1, 463));  // the drawn key stays until its own note-off
}

TEST_F(PlayMode, AComputerKeyHeldThroughReturnSoundsAgainOnlyWhenPressedAnew) {
    // Polls once with the key up, so that the press that follows is seen as a change.
    Poll();
    plat::Keyboard::SimulateKey(6, true);
    Poll();
    ASSERT_TRUE(Sounding(0, 53));
    w->SimulateKeyDown("\r");
    EXPECT_FALSE(Sounding(0, 53));
    EXPECT_TRUE(Shows(kv::Keys1, 331));
    Clear();
    // The key is still down, and the poll reacts to changes of state, so it must not start the
    // silenced note again.
    Poll();
    EXPECT_TRUE(notes.empty());
    // Letting go sends a note-off although Return has already ended the note; the new press then
    // sounds it, which gives the two records expected below.
    plat::Keyboard::SimulateKey(6, false);
    Poll();
    plat::Keyboard::SimulateKey(6, true);
    Poll();
    EXPECT_EQ(notes, (std::vector<Note>{{0, 53 * 256, 0}, {0, 53 * 256, 90}}));
}

TEST_F(PlayMode, TheArrowsStepTheSlidersWithinTheirRanges) {
    plat::Slider* volume = w->SL(0);
    plat::Slider* tempo = w->SL(1);
    volume->SetValue(5);
    tempo->SetValue(7);
    struct Step {
        const char* key;
        int volume, tempo;
    } steps[] = {
        {"\x1e", 6, 7},  // up
        {"\x1f", 5, 7},  // down
        {"\x1c", 5, 6},  // left
        {"\x1d", 5, 7},  // right
        {"a", 5, 7},     // any other key: nothing
        {"", 5, 7},
    };
    // The steps build on each other: volume runs 5, 6, 5 and tempo 7, 6, 7, and the last two rows
    // must leave both as they are.
    for (const Step& s : steps) {
        SCOPED_TRACE(s.key);
        // The handler returns true even for keys that do nothing, including an empty key string.
        EXPECT_TRUE(w->SimulateKeyDown(s.key));
        EXPECT_EQ(volume->Value(), s.volume);
        EXPECT_EQ(tempo->Value(), s.tempo);
    }
    // Puts each slider at the end it is about to be pushed past, volume at its top 9 and tempo at
    // 0. The second half below swaps the ends, with tempo at its top 15.
    volume->SetValue(9);
    tempo->SetValue(0);
    w->SimulateKeyDown("\x1e");
    w->SimulateKeyDown("\x1c");
    EXPECT_EQ(volume->Value(), 9);
    EXPECT_EQ(tempo->Value(), 0);
    volume->SetValue(0);
    tempo->SetValue(15);
    w->SimulateKeyDown("\x1f");
    w->SimulateKeyDown("\x1d");
    EXPECT_EQ(volume->Value(), 0);
    EXPECT_EQ(tempo->Value(), 15);
    EXPECT_TRUE(notes.empty());
}
