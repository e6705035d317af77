/*
 * Puts a QScrollBar behind the ranged control and adds hover events, a focus choice and simulated
 * steps. The view offers each left press to the owner's MouseDown before Qt may act on it. Value
 * changes need no code here: RangedView hands them to apply.
 */
#include "platform/scroll_bar.h"

#include <QEnterEvent>
#include <QScrollBar>

#include "platform/ranged_view.h"

namespace plat {

class ScrollBar::View : public RangedView<QScrollBar, ScrollBar> {
public:
    using RangedView::RangedView;

protected:
    void mousePressEvent(QMouseEvent* e) override {
        // A taken press never reaches Qt, so its moves and its release must be kept from Qt too;
        // taken_ remembers that until the release.
        if (pressTaken(e)) taken_ = true;
        else QScrollBar::mousePressEvent(e);
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        if (!taken_) QScrollBar::mouseMoveEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (taken_) taken_ = false;
        else QScrollBar::mouseReleaseEvent(e);
    }
    void enterEvent(QEnterEvent* e) override {
        QScrollBar::enterEvent(e);
        if (owner_) owner_->raise(owner_->MouseEnter);
    }
    void leaveEvent(QEvent* e) override {
        QScrollBar::leaveEvent(e);
        if (owner_) owner_->raise(owner_->MouseExit);
    }

private:
    bool taken_ = false;
};

ScrollBar::ScrollBar() : view_(new View(this)) {
    view_->setFocusPolicy(Qt::NoFocus);
    attachSlider(view_);
}

ScrollBar::~ScrollBar() {
    if (widget()) {
        // The handlers and the valueChanged connection test owner_, so nothing calls into a
        // half-destroyed control.
        view_->owner_ = nullptr;
        destroyWidget();  // left to the ending process once the application is gone
    }
}

void ScrollBar::SetAcceptFocus(bool accept) {
    acceptFocus_ = accept;
    view_->setFocusPolicy(accept ? Qt::StrongFocus : Qt::NoFocus);
}

namespace {

// Triggers `add` `count` times, or `sub` -`count` times.
void Repeat(QAbstractSlider& bar, int count, QAbstractSlider::SliderAction add, QAbstractSlider::SliderAction sub) {
    // A count of -3 triggers `sub` three times; 0 triggers nothing.
    for (int i = 0; i < std::abs(count); ++i) bar.triggerAction(count > 0 ? add : sub);
}

}  // namespace

void ScrollBar::SimulateLineStep(int steps) {
    // Each step runs through Qt, so it raises ValueChanged separately and stops at the range's
    // end: from 98 with maximum 100 and line step 1, five steps raise it twice, for 99 and 100.
    if (Enabled()) Repeat(*view_, steps, QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderSingleStepSub);
}

void ScrollBar::SimulatePageStep(int pages) {
    if (Enabled()) Repeat(*view_, pages, QAbstractSlider::SliderPageStepAdd, QAbstractSlider::SliderPageStepSub);
}

void ScrollBar::SimulateMouseEnter() { raise(MouseEnter); }

void ScrollBar::SimulateMouseExit() { raise(MouseExit); }

}  // namespace plat
