// The main window's opening, its second stage 1.5 seconds later, and its closing.

#include <QDir>
#include <QDragEnterEvent>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QScreen>
#include <QTemporaryDir>
#include <QUrl>

#include "app/body_style.h"
#include "pictures/pictures.h"
#include "platform/group_box.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "platform/menu.h"
#include "platform/page_panel.h"
#include "platform/slider.h"
#include "platform/text_area.h"
#include "platform/timer.h"
#include "shell_fixture.h"

namespace {

using kvtest::ShellTest;

// The check marks of one item array: the indexes that carry one.
std::vector<int64_t> Checked(kv::MW& w, plat::MenuItem* (kv::MW::*item)(int64_t), int64_t count) {
    std::vector<int64_t> on;
    for (int64_t i = 0; i < count; ++i)
        if ((w.*item)(i)->Checked) on.push_back(i);
    return on;
}

TEST_F(ShellTest, OpenLeavesTheStartState) {
    // Menus: pattern 8, scale 0 and progression 0 carry the only check marks.
    EXPECT_EQ(Checked(*w, &kv::MW::patt, 41), std::vector<int64_t>{8});
    EXPECT_EQ(Checked(*w, &kv::MW::Scales, 36), std::vector<int64_t>{0});
    EXPECT_EQ(Checked(*w, &kv::MW::cordpatt, 18), std::vector<int64_t>{0});
    EXPECT_EQ(w->mIndex[3], 8);
    EXPECT_EQ(w->cordPat, 8);
    EXPECT_EQ(w->mIndex[4], 0);
    EXPECT_EQ(w->mIndex[0], 0);
    // JIS keys without a preferences file; the insertion point; a generator of its own.
    EXPECT_EQ(std::vector<int64_t>(w->key.begin(), w->key.begin() + 5), (std::vector<int64_t>{53, 36, 59, 94, 56}));
    EXPECT_EQ(w->preNote[0], 136);
    EXPECT_EQ(w->preNote[1], 117);
    EXPECT_NE(w->Rn, nullptr);
    // Body style 0 with its name in cyan.
    EXPECT_EQ(w->backFlag, 0);
    EXPECT_EQ(w->Backdrop(), kv::PianoBack0());
    EXPECT_EQ(w->ST(26)->Text(), "キーボード");
    EXPECT_EQ(w->ST(26)->TextColor(), plat::RGB(0, 255, 255));
    // The title areas show, still empty; the second stage is counting.
    EXPECT_TRUE(w->EF(0)->Visible());
    EXPECT_TRUE(w->EF(1)->Visible());
    EXPECT_EQ(w->EF(0)->Text(), "");
    EXPECT_EQ(w->DelayTimer()->RunMode(), 1);
    EXPECT_FALSE(w->NPP()->Visible());
    EXPECT_EQ(kvtest::ShellProblems(), std::vector<std::string>{});
}

TEST_F(ShellTest, SecondStageRunsOnceAfterOneAndAHalfSeconds) {
    kvtest::RunEventsFor(1000);
    EXPECT_EQ(w->EF(0)->Text(), "") << "not before 1.5 seconds";
    kvtest::RunEventsFor(900);
    EXPECT_EQ(w->EF(0)->Text(), "曲名");
    EXPECT_EQ(w->EF(1)->Text(), "作曲家/解説");
    for (plat::Control* c : std::vector<plat::Control*>{w->SL(0), w->SL(1), w->GB(1), w->GB(2), w->LB0(), w->NPP()})
        EXPECT_TRUE(c->Visible()) << c->Name;
    for (int64_t i = 0; i <= 11; ++i) EXPECT_TRUE(w->SLN(i)->Visible()) << "SLN " << i;
    EXPECT_FALSE(w->NoteChanged);
    EXPECT_EQ(w->DelayTimer()->RunMode(), 0) << "a one-shot timer";
}

TEST_F(ShellTest, SecondStageKeepsAScoreOpenedMeanwhile) {
    // A score came in before the timer: its title, comment and changed flag stay.
    w->EF(0)->SetEnabled(true);
    w->EF(0)->SetText("ふるさと");
    w->NoteChanged = true;
    w->DelayTimer_Action(*w->DelayTimer());
    EXPECT_EQ(w->EF(0)->Text(), "ふるさと");
    EXPECT_EQ(w->EF(1)->Text(), "作曲家/解説");
    EXPECT_TRUE(w->NoteChanged);
}

TEST_F(ShellTest, SecondStagePlaceholdersAreNoEdit) {
    // Even in enabled areas, where setting a text marks the score, the placeholders don't.
    w->EF(0)->SetEnabled(true);
    w->EF(1)->SetEnabled(true);
    w->NoteChanged = false;
    w->DelayTimer_Action(*w->DelayTimer());
    EXPECT_EQ(w->EF(0)->Text(), "曲名");
    EXPECT_FALSE(w->NoteChanged);
}

TEST_F(ShellTest, ScoreFilesDroppedOnTheWindowAreAcceptedFromTheStart) {
    QTemporaryDir folder;
    auto accepted = [&](const QString& name) {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(file.fileName())});
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w->widget(), &enter);
        return enter.isAccepted();
    };
    EXPECT_TRUE(accepted("Lied.note"));
    EXPECT_TRUE(accepted("LIED.NOTE"));
    EXPECT_FALSE(accepted("Lied.txt"));
}

TEST_F(ShellTest, CloseRunsItsStepsAndClosesTheWindow) {
    ASSERT_FALSE(w->IsClosed());
    w->Close();
    EXPECT_TRUE(w->IsClosed());
    EXPECT_EQ(kvtest::ShellProblems(), std::vector<std::string>{});
}

// A preferences file that is not what it should be: start-up goes on with start values.
class BadPreferences : public ShellTest, public ::testing::WithParamInterface<const char*> {
protected:
    void BeforeOpening() override {
        QDir().mkpath(QString::fromStdString(ConfigPath("Kalvendora")));
        QFile file(QString::fromStdString(ConfigPath("Kalvendora/Kalvendora.json")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(GetParam());
    }
};

TEST_P(BadPreferences, StartUpGoesOnWithValuesInRange) {
    EXPECT_EQ(Checked(*w, &kv::MW::patt, 41), std::vector<int64_t>{8}) << "the opening ran to its end";
    EXPECT_EQ(w->DelayTimer()->RunMode(), 1);
    EXPECT_GE(w->backFlag, 0);
    EXPECT_LT(w->backFlag, kv::kBodyStyleCount);
    EXPECT_EQ(w->Backdrop(), kv::BodyStyleOf(w->backFlag).picture());
    EXPECT_EQ(w->ST(26)->Text(), kv::BodyStyleOf(w->backFlag).name);
    EXPECT_TRUE(w->keyboardFlag == 0 || w->keyboardFlag == 1);
    // The window stands on a screen.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(screen.intersects(QRect(w->Left(), w->Top(), w->Width(), w->Height())));
}

INSTANTIATE_TEST_SUITE_P(Files, BadPreferences,
                         ::testing::Values("", "{not json", "[1, 2, 3]", "{\"backFlag\": \"drei\", \"keyboardFlag\": []}",
                                           "{\"backFlag\": 99, \"keyboardFlag\": 7, \"MWLeft\": -90000, \"MWTop\": 90000}",
                                           "{\"backFlag\": -4, \"keyboardFlag\": -1, \"Sl0Value\": 1e300}"));

}  // namespace
