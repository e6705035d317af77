#pragma once
// Pictures and the graphics that draw on them.

#include <cstdint>
#include <memory>
#include <string>

#include <QImage>

class QPainter;
class QPaintDevice;

namespace plat {

class Graphics;

// RGB colour as the framework writes it: &cRRGGBB.
struct Color {
    int r = 0, g = 0, b = 0;
    bool operator==(const Color&) const = default;
};
inline Color RGB(int r, int g, int b) { return {r, g, b}; }

class Picture {
public:
    Picture(int width, int height);          // a new picture, filled with white
    explicit Picture(QImage image);

    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }

    // 1: pure-white pixels are not drawn when this picture is drawn; 0: all pixels are.
    int Transparent = 0;

    // Graphics drawing into this picture.
    Graphics& graphics();

    const QImage& image() const { return image_; }
    // What drawing shows: the image itself, or the image with white cleared when Transparent is 1.
    const QImage& drawable() const;

private:
    friend class Graphics;
    void changed() { maskedValid_ = false; }
    QImage image_;
    mutable QImage masked_;
    mutable bool maskedValid_ = false;
    std::unique_ptr<Graphics> graphics_;
};

using PicturePtr = std::shared_ptr<Picture>;

// Opens "<name>" (a file name with its extension) in the application's resource folder.
// Returns nothing when the file is missing or not a picture.
PicturePtr PictureOpenFromApp(const std::string& fileName);
PicturePtr NewPicture(int width, int height);

class Graphics {
public:
    explicit Graphics(QPaintDevice* device, Picture* owner = nullptr);
    // Draws through a painter owned by someone else (a widget's paint event).
    explicit Graphics(QPainter* painter, int width, int height);
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }

    Color ForeColor;
    double TextSize = 12;  // 0 means the framework's default size
    bool Italic = false;
    bool Bold = false;
    std::string TextFont = "System";
    double PenWidth = 1;

    void DrawString(const std::string& text, double x, double baseline);
    double StringWidth(const std::string& text);
    void DrawPicture(const PicturePtr& pic, int x, int y);
    // Source rectangle (sx, sy, sw, sh) of the picture into destination (x, y, w, h).
    void DrawPicture(const PicturePtr& pic, int x, int y, int w, int h, int sx, int sy, int sw, int sh);
    void DrawLine(int x1, int y1, int x2, int y2);
    void DrawRect(int x, int y, int w, int h);
    void FillRect(int x, int y, int w, int h);
    void DrawOval(int x, int y, int w, int h);
    void FillOval(int x, int y, int w, int h);
    // Clears to full transparency (on a picture) or leaves the widget's background.
    void ClearRect(int x, int y, int w, int h);
    // Scales everything drawn afterwards (page pictures printed smaller).
    void Scale(double sx, double sy);

    QPainter& painter();

private:
    void applyPen();
    void touched();
    QPainter* painter_ = nullptr;
    bool ownsPainter_ = false;
    Picture* owner_ = nullptr;
    int width_ = 0, height_ = 0;
};

}  // namespace plat
