// The borderless window's chrome: the body styles, the title-bar buttons, moving the
// window by its background and sending it to the Dock.

#include "app/body_style.h"
#include "pictures/pictures.h"
#include "platform/canvas.h"
#include "platform/clock.h"
#include "platform/label.h"
#include "shell_fixture.h"

namespace {

using kvtest::ShellTest;

// Qt can set several window states at once, so the one flag is masked out instead of comparing the
// whole value.
bool Minimized(kv::MW& w) { return w.frame()->windowState() & Qt::WindowMinimized; }

TEST_F(ShellTest, BodyStyleButtonCyclesThroughTheElevenStyles) {
    struct Style {
        // Held as a function, so a picture is asked for only when its style is compared.
        plat::PicturePtr (*backdrop)();
        const char* name;
    };
    const Style styles[] = {
        {&kv::PianoBack0, "キーボード"},
        {&kv::PianoBack1, "アルハンブラ宮殿(スペイン)"},
        {&kv::PianoBack2, "ベルサイユ宮殿(フランス)"},
        {&kv::PianoBack3, "シェーンブルン宮殿(オーストリア)"},
        {&kv::PianoBack4, "バッキンガム宮殿(イギリス)"},
        {&kv::PianoBack5, "サグラダ・ファミリア教会(スペイン)"},
        {&kv::PianoBack6, "ハットルグリムス教会(アイスランド)"},
        {&kv::PianoBack7, "サンピエトロ大聖堂(イタリア/バチカン)"},
        {&kv::PianoBack8, "ヴィース巡礼教会(ドイツ)"},
        {&kv::PianoBack9, "モン・サン\uFF1Dミシェル(フランス)"},
        {&kv::PianoBack10, "タージ・マハール(インド)"},
    };
    // The table is read by press number, which only works when the count starts from style 0.
    ASSERT_EQ(w->backFlag, 0);
    plat::Canvas* button = w->BCV();
    for (int press = 1; press <= 11; ++press) {
        // Press 1 shows style 1, press 10 shows style 10, and press 11 wraps round to style 0.
        const Style& want = styles[press % 11];
        SCOPED_TRACE(press);
        EXPECT_TRUE(button->SimulateMouseDown(10, 10));
        EXPECT_EQ(button->Backdrop(), kv::PianoIcon1());
        button->SimulateMouseUp(10, 10);
        EXPECT_EQ(button->Backdrop(), kv::PianoIcon2());
        EXPECT_EQ(w->backFlag, press % 11);
        EXPECT_EQ(w->Backdrop(), want.backdrop());
        EXPECT_EQ(w->ST(26)->Text(), want.name);
        EXPECT_EQ(w->ST(26)->TextColor(), plat::RGB(0, 255, 255));
    }
    // The button has three pictures: PianoIcon0 at rest, PianoIcon1 while pressed, and PianoIcon2
    // both after the release and under the pointer.
    button->SimulateMouseExit();
    EXPECT_EQ(button->Backdrop(), kv::PianoIcon0());
    button->SimulateMouseEnter();
    EXPECT_EQ(button->Backdrop(), kv::PianoIcon2());
}

TEST_F(ShellTest, BodyStyleOutsideTheTableShowsStyleZeroAndClimbsBack) {
    // The number is kept as given and only the display falls back to style 0, so the next press
    // counts on from 42.
    w->SetBodyStyle(42);
    EXPECT_EQ(w->backFlag, 42);
    EXPECT_EQ(w->Backdrop(), kv::PianoBack0());
    EXPECT_EQ(w->ST(26)->Text(), "キーボード");
    w->BCV()->SimulateMouseDown(1, 1);
    // 42 + 1 = 43, and 43 % 11 = 10, which is back inside the table.
    EXPECT_EQ(w->backFlag, 43 % 11);
    w->SetBodyStyle(-2);
    w->BCV()->SimulateMouseDown(1, 1);
    // The remainder keeps the sign in C++: (-2 + 1) % 11 is -1, still outside the table, and one
    // more press gives 0.
    EXPECT_EQ(w->backFlag, -1);
    EXPECT_EQ(w->Backdrop(), kv::PianoBack0());
    w->BCV()->SimulateMouseDown(1, 1);
    EXPECT_EQ(w->backFlag, 0);
}

TEST_F(ShellTest, TitleBarButtonsFollowThePointer) {
    struct Case {
        int64_t member;
        plat::PicturePtr (*rest)();
        plat::PicturePtr (*hover)();
    };
    // The third button has the same picture for both states, so the pointer changes nothing
    // visible on it.
    const Case cases[] = {{0, &kv::rButton, &kv::rButtonX}, {1, &kv::yButton, &kv::yButtonD}, {2, &kv::gButton, &kv::gButton}};
    for (const Case& c : cases) {
        plat::Canvas* b = w->SystemCV(c.member);
        EXPECT_EQ(b->Backdrop(), c.rest()) << c.member;
        b->SimulateMouseEnter();
        EXPECT_EQ(b->Backdrop(), c.hover()) << c.member;
        b->SimulateMouseExit();
        EXPECT_EQ(b->Backdrop(), c.rest()) << c.member;
    }
    // The third button does nothing when pressed.
    EXPECT_TRUE(w->SystemCV(2)->SimulateMouseDown(5, 5));
    EXPECT_FALSE(w->IsClosed());
    EXPECT_FALSE(Minimized(*w));
}

TEST_F(ShellTest, MinimiseButtonSendsTheWindowToTheDock) {
    EXPECT_TRUE(w->SystemCV(1)->SimulateMouseDown(5, 5));
    EXPECT_TRUE(Minimized(*w));
    EXPECT_FALSE(w->IsClosed());
}

TEST_F(ShellTest, CloseButtonQuitsOnThePressThroughTheClosing) {
    // No release is sent, so the press alone must close the window.
    EXPECT_TRUE(w->SystemCV(0)->SimulateMouseDown(5, 5));
    EXPECT_TRUE(w->IsClosed());
}

TEST_F(ShellTest, DraggingTheBackgroundMovesTheWindow) {
    const auto [x, y] = kvtest::FreePoint(*w);
    // A negative x is no point inside the window, and the drag could not start from it.
    ASSERT_GE(x, 0);
    w->SetLeft(200);
    w->SetTop(100);
    EXPECT_TRUE(w->SimulateMouseDown(x, y));
    // The pointer moves by 30 and 10, so the window must go from 200 to 230 and from 100 to 110.
    w->SimulateMouseDrag(x + 30, y + 10);
    EXPECT_EQ(w->Left(), 230);
    EXPECT_EQ(w->Top(), 110);
    w->SimulateMouseUp(x + 30, y + 10);
}

TEST_F(ShellTest, TwoQuickPressesOnTheBackgroundSendTheWindowToTheDock) {
    const auto [x, y] = kvtest::FreePoint(*w);
    // The first press after start is no double press, however early it comes.
    w->tCT = 0;
    ASSERT_TRUE(w->SimulateMouseDown(x, y));
    EXPECT_FALSE(Minimized(*w));
    // The earlier presses below come after the start: a previous press at tick 0 would read
    // as none.
    ASSERT_TRUE(kvtest::RunEventsUntil([] { return plat::Ticks() > 30; }, 5000));
    // A press 30 ticks after the previous one is not quick enough ...
    w->tCT = plat::Ticks() - 30;
    w->SimulateMouseDown(x, y);
    EXPECT_FALSE(Minimized(*w));
    // ... one 10 ticks after it is.
    w->tCT = plat::Ticks() - 10;
    w->SimulateMouseDown(x, y);
    EXPECT_TRUE(Minimized(*w));
    // Before the press tCT was 10 ticks back, so a larger value shows that the press stored its
    // own tick.
    EXPECT_GT(w->tCT, plat::Ticks() - 10) << "the press is the new previous one";
}

}  // namespace
