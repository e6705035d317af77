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
    // Text that the user puts in otherwise than by a key (a paste, a drop), as the keys
    // would have typed it: each character that KeyDown refuses left out, and every
    // control character. `leftOut` gets the characters left out, in their order.
    QString typedForm(const QString& text, QString& leftOut) const {
        if (!owner_) return text;
        QString kept;
        for (const QChar* c = text.constBegin(); c != text.constEnd(); ++c) {
            const bool pair = c->isHighSurrogate() && c + 1 != text.constEnd();
            const QString one = pair ? QString(c, 2) : QString(*c);
            if (pair) ++c;
            const bool controlCharacter = one.size() == 1 && (one[0].unicode() < 0x20 || one[0].unicode() == 0x7f);
            if (!controlCharacter && !control()->keyDown(one.toStdString()))
                kept += one;
            else
                leftOut += one;
        }
        return kept;
    }
    // Raises Pasted, once for each paste or drop.
    void tellPasted(const QString& leftOut, bool dropped) {
        if (owner_) control()->pasted(leftOut.toStdString(), dropped);
    }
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
