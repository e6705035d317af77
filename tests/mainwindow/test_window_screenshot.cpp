// The whole window drawn off screen as it stands after its second stage of opening: its
// size, the pictures of its canvases at their places, the glyphs of every caption, and a
// screenshot of each page of the entry panel in the build tree.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFontInfo>
#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <QWidget>

#include <string>
#include <vector>

#include "files/pref_window.h"
#include "mainwindow/mw.h"
#include "platform/bevel_button.h"
#include "platform/canvas.h"
#include "platform/group_box.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "platform/page_panel.h"
#include "platform/popup_menu.h"
#include "platform/push_button.h"
#include "platform/radio_button.h"
#include "platform/text_area.h"
#include "platform/text_field.h"
#include "platform/timer.h"
#include "tests/window_fixture.h"

namespace kv {
namespace {

// A window opened and shown as at start-up.
class OpenedWindow : public ShownWindowTest<OpenedWindow> {
protected:
    QImage Shot() { return w().widget()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // Writes the picture to <build>/screenshots (the test program lies in <build>/bin).
    static void Save(const QImage& shot, const char* name) {
        QDir dir(QCoreApplication::applicationDirPath());
        dir.cdUp();
        ASSERT_TRUE(dir.mkpath("screenshots"));
        const QString path = dir.filePath(QString("screenshots/") + name);
        ASSERT_TRUE(shot.save(path)) << path.toStdString();
    }
};

std::string Str(const plat::Control& c) {
    return c.Index == plat::Control::kSingleIndex ? c.Name : c.Name + "(" + std::to_string(c.Index) + ")";
}

// The share of the canvas's opaque picture pixels that the screenshot shows unchanged at
// the canvas's place.
double PictureShown(const QImage& shot, const plat::Canvas& canvas) {
    const QImage picture = canvas.Backdrop()->drawable().convertToFormat(QImage::Format_ARGB32);
    int opaque = 0, same = 0;
    for (int y = 0; y < picture.height(); y += 2) {
        for (int x = 0; x < picture.width(); x += 2) {
            const QRgb p = picture.pixel(x, y);
            if (qAlpha(p) != 255) continue;
            ++opaque;
            const QRgb s = shot.pixel(canvas.Left() + x, canvas.Top() + y);
            if (std::abs(qRed(s) - qRed(p)) + std::abs(qGreen(s) - qGreen(p)) + std::abs(qBlue(s) - qBlue(p)) <= 6)
                ++same;
        }
    }
    return opaque ? static_cast<double>(same) / opaque : 0.0;
}

// The texts each member shows, with the font that shows them.
struct Shown {
    const plat::Control* control;
    QFont font;
    std::string text;
};

std::vector<Shown> TextsOf(plat::Control& c) {
    std::vector<Shown> out;
    if (!c.widget()) return out;
    const QFont font = c.widget()->font();
    auto add = [&](const std::string& t) {
        if (!t.empty()) out.push_back({&c, font, t});
    };
    if (auto* l = dynamic_cast<plat::Label*>(&c)) add(l->Text());
    if (auto* b = dynamic_cast<plat::BevelButton*>(&c)) add(b->Caption());
    if (auto* g = dynamic_cast<plat::GroupBox*>(&c)) add(g->Caption());
    if (auto* r = dynamic_cast<plat::RadioButton*>(&c)) add(r->Caption());
    if (auto* p = dynamic_cast<plat::PushButton*>(&c)) add(p->Caption());
    if (auto* f = dynamic_cast<plat::TextField*>(&c)) add(f->Text());
    if (auto* a = dynamic_cast<plat::TextArea*>(&c)) add(a->Text());
    if (auto* m = dynamic_cast<plat::PopupMenu*>(&c))
        for (int64_t i = 0; i < m->ListCount(); ++i) add(m->List(i));
    if (auto* list = dynamic_cast<plat::ListBox*>(&c))
        for (int col = 0; col < list->ColumnCount(); ++col) add(list->Heading(col));
    return out;
}

// Whether some pixel of the rectangle is yellow (the row names and the position letters).
bool YellowIn(const QImage& shot, int left, int top, int right, int bottom) {
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) {
            const QRgb p = shot.pixel(x, y);
            if (qRed(p) > 190 && qGreen(p) > 190 && qBlue(p) < 150) return true;
        }
    return false;
}

TEST_F(OpenedWindow, NotePageScreenshotShowsEveryPictureInPlace) {
    ASSERT_EQ(w().NPP()->Value(), 0);
    const QImage shot = Shot();
    EXPECT_EQ(shot.width(), 1520);
    EXPECT_EQ(shot.height(), 670);
    Save(shot, "main-window.png");
    // Canvases that nothing covers show their whole picture; the staff's canvases carry
    // drawing of their own, and labels stand on the display panels.
    for (plat::Canvas* c : {w().PianoCV(), w().PlayCV(0), w().PlayCV(1), w().PlayCV(2), w().PlayCV(3),
                            w().PlayCV(6), w().SystemCV(0), w().SystemCV(2), w().SpeakerCV(), w().BCV(),
                            w().RMCV(), w().DCanvas(0)}) {
        EXPECT_GE(PictureShown(shot, *c), 0.98) << Str(*c);
    }
    EXPECT_GE(PictureShown(shot, *w().DCanvas(1)), 0.6) << "the key-name panel";
    EXPECT_GE(PictureShown(shot, *w().HMCV()), 0.6) << "the staff head";
    // The row names of the tuning table stand on their rows: a letter beside the natural
    // notes, only a colon (further right) beside the sharps.
    for (int row = 0; row < 12; ++row) {
        const bool natural = row == 0 || row == 2 || row == 4 || row == 5 || row == 7 || row == 9 || row == 11;
        const int top = 338 - 20 * row;
        EXPECT_EQ(YellowIn(shot, 1181, top + 2, 1196, top + 17), natural) << "row " << row;
    }
}

TEST_F(OpenedWindow, ChordPageScreenshot) {
    w().ChangeBB_Action(*w().ChangeBB(1));
    const QImage shot = Shot();
    // The chord page's buttons show in place of the note page's.
    EXPECT_FALSE(w().NBB(4)->widget()->isVisible());
    EXPECT_TRUE(w().CTBB(4)->widget()->isVisible());
    EXPECT_TRUE(w().GB(1)->widget()->isVisible());
    w().ChangeBB_Action(*w().ChangeBB(0));
    // "HML" stands letter above letter in its narrow label, each beside its radio button.
    for (int line = 0; line < 3; ++line) {
        const int top = 298 + 18 * line;
        EXPECT_TRUE(YellowIn(shot, 77, top, 93, top + 15)) << "line " << line;
    }
    EXPECT_FALSE(YellowIn(shot, 77, 298 + 54, 93, 298 + 57)) << "a fourth line";
    Save(shot, "main-window-chord-page.png");
    EXPECT_GE(PictureShown(shot, *w().PatCV()), 0.9) << "the pattern picture under its title";
}

// Both pages in edit mode, the preferences window and the longest menus, each saved
// beside the play-mode screenshots: each is drawn, at its size.
TEST_F(OpenedWindow, EditModePreferencesAndMenuScreenshots) {
    w().RBT(1)->SetValue(true);
    w().RBT_Action(*w().RBT(1));
    for (int page : {0, 1}) {
        w().ChangeBB_Action(*w().ChangeBB(page));
        const QImage shot = Shot();
        EXPECT_EQ(shot.size(), QSize(1520, 670));
        Save(shot, page == 0 ? "main-window-edit.png" : "main-window-chord-page-edit.png");
    }
    w().ChangeBB_Action(*w().ChangeBB(0));
    w().RBT(0)->SetValue(true);
    w().RBT_Action(*w().RBT(0));

    PrefWindow& prefs = ThePrefWindow();
    prefs.Show();
    const QImage pref = prefs.frame()->grab().toImage();
    EXPECT_GE(pref.width(), 350);
    EXPECT_GE(pref.height(), 220);
    Save(pref, "preferences-window.png");
    prefs.Close();

    QMenuBar* bar = w().frame()->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    for (QAction* title : bar->actions()) {
        QMenu* menu = title->menu();
        if (!menu || menu->actions().size() < 30) continue;
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(title).center());
        ASSERT_TRUE(menu->isVisible()) << title->text().toStdString();
        const int index = static_cast<int>(bar->actions().indexOf(title));
        Save(menu->grab().toImage(), ("menu-" + std::to_string(index) + ".png").c_str());
        menu->close();
    }
}

// Every text of every member, hidden ones included, in a Japanese font that has a glyph
// for each of its characters: nothing falls back to a replacement box.
TEST_F(OpenedWindow, EveryCaptionHasRealGlyphs) {
    const QStringList japanese = {"IPAGothic", "IPAPGothic", "Noto Sans CJK JP", "Noto Sans JP", "TakaoGothic",
                                  "VL Gothic", "Noto Sans Mono CJK JP"};
    int texts = 0, nonAscii = 0;
    for (plat::Control* c : w().Controls()) {
        for (const Shown& s : TextsOf(*c)) {
            ++texts;
            const QString family = QFontInfo(s.font).family();
            EXPECT_TRUE(japanese.contains(family)) << Str(*s.control) << " in " << family.toStdString();
            const QFontMetrics metrics(s.font);
            const QString text = QString::fromStdString(s.text);
            for (const QChar ch : text) {
                if (ch.unicode() < 0x20) continue;  // line breaks and tabs
                if (ch.unicode() > 0x7F) ++nonAscii;
                EXPECT_TRUE(metrics.inFont(ch)) << Str(*s.control) << ": U+" << std::hex << static_cast<int>(ch.unicode()) << " of \""
                                                << s.text.substr(0, 60) << "\"";
            }
        }
    }
    EXPECT_GT(texts, 150);
    EXPECT_GT(nonAscii, 300);
}

}  // namespace
}  // namespace kv
