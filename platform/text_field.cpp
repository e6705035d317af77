#include "platform/text_field.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include "platform/keyboard.h"

namespace plat {

class TextField::View : public QLineEdit {
public:
    explicit View(TextField* owner) : owner_(owner) {
        QObject::connect(this, &QLineEdit::textChanged, this, [this] {
            if (owner_) owner_->raise(owner_->TextChange);
        });
    }
    TextField* owner_;
    // The field's own handling of a key, after KeyDown let it through.
    void type(QKeyEvent* e) { QLineEdit::keyPressEvent(e); }

protected:
    void keyPressEvent(QKeyEvent* e) override {
        const std::string key = KeyEventText(*e);
        if (owner_ && !key.empty() && owner_->keyDown(key)) return;
        QLineEdit::keyPressEvent(e);
    }
    void focusInEvent(QFocusEvent* e) override {
        QLineEdit::focusInEvent(e);
        if (owner_) owner_->raise(owner_->GotFocus);
    }
    void focusOutEvent(QFocusEvent* e) override {
        QLineEdit::focusOutEvent(e);
        if (owner_) owner_->raise(owner_->LostFocus);
    }
};

TextField::TextField() : view_(new View(this)) {
    attachWidget(view_);
    fontChanged();
    updateColors();
}

TextField::~TextField() {
    if (QWidget* w = widget()) {
        view_->owner_ = nullptr;
        destroyWidget();  // left to the ending process once the application is gone
    }
}

void TextField::raise(const std::function<void()>& event) {
    if (event) RaiseEvent([&] { event(); });
}

std::string TextField::Text() const { return view_->text().toStdString(); }

void TextField::SetText(const std::string& text) {
    const QString value = QString::fromStdString(text);
    if (value == view_->text()) return;
    const bool blocked = view_->blockSignals(true);
    view_->setText(value);
    view_->blockSignals(blocked);
    raise(TextChange);
}

void TextField::SetTextColor(Color color) {
    textColor_ = color;
    updateColors();
}

void TextField::SetBackgroundColor(Color color) {
    background_ = color;
    updateColors();
}

void TextField::SetHasBorder(bool border) {
    border_ = border;
    view_->setFrame(border);
}

void TextField::SetReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    view_->setReadOnly(readOnly);
}

void TextField::SetTextAlignment(int code) {
    alignment_ = code;
    view_->setAlignment(HorizontalAlignment(code) | Qt::AlignVCenter);
}

void TextField::fontChanged() { view_->setFont(ResolvedFont()); }

void TextField::updateColors() {
    QPalette palette = view_->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Text, QColor(textColor_.r, textColor_.g, textColor_.b));
        palette.setColor(group, QPalette::Base, QColor(background_.r, background_.g, background_.b));
    }
    view_->setPalette(palette);
}

bool TextField::keyDown(const std::string& key) {
    return KeyDown && RaiseEvent(false, [&] { return KeyDown(key); });
}

bool TextField::SimulateKey(const std::string& key) {
    if (!Enabled() || key.empty()) return true;
    if (keyDown(key)) return true;
    auto event = KeyPressFor(key);
    view_->type(event.get());
    return false;
}

void TextField::SimulateGotFocus() { raise(GotFocus); }

void TextField::SimulateLostFocus() { raise(LostFocus); }

}  // namespace plat
