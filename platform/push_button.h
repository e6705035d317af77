#pragma once
// A push button. It takes no keyboard focus: its window keeps the keys.

#include <functional>
#include <string>

#include "platform/control.h"
#include "platform/text_style.h"

namespace plat {

class PushButton : public Control, public TextStyle {
public:
    PushButton();
    ~PushButton() override;
    const char* KindName() const override { return "PushButton"; }

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    // The window's default button answers Return; its cancel button answers Escape.
    bool Default() const { return default_; }
    void SetDefault(bool isDefault);
    bool Cancel() const { return cancel_; }
    void SetCancel(bool isCancel);
    int MacButtonStyle = 0;  // the framework's look code, kept; every button looks plain

    std::function<void()> Action;

    // For tests and for the layer: a click as the user makes it.
    void SimulateClick();

private:
    class View;
    friend class View;
    void fontChanged() override;
    View* view_;
    std::string caption_;
    bool default_ = false;
    bool cancel_ = false;
};

}  // namespace plat
