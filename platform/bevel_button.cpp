/*
 * Draws a bevelled button with caption, icon and optional menu on a Qt widget, and turns mouse
 * input into the owner's events. The inner view forwards presses and releases to the button, which
 * holds the state: a plain button raises Action on a release inside, one with a menu when a row is
 * chosen. Setters store their value and ask for a repaint. Painting, the tooltip and the geometry
 * queries all work from one layout computation, so what is reported matches what is drawn.
 */
#include "platform/bevel_button.h"

#include <QAction>
#include <QEnterEvent>
#include <QMenu>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <QWidget>

#include <algorithm>
#include <cmath>

#include "platform/text_fit.h"

namespace plat {

// The widget behind the button. It outlives its owner for a moment during destruction, when owner_
// is set to null, so each handler tests owner_ before using it. Of the button's state it holds
// only whether a held pointer is still inside.
class BevelButton::View : public QWidget {
public:
    explicit View(BevelButton* owner) : owner_(owner) { setAttribute(Qt::WA_Hover, false); }
    BevelButton* owner_;

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override {
        if (owner_ && e->button() == Qt::LeftButton) owner_->press();
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        // With a menu the pressed look lasts as long as the menu is open, so dragging must not
        // change it.
        if (!owner_ || !(e->buttons() & Qt::LeftButton) || owner_->HasMenu()) return;
        bool inside = rect().contains(e->position().toPoint());
        // Repaints only when the pointer crosses the edge, not at each move.
        if (inside != pressedInside_) {
            pressedInside_ = inside;
            update();
        }
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        // A menu button does nothing here: its press has already opened the menu, and its hold
        // ends when the menu hides.
        if (owner_ && e->button() == Qt::LeftButton && !owner_->HasMenu())
            owner_->release(rect().contains(e->position().toPoint()));
    }
    void enterEvent(QEnterEvent*) override {
        if (owner_) owner_->raise(owner_->MouseEnter);
    }
    void leaveEvent(QEvent*) override {
        if (owner_) owner_->raise(owner_->MouseExit);
    }

public:
    bool pressedInside_ = true;
};

namespace {

QColor ToQColor(Color c) { return QColor(c.r, c.g, c.b); }

}  // namespace

bool BevelButton::View::event(QEvent* e) {
    // A caption cut short shows whole in the tooltip.
    if (e->type() == QEvent::ToolTip && owner_ && toolTip().isEmpty()) {
        const Layout layout = owner_->layout();
        if (layout.elided) QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), QString::fromStdString(owner_->caption_), this);
        else QToolTip::hideText();
        return true;
    }
    return QWidget::event(e);
}

void BevelButton::View::paintEvent(QPaintEvent*) {
    if (!owner_) return;
    const BevelButton& b = *owner_;
    QPainter p(this);
    const QRect r = rect();
    // A button that is on looks pressed wherever the pointer is; a held one pops up while the
    // pointer is dragged outside, showing that a release there does nothing.
    const bool down = b.value_ || (b.held_ && pressedInside_);
    if (!isEnabled()) p.setOpacity(0.5);

    // Face.
    if (b.hasBackground_) {
        QColor face = ToQColor(b.background_);
        p.fillRect(r, down ? face.darker(130) : face);
    } else {
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, down ? QColor(150, 150, 150) : QColor(246, 246, 246));
        g.setColorAt(1, down ? QColor(120, 120, 120) : QColor(214, 214, 214));
        p.fillRect(r, g);
    }

    // Bevel: light above and left, dark below and right; the other way round when down.
    const int width = std::clamp(b.bevelStyle_ + 1, 1, 3);
    const QColor light = down ? QColor(80, 80, 80) : QColor(255, 255, 255);
    const QColor dark = down ? QColor(200, 200, 200) : QColor(110, 110, 110);
    // Stops when the rings would meet: at a height of 4, a width of 3 still draws only rings 0 and
    // 1.
    for (int i = 0; i < width && i * 2 < std::min(r.width(), r.height()); ++i) {
        const QRect e = r.adjusted(i, i, -i, -i);
        p.setPen(light);
        p.drawLine(e.topLeft(), e.topRight());
        p.drawLine(e.topLeft(), e.bottomLeft());
        p.setPen(dark);
        p.drawLine(e.bottomLeft(), e.bottomRight());
        p.drawLine(e.topRight(), e.bottomRight());
    }
    p.setPen(QColor(60, 60, 60));
    p.setBrush(Qt::NoBrush);
    // A one-pixel pen draws the right and bottom lines just past the rectangle's size, hence one
    // pixel less on those sides.
    p.drawRect(r.adjusted(0, 0, -1, -1));

    const Layout layout = b.layout();
    if (b.HasMenu()) {
        // The menu's arrow at the right edge.
        const int ax = layout.content.right() + 2, ay = layout.content.center().y() - 1;
        QPolygon arrow;
        arrow << QPoint(ax, ay) << QPoint(ax + 5, ay) << QPoint(ax + 2, ay + 3);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 40, 40));
        p.drawPolygon(arrow);
    }
    if (b.icon_ && !layout.iconTarget.isEmpty()) {
        // A background colour already darkens when down; without one the icon is dimmed instead.
        // The factor multiplies, so a disabled icon that is down is drawn at 0.5 * 0.8 = 0.4.
        if (down && !b.hasBackground_) p.setOpacity(p.opacity() * 0.8);
        // An icon at its own size is copied pixel for pixel; smoothing is for a scaled one.
        p.setRenderHint(QPainter::SmoothPixmapTransform, layout.iconTarget.size() != layout.iconSource.size());
        p.drawImage(layout.iconTarget, b.icon_->drawable(), layout.iconSource);
        p.setOpacity(isEnabled() ? 1.0 : 0.5);
    }
    if (b.caption_.empty()) return;
    p.setFont(layout.font);
    p.setPen(ToQColor(b.textColor_));
    p.setClipRect(layout.content);
    // The line's band (its ink, or the font's height where that is more) centred in the room.
    // Whole pixels only: never above `high`, where the ink would lose its top, and where
    // there is room never below `low`, where it would lose its foot.
    const TextBand band = BandOf(layout.font, {layout.caption});
    const double ascent = QFontMetricsF(layout.font).ascent();
    // With top alignment the baseline falls one ascent below the line's top, so `high` is the top
    // that puts the band's upper edge on the room's upper edge, and `low` the one that does the
    // same at the foot.
    const double high = layout.textArea.top() + band.above - ascent;
    const double low = layout.textArea.top() + layout.textArea.height() - band.below - ascent;
    // The 0.01 absorbs rounding noise. With high 3.2 and low 6.7 the whole pixels allowed are 4 to
    // 6, and the middle, 4.95, gives 5. With high 3.2 and low 3.6 no whole pixel fits (first 4,
    // last 3), and 4 is taken to keep the top of the ink.
    const int first = static_cast<int>(std::ceil(high - 0.01)), last = static_cast<int>(std::floor(low + 0.01));
    const int top = first <= last ? std::clamp(static_cast<int>(std::lround((high + low) / 2)), first, last) : first;
    QRect line = layout.textArea;
    line.moveTop(top);
    line.translate(layout.shift, 0);
    p.drawText(line, layout.align | Qt::AlignTop | Qt::TextSingleLine, layout.caption);
}

namespace {

// The part of the picture that is drawn: its pixels that are not fully transparent.
QRect OpaqueBounds(const QImage& image) {
    // This format makes each scan line an array of QRgb, whatever the picture was stored as.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    // The bounds start inside out, so the first drawn pixel sets all four. Pixels at (2, 3) and
    // (5, 4) give a rectangle 4 wide and 2 high, as QRect corners are inclusive. With no drawn
    // pixel `right` stays -1 and the result is empty.
    int left = argb.width(), right = -1, top = argb.height(), bottom = -1;
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(line[x]) == 0) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

}  // namespace

// Works out everything from the current state at each call and caches nothing, so it cannot go
// stale after a setter or a resize. The order matters: the face first, then the icon placed on it,
// then the room the icon leaves for the caption, and last the font and text fitted to that room.
BevelButton::Layout BevelButton::layout() const {
    Layout out;
    const QRect r = view_->rect();
    const int width = std::clamp(bevelStyle_ + 1, 1, 3);
    // Inside the bevel, and only what no sibling lying above covers.
    out.content = r.adjusted(width, width, -width, -width) & UncoveredRect(*view_, false);
    if (HasMenu()) out.content.setRight(out.content.right() - 8);

    // The icon's drawn part, centred on the face and made smaller where the face is smaller.
    QRect textArea = out.content;
    if (icon_) {
        const QImage& image = icon_->drawable();
        out.iconSource = OpaqueBounds(image);
        if (!out.iconSource.isEmpty()) {
            // The limit of 1.0 means an icon is never enlarged. Ink of 40 by 20 on a 30 by 30 face
            // scales by 0.75 to 30 by 15; the lower limit of 1 below keeps a side from vanishing
            // on a tiny face.
            const double scale = std::min({1.0, double(out.content.width()) / out.iconSource.width(),
                                           double(out.content.height()) / out.iconSource.height()});
            const QSize size(std::max(1, int(out.iconSource.width() * scale)),
                             std::max(1, int(out.iconSource.height() * scale)));
            QRect target(QPoint(0, 0), size);
            target.moveCenter(out.content.center());
            // Applied after centring and scaling, so the offset is in screen pixels and may push
            // the icon over the face's edge.
            target.translate(iconDeltaX_, iconDeltaY_);
            out.iconTarget = target;
            if (!caption_.empty()) {
                // The caption gets the strip between the icon and one edge of the face: left of
                // the icon for 2, below for 3, above for 4, right of it for any other code.
                // Without a caption or a drawn icon the room stays the whole face.
                switch (captionPosition_) {
                    case 2: textArea.setRight(target.left() - 1); break;
                    case 3: textArea.setTop(target.bottom() + 1); break;
                    case 4: textArea.setBottom(target.top() - 1); break;
                    default: textArea.setLeft(target.right() + 1); break;
                }
            }
        }
    }
    out.align = Qt::AlignLeft;
    // For flush text the delta is an indent from the edge the text stands against; for centred
    // text it moves the whole room sideways.
    switch (captionAlignment_) {
        case 1: out.align = Qt::AlignRight; textArea.setRight(textArea.right() - captionDelta_); break;
        case 3: out.align = Qt::AlignHCenter; textArea.translate(captionDelta_, 0); break;
        default: textArea.setLeft(textArea.left() + captionDelta_); break;
    }
    // Cut back to the face after the delta, so that the caption is fitted only to room that can be
    // seen.
    out.textArea = textArea & out.content;
    const FittedCaption fitted = FitCaption(view_->font(), QString::fromStdString(caption_), out.textArea.width(),
                                            out.textArea.height(), HasMenu());
    out.font = fitted.font;
    out.caption = fitted.text;
    out.elided = fitted.elided;
    // Flush left or right, the ink stands a pixel clear of the room's edge, as the fit allows
    // for: a glyph whose ink begins at its origin would lose part of its stroke to the clip.
    if (!out.caption.isEmpty() && out.align != Qt::AlignHCenter) {
        const QFontMetricsF metrics(out.font);
        const QRectF ink = metrics.tightBoundingRect(out.caption);
        const double width = out.textArea.width();
        if (out.align == Qt::AlignLeft) {
            // `need` is the move that puts the ink one pixel in, `spare` what is free on the other
            // side. Ink from -1.5 to 45 in a room of 50 needs 3 and has 5 to spare, so it moves by
            // 3; if it ended at 48.5 it could move only 1.
            const int need = static_cast<int>(std::ceil(1 - ink.left() - 0.01));
            const int spare = static_cast<int>(std::floor(width - ink.right()));
            out.shift = std::max(0, std::min(need, spare));
        } else {
            const double left = width - metrics.horizontalAdvance(out.caption);  // the origin
            // The mirror case, with a negative shift. In a room of 50, an advance of 44 puts the
            // origin at 6; ink from 1 to 44 then ends at 50, one pixel past the limit of 49, so
            // the line moves left by 1.
            const int need = static_cast<int>(std::ceil(left + ink.right() - (width - 1) - 0.01));
            const int spare = static_cast<int>(std::floor(left + ink.left()));
            out.shift = -std::max(0, std::min(need, spare));
        }
    }
    return out;
}

// This and the queries below each run the whole layout again; a caller needing several values pays
// for it each time.
QRect BevelButton::CaptionRoom() const { return layout().textArea; }

QFont BevelButton::CaptionFont() const { return layout().font; }

std::string BevelButton::ShownCaption() const { return layout().caption.toStdString(); }

QRect BevelButton::FaceRoom() const { return layout().content; }

QRect BevelButton::IconTarget() const { return layout().iconTarget; }

QRect BevelButton::IconSource() const { return layout().iconSource; }

BevelButton::BevelButton() : view_(new View(this)) {
    view_->setFocusPolicy(Qt::NoFocus);
    view_->setMouseTracking(false);
    attachWidget(view_);
    // Comes after view_ is made and attached, as it sets the resolved font on the widget.
    fontChanged();
}

BevelButton::~BevelButton() {
    if (widget()) {
        // Cut off first, so that events reaching the widget while it is being destroyed find no
        // owner.
        view_->owner_ = nullptr;
        destroyWidget();  // left to the ending process once the application is gone
    }
}

void BevelButton::raise(const std::function<void()>& event) {
    if (event) RaiseEvent([&] { event(); });
}

// Field and value must have the same type for T to be deduced. update() only schedules a repaint,
// so several setters in a row normally cost one painting.
template <typename T>
void BevelButton::redraw(T& field, T value) {
    field = std::move(value);
    view_->update();
}

void BevelButton::fontChanged() {
    view_->setFont(ResolvedFont());
    view_->update();
}

void BevelButton::SetCaption(const std::string& caption) {
    if (caption != caption_) redraw(caption_, caption);
}

void BevelButton::SetIcon(PicturePtr icon) { redraw(icon_, std::move(icon)); }

void BevelButton::SetCaptionAlignment(int code) { redraw(captionAlignment_, code); }

void BevelButton::SetCaptionPosition(int code) { redraw(captionPosition_, code); }

void BevelButton::SetCaptionDelta(int pixels) { redraw(captionDelta_, pixels); }

void BevelButton::SetIconDelta(int dx, int dy) {
    iconDeltaX_ = dx;
    iconDeltaY_ = dy;
    view_->update();
}

void BevelButton::SetBevelStyle(int code) { redraw(bevelStyle_, code); }

void BevelButton::SetTextColor(Color color) { redraw(textColor_, color); }

void BevelButton::SetBackgroundColor(Color color) { redraw(background_, color); }

void BevelButton::SetHasBackgroundColor(bool has) { redraw(hasBackground_, has); }

void BevelButton::SetAllowFocus(bool allow) {
    allowFocus_ = allow;
    view_->setFocusPolicy(allow ? Qt::StrongFocus : Qt::NoFocus);
}

void BevelButton::SetButtonStyle(int style) {
    // An unknown style code is stored as a plain push button.
    buttonStyle_ = (style == kToggle || style == kSticky) ? style : kPush;
}

void BevelButton::SetValue(bool pressed) {
    // Setting the value from code repaints but raises no Action; only a click or a menu choice
    // does.
    if (pressed != value_) redraw(value_, pressed);
}

void BevelButton::SetMenuStyle(int style) { redraw(menuStyle_, style); }

void BevelButton::AddRow(const std::string& text) { rows_.push_back({text, false}); }

void BevelButton::AddSeparator() { rows_.push_back({std::string(), true}); }

// The chosen row number is left as it was; if it points past the rows, no row is ticked.
void BevelButton::DeleteAllRows() { rows_.clear(); }

std::string BevelButton::List(int64_t i) const {
    // Gives an empty string out of range, which is also what a separator gives; IsSeparator tells
    // the two apart.
    if (i < 0 || i >= RowCount()) return {};
    return rows_[static_cast<size_t>(i)].text;
}

bool BevelButton::IsSeparator(int64_t i) const {
    return i >= 0 && i < RowCount() && rows_[static_cast<size_t>(i)].separator;
}

// Stored without a range check and without raising Action.
void BevelButton::SetMenuValue(int64_t row) { menuValue_ = row; }

void BevelButton::press() {
    // A disabled button is never held, so the release that follows is ignored as well.
    if (!Enabled()) return;
    if (HasMenu()) {
        showMenu();
        return;
    }
    hold(true);
}

void BevelButton::hold(bool held) {
    // An earlier drag may have ended outside; without this reset the new press would be drawn as
    // up.
    if (held) view_->pressedInside_ = true;
    redraw(held_, held);
}

void BevelButton::release(bool inside) {
    // Ignores a release without a press that took hold.
    if (!held_) return;
    // The hold ends and the value changes before Action is raised, so a handler sees the finished
    // state: a toggle that was off reads as on.
    hold(false);
    if (!inside) return;
    if (buttonStyle_ == kToggle) SetValue(!value_);
    else if (buttonStyle_ == kSticky) SetValue(true);
    raise(Action);
}

void BevelButton::showMenu() {
    // Built anew at each opening, so changes to the rows show the next time. Being a child of the
    // view, it is destroyed along with it if still open.
    auto* menu = new QMenu(view_);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setFont(view_->font());
    for (int64_t i = 0; i < RowCount(); ++i) {
        const Row& row = rows_[static_cast<size_t>(i)];
        if (row.separator) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(QString::fromStdString(row.text));
        action->setCheckable(true);
        action->setChecked(i == menuValue_);
        // The row number is fixed when the menu opens; choose() checks it again, as the rows may
        // have changed meanwhile.
        QObject::connect(action, &QAction::triggered, view_, [this, i] { choose(i); });
    }
    hold(true);
    // Goes through hold and not release, so closing the menu without a choice raises no Action.
    QObject::connect(menu, &QMenu::aboutToHide, view_, [this] { hold(false); });
    // popup returns at once; the choice arrives later through the connections above.
    menu->popup(view_->mapToGlobal(QPoint(0, view_->height())));
}

bool BevelButton::choosable(int64_t row) const { return row >= 0 && row < RowCount() && !IsSeparator(row); }

void BevelButton::choose(int64_t row) {
    if (!choosable(row)) return;
    // Stored first, so that the Action handler can read which row was chosen.
    menuValue_ = row;
    raise(Action);
}

void BevelButton::SimulateClick() {
    if (HasMenu()) return;
    // Takes the same path as the mouse, so a disabled button raises nothing and a toggle changes
    // its value.
    press();
    release(true);
}

bool BevelButton::SimulateMenuChoice(int64_t row) {
    // choose() does not look at the enabled state, so it is tested here; a user could not open the
    // menu of a disabled button.
    if (!HasMenu() || !Enabled() || !choosable(row)) return false;
    choose(row);
    return true;
}

void BevelButton::SimulateMouseEnter() { raise(MouseEnter); }

void BevelButton::SimulateMouseExit() { raise(MouseExit); }

}  // namespace plat
