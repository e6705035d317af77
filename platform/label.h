#pragma once
// A label: a text drawn on its parent's background, in one line or wrapped.

#include <string>
#include <vector>

#include <QFont>
#include <QRect>

#include "platform/control.h"
#include "platform/picture.h"
#include "platform/text_style.h"

class QLabel;

namespace plat {

class Label : public Control, public TextStyle {
public:
    Label();
    ~Label() override;
    const char* KindName() const override { return "Label"; }

    const std::string& Text() const { return text_; }
    // Carriage returns in the text break its lines.
    void SetText(const std::string& text);
    Color TextColor() const { return color_; }
    void SetTextColor(Color color);
    // 0 default (left), 1 left, 2 centred, 3 right.
    int TextAlignment() const { return alignment_; }
    void SetTextAlignment(int code);
    // A multi-line label wraps its text onto as many lines as its width needs.
    bool Multiline() const { return multiline_; }
    void SetMultiline(bool multiline);
    // Pixels from the top of one line of a multi-line label to the next; 0 the font's own
    // line spacing.
    int LineHeight() const { return lineHeight_; }
    void SetLineHeight(int pixels);
    // Single line: x positions (in the label) on which the words of the text, split at
    // runs of blanks, stand centred, one for each word; empty: the text as one.
    void SetWordCentres(std::vector<int> centres);
    // Single line: the part of the label its text is set in (what neither the parent
    // hides nor a sibling overlaps), and the font it is set in there.
    QRect TextRoom() const;
    QFont ShownFont() const;
    // Whether the label is drawn without a background of its own. A label never fills its
    // background in this layer: what lies under it always shows around the text.
    bool Transparent = false;
    bool Selectable = false;

private:
    void fontChanged() override;
    void update();
    QLabel* label_;
    std::string text_;
    Color color_;
    int alignment_ = 0;
    bool multiline_ = false;
    int lineHeight_ = 0;
};

}  // namespace plat
