// The preferences on a real main window: the file written at close and read at opening,
// and the preferences window with its two popups, toolbar and close button.
#include "files_fixture.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHelpEvent>
#include <QImage>
#include <QPixmap>
#include <QToolButton>
#include <QToolTip>

#include <algorithm>
#include <vector>
#include <QToolBar>
#include <QWidget>

#include "app/groval_module.h"
#include "files/pref_window.h"
#include "files/preferences.h"
#include "pictures/pictures.h"
#include "platform/label.h"
#include "platform/popup_menu.h"
#include "platform/push_button.h"
#include "platform/slider.h"
#include "platform/text_fit.h"

using kvtest::FilesWindow;
using kvtest::ReadAll;
using kvtest::WriteAll;

namespace {

// The popups write straight into the main window `w`, and the preferences window is reached
// through a global instance, so each test has to leave that instance closed and the static values
// reset for the next one.
class PreferencesWindow : public FilesWindow {
protected:
    // The preferences window is closed first, before the base class takes down what it works on.
    // The hook and the printer setup are static and would otherwise carry over into the next test.
    void TearDown() override {
        if (kv::PrefWindow* p = kv::PrefWindowInstance()) p->Close();
        kv::PrefWindow::ModalHook = nullptr;
        kv::GrovalModule::printerSetupStr.clear();
        FilesWindow::TearDown();
    }
    QString PrefPath() const { return QString::fromStdString(kv::PreferencesFile()); }
    // Opens a second main window as a new start of the program would. The old one is destroyed
    // first and its queued events are delivered before the new one exists. Tests that write a
    // damaged file beforehand rely on this destruction leaving the file alone. `w` must be set
    // again, since it still points to the destroyed window.
    void Reopen() {
        window.reset();
        QCoreApplication::sendPostedEvents();
        window = std::make_unique<kv::MW>();
        window->RunOpenEvents();
        w = window.get();
    }
};

TEST_F(PreferencesWindow, FileLivesInTheConfigFolderAndRoundTrips) {
    EXPECT_EQ(PrefPath(), home.path() + "/config/Kalvendora/Kalvendora.json");
    EXPECT_FALSE(QFileInfo::exists(home.path() + "/config/Kalvendora")) << "the first run reads nothing";
    // An argument other than "save" must not create the file, which is why this comes before the
    // first real save.
    w->PrefFile("other");
    EXPECT_FALSE(QFileInfo::exists(PrefPath()));

    w->SetLeft(40);
    w->SetTop(30);
    w->keyboardFlag = 1;
    w->SL(0)->SetValue(3);
    w->SL(1)->SetValue(12);
    w->backFlag = 7;
    // 105 bytes become 140 Base64 characters, so they need a second line. The control characters
    // also show that the setup is treated as bytes and not as text.
    kv::GrovalModule::printerSetupStr = std::string(100, '\x01') + "Seite";
    w->PrefFile("save");
    const std::string text = ReadAll(PrefPath());
    // `rfind` with position 0 matches only at the start, so this compares the beginning of the
    // file and leaves the rest open. The position is taken from the window itself, so it holds
    // whatever place the window was really given.
    EXPECT_EQ(text.rfind("{\"MWLeft\":" + std::to_string(w->Left()) + ",\"MWTop\":" + std::to_string(w->Top()) +
                             ",\"keyboardFlag\":1,\"Sl0Value\":3,\"Sl1Value\":12,\"backFlag\":7,\"printerSetupStr\":\"",
                         0),
              0u)
        << text;
    EXPECT_NE(text.find("\\n"), std::string::npos) << "more than 57 bytes give two Base64 lines";

    // The setup is static and outlives the window. Without clearing it, the last check would pass
    // even if nothing were read.
    kv::GrovalModule::printerSetupStr.clear();
    Reopen();
    EXPECT_EQ(w->keyboardFlag, 1);
    EXPECT_EQ(w->SL(0)->Value(), 3);
    EXPECT_EQ(w->SL(1)->Value(), 12);
    EXPECT_EQ(w->backFlag, 7);
    EXPECT_EQ(w->key[0], 50) << "the opening applies the restored layout";
    EXPECT_EQ(kv::GrovalModule::printerSetupStr, std::string(100, '\x01') + "Seite");
}

TEST_F(PreferencesWindow, ADamagedFileOpensWithUsableValues) {
    // The parser hands 9 and -4 on as they are, so the limits seen here are applied after it: 9
    // becomes 1 and -4 becomes 0. The one good value, 2, is still taken.
    WriteAll(PrefPath(), "{\"keyboardFlag\":9,\"backFlag\":-4,\"Sl0Value\":\"laut\",\"Sl1Value\":2}");
    Reopen();
    EXPECT_EQ(w->keyboardFlag, 1);
    EXPECT_EQ(w->backFlag, 0);
    EXPECT_EQ(w->SL(0)->Value(), 5) << "a wrongly typed value keeps its start";
    EXPECT_EQ(w->SL(1)->Value(), 2);

    // This text is no JSON at all, so everything returns to its start, also the slider that was 2
    // a moment ago, and the user is told which file it was.
    WriteAll(PrefPath(), "\x89PNG garbage");
    Reopen();
    EXPECT_EQ(w->SL(1)->Value(), 7);
    EXPECT_EQ(w->keyboardFlag, 0);
    ASSERT_FALSE(kvtest::Said().empty());
    EXPECT_NE(kvtest::Said().back().find("Kalvendora.json"), std::string::npos);
}

TEST_F(PreferencesWindow, ShowsTheMainWindowsSettings) {
    // Both settings are made before the first call of `ThePrefWindow`, because the popups take
    // their rows from the main window when the preferences window is created.
    w->keyboardFlag = 1;
    w->backFlag = 7;
    kv::PrefWindow& p = kv::ThePrefWindow();
    EXPECT_EQ(p.keybordPM()->Text(), "USキーボード");
    EXPECT_EQ(p.backPM()->Text(), "サンピエトロ大聖堂(イタリア/バチカン)");
    EXPECT_EQ(p.backPM()->ListCount(), 11);
    EXPECT_EQ(p.backPM()->List(9), "モン・サン＝ミシェル(フランス)");
    EXPECT_EQ(p.Label2()->Text(), "キーボード設定");
    EXPECT_EQ(p.Label3()->Text(), "ボディーカラー");
    EXPECT_EQ(p.CloseButton()->Caption(), "閉じる");
    EXPECT_TRUE(p.CloseButton()->Default());
    EXPECT_EQ(p.frame()->windowTitle().toStdString(), "環境設定");
    EXPECT_EQ(p.Width(), 350);
    EXPECT_EQ(p.Height(), 220);
    EXPECT_FALSE(p.frame()->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(p.frame()->minimumSize(), p.frame()->maximumSize()) << "not resizable";
    EXPECT_TRUE(p.IsEventImplemented("Open"));
    EXPECT_FALSE(p.IsEventImplemented("Close"));
}

// No dead control: each toolbar button opens the list of its setting, and choosing
// there changes nothing by itself.
TEST_F(PreferencesWindow, EachToolbarButtonOpensItsSettingsList) {
    w->keyboardFlag = 1;
    kv::PrefWindow& p = kv::ThePrefWindow();
    p.Show();
    const auto actions = p.Toolbar11()->widget()->actions();
    const struct {
        const char* caption;
        plat::PopupMenu* popup;
    } buttons[] = {{"キーボード", p.keybordPM()}, {"ボディーカラー", p.backPM()}};
    // The loop below indexes the actions and the table together, so a different count has to stop
    // the test here.
    ASSERT_EQ(actions.size(), 2);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(actions[i]->text().toStdString(), buttons[i].caption);
        auto* box = qobject_cast<QComboBox*>(buttons[i].popup->widget());
        ASSERT_NE(box, nullptr);
        // The list must be closed beforehand, or the check after the trigger would prove nothing.
        EXPECT_FALSE(box->view()->isVisible());
        actions[i]->trigger();
        EXPECT_TRUE(box->view()->isVisible()) << buttons[i].caption;
        box->hidePopup();
    }
    EXPECT_EQ(w->keyboardFlag, 1);
}

// Every text of the window reads at 4.5:1 against what it stands on.
TEST_F(PreferencesWindow, EveryTextReadsAgainstItsBackground) {
    kv::PrefWindow& p = kv::ThePrefWindow();
    p.Show();
    QWidget* frame = p.frame();
    // What a text stands on: the median pixel inside the widget's frame, where the text's
    // own pixels are few.
    auto ground = [](const QImage& image) {
        std::vector<QColor> pixels;
        // Three pixels on each side are left out so that the border does not count. The image must
        // therefore be at least 7 pixels wide and high, which leaves a single pixel to measure.
        for (int y = 3; y < image.height() - 3; ++y)
            for (int x = 3; x < image.width() - 3; ++x) pixels.push_back(QColor(image.pixel(x, y)));
        // Only the middle element has to be in its sorted place, so a partial sort by lightness is
        // enough.
        std::nth_element(pixels.begin(), pixels.begin() + pixels.size() / 2, pixels.end(),
                         [](const QColor& a, const QColor& b) { return a.lightness() < b.lightness(); });
        return pixels[pixels.size() / 2];
    };
    for (plat::Label* l : {p.Label2(), p.Label3()}) {
        const plat::Color c = l->TextColor();
        // The label is hidden while the frame is grabbed, so the picture holds only what lies
        // behind it and none of its own text.
        l->widget()->hide();
        const QColor behind = ground(frame->grab(l->widget()->geometry()).toImage());
        l->widget()->show();
        EXPECT_GE(plat::ContrastRatio(QColor(c.r, c.g, c.b), behind), 4.5) << l->Text();
    }
    std::vector<QWidget*> buttons = {p.CloseButton()->widget(), p.keybordPM()->widget(), p.backPM()->widget()};
    // A QToolBar also owns an extension button that stays hidden while all actions fit. Skipping
    // hidden buttons leaves the two real ones, which with the three controls above makes five.
    for (QWidget* b : p.Toolbar11()->widget()->findChildren<QToolButton*>())
        if (b->isVisible()) buttons.push_back(b);
    EXPECT_EQ(buttons.size(), 5u);
    for (QWidget* b : buttons) {
        const QColor text = b->palette().color(QPalette::Active, QPalette::ButtonText);
        EXPECT_GE(plat::ContrastRatio(text, ground(b->grab().toImage())), 4.5) << b->metaObject()->className() << " " << ground(b->grab().toImage()).name().toStdString() << " " << text.name().toStdString();
    }
}

// The row chosen becomes the flag, and the key codes are replaced in the same step. Going to row 1
// and back to row 0 shows that both layouts are written in full, not just the first change.
TEST_F(PreferencesWindow, PopupsWriteTheKeyCodesAndTheBodyStyle) {
    kv::PrefWindow& p = kv::ThePrefWindow();
    p.keybordPM()->SimulateChoice(1);
    EXPECT_EQ(std::vector<int64_t>(w->key.begin(), w->key.begin() + 5), (std::vector<int64_t>{50, 42, 57, 56, 94}));
    EXPECT_EQ(w->keyboardFlag, 1);
    p.keybordPM()->SimulateChoice(0);
    EXPECT_EQ(std::vector<int64_t>(w->key.begin(), w->key.begin() + 5), (std::vector<int64_t>{53, 36, 59, 94, 56}));
    EXPECT_EQ(w->keyboardFlag, 0);
    p.backPM()->SimulateChoice(2);
    EXPECT_EQ(w->backFlag, 2);
    EXPECT_EQ(w->Backdrop(), kv::PianoBack2());
    EXPECT_EQ(w->ST(26)->Text(), "ベルサイユ宮殿(フランス)") << "the stage label names the background shown";
    // Row 0 differs from the others: the stage label goes back to the plain word for the keyboard
    // instead of naming a place.
    p.backPM()->SimulateChoice(0);
    EXPECT_EQ(w->Backdrop(), kv::PianoBack0());
    EXPECT_EQ(w->ST(26)->Text(), "キーボード");
}

// Each body style's name shows in the closed popup, whole or, where its field cannot hold
// it at a readable size, cut with "…" and whole in the tooltip.
TEST_F(PreferencesWindow, EveryBodyStyleNameShowsInTheClosedPopup) {
    kv::PrefWindow& p = kv::ThePrefWindow();
    p.Show();
    plat::PopupMenu& styles = *p.backPM();
    QWidget* view = styles.widget();
    for (int64_t row = 0; row < styles.ListCount(); ++row) {
        styles.SimulateChoice(row);
        const QString whole = QString::fromStdString(styles.Text());
        const QString shown = QString::fromStdString(styles.ShownText());
        const QPoint centre = view->rect().center();
        // No real mouse rests on the widget, so the tooltip event is built by hand. `sendEvent`
        // handles it before returning, so the result can be checked at once.
        QHelpEvent help(QEvent::ToolTip, centre, view->mapToGlobal(centre));
        QApplication::sendEvent(view, &help);
        if (shown == whole) {
            EXPECT_FALSE(QToolTip::isVisible()) << styles.Text();
            continue;
        }
        // Without its last character, the "…", the shown text must be the beginning of the whole
        // name: "ABC…" is right for "ABCDE", a cut in the middle is not.
        EXPECT_TRUE(shown.endsWith(QChar(0x2026)) && whole.startsWith(shown.chopped(1))) << shown.toStdString();
        EXPECT_EQ(QToolTip::text(), whole);
        // The next row may expect no tooltip, so this one is dismissed first.
        QToolTip::hideText();
    }
}

TEST_F(PreferencesWindow, MenuCommandShowsItModallyUntilClosed) {
    int shown = 0;
    // The hook runs while the window is being shown modally and presses the close button itself,
    // so the menu command returns without a user.
    kv::PrefWindow::ModalHook = [&](kv::PrefWindow& p) {
        ++shown;
        EXPECT_TRUE(p.Visible());
        p.CloseButton()->SimulateClick();
    };
    EXPECT_TRUE(w->_prefarance_Action());
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(kv::PrefWindowInstance(), nullptr) << "closing removes the window";
    // Changed after the old window has gone, so row 4 can only come from a newly made window.
    w->backFlag = 4;
    EXPECT_EQ(kv::ThePrefWindow().backPM()->ListIndex(), 4) << "a new window takes the values of now";
}

}  // namespace
