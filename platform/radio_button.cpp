/*
 * Shows a radio button with a QRadioButton and keeps the two in step. value_ holds the truth: a
 * click reaches the view, which calls SetValue, and setChecked then writes value_ and the widget
 * together. Qt's own grouping is off, so SetValue clears the rest of the group through the
 * window's control list. Mouse events go from the view to the owner, whose MouseDown may claim a
 * left press before Qt handles it.
 */
#include "platform/radio_button.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QRadioButton>

#include "platform/window.h"

namespace plat {

class RadioButton::View : public QRadioButton {
public:
    explicit View(RadioButton* owner) : owner_(owner) {
        // Qt's exclusion would uncheck sibling widgets without updating their owners' value_, so
        // SetValue does the grouping instead.
        setAutoExclusive(false);
        setFocusPolicy(Qt::NoFocus);  // a click leaves the keys with the window
    }
    RadioButton* owner_;

protected:
    // A click selects; it never deselects.
    void nextCheckState() override {
        // The base is not called: SetValue checks the widget through setChecked, and returns at
        // once when this button is already selected.
        if (owner_) owner_->SetValue(true);
    }
    void mousePressEvent(QMouseEvent* e) override {
        if (owner_ && e->button() == Qt::LeftButton) {
            const QPoint at = e->position().toPoint();
            taken_ = owner_->mouseDown(at.x(), at.y());
            if (taken_) return;
        }
        QRadioButton::mousePressEvent(e);
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        if (!taken_) QRadioButton::mouseMoveEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (taken_ && e->button() == Qt::LeftButton) {
            taken_ = false;
            const QPoint at = e->position().toPoint();
            if (owner_) owner_->mouseUp(at.x(), at.y());
            return;
        }
        QRadioButton::mouseReleaseEvent(e);
    }
    void enterEvent(QEnterEvent* e) override {
        QRadioButton::enterEvent(e);
        if (owner_) owner_->raise(owner_->MouseEnter);
    }
    void leaveEvent(QEvent* e) override {
        QRadioButton::leaveEvent(e);
        if (owner_) owner_->raise(owner_->MouseExit);
    }

private:
    bool taken_ = false;
};

RadioButton::RadioButton() : view_(new View(this)) {
    view_->setCheckable(true);
    attachWidget(view_);
    fontChanged();
}

RadioButton::~RadioButton() {
    if (widget()) {
        // Cut first, so that an event reaching the view during teardown finds no owner to call.
        view_->owner_ = nullptr;
        destroyWidget();  // left to the ending process once the application is gone
    }
}

void RadioButton::raise(const std::function<void()>& event) {
    if (event) RaiseEvent([&] { event(); });
}

void RadioButton::fontChanged() { view_->setFont(ResolvedFont()); }

void RadioButton::SetCaption(const std::string& caption) {
    caption_ = caption;
    view_->setText(QString::fromStdString(caption));
}

void RadioButton::setChecked(bool checked) {
    value_ = checked;
    // The earlier blocking state is put back afterwards, not simply cleared, in case signals were
    // already blocked.
    const bool blocked = view_->blockSignals(true);
    view_->setChecked(checked);
    view_->blockSignals(blocked);
}

void RadioButton::SetValue(bool selected) {
    if (selected == value_) return;
    if (!selected) {
        setChecked(false);
        return;
    }
    if (Window* w = TrueWindow()) {
        for (Control* c : w->Controls()) {
            auto* other = dynamic_cast<RadioButton*>(c);
            // The others are cleared before this one is set and Action is raised, so a handler
            // already sees the group's new state.
            if (other && other != this && other->value_ && other->Parent() == Parent() &&
                other->PanelIndex() == PanelIndex())
                other->setChecked(false);
        }
    }
    setChecked(true);
    raise(Action);
}

bool RadioButton::mouseDown(int x, int y) {
    if (!MouseDown) return false;
    return RaiseEvent(false, [&] { return MouseDown(x, y); });
}

void RadioButton::mouseUp(int x, int y) {
    if (MouseUp) RaiseEvent(false, [&] { return MouseUp(x, y); });
}

void RadioButton::SimulateClick(int x, int y) {
    if (!Enabled()) return;
    if (mouseDown(x, y)) {
        mouseUp(x, y);
        return;
    }
    SetValue(true);
}

void RadioButton::SimulateMouseEnter() { raise(MouseEnter); }

void RadioButton::SimulateMouseExit() { raise(MouseExit); }

}  // namespace plat
