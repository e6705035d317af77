/*
 * Shows rows of text cells in a Qt table view and turns clicks, drags and file drops into the
 * list's events. The rows live in the ListBox; the model, delegate and view keep a back pointer to
 * it and read them when Qt asks. A click arrives through Qt's selectionChanged and a program's
 * choice through SetListIndex; both end in apply, which stores the index and raises Change. Edits
 * that add, remove or reset rows run inside quietly, because Qt alters its selection along with
 * them, and syncSelection then brings the view back to listIndex_. A left press is offered to
 * mouseDown first, and one taken there is kept from the selection.
 */
#include "platform/list_box.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <QToolTip>
#include <QUrl>

#include "platform/text.h"

namespace plat {

// Runs the drag at most once. The flag is set before the runner starts, so a DragRow handler that
// calls Drag itself and then returns true does not start a second drag from beginDrag. An item
// without a runner, as in a simulated drag or a drop, is merely marked.
void DragItem::Drag() {
    if (dragged_) return;
    dragged_ = true;
    if (runner_) runner_(*this);
}

namespace {

// A cell's text as it fits a cell `width` pixels wide, inside the margins the style keeps.
QString FittedCell(const QString& text, const QFont& font, int width, const QWidget* view) {
    const QStyle* style = view ? view->style() : QApplication::style();
    // The margin is kept on both sides: with a margin of 3, a cell 100 pixels wide leaves 94 for
    // the text. A cell narrower than its margins gets a width of 0, not a negative one.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    return QFontMetrics(font).elidedText(text, Qt::ElideRight, std::max(0, width - 2 * margin));
}

}  // namespace

// The rows as Qt's views read them.
class ListBox::Model : public QAbstractTableModel {
public:
    explicit Model(ListBox* owner) : owner_(owner) {}
    // Set to null by the ListBox destructor; the model then reports no rows and no columns.
    ListBox* owner_;

    int rowCount(const QModelIndex& parent) const override {
        // A valid parent is a cell, and cells of a table have no children.
        return parent.isValid() || !owner_ ? 0 : static_cast<int>(owner_->rows_.size());
    }
    int columnCount(const QModelIndex& parent) const override {
        return parent.isValid() || !owner_ ? 0 : owner_->columnCount_;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!owner_ || !index.isValid()) return {};
        if (role == Qt::DisplayRole)
            return QString::fromStdString(owner_->Cell(index.row(), index.column()));
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(HorizontalAlignment(owner_->ColumnAlignment(index.column())) |
                                       Qt::AlignVCenter);
        return {};
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (!owner_ || orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
        return QString::fromStdString(owner_->Heading(section));
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }
    // Row and column changes, told to the views.
    void beginRows(int first, int last, bool inserting) {
        // Qt wants this call before rows_ changes and endRows after it, with first and last
        // counted inclusively; otherwise the views keep positions that no longer match the rows.
        if (inserting) beginInsertRows({}, first, last);
        else beginRemoveRows({}, first, last);
    }
    void endRows(bool inserting) {
        if (inserting) endInsertRows();
        else endRemoveRows();
    }
    // The change runs between the two calls, so the views discard what they knew of the old rows,
    // their selection included. Callers therefore wrap it in quietly and call syncSelection
    // afterwards.
    void reset(const std::function<void()>& change) {
        beginResetModel();
        change();
        endResetModel();
    }
    void cellChanged(int row, int col) { emit dataChanged(index(row, col), index(row, col)); }
    void headingsChanged() { emit headerDataChanged(Qt::Horizontal, 0, std::max(0, columnCount({}) - 1)); }
};

// Cells: the list's CellBackgroundPaint first, then the text (and the selection highlight
// unless the background was painted whole).
class ListBox::Delegate : public QStyledItemDelegate {
public:
    Delegate(ListBox* owner, QObject* parent) : QStyledItemDelegate(parent), owner_(owner) {}
    ListBox* owner_;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem opt(option);
        // Without this state the style draws no focus frame around the current cell.
        opt.state &= ~QStyle::State_HasFocus;
        if (owner_ && owner_->paintCell(painter, option.rect, index.row(), index.column()))
            opt.state &= ~QStyle::State_Selected;
        // The base class calls initStyleOption from here, which is where the text gets cut to the
        // cell.
        QStyledItemDelegate::paint(painter, opt, index);
        // Drawn last, so that neither the background nor the selection highlight covers the lines.
        if (owner_) owner_->paintGrid(painter, option.rect);
    }
    // The text is cut here, as ShownCell cuts it, so that the tooltip knows what was cut.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        // An option without a width gives nothing to fit into, so the text stays whole.
        if (option->rect.width() <= 0) return;
        option->text = FittedCell(option->text, option->font, option->rect.width(), option->widget);
        // The text already carries its ellipsis; Qt is kept from shortening it a second time.
        option->textElideMode = Qt::ElideNone;
    }
    bool helpEvent(QHelpEvent* e, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override {
        if (e->type() != QEvent::ToolTip) return QStyledItemDelegate::helpEvent(e, view, option, index);
        const QString tip =
            owner_ && index.isValid() ? QString::fromStdString(owner_->RowToolTip(index.row())) : QString();
        // A row with nothing cut has no tip, and one still showing from another row is taken away.
        // Returning true tells Qt the event is dealt with.
        if (tip.isEmpty()) {
            QToolTip::hideText();
            return true;
        }
        // Shown while the pointer stays over the row.
        QRect row = view->visualRect(index);
        // visualRect covers one cell; widened to the viewport's full width, it keeps the tip up
        // while the pointer moves across the columns.
        row.setLeft(0);
        row.setRight(view->viewport()->width() - 1);
        QToolTip::showText(e->globalPos(), tip, view->viewport(), row);
        return true;
    }
};

class ListBox::View : public QTableView {
public:
    explicit View(ListBox* owner) : owner_(owner) {
        setFocusPolicy(Qt::NoFocus);  // a click leaves the keys with the window
    }
    // Cleared by the ListBox destructor, so the handlers test it before they use it.
    ListBox* owner_;

protected:
    // Mouse events arrive in viewport coordinates, while the list's own events count from the
    // widget's corner, frame and header included. Under a header 20 pixels high and without a
    // frame, viewport point (5, 0) becomes (5, 20).
    QPoint listPoint(const QPoint& viewportPoint) const { return viewport()->mapTo(this, viewportPoint); }

    void mousePressEvent(QMouseEvent* e) override {
        if (!owner_ || e->button() != Qt::LeftButton) return QTableView::mousePressEvent(e);
        const QPoint at = listPoint(e->position().toPoint());
        // Returning here leaves pressRow_ at -1, so a press the handler takes can neither select a
        // row nor turn into a row drag.
        if (owner_->mouseDown(at.x(), at.y())) return;
        pressAt_ = e->position().toPoint();
        // rowAt gives -1 below the last row, which rules out a drag from the empty area.
        pressRow_ = rowAt(pressAt_.y());
        // The base class selects the row, so Change is raised at the press, before any drag
        // begins.
        QTableView::mousePressEvent(e);
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        if (!owner_) return QTableView::mouseMoveEvent(e);
        const QPoint at = listPoint(e->position().toPoint());
        // Once a press is taken, the moves that follow belong to the handler until the button goes
        // up.
        if (owner_->taken_) return owner_->mouseDrag(at.x(), at.y());
        if ((e->buttons() & Qt::LeftButton) && pressRow_ >= 0 && owner_->allowRowDragging_ &&
            (e->position().toPoint() - pressAt_).manhattanLength() >= QApplication::startDragDistance()) {
            const int row = pressRow_;
            // Cleared before the drag starts: QDrag runs an event loop of its own, and a further
            // move must not begin a second drag from the same press.
            pressRow_ = -1;
            owner_->beginDrag(row, false);
            return;
        }
        if (e->buttons() & Qt::LeftButton) return;  // no rubber band, no drag selection
        QTableView::mouseMoveEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        pressRow_ = -1;
        if (owner_ && owner_->taken_ && e->button() == Qt::LeftButton) {
            const QPoint at = listPoint(e->position().toPoint());
            return owner_->mouseUp(at.x(), at.y());
        }
        QTableView::mouseReleaseEvent(e);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        QTableView::mouseDoubleClickEvent(e);
        // The row is not checked, so a double click on the empty area below the rows raises the
        // event as well.
        if (owner_ && e->button() == Qt::LeftButton && owner_->DoubleClick)
            owner_->RaiseEvent([this] { owner_->DoubleClick(); });
    }
    // Qt asks again on each move, and the table view's own answer would come from the model, so
    // both events are answered here.
    void dragEnterEvent(QDragEnterEvent* e) override { acceptFiles(e); }
    void dragMoveEvent(QDragMoveEvent* e) override { acceptFiles(e); }
    void dropEvent(QDropEvent* e) override {
        std::vector<std::string> paths;
        // Links to anything but local files are left out; a drop that holds nothing else is
        // refused.
        for (const QUrl& url : e->mimeData()->urls())
            if (url.isLocalFile()) paths.push_back(url.toLocalFile().toStdString());
        if (!owner_ || paths.empty()) return e->ignore();
        // The action code passed on is 2 for a move and 1 for anything else.
        e->acceptProposedAction();
        // Handled once the drop has returned, so the drag's source is not held up.
        const int action = e->dropAction() == Qt::MoveAction ? 2 : 1;
        // With the view as its context, the timer dies with the view. The owner is tested again
        // because it may have gone in the meantime.
        QTimer::singleShot(0, this, [this, paths, action] {
            if (owner_) owner_->drop(paths, action);
        });
    }
    void paintEvent(QPaintEvent* e) override {
        QTableView::paintEvent(e);
        if (!owner_ || !owner_->CellBackgroundPaint) return;
        // The empty rows below the last one have backgrounds too.
        const int count = static_cast<int>(owner_->rows_.size());
        const int height = owner_->RowHeight();
        // Painting starts at the lower edge of the last row: three rows of 20 pixels, not
        // scrolled, give 60. An empty list starts at 0.
        int y = count > 0 ? rowViewportPosition(count - 1) + rowHeight(count - 1) : 0;
        QPainter painter(viewport());
        // The row number runs on past the last row, so CellBackgroundPaint must expect indexes for
        // which no row exists. A height of 0 would keep y in place and the loop would not end.
        for (int row = count; y < viewport()->height() && height > 0; ++row, y += height)
            for (int col = 0; col < owner_->columnCount_; ++col) {
                const QRect cell(columnViewportPosition(col), y, columnWidth(col), height);
                owner_->paintCell(&painter, cell, row, col);
                owner_->paintGrid(&painter, cell);
            }
    }
    void resizeEvent(QResizeEvent* e) override {
        QTableView::resizeEvent(e);
        // Percentage and open columns depend on the viewport's width, which also changes when the
        // scroll bar comes or goes.
        if (owner_) owner_->layoutColumns();
    }

private:
    template <typename E>
    void acceptFiles(E* e) {
        // One local file among the dragged items is enough; dropEvent picks out the local ones.
        bool files = false;
        for (const QUrl& url : e->mimeData()->urls()) files = files || url.isLocalFile();
        if (owner_ && owner_->acceptsFiles_ && files) e->acceptProposedAction();
        else e->ignore();
    }
    QPoint pressAt_;
    // The row of a left press that may still become a drag, or -1 when there is none.
    int pressRow_ = -1;
};

ListBox::ListBox() : view_(new View(this)), model_(new Model(this)) {
    // The view owns the model from here on, so the two are destroyed together.
    model_->setParent(view_);
    view_->setModel(model_);
    view_->setItemDelegate(new Delegate(this, view_));
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Qt's own item dragging stays off; mouseMoveEvent starts row drags through beginDrag.
    view_->setDragEnabled(false);
    // The grid comes from paintGrid, which can draw horizontal and vertical lines separately.
    view_->setShowGrid(false);
    view_->setWordWrap(false);
    view_->setCornerButtonEnabled(false);
    view_->verticalHeader()->hide();
    view_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The style's minimum could otherwise hold rows above a small height set by
    // SetDefaultRowHeight.
    view_->verticalHeader()->setMinimumSectionSize(1);
    view_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view_->horizontalHeader()->setHighlightSections(false);
    view_->horizontalHeader()->setSectionsClickable(false);
    view_->horizontalHeader()->hide();
    view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Connected after setModel, which gives the view a new selection model. Changes the list makes
    // itself carry syncing_ and are skipped, so this passes on the user's choice; an emptied
    // selection becomes -1.
    QObject::connect(view_->selectionModel(), &QItemSelectionModel::selectionChanged, view_, [this] {
        if (syncing_ || !view_->owner_) return;
        const QModelIndexList rows = view_->selectionModel()->selectedRows();
        apply(rows.isEmpty() ? -1 : rows.first().row());
    });
    attachWidget(view_);
    fontChanged();
    SetTextColor(textColor_);
}

ListBox::~ListBox() {
    if (widget()) {
        // The back pointers and the connection go first, so that events and signals during the
        // widget's destruction do not reach a half-destroyed ListBox.
        view_->owner_ = nullptr;
        model_->owner_ = nullptr;
        view_->selectionModel()->disconnect(view_);
        destroyWidget();  // left to the ending process once the application is gone
    }
}

void ListBox::fontChanged() {
    view_->setFont(ResolvedFont());
    view_->horizontalHeader()->setFont(ResolvedFont());
    // Without a set row height, the height follows the font and has to be worked out anew.
    updateRowHeight();
}

// Columns.

void ListBox::SetColumnCount(int count) {
    count = std::max(count, 1);
    if (count == columnCount_) return;
    quietly([&] {
        model_->reset([&] {
            columnCount_ = count;
            // Each row holds exactly columnCount_ cells, which Cell and SetCell rely on when they
            // index. Text in dropped columns is lost: going from 3 columns to 2 and back leaves
            // the third empty.
            for (Row& r : rows_) r.cells.resize(static_cast<size_t>(count));
        });
    });
    // The reset emptied the view's selection but not listIndex_; this restores it without raising
    // Change.
    syncSelection();
    layoutColumns();
}

void ListBox::SetColumnWidths(const std::string& widths) {
    columnWidths_ = widths;
    layoutColumns();
}

int ListBox::ColumnWidth(int col) const { return view_->columnWidth(col); }

// Works in two passes: fixed and percentage columns take their width first, then the open ones,
// marked -1, share the rest equally. In a viewport 400 pixels wide, "50,25%,*" gives 50, 100 and
// 250.
void ListBox::layoutColumns() {
    const int total = view_->viewport()->width();
    std::vector<int> widths(static_cast<size_t>(columnCount_), -1);
    int used = 0;
    for (int col = 0; col < columnCount_; ++col) {
        std::string field = NthField(columnWidths_, ",", col + 1);
        // A field of blanks alone is erased whole and so counts as open, like a missing one or one
        // starting with a star.
        field.erase(0, field.find_first_not_of(' '));
        if (field.empty() || field[0] == '*') continue;
        const double number = Val(field);
        const int w = field.back() == '%' ? static_cast<int>(total * number / 100.0 + 0.5)
                                          : static_cast<int>(number);
        widths[static_cast<size_t>(col)] = std::max(w, 0);
        used += widths[static_cast<size_t>(col)];
    }
    const int open = static_cast<int>(std::count(widths.begin(), widths.end(), -1));
    // When the set widths already exceed the viewport, open columns get 0. The division drops the
    // remainder: 100 pixels over three open columns give 33 each and leave one unused.
    const int share = open > 0 ? std::max(total - used, 0) / open : 0;
    for (int col = 0; col < columnCount_; ++col) {
        const int w = widths[static_cast<size_t>(col)];
        view_->setColumnWidth(col, w >= 0 ? w : share);
    }
}

void ListBox::SetHasHeader(bool has) {
    hasHeader_ = has;
    view_->horizontalHeader()->setVisible(has);
}

std::string ListBox::Heading(int col) const {
    // headings_ grows as headings are set, so it can be shorter than the column count; a column
    // beyond its end has an empty heading.
    if (col < 0 || col >= static_cast<int>(headings_.size())) return {};
    return headings_[static_cast<size_t>(col)];
}

void ListBox::SetHeading(int col, const std::string& text) {
    if (col < 0 || col >= columnCount_) return;
    if (col >= static_cast<int>(headings_.size())) headings_.resize(static_cast<size_t>(col) + 1);
    headings_[static_cast<size_t>(col)] = text;
    model_->headingsChanged();
}

void ListBox::SetInitialValue(const std::string& headings) {
    const int64_t n = CountFields(headings, "\t");
    // Headings beyond the current column count are dropped, so the count has to be set before this
    // is called.
    for (int64_t i = 0; i < n && i < columnCount_; ++i)
        SetHeading(static_cast<int>(i), NthField(headings, "\t", i + 1));
}

int ListBox::ColumnAlignment(int col) const {
    if (col < 0 || col >= static_cast<int>(alignments_.size())) return 0;
    return alignments_[static_cast<size_t>(col)];
}

void ListBox::SetColumnAlignment(int col, int code) {
    if (col < 0 || col >= columnCount_) return;
    if (col >= static_cast<int>(alignments_.size())) alignments_.resize(static_cast<size_t>(col) + 1, 0);
    alignments_[static_cast<size_t>(col)] = code;
    // The alignment changes without a signal from the model, so the repaint is asked for here.
    view_->viewport()->update();
}

// Rows and look.

void ListBox::SetDefaultRowHeight(int pixels) {
    defaultRowHeight_ = pixels;
    updateRowHeight();
}

int ListBox::RowHeight() const { return view_->verticalHeader()->defaultSectionSize(); }

void ListBox::updateRowHeight() {
    const int fontHeight = QFontMetrics(ResolvedFont()).height();
    // A height of 0 or less means one derived from the font: a font 15 pixels high gives 19, one
    // of 10 gives the minimum of 16.
    const int height = defaultRowHeight_ > 0 ? defaultRowHeight_ : std::max(16, fontHeight + 4);
    view_->verticalHeader()->setDefaultSectionSize(height);
}

void ListBox::SetHasBorder(bool has) {
    hasBorder_ = has;
    view_->setFrameShape(has ? QFrame::StyledPanel : QFrame::NoFrame);
}

void ListBox::SetGridLinesHorizontal(int style) {
    gridH_ = style;
    view_->viewport()->update();
}

void ListBox::SetGridLinesVertical(int style) {
    gridV_ = style;
    view_->viewport()->update();
}

void ListBox::SetTransparent(bool transparent) {
    transparent_ = transparent;
    view_->viewport()->setAutoFillBackground(!transparent);
    view_->setAutoFillBackground(!transparent);
    view_->viewport()->update();
}

void ListBox::SetTextColor(Color color) {
    textColor_ = color;
    QPalette palette = view_->palette();
    // The disabled colour is left to the palette, so a disabled list does not take on this colour.
    for (auto group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::Text, QColor(color.r, color.g, color.b));
    view_->setPalette(palette);
}

// Lets the handler paint one cell's background and returns its answer; on true the delegate leaves
// out the selection highlight. The row may lie past the last one when View fills the empty area.
bool ListBox::paintCell(QPainter* painter, const QRect& rect, int64_t row, int col) {
    if (!CellBackgroundPaint) return false;
    painter->save();
    painter->setClipRect(rect);
    // The handler draws with (0, 0) at the cell's corner, and the clip set before keeps it out of
    // the neighbouring cells.
    painter->translate(rect.topLeft());
    bool handled = false;
    {
        // The inner block ends the Graphics before restore puts the painter's state back.
        Graphics g(painter, rect.width(), rect.height());
        handled = RaiseEvent(false, [&] { return CellBackgroundPaint(g, row, col); });
    }
    painter->restore();
    return handled;
}

// Any style but 0 draws the same grey line. The lines lie on the cell's own last pixel row and
// column, so adjoining cells do not draw an edge twice.
void ListBox::paintGrid(QPainter* painter, const QRect& rect) const {
    if (gridH_ == 0 && gridV_ == 0) return;
    painter->save();
    painter->setPen(QColor(200, 200, 200));
    if (gridH_ != 0) painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    if (gridV_ != 0) painter->drawLine(rect.topRight(), rect.bottomRight());
    painter->restore();
}

// Naming the vector type selects the other overload; a bare brace list could also be read as a
// string.
void ListBox::AddRow(const std::string& firstCell) { AddRow(std::vector<std::string>{firstCell}); }

void ListBox::AddRow(const std::vector<std::string>& cells) {
    Row row;
    row.cells = cells;
    // Short rows are filled up with empty cells and surplus cells are cut off, which keeps each
    // row at columnCount_ cells.
    row.cells.resize(static_cast<size_t>(columnCount_));
    const int at = static_cast<int>(rows_.size());
    quietly([&] {
        model_->beginRows(at, at, true);
        rows_.push_back(std::move(row));
        model_->endRows(true);
    });
    lastIndex_ = at;
    syncSelection();
}

void ListBox::RemoveRow(int64_t row) {
    if (row < 0 || row >= ListCount()) return;
    quietly([&] {
        model_->beginRows(static_cast<int>(row), static_cast<int>(row), false);
        rows_.erase(rows_.begin() + row);
        model_->endRows(false);
    });
    // Stays within the rows that remain, and becomes -1 when the last of them goes.
    if (lastIndex_ >= ListCount()) lastIndex_ = ListCount() - 1;
    // The selection stays on its row, which may have moved up; the removed row's goes.
    const int64_t selected = row == listIndex_ ? -1 : (row < listIndex_ ? listIndex_ - 1 : listIndex_);
    // Needed where the selected row lies above the removed one: its index is unchanged, so apply
    // returns early and would not restore the view's selection.
    syncSelection();
    // With row 4 selected, removing row 1 applies 3 and removing row 4 applies -1. Both raise
    // Change, the first although the same row stays selected, because its number is different.
    apply(selected);
}

void ListBox::DeleteAllRows() {
    quietly([&] { model_->reset([&] { rows_.clear(); }); });
    // Set before apply, so a Change handler already sees the emptied list. Change is raised here
    // if a row was selected.
    lastIndex_ = -1;
    apply(-1);
    syncSelection();
}

std::string ListBox::Cell(int64_t row, int col) const {
    if (row < 0 || row >= ListCount() || col < 0 || col >= columnCount_) return {};
    return rows_[static_cast<size_t>(row)].cells[static_cast<size_t>(col)];
}

void ListBox::SetCell(int64_t row, int col, const std::string& text) {
    if (row < 0 || row >= ListCount() || col < 0 || col >= columnCount_) return;
    rows_[static_cast<size_t>(row)].cells[static_cast<size_t>(col)] = text;
    // The model's signal makes the view repaint the cell; the selection is not touched.
    model_->cellChanged(static_cast<int>(row), col);
}

// Uses the same cut as the delegate, with the view's font and the column's present width, so it
// equals the full text exactly when nothing was shortened.
std::string ListBox::ShownCell(int64_t row, int col) const {
    const QString text = QString::fromStdString(Cell(row, col));
    if (text.isEmpty()) return {};
    return FittedCell(text, view_->font(), view_->columnWidth(col), view_).toStdString();
}

// Collects the full text of the cut cells, one per line. If just the second of three columns is
// cut, the tip is that cell alone; if none is, it is empty and no tip appears.
std::string ListBox::RowToolTip(int64_t row) const {
    std::string tip;
    for (int col = 0; col < columnCount_; ++col) {
        const std::string cell = Cell(row, col);
        if (ShownCell(row, col) == cell) continue;
        if (!tip.empty()) tip += "\n";
        tip += cell;
    }
    return tip;
}

std::string ListBox::RowTag(int64_t row) const {
    if (row < 0 || row >= ListCount()) return {};
    // The tag is part of the row, so it keeps to its row when rows above are removed.
    return rows_[static_cast<size_t>(row)].tag;
}

void ListBox::SetRowTag(int64_t row, const std::string& tag) {
    if (row >= 0 && row < ListCount()) rows_[static_cast<size_t>(row)].tag = tag;
}

// Selection.

void ListBox::quietly(const std::function<void()>& change) {
    // The former value is put back at the end rather than false, so a nested call does not lift
    // the guard of the outer one.
    const bool was = syncing_;
    syncing_ = true;
    change();
    syncing_ = was;
}

// Moves the view's selection to listIndex_, in that direction alone. The guard keeps
// selectionChanged from calling apply in turn.
void ListBox::syncSelection() {
    const bool was = syncing_;
    syncing_ = true;
    QItemSelectionModel* selection = view_->selectionModel();
    if (listIndex_ < 0) {
        selection->clearSelection();
    } else {
        const QModelIndex index = model_->index(static_cast<int>(listIndex_), 0);
        // The index names column 0; the Rows flag extends the selection over the whole row.
        selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    syncing_ = was;
}

// The one place where the selection changes and Change is raised. A row of -1 means none selected;
// numbers outside the list are ignored, and choosing the selected row again raises nothing.
void ListBox::apply(int64_t row) {
    if (row < -1 || row >= ListCount()) return;
    if (row == listIndex_) return;
    // Stored before Change is raised, so the handler reads the new index and may itself select
    // another row.
    listIndex_ = row;
    syncSelection();
    if (Change) RaiseEvent([&] { Change(); });
}

void ListBox::SetListIndex(int64_t row) { apply(row); }

// Drags, drops and the mouse.

void ListBox::SetAllowRowDragging(bool allow) { allowRowDragging_ = allow; }

void ListBox::SetAllowResizableColumns(bool allow) {
    resizableColumns_ = allow;
    // Widths dragged by the user last until layoutColumns next runs, for instance when the list is
    // resized.
    view_->horizontalHeader()->setSectionResizeMode(allow ? QHeaderView::Interactive : QHeaderView::Fixed);
}

// The argument is not read: whatever is passed, the list takes local files from then on.
void ListBox::AcceptFileDrop(const std::string&) {
    acceptsFiles_ = true;
    view_->setAcceptDrops(true);
    view_->viewport()->setAcceptDrops(true);
}

// Offers the item to DragRow, which fills it and returns whether the drag may go on. A simulated
// drag gets no runner, so it passes through the same handler without starting a system drag.
bool ListBox::beginDrag(int64_t row, bool simulated) {
    if (!DragRow || row < 0 || row >= ListCount()) return false;
    DragItem item;
    if (!simulated) {
        item.runner_ = [this](DragItem& d) {
            auto* drag = new QDrag(view_);
            auto* mime = new QMimeData;
            if (!d.Text.empty()) mime->setText(QString::fromStdString(d.Text));
            QList<QUrl> urls;
            for (const std::string& path : d.FilePaths) urls << QUrl::fromLocalFile(QString::fromStdString(path));
            if (!urls.isEmpty()) mime->setUrls(urls);
            // From here the drag owns the mime data, and Qt disposes of the drag once it has
            // ended.
            drag->setMimeData(mime);
            if (d.DragPicture) drag->setPixmap(QPixmap::fromImage(d.DragPicture->drawable()));
            // Blocks until the drop or the cancel, so the item on beginDrag's stack outlives the
            // drag. Copy is the proposed action, while the target may choose a move.
            drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
        };
    }
    const bool allowed = RaiseEvent(false, [&] { return DragRow(item, row); });
    if (allowed) item.Drag();
    return allowed;
}

void ListBox::drop(const std::vector<std::string>& filePaths, int action) {
    if (!DropObject) return;
    DragItem item;
    item.FilePaths = filePaths;
    RaiseEvent([&] { DropObject(item, action); });
}

bool ListBox::mouseDown(int x, int y) {
    // taken_ records whether the handler claimed the press; View reads it to decide where moves
    // and the release go. Without a MouseDown handler it is false and the press selects as usual.
    taken_ = MouseDown && RaiseEvent(false, [&] { return MouseDown(x, y); });
    return taken_;
}

void ListBox::mouseDrag(int x, int y) {
    if (MouseDrag) RaiseEvent([&] { MouseDrag(x, y); });
}

void ListBox::mouseUp(int x, int y) {
    // Cleared before the handler runs, so a mouse move arriving during it no longer counts as part
    // of the drag.
    taken_ = false;
    if (MouseUp) RaiseEvent([&] { MouseUp(x, y); });
}

void ListBox::SimulateClick(int64_t row) {
    if (!Enabled()) return;
    // One pixel below the row's upper edge lies inside the row; a click on no row uses the top of
    // the viewport.
    const int y = row >= 0 && row < ListCount() ? view_->rowViewportPosition(static_cast<int>(row)) + 1 : 0;
    const QPoint at = view_->viewport()->mapTo(view_, QPoint(1, y));
    // A taken press is released at once and selects nothing, as with the real mouse. Otherwise a
    // row outside the list clears the selection.
    if (mouseDown(at.x(), at.y())) return mouseUp(at.x(), at.y());
    apply(row >= 0 && row < ListCount() ? row : -1);
}

void ListBox::SimulateDoubleClick(int64_t row) {
    if (!Enabled()) return;
    SimulateClick(row);
    if (DoubleClick) RaiseEvent([&] { DoubleClick(); });
}

bool ListBox::SimulateDragRow(int64_t row) {
    if (!Enabled() || !allowRowDragging_) return false;
    // A real drag starts with a press that selects the row, so the click comes first.
    SimulateClick(row);
    return beginDrag(row, true);
}

void ListBox::SimulateDrop(const std::vector<std::string>& filePaths) {
    // Delivered at once as a copy, whereas a real drop waits for the event loop.
    if (Enabled() && acceptsFiles_ && !filePaths.empty()) drop(filePaths, 1);
}

bool ListBox::SimulateMouseDown(int x, int y) { return mouseDown(x, y); }

void ListBox::SimulateMouseDrag(int x, int y) {
    // Moves and releases count only after a taken press, the same condition View applies.
    if (taken_) mouseDrag(x, y);
}

void ListBox::SimulateMouseUp(int x, int y) {
    if (taken_) mouseUp(x, y);
}

}  // namespace plat
