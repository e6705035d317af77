// One-line stand-ins for the chord-text operations (symbols, presets, spelled entry) until they
// are defined in chords/, so that everything links.
// Delete a line when you define the operation.

#include "mainwindow/mw.h"
#include "mainwindow/mw_members.h"
#include "platform/bevel_button.h"
#include "platform/canvas.h"
#include "platform/list_box.h"
#include "platform/note_player.h"
#include "platform/page_panel.h"
#include "platform/popup_menu.h"
#include "platform/push_button.h"
#include "platform/radio_button.h"
#include "platform/scroll_bar.h"
#include "platform/slider.h"
#include "platform/text_area.h"
#include "platform/text_field.h"
#include "platform/timer.h"
#include "score/note_cv.h"

namespace kv {

void MW::MCBB_Action(plat::BevelButton& /*b*/) {}
void MW::EFC_GotFocus(plat::TextField& /*f*/) {}
bool MW::EFC_KeyDown(plat::TextField& /*f*/, const std::string& /*key*/) { return false; }
void MW::EFC_TextChange(plat::TextField& /*f*/) {}
void MW::EFC_Open(plat::TextField& /*f*/) {}
bool MW::_cordpatt_Action(int64_t /*index*/) { return false; }
void MW::ChangeCordToNote(const std::string& /*text*/) {}
void MW::MakeCordMusic() {}
void MW::InScore2(int64_t /*x*/, int64_t /*noteNumber*/, const std::string& /*ve*/, const std::string& /*dr*/) {}

}  // namespace kv
