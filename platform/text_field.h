#pragma once
// A one-line text field.

#include <functional>
#include <string>

#include "platform/control.h"
#include "platform/picture.h"
#include "platform/text_style.h"

namespace plat {

class TextField : public Control, public TextStyle {
public:
    TextField();
    ~TextField() override;
    const char* KindName() const override { return "TextField"; }

    // Setting a different text raises TextChange at once; the same text raises nothing.
    std::string Text() const;
    void SetText(const std::string& text);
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
    // false lets the field handle it. TextChange follows every change of the text, the
    // user's and the code's.
    std::function<void()> TextChange;
    std::function<bool(const std::string& key)> KeyDown;
    std::function<void()> GotFocus;
    std::function<void()> LostFocus;

    // For tests and for the layer: types one key as the user would (KeyDown first, then the
    // field's own handling); true when KeyDown refused it.
    bool SimulateKey(const std::string& key);
    void SimulateGotFocus();
    void SimulateLostFocus();

private:
    class View;
    friend class View;
    void fontChanged() override;
    void updateColors();
    bool keyDown(const std::string& key);
    void raise(const std::function<void()>& event);

    View* view_;
    Color textColor_;
    Color background_{255, 255, 255};
    bool border_ = true;
    bool readOnly_ = false;
    int alignment_ = 0;
};

}  // namespace plat
