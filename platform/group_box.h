#pragma once
// A group box: a frame with an optional caption; controls may lie on it.

#include <string>

#include "platform/control.h"
#include "platform/text_style.h"

class QGroupBox;

namespace plat {

class GroupBox : public Control, public TextStyle {
public:
    GroupBox();
    ~GroupBox() override;
    const char* KindName() const override { return "GroupBox"; }

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    bool Transparent = false;

private:
    void fontChanged() override;
    QGroupBox* box_;
    std::string caption_;
};

}  // namespace plat
