#pragma once
// The Qt side of a ranged control (for the kinds' own .cpp files): a QSlider or QScrollBar
// that passes its value changes to its owner and turns to follow its shape.

#include <QMouseEvent>
#include <QObject>

#include "platform/ranged_control.h"

namespace plat {

template <class QtSlider, class Owner>
class RangedView : public QtSlider {
public:
    explicit RangedView(Owner* owner) : QtSlider(Qt::Horizontal), owner_(owner) {
        QObject::connect(this, &QtSlider::valueChanged, this, [this](int v) {
            if (owner_) control()->apply(v);
        });
    }
    // Cleared by the owner before it goes.
    Owner* owner_;

protected:
    RangedControl* control() const { return owner_; }
    // True when the owner's MouseDown took this press of the left button.
    bool pressTaken(QMouseEvent* e) const {
        const QPoint at = e->position().toPoint();
        return owner_ && e->button() == Qt::LeftButton && control()->mouseDown(at.x(), at.y());
    }
    void resizeEvent(QResizeEvent* e) override {
        this->setOrientation(this->width() >= this->height() ? Qt::Horizontal : Qt::Vertical);
        QtSlider::resizeEvent(e);
    }
};

}  // namespace plat
