#include "files/file_move.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "files/failure_reasons.h"
#include "files/file_descriptor.h"

namespace kv {

MoveCalls MoveHooks;

namespace {

constexpr size_t kChunk = size_t(1) << 16;

std::string Reason(int errnum) { return FailureReason(errnum, 0); }

ssize_t WriteSome(int fd, const void* data, size_t size) {
    return MoveHooks.write ? MoveHooks.write(fd, data, size) : ::write(fd, data, size);
}

// 0, or the errno of the write that failed; a write that takes nothing counts as a full disk.
int WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        errno = 0;
        const ssize_t n = WriteSome(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno != 0 ? errno : EIO;
        if (n == 0) return ENOSPC;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return 0;
}

// Up to `size` bytes, fewer only at the end: the count, or -1 with errno.
ssize_t ReadFull(int fd, char* data, size_t size) {
    size_t have = 0;
    while (have < size) {
        const ssize_t n = ::read(fd, data + have, size - have);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return -1;
        if (n == 0) break;
        have += static_cast<size_t>(n);
    }
    return static_cast<ssize_t>(have);
}

// Whether the two files, read from their starts, hold the same bytes: 0 when they do,
// an errno when one cannot be read, -1 when they differ.
int SameBytes(int a, int b) {
    if (::lseek(a, 0, SEEK_SET) < 0 || ::lseek(b, 0, SEEK_SET) < 0) return errno;
    std::vector<char> x(kChunk), y(kChunk);
    for (;;) {
        const ssize_t n = ReadFull(a, x.data(), x.size());
        if (n < 0) return errno;
        const ssize_t m = ReadFull(b, y.data(), y.size());
        if (m < 0) return errno;
        if (n != m || std::memcmp(x.data(), y.data(), static_cast<size_t>(n)) != 0) return -1;
        if (n == 0) return 0;
    }
}

struct CopyFailure {
    FileMove::Result result = FileMove::Result::Moved;
    std::string reason;
};

CopyFailure Failed(int errnum) { return {FileMove::Result::Failed, Reason(errnum)}; }

// Copies `from` to the new file `to` and removes `from` once the copy is on the disk and
// equal to it. On failure nothing is left at `to`.
CopyFailure CopyThenRemove(const std::string& from, const std::string& to, const std::string& folder) {
    Fd in(::open(from.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (in.get() < 0) return Failed(errno);
    struct stat st {};
    if (::fstat(in.get(), &st) != 0) return Failed(errno);
    if (!S_ISREG(st.st_mode)) return {FileMove::Result::NotAFile, {}};
    Fd out(::open(to.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, st.st_mode & 07777));
    if (out.get() < 0) {
        if (errno == EEXIST) return {FileMove::Result::NameTaken, {}};
        return Failed(errno);
    }
    auto undo = [&](CopyFailure f) {
        out.Close();
        ::unlink(to.c_str());
        return f;
    };
    std::vector<char> buffer(kChunk);
    for (;;) {
        const ssize_t n = ReadFull(in.get(), buffer.data(), buffer.size());
        if (n < 0) return undo(Failed(errno));
        if (n == 0) break;
        if (const int e = WriteAll(out.get(), buffer.data(), static_cast<size_t>(n))) return undo(Failed(e));
    }
    const struct timespec times[2] = {st.st_atim, st.st_mtim};
    ::futimens(out.get(), times);  // the score keeps its date; a file system without dates still moves it
    if (::fsync(out.get()) != 0) return undo(Failed(errno));
    if (const int e = SameBytes(in.get(), out.get())) {
        if (e < 0) return undo({FileMove::Result::Failed, "書き込んだ内容が元のファイルと一致しません"});
        return undo(Failed(e));
    }
    if (const int e = out.Close()) {
        ::unlink(to.c_str());
        return Failed(e);
    }
    // The new name on the disk too, before the old one goes.
    if (Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)); dir.get() >= 0) ::fsync(dir.get());
    if (::unlink(from.c_str()) != 0) {
        const int e = errno;
        ::unlink(to.c_str());
        return {FileMove::Result::Failed, "元のファイルを削除できません (" + Reason(e) + ")"};
    }
    return {};
}

}  // namespace

int RenameNoReplace(const std::string& from, const std::string& to) {
    if (MoveHooks.rename) return MoveHooks.rename(from, to);
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    // A file system that cannot refuse by itself: looked at first.
    struct stat st {};
    if (::lstat(to.c_str(), &st) == 0) return EEXIST;
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

int MakeFolders(const std::string& folder) {
    struct stat st {};
    if (::stat(folder.c_str(), &st) == 0) return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
    const size_t slash = folder.find_last_of('/');
    if (slash != std::string::npos && slash > 0)
        if (const int e = MakeFolders(folder.substr(0, slash))) return e;
    if (::mkdir(folder.c_str(), 0777) == 0 || errno == EEXIST) return 0;
    return errno;
}

FileMove MoveFile(const std::string& path, const std::string& folder) {
    FileMove m;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        m.result = FileMove::Result::NotAFile;
        m.message = "通常のファイルではないため移動しません: " + path;
        return m;
    }
    struct stat dir {};
    if (::stat(folder.c_str(), &dir) != 0 || !S_ISDIR(dir.st_mode)) {
        m.result = FileMove::Result::NoFolder;
        m.message = "移動先のフォルダがありません: " + folder;
        return m;
    }
    const size_t slash = path.find_last_of('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::string target = folder + (folder.empty() || folder.back() != '/' ? "/" : "") + name;
    const int e = RenameNoReplace(path, target);
    CopyFailure copy;
    if (e == EXDEV) copy = CopyThenRemove(path, target, folder);
    else if (e == EEXIST) copy.result = FileMove::Result::NameTaken;
    else if (e != 0) copy = Failed(e);
    m.result = copy.result;
    m.reason = copy.reason;
    switch (m.result) {
    case FileMove::Result::Moved: break;
    case FileMove::Result::NameTaken:
        m.message = "同じ名前の項目があるため移動しませんでした: " + target;
        break;
    case FileMove::Result::NotAFile:
        m.message = "通常のファイルではないため移動しません: " + path;
        break;
    case FileMove::Result::NoFolder:
    case FileMove::Result::Failed:
        m.message = "移動できませんでした: " + path + " → " + folder + " (" + m.reason + ")。ファイルは元の場所に残っています";
        break;
    }
    return m;
}

bool MoveFileInto(const std::string& path, const std::string& folder, std::string& error) {
    const FileMove m = MoveFile(path, folder);
    if (!m.moved()) error = m.message;
    return m.moved();
}

}  // namespace kv
