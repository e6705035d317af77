/*
 * Keeps a control's font settings and turns them into a QFont on request. A setter that changes a
 * value calls fontChanged(), where the control fetches the resolved font again; setting the same
 * value does nothing. Two free functions map alignment codes to Qt flags and build key presses for
 * simulated typing.
 */
#include "platform/text_style.h"

#include <QKeyEvent>

#include "platform/fonts.h"

namespace plat {

void TextStyle::SetFontName(const std::string& name) {
    if (name == name_) return;
    name_ = name;
    fontChanged();
}

void TextStyle::SetFontSize(double points) {
    // Clamping comes before the comparison, so a negative size on a font already at 0 causes no
    // update.
    if (points < 0) points = 0;
    if (points == size_) return;
    size_ = points;
    fontChanged();
}

void TextStyle::SetBold(bool bold) {
    if (bold == bold_) return;
    bold_ = bold;
    fontChanged();
}

void TextStyle::SetItalic(bool italic) {
    if (italic == italic_) return;
    italic_ = italic;
    fontChanged();
}

void TextStyle::SetUnderline(bool underline) {
    if (underline == underline_) return;
    underline_ = underline;
    fontChanged();
}

QFont TextStyle::ResolvedFont() const {
    QFont font = ResolveFont(name_, size_);
    font.setBold(bold_);
    font.setItalic(italic_);
    font.setUnderline(underline_);
    return font;
}

Qt::Alignment HorizontalAlignment(int code) {
    switch (code) {
        case 2: return Qt::AlignHCenter;
        case 3: return Qt::AlignRight;
        // Codes 0 and 1 land here, and so does an unknown code.
        default: return Qt::AlignLeft;
    }
}

namespace {

// Editing keys and the control characters KeyEventText gives for them.
const struct {
    int key;
    char code;
} kEditingKeys[] = {{Qt::Key_Backspace, '\x08'}, {Qt::Key_Delete, '\x7F'}, {Qt::Key_Left, '\x1C'},
                    {Qt::Key_Right, '\x1D'},     {Qt::Key_Up, '\x1E'},     {Qt::Key_Down, '\x1F'},
                    {Qt::Key_Return, '\r'},      {Qt::Key_Tab, '\t'},
                    {Qt::Key_Escape, '\x1B'},    {Qt::Key_Home, '\x01'},   {Qt::Key_End, '\x04'},
                    {Qt::Key_PageUp, '\x0B'},    {Qt::Key_PageDown, '\x0C'}};

}  // namespace

std::unique_ptr<QKeyEvent> KeyPressFor(const std::string& key) {
    // Control characters are one byte long, so longer strings skip the table. A match yields an
    // event with a key code and no text.
    if (key.size() == 1)
        for (const auto& e : kEditingKeys)
            if (key[0] == e.code) return std::make_unique<QKeyEvent>(QEvent::KeyPress, e.key, Qt::NoModifier);
    const QString text = QString::fromStdString(key);
    int code = Qt::Key_unknown;
    // Qt's letter key codes are the upper-case ASCII values: "a" gets code 65 while the event text
    // stays "a". Other characters, such as "é", keep Key_unknown and are carried by the text.
    if (text.size() == 1 && text.at(0).unicode() < 128) code = text.at(0).toUpper().unicode();
    return std::make_unique<QKeyEvent>(QEvent::KeyPress, code, Qt::NoModifier, text);
}

}  // namespace plat
