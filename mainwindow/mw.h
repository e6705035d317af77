#pragma once
// The main window: the one owner of the program's state and of every control.
//
// The properties come first, in their declared order, at their start values. The
// operations follow, grouped by the subsystem whose folder defines them; each group
// keeps the order of the window's operation table. Engineers of a subsystem edit
// their own group only.
//
// Integer is int64_t, Double double, Boolean bool, String std::string (UTF-8),
// Picture plat::PicturePtr. Control accessors return the member or nullptr.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/picture.h"
#include "platform/window.h"

namespace plat {
class BevelButton;
class Canvas;
class DragItem;
class Graphics;
class GroupBox;
class Label;
class ListBox;
class MenuItem;
class NotePlayer;
class PagePanel;
class PopupMenu;
class PushButton;
class RadioButton;
class Random;
class ScrollBar;
class Slider;
class TextArea;
class TextField;
class Timer;
}  // namespace plat

namespace kv {

class NoteCV;
struct SheetLayout;

class MW : public plat::Window {
public:
    // Builds the window: start values, Layout, CreateControls. Opening (the Open events)
    // is the caller's: TheMW() opens the window it creates.
    MW();
    ~MW() override;

    // ---- Properties, in declared order -------------------------------------------
    std::vector<int64_t> mX = std::vector<int64_t>(10);
    std::vector<int64_t> mY = std::vector<int64_t>(10);
    std::vector<plat::PicturePtr> offP = std::vector<plat::PicturePtr>(10);
    int64_t timeN = 0;              // time signature 0..8
    int64_t keyN = 0;               // key signature 0..14
    int64_t XX = 0;                 // last background mouse-down, for dragging the window
    int64_t YY = 0;
    std::string tempo;              // set-tempo event as hex text
    double d = 0.0;                 // milliseconds per tick in playback
    int64_t inst = 0;               // instrument code
    bool NoteChanged = false;       // the score counts as changed
    bool scoreLoaded = false;       // a score was loaded: its texts stand, the start-up texts stay out
    bool playflag = false;          // busy: single-score playback
    std::vector<int64_t> pit = std::vector<int64_t>(6);
    int64_t noteNu = 0;
    std::vector<double> startTick = std::vector<double>(3);
    int64_t noteCount = 0;          // events in the playback schedule
    std::vector<int64_t> vel = std::vector<int64_t>(6);
    std::vector<int64_t> dur = std::vector<int64_t>(6);
    std::vector<std::string> note = std::vector<std::string>(6);
    bool midiFlag = false;
    std::string setupStr;
    plat::PicturePtr printerP;      // the page picture of printing
    int64_t focusEF = 0;            // text area that last got the focus
    bool sFlag = false;
    std::vector<std::string> noteString = std::vector<std::string>(1);
    std::vector<bool> flag = std::vector<bool>(100);  // key polling: true = key up and armed
    // Key polling: the note each sounding computer key started on NP(0), by flag index (its
    // pitch and its number with the note player), which the key's release ends whatever
    // the pitch table holds by then and whichever other key sounds the same pitch.
    struct ComputerKeyNote {
        int64_t pitch = 0;
        int64_t number = 0;
    };
    std::vector<std::optional<ComputerKeyNote>> flagNote = std::vector<std::optional<ComputerKeyNote>>(100);
    // The pitch the last press of each MIDI note started through KeyPushH (0) and KeyPush (1).
    std::array<std::map<int64_t, int64_t>, 2> startedPitch;
    int64_t keyboardFlag = 0;       // 0 JIS, 1 US
    std::vector<int64_t> key = std::vector<int64_t>(10);  // layout-dependent key codes
    std::vector<int64_t> notes = std::vector<int64_t>(1);
    std::vector<int64_t> preNote = std::vector<int64_t>(2);     // insertion point (x, top)
    std::vector<int64_t> oldSBValue = std::vector<int64_t>(2);  // previous staff scroll value
    double tGT = 0.0;               // gate factor
    int64_t dCT = 0;                // ticks of the last staff click
    int64_t selectNNum = 0;
    int64_t selectCNum = 0;
    int64_t preNBB = 0;             // selected duration button 0..31
    std::vector<int64_t> preClick = std::vector<int64_t>(2);
    int64_t fP = 0;                 // chord position in octaves
    std::vector<int64_t> mIndex = std::vector<int64_t>(7);  // checked item per menu
    std::vector<int64_t> kN = std::vector<int64_t>(8);      // current chord, MIDI notes
    int64_t stroke = 0;
    int64_t starttime = 0;
    std::vector<int64_t> PPlace = std::vector<int64_t>(1);  // schedule: note control
    std::vector<int64_t> Pcha = std::vector<int64_t>(1);
    std::vector<double> Ptime = std::vector<double>(1);     // schedule: event times
    std::vector<int64_t> Pnote = std::vector<int64_t>(1);   // schedule: MIDI notes
    std::vector<int64_t> Pvel = std::vector<int64_t>(1);    // schedule: velocities, 0 off
    std::string instgroup;          // instrument codes of the current family
private:
    double startT = 0.0;            // microseconds at the start of the pass
    int64_t noteNo = 0;             // next playback event
public:
    int64_t MDPoint = 0;            // piano key held with the mouse
    int64_t preCNBB = 0;            // chord type 0..28
    int64_t preKNBB = 0;            // chord-root button 0..16
    int64_t preVBB = 0;             // dynamics button 0..8
    std::shared_ptr<plat::Random> Rn;
    int64_t rPitch = 0;
    double mdNote = 0.0;
    std::string scaleSt;
    std::vector<int64_t> preCord = std::vector<int64_t>(2);  // (0) current bar, (1) paste source
    int64_t cordPat = 0;            // accompaniment pattern 0..40
    int64_t preNNBB = 0;            // MIDI note of the chord root
    int64_t keySF = 0;              // accidental preference of the chord type
    std::string CordString;
    std::string selectDB;           // score-box category folder
    std::string scoreFolder;        // folder of the score last opened or saved
    std::string midiFolder;         // folder of the MIDI file last written
    plat::PicturePtr vline;
    plat::PicturePtr canvasBP;
    plat::PicturePtr canvasMasc;
    int64_t repeatT = 0;
    int64_t noteSpace = 0;          // advance after an entered note
private:
    int64_t inst2 = 0;
public:
    bool repeatflag = false;        // busy: score-list playback
    bool noteReading = false;       // busy: a score is loading
    int64_t backFlag = 0;           // body style 0..10
    std::string clearFlag;
    int64_t tCT = 0;                // ticks of the last background mouse-down
    bool ScreenSaverON = false;
    std::string desktopPicture;
    std::vector<std::string> desktopPictures;
    std::vector<int64_t> p = std::vector<int64_t>(145);     // pitch per MIDI note, 1/256 semitone
    std::vector<int64_t> sent = std::vector<int64_t>(12);   // cents per pitch class
    std::string sentStr;
    std::vector<double> h = std::vector<double>(145);       // Hz per MIDI note
    std::vector<double> scale = std::vector<double>(12);    // the tonic octave's 12 degrees
    int64_t tuningflag = 0;         // temperament 0..7

    // ---- Construction (mainwindow/) ----------------------------------------------
    void Layout();
    void CreateControls();
    void _CreateControls0();
    void _CreateControls1();
    void _CreateControls2();
    void _CreateControls3();
    void _CreateControls4();
    void _CreateControls5();
    void _CreateControls6();
    void _CreateControls7();
    void _CreateControls8();

    // Control accessors: the member of that name (and index), or nullptr.
    plat::Canvas* DCanvas(int64_t index) const;
    plat::Label* ST(int64_t index) const;
    plat::GroupBox* GB(int64_t index) const;
    plat::RadioButton* RBT(int64_t index) const;
    plat::BevelButton* ChangeBB(int64_t index) const;
    plat::PagePanel* NPP() const;
    plat::BevelButton* NBB(int64_t index) const;
    plat::BevelButton* VBB(int64_t index) const;
    plat::BevelButton* CKBB(int64_t index) const;
    plat::BevelButton* CTBB(int64_t index) const;
    plat::Canvas* PatCV() const;
    plat::BevelButton* CIBB() const;
    plat::Label* CST(int64_t index) const;
    plat::BevelButton* MCBB() const;
    plat::RadioButton* RBN(int64_t index) const;
    plat::TextField* EFC() const;
    plat::RadioButton* RBC(int64_t index) const;
    plat::Canvas* PlayCV(int64_t index) const;
    plat::Slider* SL(int64_t index) const;
    plat::Canvas* PianoCV() const;
    plat::BevelButton* BBI0() const;
    plat::BevelButton* BBI1() const;
    plat::Timer* Ti2() const;
    plat::NotePlayer* NP(int64_t index) const;
    plat::Label* Data0() const;
    plat::ListBox* LB0() const;
    plat::BevelButton* MBB(int64_t index) const;
    plat::TextArea* EF(int64_t index) const;
    plat::Label* CordData(int64_t index) const;
    plat::Timer* Ti0() const;
    plat::Timer* Ti21() const;
    plat::Timer* Ti41() const;
    plat::Canvas* SystemCV(int64_t index) const;
    plat::Timer* DelayTimer() const;
    plat::Canvas* SpeakerCV() const;
    plat::PopupMenu* PMS() const;
    plat::PushButton* PBS() const;
    plat::Slider* SLN(int64_t index) const;
    plat::TextField* EFN(int64_t index) const;
    plat::TextField* EFS(int64_t index) const;
    plat::TextField* EFF(int64_t index) const;
    plat::TextField* EFR(int64_t index) const;
    plat::Timer* Ti4() const;
    plat::Canvas* BCV() const;
    plat::Canvas* HMCV() const;
    plat::Canvas* KCV() const;
    plat::Canvas* TCV() const;
    plat::Canvas* PCV() const;
    plat::Canvas* MCV() const;
    NoteCV* ICV(int64_t index) const;
    plat::ScrollBar* MSB() const;
    plat::Canvas* RMCV() const;

    // Entry-panel page switch.
    void ChangeBB_Action(plat::BevelButton& member);
    void NPP_Open(plat::PagePanel& panel);
    // Repeat marker.
    void RMCV_MouseDrag(plat::Canvas& c, int64_t x, int64_t y);
    bool RMCV_MouseDown(plat::Canvas& c, int64_t x, int64_t y);
    bool RMCV_ConstructContextualMenu(plat::Canvas& c, plat::MenuItem& base, int64_t x, int64_t y);
    bool RMCV_ContextualMenuAction(plat::Canvas& c, plat::MenuItem& hitItem);

    // Wires every event of the control `name` to its handler on `member` (the note
    // class uses it for notes added at run time).
    void WireControlEvents(const std::string& name, plat::Control& member);
    // Test hook: called with the handler's name and the member just before a wired event
    // reaches its handler, on any window (set it before building one to watch the build).
    static inline std::function<void(std::string_view handler, plat::Control& member)> HandlerTrace;
    // False once the window is being destroyed: wired events no longer reach handlers.
    // The flag outlives the window, so a control that raises an event while it goes
    // finds it false.
    bool AcceptsEvents() const { return *alive_; }
    std::shared_ptr<const bool> AliveFlag() const { return alive_; }

    // ---- Score model and staff notes (score/) ------------------------------------
    void MCV_Paint(plat::Canvas& c, plat::Graphics& g);
    void ICV_MouseExit(NoteCV& n);
    void ICV_MouseEnter(NoteCV& n);
    bool _FileSetup_Action();
    bool _FilePrint_Action();
    bool _Scales_Action(int64_t index);
    plat::PicturePtr nNotePicture(const std::string& dr);
    plat::PicturePtr uNotePicture(const std::string& dr);
    plat::PicturePtr rNotePicture(const std::string& dr);
    std::string MakeNuvik();
    int64_t NotePit(const std::string& name);
    int64_t NoteVel(const std::string& code);
    int64_t NoteDur(const std::string& code);
    int64_t NoteLine(int64_t pitch);
    int64_t NotePosition(int64_t pitch);
    int64_t NoteSf(const std::string& pitchPart);
    int64_t NoteSib(const std::string& pitchPart);
    void ChangeNuvik(const std::string& tokens);
    std::string ScoreChange(const std::string& a, const std::string& b);
    std::string NoteStr(int64_t noteNumber);
    // The pages of the score as the print command draws them for a sheet layout (the staff
    // scrolled to its start first); the first is kept in printerP.
    std::vector<plat::PicturePtr> ScorePages(const SheetLayout& layout);
    // Prints the score into a PDF file, without a dialog; false when it cannot be written.
    bool PrintScoreToPdf(const std::string& path);

    // ---- Application shell and menus (app/) --------------------------------------
    void SystemCV_MouseExit(plat::Canvas& c);
    void SystemCV_MouseEnter(plat::Canvas& c);
    void SystemCV_MouseUp(plat::Canvas& c, int64_t x, int64_t y);
    bool SystemCV_MouseDown(plat::Canvas& c, int64_t x, int64_t y);
    void SystemCV_MouseDrag(plat::Canvas& c, int64_t x, int64_t y);
    void DelayTimer_Action(plat::Timer& t);
    bool BCV_MouseDown(plat::Canvas& c, int64_t x, int64_t y);
    void BCV_MouseUp(plat::Canvas& c, int64_t x, int64_t y);
    void BCV_MouseEnter(plat::Canvas& c);
    void BCV_MouseExit(plat::Canvas& c);
    // Menu-item accessors: the item of that name on the window's menu bar.
    plat::MenuItem* helpmenu();
    plat::MenuItem* prefarance();
    plat::MenuItem* about();
    plat::MenuItem* help();
    plat::MenuItem* cordpatterns();
    plat::MenuItem* UntitledMenu3();
    plat::MenuItem* cordpatt(int64_t index);
    plat::MenuItem* UntitledMenu0();
    plat::MenuItem* Scale();
    plat::MenuItem* UntitledMenu6();
    plat::MenuItem* Scales(int64_t index);
    plat::MenuItem* msep(int64_t index);
    plat::MenuItem* playpatterns();
    plat::MenuItem* UntitledMenu12();
    plat::MenuItem* patt(int64_t index);
    plat::MenuItem* sep(int64_t index);
    plat::MenuItem* editMenu();
    plat::MenuItem* UntitledMenu4();
    plat::MenuItem* EditBar(int64_t index);
    plat::MenuItem* UntitledMenu5();
    plat::MenuItem* UntitledItem1();
    plat::MenuItem* EditSelectAll();
    plat::MenuItem* EditPaste();
    plat::MenuItem* EditCopy();
    plat::MenuItem* EditCut();
    plat::MenuItem* fileMenu();
    plat::MenuItem* UntitledSeparator();
    plat::MenuItem* FilePrint();
    plat::MenuItem* FileSetup();
    plat::MenuItem* UntitledMenu10();
    plat::MenuItem* FileSave();
    plat::MenuItem* FileOpen();
    // Binds the menu handlers of `target` (an MW) to their items.
    void AddMenuHandlers(plat::Window& target);
    void Event_Close();
    void Event_EnableMenuItems();
    void Event_MouseDrag(int64_t x, int64_t y);
    void Event_MouseEnter();
    bool Event_MouseDown(int64_t x, int64_t y);
    void Event_Open();
    void Event_MouseUp(int64_t x, int64_t y);
    bool _EditSelectAll_Action();
    bool _help_Action();
    bool _about_Action();
    // The quit item of the File menu.
    bool _FileQuit_Action();
    void GlassBrake(int64_t x, int64_t y);
    void SetDesktopImage(const std::string& path);
    void DTPicRndSelect();
    std::string GetDesktopImageName();
    void SetBodyStyle(int64_t style);

    // ---- Staff editing (editing/) ------------------------------------------------
    void NBB_Open(plat::BevelButton& b);
    void NBB_Action(plat::BevelButton& b);
    void VBB_Open(plat::BevelButton& b);
    void VBB_Action(plat::BevelButton& b);
    void KCV_MouseDrag(plat::Canvas& c, int64_t x, int64_t y);
    bool KCV_MouseDown(plat::Canvas& c, int64_t x, int64_t y);
    bool KCV_ConstructContextualMenu(plat::Canvas& c, plat::MenuItem& base, int64_t x, int64_t y);
    bool KCV_ContextualMenuAction(plat::Canvas& c, plat::MenuItem& hitItem);
    void TCV_MouseDrag(plat::Canvas& c, int64_t x, int64_t y);
    bool TCV_MouseDown(plat::Canvas& c, int64_t x, int64_t y);
    bool TCV_ConstructContextualMenu(plat::Canvas& c, plat::MenuItem& base, int64_t x, int64_t y);
    bool TCV_ContextualMenuAction(plat::Canvas& c, plat::MenuItem& hitItem);
    void MCV_MouseDrag(plat::Canvas& c, int64_t x, int64_t y);
    bool MCV_MouseDown(plat::Canvas& c, int64_t x, int64_t y);
    void MCV_MouseEnter(plat::Canvas& c);
    bool MCV_ConstructContextualMenu(plat::Canvas& c, plat::MenuItem& base, int64_t x, int64_t y);
    bool MCV_ContextualMenuAction(plat::Canvas& c, plat::MenuItem& hitItem);
    void MCV_MouseUp(plat::Canvas& c, int64_t x, int64_t y);
    bool MSB_MouseDown(plat::ScrollBar& s, int64_t x, int64_t y);
    void MSB_ValueChanged(plat::ScrollBar& s);
    void MSB_MouseEnter(plat::ScrollBar& s);
    void MSB_MouseExit(plat::ScrollBar& s);
    void MSB_Open(plat::ScrollBar& s);
    bool _EditNote_Action();
    bool _EditBar_Action(int64_t index);
    void InScore(int64_t pitch, int64_t accidental);
    void ClearNotes();
    void MoveNotes(int64_t steps);
    void BarClear();
    void ChangeKeyC();
    void BarDelete();
    void BarCopy();
    void BarAdd();
    void CopyNote(int64_t x, int64_t top, bool position, int64_t noteNumber, int64_t nline,
                  int64_t sf, int64_t sib, int64_t ks, const std::string& ve,
                  const std::string& dr, const std::string& token);
    void ClearNotes2();
    void BarDouble();
    void NoteDeleteDialog();
    void NoteDeleteDialog2();

    // ---- Keyboard and piano input (keyboard/) ------------------------------------
    void RBT_Action(plat::RadioButton& r);
    void RBT_MouseEnter(plat::RadioButton& r);
    void RBT_MouseExit(plat::RadioButton& r);
    bool RBT_MouseDown(plat::RadioButton& r, int64_t x, int64_t y);
    void RBT_Open(plat::RadioButton& r);
    void PianoCV_MouseUp(plat::Canvas& c, int64_t x, int64_t y);
    void PianoCV_MouseExit(plat::Canvas& c);
    void PianoCV_MouseEnter(plat::Canvas& c);
    bool PianoCV_MouseDown(plat::Canvas& c, int64_t x, int64_t y);
    void PianoCV_Open(plat::Canvas& c);
    void Ti0_Action(plat::Timer& t);
    bool Event_KeyDown(const std::string& key);
    void KeyPush(int64_t noteNumber, int64_t velocity);
    void KeyPushH(int64_t noteNumber, int64_t velocity);

    // ---- Sound (sound/) ----------------------------------------------------------
    void RBN_Open(plat::RadioButton& r);
    void RBN_Action(plat::RadioButton& r);
    void RBN_MouseEnter(plat::RadioButton& r);
    void RBN_MouseExit(plat::RadioButton& r);
    bool RBN_MouseDown(plat::RadioButton& r, int64_t x, int64_t y);
    bool RBN_MouseUp(plat::RadioButton& r, int64_t x, int64_t y);
    void PlayCV_MouseExit(plat::Canvas& c);
    void PlayCV_MouseEnter(plat::Canvas& c);
    void PlayCV_MouseUp(plat::Canvas& c, int64_t x, int64_t y);
    bool PlayCV_MouseDown(plat::Canvas& c, int64_t x, int64_t y);
    void SL_Open(plat::Slider& s);
    void SL_ValueChanged(plat::Slider& s);
    bool SL_MouseDown(plat::Slider& s, int64_t x, int64_t y);
    void SL_MouseMove(plat::Slider& s, int64_t x, int64_t y);
    void SL_MouseUp(plat::Slider& s, int64_t x, int64_t y);
    void BBI0_Open(plat::BevelButton& b);
    void BBI0_Action(plat::BevelButton& b);
    void BBI1_Open(plat::BevelButton& b);
    void BBI1_Action(plat::BevelButton& b);
    void Ti2_Action(plat::Timer& t);
    void NP_Open(plat::NotePlayer& np);
    void Ti21_Action(plat::Timer& t);
    void Ti41_Action(plat::Timer& t);
    void PMS_Change(plat::PopupMenu& pm);
    void PMS_Open(plat::PopupMenu& pm);
    void PBS_Action(plat::PushButton& pb);
    void PBS_Open(plat::PushButton& pb);
    void SLN_ValueChanged(plat::Slider& s);
    void SLN_Open(plat::Slider& s);
    void EFS_Open(plat::TextField& f);
    void Ti4_Action(plat::Timer& t);
    std::string ConvertMidi(const std::string& token);
    void BBI0Action(int64_t row);
    void BBI1Action(int64_t row);
    std::string MadeMidi();
    // The tuning events of the exported file: the pitch table's pitch of each key MadeMidi
    // sounds, as the window plays it; empty in equal temperament.
    std::string MadeMidiTuning();
    std::string MadeGT(int64_t n);
    void PlayNotes();
    void TempertmentScale();
    void PythagoScale();
    void PureScale();
    void PureScale2();
    void OldTempertment(int64_t kind);
    void HarmonicScale();
    void SaveMidi();
    // The playback cursor (index of the next event) and the clock value at the start of
    // the current pass, for reading.
    int64_t PlaybackCursor() const { return noteNo; }
    double PlaybackStart() const { return startT; }

    // ---- Score files and preferences (files/) ------------------------------------
    void LB0_DoubleClick(plat::ListBox& lb);
    bool LB0_DragRow(plat::ListBox& lb, plat::DragItem& drag, int64_t row);
    void LB0_Open(plat::ListBox& lb);
    bool LB0_CellBackgroundPaint(plat::ListBox& lb, plat::Graphics& g, int64_t row, int64_t column);
    bool LB0_MouseDown(plat::ListBox& lb, int64_t x, int64_t y);
    void LB0_MouseDrag(plat::ListBox& lb, int64_t x, int64_t y);
    void LB0_MouseUp(plat::ListBox& lb, int64_t x, int64_t y);
    void LB0_DropObject(plat::ListBox& lb, plat::DragItem& obj, int64_t action);
    void MBB_Action(plat::BevelButton& b);
    void EF_LostFocus(plat::TextArea& ta);
    void EF_Open(plat::TextArea& ta);
    void EF_GotFocus(plat::TextArea& ta);
    void EF_TextChange(plat::TextArea& ta);
    bool Event_CancelClose(bool appQuitting);
    void Event_DropObject(plat::DragItem& obj, int64_t action);
    bool _FileOpen_Action();
    bool _FileSave_Action();
    bool _prefarance_Action();
    void PrefFile(const std::string& mode);
    void SaveFile();
    void OpenFile();
    void LBList();
    void OpenFile1(const std::string& text);
    void SetNotes();
    void ReadNote(int64_t flag);

    // ---- Chords and accompaniment (chords/) --------------------------------------
    void CKBB_Open(plat::BevelButton& b);
    void CKBB_Action(plat::BevelButton& b);
    void CKBB_MouseExit(plat::BevelButton& b);
    void CTBB_Open(plat::BevelButton& b);
    void CTBB_Action(plat::BevelButton& b);
    void CTBB_MouseExit(plat::BevelButton& b);
    bool PatCV_MouseDown(plat::Canvas& c, int64_t x, int64_t y);
    bool PatCV_ConstructContextualMenu(plat::Canvas& c, plat::MenuItem& base, int64_t x, int64_t y);
    bool PatCV_ContextualMenuAction(plat::Canvas& c, plat::MenuItem& hitItem);
    void CIBB_Action(plat::BevelButton& b);
    void MCBB_Action(plat::BevelButton& b);
    void EFC_GotFocus(plat::TextField& f);
    bool EFC_KeyDown(plat::TextField& f, const std::string& key);
    void EFC_TextChange(plat::TextField& f);
    void EFC_Open(plat::TextField& f);
    void EFC_Pasted(plat::TextField& f, const std::string& leftOut, bool dropped);
    void RBC_Open(plat::RadioButton& r);
    void RBC_Action(plat::RadioButton& r);
    void RBC_MouseEnter(plat::RadioButton& r);
    void RBC_MouseExit(plat::RadioButton& r);
    bool RBC_MouseDown(plat::RadioButton& r, int64_t x, int64_t y);
    bool _cordpatt_Action(int64_t index);
    bool _patt_Action(int64_t index);
    void CordChange(int64_t type, int64_t root);
    void InCord(int64_t pattern);
    void InScore1(int64_t x, int64_t noteNumber, const std::string& ve, const std::string& dr);
    void ChangeCordToNote(const std::string& text);
    void MakeCordMusic();
    void pChange(int64_t pattern);
    void InCord1(int64_t pattern);
    void CordOn();
    void CordOff();
    void InScore2(int64_t x, int64_t noteNumber, const std::string& ve, const std::string& dr);
    // The keys the chord preview has sounded since it last released them, in the order
    // sounded: CordOff releases these and no other.
    std::vector<int64_t> cordSounding;

    // ---- Control classes (mainwindow/mw_members.h) -------------------------------
    // Members are built from their array's member class; see mw_members.h.

private:
    void wireWindowEvents();
    void createStep(int step);
    void createMember(const std::string& name, int64_t index);
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The one main window: the existing one (also while it is being built), or a new one,
// built and opened, on first use.
MW& TheMW();
// The existing main window, or nullptr; never creates one.
MW* MWInstance();

}  // namespace kv
