/*
 * Wraps a QPushButton and hands its clicks to the Action callback. The mouse, the shortcuts of a
 * default or cancel button and SimulateClick all lead to the widget's clicked signal, so Action is
 * raised in one place.
 */
#include "platform/push_button.h"

#include <vector>

#include <QPushButton>
#include <QShortcut>

namespace plat {

class PushButton::View : public QPushButton {
public:
    explicit View(PushButton* owner) : owner_(owner) {
        setFocusPolicy(Qt::NoFocus);  // a click leaves the keys with the window
        QObject::connect(this, &QPushButton::clicked, this, [this] {
            // Action is looked up at each click, so it may be set or replaced at any time.
            if (owner_ && owner_->Action) owner_->RaiseEvent([this] { owner_->Action(); });
        });
    }
    PushButton* owner_;

    // A key anywhere in the button's window clicks it while `on`.
    void setKeys(std::vector<QShortcut*>& shortcuts, bool on, std::initializer_list<int> keys) {
        // The old shortcuts go first: two on the same key in one window would be ambiguous to Qt,
        // and neither would click.
        for (QShortcut* s : shortcuts) delete s;
        shortcuts.clear();
        if (!on) return;
        for (int key : keys) {
            auto* s = new QShortcut(QKeySequence(key), this);
            s->setContext(Qt::WindowShortcut);
            QObject::connect(s, &QShortcut::activated, this, [this] {
                // A hidden button must not answer the keys.
                if (isEnabled() && isVisible()) click();
            });
            shortcuts.push_back(s);
        }
    }
    std::vector<QShortcut*> defaultKeys_, cancelKeys_;
};

PushButton::PushButton() : view_(new View(this)) {
    // Inside a dialog Qt would otherwise make the button a candidate for Return by itself; only
    // SetDefault shall do that.
    view_->setAutoDefault(false);
    attachWidget(view_);
    fontChanged();
}

PushButton::~PushButton() {
    if (widget()) {
        // Cut before the widget is destroyed, so that a signal on the way out finds no owner.
        view_->owner_ = nullptr;
        destroyWidget();  // left to the ending process once the application is gone
    }
}

void PushButton::SetCaption(const std::string& caption) {
    caption_ = caption;
    view_->setText(QString::fromStdString(caption));
}

void PushButton::SetDefault(bool isDefault) {
    default_ = isDefault;
    view_->setDefault(isDefault);
    // Qt's own default button works only in dialogs, so the shortcuts serve other windows. Return
    // and the keypad's Enter are separate keys in Qt.
    view_->setKeys(view_->defaultKeys_, isDefault, {Qt::Key_Return, Qt::Key_Enter});
}

void PushButton::SetCancel(bool isCancel) {
    cancel_ = isCancel;
    view_->setKeys(view_->cancelKeys_, isCancel, {Qt::Key_Escape});
}

void PushButton::fontChanged() { view_->setFont(ResolvedFont()); }

void PushButton::SimulateClick() {
    if (Enabled()) view_->click();
}

}  // namespace plat
