// Text controls: keys through KeyDown, read-only fields, text-area selection, and fonts by
// the program's names resolving to an installed Japanese font.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QWidget>

#include <string>

#include "platform/bevel_button.h"
#include "platform/label.h"
#include "platform/text_area.h"
#include "platform/text_field.h"

using namespace plat;

namespace {

// The chord-text field's filter: letters, digits and signs of chord symbols, backspace and
// the left and right arrows pass.
bool RefuseNonChordKeys(const std::string& key) {
    static const std::string allowed = "ABCDEFGMabdgimsu1345679#+-( )";
    // These three control characters are not in the allowed string, so they must pass before the
    // search.
    if (key == "\x08" || key == "\x1c" || key == "\x1d") return false;
    // A key of several bytes, such as "あ", is not found and is refused. The digits 2, 8 and 0 are
    // missing from the string and are refused too, while an empty key is found at position 0 and
    // passes.
    return allowed.find(key) == std::string::npos;
}

}  // namespace

TEST(TextField, KeyDownDecidesWhichKeysReachTheField) {
    TextField field;
    int changes = 0;
    std::string typedKeys;
    field.KeyDown = [&](const std::string& key) {
        typedKeys += key;
        return RefuseNonChordKeys(key);
    };
    field.TextChange = [&] { ++changes; };
    struct Case { const char* key; bool refused; const char* text; };
    // The cases build on each other: every one starts from the text and caret the last one left.
    // The "\x1c" case changes no text but moves the caret from the end of "Cm" to between C and m,
    // which is where the later "5" lands.
    const Case cases[] = {{"C", false, "C"}, {"m", false, "Cm"}, {";", true, "Cm"}, {",", true, "Cm"},
                          {"7", false, "Cm7"}, {"\x08", false, "Cm"}, {"\x1c", false, "Cm"},
                          {"あ", true, "Cm"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(field.SimulateKey(c.key), c.refused);
        EXPECT_EQ(field.Text(), c.text);
    }
    EXPECT_EQ(changes, 4);  // C, m, 7, backspace

    // A key press from Qt takes the same road.
    QKeyEvent semicolon(QEvent::KeyPress, Qt::Key_Semicolon, Qt::NoModifier, ";");
    // sendEvent delivers straight to the widget, so the field needs neither to be shown nor to
    // have the focus.
    QApplication::sendEvent(field.widget(), &semicolon);
    QKeyEvent five(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, "5");
    QApplication::sendEvent(field.widget(), &five);
    EXPECT_EQ(field.Text(), "C5m") << "the caret stood after C";
    // The refused semicolon is recorded as well, since KeyDown sees a key before deciding on it.
    EXPECT_EQ(typedKeys.substr(typedKeys.size() - 2), ";5");

    // Code's text is not filtered.
    field.SetText("C;G,Am");
    EXPECT_EQ(field.Text(), "C;G,Am");
}

TEST(TextField, ReadOnlyRefusesTypingButNotCode) {
    TextField field;
    field.SetReadOnly(true);
    field.SimulateKey("4");
    EXPECT_EQ(field.Text(), "");
    field.SetText("440");
    EXPECT_EQ(field.Text(), "440");
    field.SetEnabled(false);
    // True is the same answer a key refused by KeyDown gets, although no handler is set here.
    EXPECT_TRUE(field.SimulateKey("1")) << "a disabled field takes no keys";
}

TEST(TextArea, SelectAllCoversTheTextInCharacters) {
    TextArea area;
    area.SetText("曲名");
    area.SelectAll();
    EXPECT_EQ(area.SelStart(), 0);
    // Lengths count characters, not bytes: "曲名" is 2 here but six bytes in UTF-8.
    EXPECT_EQ(area.SelLength(), 2);
    // Setting the start drops the selection and leaves a bare caret, so a length must be set after
    // the start, not before.
    area.SetSelStart(1);
    EXPECT_EQ(area.SelStart(), 1);
    EXPECT_EQ(area.SelLength(), 0);
    // One character follows position 1, so the requested 5 is cut to 1.
    area.SetSelLength(5);  // as far as the text goes
    EXPECT_EQ(area.SelLength(), 1);
    area.SetText("作曲家/解説");
    area.SelectAll();
    EXPECT_EQ(area.SelLength(), 6);
}

TEST(TextArea, OneLineAreasTakeNoLineBreaksAndKeepTheirAlignment) {
    TextArea area;
    area.SetMultiline(false);
    area.SetTextAlignment(2);
    area.SetText("曲名");
    auto* edit = static_cast<QTextEdit*>(area.widget());
    // Puts the caret after the text, so that the "A" typed below is appended.
    edit->moveCursor(QTextCursor::End);
    // The result is false although the text stays as it was, so a false return does not prove that
    // a key changed the text.
    EXPECT_FALSE(area.SimulateKey("\r"));
    EXPECT_EQ(area.Text(), "曲名");
    area.SimulateKey("A");
    EXPECT_EQ(area.Text(), "曲名A");
    // The alignment was set before the text, so this also checks that SetText keeps it. The mask
    // removes any vertical flags before the comparison.
    EXPECT_EQ(edit->document()->firstBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignHCenter);
    // Line ends set from code read back as line feeds.
    area.SetMultiline(true);
    area.SetText("a\rb");
    EXPECT_EQ(area.Text(), "a\nb");
    int gotFocus = 0, lostFocus = 0;
    area.GotFocus = [&] { ++gotFocus; };
    area.LostFocus = [&] { ++lostFocus; };
    // Focus events are sent by hand, so the handlers can be checked without an active window.
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(area.widget(), &in);
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(area.widget(), &out);
    EXPECT_EQ(gotFocus, 1);
    EXPECT_EQ(lostFocus, 1);
}

TEST(Fonts, TheProgramsFontNamesShowJapaneseText) {
    struct Case { const char* name; double size; int pixels; };
    // Sizes map one to one to pixels, except that size 0 gives 12.
    const Case cases[] = {{"System", 0, 12}, {"Osaka", 9, 9}, {"Osaka−等幅", 12, 12}, {"Osaka", 14, 14}};
    const QString sample = QString::fromUtf8("楽譜読み込み中ピアノ系");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Label label;
        label.SetFontName(c.name);
        label.SetFontSize(c.size);
        label.SetBold(true);
        BevelButton button;
        button.SetFontName(c.name);
        button.SetFontSize(c.size);
        for (QWidget* w : {label.widget(), button.widget()}) {
            const QFont font = w->font();
            EXPECT_EQ(font.pixelSize(), c.pixels);
            // QFontInfo names the font Qt really matched, whereas the QFont itself would just
            // repeat the family that was asked for.
            const QString family = QFontInfo(font).family();
            EXPECT_TRUE(family.startsWith("IPA") || family.contains("CJK") || family.contains("Gothic"))
                << family.toStdString();
            const QFontMetrics metrics(font);
            // Each character of the sample is a single UTF-16 unit, so a loop over QChar tests
            // whole characters.
            for (QChar ch : sample) EXPECT_TRUE(metrics.inFont(ch)) << QString(ch).toStdString();
        }
        EXPECT_TRUE(label.widget()->font().bold());
    }
}

TEST(Label, ShowsItsTextWithCarriageReturnsAsLineBreaks) {
    Label label;
    label.SetMultiline(true);
    label.SetText("B：\r  ：\rA：\r");
    // Text gives back the carriage returns as set, and just the Qt label gets line feeds. A text
    // area differs: it reads back "a\rb" as "a\nb".
    EXPECT_EQ(label.Text(), "B：\r  ：\rA：\r");
    EXPECT_EQ(static_cast<QLabel*>(label.widget())->text().toStdString(), "B：\n  ：\nA：\n");
    label.SetTextColor(RGB(0xFF, 0xFF, 0x66));
    EXPECT_EQ(label.widget()->palette().color(QPalette::WindowText), QColor(0xFF, 0xFF, 0x66));
}
