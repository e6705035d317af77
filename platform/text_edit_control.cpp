/*
 * Holds the settings that text controls share and passes each change on to the Qt editor. A setter
 * stores its value first, then applies it: colours through the palette built here, the border,
 * read-only and alignment settings through hooks that the derived control implements. Key presses
 * from code go to the KeyDown handler first and reach the editor's own handling when it lets them
 * through.
 */
#include "platform/text_edit_control.h"

#include "platform/text_fit.h"

#include <QKeyEvent>
#include <QPalette>
#include <QWidget>

namespace plat {

// Calls the virtual fontChanged(), which in TextField uses its view, so the derived constructor
// must have set its view pointer first.
void TextEditControl::attachEditor(QWidget* editor) {
    editor_ = editor;
    attachWidget(editor);
    fontChanged();
    updateColors();
}

void TextEditControl::raise(const std::function<void()>& event) {
    if (event) RaiseEvent([&] { event(); });
}

void TextEditControl::SetTextColor(Color color) {
    textColor_ = color;
    updateColors();
}

void TextEditControl::SetBackgroundColor(Color color) {
    background_ = color;
    updateColors();
}

void TextEditControl::SetHasBorder(bool border) {
    border_ = border;
    applyBorder(border);
}

void TextEditControl::SetReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    applyReadOnly(readOnly);
}

void TextEditControl::SetTextAlignment(int code) {
    alignment_ = code;
    applyAlignment();
}

void TextEditControl::updateColors() {
    // Colours set before an editor is attached are just stored; attachEditor() applies them.
    if (!editor_) return;
    QPalette palette = editor_->palette();
    const QColor text(textColor_.r, textColor_.g, textColor_.b), base(background_.r, background_.g, background_.b);
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::Base, base);
    }
    // Disabled: a greyer field and paler text, which still reads.
    const QColor disabledBase = base.darker(108);
    palette.setColor(QPalette::Disabled, QPalette::Base, disabledBase);
    palette.setColor(QPalette::Disabled, QPalette::Text, DisabledTextColor(text, disabledBase));
    editor_->setPalette(palette);
}

bool TextEditControl::keyDown(const std::string& key) {
    return KeyDown && RaiseEvent(false, [&] { return KeyDown(key); });
}

void TextEditControl::pasted(const std::string& leftOut, bool dropped) {
    if (Pasted) RaiseEvent([&] { Pasted(leftOut, dropped); });
}

bool TextEditControl::SimulateKey(const std::string& key) {
    // A disabled control or an empty key reports true, as a refusal does, without running KeyDown
    // or type().
    if (!Enabled() || key.empty()) return true;
    if (keyDown(key)) return true;
    auto event = KeyPressFor(key);
    type(event.get());
    return false;
}

void TextEditControl::SimulateGotFocus() { raise(GotFocus); }

void TextEditControl::SimulateLostFocus() { raise(LostFocus); }

}  // namespace plat
