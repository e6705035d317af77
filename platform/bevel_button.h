#pragma once
// A bevel button: a caption and an icon on a bevelled face, drawn pressed while its Value
// is true, optionally with a pop-up menu of rows.

#include <functional>
#include <string>
#include <vector>

#include <QFont>
#include <QRect>

#include "platform/control.h"
#include "platform/picture.h"
#include "platform/text_style.h"

namespace plat {

class BevelButton : public Control, public TextStyle {
public:
    BevelButton();
    ~BevelButton() override;
    const char* KindName() const override { return "BevelButton"; }

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    PicturePtr Icon() const { return icon_; }
    void SetIcon(PicturePtr icon);  // drawn centred, moved by IconDeltaX/Y

    // Caption alignment: 0 flush left, 1 flush right, 2 system direction (left), 3 centred.
    int CaptionAlignment() const { return captionAlignment_; }
    void SetCaptionAlignment(int code);
    // Caption placement against the icon: 2 left of it, 3 below, 4 above, others right of it.
    int CaptionPosition() const { return captionPosition_; }
    void SetCaptionPosition(int code);
    // Inset of the caption from the edge it is aligned to, in pixels.
    int CaptionDelta() const { return captionDelta_; }
    void SetCaptionDelta(int pixels);
    int IconAlignment = 0;  // the framework's code, kept; the icon is always centred
    int IconDeltaX() const { return iconDeltaX_; }
    int IconDeltaY() const { return iconDeltaY_; }
    void SetIconDelta(int dx, int dy);
    // Bevel width: 0 small, 1 normal, 2 large.
    int BevelStyle() const { return bevelStyle_; }
    void SetBevelStyle(int code);

    Color TextColor() const { return textColor_; }
    void SetTextColor(Color color);
    // The face colour, used only while HasBackgroundColor is true.
    Color BackgroundColor() const { return background_; }
    void SetBackgroundColor(Color color);
    bool HasBackgroundColor() const { return hasBackground_; }
    void SetHasBackgroundColor(bool has);
    bool Transparent = false;
    bool AllowFocus() const { return allowFocus_; }
    void SetAllowFocus(bool allow);

    // What a click does: 0 push (Value stays as code set it), 1 toggle (a click flips
    // Value), 2 sticky (a click sets Value true). Every click then raises Action.
    enum Style { kPush = 0, kToggle = 1, kSticky = 2 };
    int ButtonStyle() const { return buttonStyle_; }
    void SetButtonStyle(int style);
    // Drawn pressed. Setting it raises no event.
    bool Value() const { return value_; }
    void SetValue(bool pressed);

    // The pop-up menu: shown on a press while MenuStyle is not 0. Choosing a row sets
    // MenuValue and raises Action (even for the row already chosen); a press that chooses
    // nothing raises nothing.
    int MenuStyle() const { return menuStyle_; }
    void SetMenuStyle(int style);
    bool HasMenu() const { return menuStyle_ != 0; }
    void AddRow(const std::string& text);
    // A separator takes a row number of its own; it cannot be chosen and its text is empty.
    void AddSeparator();
    void DeleteAllRows();  // MenuValue stays as it is
    int64_t RowCount() const { return static_cast<int64_t>(rows_.size()); }
    // Text of row i; empty for a separator or a row the menu does not have.
    std::string List(int64_t i) const;
    bool IsSeparator(int64_t i) const;
    // The chosen row: -1 until one is chosen or set. Code may set any number (also one
    // the menu does not have, which checks no row); setting it raises no event.
    int64_t MenuValue() const { return menuValue_; }
    void SetMenuValue(int64_t row);

    // Events.
    std::function<void()> Action;
    std::function<void()> MouseEnter;
    std::function<void()> MouseExit;

    // For tests and for the layer: raise the events as the user would.
    void SimulateClick();
    // Chooses row `row` from the menu; false (and no event) when there is no menu or the
    // row is a separator or missing.
    bool SimulateMenuChoice(int64_t row);
    void SimulateMouseEnter();
    void SimulateMouseExit();
    // True while the mouse button is held inside the button.
    bool Held() const { return held_; }

    // How the face is laid out, in the button's coordinates: the part inside the bevel
    // that no sibling above covers; the caption's room there and the font that fits it;
    // the icon's drawn part (its pixels that are not transparent) and where it is shown,
    // within the face, made smaller when the face is smaller.
    QRect FaceRoom() const;
    QRect CaptionRoom() const;
    QFont CaptionFont() const;
    // The caption as drawn: whole, or, on a button with a menu whose room cannot hold it
    // at the smallest size, cut with "…" (its tooltip then shows it whole).
    std::string ShownCaption() const;
    QRect IconSource() const;
    QRect IconTarget() const;

private:
    class View;
    friend class View;
    struct Layout {
        QRect content, textArea, iconSource, iconTarget;
        QFont font;
        QString caption;  // as drawn
        bool elided = false;
        Qt::Alignment align;
        int shift = 0;  // pixels the caption is moved across from where its alignment sets it
    };
    Layout layout() const;
    struct Row {
        std::string text;
        bool separator = false;
    };
    void fontChanged() override;
    // Stores a setting and redraws the face.
    template <typename T>
    void redraw(T& field, T value);
    void press();
    void hold(bool held);  // held_, drawn pressed while the pointer stays inside
    void release(bool inside);
    void showMenu();
    bool choosable(int64_t row) const;  // a row of the menu that is not a separator
    void choose(int64_t row);
    void raise(const std::function<void()>& event);

    View* view_;
    std::string caption_;
    PicturePtr icon_;
    int captionAlignment_ = 3, captionPosition_ = 1, captionDelta_ = 0;
    int iconDeltaX_ = 0, iconDeltaY_ = 0;
    int bevelStyle_ = 0;
    Color textColor_;
    Color background_{255, 255, 255};
    bool hasBackground_ = false;
    bool allowFocus_ = false;
    int buttonStyle_ = kPush;
    bool value_ = false;
    bool held_ = false;
    int menuStyle_ = 0;
    std::vector<Row> rows_;
    int64_t menuValue_ = -1;
};

}  // namespace plat
