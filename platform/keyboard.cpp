#include "platform/keyboard.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <array>

namespace plat {

namespace {

// Mac virtual key code, Linux evdev code and unshifted Qt key of each key the layer knows.
// The Mac codes name keyboard positions (US labels); a Qt key of 0 has no fallback.
struct KeyRow {
    int mac;
    int evdev;
    int qt;
};

constexpr KeyRow kKeys[] = {
    {0, 30, Qt::Key_A},   {1, 31, Qt::Key_S},   {2, 32, Qt::Key_D},   {3, 33, Qt::Key_F},
    {4, 35, Qt::Key_H},   {5, 34, Qt::Key_G},   {6, 44, Qt::Key_Z},   {7, 45, Qt::Key_X},
    {8, 46, Qt::Key_C},   {9, 47, Qt::Key_V},   {11, 48, Qt::Key_B},  {12, 16, Qt::Key_Q},
    {13, 17, Qt::Key_W},  {14, 18, Qt::Key_E},  {15, 19, Qt::Key_R},  {16, 21, Qt::Key_Y},
    {17, 20, Qt::Key_T},  {18, 2, Qt::Key_1},   {19, 3, Qt::Key_2},   {20, 4, Qt::Key_3},
    {21, 5, Qt::Key_4},   {22, 7, Qt::Key_6},   {23, 6, Qt::Key_5},   {24, 13, Qt::Key_Equal},
    {25, 10, Qt::Key_9},  {26, 8, Qt::Key_7},   {27, 12, Qt::Key_Minus}, {28, 9, Qt::Key_8},
    {29, 11, Qt::Key_0},  {30, 27, Qt::Key_BracketRight}, {31, 24, Qt::Key_O}, {32, 22, Qt::Key_U},
    {33, 26, Qt::Key_BracketLeft}, {34, 23, Qt::Key_I}, {35, 25, Qt::Key_P}, {36, 28, Qt::Key_Return},
    {37, 38, Qt::Key_L},  {38, 36, Qt::Key_J},  {39, 40, Qt::Key_Apostrophe}, {40, 37, Qt::Key_K},
    {41, 39, Qt::Key_Semicolon}, {42, 43, Qt::Key_Backslash}, {43, 51, Qt::Key_Comma},
    {44, 53, Qt::Key_Slash}, {45, 49, Qt::Key_N}, {46, 50, Qt::Key_M}, {47, 52, Qt::Key_Period},
    {48, 15, Qt::Key_Tab}, {49, 57, Qt::Key_Space}, {50, 41, Qt::Key_QuoteLeft},
    {51, 14, Qt::Key_Backspace}, {53, 1, Qt::Key_Escape}, {54, 126, 0}, {55, 125, Qt::Key_Meta},
    {56, 42, Qt::Key_Shift}, {57, 58, Qt::Key_CapsLock}, {58, 56, Qt::Key_Alt},
    {59, 29, Qt::Key_Control}, {60, 54, 0}, {61, 100, Qt::Key_AltGr}, {62, 97, 0},
    {76, 96, Qt::Key_Enter}, {93, 124, Qt::Key_yen}, {94, 89, Qt::Key_Underscore},
    {96, 63, Qt::Key_F5}, {97, 64, Qt::Key_F6}, {98, 65, Qt::Key_F7}, {99, 61, Qt::Key_F3},
    {100, 66, Qt::Key_F8}, {101, 67, Qt::Key_F9}, {103, 87, Qt::Key_F11}, {109, 68, Qt::Key_F10},
    {111, 88, Qt::Key_F12}, {115, 102, Qt::Key_Home}, {116, 104, Qt::Key_PageUp},
    {117, 111, Qt::Key_Delete}, {118, 62, Qt::Key_F4}, {119, 107, Qt::Key_End},
    {120, 60, Qt::Key_F2}, {121, 109, Qt::Key_PageDown}, {122, 59, Qt::Key_F1},
    {123, 105, Qt::Key_Left}, {124, 106, Qt::Key_Right}, {125, 108, Qt::Key_Down},
    {126, 103, Qt::Key_Up},
};

constexpr int kCodes = 128;
std::array<bool, kCodes> g_down{};
void (*g_changeHook)() = nullptr;

void Changed() {
    if (g_changeHook) g_changeHook();
}

bool Down(int mac) { return mac >= 0 && mac < kCodes && g_down[mac]; }

// X's auto-repeat sends a release and a press of a held key with one timestamp, and Qt
// marks the pair as a repeat only when both have arrived by the time it reads the
// release. So a release waits a moment: a press of the same key within kRepeatGapMs of
// it (by the events' own timestamps) makes the pair a repeat, and the key stays down.
constexpr quint64 kRepeatGapMs = 4;
constexpr int kReleaseWaitMs = 15;

struct WaitingRelease {
    bool waiting = false;
    quint64 time = 0;     // the release's timestamp
    unsigned serial = 0;  // which release the waiting timer belongs to
};
std::array<WaitingRelease, kCodes> g_waiting{};

void KeyReleased(int mac, quint64 time, QObject* context) {
    if (!Down(mac)) return;
    WaitingRelease& r = g_waiting[static_cast<size_t>(mac)];
    r.waiting = true;
    r.time = time;
    const unsigned serial = ++r.serial;
    QTimer::singleShot(kReleaseWaitMs, context, [mac, serial] {
        WaitingRelease& w = g_waiting[static_cast<size_t>(mac)];
        if (!w.waiting || w.serial != serial) return;
        w.waiting = false;
        Keyboard::SimulateKey(mac, false);
    });
}

void KeyPressed(int mac, quint64 time) {
    if (mac < 0 || mac >= kCodes) return;
    WaitingRelease& r = g_waiting[static_cast<size_t>(mac)];
    if (r.waiting) {
        r.waiting = false;
        const quint64 gap = time > r.time ? time - r.time : r.time - time;
        if (gap <= kRepeatGapMs) return;  // a repeat: the key never went up
        Keyboard::SimulateKey(mac, false);
    }
    Keyboard::SimulateKey(mac, true);
}

class KeyFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->isAutoRepeat()) break;
            if (event->type() == QEvent::KeyPress) KeyPressed(MacKeyCodeOf(*key), key->timestamp());
            else KeyReleased(MacKeyCodeOf(*key), key->timestamp(), this);
            break;
        }
        case QEvent::Hide: {
            // A window going away takes its keys with it: a dialog that closes on a key
            // press (its Return or Escape) leaves that key held in no window.
            auto* w = qobject_cast<QWidget*>(watched);
            const Qt::WindowType type = w ? w->windowType() : Qt::Widget;
            if (w && w->isWindow() && type != Qt::ToolTip && type != Qt::Popup) Keyboard::ReleaseAll();
            break;
        }
        case QEvent::ApplicationStateChange:
            if (static_cast<QApplicationStateChangeEvent*>(event)->applicationState() != Qt::ApplicationActive)
                Keyboard::ReleaseAll();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

int MacKeyCodeFromEvdev(int evdevCode) {
    for (const KeyRow& row : kKeys)
        if (row.evdev == evdevCode) return row.mac;
    return -1;
}

int MacKeyCodeFromQtKey(int qtKey) {
    if (qtKey == 0) return -1;
    for (const KeyRow& row : kKeys)
        if (row.qt == qtKey) return row.mac;
    return -1;
}

int MacKeyCodeOf(const QKeyEvent& event) {
    // On xcb (and Wayland) the scan code is the X keycode: the evdev code plus 8.
    quint32 scan = event.nativeScanCode();
    if (scan > 8) {
        int mac = MacKeyCodeFromEvdev(static_cast<int>(scan) - 8);
        if (mac >= 0) return mac;
    }
    return MacKeyCodeFromQtKey(event.key());
}

std::string KeyText(int qtKey, const std::string& typed) {
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return "\r";
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return "\t";
    case Qt::Key_Backspace: return "\b";
    case Qt::Key_Escape: return "\x1b";
    case Qt::Key_Delete: return "\x7f";
    case Qt::Key_Left: return "\x1c";
    case Qt::Key_Right: return "\x1d";
    case Qt::Key_Up: return "\x1e";
    case Qt::Key_Down: return "\x1f";
    case Qt::Key_Home: return "\x01";
    case Qt::Key_End: return "\x04";
    case Qt::Key_PageUp: return "\x0b";
    case Qt::Key_PageDown: return "\x0c";
    default: return typed;
    }
}

std::string KeyEventText(const QKeyEvent& event) { return KeyText(event.key(), event.text().toStdString()); }

namespace Keyboard {

bool AsyncKeyDown(int macKeyCode) { return Down(macKeyCode); }

bool AsyncShiftKey() {
    return Down(56) || Down(60) || (QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier);
}
bool AsyncOptionKey() {
    return Down(58) || Down(61) || (QGuiApplication::queryKeyboardModifiers() & Qt::AltModifier);
}
bool AsyncControlKey() {
    return Down(59) || Down(62) || (QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier);
}

bool ShiftKey() { return Down(56) || Down(60) || (QGuiApplication::keyboardModifiers() & Qt::ShiftModifier); }
bool OptionKey() { return Down(58) || Down(61) || (QGuiApplication::keyboardModifiers() & Qt::AltModifier); }
bool ControlKey() { return Down(59) || Down(62) || (QGuiApplication::keyboardModifiers() & Qt::ControlModifier); }

void Install() {
    static KeyFilter* filter = nullptr;
    QCoreApplication* app = QCoreApplication::instance();
    if (filter || !app) return;
    filter = new KeyFilter(app);
    app->installEventFilter(filter);
    // The key state is that of the active window: a key pressed in one window is not
    // held in the next. A menu or tooltip over a window leaves the window its keys.
    if (auto* gui = qobject_cast<QGuiApplication*>(app)) {
        QObject::connect(gui, &QGuiApplication::focusWindowChanged, filter, [](QWindow* now) {
            static QPointer<QWindow> keysWindow;
            if (now && (now->type() == Qt::Popup || now->type() == Qt::ToolTip)) return;
            if (now == keysWindow) return;
            keysWindow = now;
            ReleaseAll();
        });
    }
}

void SimulateKey(int macKeyCode, bool down) {
    if (macKeyCode < 0 || macKeyCode >= kCodes || g_down[macKeyCode] == down) return;
    g_down[macKeyCode] = down;
    Changed();
}

void ReleaseAll() {
    for (WaitingRelease& r : g_waiting) r.waiting = false;
    if (std::find(g_down.begin(), g_down.end(), true) == g_down.end()) return;
    g_down.fill(false);
    Changed();
}

void SetChangeHook(void (*hook)()) { g_changeHook = hook; }

}  // namespace Keyboard

}  // namespace plat
