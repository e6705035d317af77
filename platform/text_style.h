#pragma once
// What the controls that show text share: the font by the framework's names and sizes,
// the framework's alignment codes, and simulated key presses.

#include <memory>
#include <string>

#include <QFont>
#include <Qt>

class QKeyEvent;

namespace plat {

// FontName, FontSize (points; 0 the default size), Bold, Italic, Underline. A kind mixes
// this in and applies ResolvedFont() to its widget whenever fontChanged() runs.
class TextStyle {
public:
    const std::string& FontName() const { return name_; }
    void SetFontName(const std::string& name);
    double FontSize() const { return size_; }
    void SetFontSize(double points);
    bool Bold() const { return bold_; }
    void SetBold(bool bold);
    bool Italic() const { return italic_; }
    void SetItalic(bool italic);
    bool Underline() const { return underline_; }
    void SetUnderline(bool underline);

    // The installed font these settings resolve to (see fonts.h).
    QFont ResolvedFont() const;

protected:
    TextStyle() = default;
    ~TextStyle() = default;
    virtual void fontChanged() = 0;

private:
    std::string name_ = "System";
    double size_ = 0;
    bool bold_ = false, italic_ = false, underline_ = false;
};

// Horizontal Qt alignment of the framework's TextAlignment / CaptionAlignment codes:
// 0 default (left), 1 left, 2 centre, 3 right.
Qt::Alignment HorizontalAlignment(int code);

// The key press that KeyEventText (keyboard.h) reads back as `key`, for simulated typing.
std::unique_ptr<QKeyEvent> KeyPressFor(const std::string& key);

}  // namespace plat
