// Mouse and contextual-menu events of the note control: clicking, dragging and the note
// menu. Until they are built a note takes no click and shows no menu.
#include "score/note_cv.h"

namespace kv {

void NoteCV::Event_MouseUp(int x, int y) {}

void NoteCV::Event_MouseDrag(int x, int y) {}

bool NoteCV::Event_MouseDown(int x, int y) { return false; }

bool NoteCV::Event_ConstructContextualMenu(plat::MenuItem& base, int x, int y) { return false; }

bool NoteCV::Event_ContextualMenuAction(plat::MenuItem& hitItem) { return false; }

}  // namespace kv
