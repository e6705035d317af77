#pragma once
// What a text field and a text area share: colours, border, read-only and alignment
// settings, and the text, key and focus events.

#include <functional>
#include <string>

#include "platform/control.h"
#include "platform/picture.h"
#include "platform/text_style.h"

class QKeyEvent;

namespace plat {

class TextEditControl : public Control, public TextStyle {
public:
    Color TextColor() const { return textColor_; }
    void SetTextColor(Color color);
    Color BackgroundColor() const { return background_; }
    void SetBackgroundColor(Color color);
    bool HasBorder() const { return border_; }
    void SetHasBorder(bool border);
    // Read-only: the user cannot change the text; code still can.
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly);
    // 0 default (left), 1 left, 2 centred, 3 right.
    int TextAlignment() const { return alignment_; }
    void SetTextAlignment(int code);
    bool Transparent = false;

    // Events. KeyDown gets each typed key (see KeyEventText in keyboard.h); true refuses the key,
    // false lets the control handle it. TextChange follows every change of the text, the
    // user's and the code's.
    std::function<void()> TextChange;
    std::function<bool(const std::string& key)> KeyDown;
    std::function<void()> GotFocus;
    std::function<void()> LostFocus;
    // Once after every paste or drop: the characters that KeyDown refused (and the control
    // characters) left out, in their order ("" when it took all), and whether it was a drop.
    std::function<void(const std::string& leftOut, bool dropped)> Pasted;

    // For tests and for the layer: types one key as the user would (KeyDown first, then the
    // control's own handling); true when KeyDown refused it.
    bool SimulateKey(const std::string& key);
    void SimulateGotFocus();
    void SimulateLostFocus();

protected:
    template <class, class>
    friend class EditView;
    TextEditControl() = default;
    // Takes the Qt editor that shows the control: attaches it and gives it the font and colours.
    void attachEditor(QWidget* editor);
    // Show the border, read-only and alignment settings on the kind's editor.
    virtual void applyBorder(bool border) = 0;
    virtual void applyReadOnly(bool readOnly) = 0;
    virtual void applyAlignment() = 0;
    // The editor's own handling of a key that KeyDown let through.
    virtual void type(QKeyEvent* e) = 0;
    bool keyDown(const std::string& key);
    void pasted(const std::string& leftOut, bool dropped);
    void raise(const std::function<void()>& event);

private:
    void updateColors();

    QWidget* editor_ = nullptr;
    Color textColor_;
    Color background_{255, 255, 255};
    bool border_ = true;
    bool readOnly_ = false;
    int alignment_ = 0;
};

}  // namespace plat
