// The keyboard after a dialog: whatever dialog the window opened, once it closes the
// window is the active one again and its shortcuts work at once, without a click.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <string>

#include "files/file_io.h"
#include "files/pref_window.h"
#include "platform/push_button.h"
#include "mainwindow/mw.h"
#include "tests/window_fixture.h"

namespace kv {
namespace {

// Opens dialogs one after another, answers each by key or button, and checks that the main window
// can be typed into again. The fixture puts a counter in place of the save-file chooser, so a
// Ctrl+S that arrives shows as one more call. Keys go to whichever window holds the focus, not to
// a fixed target, which is what makes a lost focus visible. Dialogs run by exec block, so their
// answer is queued beforehand, while the notice and the about panel are answered once shown.
class DialogFocus : public ShownWindowTest<DialogFocus> {
protected:
    void SetUp() override {
        FileDialogs::ChooseSaveFile = [this](const std::string&, const std::string&) {
            ++saveDialogs;
            return std::string();
        };
    }
    // The hook captures this fixture, which ends with the test, so it must not outlive it.
    void TearDown() override { FileDialogs::ChooseSaveFile = nullptr; }
    int saveDialogs = 0;
};

// Presses a key where the window system sends it: to the window that has the focus.
void PressInFocusWindow(Qt::Key key, Qt::KeyboardModifiers mods = {}) {
    // With no focus window nothing is sent, so a lost focus shows as an unchanged save count.
    if (QWindow* focus = QGuiApplication::focusWindow()) QTest::keyClick(focus, key, mods);
}

// Gives the shown dialog the focus, as a window manager does, and presses `key` in it.
bool PressInDialog(QWidget& dialog, Qt::Key key) {
    dialog.activateWindow();
    // Activation is a request that takes effect later; a key pressed before then would miss the
    // dialog.
    if (!QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == dialog.windowHandle(); })) return false;
    PressInFocusWindow(key);
    return true;
}

// Once the modal dialog runs, `key` goes to it; a dialog that cannot get it is closed.
void AnswerWhenShown(QWidget& dialog, Qt::Key key) {
    // The zero timer fires once exec spins the event loop, so this has to be called before exec.
    QTimer::singleShot(0, &dialog, [&dialog, key] {
        if (!PressInDialog(dialog, key)) {
            ADD_FAILURE() << "the dialog got no focus";
            // exec returns when the dialog closes, so without this a missing focus would block the
            // test.
            dialog.close();
        }
    });
}

void FileDialog(QFileDialog::AcceptMode mode) {
    QFileDialog dialog(QApplication::activeWindow());
    // A platform dialog would not be a Qt window that the simulated keys can reach.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    AnswerWhenShown(dialog, Qt::Key_Escape);
    dialog.exec();
}

void Question(QWidget* parent) {
    QMessageBox box(parent);
    box.setText(QStringLiteral("?"));
    // Return presses the default button, so this choice decides which answer the queued key gives.
    box.setDefaultButton(box.addButton(QStringLiteral("保存"), QMessageBox::AcceptRole));
    box.addButton(QMessageBox::Cancel);
    box.setWindowModality(Qt::WindowModal);
    AnswerWhenShown(box, Qt::Key_Return);
    box.exec();
}

TEST_F(DialogFocus, EveryDialogGivesTheKeyboardBackToTheWindowWhenItCloses) {
    const struct {
        const char* dialog;
        std::function<void(MW&)> openAndClose;
    } cases[] = {
        {"the save dialog, cancelled", [](MW&) { FileDialog(QFileDialog::AcceptSave); }},
        {"the open dialog, cancelled", [](MW&) { FileDialog(QFileDialog::AcceptOpen); }},
        {"a question, answered", [](MW&) { Question(QApplication::activeWindow()); }},
        {"a question on the window's body, answered", [](MW& w) { Question(w.widget()); }},
        {"a notice, closed",
         [](MW&) {
             auto* notice = new QMessageBox(QMessageBox::Information, QStringLiteral("Kalvendora"), QStringLiteral("!"),
                                            QMessageBox::Ok);
             notice->setAttribute(Qt::WA_DeleteOnClose);
             notice->show();
             EXPECT_TRUE(PressInDialog(*notice, Qt::Key_Escape));
         }},
        {"the about panel, closed",
         [](MW& w) {
             w._about_Action();
             QWidget* panel = nullptr;
             for (QWidget* top : QApplication::topLevelWidgets())
                 if (top->objectName() == QLatin1String("AboutPanel") && top->isVisible()) panel = top;
             // ASSERT leaves just this lambda; the focus checks in the loop below still run.
             ASSERT_NE(panel, nullptr);
             EXPECT_TRUE(PressInDialog(*panel, Qt::Key_Escape));
         }},
        {"the preferences window, closed with its button",
         [](MW& w) {
             PrefWindow::ModalHook = [](PrefWindow& p) {
                 // Tab proves that keys arrive without closing the window, which is left to the
                 // button.
                 EXPECT_TRUE(PressInDialog(*p.frame(), Qt::Key_Tab));
                 QTest::mouseClick(p.CloseButton()->widget(), Qt::LeftButton);
                 EXPECT_TRUE(p.IsClosed());
             };
             w._prefarance_Action();
             PrefWindow::ModalHook = nullptr;
         }},
    };
    // Some cases take the active window as the dialog's parent, so it must be active before the
    // first one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w().frame()));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog);
        c.openAndClose(w());
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == w().frame(); }, 2000));
        EXPECT_EQ(QGuiApplication::focusWindow(), w().frame()->windowHandle());
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->window(), w().frame());
        // The count runs on through the cases, so each compares with its own start: 0 to 1, then 1
        // to 2.
        const int before = saveDialogs;
        PressInFocusWindow(Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(saveDialogs, before + 1) << "Ctrl+S did not reach the window";
    }
}

}  // namespace
}  // namespace kv
