#include "platform/label.h"

#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QTextLayout>

#include <algorithm>

#include "platform/text_fit.h"

namespace plat {

namespace {

// A label widget that sets multi-line text as the framework does: a word too wide for the
// label breaks between its characters, and the lines stand a chosen height apart.
// A single line is set in the part of the label that nothing covers, in the design font
// or, where it does not fit, the least reduction of it that does.
class LabelWidget : public QLabel {
public:
    int lineHeight = 0;  // 0: the font's own line spacing
    std::vector<int> wordCentres;

    // The room the single-line text is set in, and the font that fits it there.
    QRect TextRoom() const { return UncoveredRect(*this, true); }
    QFont ShownFont() const {
        const QRect room = TextRoom();
        const std::vector<Word> words = CaptionWords(text());
        if (wordCentres.empty() || words.size() != wordCentres.size())
            return FitFont(font(), text(), room.width(), room.height());
        std::vector<QString> texts;
        std::vector<double> widths;
        for (size_t i = 0; i < words.size(); ++i) {
            // Each word may reach halfway to its neighbours' centres, and to the room's edges.
            const double left = i == 0 ? room.left() : (wordCentres[i - 1] + wordCentres[i]) / 2.0;
            const double right = i + 1 == words.size() ? room.right() + 1 : (wordCentres[i] + wordCentres[i + 1]) / 2.0;
            texts.push_back(words[i].text);
            widths.push_back(2 * std::min(wordCentres[i] - left, right - wordCentres[i]));
        }
        return FitFont(font(), texts, widths, room.height());
    }

protected:
    QColor textColor() const {
        const QPalette::ColorGroup group = !isEnabled()      ? QPalette::Disabled
                                           : isActiveWindow() ? QPalette::Active
                                                              : QPalette::Inactive;
        return palette().color(group, QPalette::WindowText);
    }

    // The line stands at the room's top, moved down where its ink reaches above the font's
    // ascent, so that no glyph loses its top.
    void paintSingleLine() {
        QPainter painter(this);
        const QRect room = TextRoom();
        const QFont shown = ShownFont();
        painter.setPen(textColor());
        painter.setFont(shown);
        const std::vector<Word> words = CaptionWords(text());
        if (!wordCentres.empty() && words.size() == wordCentres.size()) {
            std::vector<QString> texts;
            for (const Word& word : words) texts.push_back(word.text);
            const QFontMetricsF metrics(shown);
            const double baseline = room.top() + metrics.ascent() + InkDrop(shown, texts);
            for (size_t i = 0; i < words.size(); ++i) {
                const double w = metrics.horizontalAdvance(words[i].text);
                painter.drawText(QPointF(wordCentres[i] - w / 2, baseline), words[i].text);
            }
            return;
        }
        // Text wider than the label stays whole: centred text spreads both ways, other text
        // starts at its edge.
        painter.drawText(room.translated(0, InkDrop(shown, {text()})),
                         (alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignTop | Qt::TextSingleLine, text());
    }

    void paintEvent(QPaintEvent* event) override {
        if (!wordWrap()) {
            if (text().isEmpty()) return;
            return paintSingleLine();
        }
        (void)event;
        QPainter painter(this);
        const QFontMetrics metrics(font());
        const int pitch = lineHeight > 0 ? lineHeight : metrics.lineSpacing();
        // Within a taller line the text stands as low as in a line of the font's own height.
        const int lead = std::max(0, pitch - metrics.height()) / 2;
        painter.setPen(textColor());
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

void Label::SetWordCentres(std::vector<int> centres) {
    static_cast<LabelWidget*>(label_)->wordCentres = std::move(centres);
    label_->update();
}

QFont Label::ShownFont() const { return static_cast<LabelWidget*>(label_)->ShownFont(); }

QRect Label::TextRoom() const { return static_cast<LabelWidget*>(label_)->TextRoom(); }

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
