#pragma once
// A list box: rows of text cells in columns, with an optional heading row, one selected
// row, row drags and file drops. It takes no keyboard focus.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/control.h"
#include "platform/picture.h"
#include "platform/text_style.h"

class QPainter;
class QRect;

namespace plat {

// What a drag carries: the picture shown under the pointer, text and files.
class DragItem {
public:
    PicturePtr DragPicture;
    std::string Text;
    // Full paths of the files carried; a drop's files in the order they were dropped.
    std::vector<std::string> FilePaths;

    // Runs the drag until it ends (inside the DragRow event that offers it).
    void Drag();
    bool Dragged() const { return dragged_; }

private:
    friend class ListBox;
    std::function<void(DragItem&)> runner_;
    bool dragged_ = false;
};

class ListBox : public Control, public TextStyle {
public:
    ListBox();
    ~ListBox() override;
    const char* KindName() const override { return "Listbox"; }

    // Columns.
    int ColumnCount() const { return columnCount_; }
    void SetColumnCount(int count);  // at least 1
    // Widths as the framework writes them: "15%,85%" (percent of the list's width), plain
    // pixels ("40"), or "*" for what is left; missing columns share what is left.
    const std::string& ColumnWidths() const { return columnWidths_; }
    void SetColumnWidths(const std::string& widths);
    // Current width of column `col` in pixels.
    int ColumnWidth(int col) const;
    bool HasHeader() const { return hasHeader_; }
    void SetHasHeader(bool has);
    std::string Heading(int col) const;
    void SetHeading(int col, const std::string& text);
    // The headings as one text, separated by tabs.
    void SetInitialValue(const std::string& headings);
    // 0 default (left), 1 left, 2 centred, 3 right.
    int ColumnAlignment(int col) const;
    void SetColumnAlignment(int col, int code);

    // Rows: -1 the default height for the font; RowHeight() is the height in use.
    int DefaultRowHeight() const { return defaultRowHeight_; }
    void SetDefaultRowHeight(int pixels);
    int RowHeight() const;

    // Look: a border, grid lines (style 0 none, any other a thin line), and a transparent
    // list, which shows what lies under it where its cells draw nothing.
    bool HasBorder() const { return hasBorder_; }
    void SetHasBorder(bool has);
    int GridLinesHorizontal() const { return gridH_; }
    void SetGridLinesHorizontal(int style);
    int GridLinesVertical() const { return gridV_; }
    void SetGridLinesVertical(int style);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);
    Color TextColor() const { return textColor_; }
    void SetTextColor(Color color);

    // Rows.
    void AddRow(const std::string& firstCell);
    void AddRow(const std::vector<std::string>& cells);
    void AddRow(std::initializer_list<std::string> cells) { AddRow(std::vector<std::string>(cells)); }
    void RemoveRow(int64_t row);
    void DeleteAllRows();
    int64_t ListCount() const { return static_cast<int64_t>(rows_.size()); }
    // The row added last, -1 when none was added since the list was last emptied.
    int64_t LastIndex() const { return lastIndex_; }
    // Cells outside the list read empty and cannot be set.
    std::string Cell(int64_t row, int col) const;
    void SetCell(int64_t row, int col, const std::string& text);
    // A cell as the list shows it in its column now: its text whole, or cut short with "…".
    std::string ShownCell(int64_t row, int col) const;
    // The tooltip over a row: the whole text of each of its cells that is cut short, a line
    // each; empty when the row shows whole (and then no tooltip shows).
    std::string RowToolTip(int64_t row) const;
    std::string RowTag(int64_t row) const;
    void SetRowTag(int64_t row, const std::string& tag);

    // The selected row, -1 for none. Setting another row (from code, by a click, or by
    // removing rows) raises Change at once; a row the list does not have is refused, and
    // the row already selected raises nothing.
    int64_t ListIndex() const { return listIndex_; }
    void SetListIndex(int64_t row);

    // Row drags: a press on a row and a move beyond the drag distance raise DragRow.
    bool AllowRowDragging() const { return allowRowDragging_; }
    void SetAllowRowDragging(bool allow);
    bool AllowRowReordering = false;   // kept; rows are not reordered by the list
    bool DropIndicatorVisible = false;  // kept
    bool AllowResizableColumns() const { return resizableColumns_; }
    void SetAllowResizableColumns(bool allow);
    // Files dropped on the list reach DropObject once a file type is accepted (any file
    // passes; the handler looks at the names).
    void AcceptFileDrop(const std::string& fileType);

    // Events. Coordinates are the list's own. A MouseDown that returns true takes the press
    // from the list (no selection, no drag) and MouseDrag and MouseUp follow it.
    std::function<void()> DoubleClick;
    std::function<void()> Change;
    // Paints the background of one cell through a graphics of the cell's size; true when it
    // drew the whole cell, so that the list draws no selection highlight there. It is called
    // for every cell shown, also for the empty rows below the last one, each of its columns.
    std::function<bool(Graphics& g, int64_t row, int col)> CellBackgroundPaint;
    std::function<bool(int x, int y)> MouseDown;
    std::function<void(int x, int y)> MouseDrag;
    std::function<void(int x, int y)> MouseUp;
    // A row drag begins: true lets it run (the handler may run it itself with drag.Drag());
    // false refuses it.
    std::function<bool(DragItem& drag, int64_t row)> DragRow;
    std::function<void(DragItem& drop, int action)> DropObject;

    // For tests and for the layer: the user's actions.
    void SimulateClick(int64_t row);
    void SimulateDoubleClick(int64_t row);
    // Starts a drag of `row` as a press and a move would; the drag itself ends at once.
    // Returns DragRow's answer.
    bool SimulateDragRow(int64_t row);
    void SimulateDrop(const std::vector<std::string>& filePaths);
    bool SimulateMouseDown(int x, int y);
    void SimulateMouseDrag(int x, int y);
    void SimulateMouseUp(int x, int y);

private:
    class View;
    class Model;
    class Delegate;
    friend class View;
    friend class Model;
    friend class Delegate;
    struct Row {
        std::vector<std::string> cells;
        std::string tag;
    };
    void fontChanged() override;
    void apply(int64_t row);
    void syncSelection();
    // Runs a change of rows or columns without taking the Qt selection's signals for the user's.
    void quietly(const std::function<void()>& change);
    void layoutColumns();
    void updateRowHeight();
    // Raises CellBackgroundPaint for the cell at `rect`; true when it painted the cell whole.
    bool paintCell(QPainter* painter, const QRect& rect, int64_t row, int col);
    void paintGrid(QPainter* painter, const QRect& rect) const;
    bool beginDrag(int64_t row, bool simulated);
    void drop(const std::vector<std::string>& filePaths, int action);
    bool mouseDown(int x, int y);
    void mouseDrag(int x, int y);
    void mouseUp(int x, int y);

    View* view_;
    Model* model_;
    int columnCount_ = 1;
    std::string columnWidths_;
    std::vector<std::string> headings_;
    std::vector<int> alignments_;
    bool hasHeader_ = false;
    int defaultRowHeight_ = -1;
    bool hasBorder_ = true;
    int gridH_ = 0, gridV_ = 0;
    bool transparent_ = false;
    Color textColor_;
    std::vector<Row> rows_;
    int64_t lastIndex_ = -1;
    int64_t listIndex_ = -1;
    bool allowRowDragging_ = false;
    bool resizableColumns_ = false;
    bool acceptsFiles_ = false;
    bool taken_ = false;
    bool syncing_ = false;
};

}  // namespace plat
