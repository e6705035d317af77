// Reading a whole file: what it holds and not more than the limit, with memory for what it
// holds rather than for the limit.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "files/file_io.h"
#include "files_fixture.h"

using kvtest::WriteAll;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

TEST(ReadWholeFile, ReadsUpToTheLimitAndRefusesOneByteMore) {
    QTemporaryDir tmp;
    const struct {
        size_t size;
        bool read;
    } cases[] = {{0, true}, {1, true}, {99, true}, {100, true}, {101, false}, {5000, false}};
    for (const auto& c : cases) {
        const QString path = tmp.path() + "/f" + QString::number(c.size);
        WriteAll(path, std::string(c.size, 'x'));
        std::string bytes = "old", error;
        kv::ReadFailure why = kv::ReadFailure::None;
        EXPECT_EQ(kv::ReadWholeFile(path.toStdString(), bytes, error, 100, &why), c.read) << c.size;
        if (c.read) {
            EXPECT_EQ(bytes, std::string(c.size, 'x'));
            EXPECT_LE(bytes.capacity(), c.size + 16) << "memory for what the file holds";
        } else {
            EXPECT_EQ(bytes, "old") << "unchanged when refused";
            EXPECT_EQ(error, "ファイルが大きすぎます: " + path.toStdString());
            EXPECT_EQ(why, kv::ReadFailure::Other);
        }
    }
}

// A file whose size says nothing of what it holds (the system's own files say 0 here) is read
// to its end all the same, and refused once past the limit, as a file that grows while read.
TEST(ReadWholeFile, AFileLongerThanItsSizeSaysIsReadToItsEndOrRefused) {
    struct stat st {};
    ASSERT_EQ(::stat("/proc/self/maps", &st), 0);
    ASSERT_EQ(st.st_size, 0);
    std::string bytes, error;
    ASSERT_TRUE(kv::ReadWholeFile("/proc/self/maps", bytes, error)) << error;
    EXPECT_GT(bytes.size(), 1000u);
    EXPECT_EQ(bytes.back(), '\n');
    EXPECT_FALSE(kv::ReadWholeFile("/proc/self/maps", bytes, error, 500));
    EXPECT_EQ(error, "ファイルが大きすぎます: /proc/self/maps");
}

TEST(ReadWholeFile, NoRegularFileIsOpenedAndSaysSo) {
    QTemporaryDir tmp;
    const std::string pipe = (tmp.path() + "/rohr").toStdString();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    for (const std::string& path : {pipe, tmp.path().toStdString(), std::string("/dev/null")}) {
        std::string bytes, error;
        kv::ReadFailure why = kv::ReadFailure::None;
        EXPECT_FALSE(kv::ReadWholeFile(path, bytes, error, 100, &why)) << path;
        EXPECT_EQ(why, kv::ReadFailure::NotAFile) << path;
        EXPECT_EQ(error, "通常のファイルではないため読み込みません: " + path);
    }
    std::string bytes, error;
    EXPECT_FALSE(kv::ReadWholeFile(tmp.path().toStdString() + "/fehlt", bytes, error));
    EXPECT_NE(error.find("ファイルまたはフォルダがありません"), std::string::npos) << error;
}

// A small file read with the default limit (64 MiB) in a process that has 32 MiB of address
// space to spare: reading it must not ask for the limit's worth of memory.
TEST(ReadWholeFile, ASmallFileTakesNoMemoryForTheLimit) {
    if (kAddressSanitizer) GTEST_SKIP() << "the address sanitizer's own mappings leave no address-space limit to set";
    QTemporaryDir tmp;
    const std::string path = (tmp.path() + "/klein.note").toStdString();
    WriteAll(QString::fromStdString(path), ";klein;;0;0;7;0;0;;2");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        long pages = 0;
        if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(f, "%ld", &pages) != 1) pages = 0;
            std::fclose(f);
        }
        const rlim_t room = static_cast<rlim_t>(pages) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) + (rlim_t(32) << 20);
        const struct rlimit limit = {room, room};
        if (pages == 0 || ::setrlimit(RLIMIT_AS, &limit) != 0) ::_exit(3);
        std::string bytes, error;
        bool read = false;
        try {
            read = kv::ReadWholeFile(path, bytes, error);
        } catch (...) {
            ::_exit(2);
        }
        ::_exit(read && bytes == ";klein;;0;0;7;0;0;;2" ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the reading process died (signal " << WTERMSIG(status) << ")";
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
