#include "platform/label.h"

#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QTextLayout>

#include <algorithm>

namespace plat {

namespace {

// A label widget that sets multi-line text as the framework does: a word too wide for the
// label breaks between its characters, and the lines stand a chosen height apart.
class LabelWidget : public QLabel {
public:
    int lineHeight = 0;  // 0: the font's own line spacing

protected:
    void paintEvent(QPaintEvent* event) override {
        if (!wordWrap()) return QLabel::paintEvent(event);
        QPainter painter(this);
        const QFontMetrics metrics(font());
        const int pitch = lineHeight > 0 ? lineHeight : metrics.lineSpacing();
        // Within a taller line the text stands as low as in a line of the font's own height.
        const int lead = std::max(0, pitch - metrics.height()) / 2;
        const QPalette::ColorGroup group = !isEnabled()      ? QPalette::Disabled
                                           : isActiveWindow() ? QPalette::Active
                                                              : QPalette::Inactive;
        painter.setPen(palette().color(group, QPalette::WindowText));
        painter.setFont(font());
        QTextOption option(alignment() & Qt::AlignHorizontal_Mask);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        int y = 0;
        for (const QString& paragraph : text().split(QChar('\n'))) {
            QTextLayout layout(paragraph, font());
            layout.setTextOption(option);
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(width());
                line.setPosition(QPointF(0, y + lead));
                y += pitch;
            }
            layout.endLayout();
            layout.draw(&painter, QPointF(0, 0));
            if (y >= height()) break;
        }
    }
};

// The framework breaks lines at carriage returns; Qt at line feeds.
QString DisplayText(const std::string& text) {
    QString shown = QString::fromStdString(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QChar('\r'), QChar('\n'));
    return shown;
}

}  // namespace

Label::Label() : label_(new LabelWidget) {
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

void Label::SetLineHeight(int pixels) {
    lineHeight_ = std::max(0, pixels);
    static_cast<LabelWidget*>(label_)->lineHeight = lineHeight_;
    label_->update();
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
