// The preferences on a real main window: the file written at close and read at opening,
// and the preferences window with its two popups, toolbar and close button.
#include "files_fixture.h"

#include <QAction>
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

using kvtest::FilesWindow;
using kvtest::ReadAll;
using kvtest::WriteAll;

namespace {

class PreferencesWindow : public FilesWindow {
protected:
    void TearDown() override {
        if (kv::PrefWindow* p = kv::PrefWindowInstance()) p->Close();
        kv::PrefWindow::ModalHook = nullptr;
        kv::GrovalModule::printerSetupStr.clear();
        FilesWindow::TearDown();
    }
    QString PrefPath() const { return QString::fromStdString(kv::PreferencesFile()); }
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
    w->PrefFile("other");
    EXPECT_FALSE(QFileInfo::exists(PrefPath()));

    w->SetLeft(40);
    w->SetTop(30);
    w->keyboardFlag = 1;
    w->SL(0)->SetValue(3);
    w->SL(1)->SetValue(12);
    w->backFlag = 7;
    kv::GrovalModule::printerSetupStr = std::string(100, '\x01') + "Seite";
    w->PrefFile("save");
    const std::string text = ReadAll(PrefPath());
    EXPECT_EQ(text.rfind("{\"MWLeft\":" + std::to_string(w->Left()) + ",\"MWTop\":" + std::to_string(w->Top()) +
                             ",\"keyboardFlag\":1,\"Sl0Value\":3,\"Sl1Value\":12,\"backFlag\":7,\"printerSetupStr\":\"",
                         0),
              0u)
        << text;
    EXPECT_NE(text.find("\\n"), std::string::npos) << "more than 57 bytes give two Base64 lines";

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
    WriteAll(PrefPath(), "{\"keyboardFlag\":9,\"backFlag\":-4,\"Sl0Value\":\"laut\",\"Sl1Value\":2}");
    Reopen();
    EXPECT_EQ(w->keyboardFlag, 1);
    EXPECT_EQ(w->backFlag, 0);
    EXPECT_EQ(w->SL(0)->Value(), 5) << "a wrongly typed value keeps its start";
    EXPECT_EQ(w->SL(1)->Value(), 2);

    WriteAll(PrefPath(), "\x89PNG garbage");
    Reopen();
    EXPECT_EQ(w->SL(1)->Value(), 7);
    EXPECT_EQ(w->keyboardFlag, 0);
    ASSERT_FALSE(kvtest::Said().empty());
    EXPECT_NE(kvtest::Said().back().find("Kalvendora.json"), std::string::npos);
}

TEST_F(PreferencesWindow, ShowsTheMainWindowsSettings) {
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
    const auto actions = p.Toolbar11()->widget()->actions();
    ASSERT_EQ(actions.size(), 3);
    EXPECT_EQ(actions[0]->text().toStdString(), "キーボード");
    EXPECT_EQ(actions[2]->text().toStdString(), "名称未設定");
    actions[0]->trigger();  // does nothing
    EXPECT_EQ(w->keyboardFlag, 1);
    EXPECT_TRUE(p.IsEventImplemented("Open"));
    EXPECT_FALSE(p.IsEventImplemented("Close"));
}

TEST_F(PreferencesWindow, PopupsWriteTheKeyCodesAndTheBodyStyle) {
    kv::PrefWindow& p = kv::ThePrefWindow();
    const std::string styleName = w->ST(26)->Text();
    p.keybordPM()->SimulateChoice(1);
    EXPECT_EQ(std::vector<int64_t>(w->key.begin(), w->key.begin() + 5), (std::vector<int64_t>{50, 42, 57, 56, 94}));
    EXPECT_EQ(w->keyboardFlag, 1);
    p.keybordPM()->SimulateChoice(0);
    EXPECT_EQ(std::vector<int64_t>(w->key.begin(), w->key.begin() + 5), (std::vector<int64_t>{53, 36, 59, 94, 56}));
    EXPECT_EQ(w->keyboardFlag, 0);
    p.backPM()->SimulateChoice(2);
    EXPECT_EQ(w->backFlag, 2);
    EXPECT_EQ(w->Backdrop(), kv::PianoBack2());
    EXPECT_EQ(w->ST(26)->Text(), styleName) << "the style label changes only at the next SetBodyStyle";
}

TEST_F(PreferencesWindow, MenuCommandShowsItModallyUntilClosed) {
    int shown = 0;
    kv::PrefWindow::ModalHook = [&](kv::PrefWindow& p) {
        ++shown;
        EXPECT_TRUE(p.Visible());
        p.CloseButton()->SimulateClick();
    };
    EXPECT_TRUE(w->_prefarance_Action());
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(kv::PrefWindowInstance(), nullptr) << "closing removes the window";
    w->backFlag = 4;
    EXPECT_EQ(kv::ThePrefWindow().backPM()->ListIndex(), 4) << "a new window takes the values of now";
}

}  // namespace
