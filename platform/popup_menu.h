#pragma once
// A pop-up menu of text rows with one selected row.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/control.h"
#include "platform/text_style.h"

namespace plat {

class PopupMenu : public Control, public TextStyle {
public:
    PopupMenu();
    ~PopupMenu() override;
    const char* KindName() const override { return "PopupMenu"; }

    void AddRow(const std::string& text);
    // The rows of a text whose rows are separated by carriage returns (or line feeds).
    void SetInitialValue(const std::string& rows);
    void RemoveRow(int64_t row);
    void DeleteAllRows();
    int64_t ListCount() const;
    // Text of row i; empty for a row the menu does not have.
    std::string List(int64_t i) const;

    // The selected row, -1 for none. Setting another row (from code, or by removing rows)
    // raises Change at once; a row the menu does not have is refused, and the row already
    // selected raises nothing.
    int64_t ListIndex() const { return listIndex_; }
    void SetListIndex(int64_t row);
    // Text of the selected row; empty when none is selected.
    std::string Text() const { return List(listIndex_); }
    // The text as the closed menu shows it: whole, or cut with "…" where its field cannot
    // hold it at the smallest size (the tooltip and the list then show it whole).
    std::string ShownText() const;

    std::function<void()> Change;

    // Opens the list of rows, as a click on the menu does.
    void ShowList();

    // For tests and for the layer: the user chooses row `row`.
    void SimulateChoice(int64_t row);

private:
    class View;
    friend class View;
    void fontChanged() override;
    void apply(int64_t row);
    void syncView();

    View* view_;
    int64_t listIndex_ = -1;
};

}  // namespace plat
