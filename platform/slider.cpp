#include "platform/slider.h"

#include <QMouseEvent>
#include <QSlider>

namespace plat {

class Slider::View : public QSlider {
public:
    explicit View(Slider* owner) : owner_(owner) {
        setMouseTracking(true);
        QObject::connect(this, &QSlider::valueChanged, this, [this](int v) {
            if (owner_) owner_->apply(v);
        });
    }
    Slider* owner_;

protected:
    void mousePressEvent(QMouseEvent* e) override {
        const QPoint at = e->position().toPoint();
        if (owner_ && e->button() == Qt::LeftButton && owner_->mouseDown(at.x(), at.y())) return;
        QSlider::mousePressEvent(e);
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
    void resizeEvent(QResizeEvent* e) override {
        setOrientation(width() >= height() ? Qt::Horizontal : Qt::Vertical);
        QSlider::resizeEvent(e);
    }
};

Slider::Slider() : view_(new View(this)) {
    view_->setOrientation(Qt::Horizontal);
    view_->setFocusPolicy(Qt::NoFocus);
    syncView();
    attachWidget(view_);
}

Slider::~Slider() {
    if (QWidget* w = widget()) {
        view_->owner_ = nullptr;
        destroyWidget();  // left to the ending process once the application is gone
    }
}

void Slider::syncView() {
    const bool blocked = view_->blockSignals(true);
    view_->setRange(range_.minimum, range_.maximum);
    view_->setValue(range_.value);
    view_->setSingleStep(lineStep_);
    view_->setPageStep(pageStep_);
    view_->setTracking(live_);
    static const QSlider::TickPosition ticks[] = {QSlider::NoTicks, QSlider::TicksAbove, QSlider::TicksBelow,
                                                  QSlider::TicksBothSides};
    view_->setTickPosition(tickStyle_ >= 0 && tickStyle_ <= 3 ? ticks[tickStyle_] : QSlider::NoTicks);
    view_->blockSignals(blocked);
}

void Slider::apply(int value) {
    value = range_.Clamp(value);
    if (value == range_.value) return;
    range_.value = value;
    syncView();
    if (ValueChanged) RaiseEvent([&] { ValueChanged(); });
}

void Slider::SetValue(int value) { apply(value); }

void Slider::SetMinimum(int minimum) {
    range_.SetMinimum(minimum);
    syncView();
    apply(range_.value);
}

void Slider::SetMaximum(int maximum) {
    range_.SetMaximum(maximum);
    syncView();
    apply(range_.value);
}

void Slider::SetLineStep(int step) {
    lineStep_ = std::max(step, 1);
    syncView();
}

void Slider::SetPageStep(int step) {
    pageStep_ = std::max(step, 1);
    syncView();
}

void Slider::SetLiveScroll(bool live) {
    live_ = live;
    syncView();
}

void Slider::SetTickStyle(int style) {
    tickStyle_ = style;
    syncView();
}

bool Slider::Vertical() const { return Height() > Width(); }

bool Slider::mouseDown(int x, int y) {
    taken_ = MouseDown && RaiseEvent(false, [&] { return MouseDown(x, y); });
    return taken_;
}

void Slider::mouseMove(int x, int y) {
    if (MouseMove) RaiseEvent([&] { MouseMove(x, y); });
}

void Slider::mouseUp(int x, int y) {
    taken_ = false;
    if (MouseUp) RaiseEvent([&] { MouseUp(x, y); });
}

void Slider::SimulateDrag(int value, bool released) {
    if (!Enabled()) return;
    view_->setSliderDown(true);
    view_->setSliderPosition(value);
    if (released) view_->setSliderDown(false);
}

bool Slider::SimulateMouseDown(int x, int y) { return mouseDown(x, y); }

void Slider::SimulateMouseMove(int x, int y) {
    if (!taken_) mouseMove(x, y);
}

void Slider::SimulateMouseUp(int x, int y) {
    if (taken_) mouseUp(x, y);
}

}  // namespace plat
