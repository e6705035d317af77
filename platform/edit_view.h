#pragma once
// The Qt side of a text-edit control (for the kinds' own .cpp files): a QLineEdit or
// QTextEdit that passes text changes, typed keys and focus to its owner.

#include <QFocusEvent>
#include <QKeyEvent>
#include <QObject>

#include "platform/keyboard.h"
#include "platform/text_edit_control.h"

namespace plat {

template <class QtEditor, class Owner>
class EditView : public QtEditor {
public:
    explicit EditView(Owner* owner) : owner_(owner) {
        QObject::connect(this, &QtEditor::textChanged, this, [this] {
            if (owner_) control()->raise(control()->TextChange);
        });
    }
    // Cleared by the owner before it goes.
    Owner* owner_;
    // The editor's own handling of a key, after KeyDown let it through.
    virtual void type(QKeyEvent* e) { QtEditor::keyPressEvent(e); }

protected:
    TextEditControl* control() const { return owner_; }
    void keyPressEvent(QKeyEvent* e) override {
        const std::string key = KeyEventText(*e);
        if (owner_ && !key.empty() && control()->keyDown(key)) return;
        type(e);
    }
    void focusInEvent(QFocusEvent* e) override {
        QtEditor::focusInEvent(e);
        if (owner_) control()->raise(control()->GotFocus);
    }
    void focusOutEvent(QFocusEvent* e) override {
        QtEditor::focusOutEvent(e);
        if (owner_) control()->raise(control()->LostFocus);
    }
};

}  // namespace plat
