#pragma once
// Reading and writing the program's files, and the dialogs that choose them. Every file
// is written whole or not at all. The dialogs are hooks, so that tests (and a screenless
// run) answer them without a modal dialog.

#include <functional>
#include <string>

namespace kv {

// Why a read failed: the item is no regular file (a folder, a pipe, a device), or else.
enum class ReadFailure { None, NotAFile, Other };

// The whole file as bytes; false with a message when it cannot be read, is no regular
// file or is larger than `limit` bytes. Takes memory for what the file holds, not for the
// limit; never waits on a pipe.
bool ReadWholeFile(const std::string& path, std::string& bytes, std::string& error,
                   size_t limit = size_t(64) << 20, ReadFailure* why = nullptr);
// Writes `bytes` as the file's whole new content, replacing it only once all is written;
// false with a message (the old file, if any, stays).
bool WriteWholeFile(const std::string& path, const std::string& bytes, std::string& error);

// Moves a file into the user's Trash; false with a message. TrashHook, when set, does it
// instead (tests keep the real Trash out of it).
bool MoveToTrash(const std::string& path, std::string& error);
extern std::function<bool(const std::string& path)> TrashHook;

namespace FileDialogs {

// Answer of the save prompt at quit.
enum class SaveAnswer { Save, DontSave, Cancel };

// The chosen file, or "" when cancelled. `fileType` is the file type's name ("text/note").
using OpenChooser = std::function<std::string(const std::string& fileType)>;
using SaveChooser = std::function<std::string(const std::string& fileType, const std::string& proposedName)>;
using SavePrompt = std::function<SaveAnswer(const std::string& message, const std::string& explanation)>;

// The hooks in force; unset, the platform's dialogs run (without a screen the file dialogs
// cancel and the save prompt answers "保存しない").
extern OpenChooser ChooseOpenFile;
extern SaveChooser ChooseSaveFile;
extern SavePrompt AskSave;

// The dialogs' name filter for a file type ("楽譜 (*.note)").
std::string NameFilter(const std::string& fileType);

// The platform's dialogs start in `folder` (when it is not empty).
std::string OpenFileDialog(const std::string& fileType, const std::string& folder = "");
std::string SaveFileDialog(const std::string& fileType, const std::string& proposedName,
                           const std::string& folder = "");
SaveAnswer SavePromptDialog(const std::string& message, const std::string& explanation);
// The save question's message box itself, on whatever platform runs: "保存" is its default
// button (Return, Enter), "キャンセル" its Escape.
SaveAnswer SavePromptBox(const std::string& message, const std::string& explanation);

}  // namespace FileDialogs

}  // namespace kv
