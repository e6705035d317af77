// List boxes: rows and cells, column widths, cell backgrounds, row drags and file drops.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QDropEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>
#include <QWidget>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/list_box.h"

using namespace plat;

namespace {

// The score-box list: two columns "15%,85%" headed "No" and "曲名".
void DressAsScoreBox(ListBox& list) {
    list.SetBounds(0, 0, 160, 218);
    list.SetColumnCount(2);
    list.SetColumnWidths("15%,85%");
    list.SetHasHeader(true);
    // The tab splits the initial value into one heading per column, so Heading(0) reads "No" and
    // Heading(1) "曲名".
    list.SetInitialValue("No\t曲名");
    list.SetFontName("Osaka");
    list.SetFontSize(9);
}

// Shows the list without a parent window and returns what it paints. The widget is resized to the
// list's own bounds first, and the events are processed so that layout and painting are done
// before the grab. Tests that read column widths or send mouse events call it just for that layout
// and drop the image.
QImage Render(ListBox& list) {
    QWidget* w = list.widget();
    w->resize(list.Width(), list.Height());
    w->show();
    QApplication::processEvents();
    return w->grab().toImage();
}

}  // namespace

TEST(ListBox, RowsHoldTheirCellsAndTagsAndOutsideReadsEmpty) {
    ListBox list;
    DressAsScoreBox(list);
    EXPECT_EQ(list.Heading(0), "No");
    EXPECT_EQ(list.Heading(1), "曲名");
    EXPECT_EQ(list.LastIndex(), -1);
    // The vector overload fills the cells from the left. The string overload on the next line
    // fills the first cell, so the second is set afterwards through LastIndex, which must be read
    // after the row is added.
    list.AddRow(std::vector<std::string>{" 1", "a.notebook"});
    list.AddRow(" 2");
    list.SetCell(list.LastIndex(), 1, "メヌエット");
    list.SetRowTag(1, "Score00/メヌエット.note");
    EXPECT_EQ(list.ListCount(), 2);
    EXPECT_EQ(list.LastIndex(), 1);
    EXPECT_EQ(list.Cell(0, 1), "a.notebook");
    EXPECT_EQ(list.Cell(1, 0), " 2");
    EXPECT_EQ(list.Cell(1, 1), "メヌエット");
    EXPECT_EQ(list.RowTag(1), "Score00/メヌエット.note");
    // With two rows and two columns, each pair steps just past one end of one axis: row 2, row -1,
    // column 2, column -1. Reads there give an empty string, and writes must neither add a row nor
    // fail.
    struct Outside { int64_t row; int col; } outside[] = {{2, 0}, {-1, 0}, {0, 2}, {0, -1}};
    for (auto o : outside) {
        EXPECT_EQ(list.Cell(o.row, o.col), "") << o.row << "," << o.col;
        list.SetCell(o.row, o.col, "x");  // ignored
    }
    EXPECT_EQ(list.ListCount(), 2);

    // Row 1 moves up to index 0 and takes its tag with it, so a row's cells and tag stay together.
    list.RemoveRow(0);
    EXPECT_EQ(list.ListCount(), 1);
    EXPECT_EQ(list.Cell(0, 1), "メヌエット");
    EXPECT_EQ(list.RowTag(0), "Score00/メヌエット.note");
    list.RemoveRow(5);
    EXPECT_EQ(list.ListCount(), 1);
    list.DeleteAllRows();
    EXPECT_EQ(list.ListCount(), 0);
    EXPECT_EQ(list.LastIndex(), -1);
    // The Qt view shows what the list holds.
    list.AddRow(std::vector<std::string>{" 1", "カノン"});
    // The cast relies on the list's widget being a Qt item view. Reading through its model checks
    // the view's own data rather than the values ListBox returns.
    auto* view = static_cast<QAbstractItemView*>(list.widget());
    EXPECT_EQ(view->model()->rowCount(), 1);
    EXPECT_EQ(view->model()->index(0, 1).data().toString().toStdString(), "カノン");
}

TEST(ListBox, ColumnWidthsInPercentShareTheListsWidth) {
    ListBox list;
    DressAsScoreBox(list);
    Render(list);
    // The frame takes a few pixels of the 160, so the sum of the columns is measured and the
    // percentage is taken from that. With a total of 156, for example, 15% is 23.4, and a whole
    // pixel width within 1 of it passes.
    const int total = list.ColumnWidth(0) + list.ColumnWidth(1);
    EXPECT_NEAR(total, 160, 4);  // less the frame
    EXPECT_NEAR(list.ColumnWidth(0), total * 0.15, 1);
    // A plain number is a width in pixels and the star takes what is left. The new widths hold at
    // once, without another Render, and the total stays the same.
    list.SetColumnWidths("40,*");
    EXPECT_EQ(list.ColumnWidth(0), 40);
    EXPECT_EQ(list.ColumnWidth(1), total - 40);
}

TEST(ListBox, CellBackgroundPaintRunsForEveryCellShownWithTheCellsSize) {
    ListBox list;
    DressAsScoreBox(list);
    list.SetDefaultRowHeight(16);
    // At 16 pixels a row, 120 pixels hold at most eight rows, the last one cut, and fewer under
    // the heading. Row 4 is therefore still in view below the three real rows, while row 12 would
    // start 192 pixels down.
    list.SetHeight(120);
    for (auto no : {" 1", " 2", " 3"}) list.AddRow(no);
    std::map<std::pair<int64_t, int>, int> calls;
    bool sizesMatch = true;
    // Runs once per cell painted. A cell may be painted more than once, so the checks ask for at
    // least one call. One wrong size in any call leaves sizesMatch false for good, which allows a
    // single check after painting.
    list.CellBackgroundPaint = [&](Graphics& g, int64_t row, int col) {
        ++calls[{row, col}];
        sizesMatch = sizesMatch && g.Width() == list.ColumnWidth(col) && g.Height() == list.RowHeight();
        return false;
    };
    Render(list);
    EXPECT_EQ(list.RowHeight(), 16);
    EXPECT_TRUE(sizesMatch);
    for (int64_t row = 0; row < 3; ++row)
        for (int col = 0; col < 2; ++col) EXPECT_GE(calls[std::make_pair(row, col)], 1) << row << "," << col;
    // The empty rows below the last one down to the list's bottom have backgrounds too.
    EXPECT_GE(calls[std::make_pair(int64_t{4}, 1)], 1);
    for (const auto& [cell, n] : calls) EXPECT_LT(cell.second, 2) << "no third column";
    // count is used here because operator[] would insert the missing cell with a zero.
    EXPECT_EQ(calls.count(std::make_pair(int64_t{12}, 0)), 0u) << "no rows beyond the bottom";
}

TEST(ListBox, ABackgroundPaintedWholeTakesThePlaceOfTheSelectionHighlight) {
    for (bool whole : {true, false}) {
        SCOPED_TRACE(whole ? "returns true" : "returns false");
        ListBox list;
        DressAsScoreBox(list);
        // Without a heading, row 0 starts at the top of the list, so y = 8 is the middle of its 16
        // pixels. The x lies 20 pixels into the second column, and the cells are empty so that no
        // text can cover the sampled pixel.
        list.SetHasHeader(false);
        list.SetDefaultRowHeight(16);
        list.AddRow(std::vector<std::string>{"", ""});
        list.SetListIndex(0);
        list.CellBackgroundPaint = [&](Graphics& g, int64_t, int) {
            g.ForeColor = RGB(255, 0, 0);
            g.FillRect(0, 0, g.Width(), g.Height());
            return whole;
        };
        const QImage image = Render(list);
        const QColor cell = image.pixelColor(list.ColumnWidth(0) + 20, 8);
        // Returning true leaves the handler's red as the final colour of the selected row.
        // Returning false lets the list paint its highlight afterwards, so the pixel is no longer
        // pure red.
        if (whole) EXPECT_EQ(cell, QColor(255, 0, 0));
        else EXPECT_NE(cell, QColor(255, 0, 0));
    }
}

TEST(ListBox, ClicksSelectRowsAndAMouseDownThatReturnsTrueTakesThePress) {
    ListBox list;
    DressAsScoreBox(list);
    for (auto no : {" 1", " 2"}) list.AddRow(no);
    int changes = 0, doubles = 0, drags = 0, ups = 0;
    bool take = false;
    list.Change = [&] { ++changes; };
    list.DoubleClick = [&] { ++doubles; };
    list.MouseDown = [&](int, int) { return take; };
    list.MouseDrag = [&](int, int) { ++drags; };
    list.MouseUp = [&](int, int) { ++ups; };

    list.SimulateClick(1);
    EXPECT_EQ(list.ListIndex(), 1);
    EXPECT_EQ(changes, 1);
    list.SimulateDoubleClick(0);
    EXPECT_EQ(list.ListIndex(), 0);
    EXPECT_EQ(doubles, 1);

    take = true;
    // MouseDown now returns true, so the press does not reach the selection. The release then goes
    // to MouseUp, and ups being 1 also shows that the two earlier clicks, whose MouseDown returned
    // false, raised no MouseUp.
    list.SimulateClick(1);
    EXPECT_EQ(list.ListIndex(), 0) << "the press was taken";
    EXPECT_EQ(ups, 1);
    EXPECT_TRUE(list.SimulateMouseDown(3, 30));
    list.SimulateMouseDrag(3, 40);
    list.SimulateMouseUp(3, 40);
    EXPECT_EQ(drags, 1);
    EXPECT_EQ(ups, 2);

    take = false;
    list.SetEnabled(false);
    list.SimulateClick(1);
    EXPECT_EQ(list.ListIndex(), 0) << "disabled";
    // The two changes are the click on row 1 and the double click that moved the selection to row
    // 0. The taken presses and the disabled click added none.
    EXPECT_EQ(changes, 2);
}

TEST(ListBox, TheUsersClicksAndKeysSelectThroughQt) {
    ListBox list;
    DressAsScoreBox(list);
    list.SetDefaultRowHeight(16);
    for (auto no : {" 1", " 2", " 3"}) list.AddRow(no);
    Render(list);
    std::vector<int64_t> changes;
    list.Change = [&] { changes.push_back(list.ListIndex()); };
    auto* view = static_cast<QAbstractItemView*>(list.widget());
    // The viewport's coordinates start below the heading, so row 1 covers y 16 to 31 and this
    // point is its middle.
    const QPoint row1(20, 16 + 8);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, QPointF(row1), view->viewport()->mapToGlobal(QPointF(row1)), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        // Item views take mouse events on their viewport, but keys on the view itself, hence the
        // two different receivers.
        QApplication::sendEvent(view->viewport(), &e);
    }
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(view, &down);
    EXPECT_EQ(changes, (std::vector<int64_t>{1, 2}));
    // Rows added or removed above the selection leave it on its row without a stray Change.
    list.RemoveRow(0);
    list.AddRow(" 4");
    EXPECT_EQ(list.ListIndex(), 1);
    EXPECT_EQ(list.Cell(1, 0), " 3");
    // The third entry is the shifted index: removing row 0 moves the selected row from 2 to 1, and
    // Change runs once with ListIndex already updated. Adding a row at the end does not move it.
    EXPECT_EQ(changes, (std::vector<int64_t>{1, 2, 1}));
}

TEST(ListBox, ARowDragAsksDragRowWithTheRowPressed) {
    ListBox list;
    DressAsScoreBox(list);
    for (auto no : {" 1", " 2", " 3"}) list.AddRow(no);
    std::vector<int64_t> asked;
    bool allow = false, ranDrag = false;
    // Its return value becomes the result of the drag: false refuses it before a picture is made,
    // true reports that it ran.
    list.DragRow = [&](DragItem& drag, int64_t row) {
        asked.push_back(row);
        if (!allow) return false;
        drag.DragPicture = NewPicture(100, list.RowHeight());
        drag.Drag();
        ranDrag = drag.Dragged();
        return true;
    };
    EXPECT_FALSE(list.SimulateDragRow(1)) << "row dragging not allowed";
    // While row dragging is off, the handler is not even asked, so the refused drag of row 1
    // leaves no entry. The later calls leave 1 (asked, then refused) and 2.
    EXPECT_TRUE(asked.empty());
    list.SetAllowRowDragging(true);
    EXPECT_FALSE(list.SimulateDragRow(1));
    allow = true;
    EXPECT_TRUE(list.SimulateDragRow(2));
    EXPECT_EQ(asked, (std::vector<int64_t>{1, 2}));
    EXPECT_EQ(list.ListIndex(), 2) << "the press selected the dragged row";
    EXPECT_TRUE(ranDrag);
}

TEST(ListBox, DroppedFilesReachDropObjectInOrderOnceAFileTypeIsAccepted) {
    ListBox list;
    DressAsScoreBox(list);
    std::vector<std::vector<std::string>> drops;
    list.DropObject = [&](DragItem& drop, int) { drops.push_back(drop.FilePaths); };
    list.SimulateDrop({"/tmp/a.note"});
    EXPECT_TRUE(drops.empty()) << "no file type accepted yet";
    list.AcceptFileDrop("text/plain");
    // Both paths arrive in one DropObject call, in the order given, and the one without an
    // extension is not filtered out.
    list.SimulateDrop({"/tmp/a.note", "/tmp/keynote"});
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0], (std::vector<std::string>{"/tmp/a.note", "/tmp/keynote"}));

    // A drag entering the shown list and dropping there.
    Render(list);
    QMimeData mime;
    // One local file and one web URL: the expected paths at the end hold just the local file.
    mime.setUrls({QUrl::fromLocalFile("/tmp/b.note"), QUrl("https://example.org/c.note")});
    QWidget* viewport = static_cast<QAbstractItemView*>(list.widget())->viewport();
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drop);
    EXPECT_EQ(drops.size(), 1u) << "the drop returns to its source before the files are taken";
    // The Qt drop is handed on through the event loop, so drops grows from 1 to 2 here and not
    // inside sendEvent. SimulateDrop needs no such step.
    QCoreApplication::processEvents();
    ASSERT_EQ(drops.size(), 2u);
    EXPECT_EQ(drops[1], (std::vector<std::string>{"/tmp/b.note"}));
}
