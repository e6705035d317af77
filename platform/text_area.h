#pragma once
// A text area: text on one line or on many, with a selection.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/control.h"
#include "platform/picture.h"
#include "platform/text_style.h"

namespace plat {

class TextArea : public Control, public TextStyle {
public:
    TextArea();
    ~TextArea() override;
    const char* KindName() const override { return "TextArea"; }

    // Setting a different text raises TextChange at once; the same text raises nothing.
    // Line ends read back as line feeds; carriage returns set from code become them.
    std::string Text() const;
    void SetText(const std::string& text);
    Color TextColor() const { return textColor_; }
    void SetTextColor(Color color);
    Color BackgroundColor() const { return background_; }
    void SetBackgroundColor(Color color);
    bool HasBorder() const { return border_; }
    void SetHasBorder(bool border);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly);
    // 0 default (left), 1 left, 2 centred, 3 right.
    int TextAlignment() const { return alignment_; }
    void SetTextAlignment(int code);
    // Without Multiline the text stays on one line: Return and Enter insert nothing.
    bool Multiline() const { return multiline_; }
    void SetMultiline(bool multiline);
    void SetScrollbars(bool horizontal, bool vertical);
    // Without AllowTabs the Tab key moves the focus on.
    bool AllowTabs() const { return allowTabs_; }
    void SetAllowTabs(bool allow);
    bool Transparent = false;

    // The selection, in characters from the start of the text.
    int64_t SelStart() const;
    int64_t SelLength() const;
    void SetSelStart(int64_t start);  // an empty selection at `start`
    void SetSelLength(int64_t length);
    void SelectAll();

    // Events, as a text field's (see text_field.h).
    std::function<void()> TextChange;
    std::function<bool(const std::string& key)> KeyDown;
    std::function<void()> GotFocus;
    std::function<void()> LostFocus;

    // For tests and for the layer.
    bool SimulateKey(const std::string& key);
    void SimulateGotFocus();
    void SimulateLostFocus();

private:
    class View;
    friend class View;
    void fontChanged() override;
    void updateColors();
    void updateAlignment();
    bool keyDown(const std::string& key);
    void raise(const std::function<void()>& event);

    View* view_;
    Color textColor_;
    Color background_{255, 255, 255};
    bool border_ = true;
    bool readOnly_ = false;
    int alignment_ = 0;
    bool multiline_ = true;
    bool allowTabs_ = false;
};

}  // namespace plat
