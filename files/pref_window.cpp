/*
 * Builds the preferences window and applies a choice to the main window as soon as it is made, so
 * closing merely dismisses it. Construction sets the bounds, adds the controls and runs the open
 * event, which selects the rows matching the main window's settings. After that the popups' change
 * handlers write to the main window, while the toolbar buttons just open the popups' lists. One
 * window is held at a time: a closed one is replaced at the next request.
 */
#include "files/pref_window.h"

#include <QAction>
#include <QBoxLayout>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QToolBar>
#include <QWidget>

#include <memory>

#include "app/body_style.h"
#include "app/groval_module.h"
#include "files/key_code_table.h"
#include "mainwindow/mw.h"
#include "platform/label.h"
#include "platform/popup_menu.h"
#include "platform/push_button.h"
#include "platform/timer.h"

namespace kv {

namespace {

constexpr int kWidth = 350;
constexpr int kHeight = 220;

// Left to the ending process: a window cannot go once the application object is gone.
std::unique_ptr<PrefWindow>& Slot() {
    static auto* window = new std::unique_ptr<PrefWindow>;
    return *window;
}

// Creates a control and hands its ownership to the window; the returned pointer is only borrowed.
// The name matters, because the accessors and the toolbar find controls by it.
template <class C>
C* Make(PrefWindow& w, const char* name, int left, int top, int width, int height, int tab) {
    auto c = std::make_unique<C>();
    c->Name = name;
    c->TabIndex = tab;
    C* raw = w.AddControl(std::move(c));
    raw->SetBounds(left, top, width, height);
    raw->SetFontName("System");
    raw->SetFontSize(14);
    return raw;
}

// A dark grey that reads at better than 4.5:1 on the window's light grey.
void GreyLabel(plat::Label& l, const char* text) {
    l.SetText(text);
    l.SetTextColor(plat::RGB(88, 88, 88));
    l.SetTextAlignment(2);
    l.Transparent = true;
    l.Selectable = false;
}

}  // namespace

Toolbar1::Toolbar1(plat::Window& window) {
    bar_ = new QToolBar(window.frame());
    struct Item {
        QAction** slot;
        const char* name;
        const char* caption;
        const char* popup;  // the setting's popup, whose list the button opens
    };
    const Item items[] = {{&ToolItem1, "ToolItem1", "キーボード", "keybordPM"},
                          {&ToolItem2, "ToolItem2", "ボディーカラー", "backPM"}};
    for (const Item& it : items) {
        QAction* a = bar_->addAction(QString::fromUtf8(it.caption));
        a->setObjectName(QString::fromLatin1(it.name));
        a->setEnabled(true);
        a->setToolTip(QString());
        const std::string popup = it.popup;
        // The popup is looked up at each click, not here, because the toolbar is built before the
        // popups exist. With bar_ as context the connection ends when the bar is destroyed.
        QObject::connect(a, &QAction::triggered, bar_, [&window, popup] {
            if (auto* p = dynamic_cast<plat::PopupMenu*>(window.ControlByName(popup))) p->ShowList();
        });
        *it.slot = a;
    }
    if (auto* layout = qobject_cast<QBoxLayout*>(window.frame()->layout())) layout->insertWidget(0, bar_);
}

Toolbar1::~Toolbar1() = default;  // the bar goes with its window's widgets

// The order matters: Layout sets the Open handler, and that handler needs the popups to exist when
// RunOpenEvents calls it. Virtual calls made here reach PrefWindow's own versions, not those of a
// derived class.
PrefWindow::PrefWindow() {
    Layout();
    CreateControls();
    RunOpenEvents();
}

PrefWindow::~PrefWindow() {
    // Controls and toolbar go with the window; nothing may call back into it meanwhile.
    CloseEvent = nullptr;
}

void PrefWindow::Layout() {
    SetTitle("環境設定");
    int left = 0, top = 0;
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Centres the window in the area left free by menu bar and dock: a width of 1440 starting
        // at 0 gives (1440 - 350) / 2 = 545. Without a screen it stays at 0, 0.
        left = area.left() + (area.width() - kWidth) / 2;
        top = area.top() + (area.height() - kHeight) / 2;
    }
    SetBounds(left, top, kWidth, kHeight);
    Open = [this] { Event_Open(); };
}

void PrefWindow::CreateControls() { _CreateControls0(); }

void PrefWindow::_CreateControls0() {
    plat::PushButton* close = Make<plat::PushButton>(*this, "CloseButton", 250, 180, 80, 20, 0);
    close->SetCaption("閉じる");
    close->SetDefault(true);
    close->SetCancel(false);
    close->Action = [this, close] { CloseButton_Action(*close); };

    toolbar_ = std::make_unique<Toolbar1>(*this);

    plat::PopupMenu* keys = Make<plat::PopupMenu>(*this, "keybordPM", 75, 39, 200, 25, 1);
    keys->SetInitialValue("JISキーボード\rUSキーボード");
    // The first row is selected before Change is attached, so building the popup does not
    // overwrite the main window's layout.
    keys->SetListIndex(0);
    keys->Change = [this, keys] { keybordPM_Change(*keys); };

    plat::PopupMenu* back = Make<plat::PopupMenu>(*this, "backPM", 75, 92, 200, 25, 2);
    std::string names;
    // Rows follow the order of BodyStyleTable, so a row's index is the style number passed to
    // SetBodyStyle.
    for (const BodyStyle& style : BodyStyleTable()) names += std::string(names.empty() ? "" : "\r") + style.name;
    back->SetInitialValue(names);
    back->SetListIndex(0);
    back->Change = [this, back] { backPM_Change(*back); };

    GreyLabel(*Make<plat::Label>(*this, "Label2", 96, 22, 157, 19, 3), "キーボード設定");
    GreyLabel(*Make<plat::Label>(*this, "Label3", 96, 76, 157, 19, 4), "ボディーカラー");
    frame()->adjustSize();
}

plat::PushButton* PrefWindow::CloseButton() const { return dynamic_cast<plat::PushButton*>(ControlByName("CloseButton")); }
plat::PopupMenu* PrefWindow::keybordPM() const { return dynamic_cast<plat::PopupMenu*>(ControlByName("keybordPM")); }
plat::PopupMenu* PrefWindow::backPM() const { return dynamic_cast<plat::PopupMenu*>(ControlByName("backPM")); }
plat::Label* PrefWindow::Label2() const { return dynamic_cast<plat::Label*>(ControlByName("Label2")); }
plat::Label* PrefWindow::Label3() const { return dynamic_cast<plat::Label*>(ControlByName("Label3")); }

void PrefWindow::CloseButton_Action(plat::PushButton& /*button*/) { Close(); }

void PrefWindow::keybordPM_Change(plat::PopupMenu& popup) {
    MW& w = TheMW();
    // The row index is the stored flag: 0 for JIS, 1 for US. Only the first five entries of key
    // are rewritten; the rest stay as they are.
    const int64_t flag = popup.ListIndex() == 0 ? 0 : 1;
    const auto& column = KeyCodeColumn(flag);
    for (size_t i = 0; i < column.size(); ++i) w.key[i] = column[i];
    w.keyboardFlag = flag;
    if (plat::Timer* poll = w.Ti0()) poll->Wake();  // a held key is read on the new layout at once
}

void PrefWindow::backPM_Change(plat::PopupMenu& popup) {
    const int64_t k = popup.ListIndex();
    // No selection (-1) or a row beyond the table leaves the body style unchanged.
    if (k < 0 || k >= kBodyStyleCount) return;
    TheMW().SetBodyStyle(k);  // the backdrop, and the stage label naming it
}

void PrefWindow::Event_Open() {
    // A utility window: a title bar with the close button only, fixed size, dragged by
    // its background.
    QWidget* f = frame();
    // Changing window flags hides a Qt widget, so this belongs here, before ShowModal shows the
    // window.
    f->setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    f->setFixedSize(f->sizeHint());
    GrovalModule::SetMovableWindow(*this);
    MW& w = TheMW();
    // A stored value the popups do not have leaves their selection as it is.
    keybordPM()->SetListIndex(w.keyboardFlag);
    backPM()->SetListIndex(w.backFlag);
}

void PrefWindow::ShowModal() {
    // Modality has to be set before showing; on a visible window it would not take effect until
    // the next show.
    frame()->setWindowModality(Qt::ApplicationModal);
    Show();
    if (ModalHook) {
        ModalHook(*this);
        return;
    }
    // Nobody can close a window on the offscreen platform, so entering the loop would never
    // return.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        Close();
        return;
    }
    QEventLoop loop;
    auto previous = CloseEvent;
    // Wraps the earlier handler, which still runs first. The wrapper refers to the local loop, so
    // the earlier handler is put back before returning.
    CloseEvent = [&loop, previous] {
        if (previous) previous();
        loop.quit();
    };
    // A window already closed while being shown has fired its close event, and nothing would end
    // the loop any more.
    if (!IsClosed()) loop.exec();
    CloseEvent = previous;
}

PrefWindow& ThePrefWindow() {
    std::unique_ptr<PrefWindow>& slot = Slot();
    // A closed window is destroyed only at the next request, not while its own close handlers are
    // still running.
    if (slot && slot->IsClosed()) slot.reset();
    if (!slot) slot = std::make_unique<PrefWindow>();
    return *slot;
}

PrefWindow* PrefWindowInstance() {
    PrefWindow* w = Slot().get();
    return w && !w->IsClosed() ? w : nullptr;
}

bool MW::_prefarance_Action() {
    ThePrefWindow().ShowModal();
    return true;
}

}  // namespace kv
