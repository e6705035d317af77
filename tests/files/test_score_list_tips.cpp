// The score list on a real main window, as a user reads it: a score name too long for its
// column is cut short with "…" and shows whole in the tooltip over its row; a name that
// shows whole has no tooltip.
#include "files_fixture.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QHelpEvent>
#include <QTableView>
#include <QToolTip>

#include "platform/list_box.h"
#include "tests/platform/platform_test_util.h"

using kvtest::FilesWindow;
using kvtest::WriteAll;

namespace {

class ScoreListTips : public FilesWindow {
protected:
    // The tooltip the list shows with the pointer at `x` of row `row`'s middle; empty for none.
    std::string TipAt(int64_t row, int x) {
        auto* view = qobject_cast<QTableView*>(w->LB0()->widget());
        EXPECT_NE(view, nullptr);
        if (!view) return "<no view>";
        // A tooltip goes a moment after it is told to.
        QToolTip::hideText();
        EXPECT_TRUE(plat_test::RunUntil([] { return !QToolTip::isVisible(); }, 3000));
        const QPoint at(x, view->rowViewportPosition(static_cast<int>(row)) + view->rowHeight(static_cast<int>(row)) / 2);
        QHelpEvent help(QEvent::ToolTip, at, view->viewport()->mapToGlobal(at));
        QApplication::sendEvent(view->viewport(), &help);
        return QToolTip::isVisible() ? QToolTip::text().toStdString() : std::string();
    }
};

TEST_F(ScoreListTips, ANameCutShortShowsWholeInTheTooltipOverItsRow) {
    const std::string longName = "ショパン 24の前奏曲 作品28 第15番 変ニ長調「雨だれ」";
    const std::string shortName = "雨だれ";
    WriteAll(Category(0) + "/" + QString::fromStdString(longName) + ".note", ";t;;0;0;7;0;0;;2");
    WriteAll(Category(0) + "/" + QString::fromStdString(shortName) + ".note", ";t;;0;0;7;0;0;;2");
    w->Show();
    w->LBList();
    plat::ListBox& list = *w->LB0();
    ASSERT_EQ(list.ListCount(), 2);
    const int64_t cut = list.Cell(0, 1) == longName ? 0 : 1;
    const int64_t whole = 1 - cut;
    ASSERT_EQ(list.Cell(cut, 1), longName);

    const std::string shown = list.ShownCell(cut, 1);
    const std::string ellipsis = "…";
    ASSERT_GT(shown.size(), ellipsis.size());
    EXPECT_EQ(shown.substr(shown.size() - ellipsis.size()), ellipsis) << shown;
    EXPECT_EQ(longName.rfind(shown.substr(0, shown.size() - ellipsis.size()), 0), 0u) << shown;
    EXPECT_EQ(list.ShownCell(whole, 1), shortName);
    EXPECT_EQ(list.ShownCell(cut, 0), list.Cell(cut, 0)) << "the running number fits";

    // Over the name and over the number of its row alike.
    const int number = list.ColumnWidth(0) / 2;
    const int name = list.ColumnWidth(0) + list.ColumnWidth(1) / 2;
    EXPECT_EQ(TipAt(cut, name), longName);
    EXPECT_EQ(TipAt(cut, number), longName);
    EXPECT_EQ(TipAt(whole, name), "") << "a name shown whole has no tooltip";
    EXPECT_EQ(list.RowToolTip(whole), "");

    // A narrower list cuts more, a wider one nothing: the tooltip follows what is shown.
    list.widget()->resize(600, list.widget()->height());
    QCoreApplication::processEvents();
    EXPECT_EQ(list.ShownCell(cut, 1), longName);
    EXPECT_EQ(TipAt(cut, list.ColumnWidth(0) + 20), "");
    QToolTip::hideText();
}

}  // namespace
