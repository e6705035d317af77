#pragma once
// Moving a file into a folder without ever losing it. Within one file system the move is
// a rename; between two it is a copy that is written, flushed to the disk and compared
// with the source before the source goes. A move that cannot finish removes what it wrote
// at the target and leaves the source as it was.

#include <sys/types.h>

#include <functional>
#include <string>

namespace kv {

// What became of one move. `reason` says why it failed (the disk is full, …) when the
// cause lies in the file system; `message` is the whole sentence for the user.
struct FileMove {
    enum class Result { Moved, NotAFile, NoFolder, NameTaken, Failed };
    Result result = Result::Moved;
    std::string reason;
    std::string message;
    bool moved() const { return result == Result::Moved; }
};

// Moves a regular file into `folder` under its own name, never over an existing item.
FileMove MoveFile(const std::string& path, const std::string& folder);

// The same, as true or false with the message.
bool MoveFileInto(const std::string& path, const std::string& folder, std::string& error);

// Makes `folder` and every missing folder above it: 0, or the errno of the step that failed.
int MakeFolders(const std::string& folder);

// Renames `from` to `to` unless something is at `to`: 0, or an errno (EEXIST when taken,
// EXDEV between two file systems).
int RenameNoReplace(const std::string& from, const std::string& to);

// The system calls of a move that tests stand in for; unset, the system's own. `rename`
// stands in for RenameNoReplace; `write` for write(2) of the copy.
struct MoveCalls {
    std::function<int(const std::string& from, const std::string& to)> rename;
    std::function<ssize_t(int fd, const void* data, size_t size)> write;
};
extern MoveCalls MoveHooks;

}  // namespace kv
