/*
 * Presents a QTextEdit as a text control with std::string text and a selection counted in code
 * points. Text and selection live in the editor alone, so getters read them from there on each
 * call. Qt counts positions in UTF-16 units, so the selection methods convert through the two
 * helpers at the top. The nested view reads the owner's multiline flag when a key arrives, which
 * ties key handling to the control's state.
 */
#include "platform/text_area.h"

#include <QKeyEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include "platform/edit_view.h"

namespace plat {

namespace {

// Characters (code points) before UTF-16 position `pos` of `text`, and back.
int64_t CharactersBefore(const QString& text, int pos) {
    return static_cast<int64_t>(text.left(pos).toUcs4().size());
}

// A surrogate pair is one character but two units: with such a pair after "a", 2 characters map to
// position 3. Counts past the end stop at the text size.
int Utf16Position(const QString& text, int64_t characters) {
    int pos = 0;
    for (int64_t n = 0; n < characters && pos < text.size(); ++n)
        pos += (text.at(pos).isHighSurrogate() && pos + 1 < text.size()) ? 2 : 1;
    return pos;
}

}  // namespace

class TextArea::View : public EditView<QTextEdit, TextArea> {
public:
    explicit View(TextArea* owner) : EditView(owner) { setAcceptRichText(false); }
    void type(QKeyEvent* e) override {
        // Swallows Return in a single-line area. The null test matters because the destructor
        // clears owner_ before the view goes.
        if (owner_ && !owner_->multiline_ && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) return;
        QTextEdit::keyPressEvent(e);
    }
};

TextArea::TextArea() : view_(new View(this)) {
    view_->setTabChangesFocus(true);
    view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    attachEditor(view_);
}

TextArea::~TextArea() {
    if (widget()) {
        // Cut the link back first, so that nothing the view handles while being destroyed reaches
        // a half-destroyed owner.
        view_->owner_ = nullptr;
        destroyWidget();  // left to the ending process once the application is gone
    }
}

std::string TextArea::Text() const { return view_->toPlainText().toStdString(); }

void TextArea::SetText(const std::string& text) {
    QString value = QString::fromStdString(text);
    // Pairs go first: replacing lone carriage returns before them would turn each "\r\n" into two
    // line breaks.
    value.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    value.replace(QChar('\r'), QChar('\n'));
    // Compared after the line ends are unified, so text differing only in those raises no
    // TextChange and leaves the caret alone.
    if (value == view_->toPlainText()) return;
    // The editor's signals stay off through both edits, and the single raise below reports the
    // change. The earlier blocking state is restored, so nested calls such as applyAlignment don't
    // unblock too soon.
    const bool blocked = view_->blockSignals(true);
    view_->setPlainText(value);
    applyAlignment();
    view_->blockSignals(blocked);
    raise(TextChange);
}

void TextArea::applyBorder(bool border) { view_->setFrameShape(border ? QFrame::StyledPanel : QFrame::NoFrame); }

void TextArea::applyReadOnly(bool readOnly) { view_->setReadOnly(readOnly); }

void TextArea::SetMultiline(bool multiline) {
    multiline_ = multiline;
    // Changes wrapping only; line breaks already in the text stay.
    view_->setLineWrapMode(multiline ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
}

void TextArea::SetScrollbars(bool horizontal, bool vertical) {
    view_->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    view_->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void TextArea::SetAllowTabs(bool allow) {
    allowTabs_ = allow;
    view_->setTabChangesFocus(!allow);
}

void TextArea::applyAlignment() {
    QTextOption option = view_->document()->defaultTextOption();
    option.setAlignment(HorizontalAlignment(TextAlignment()));
    view_->document()->setDefaultTextOption(option);
    // Blocks typed before keep their own alignment: set it on every block.
    const bool blocked = view_->blockSignals(true);
    QTextCursor cursor(view_->document());
    cursor.select(QTextCursor::Document);
    QTextBlockFormat format;
    format.setAlignment(HorizontalAlignment(TextAlignment()));
    // Merging touches the alignment and leaves the other block properties as they are.
    cursor.mergeBlockFormat(format);
    view_->blockSignals(blocked);
}

void TextArea::fontChanged() {
    view_->setFont(ResolvedFont());
    view_->document()->setDefaultFont(ResolvedFont());
}

int64_t TextArea::SelStart() const {
    const QTextCursor cursor = view_->textCursor();
    return CharactersBefore(view_->toPlainText(), cursor.selectionStart());
}

int64_t TextArea::SelLength() const {
    const QTextCursor cursor = view_->textCursor();
    const QString text = view_->toPlainText();
    // Both ends are converted before subtracting, as a difference in UTF-16 units would count a
    // surrogate pair twice.
    return CharactersBefore(text, cursor.selectionEnd()) - CharactersBefore(text, cursor.selectionStart());
}

void TextArea::SetSelStart(int64_t start) {
    const QString text = view_->toPlainText();
    QTextCursor cursor = view_->textCursor();
    // Moves the anchor too, which drops any selection; set the start before the length.
    cursor.setPosition(Utf16Position(text, std::max<int64_t>(start, 0)));
    view_->setTextCursor(cursor);
}

void TextArea::SetSelLength(int64_t length) {
    const QString text = view_->toPlainText();
    QTextCursor cursor = view_->textCursor();
    const int64_t start = SelStart();
    cursor.setPosition(Utf16Position(text, start));
    // Keeps the anchor at the start and moves the caret to the end. With 3 characters left, a
    // length of 10 selects those 3.
    cursor.setPosition(Utf16Position(text, start + std::max<int64_t>(length, 0)), QTextCursor::KeepAnchor);
    view_->setTextCursor(cursor);
}

void TextArea::SelectAll() { view_->selectAll(); }

void TextArea::type(QKeyEvent* e) { view_->type(e); }

}  // namespace plat
