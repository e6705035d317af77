// The whole window as a user reads it, rendered off screen on both pages of the entry panel
// in play and in edit mode: every caption whole in the room its control gives it and under
// no sibling, every text at a readable contrast with what lies behind it, every button icon
// whole on its button.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QMenu>
#include <QTest>
#include <QToolTip>
#include <QComboBox>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/body_style.h"
#include "editing/signature_tables.h"
#include "mainwindow/mw.h"
#include "pictures/pictures.h"
#include "platform/bevel_button.h"
#include "platform/canvas.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "platform/page_panel.h"
#include "platform/popup_menu.h"
#include "platform/push_button.h"
#include "platform/radio_button.h"
#include "platform/text_area.h"
#include "platform/text_field.h"
#include "platform/timer.h"
#include "sound/instrument_table.h"
#include "sound/tempo_volume.h"
#include "tests/window_fixture.h"

namespace kv {
namespace {

std::string Str(const plat::Control& c) {
    return c.Index == plat::Control::kSingleIndex ? c.Name : c.Name + "(" + std::to_string(c.Index) + ")";
}

// WCAG relative luminance and contrast ratio.
double Luminance(QColor c) {
    auto channel = [](double v) {
        v /= 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}
double Contrast(QColor a, QColor b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
// Large text (18 pt, or 14 pt bold, at 96 dpi) needs 3:1; other text 4.5:1.
double Needed(const QFont& f) {
    const int px = f.pixelSize();
    return (px >= 24 || (f.bold() && px >= 19)) ? 3.0 : 4.5;
}

// Where the window shows a text: a rectangle in window pixels and its colour in the state
// the control is in.
struct Caption {
    plat::Control* control;
    QString text;
    QRect room;   // window pixels the control gives the text
    QRect shown;  // window pixels the text takes
    QFont font;
    QColor color;
    QColor face;  // the control's own face behind the text, when it paints one
    bool ownFace = false;
    Qt::Alignment align = Qt::AlignLeft;
};

QPalette::ColorGroup Group(const QWidget* w) { return w->isEnabled() ? QPalette::Active : QPalette::Disabled; }

QPoint InWindow(const QWidget* w, const QWidget* window) { return w->mapTo(window, QPoint(0, 0)); }

// A single line set in `room` by alignment, as the layer sets labels and captions.
QRect LineIn(const QRect& room, const QFont& font, const QString& text, Qt::Alignment align, bool vcentre) {
    const QFontMetricsF m(font);
    const int w = static_cast<int>(std::ceil(m.horizontalAdvance(text)));
    const int h = static_cast<int>(std::ceil(m.height()));
    int x = room.left();
    if (align & Qt::AlignHCenter) x = room.left() + (room.width() - w) / 2;
    if (align & Qt::AlignRight) x = room.right() + 1 - w;
    const int y = vcentre ? room.top() + (room.height() - h) / 2 : room.top();
    return {x, y, w, h};
}

std::vector<Caption> CaptionsOf(plat::Control& c, const QWidget* window) {
    std::vector<Caption> out;
    QWidget* w = c.widget();
    if (!w || !w->isVisible()) return out;
    const QPoint at = InWindow(w, window);
    if (auto* l = dynamic_cast<plat::Label*>(&c)) {
        if (l->Text().empty()) return out;
        const QColor color = w->palette().color(Group(w), QPalette::WindowText);
        const QString text = QString::fromStdString(l->Text());
        if (l->Multiline()) {
            // Each wrapped line must stand inside the label.
            QTextLayout layout(text, w->font());
            QTextOption option;
            option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
            layout.setTextOption(option);
            layout.beginLayout();
            int lines = 0;
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(w->width());
                ++lines;
            }
            layout.endLayout();
            const int pitch = l->LineHeight() > 0 ? l->LineHeight() : QFontMetrics(w->font()).lineSpacing();
            const QRect room(at, w->size());
            out.push_back({&c, text, room, QRect(at, QSize(w->width(), lines * pitch - (pitch - QFontMetrics(w->font()).height()))),
                           w->font(), color, QColor()});
            return out;
        }
        const QRect room = l->TextRoom().translated(at);
        const QFont font = l->ShownFont();
        const Qt::Alignment align = plat::HorizontalAlignment(l->TextAlignment());
        out.push_back({&c, text, room, LineIn(room, font, text, align, false), font, color, QColor(), false, align});
        return out;
    }
    if (auto* b = dynamic_cast<plat::BevelButton*>(&c)) {
        if (b->Caption().empty()) return out;
        const QRect room = b->CaptionRoom().translated(at);
        const QFont font = b->CaptionFont();
        const Qt::Alignment align = b->CaptionAlignment() == 3 ? Qt::AlignHCenter
                                    : b->CaptionAlignment() == 1 ? Qt::AlignRight : Qt::AlignLeft;
        const QString text = QString::fromStdString(b->ShownCaption());
        const plat::Color tc = b->TextColor();
        out.push_back({&c, text, room, LineIn(room, font, text, align, true), font, QColor(tc.r, tc.g, tc.b),
                       QColor(214, 214, 214), true, align});
        return out;
    }
    auto plain = [&](const std::string& t, QPalette::ColorRole fg, QPalette::ColorRole bg, int margin) {
        if (t.empty()) return;
        const QString text = QString::fromStdString(t);
        const QRect room = QRect(at, w->size()).adjusted(margin, 0, -margin, 0);
        const QPalette pal = w->palette();
        out.push_back({&c, text, room, LineIn(room, w->font(), text, Qt::AlignLeft, true), w->font(),
                       pal.color(Group(w), fg), pal.color(Group(w), bg), true});
    };
    if (auto* p = dynamic_cast<plat::PushButton*>(&c)) plain(p->Caption(), QPalette::ButtonText, QPalette::Button, 4);
    if (auto* m = dynamic_cast<plat::PopupMenu*>(&c)) plain(m->Text(), QPalette::ButtonText, QPalette::Button, 4);
    if (auto* f = dynamic_cast<plat::TextField*>(&c)) plain(f->Text(), QPalette::Text, QPalette::Base, 1);
    if (auto* a = dynamic_cast<plat::TextArea*>(&c)) plain(a->Text(), QPalette::Text, QPalette::Base, 1);
    return out;
}

// The members stacked above `w` among its siblings, visible, in window pixels.
std::vector<std::pair<QWidget*, QRect>> Above(const QWidget* w, const QWidget* window) {
    std::vector<std::pair<QWidget*, QRect>> out;
    const QWidget* parent = w->parentWidget();
    if (!parent) return out;
    const QObjectList& all = parent->children();
    for (qsizetype i = all.indexOf(const_cast<QWidget*>(w)) + 1; i < all.size(); ++i) {
        auto* s = qobject_cast<QWidget*>(all[i]);
        if (s && s->isVisible() && !s->isWindow()) out.push_back({s, QRect(InWindow(s, window), s->size())});
    }
    return out;
}

// The part of the picture that is not transparent.
QRect Opaque(const QImage& image) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QRect r;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(argb.pixel(x, y)) != 0) r |= QRect(x, y, 1, 1);
    return r;
}

class WindowAsRead : public ShownWindowTest<WindowAsRead> {
protected:
    static void SetUpTestSuite() {
        ShownWindowTest::SetUpTestSuite();
        // A loaded score's title and comment, which must read in either mode.
        window->EF(0)->SetText("朝の歌");
        window->EF(1)->SetText("作曲家/解説");
        window->EFC()->SetText("C F G7 C");
    }

    struct State {
        const char* name;
        int page;
        bool edit;
    };
    static constexpr State kStates[] = {
        {"note page, play mode", 0, false},
        {"chord page, play mode", 1, false},
        {"note page, edit mode", 0, true},
        {"chord page, edit mode", 1, true},
    };
    void Enter(const State& s) {
        w().ChangeBB_Action(*w().ChangeBB(s.page));
        w().RBT(s.edit ? 1 : 0)->SetValue(true);
        w().RBT_Action(*w().RBT(s.edit ? 1 : 0));
        ASSERT_EQ(w().NPP()->Value(), s.page);
    }
    QWidget* Top() { return w().widget(); }
};

// The window's pixels of `area` as they are drawn without the control's text: a label
// hidden, a button without its caption.
QImage WithoutText(plat::Control& c, const QRect& area, QWidget* top) {
    QImage out;
    if (auto* button = dynamic_cast<plat::BevelButton*>(&c)) {
        const std::string caption = button->Caption();
        button->SetCaption("");
        out = top->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
        button->SetCaption(caption);
    } else {
        c.widget()->hide();
        out = top->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
        c.widget()->show();
    }
    return out;
}

int Difference(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

// The pixels where the text covers at least a third of the pixel, in `area`'s coordinates:
// from the window drawn with and without it where the text's colour stands out from what
// lies behind, or from the text drawn alone.
constexpr double kInked = 0.34;
QRect InkOf(const QImage& with, const QImage& without, QColor color) {
    QRect ink;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x) {
            const int full = Difference(color.rgb(), without.pixel(x, y));
            if (full >= 90 && Difference(with.pixel(x, y), without.pixel(x, y)) >= kInked * full) ink |= QRect(x, y, 1, 1);
        }
    return ink;
}

// The ink of the text drawn alone in `font`, on a line that starts at a whole pixel.
QRect WholeInk(const QFont& font, const QString& text) {
    const QFontMetrics m(font);
    QImage image(m.horizontalAdvance(text) + 4 * m.height(), 4 * m.height(), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(QRect(2 * m.height(), m.height(), image.width(), m.height() * 2), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    }
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (255 - qGray(image.pixel(x, y)) >= kInked * 255) ink |= QRect(x, y, 1, 1);
    return ink;
}

// What the text really paints lies in its room, clear of the room's sides (a text cut at
// a side reaches it), as wide as the text the control reports and with all the ink of
// its glyphs, none cut at the top or the foot; false when the text paints nothing that
// shows.
bool ExpectPaintedInside(const Caption& cap, QWidget* top) {
    plat::Control* c = cap.control;
    const QRect area = QRect(InWindow(c->widget(), top), c->widget()->size()).adjusted(-2, -2, 2, 2);
    const QImage with = top->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage without = WithoutText(*c, area, top);
    const QRect ink = InkOf(with, without, cap.color).translated(area.topLeft());
    if (ink.isEmpty()) return false;
    const std::string who = Str(*c) + " \"" + cap.text.toStdString() + "\"";
    const bool clearLeft = (cap.align & Qt::AlignLeft) || ink.left() > cap.room.left();
    const bool clearRight = (cap.align & Qt::AlignRight) || ink.right() < cap.room.right();
    EXPECT_TRUE(cap.room.contains(ink) && clearLeft && clearRight)
        << who << " paints at " << ink.x() << "," << ink.y() << " " << ink.width() << "×" << ink.height()
        << ", its room " << cap.room.x() << "," << cap.room.y() << " " << cap.room.width() << "×" << cap.room.height();
    EXPECT_LE(ink.width(), cap.shown.width() + 2) << who;
    EXPECT_GE(ink.width(), cap.shown.width() / 2) << who;
    // Ink that reaches the room's top or foot has all the rows of the glyphs drawn alone.
    const QRect whole = WholeInk(cap.font, cap.text);
    if (ink.top() <= cap.room.top() || ink.bottom() >= cap.room.bottom()) {
        EXPECT_GE(ink.height(), whole.height()) << who << " loses " << whole.height() - ink.height() << " rows of its glyphs: ink " << ink.y() << "+" << ink.height() << " whole " << whole.y() << "+" << whole.height() << " room " << cap.room.y() << "+" << cap.room.height() << " px " << cap.font.pixelSize();
    }
    return true;
}

// The room lies inside the control, the text inside the room, and no sibling above on it.
void ExpectWhole(const Caption& cap, const QWidget* top) {
    plat::Control* c = cap.control;
    const std::string who = Str(*c) + " \"" + cap.text.toStdString() + "\"";
    EXPECT_TRUE(QRect(InWindow(c->widget(), top), c->widget()->size()).contains(cap.room)) << who;
    EXPECT_LE(cap.shown.width(), cap.room.width()) << who << " is wider than its room";
    EXPECT_LE(cap.shown.height(), cap.room.height() + 1) << who << " is taller than its room";
    EXPECT_TRUE(cap.room.adjusted(-1, -1, 1, 1).contains(cap.shown)) << who;
    for (const auto& [sibling, rect] : Above(c->widget(), top))
        EXPECT_FALSE(rect.intersects(cap.shown)) << who << " lies under a sibling at " << rect.x() << "," << rect.y();
}

TEST_F(WindowAsRead, EveryCaptionIsWholeInItsRoomAndUnderNoSibling) {
    for (const State& s : kStates) {
        SCOPED_TRACE(s.name);
        Enter(s);
        int checked = 0;
        for (plat::Control* c : w().Controls()) {
            for (const Caption& cap : CaptionsOf(*c, Top())) {
                ++checked;
                ExpectWhole(cap, Top());
                // Fitted captions stay readable; a room that would need less is a layout fault.
                if (dynamic_cast<plat::Label*>(c) || dynamic_cast<plat::BevelButton*>(c)) {
                    EXPECT_GE(cap.font.pixelSize(), 8) << Str(*c) << " \"" << cap.text.toStdString() << "\"";
                }
            }
        }
        EXPECT_GT(checked, 90);
    }
}

// Texts the program writes at run time fit as the design texts do: every instrument family
// and instrument, every tempo name and number, every key name, the playing and loading
// messages.
TEST_F(WindowAsRead, RunTimeCaptionsAreWholeToo) {
    Enter(kStates[0]);
    auto tryLabel = [&](plat::Label* l, const std::string& text) {
        const std::string was = l->Text();
        const bool shown = l->Visible();
        l->SetText(text);
        l->SetVisible(true);
        for (const Caption& cap : CaptionsOf(*l, Top())) {
            ExpectWhole(cap, Top());
            ExpectPaintedInside(cap, Top());
        }
        l->SetText(was);
        l->SetVisible(shown);
    };
    auto tryButton = [&](plat::BevelButton* b, std::string_view text) {
        const std::string was = b->Caption();
        b->SetCaption(std::string(text));
        for (const Caption& cap : CaptionsOf(*b, Top())) {
            ExpectWhole(cap, Top());
            ExpectPaintedInside(cap, Top());
        }
        b->SetCaption(was);
    };
    for (int64_t f = 0; f < kFamilyRowCount; ++f)
        if (HasInstrumentFamily(f)) tryButton(w().BBI0(), InstrumentFamilyName(f));
    for (const InstrumentEntry& e : InstrumentTable()) tryButton(w().BBI1(), e.name);
    for (int64_t step = 0; step < 16; ++step) {
        const auto tempo = TempoOfStep(step);
        ASSERT_TRUE(tempo);
        tryLabel(w().ST(11), tempo->name);
        tryLabel(w().ST(5), tempo->shown);
    }
    for (int64_t key = 0; key <= 14; ++key) tryLabel(w().ST(34), KeyNameOf(key));
    for (int64_t message : {7, 13, 17}) tryLabel(w().ST(message), w().ST(message)->Text());
}

// The names the window itself writes, chosen as the user chooses them: each tuning's
// name over the tuning table, each body style's name on the stage label, in its own look.
TEST_F(WindowAsRead, TuningAndBodyStyleNamesKeepTheirInkInTheirRoom) {
    for (const State& s : {kStates[0], kStates[3]}) {
        SCOPED_TRACE(s.name);
        Enter(s);
        plat::PopupMenu& tunings = *w().PMS();
        const int64_t was = tunings.ListIndex();
        for (int64_t row = 0; row < tunings.ListCount(); ++row) {
            tunings.SimulateChoice(row);
            ASSERT_EQ(w().ST(35)->Text(), tunings.List(row));
            for (const Caption& cap : CaptionsOf(*w().ST(35), Top())) EXPECT_TRUE(ExpectPaintedInside(cap, Top()));
        }
        tunings.SimulateChoice(was);
        for (int64_t style = 0; style < kBodyStyleCount; ++style) {
            w().SetBodyStyle(style);
            ASSERT_EQ(w().ST(26)->Text(), BodyStyleOf(style).name);
            for (const Caption& cap : CaptionsOf(*w().ST(26), Top())) EXPECT_TRUE(ExpectPaintedInside(cap, Top()));
        }
        w().SetBodyStyle(0);
    }
}

// No caption is fitted below a readable size. An instrument menu whose name its room
// cannot hold even so shows it cut with "…", and whole in its tooltip and its open list.
TEST_F(WindowAsRead, InstrumentNamesStayReadableCutWithTheirWholeNameAtHand) {
    Enter(kStates[0]);
    int elided = 0;
    auto check = [&](plat::BevelButton& b) {
        const std::string whole = b.Caption();
        const std::string shown = b.ShownCaption();
        for (const Caption& cap : CaptionsOf(b, Top())) {
            EXPECT_GE(cap.font.pixelSize(), 8) << Str(b) << " \"" << whole << "\"";
            ExpectWhole(cap, Top());
            ExpectPaintedInside(cap, Top());
        }
        QWidget* view = b.widget();
        const QPoint centre = view->rect().center();
        QHelpEvent help(QEvent::ToolTip, centre, view->mapToGlobal(centre));
        QApplication::sendEvent(view, &help);
        if (shown == whole) {
            EXPECT_FALSE(QToolTip::isVisible()) << whole;
            return;
        }
        ++elided;
        const std::string ellipsis = "…";
        ASSERT_GT(shown.size(), ellipsis.size()) << whole;
        EXPECT_EQ(shown.substr(shown.size() - ellipsis.size()), ellipsis) << whole;
        EXPECT_EQ(whole.rfind(shown.substr(0, shown.size() - ellipsis.size()), 0), 0u) << shown << " begins " << whole;
        EXPECT_EQ(QToolTip::text().toStdString(), whole);
        QToolTip::hideText();
        // The open list names it whole.
        QTest::mouseClick(view, Qt::LeftButton);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << whole;
        bool listed = false;
        for (QAction* a : menu->actions()) listed |= a->text().toStdString() == whole && a->isChecked();
        EXPECT_TRUE(listed) << whole;
        menu->close();
    };
    plat::BevelButton& families = *w().BBI0();
    plat::BevelButton& instruments = *w().BBI1();
    for (int64_t f = 0; f < families.RowCount(); ++f) {
        if (!families.SimulateMenuChoice(f)) continue;
        check(families);
        for (int64_t row = 0; row < instruments.RowCount(); ++row) {
            ASSERT_TRUE(instruments.SimulateMenuChoice(row));
            check(instruments);
        }
    }
    EXPECT_GE(elided, 2) << "\"シンセエフェクト系\" and \"(GS)エレクトリックグランドピアノワイド\" are cut";
    families.SimulateMenuChoice(0);
}

TEST_F(WindowAsRead, TheTransportCaptionNamesEachButtonOverIt) {
    Enter(kStates[0]);
    plat::Label& caption = *w().ST(36);
    const QFontMetricsF m(caption.ShownFont());
    const char* words[3] = {"繰り返し", "終了", "再生"};
    const int buttons[3] = {2, 1, 0};
    for (int i = 0; i < 3; ++i) {
        const plat::Canvas& b = *w().PlayCV(buttons[i]);
        const double width = m.horizontalAdvance(QString::fromUtf8(words[i]));
        const double centre = b.Left() + b.Width() / 2.0;
        EXPECT_GE(centre - width / 2, b.Left() - 1) << words[i];
        EXPECT_LE(centre + width / 2, b.Left() + b.Width() + 1) << words[i];
    }
}

TEST_F(WindowAsRead, EveryCaptionPaintsInsideItsRoom) {
    for (const State& s : kStates) {
        SCOPED_TRACE(s.name);
        Enter(s);
        int painted = 0;
        for (plat::Control* c : w().Controls()) {
            if (!dynamic_cast<plat::Label*>(c) && !dynamic_cast<plat::BevelButton*>(c)) continue;
            if (auto* l = dynamic_cast<plat::Label*>(c); l && l->Multiline()) continue;
            for (const Caption& cap : CaptionsOf(*c, Top())) painted += ExpectPaintedInside(cap, Top());
        }
        EXPECT_GT(painted, 30);
    }
}

TEST_F(WindowAsRead, EveryTextReadsAgainstWhatLiesBehindIt) {
    // Every page and mode in body style 0, and each other body style on its own.
    std::vector<std::pair<State, int>> looks;
    for (const State& s : kStates) looks.push_back({s, 0});
    for (int style = 1; style <= 10; ++style) looks.push_back({kStates[style % 2], style});
    for (const auto& [s, style] : looks) {
        SCOPED_TRACE(testing::Message() << s.name << ", body style " << style);
        w().SetBodyStyle(style);
        Enter(s);
        for (plat::Control* c : w().Controls()) {
            for (const Caption& cap : CaptionsOf(*c, Top())) {
                const std::string who = Str(*c) + " \"" + cap.text.left(20).toStdString() + "\"";
                const double needed = Needed(cap.font);
                auto* button = dynamic_cast<plat::BevelButton*>(c);
                if (cap.ownFace && !button) {
                    EXPECT_GE(Contrast(cap.color, cap.face), needed) << who;
                    continue;
                }
                // What lies behind the text: the window drawn without the label, or the button
                // drawn without its caption (in its pressed or released state as it stands).
                const QImage behind = WithoutText(*c, cap.shown.intersected(cap.room), Top());
                (void)button;
                std::vector<double> ratios;
                for (int y = 0; y < behind.height(); ++y)
                    for (int x = 0; x < behind.width(); ++x)
                        ratios.push_back(Contrast(cap.color, QColor(behind.pixel(x, y))));
                ASSERT_FALSE(ratios.empty()) << who;
                std::sort(ratios.begin(), ratios.end());
                // A line of the staff or a frame may cross the text: nineteen pixels in twenty read.
                const double worst = ratios[ratios.size() / 20];
                EXPECT_GE(worst, needed) << who << " in " << cap.color.name().toStdString();
            }
        }
    }
    w().SetBodyStyle(0);
}

TEST_F(WindowAsRead, DisabledTextStillLooksDisabled) {
    Enter(kStates[0]);
    for (plat::Control* c : {static_cast<plat::Control*>(w().EF(0)), static_cast<plat::Control*>(w().EFC())}) {
        const QPalette p = c->widget()->palette();
        EXPECT_FALSE(c->widget()->isEnabled()) << Str(*c);
        EXPECT_NE(p.color(QPalette::Disabled, QPalette::Text), p.color(QPalette::Active, QPalette::Text)) << Str(*c);
        EXPECT_NE(p.color(QPalette::Disabled, QPalette::Base), p.color(QPalette::Active, QPalette::Base)) << Str(*c);
    }
}

TEST_F(WindowAsRead, EveryButtonIconIsWholeOnItsButton) {
    Enter(kStates[0]);
    int icons = 0;
    for (plat::Control* c : w().Controls()) {
        auto* b = dynamic_cast<plat::BevelButton*>(c);
        if (!b || !b->Icon()) continue;
        ++icons;
        const QRect drawn = Opaque(b->Icon()->drawable());
        EXPECT_EQ(b->IconSource(), drawn) << Str(*c) << ": all of the symbol is drawn";
        EXPECT_TRUE(b->FaceRoom().contains(b->IconTarget())) << Str(*c);
        EXPECT_TRUE(QRect(QPoint(0, 0), c->widget()->size()).contains(b->IconTarget())) << Str(*c);
        const double aspect = double(drawn.width()) / drawn.height();
        const double shown = double(b->IconTarget().width()) / b->IconTarget().height();
        EXPECT_NEAR(shown, aspect, 0.15 * aspect + 1.0 / b->IconTarget().height()) << Str(*c);
    }
    EXPECT_EQ(icons, 32);
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

// The score list's background is ruled on the list's own row lines, so that a row shows
// one line, not two.
TEST_F(WindowAsRead, TheScoreListRulingLiesOnItsRowLines) {
    const int row = static_cast<int>(w().LB0()->RowHeight());
    ASSERT_GT(row, 0);
    const QImage back = ListBack()->drawable().convertToFormat(QImage::Format_RGB32);
    auto ruled = [&](int y) { return qGray(back.pixel(4, y)) < qGray(back.pixel(4, y - 3)) - 8; };
    for (int y = 3; y < 140; ++y) EXPECT_EQ(ruled(y), (y + 1) % row == 0) << "row " << y;
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

// The category captions begin with a digit whose ink starts at the glyph's origin: drawn
// flush left, all of it shows, a pixel clear of the edge where the face clips it, and the
// caption's ink is as wide as the caption drawn alone.
TEST_F(WindowAsRead, TheCategoryCaptionsShowTheirFirstDigitWhole) {
    Enter(kStates[0]);
    for (int i = 0; i < 7; ++i) {
        plat::BevelButton& b = *w().MBB(i);
        SCOPED_TRACE(b.Caption());
        const std::vector<Caption> caps = CaptionsOf(b, Top());
        ASSERT_EQ(caps.size(), 1u);
        const Caption& cap = caps[0];
        ASSERT_TRUE(cap.align & Qt::AlignLeft);
        const QRect area = QRect(InWindow(b.widget(), Top()), b.widget()->size());
        const QImage with = Top()->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage without = WithoutText(b, area, Top());
        // Any pixel the caption changes at all, in window pixels.
        QRect ink;
        for (int y = 0; y < with.height(); ++y)
            for (int x = 0; x < with.width(); ++x)
                if (Difference(with.pixel(x, y), without.pixel(x, y)) >= 24) ink |= QRect(x + area.x(), y + area.y(), 1, 1);
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_GT(ink.left(), cap.room.left()) << "the first \"0\" touches the clipped edge at " << cap.room.left();
        EXPECT_TRUE(cap.room.contains(ink)) << ink.x() << "," << ink.y() << " " << ink.width() << "×" << ink.height();
        // Nothing of the first digit is cut: its ink is as wide as the digit drawn alone.
        const QRect digit = WholeInk(cap.font, QStringLiteral("0"));
        int column = ink.left();
        auto inked = [&](int x) {
            for (int y = 0; y < with.height(); ++y) {
                const QRgb behind = without.pixel(x - area.x(), y);
                if (Difference(with.pixel(x - area.x(), y), behind) >= kInked * Difference(cap.color.rgb(), behind))
                    return true;
            }
            return false;
        };
        while (column <= ink.right() && !inked(column)) ++column;
        int end = column;
        while (end <= ink.right() && inked(end)) ++end;
        EXPECT_GE(end - column, digit.width()) << "the first \"0\" shows " << end - column << " of its "
                                               << digit.width() << " columns";
    }
}

}  // namespace
}  // namespace kv
