// Loading and keeping a picture: a missing or broken file gives no picture and one message,
// the next call tries again, and a loaded picture is kept and handed out as it is.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "pictures/picture_cache.h"
#include "pictures/pictures.h"
#include "platform/resources.h"

namespace kv {
namespace {

std::vector<std::string> g_messages;
void Collect(const std::string& message) { g_messages.push_back(message); }

// A temporary resource folder for the duration of one test.
class PictureCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        setenv("KALVENDORA_RESOURCES", folder_.path().toLocal8Bit().constData(), 1);
        g_messages.clear();
        plat::SetProblemHook(Collect);
    }
    void TearDown() override {
        plat::SetProblemHook(nullptr);
        unsetenv("KALVENDORA_RESOURCES");
    }
    QString Path(const char* name) const { return QDir(folder_.path()).filePath(name); }
    void WritePicture(const char* name, int w, int h) const {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(Qt::white);
        image.setPixel(0, 0, qRgb(0, 0, 0));
        ASSERT_TRUE(image.save(Path(name), "png"));
    }
    void WriteBytes(const char* name, const QByteArray& bytes) const {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QTemporaryDir folder_;
};

TEST_F(PictureCacheTest, MissingFileGivesNothingOnceReportedAndIsTriedAgain) {
    PictureCache cache("Sh.png", true);
    EXPECT_EQ(cache.Get(), nullptr);
    EXPECT_EQ(cache.Get(), nullptr);
    ASSERT_EQ(g_messages.size(), 1u);
    EXPECT_NE(g_messages[0].find("「Sh.png」"), std::string::npos) << g_messages[0];

    WritePicture("Sh.png", 6, 24);
    plat::PicturePtr pic = cache.Get();
    ASSERT_NE(pic, nullptr);
    EXPECT_EQ(pic->Width(), 6);
    EXPECT_EQ(pic->Transparent, 1);
    EXPECT_EQ(g_messages.size(), 1u);
}

TEST_F(PictureCacheTest, BrokenFileGivesNothingAndAGoodOneLaterLoads) {
    PictureCache cache("Display.png", false);
    WriteBytes("Display.png", "not a picture at all");
    EXPECT_EQ(cache.Get(), nullptr);
    EXPECT_EQ(g_messages.size(), 1u);

    WritePicture("Display.png", 140, 30);
    plat::PicturePtr pic = cache.Get();
    ASSERT_NE(pic, nullptr);
    EXPECT_EQ(pic->Height(), 30);
    EXPECT_EQ(pic->Transparent, 0);  // plain shape: left as loaded
}

TEST_F(PictureCacheTest, LoadedPictureIsKeptAndHandedOutUnchanged) {
    PictureCache cache("nOn.png", true);
    WritePicture("nOn.png", 15, 35);
    plat::PicturePtr first = cache.Get();
    ASSERT_NE(first, nullptr);

    // The file is read once: neither its removal nor a caller's change reaches the cache.
    ASSERT_TRUE(QFile::remove(Path("nOn.png")));
    first->Transparent = 0;
    plat::PicturePtr again = cache.Get();
    EXPECT_EQ(again.get(), first.get());
    EXPECT_EQ(again->Transparent, 0);
    EXPECT_TRUE(g_messages.empty());
}

// A real accessor in a fresh process, where nothing is loaded yet: a missing file gives no
// picture, and once the file is there the next call loads it.
TEST(PictureAccessor, MissingFileIsTriedAgainOnTheNextCall) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string shipped = plat::ResourcePath("PT21.png");
    EXPECT_EXIT(
        {
            QTemporaryDir empty;
            setenv("KALVENDORA_RESOURCES", empty.path().toLocal8Bit().constData(), 1);
            if (PT21() != nullptr) std::exit(1);
            if (!QFile::copy(QString::fromStdString(shipped), QDir(empty.path()).filePath("PT21.png"))) std::exit(2);
            plat::PicturePtr pic = PT21();
            if (!pic || pic->Transparent != 1 || pic->Width() != 105) std::exit(3);
            if (PT21().get() != pic.get()) std::exit(4);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace kv
