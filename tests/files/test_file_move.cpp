// Moving a file into a folder: a rename within one file system, a checked copy between two;
// whatever fails, the file stays whole in exactly one place and the reason is said.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "disk_faults.h"
#include "files_fixture.h"

using kvtest::FillingDisk;
using kvtest::ReadAll;
using kvtest::ScoreBytes;
using kvtest::SmallDisk;
using kvtest::WriteAll;

namespace {

class FileMoveTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        from = tmp.path() + "/from";
        to = tmp.path() + "/to";
        QDir().mkpath(from);
        QDir().mkpath(to);
    }
    void TearDown() override { kv::MoveHooks = {}; }
    // Moves from/name into `folder`.
    kv::FileMove Move(const QString& name, const QString& folder) {
        return kv::MoveFile((from + "/" + name).toStdString(), folder.toStdString());
    }
    QTemporaryDir tmp;
    QString from, to;
};

TEST_F(FileMoveTest, WithinOneFileSystemTheFileIsRenamed) {
    WriteAll(from + "/a.note", "A");
    struct stat before {}, after {};
    ASSERT_EQ(::stat((from + "/a.note").toLocal8Bit().constData(), &before), 0);
    int writes = 0;
    kv::MoveHooks.write = [&](int fd, const void* d, size_t n) { ++writes; return ::write(fd, d, n); };
    EXPECT_TRUE(Move("a.note", to).moved());
    ASSERT_EQ(::stat((to + "/a.note").toLocal8Bit().constData(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "the same file, not a copy";
    EXPECT_EQ(writes, 0);
    EXPECT_FALSE(QFileInfo::exists(from + "/a.note"));
}

// Between two file systems: the copy holds the same bytes, mode and date, and the source goes.
TEST_F(FileMoveTest, BetweenFileSystemsTheCopyIsWholeAndTheSourceGoes) {
    const std::string bytes = ScoreBytes(200000, 1);  // several chunks
    WriteAll(from + "/a.note", bytes);
    ::chmod((from + "/a.note").toLocal8Bit().constData(), 0640);
    const QDateTime date = QFileInfo(from + "/a.note").lastModified().addDays(-3);
    {
        QFile f(from + "/a.note");
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(date, QFileDevice::FileModificationTime));
    }
    FillingDisk disk(size_t(1) << 30);
    const kv::FileMove m = Move("a.note", to);
    EXPECT_TRUE(m.moved()) << m.message;
    EXPECT_GT(disk.calls(), 0u) << "copied, not renamed";
    EXPECT_EQ(ReadAll(to + "/a.note"), bytes);
    EXPECT_FALSE(QFileInfo::exists(from + "/a.note"));
    struct stat st {};
    ASSERT_EQ(::stat((to + "/a.note").toLocal8Bit().constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(QFileInfo(to + "/a.note").lastModified(), date);
}

// A copy that the disk cuts short, at its start, in its middle or at its last byte: the
// source stays whole, nothing is left at the target, and the reason is said.
TEST_F(FileMoveTest, ACopyCutShortKeepsTheSourceAndLeavesNothingAtTheTarget) {
    const std::string bytes = ScoreBytes(100000, 2);
    const struct {
        size_t free;
        int errnum;
        const char* reason;
    } cases[] = {
        {0, ENOSPC, "ディスクの空き容量が足りません"},
        {70000, ENOSPC, "ディスクの空き容量が足りません"},
        {99999, EDQUOT, "ディスクの使用量の上限に達しました"},
        {4096, EIO, "ディスクの読み書きでエラーが起きました"},
        {0, EROFS, "読み出し専用の場所です"},
    };
    WriteAll(from + "/a.note", bytes);
    for (const auto& c : cases) {
        FillingDisk disk(c.free, c.errnum);
        const kv::FileMove m = Move("a.note", to);
        EXPECT_EQ(m.result, kv::FileMove::Result::Failed) << c.free;
        EXPECT_EQ(m.reason, c.reason);
        EXPECT_NE(m.message.find(c.reason), std::string::npos) << m.message;
        EXPECT_NE(m.message.find((from + "/a.note").toStdString()), std::string::npos) << m.message;
        EXPECT_EQ(ReadAll(from + "/a.note"), bytes) << c.free;
        EXPECT_TRUE(QDir(to).isEmpty()) << "nothing written stays: " << c.free;
    }
}

// A copy whose bytes come out other than they went in is found out by the comparison.
TEST_F(FileMoveTest, ACopyThatDiffersFromTheSourceIsRemoved) {
    const std::string bytes = ScoreBytes(5000, 3);
    WriteAll(from + "/a.note", bytes);
    kv::MoveHooks.rename = [](const std::string&, const std::string&) { return EXDEV; };
    kv::MoveHooks.write = [](int fd, const void* d, size_t n) {
        std::string changed(static_cast<const char*>(d), n);
        changed[n / 2] ^= 1;
        return ::write(fd, changed.data(), n);
    };
    const kv::FileMove m = Move("a.note", to);
    EXPECT_EQ(m.result, kv::FileMove::Result::Failed);
    EXPECT_EQ(m.reason, "書き込んだ内容が元のファイルと一致しません");
    EXPECT_EQ(ReadAll(from + "/a.note"), bytes);
    EXPECT_TRUE(QDir(to).isEmpty());
}

// Nothing at the target is ever replaced: a file, a folder or a dangling link of the name.
TEST_F(FileMoveTest, AnItemOfTheNameAtTheTargetStaysAndSoDoesTheSource) {
    WriteAll(from + "/a.note", "mine");
    for (const bool copy : {false, true}) {
        for (int kind = 0; kind < 3; ++kind) {
            QDir(to).removeRecursively();
            QDir().mkpath(to);
            const QString target = to + "/a.note";
            if (kind == 0) WriteAll(target, "theirs");
            if (kind == 1) QDir().mkpath(target);
            if (kind == 2) QFile::link(to + "/nowhere", target);
            std::unique_ptr<FillingDisk> disk;
            if (copy) disk = std::make_unique<FillingDisk>(size_t(1) << 20);
            const kv::FileMove m = Move("a.note", to);
            EXPECT_EQ(m.result, kv::FileMove::Result::NameTaken) << copy << kind;
            EXPECT_NE(m.message.find(target.toStdString()), std::string::npos) << m.message;
            EXPECT_EQ(ReadAll(from + "/a.note"), "mine");
            const bool kept = kind == 0 ? ReadAll(target) == "theirs"
                              : kind == 1 ? QFileInfo(target).isDir()
                                          : QFileInfo(target).isSymLink();
            EXPECT_TRUE(kept) << copy << kind;
        }
    }
}

// A real disk that runs full during the copy (a 64 KiB tmpfs): the first score fits, the
// second runs out part-way, the third finds no room; each is whole in exactly one place.
TEST_F(FileMoveTest, OntoADiskThatRunsFullEveryFileStaysWholeInOnePlace) {
    SmallDisk disk(to, "size=64k");
    if (!disk.mounted()) GTEST_SKIP() << "mounting a tmpfs needs root";
    const std::string bytes[] = {ScoreBytes(40000, 4), ScoreBytes(40000, 5), ScoreBytes(40000, 6)};
    const QString names[] = {"a.note", "b.note", "c.note"};
    for (int i = 0; i < 3; ++i) WriteAll(from + "/" + names[i], bytes[i]);
    for (int i = 0; i < 3; ++i) {
        const kv::FileMove m = Move(names[i], to);
        EXPECT_EQ(m.moved(), i == 0) << m.message;
        EXPECT_EQ(m.reason, i == 0 ? "" : "ディスクの空き容量が足りません");
    }
    EXPECT_EQ(ReadAll(to + "/a.note"), bytes[0]);
    EXPECT_FALSE(QFileInfo::exists(from + "/a.note"));
    for (int i = 1; i < 3; ++i) {
        EXPECT_EQ(ReadAll(from + "/" + names[i]), bytes[i]);
        EXPECT_FALSE(QFileInfo::exists(to + "/" + names[i])) << "no part of it at the target";
    }
}

TEST_F(FileMoveTest, ANonFileOrAMissingFolderIsRefusedWithItsName) {
    QDir().mkpath(from + "/folder.note");
    ASSERT_EQ(::mkfifo((from + "/pipe.note").toLocal8Bit().constData(), 0600), 0);
    for (const QString& name : {QString("folder.note"), QString("pipe.note"), QString("gone.note")}) {
        const kv::FileMove m = Move(name, to);
        EXPECT_EQ(m.result, kv::FileMove::Result::NotAFile);
        EXPECT_NE(m.message.find(name.toStdString()), std::string::npos) << m.message;
    }
    WriteAll(from + "/a.note", "A");
    const kv::FileMove m = Move("a.note", to + "/none");
    EXPECT_EQ(m.result, kv::FileMove::Result::NoFolder);
    EXPECT_NE(m.message.find("/none"), std::string::npos) << m.message;
    EXPECT_EQ(ReadAll(from + "/a.note"), "A");
}

}  // namespace
