// The menu bar as the main window uses it: every bound item reaches its handler through
// the bar's dispatch, the enabling before a menu opens, and the window's own commands.

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdlib>
#include <map>

#include "app/help_command.h"
#include "app/menu_bar.h"
#include "app/menu_binding.h"
#include "platform/menu.h"
#include "platform/text_area.h"
#include "shell_fixture.h"

namespace {

using kvtest::ShellTest;

// The handler that each item name reaches; every other item reaches none.
const std::map<std::string, std::string> kBound = {
    {"FileOpen", "_FileOpen_Action"},   {"FileSave", "_FileSave_Action"},
    {"FileSetup", "_FileSetup_Action"}, {"FilePrint", "_FilePrint_Action"},
    {"EditSelectAll", "_EditSelectAll_Action"},
    {"Scales", "_Scales_Action"},       {"cordpatt", "_cordpatt_Action"},
    {"patt", "_patt_Action"},           {"EditBar", "_EditBar_Action"},
    {"prefarance", "_prefarance_Action"}, {"help", "_help_Action"},
    {"about", "_about_Action"},         {"FileQuit", "_FileQuit_Action"},
};

// One call reported by kv::MenuHandlerTrace. The trace hands over a string_view, so the name is
// copied into a string that outlives the call. An index of -1 is what the single item
// EditSelectAll reports, while array items report their own Index.
struct Reached {
    std::string handler;
    int64_t index;
};

// Goes over each menu title and the items directly below it, sends each one through the bar's
// Choose, and compares what the trace recorded with kBound. An item missing from kBound must leave
// the trace empty.
TEST_F(ShellTest, EveryBoundItemReachesItsHandler) {
    std::vector<Reached> reached;
    kv::MenuHandlerTrace = [&](std::string_view h, int64_t i) { reached.push_back({std::string(h), i}); };
    kv::LaunchHelpApplication = [](const std::string&) { return true; };
    kvtest::DialogCloser closer;
    // Busy, so that the other subsystems' commands leave the score alone.
    w->playflag = true;

    plat::MenuBar* bar = w->GetMenuBar();
    ASSERT_EQ(bar, &kv::TheMenu());
    plat::MenuItem* quit = nullptr;
    int bound = 0;
    for (int64_t m = 0; m < bar->Count(); ++m) {
        // The menu itself heads the list, so choosing a title is checked by the same rules as
        // choosing an item.
        std::vector<plat::MenuItem*> items = {bar->Item(m)};
        for (int64_t i = 0; i < bar->Item(m)->Count(); ++i) items.push_back(bar->Item(m)->Item(i));
        for (plat::MenuItem* item : items) {
            if (item->Name == "FileQuit") {
                quit = item;  // last: it closes the window
                continue;
            }
            SCOPED_TRACE(item->Name + " " + std::to_string(item->Index));
            // Emptied before each choice, so a size of 1 afterwards proves that this one choice
            // made exactly one call.
            reached.clear();
            bar->Choose(*item);
            // Items of one array share a name and differ only in Index. The name therefore finds
            // the handler, and the index check further down tells the items of an array apart.
            auto want = kBound.find(item->Name);
            if (want == kBound.end()) {
                EXPECT_TRUE(reached.empty());
                continue;
            }
            ++bound;
            ASSERT_EQ(reached.size(), 1u);
            EXPECT_EQ(reached[0].handler, want->second);
            EXPECT_EQ(reached[0].index, item->Index);
        }
    }
    // The sum is 110: eight single items, 7 of EditBar, 36 of Scales, 18 of cordpatt and 41 of
    // patt. FileQuit is left out because the loop skips it. Without this count, a bound item that
    // is absent from the bar would go unnoticed.
    EXPECT_EQ(bound, 5 + 3 + 7 + 36 + 18 + 41) << "items with a handler";
    // Quitting goes through the window's closing.
    ASSERT_NE(quit, nullptr);
    reached.clear();
    w->playflag = false;
    bar->Choose(*quit);
    ASSERT_EQ(reached.size(), 1u);
    EXPECT_EQ(reached[0].handler, "_FileQuit_Action");
    EXPECT_TRUE(w->IsClosed());
    // The trace refers to the local vector, so it must be taken away before that vector goes out
    // of scope.
    kv::MenuHandlerTrace = nullptr;
}

// The action of `menu` with that text, after the menu has been made ready to show.
QAction* ActionOf(QMenu* menu, const QString& text) {
    // Qt emits this signal just before a menu pops up. No menu pops up here, so it is emitted by
    // hand and the actions are read only after the connected code has run.
    emit menu->aboutToShow();
    for (QAction* a : menu->actions())
        if (a->text() == text) return a;
    // Null means that no action has exactly this text.
    return nullptr;
}

// Takes the other way in: the real QMenuBar inside the window's frame. Triggering a Qt action must
// end in the same handler, with the same index, as choosing the item through the bar.
TEST_F(ShellTest, TheWindowsMenuBarShowsTheMenusAndDeliversChoices) {
    auto* qbar = w->frame()->findChild<QMenuBar*>();
    ASSERT_NE(qbar, nullptr);
    QStringList titles;
    for (QAction* a : qbar->actions()) titles << a->text();
    // The order matters below, where a menu is picked by its position: 0 is the file menu and 5
    // the help menu.
    EXPECT_EQ(titles, (QStringList{"ファイル", "編集", "伴奏パターン", "スケール", "コード進行選択", "ヘルプ"}));

    std::vector<Reached> reached;
    kv::MenuHandlerTrace = [&](std::string_view h, int64_t i) { reached.push_back({std::string(h), i}); };
    w->playflag = true;
    struct Case {
        int menu;
        QString text;
        QString shortcut;
        std::string handler;
        int64_t index;
    };
    // The index is the item's own and not its place in the menu: the two EditBar rows expect 4 and
    // 0 from the same handler.
    const Case cases[] = {
        {1, "小節挿入", "Alt+I", "_EditBar_Action", 4},
        {1, "小節カット", "Alt+X", "_EditBar_Action", 0},
        {3, "ハンガリアン", "", "_Scales_Action", 35},
        {2, "08：愛の讃歌", "", "_patt_Action", 8},
        {1, "すべて選択", "Ctrl+A", "_EditSelectAll_Action", -1},
    };
    for (const Case& c : cases) {
        QAction* action = ActionOf(qbar->actions()[c.menu]->menu(), c.text);
        ASSERT_NE(action, nullptr) << c.text.toStdString();
        EXPECT_EQ(action->shortcut().toString(), c.shortcut) << c.text.toStdString();
        // Cleared only after ActionOf, so that nothing traced while the menu was being made ready
        // counts as the choice.
        reached.clear();
        action->trigger();
        ASSERT_EQ(reached.size(), 1u) << c.text.toStdString();
        EXPECT_EQ(reached[0].handler, c.handler);
        EXPECT_EQ(reached[0].index, c.index);
    }
    // Where a Linux user looks for them.
    QAction* prefs = ActionOf(qbar->actions()[1]->menu(), "環境設定");
    ASSERT_NE(prefs, nullptr);
    EXPECT_EQ(prefs->shortcut().toString(), "Ctrl+,");
    EXPECT_NE(ActionOf(qbar->actions()[5]->menu(), "Kalvendoraについて..."), nullptr);
    QAction* quit = ActionOf(qbar->actions()[0]->menu(), "終了");
    ASSERT_NE(quit, nullptr);
    EXPECT_EQ(quit->shortcut().toString(), "Ctrl+Q");
    // Pattern 8 carries the check mark in the shown menu too.
    EXPECT_TRUE(ActionOf(qbar->actions()[2]->menu(), "08：愛の讃歌")->isChecked());
    kv::MenuHandlerTrace = nullptr;
}

TEST_F(ShellTest, ChangedScoreEnablesSaveAndTheFirstFourBarItems) {
    // Save and the seven EditBar items, eight in all, looked up anew on each call.
    auto all = [&] {
        std::vector<plat::MenuItem*> items = {w->FileSave()};
        for (int64_t i = 0; i <= 6; ++i) items.push_back(w->EditBar(i));
        return items;
    };
    // Starting from all items disabled, any item found enabled later was enabled by
    // EnableMenuItems.
    for (plat::MenuItem* item : all()) item->Enabled = false;
    w->NoteChanged = false;
    w->EnableMenuItems();  // the window's event, as the menu bar raises it
    for (plat::MenuItem* item : all()) EXPECT_FALSE(item->Enabled) << item->Name << item->Index;

    w->NoteChanged = true;
    w->EnableMenuItems();
    EXPECT_TRUE(w->FileSave()->Enabled);
    for (int64_t i = 0; i <= 3; ++i) EXPECT_TRUE(w->EditBar(i)->Enabled) << i;
    for (int64_t i = 4; i <= 6; ++i) EXPECT_FALSE(w->EditBar(i)->Enabled) << "never touched: " << i;

    // It never disables.
    w->NoteChanged = false;
    // With NoteChanged false the call leaves Save as the previous call set it, so disabling has to
    // happen somewhere else.
    w->EnableMenuItems();
    EXPECT_TRUE(w->FileSave()->Enabled);
}

TEST_F(ShellTest, SelectAllSelectsTheAreaThatLastHadTheFocus) {
    w->EF(0)->SetText("題名です");
    w->EF(1)->SetText("曲名");
    // Before either area had the focus: the title area.
    ASSERT_EQ(w->focusEF, 0);
    // A false result does not mean that nothing happened, since the selection checked next has
    // been made.
    EXPECT_FALSE(w->GetMenuBar()->Choose(*w->EditSelectAll()));
    EXPECT_EQ(w->EF(0)->SelStart(), 0);
    // Lengths count characters: these four take twelve bytes in UTF-8.
    EXPECT_EQ(w->EF(0)->SelLength(), 4);

    // Set directly, in place of moving the keyboard focus to the second area.
    w->focusEF = 1;
    w->GetMenuBar()->Choose(*w->EditSelectAll());
    EXPECT_EQ(w->EF(1)->SelStart(), 0);
    EXPECT_EQ(w->EF(1)->SelLength(), 2) << "two characters, not six bytes";
}

TEST_F(ShellTest, AboutShowsOnePanelWithTheVersionWithoutBlocking) {
    QCoreApplication::setApplicationVersion("7.0.0");
    // Two calls in a row must leave a single panel. If the panel were run modally, the first call
    // would not return and the test would hang here.
    EXPECT_TRUE(w->_about_Action());
    EXPECT_TRUE(w->_about_Action());
    int panels = 0;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(top);
        // The action does not hand out its panel, so it is searched for by object name among all
        // top-level widgets. Hidden boxes are not counted.
        if (!box || box->objectName() != "AboutPanel" || !box->isVisible()) continue;
        ++panels;
        EXPECT_TRUE(box->text().contains("Kalvendora"));
        EXPECT_TRUE(box->text().contains("7.0.0"));
        box->close();
    }
    EXPECT_EQ(panels, 1);
}

// The help command with the resource folder as the test makes it.
class HelpCommand : public ShellTest {
protected:
    // The environment variable and the launch hook belong to the whole process, and the hook from
    // WatchLaunch points to this fixture. Both have to be reset before the next test.
    void TearDown() override {
        unsetenv("KALVENDORA_RESOURCES");
        kv::LaunchHelpApplication = nullptr;
        ShellTest::TearDown();
    }
    // The last argument lets a later call replace the earlier folder, which the table of cases
    // below relies on.
    void UseResources(const std::string& folder) { setenv("KALVENDORA_RESOURCES", folder.c_str(), 1); }
    std::vector<std::string> launched;
    void WatchLaunch() {
        kv::LaunchHelpApplication = [this](const std::string& path) {
            launched.push_back(path);
            return true;
        };
    }
};

TEST_F(HelpCommand, StartsTheHelpApplicationOfTheResourceFolder) {
    QTemporaryDir folder;
    const std::string path = folder.filePath("HelpView.app").toStdString();
    QFile app(QString::fromStdString(path));
    ASSERT_TRUE(app.open(QIODevice::WriteOnly));
    app.write("#!/bin/sh\n");
    app.close();
    // Adds the owner's execute bit to the permissions the new file already has.
    app.setPermissions(app.permissions() | QFile::ExeOwner);
    UseResources(folder.path().toStdString());
    WatchLaunch();
    EXPECT_TRUE(w->_help_Action());
    EXPECT_EQ(launched, std::vector<std::string>{path});
    EXPECT_EQ(kvtest::ShellProblems(), std::vector<std::string>{});
}

TEST_F(HelpCommand, MissingPiecesGiveAClearMessage) {
    WatchLaunch();
    QTemporaryDir folder;
    struct Case {
        std::string resources;
        std::string says;
    };
    // The first folder does not exist; the second exists but is still empty. HelpView.app may
    // therefore be created only after the loop.
    const Case cases[] = {
        {folder.path().toStdString() + "/nowhere", "リソースフォルダがありません"},
        {folder.path().toStdString(), "ヘルプアプリケーションがありません"},
    };
    for (const Case& c : cases) {
        kvtest::Problems().clear();
        UseResources(c.resources);
        EXPECT_TRUE(w->GetMenuBar()->Choose(*w->help()));
        const auto said = kvtest::ShellProblems();
        ASSERT_EQ(said.size(), 1u) << c.resources;
        EXPECT_NE(said[0].find(c.says), std::string::npos) << said[0];
    }
    EXPECT_TRUE(launched.empty());

    // A help application that does not start is said too.
    kv::LaunchHelpApplication = [](const std::string&) { return false; };
    // The variable still names this folder from the last case. Once the file is there, the failing
    // launch is the only thing left to report.
    QFile app(folder.filePath("HelpView.app"));
    ASSERT_TRUE(app.open(QIODevice::WriteOnly));
    app.close();
    app.setPermissions(app.permissions() | QFile::ExeOwner);
    kvtest::Problems().clear();
    w->_help_Action();
    const auto said = kvtest::ShellProblems();
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].find("起動できませんでした"), std::string::npos);
}

// Runs the real viewer as a separate process and needs no main window. With --check it is expected
// to print a number and exit with 0.
TEST(HelpViewer, TheBuiltHelpApplicationHasItsText) {
    const QString path = QString::fromStdString(kv::HelpApplicationPath());
    if (!QFile::exists(path)) GTEST_SKIP() << "help viewer not built: " << path.toStdString();
    QProcess help;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    help.setProcessEnvironment(env);
    help.start(path, {"--check"});
    ASSERT_TRUE(help.waitForFinished(20000));
    EXPECT_EQ(help.exitCode(), 0);
    // toInt gives 0 for output that is not a number, so such output fails here as well.
    EXPECT_GT(help.readAllStandardOutput().trimmed().toInt(), 1000) << "a help text of some length";
}

}  // namespace
