#include "platform/label.h"

#include <QLabel>
#include <QPalette>

namespace plat {

namespace {

// The framework breaks lines at carriage returns; Qt at line feeds.
QString DisplayText(const std::string& text) {
    QString shown = QString::fromStdString(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QChar('\r'), QChar('\n'));
    return shown;
}

}  // namespace

Label::Label() : label_(new QLabel) {
    label_->setTextFormat(Qt::PlainText);
    label_->setAutoFillBackground(false);
    attachWidget(label_);
    fontChanged();
    update();
}

Label::~Label() = default;

void Label::SetText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    label_->setText(DisplayText(text_));
}

void Label::SetTextColor(Color color) {
    if (color == color_) return;
    color_ = color;
    update();
}

void Label::SetTextAlignment(int code) {
    alignment_ = code;
    update();
}

void Label::SetMultiline(bool multiline) {
    multiline_ = multiline;
    update();
}

void Label::fontChanged() { label_->setFont(ResolvedFont()); }

void Label::update() {
    label_->setWordWrap(multiline_);
    // A single line stands at the top as the framework draws it; so do wrapped lines.
    label_->setAlignment(HorizontalAlignment(alignment_) | Qt::AlignTop);
    QPalette palette = label_->palette();
    const QColor color(color_.r, color_.g, color_.b);
    palette.setColor(QPalette::Active, QPalette::WindowText, color);
    palette.setColor(QPalette::Inactive, QPalette::WindowText, color);
    label_->setPalette(palette);
}

}  // namespace plat
