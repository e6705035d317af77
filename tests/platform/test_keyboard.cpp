#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <vector>

#include "platform/keyboard.h"
#include "platform_test_util.h"

using namespace plat;

namespace {

struct Row {
    int mac;
    int evdev;
    int qtKey;
    const char* key;
};

// The keys the computer-keyboard piano and the two layouts use: Mac code, Linux evdev
// code, the unshifted Qt key.
const Row kRows[] = {
    {6, 44, Qt::Key_Z, "Z"},           {7, 45, Qt::Key_X, "X"},         {8, 46, Qt::Key_C, "C"},
    {9, 47, Qt::Key_V, "V"},           {11, 48, Qt::Key_B, "B"},        {45, 49, Qt::Key_N, "N"},
    {46, 50, Qt::Key_M, "M"},          {43, 51, Qt::Key_Comma, ","},    {47, 52, Qt::Key_Period, "."},
    {44, 53, Qt::Key_Slash, "/"},      {53, 1, Qt::Key_Escape, "Esc"},  {36, 28, Qt::Key_Return, "Return"},
    {59, 29, Qt::Key_Control, "Control"}, {94, 89, Qt::Key_Underscore, "JIS ro"},
    {56, 42, Qt::Key_Shift, "Shift"},  {57, 58, Qt::Key_CapsLock, "Caps Lock"},
    {51, 14, Qt::Key_Backspace, "Backspace"}, {1, 31, Qt::Key_S, "S"}, {2, 32, Qt::Key_D, "D"},
    {3, 33, Qt::Key_F, "F"},           {4, 35, Qt::Key_H, "H"},         {38, 36, Qt::Key_J, "J"},
    {37, 38, Qt::Key_L, "L"},          {41, 39, Qt::Key_Semicolon, ";"}, {39, 40, Qt::Key_Apostrophe, "'"},
    {18, 2, Qt::Key_1, "1"},           {19, 3, Qt::Key_2, "2"},         {21, 5, Qt::Key_4, "4"},
    {23, 6, Qt::Key_5, "5"},           {26, 8, Qt::Key_7, "7"},         {28, 9, Qt::Key_8, "8"},
    {29, 11, Qt::Key_0, "0"},          {27, 12, Qt::Key_Minus, "-"},    {48, 15, Qt::Key_Tab, "Tab"},
    {12, 16, Qt::Key_Q, "Q"},          {13, 17, Qt::Key_W, "W"},        {14, 18, Qt::Key_E, "E"},
    {15, 19, Qt::Key_R, "R"},          {17, 20, Qt::Key_T, "T"},        {16, 21, Qt::Key_Y, "Y"},
    {32, 22, Qt::Key_U, "U"},          {34, 23, Qt::Key_I, "I"},        {31, 24, Qt::Key_O, "O"},
    {35, 25, Qt::Key_P, "P"},          {33, 26, Qt::Key_BracketLeft, "["}, {30, 27, Qt::Key_BracketRight, "]"},
    {50, 41, Qt::Key_QuoteLeft, "`"},  {42, 43, Qt::Key_Backslash, "\\"}, {24, 13, Qt::Key_Equal, "="},
};

void SendKey(QEvent::Type type, int qtKey, quint32 scanCode, bool autoRepeat = false, quint64 timestamp = 0) {
    QWidget target;
    QKeyEvent e(type, qtKey, Qt::NoModifier, scanCode, 0, 0, QString(), autoRepeat);
    e.setTimestamp(timestamp);
    QApplication::sendEvent(&target, &e);
}

// Until a release's wait for the press of an auto-repeat pair is over: a timer started after
// the release and longer than its wait has fired. (A wait by the clock can end on a busy
// machine before the loop has run the release's timer.)
void WaitOutARelease() { plat_test::RunFor(40); }

}  // namespace

TEST(KeyboardTable, EveryKeyMapsFromItsEvdevCodeAndItsQtKey) {
    for (const Row& r : kRows) {
        EXPECT_EQ(MacKeyCodeFromEvdev(r.evdev), r.mac) << r.key;
        EXPECT_EQ(MacKeyCodeFromQtKey(r.qtKey), r.mac) << r.key;
    }
    EXPECT_EQ(MacKeyCodeFromEvdev(0), -1);
    EXPECT_EQ(MacKeyCodeFromEvdev(9999), -1);
    EXPECT_EQ(MacKeyCodeFromQtKey(0), -1);
    EXPECT_EQ(MacKeyCodeFromQtKey(Qt::Key_Exclam), -1);
}

TEST(KeyboardState, KeyEventsOfTheApplicationKeepTheTableOfKeysThatAreDown) {
    Keyboard::Install();
    Keyboard::ReleaseAll();
    SendKey(QEvent::KeyPress, Qt::Key_Z, 44 + 8);  // a scan code, as on xcb
    EXPECT_TRUE(Keyboard::AsyncKeyDown(6));
    SendKey(QEvent::KeyPress, Qt::Key_Y, 0);       // no scan code, as offscreen: the Qt key
    EXPECT_TRUE(Keyboard::AsyncKeyDown(16));
    // An auto-repeat release is no release.
    SendKey(QEvent::KeyRelease, Qt::Key_Z, 44 + 8, true);
    EXPECT_TRUE(Keyboard::AsyncKeyDown(6));
    SendKey(QEvent::KeyRelease, Qt::Key_Z, 44 + 8);
    WaitOutARelease();
    EXPECT_FALSE(Keyboard::AsyncKeyDown(6));
    EXPECT_TRUE(Keyboard::AsyncKeyDown(16));
    // Losing the focus lets go of every key.
    QApplicationStateChangeEvent inactive(Qt::ApplicationInactive);
    QApplication::sendEvent(qApp, &inactive);
    EXPECT_FALSE(Keyboard::AsyncKeyDown(16));
    // Codes no key has are never down.
    for (int code : {-1, 94, 127, 128, 100000}) EXPECT_FALSE(Keyboard::AsyncKeyDown(code)) << code;
}

// X's auto-repeat sends a release and a press with one timestamp, which Qt does not always
// mark as a repeat: such a pair never lets the key go; a release on its own does, a moment
// later, and a press well after it is a new press.
TEST(KeyboardState, AnUnmarkedAutoRepeatPairIsNoRelease) {
    Keyboard::Install();
    struct Step {
        QEvent::Type type;
        quint64 time;
        bool downAfter;  // right after the event
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        bool downAtTheEnd;
    } cases[] = {
        {"pair with one timestamp", {{QEvent::KeyRelease, 1500, true}, {QEvent::KeyPress, 1500, true}}, true},
        {"pair within a few ms", {{QEvent::KeyRelease, 1500, true}, {QEvent::KeyPress, 1503, true}}, true},
        {"many pairs", {{QEvent::KeyRelease, 1500, true}, {QEvent::KeyPress, 1500, true},
                        {QEvent::KeyRelease, 1540, true}, {QEvent::KeyPress, 1540, true}}, true},
        {"a release alone", {{QEvent::KeyRelease, 1500, true}}, false},
        {"a new press 40 ms on", {{QEvent::KeyRelease, 1500, true}, {QEvent::KeyPress, 1540, true}}, true},
        {"a pair, then the release", {{QEvent::KeyRelease, 1500, true}, {QEvent::KeyPress, 1500, true},
                                      {QEvent::KeyRelease, 2100, true}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Keyboard::ReleaseAll();
        SendKey(QEvent::KeyPress, Qt::Key_X, 45 + 8, false, 1000);
        ASSERT_TRUE(Keyboard::AsyncKeyDown(7));
        for (const Step& s : c.steps) {
            SendKey(s.type, Qt::Key_X, 45 + 8, false, s.time);
            EXPECT_EQ(Keyboard::AsyncKeyDown(7), s.downAfter) << s.time;
        }
        WaitOutARelease();
        EXPECT_EQ(Keyboard::AsyncKeyDown(7), c.downAtTheEnd);
    }
    Keyboard::ReleaseAll();
    SendKey(QEvent::KeyRelease, Qt::Key_X, 45 + 8, false, 3000);  // a key that is up stays up
    EXPECT_FALSE(Keyboard::AsyncKeyDown(7));
}

// A dialog that closes on a key press (Return, Escape) must not leave that key held for
// the window that comes back; a tooltip or menu going away changes nothing.
TEST(KeyboardState, AWindowThatClosesLetsGoOfEveryKey) {
    Keyboard::Install();
    struct Case {
        Qt::WindowType type;
        bool keyHeldAfter;
    } cases[] = {{Qt::Dialog, false}, {Qt::Window, false}, {Qt::ToolTip, true}, {Qt::Popup, true}};
    for (const Case& c : cases) {
        Keyboard::ReleaseAll();
        SendKey(QEvent::KeyPress, Qt::Key_Escape, 1 + 8);
        QWidget window(nullptr, c.type);
        window.show();
        window.hide();
        EXPECT_EQ(Keyboard::AsyncKeyDown(53), c.keyHeldAfter) << c.type;
    }
    Keyboard::ReleaseAll();
}

TEST(KeyboardState, ModifierQueriesFollowTheTable) {
    Keyboard::ReleaseAll();
    EXPECT_FALSE(Keyboard::ShiftKey());
    Keyboard::SimulateKey(56, true);
    Keyboard::SimulateKey(58, true);
    Keyboard::SimulateKey(59, true);
    EXPECT_TRUE(Keyboard::ShiftKey());
    EXPECT_TRUE(Keyboard::AsyncShiftKey());
    EXPECT_TRUE(Keyboard::OptionKey());
    EXPECT_TRUE(Keyboard::AsyncOptionKey());
    EXPECT_TRUE(Keyboard::ControlKey());
    EXPECT_TRUE(Keyboard::AsyncControlKey());
    Keyboard::ReleaseAll();
    EXPECT_FALSE(Keyboard::AsyncControlKey());
    EXPECT_FALSE(Keyboard::OptionKey());
}

TEST(KeyText, ControlKeysArriveAsTheirCharacterCodes) {
    struct Case {
        int key;
        const char* typed;
        std::string want;
    } cases[] = {{Qt::Key_Return, "\r", "\r"}, {Qt::Key_Enter, "\r", "\r"}, {Qt::Key_Left, "", "\x1c"},
                 {Qt::Key_Right, "", "\x1d"},  {Qt::Key_Up, "", "\x1e"},    {Qt::Key_Down, "", "\x1f"},
                 {Qt::Key_Backspace, "\b", "\b"}, {Qt::Key_Escape, "\x1b", "\x1b"}, {Qt::Key_Delete, "", "\x7f"},
                 {Qt::Key_A, "a", "a"},        {Qt::Key_A, "A", "A"},       {Qt::Key_Shift, "", ""},
                 {Qt::Key_unknown, "ろ", "ろ"}};
    for (const Case& c : cases) EXPECT_EQ(KeyText(c.key, c.typed), c.want) << c.key;
}
