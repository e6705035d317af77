#pragma once
// What a chord-text conversion tells the user: said every time, in a message box once
// the event has returned (without a screen only on standard error). Tests set the hook.
// And the message of the notice below the chord field after a paste that lost characters.

#include <functional>
#include <string>
#include <vector>

namespace kv {

extern std::function<void(const std::string& message)> ChordTextNoticeHook;
void TellChordText(const std::string& message);

// The message for a progression of `symbols` bars of which only `written` fit on the staff.
std::string StaffFullMessage(size_t symbols, size_t written);
// The message for a text with unreadable symbols (ASCII forms, in order): how many, the
// first few, what their bars hold, and the chord page's notation.
std::string UnreadSymbolsMessage(const std::vector<std::string>& unread);
// The message for a text without chord symbols, which converts nothing.
std::string NoSymbolsMessage();
// The message for a paste (or a drop) into the chord-progression field that lost the
// characters `leftOut` (UTF-8, in their order): each of them once, control characters by
// name, and the characters the field takes.
std::string LeftOutCharactersMessage(const std::string& leftOut, bool dropped);

}  // namespace kv
