/*
 * Checks menus from their model to the Qt widgets: shortcut text is rewritten for Qt, a choice
 * reaches the handler bound to an item's name, and a window shows the model as a QMenuBar. The
 * fixture fills a fresh bar for every test that uses it. A choice comes in through Choose or from
 * a triggered QAction, and ends in the handler bound on the bar. Opening a Qt menu first runs the
 * window's EnableMenuItems, so that the states it sets in the model show on the actions.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QFontInfo>
#include <QMenuBar>
#include <QTest>
#include <QScreen>
#include <QStyle>

#include <cstdio>
#include <stdexcept>

#include "platform/menu.h"
#include "platform/window.h"
#include "platform_test_util.h"

using namespace plat;

TEST(MenuShortcut, FrameworkFormsBecomeQtForms) {
    // A key without a modifier gets Ctrl, and Ctrl comes before Shift whatever the given order. In
    // "Cmd++" the last plus is the key itself. "Cmd+" names no key, so its text is kept whole
    // behind the added "Ctrl+".
    struct Case {
        const char* given;
        const char* want;
    } cases[] = {{"Cmd+O", "Ctrl+O"}, {"Option+X", "Alt+X"}, {"Cmd+?", "Ctrl+?"}, {"Cmd+,", "Ctrl+,"},
                 {"C", "Ctrl+C"},     {"c", "Ctrl+C"},       {"Alt+I", "Alt+I"},  {"Shift+Cmd+S", "Ctrl+Shift+S"},
                 {"Cmd++", "Ctrl++"}, {"", ""},              {"Cmd+", "Ctrl+Cmd+"}};
    for (const Case& c : cases) EXPECT_EQ(QtShortcutText(c.given), c.want) << c.given;
}

namespace {

// File and Edit menus of a bar: single items and an item array.
struct MenuFixture : ::testing::Test {
    MenuBar bar;
    // Append takes ownership of an item and returns a plain pointer to it. `save` and `editBar`
    // hold such pointers, which are good as long as `bar` lives.
    MenuItem* save = nullptr;
    std::vector<MenuItem*> editBar;
    void SetUp() override {
        MenuItem* file = bar.Append(std::make_unique<MenuItem>("ファイル", "fileMenu"));
        file->AutoEnabled = false;
        auto open = std::make_unique<MenuItem>("楽譜を開く", "FileOpen");
        open->Shortcut = "Cmd+O";
        file->Append(std::move(open));
        save = file->Append(std::make_unique<MenuItem>("楽譜を保存", "FileSave"));
        // Starts disabled, so that a test can see EnableMenuItems switch it on.
        save->AutoEnabled = false;
        save->Enabled = false;
        // The text "-" makes the item a separator in the Qt menu.
        file->Append(std::make_unique<MenuItem>("-", "UntitledMenu10"));
        MenuItem* edit = bar.Append(std::make_unique<MenuItem>("編集", "editMenu"));
        for (int i = 0; i < 3; ++i) {
            auto item = std::make_unique<MenuItem>("小節 " + std::to_string(i), "EditBar");
            // The three items share one name and differ by Index, which is what Find and the
            // BindArray handler tell them apart by.
            item->Index = i;
            editBar.push_back(edit->Append(std::move(item)));
        }
    }
};

}  // namespace

TEST_F(MenuFixture, ChooseCallsTheHandlerBoundToTheItemName) {
    std::vector<std::string> calls;
    bar.Bind("FileOpen", [&] {
        calls.push_back("open");
        return true;
    });
    bar.BindArray("EditBar", [&](int64_t i) {
        calls.push_back("bar " + std::to_string(i));
        return true;
    });
    EXPECT_TRUE(bar.Choose(*bar.Find("FileOpen")));
    EXPECT_TRUE(bar.Choose(*bar.Find("EditBar", 2)));
    // Choose gives back the handler's own result, and false when the item has no handler.
    EXPECT_FALSE(bar.Choose(*save));  // nothing bound
    EXPECT_EQ(bar.Find("EditBar", 3), nullptr);
    EXPECT_EQ(bar.Find("EditBar"), nullptr);  // members are found by index
    EXPECT_EQ(calls, (std::vector<std::string>{"open", "bar 2"}));
    // Created just before the failing handler is bound, so the one message counted below comes
    // from that handler.
    plat_test::ProblemLog problems;
    bar.Bind("FileSave", []() -> bool { throw std::runtime_error("menu test failure"); });
    // The exception stays inside Choose, which reports it and returns false.
    EXPECT_FALSE(bar.Choose(*save));
    EXPECT_EQ(problems.Messages().size(), 1u);
}

TEST_F(MenuFixture, TheQtMenuBarEnablesBeforeShowingAndDeliversChoices) {
    // A local of the test, so it is destroyed before the fixture's bar, to which SetMenuBar gets a
    // plain pointer.
    Window w;
    int enabling = 0;
    w.EnableMenuItems = [&] {
        ++enabling;
        save->Enabled = true;
        editBar[1]->Checked = true;
    };
    std::vector<int64_t> chosen;
    bar.BindArray("EditBar", [&](int64_t i) {
        chosen.push_back(i);
        return true;
    });
    w.SetMenuBar(&bar);
    QMenuBar* qbar = w.frame()->findChild<QMenuBar*>();
    ASSERT_NE(qbar, nullptr);
    QList<QAction*> menus = qbar->actions();
    ASSERT_EQ(menus.size(), 2);
    EXPECT_EQ(menus[0]->text(), QString::fromUtf8("ファイル"));
    QMenu* file = menus[0]->menu();
    EXPECT_EQ(file->actions()[0]->shortcut(), QKeySequence("Ctrl+O"));
    EXPECT_FALSE(file->actions()[1]->isEnabled());
    EXPECT_TRUE(file->actions()[2]->isSeparator());
    // Emitting the signal stands for opening the menu, so the test needs no visible window.
    emit file->aboutToShow();
    EXPECT_EQ(enabling, 1);
    EXPECT_TRUE(file->actions()[1]->isEnabled());
    QMenu* edit = menus[1]->menu();
    emit edit->aboutToShow();
    EXPECT_TRUE(edit->actions()[1]->isChecked());
    // The third action carries Index 2, the number the array handler receives.
    edit->actions()[2]->trigger();
    EXPECT_EQ(chosen, (std::vector<int64_t>{2}));
}

// A menu of many rows (the accompaniment patterns have 48) opens on the screen as one
// scrolling column, every row in one Japanese font and every row reachable.
TEST_F(MenuFixture, ALongMenuScrollsInOneColumnOnTheScreenInOneFont) {
    // Appended before SetMenuBar and after File and Edit, so its title is the last action of the
    // Qt bar.
    MenuItem* many = bar.Append(std::make_unique<MenuItem>("伴奏パターン", "pattMenu"));
    for (int i = 0; i < 60; ++i) {
        // The longest text takes 17 bytes: two digits, three for the wide colon and twelve for the
        // four kana. With the final zero it fits in 32.
        char text[32];
        std::snprintf(text, sizeof text, "%02d：パターン", i);
        many->Append(std::make_unique<MenuItem>(text, "patt"));
    }
    Window w;
    w.SetMenuBar(&bar);
    w.Show();
    QMenuBar* qbar = w.frame()->findChild<QMenuBar*>();
    ASSERT_NE(qbar, nullptr);
    QAction* title = qbar->actions().back();
    QMenu* menu = title->menu();
    ASSERT_NE(menu, nullptr);
    // Opens the menu as a user does, so Qt itself picks its place and size on the screen.
    QTest::mouseClick(qbar, Qt::LeftButton, {}, qbar->actionGeometry(title).center());
    ASSERT_TRUE(menu->isVisible());
    EXPECT_TRUE(menu->style()->styleHint(QStyle::SH_Menu_Scrollable, nullptr, menu));
    // QFontInfo gives the family really in use, where QFont would give the one asked for.
    const QString family = QFontInfo(menu->font()).family();
    EXPECT_TRUE(family.startsWith("IPA") || family.contains("CJK")) << family.toStdString();
    EXPECT_EQ(QFontInfo(qbar->font()).family(), family);
    EXPECT_TRUE(qbar->screen()->availableGeometry().contains(menu->geometry()));
    const QList<QAction*> rows = menu->actions();
    ASSERT_EQ(rows.size(), 60);
    for (QAction* row : {rows.front(), rows[30], rows.back()}) {
        // Making a row active scrolls it into view; its rectangle must then lie inside the menu,
        // for the last row as for the first.
        menu->setActiveAction(row);
        EXPECT_TRUE(menu->rect().contains(menu->actionGeometry(row))) << row->text().toStdString();
        EXPECT_EQ(menu->actionGeometry(row).left(), menu->actionGeometry(rows.front()).left()) << "one column";
    }
    menu->close();
}
