// Draws the program's 179 pictures and writes them as "<name>.png" into the resource folder;
// beside the contact sheet of all of them it writes previews of the staff, the piano and the
// window in each body style; and the program's icon at the desktop's sizes into an icon theme
// folder (<size>x<size>/apps/org.kalvendora.Kalvendora.png).
//   kv_picture_generator <resource folder> <contact sheet file> <icon theme folder>

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QSaveFile>

#include <cstdio>
#include <cstdlib>
#include <set>

#include "art.h"
#include "pictures/picture_list.h"

namespace {

struct Expected {
    const char* name;
    bool transparent;
    int width;
    int height;
};
// Each list entry becomes one initializer, with the bare name turned into a string and the
// trailing comma separating it from the next.
#define KV_EXPECTED(name, transparent, width, height) Expected{#name, transparent != 0, width, height},
constexpr Expected kExpected[] = {KV_PICTURE_LIST(KV_EXPECTED)};
#undef KV_EXPECTED

// QSaveFile collects the data in a temporary file and replaces the target only on commit, so a
// failed write leaves an existing picture as it was. The folder must already exist.
bool Write(const QImage& image, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    QImageWriter writer(&file, "png");
    if (!writer.write(image)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

}  // namespace

// Draws everything into one registry, checks it against the picture list and only then writes, so
// a faulty set creates no files or folders. Returns 2 for a wrong number of arguments, 1 for a
// fault or a failed write and 0 when all is written.
int main(int argc, char** argv) {
    // Qt picks its platform plugin when the application object is built, so this has to come
    // first. The offscreen plugin needs no display, and a value already set in the environment
    // stands.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    // Counted after the application object is built, because that takes Qt's own options out of
    // argc and argv.
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <resource folder> <contact sheet file> <icon theme folder>\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString sheetPath = QString::fromLocal8Bit(argv[2]);

    art::Registry pictures;
    DrawNotePictures(pictures);
    DrawSignPictures(pictures);
    DrawStaffPictures(pictures);
    DrawPianoPictures(pictures);
    DrawButtonPictures(pictures);
    DrawPanelPictures(pictures);
    DrawPatternPictures(pictures);
    DrawBodyPictures(pictures);

    // Faults are counted rather than ending the run at once, so one run reports them all.
    int faults = 0;
    std::set<QString> expected;
    QStringList order;
    for (const Expected& e : kExpected) {
        expected.insert(e.name);
        order << e.name;
        if (!pictures.Has(e.name)) {
            std::fprintf(stderr, "picture %s was not drawn\n", e.name);
            ++faults;
            continue;
        }
        const QImage& image = pictures.All().at(e.name);
        if (image.width() != e.width || image.height() != e.height) {
            std::fprintf(stderr, "picture %s is %d x %d, not %d x %d\n", e.name, image.width(), image.height(),
                         e.width, e.height);
            ++faults;
        }
        // The transparent shape is opaque: its see-through pixels are pure white.
        if (e.transparent != (image.format() == QImage::Format_RGB32)) {
            std::fprintf(stderr, "picture %s has the wrong shape\n", e.name);
            ++faults;
        }
    }
    // The reverse check, for pictures that were drawn under a name the list does not have.
    for (const auto& [name, image] : pictures.All())
        if (!expected.count(name)) {
            std::fprintf(stderr, "picture %s is not in the picture list\n", qPrintable(name));
            ++faults;
        }
    if (faults) return 1;

    if (!QDir().mkpath(folder) || !QDir().mkpath(QFileInfo(sheetPath).absolutePath())) {
        std::fprintf(stderr, "cannot make the folders for %s and %s\n", argv[1], argv[2]);
        return 1;
    }
    for (const auto& [name, image] : pictures.All()) {
        // RGB32 marks the transparent shape and is written as it is, without an alpha channel; the
        // others are brought to ARGB32, which keeps their alpha.
        const QImage out = image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_ARGB32);
        if (!Write(out, QDir(folder).filePath(name + ".png"))) {
            std::fprintf(stderr, "cannot write %s.png into %s\n", qPrintable(name), argv[1]);
            return 1;
        }
    }
    const QDir review = QFileInfo(sheetPath).absoluteDir();
    // The chain stops at the first picture that fails, and those before it stay written.
    if (!Write(ContactSheet(pictures, order), sheetPath) || !Write(StaffPreview(pictures), review.filePath("staff-preview.png")) ||
        !Write(PianoPreview(pictures), review.filePath("piano-preview.png")) ||
        !Write(WindowPreviews(pictures), review.filePath("window-previews.png"))) {
        std::fprintf(stderr, "cannot write the review pictures into %s\n", qPrintable(review.path()));
        return 1;
    }
    const QDir theme(QString::fromLocal8Bit(argv[3]));
    for (int size : kIconSizes) {
        // One argument fills both places: size 48 gives 48x48/apps.
        const QString apps = QString("%1x%1/apps").arg(size);
        if (!theme.mkpath(apps) || !Write(ProgramIcon(size), theme.filePath(apps + "/org.kalvendora.Kalvendora.png"))) {
            std::fprintf(stderr, "cannot write the %d-pixel icon into %s\n", size, argv[3]);
            return 1;
        }
    }
    return 0;
}
