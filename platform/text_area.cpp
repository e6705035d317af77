#include "platform/text_area.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include "platform/keyboard.h"

namespace plat {

namespace {

// Characters (code points) before UTF-16 position `pos` of `text`, and back.
int64_t CharactersBefore(const QString& text, int pos) {
    return static_cast<int64_t>(text.left(pos).toUcs4().size());
}

int Utf16Position(const QString& text, int64_t characters) {
    int pos = 0;
    for (int64_t n = 0; n < characters && pos < text.size(); ++n)
        pos += (text.at(pos).isHighSurrogate() && pos + 1 < text.size()) ? 2 : 1;
    return pos;
}

}  // namespace

class TextArea::View : public QTextEdit {
public:
    explicit View(TextArea* owner) : owner_(owner) {
        setAcceptRichText(false);
        QObject::connect(this, &QTextEdit::textChanged, this, [this] {
            if (owner_) owner_->raise(owner_->TextChange);
        });
    }
    TextArea* owner_;
    void type(QKeyEvent* e) {
        if (owner_ && !owner_->multiline_ && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) return;
        QTextEdit::keyPressEvent(e);
    }

protected:
    void keyPressEvent(QKeyEvent* e) override {
        const std::string key = KeyEventText(*e);
        if (owner_ && !key.empty() && owner_->keyDown(key)) return;
        type(e);
    }
    void focusInEvent(QFocusEvent* e) override {
        QTextEdit::focusInEvent(e);
        if (owner_) owner_->raise(owner_->GotFocus);
    }
    void focusOutEvent(QFocusEvent* e) override {
        QTextEdit::focusOutEvent(e);
        if (owner_) owner_->raise(owner_->LostFocus);
    }
};

TextArea::TextArea() : view_(new View(this)) {
    view_->setTabChangesFocus(true);
    view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    attachWidget(view_);
    fontChanged();
    updateColors();
}

TextArea::~TextArea() {
    if (QWidget* w = widget()) {
        view_->owner_ = nullptr;
        destroyWidget();  // left to the ending process once the application is gone
    }
}

void TextArea::raise(const std::function<void()>& event) {
    if (event) RaiseEvent([&] { event(); });
}

std::string TextArea::Text() const { return view_->toPlainText().toStdString(); }

void TextArea::SetText(const std::string& text) {
    QString value = QString::fromStdString(text);
    value.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    value.replace(QChar('\r'), QChar('\n'));
    if (value == view_->toPlainText()) return;
    const bool blocked = view_->blockSignals(true);
    view_->setPlainText(value);
    updateAlignment();
    view_->blockSignals(blocked);
    raise(TextChange);
}

void TextArea::SetTextColor(Color color) {
    textColor_ = color;
    updateColors();
}

void TextArea::SetBackgroundColor(Color color) {
    background_ = color;
    updateColors();
}

void TextArea::SetHasBorder(bool border) {
    border_ = border;
    view_->setFrameShape(border ? QFrame::StyledPanel : QFrame::NoFrame);
}

void TextArea::SetReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    view_->setReadOnly(readOnly);
}

void TextArea::SetTextAlignment(int code) {
    alignment_ = code;
    updateAlignment();
}

void TextArea::SetMultiline(bool multiline) {
    multiline_ = multiline;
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

void TextArea::updateAlignment() {
    QTextOption option = view_->document()->defaultTextOption();
    option.setAlignment(HorizontalAlignment(alignment_));
    view_->document()->setDefaultTextOption(option);
    // Blocks typed before keep their own alignment: set it on every block.
    const bool blocked = view_->blockSignals(true);
    QTextCursor cursor(view_->document());
    cursor.select(QTextCursor::Document);
    QTextBlockFormat format;
    format.setAlignment(HorizontalAlignment(alignment_));
    cursor.mergeBlockFormat(format);
    view_->blockSignals(blocked);
}

void TextArea::fontChanged() {
    view_->setFont(ResolvedFont());
    view_->document()->setDefaultFont(ResolvedFont());
}

void TextArea::updateColors() {
    QPalette palette = view_->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Text, QColor(textColor_.r, textColor_.g, textColor_.b));
        palette.setColor(group, QPalette::Base, QColor(background_.r, background_.g, background_.b));
    }
    view_->setPalette(palette);
}

int64_t TextArea::SelStart() const {
    const QTextCursor cursor = view_->textCursor();
    return CharactersBefore(view_->toPlainText(), cursor.selectionStart());
}

int64_t TextArea::SelLength() const {
    const QTextCursor cursor = view_->textCursor();
    const QString text = view_->toPlainText();
    return CharactersBefore(text, cursor.selectionEnd()) - CharactersBefore(text, cursor.selectionStart());
}

void TextArea::SetSelStart(int64_t start) {
    const QString text = view_->toPlainText();
    QTextCursor cursor = view_->textCursor();
    cursor.setPosition(Utf16Position(text, std::max<int64_t>(start, 0)));
    view_->setTextCursor(cursor);
}

void TextArea::SetSelLength(int64_t length) {
    const QString text = view_->toPlainText();
    QTextCursor cursor = view_->textCursor();
    const int64_t start = SelStart();
    cursor.setPosition(Utf16Position(text, start));
    cursor.setPosition(Utf16Position(text, start + std::max<int64_t>(length, 0)), QTextCursor::KeepAnchor);
    view_->setTextCursor(cursor);
}

void TextArea::SelectAll() { view_->selectAll(); }

bool TextArea::keyDown(const std::string& key) {
    return KeyDown && RaiseEvent(false, [&] { return KeyDown(key); });
}

bool TextArea::SimulateKey(const std::string& key) {
    if (!Enabled() || key.empty()) return true;
    if (keyDown(key)) return true;
    auto event = KeyPressFor(key);
    view_->type(event.get());
    return false;
}

void TextArea::SimulateGotFocus() { raise(GotFocus); }

void TextArea::SimulateLostFocus() { raise(LostFocus); }

}  // namespace plat
