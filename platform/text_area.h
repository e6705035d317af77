#pragma once
// A text area: text on one line or on many, with a selection.

#include <cstdint>
#include <string>

#include "platform/text_edit_control.h"

namespace plat {

// Colours, border, ReadOnly, TextAlignment, the events and the simulated keys: see
// TextEditControl.
class TextArea : public TextEditControl {
public:
    TextArea();
    ~TextArea() override;
    const char* KindName() const override { return "TextArea"; }

    // Setting a different text raises TextChange at once; the same text raises nothing.
    // Line ends read back as line feeds; carriage returns set from code become them.
    std::string Text() const;
    void SetText(const std::string& text);
    // Without Multiline the text stays on one line: Return and Enter insert nothing.
    bool Multiline() const { return multiline_; }
    void SetMultiline(bool multiline);
    void SetScrollbars(bool horizontal, bool vertical);
    // Without AllowTabs the Tab key moves the focus on.
    bool AllowTabs() const { return allowTabs_; }
    void SetAllowTabs(bool allow);

    // The selection, in characters from the start of the text.
    int64_t SelStart() const;
    int64_t SelLength() const;
    void SetSelStart(int64_t start);  // an empty selection at `start`
    void SetSelLength(int64_t length);
    void SelectAll();

private:
    class View;
    friend class View;
    void fontChanged() override;
    void applyBorder(bool border) override;
    void applyReadOnly(bool readOnly) override;
    void applyAlignment() override;
    void type(QKeyEvent* e) override;

    View* view_;
    bool multiline_ = true;
    bool allowTabs_ = false;
};

}  // namespace plat
