/*
 * Puts a QSlider behind the ranged control and adds tick marks, pointer moves and a release event.
 * taken_ records that MouseDown claimed the press; it lives in the owner, not the view, so real
 * and simulated events follow the same state. While it is set, moves are dropped and the left
 * release goes to MouseUp instead of Qt.
 */
#include "platform/slider.h"

#include <QSlider>

#include "platform/ranged_view.h"

namespace plat {

class Slider::View : public RangedView<QSlider, Slider> {
public:
    // Without tracking Qt reports moves only while a button is held, and MouseMove is raised only
    // when none is.
    explicit View(Slider* owner) : RangedView(owner) { setMouseTracking(true); }

protected:
    void mousePressEvent(QMouseEvent* e) override {
        // pressTaken calls the virtual mouseDown, so the override below has set taken_ by the time
        // it returns.
        if (!pressTaken(e)) QSlider::mousePressEvent(e);
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        const QPoint at = e->position().toPoint();
        if (owner_ && owner_->taken_) return;
        if (owner_ && e->buttons() == Qt::NoButton) owner_->mouseMove(at.x(), at.y());
        QSlider::mouseMoveEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        const QPoint at = e->position().toPoint();
        if (owner_ && owner_->taken_ && e->button() == Qt::LeftButton) {
            owner_->mouseUp(at.x(), at.y());
            return;
        }
        QSlider::mouseReleaseEvent(e);
    }
};

Slider::Slider() : view_(new View(this)) {
    view_->setFocusPolicy(Qt::NoFocus);
    // This runs syncExtras, which uses view_, so the view must exist by now.
    attachSlider(view_);
}

Slider::~Slider() {
    if (widget()) {
        view_->owner_ = nullptr;
        destroyWidget();  // left to the ending process once the application is gone
    }
}

void Slider::syncExtras() {
    static const QSlider::TickPosition ticks[] = {QSlider::NoTicks, QSlider::TicksAbove, QSlider::TicksBelow,
                                                  QSlider::TicksBothSides};
    // A style outside 0 to 3 shows no ticks, though TickStyle still returns the number given.
    view_->setTickPosition(tickStyle_ >= 0 && tickStyle_ <= 3 ? ticks[tickStyle_] : QSlider::NoTicks);
}

void Slider::SetTickStyle(int style) {
    tickStyle_ = style;
    syncView();
}

bool Slider::mouseDown(int x, int y) {
    taken_ = RangedControl::mouseDown(x, y);
    return taken_;
}

void Slider::mouseMove(int x, int y) {
    if (MouseMove) RaiseEvent([&] { MouseMove(x, y); });
}

void Slider::mouseUp(int x, int y) {
    // Cleared before the event, so a handler that calls SimulateMouseUp does not raise MouseUp
    // again.
    taken_ = false;
    if (MouseUp) RaiseEvent([&] { MouseUp(x, y); });
}

void Slider::SimulateMouseMove(int x, int y) {
    if (!taken_) mouseMove(x, y);
}

void Slider::SimulateMouseUp(int x, int y) {
    if (taken_) mouseUp(x, y);
}

}  // namespace plat
