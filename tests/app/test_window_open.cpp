// The main window's opening, its second stage 1.5 seconds later, and its closing.

#include <QDir>
#include <QDragEnterEvent>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QScreen>
#include <QTimer>
#include <QTemporaryDir>
#include <QUrl>

#include "app/body_style.h"
#include "app/groval_module.h"
#include "files/file_io.h"
#include "files/preferences.h"
#include "files/score_documents.h"
#include "pictures/pictures.h"
#include "platform/canvas.h"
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
    // Armed as the opening arms it, from here, where the test's clock starts: a busy machine
    // may take longer over building the window than the stage waits. A loop timer started
    // before it and due sooner ends while the stage has still to come.
    ASSERT_EQ(w->DelayTimer()->Period(), 1500);
    int stages = 0;
    kv::MW::HandlerTrace = [&](std::string_view h, plat::Control&) { stages += h == "DelayTimer_Action"; };
    QEventLoop before;
    QTimer::singleShot(1400, Qt::PreciseTimer, &before, &QEventLoop::quit);
    w->DelayTimer()->SetRunMode(1);
    before.exec();
    EXPECT_EQ(stages, 0) << "not before 1.5 seconds";
    EXPECT_TRUE(kvtest::RunEventsUntil([&] { return stages > 0; }, 5000));
    kv::MW::HandlerTrace = nullptr;
    EXPECT_EQ(stages, 1);
    EXPECT_EQ(w->EF(0)->Text(), "曲名");
    EXPECT_EQ(w->EF(1)->Text(), "作曲家/解説");
    for (plat::Control* c : std::vector<plat::Control*>{w->SL(0), w->SL(1), w->GB(1), w->GB(2), w->LB0(), w->NPP()})
        EXPECT_TRUE(c->Visible()) << c->Name;
    for (int64_t i = 0; i <= 11; ++i) EXPECT_TRUE(w->SLN(i)->Visible()) << "SLN " << i;
    EXPECT_FALSE(w->NoteChanged);
    EXPECT_EQ(w->DelayTimer()->RunMode(), 0) << "a one-shot timer";
}

TEST_F(ShellTest, ThePatternPictureAndItsLabelShowTheCurrentPatternFromTheStart) {
    // Pattern 08, checked in the menu bar and the one chord input writes, is what shows:
    // at the opening and still after its second stage.
    for (const char* moment : {"opened", "after the second stage"}) {
        SCOPED_TRACE(moment);
        ASSERT_EQ(w->cordPat, 8);
        EXPECT_EQ(w->PatCV()->Backdrop(), kv::PT08());
        EXPECT_EQ(w->ST(27)->Text(), "愛の讃歌");
        plat::MenuItem base;
        w->PatCV_ConstructContextualMenu(*w->PatCV(), base, 5, 5);
        std::vector<std::string> marked;
        for (int64_t i = 0; i < base.Count(); ++i)
            if (base.Item(i)->Checked) marked.push_back(base.Item(i)->Text);
        EXPECT_EQ(marked, std::vector<std::string>{"08：愛の讃歌"});
        w->DelayTimer()->SetRunMode(0);
        w->DelayTimer_Action(*w->DelayTimer());
    }
    EXPECT_TRUE(w->PatCV()->Visible());
    EXPECT_FALSE(w->NoteChanged);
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

TEST_F(ShellTest, AScoreOpenedAtStartUpKeepsItsEmptyTextsAndSavesThem) {
    QTemporaryDir folder;
    const QString file = folder.filePath("leer.note");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("136,144,0,60,60,0,0,0,9,4,C494 ;;;0;0;7;0;0;;2\n");
    }
    ASSERT_TRUE(kv::OpenScoreDocument(*w, file.toStdString()));
    kvtest::RunEventsFor(1700);  // the second stage of the opening has run
    ASSERT_TRUE(w->NPP()->Visible());
    EXPECT_EQ(w->EF(0)->Text(), "");
    EXPECT_EQ(w->EF(1)->Text(), "");
    const std::string saved = folder.filePath("wieder.note").toStdString();
    kv::FileDialogs::ChooseSaveFile = [&](const std::string&, const std::string&) { return saved; };
    w->SaveFile();
    kv::FileDialogs::ChooseSaveFile = nullptr;
    QFile back(QString::fromStdString(saved));
    ASSERT_TRUE(back.open(QIODevice::ReadOnly));
    const std::string line = back.readAll().toStdString();
    EXPECT_EQ(line.substr(line.find(';'), 4), ";;;0") << line;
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
                                           "{\"backFlag\": -4, \"keyboardFlag\": -1, \"Sl0Value\": 1e300}",
                                           "{\"MWLeft\": 2147483647, \"MWTop\": 2147483600}",
                                           "{\"MWLeft\": -2147483648, \"MWTop\": -2147483648}",
                                           "{\"MWLeft\": 9223372036854775807, \"MWTop\": -9223372036854775808}"));

// A preferences file written before the window opens.
class StoredPreferences : public ShellTest {
protected:
    void Store(const std::string& text) {
        QDir().mkpath(QString::fromStdString(ConfigPath("Kalvendora")));
        QFile file(QString::fromStdString(ConfigPath("Kalvendora/Kalvendora.json")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.data(), static_cast<qint64>(text.size()));
    }
    std::string Read(const std::string& name) const {
        QFile file(QString::fromStdString(ConfigPath("Kalvendora/" + name)));
        if (!file.open(QIODevice::ReadOnly)) return "<missing>";
        return file.readAll().toStdString();
    }
    void TearDown() override {
        kv::GrovalModule::printerSetupStr.clear();
        ShellTest::TearDown();
    }
};

// Cut short: the closing brace is gone, every member before it stands whole.
constexpr char kCutShort[] =
    "{\"MWLeft\":40,\"MWTop\":30,\"keyboardFlag\":1,\"Sl0Value\":3,\"Sl1Value\":12,\"backFlag\":4,"
    "\"printerSetupStr\":\"c2V0dXA=\"";

class DamagedPreferences : public StoredPreferences {
    void BeforeOpening() override { Store(kCutShort); }
};

TEST_F(DamagedPreferences, ReadableValuesStayAndTheFileIsCopiedBeforeItIsReplaced) {
    EXPECT_EQ(w->keyboardFlag, 1);
    EXPECT_EQ(w->key[0], 50) << "US key codes";
    EXPECT_EQ(w->SL(0)->Value(), 3);
    EXPECT_EQ(w->SL(1)->Value(), 12);
    EXPECT_EQ(w->backFlag, 4);
    EXPECT_EQ(w->Backdrop(), kv::PianoBack4());
    EXPECT_EQ(kv::GrovalModule::printerSetupStr, "setup");
    ASSERT_EQ(kvtest::ShellProblems().size(), 1u);
    EXPECT_NE(kvtest::ShellProblems()[0].find("Kalvendora.json"), std::string::npos);

    w->PrefFile("save");
    EXPECT_EQ(Read("Kalvendora.json.damaged"), kCutShort);
    std::string problem;
    const kv::PrefValues saved = kv::PrefFromJson(Read("Kalvendora.json"), kv::PrefValues{}, &problem);
    EXPECT_TRUE(problem.empty()) << problem;
    EXPECT_EQ(saved.keyboardFlag, 1);
    EXPECT_EQ(saved.Sl0Value, 3);
    EXPECT_EQ(saved.Sl1Value, 12);
    EXPECT_EQ(saved.backFlag, 4);
    EXPECT_EQ(saved.printerSetupStr, "setup");
    // The new file is sound: a second save keeps no further copy.
    w->PrefFile("save");
    EXPECT_EQ(Read("Kalvendora.json.damaged2"), "<missing>");
}

class OutOfRangePreferences : public StoredPreferences {
    void BeforeOpening() override { Store("{\"backFlag\":15,\"keyboardFlag\":-1}"); }
};

TEST_F(OutOfRangePreferences, ABodyStyleOutsideTheTableShowsStyleZero) {
    EXPECT_EQ(w->backFlag, 0);
    EXPECT_EQ(w->Backdrop(), kv::PianoBack0());
    EXPECT_EQ(w->ST(26)->Text(), "キーボード");
    EXPECT_EQ(w->key[0], 50) << "any layout other than 0 is the US one";
}

class FarPreferences : public StoredPreferences {
    void BeforeOpening() override { Store("{\"MWLeft\":9223372036854775807,\"MWTop\":2147483647}"); }
};

TEST_F(FarPreferences, APositionFarOffIsBroughtOnScreenAndWrittenBackSound) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(screen.contains(QPoint(w->Left(), w->Top())));
    w->PrefFile("save");
    const kv::PrefValues saved = kv::PrefFromJson(Read("Kalvendora.json"), kv::PrefValues{});
    EXPECT_EQ(saved.MWLeft, w->Left());
    EXPECT_EQ(saved.MWTop, w->Top());
}

}  // namespace
