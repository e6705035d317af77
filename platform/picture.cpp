/*
 * Holds images in memory and wraps QPainter to draw on them or on a widget. A Picture makes its
 * Graphics on first request and keeps it. The drawing calls end in touched, which marks the
 * owner's masked copy as stale, and drawable rebuilds that copy when next needed. Colour, pen and
 * font are plain fields that are read at each call, so a change to one takes effect with the next
 * drawing that uses it.
 */
#include "platform/picture.h"

#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QImageReader>
#include <QPainter>

#include "platform/fonts.h"
#include "platform/resources.h"

namespace plat {

Picture::Picture(int width, int height)
    : image_(std::max(width, 1), std::max(height, 1), QImage::Format_ARGB32_Premultiplied) {
    image_.fill(Qt::white);
}

Picture::Picture(QImage image) : image_(std::move(image)) {
    // One 32-bit format throughout lets drawable read each scan line as QRgb values.
    if (image_.format() != QImage::Format_ARGB32_Premultiplied)
        image_ = image_.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

Graphics& Picture::graphics() {
    // The painter stays open on image_ as long as graphics_ lives. graphics_ is declared after
    // image_ and so destroyed first, which ends the painter while its image still exists.
    if (!graphics_) graphics_ = std::make_unique<Graphics>(&image_, this);
    return *graphics_;
}

const QImage& Picture::drawable() const {
    if (Transparent != 1) return image_;
    if (!maskedValid_) {
        // A separate copy, so that image_ keeps its white pixels and Transparent can be set back
        // to 0.
        masked_ = image_.copy();
        const QRgb white = qRgb(255, 255, 255);
        for (int y = 0; y < masked_.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(masked_.scanLine(y));
            // Only opaque pure white becomes transparent; a pixel of 254, 255, 255 stays, as do
            // the blended edges of antialiased shapes.
            for (int x = 0; x < masked_.width(); ++x)
                if ((line[x] | 0xFF000000u) == white && qAlpha(line[x]) == 255) line[x] = 0;
        }
        maskedValid_ = true;
    }
    return masked_;
}

PicturePtr PictureOpenFromApp(const std::string& fileName) {
    QString path = QString::fromStdString(ResourcePath(fileName));
    if (!QFileInfo::exists(path)) return nullptr;
    QImageReader reader(path);
    QImage image = reader.read();
    if (image.isNull()) return nullptr;
    return std::make_shared<Picture>(std::move(image));
}

PicturePtr NewPicture(int width, int height) { return std::make_shared<Picture>(width, height); }

Graphics::Graphics(QPaintDevice* device, Picture* owner)
    : painter_(new QPainter(device)), ownsPainter_(true), owner_(owner),
      width_(device->width()), height_(device->height()) {
    painter_->setRenderHint(QPainter::Antialiasing, true);
    painter_->setRenderHint(QPainter::TextAntialiasing, true);
}

Graphics::Graphics(QPainter* painter, int width, int height)
    : painter_(painter), ownsPainter_(false), width_(width), height_(height) {}

Graphics::~Graphics() {
    // A borrowed painter is neither ended nor deleted here; that stays with its owner.
    if (ownsPainter_) {
        if (painter_->isActive()) painter_->end();
        delete painter_;
    }
}

QPainter& Graphics::painter() { return *painter_; }

void Graphics::touched() {
    if (owner_) owner_->changed();
}

void Graphics::applyPen() {
    QPen pen(QColor(ForeColor.r, ForeColor.g, ForeColor.b));
    pen.setWidthF(PenWidth);
    painter_->setPen(pen);
    // The brush is set along with the pen, so shapes come out filled unless the caller switches
    // the brush off after applyPen, as DrawRect and DrawOval do.
    painter_->setBrush(QColor(ForeColor.r, ForeColor.g, ForeColor.b));
    QFont font = ResolveFont(TextFont, TextSize);
    font.setItalic(Italic);
    font.setBold(Bold);
    painter_->setFont(font);
}

void Graphics::DrawString(const std::string& text, double x, double baseline) {
    applyPen();
    painter_->drawText(QPointF(x, baseline), QString::fromStdString(text));
    touched();
}

double Graphics::StringWidth(const std::string& text) {
    // Sets the same font as DrawString, so the measured width fits what will be drawn.
    applyPen();
    return QFontMetricsF(painter_->font()).horizontalAdvance(QString::fromStdString(text));
}

void Graphics::DrawPicture(const PicturePtr& pic, int x, int y) {
    if (!pic) return;
    painter_->drawImage(QPoint(x, y), pic->drawable());
    touched();
}

void Graphics::DrawPicture(const PicturePtr& pic, int x, int y, int w, int h, int sx, int sy, int sw, int sh) {
    if (!pic) return;
    painter_->drawImage(QRect(x, y, w, h), pic->drawable(), QRect(sx, sy, sw, sh));
    touched();
}

void Graphics::DrawLine(int x1, int y1, int x2, int y2) {
    applyPen();
    painter_->drawLine(x1, y1, x2, y2);
    touched();
}

void Graphics::DrawRect(int x, int y, int w, int h) {
    applyPen();
    painter_->setBrush(Qt::NoBrush);
    // Qt's outline is larger than its rectangle by the pen width: for w 10 and a pen of 1, passing
    // 9 gives 10 pixels.
    painter_->drawRect(x, y, w - 1, h - 1);
    touched();
}

void Graphics::FillRect(int x, int y, int w, int h) {
    painter_->fillRect(x, y, w, h, QColor(ForeColor.r, ForeColor.g, ForeColor.b));
    touched();
}

void Graphics::DrawOval(int x, int y, int w, int h) {
    applyPen();
    painter_->setBrush(Qt::NoBrush);
    painter_->drawEllipse(x, y, w - 1, h - 1);
    touched();
}

void Graphics::FillOval(int x, int y, int w, int h) {
    applyPen();
    painter_->drawEllipse(x, y, w, h);
    touched();
}

void Graphics::ClearRect(int x, int y, int w, int h) {
    auto mode = painter_->compositionMode();
    // Clear mode zeroes the pixels whatever the fill colour. The former mode must come back, or
    // later drawing would erase too.
    painter_->setCompositionMode(QPainter::CompositionMode_Clear);
    painter_->fillRect(x, y, w, h, Qt::transparent);
    painter_->setCompositionMode(mode);
    touched();
}

// Calls multiply: two of 0.5 leave a scale of 0.25.
void Graphics::Scale(double sx, double sy) { painter_->scale(sx, sy); }

}  // namespace plat
