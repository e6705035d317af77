#pragma once
// The folders the open and save dialogs start in: the one last used for that kind of file
// (scores, MIDI files), kept in the preferences, while it is still a folder.

#include <string>

namespace kv {

class MW;

// `remembered` when it names a folder that is there, else `fallback`.
std::string DialogStartFolder(const std::string& remembered, const std::string& fallback);

// The absolute folder that holds file `path`.
std::string FolderOfFile(const std::string& path);

// Where the score dialogs start: the last folder of a score opened or saved, at first the
// score box's category shown (so a score saved there appears in its list).
std::string ScoreDialogFolder(const MW& w);
// Where the MIDI save dialog starts: the folder of the MIDI file written last, at first
// the user's music folder (the home folder without one).
std::string MidiDialogFolder(const MW& w);

}  // namespace kv
