// One-line stand-ins for the window's operations that no subsystem defines yet, so that
// everything links. Delete a line when you define the operation in your folder. Handlers
// of array events keep the prologue that recovers the member's index.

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

// Construction

// Score model and staff notes

// Staff editing

// Keyboard and piano input

// Sound

// Score files and preferences

// Chords and accompaniment
void MW::CKBB_Open(plat::BevelButton& b) { MemberIndex(b, members::CKBB); }
void MW::CKBB_Action(plat::BevelButton& b) { MemberIndex(b, members::CKBB); }
void MW::CKBB_MouseExit(plat::BevelButton& b) { MemberIndex(b, members::CKBB); }
void MW::CTBB_Open(plat::BevelButton& b) { MemberIndex(b, members::CTBB); }
void MW::CTBB_Action(plat::BevelButton& b) { MemberIndex(b, members::CTBB); }
void MW::CTBB_MouseExit(plat::BevelButton& b) { MemberIndex(b, members::CTBB); }
bool MW::PatCV_MouseDown(plat::Canvas& /*c*/, int64_t /*x*/, int64_t /*y*/) { return false; }
bool MW::PatCV_ConstructContextualMenu(plat::Canvas& /*c*/, plat::MenuItem& /*base*/, int64_t /*x*/, int64_t /*y*/) { return false; }
bool MW::PatCV_ContextualMenuAction(plat::Canvas& /*c*/, plat::MenuItem& /*hitItem*/) { return false; }
void MW::CIBB_Action(plat::BevelButton& /*b*/) {}
void MW::RBC_Open(plat::RadioButton& r) { MemberIndex(r, members::RBC); }
void MW::RBC_Action(plat::RadioButton& r) { MemberIndex(r, members::RBC); }
void MW::RBC_MouseEnter(plat::RadioButton& r) { MemberIndex(r, members::RBC); }
void MW::RBC_MouseExit(plat::RadioButton& r) { MemberIndex(r, members::RBC); }
bool MW::RBC_MouseDown(plat::RadioButton& r, int64_t /*x*/, int64_t /*y*/) { MemberIndex(r, members::RBC); return false; }
bool MW::_patt_Action(int64_t /*index*/) { return false; }
void MW::CordChange(int64_t /*type*/, int64_t /*root*/) {}
void MW::InCord(int64_t /*pattern*/) {}
void MW::InScore1(int64_t /*x*/, int64_t /*noteNumber*/, const std::string& /*ve*/, const std::string& /*dr*/) {}
void MW::pChange(int64_t /*pattern*/) {}
void MW::InCord1(int64_t /*pattern*/) {}
void MW::CordOn() {}
void MW::CordOff() {}

}  // namespace kv
