#pragma once
// Disks that run full or refuse writes: a small tmpfs of its own (only when the tests run
// as root) and, without root, stand-ins for the move's system calls.

#include <QDir>
#include <QString>

#include <sys/mount.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <string>

#include "files/file_move.h"

namespace kvtest {

// A tmpfs mounted on `folder` with `options` ("size=64k"; `readOnly` mounts it so),
// unmounted again on destruction; mounted() is false when it cannot be (not root).
class SmallDisk {
public:
    SmallDisk(const QString& folder, const char* options, bool readOnly = false) : folder_(folder.toStdString()) {
        QDir().mkpath(folder);
        if (::geteuid() != 0) return;
        mounted_ = ::mount("tmpfs", folder_.c_str(), "tmpfs", readOnly ? MS_RDONLY : 0, options) == 0;
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    ~SmallDisk() {
        if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }

private:
    std::string folder_;
    bool mounted_ = false;
};

// Moves as between two file systems, onto a disk that has `free` bytes left: the write that
// reaches past them writes what fits, the next fails with `errnum`. Undone on destruction.
class FillingDisk {
public:
    explicit FillingDisk(size_t free, int errnum = ENOSPC) : state_(std::make_shared<State>(State{free, errnum})) {
        kv::MoveHooks.rename = [](const std::string&, const std::string&) { return EXDEV; };
        kv::MoveHooks.write = [s = state_](int fd, const void* data, size_t size) -> ssize_t {
            ++s->calls;
            if (s->free == 0) {
                errno = s->errnum;
                return -1;
            }
            const ssize_t n = ::write(fd, data, std::min(size, s->free));
            if (n > 0) s->free -= static_cast<size_t>(n);
            return n;
        };
    }
    FillingDisk(const FillingDisk&) = delete;
    FillingDisk& operator=(const FillingDisk&) = delete;
    ~FillingDisk() { kv::MoveHooks = {}; }
    size_t calls() const { return state_->calls; }

private:
    struct State {
        size_t free;
        int errnum;
        size_t calls = 0;
    };
    std::shared_ptr<State> state_;
};

// A score's worth of bytes that no two scores share: `size` bytes from `seed`.
inline std::string ScoreBytes(size_t size, char seed) {
    std::string s(size, ' ');
    for (size_t i = 0; i < size; ++i) s[i] = static_cast<char>('A' + (seed + i * 7 + i / 97) % 26);
    return s;
}

}  // namespace kvtest
