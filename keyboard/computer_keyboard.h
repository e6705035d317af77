#pragma once
// The computer-keyboard piano outside its poll.

namespace kv {

class MW;

// Ends the notes of the computer keys that sound (every entry not armed) and shows them
// released; their flags stay, so a key still held does not sound again until it has been
// let go. Run when the poll stops, so that no note is left sounding without its key.
void ReleaseComputerKeys(MW& w);

}  // namespace kv
