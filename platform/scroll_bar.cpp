#include "platform/scroll_bar.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QScrollBar>

namespace plat {

class ScrollBar::View : public QScrollBar {
public:
    explicit View(ScrollBar* owner) : QScrollBar(Qt::Horizontal), owner_(owner) {
        QObject::connect(this, &QScrollBar::valueChanged, this, [this](int v) {
            if (owner_) owner_->apply(v);
        });
    }
    ScrollBar* owner_;

protected:
    void mousePressEvent(QMouseEvent* e) override {
        const QPoint at = e->position().toPoint();
        if (owner_ && e->button() == Qt::LeftButton && owner_->mouseDown(at.x(), at.y())) {
            taken_ = true;
            return;
        }
        QScrollBar::mousePressEvent(e);
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        if (!taken_) QScrollBar::mouseMoveEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (taken_) {
            taken_ = false;
            return;
        }
        QScrollBar::mouseReleaseEvent(e);
    }
    void enterEvent(QEnterEvent* e) override {
        QScrollBar::enterEvent(e);
        if (owner_) owner_->raise(owner_->MouseEnter);
    }
    void leaveEvent(QEvent* e) override {
        QScrollBar::leaveEvent(e);
        if (owner_) owner_->raise(owner_->MouseExit);
    }
    void resizeEvent(QResizeEvent* e) override {
        setOrientation(width() >= height() ? Qt::Horizontal : Qt::Vertical);
        QScrollBar::resizeEvent(e);
    }

private:
    bool taken_ = false;
};

ScrollBar::ScrollBar() : view_(new View(this)) {
    view_->setFocusPolicy(Qt::NoFocus);
    syncView();
    attachWidget(view_);
}

ScrollBar::~ScrollBar() {
    if (QWidget* w = widget()) {
        view_->owner_ = nullptr;
        destroyWidget();  // left to the ending process once the application is gone
    }
}

void ScrollBar::raise(const std::function<void()>& event) {
    if (event) RaiseEvent([&] { event(); });
}

void ScrollBar::syncView() {
    const bool blocked = view_->blockSignals(true);
    view_->setRange(range_.minimum, range_.maximum);
    view_->setValue(range_.value);
    view_->setSingleStep(lineStep_);
    view_->setPageStep(pageStep_);
    view_->setTracking(live_);
    view_->blockSignals(blocked);
}

void ScrollBar::apply(int value) {
    value = range_.Clamp(value);
    if (value == range_.value) return;
    range_.value = value;
    syncView();
    raise(ValueChanged);
}

void ScrollBar::SetValue(int value) { apply(value); }

void ScrollBar::SetMinimum(int minimum) {
    range_.SetMinimum(minimum);
    syncView();
    apply(range_.value);
}

void ScrollBar::SetMaximum(int maximum) {
    range_.SetMaximum(maximum);
    syncView();
    apply(range_.value);
}

void ScrollBar::SetLineStep(int step) {
    lineStep_ = std::max(step, 1);
    syncView();
}

void ScrollBar::SetPageStep(int step) {
    pageStep_ = std::max(step, 1);
    syncView();
}

void ScrollBar::SetLiveScroll(bool live) {
    live_ = live;
    syncView();
}

void ScrollBar::SetAcceptFocus(bool accept) {
    acceptFocus_ = accept;
    view_->setFocusPolicy(accept ? Qt::StrongFocus : Qt::NoFocus);
}

bool ScrollBar::Vertical() const { return Height() > Width(); }

bool ScrollBar::mouseDown(int x, int y) {
    return MouseDown && RaiseEvent(false, [&] { return MouseDown(x, y); });
}

void ScrollBar::SimulateDrag(int value, bool released) {
    if (!Enabled()) return;
    view_->setSliderDown(true);
    view_->setSliderPosition(value);
    if (released) view_->setSliderDown(false);
}

void ScrollBar::SimulateLineStep(int steps) {
    if (!Enabled()) return;
    for (int i = 0; i < std::abs(steps); ++i)
        view_->triggerAction(steps > 0 ? QAbstractSlider::SliderSingleStepAdd : QAbstractSlider::SliderSingleStepSub);
}

void ScrollBar::SimulatePageStep(int pages) {
    if (!Enabled()) return;
    for (int i = 0; i < std::abs(pages); ++i)
        view_->triggerAction(pages > 0 ? QAbstractSlider::SliderPageStepAdd : QAbstractSlider::SliderPageStepSub);
}

bool ScrollBar::SimulateMouseDown(int x, int y) { return mouseDown(x, y); }

void ScrollBar::SimulateMouseEnter() { raise(MouseEnter); }

void ScrollBar::SimulateMouseExit() { raise(MouseExit); }

}  // namespace plat
