#pragma once
// Shared ground of the picture generator: the set of drawn pictures, blank canvases, the
// conversion to the transparent shape, and the colours the pictures agree on.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QStringList>

#include <map>

namespace art {

// The paper of the staff sheets; the transparent-shape pictures are flattened onto it so
// that their soft edges match the staff they are drawn over.
inline const QColor kPaper(251, 248, 238);
inline const QColor kInk(24, 22, 30);
inline const QColor kStaffLine(70, 68, 80);

// The pictures drawn so far, by name.
class Registry {
public:
    void Add(const QString& name, const QImage& image);
    const std::map<QString, QImage>& All() const { return pictures_; }
    bool Has(const QString& name) const { return pictures_.count(name) != 0; }

private:
    std::map<QString, QImage> pictures_;
};

// A fully transparent canvas.
QImage Canvas(int width, int height);
// A canvas filled with one colour.
QImage Filled(int width, int height, const QColor& colour);
// A painter with antialiasing on.
void Smooth(QPainter& p);

// The transparent shape: what was drawn on a transparent canvas, laid on `under`, with
// every pixel drawn less than a quarter opaque made pure white (not drawn by the program).
// Pure white that was drawn on purpose becomes off-white.
QImage TransparentShape(const QImage& drawn, const QColor& under = kPaper);

// A font by family with a pixel size.
QFont PixelFont(const QString& family, double pixels, bool bold = false);

}  // namespace art

// The drawers, one per family; each adds its pictures to the registry.
void DrawNotePictures(art::Registry& out);
void DrawSignPictures(art::Registry& out);
void DrawStaffPictures(art::Registry& out);
void DrawPianoPictures(art::Registry& out);
void DrawButtonPictures(art::Registry& out);
void DrawPanelPictures(art::Registry& out);
void DrawPatternPictures(art::Registry& out);
void DrawBodyPictures(art::Registry& out);

// The program's icon, square, at the sizes of the desktop's icon theme.
inline constexpr int kIconSizes[] = {16, 32, 48, 64, 128, 256};
QImage ProgramIcon(int size);

// One sheet showing every picture with its name, in the given order.
QImage ContactSheet(const art::Registry& pictures, const QStringList& order);
// The staff and the piano as the window shows them, for review.
QImage StaffPreview(const art::Registry& pictures);
QImage PianoPreview(const art::Registry& pictures);
QImage WindowPreviews(const art::Registry& pictures);
