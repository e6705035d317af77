// The help viewer's window as its user closes it: Escape, Ctrl+W and Ctrl+Q close it as its
// close button does, wherever in the window the keyboard focus is, and with it the viewer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>

#include "app/helpview/help_window.h"

namespace {

TEST(HelpWindow, ShowsTheHelpText) {
    EXPECT_GT(helpview::HelpText().size(), 1000);
    helpview::HelpWindow window;
    EXPECT_EQ(window.toHtml().contains(QStringLiteral("見つかりません")), false);
    EXPECT_FALSE(window.document()->isEmpty());
}

TEST(HelpWindow, EscapeCtrlWCtrlQAndTheCloseButtonCloseItAndTheViewer) {
    struct Case {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool closes;
    };
    const Case cases[] = {
        {"Escape", Qt::Key_Escape, Qt::NoModifier, true},
        {"Ctrl+W", Qt::Key_W, Qt::ControlModifier, true},
        {"Ctrl+Q", Qt::Key_Q, Qt::ControlModifier, true},
        {"W alone", Qt::Key_W, Qt::NoModifier, false},
        {"Space (scrolls)", Qt::Key_Space, Qt::NoModifier, false},
        {"close button", Qt::Key_unknown, Qt::NoModifier, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        helpview::HelpWindow window;
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        // The keys reach the text itself, as after a click into it.
        window.viewport()->setFocus();
        // As in the viewer's event loop, which its last window's closing ends; a key that
        // closes nothing leaves the loop to end by itself a moment later.
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
        QTimer::singleShot(0, &window, [&] {
            if (c.key == Qt::Key_unknown) window.close();  // what the window system's close button asks
            else QTest::keyClick(focus, c.key, c.modifiers);
        });
        QTimer timeout;
        timeout.setSingleShot(true);
        QObject::connect(&timeout, &QTimer::timeout, [] { QCoreApplication::exit(2); });
        timeout.start(c.closes ? 5000 : 300);
        const int ended = QCoreApplication::exec();
        EXPECT_EQ(window.isVisible(), !c.closes);
        EXPECT_EQ(ended, c.closes ? 0 : 2) << "the viewer quits with its one window";
    }
}

}  // namespace
