#pragma once
// A one-line text field.

#include <string>

#include "platform/text_edit_control.h"

namespace plat {

// Colours, border, ReadOnly, TextAlignment, the events and the simulated keys: see
// TextEditControl.
class TextField : public TextEditControl {
public:
    TextField();
    ~TextField() override;
    const char* KindName() const override { return "TextField"; }

    // Setting a different text raises TextChange at once; the same text raises nothing.
    std::string Text() const;
    void SetText(const std::string& text);

private:
    class View;
    friend class View;
    void fontChanged() override;
    void applyBorder(bool border) override;
    void applyReadOnly(bool readOnly) override;
    void applyAlignment() override;
    void type(QKeyEvent* e) override;

    View* view_;
};

}  // namespace plat
