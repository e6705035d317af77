#pragma once
// The five document file types, registered once at start-up. Dialogs and drop targets
// name a type ("text/note"); the registry resolves the name to its extensions and codes.

#include <string>
#include <vector>

namespace kv {

struct FileType {
    std::string Name;
    std::string Extensions;  // without a dot ("note"), or with one (".any")
    std::string MacType;
    std::string MacCreator;
    std::string MimeType;
    bool Imported = true;    // false: the program owns (exports) the type
    std::string ConformsTo;
    std::string UTI;
};

// The application's reverse-domain identifier and the score document type derived from it.
inline constexpr const char* kApplicationId = "org.kalvendora.Kalvendora";
inline constexpr const char* kScoreTypeId = "org.kalvendora.Kalvendora.note";
// The MIME type under which the desktop knows score files (text/plain underneath).
inline constexpr const char* kScoreMimeType = "application/x-kalvendora-note";

namespace FileTypes {

// Creates and registers the five types in their fixed order; a second call changes nothing.
void _Initialize();

// The type in its slot; nullptr before _Initialize.
const FileType* MusicNote();
const FileType* BinaryPref();
const FileType* BinaryMidi();
const FileType* TextPlain();
const FileType* Any();

// Every registered type, in registration order.
const std::vector<const FileType*>& AllFileTypes();
// The registered type of that name, or nullptr.
const FileType* Named(const std::string& name);
// The file extensions of a type without dots ({"note"}); empty for none or unknown.
std::vector<std::string> ExtensionsOf(const std::string& name);

}  // namespace FileTypes

}  // namespace kv
