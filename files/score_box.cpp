/*
 * Works out where the score box, its category folders and its score files lie, and gets the box
 * ready at start. Paths build on each other: CategoryFolder extends ScoreBoxFolder, and
 * ScoreFilePath extends CategoryFolder. The two override strings are shared state read afresh on
 * each call, so an override must be set before PrepareScoreBox to affect it. ScoreNamesIn strips
 * the ending that ScoreFilePath puts back.
 */
#include "files/score_box.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "files/failure_reasons.h"
#include "files/file_move.h"
#include "platform/resources.h"
#include "platform/text.h"

namespace kv {

namespace {

constexpr int64_t kCategoryFolders = 7;

std::string& Override() {
    // Built on first use, so the setter and the reader share one string whatever the order of
    // static initialisation.
    static std::string folder;
    return folder;
}

}  // namespace

void SetScoreBoxFolder(const std::string& folder) { Override() = folder; }

std::string ScoreBoxFolder() {
    if (!Override().empty()) return Override();
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir(data).filePath(QStringLiteral("Kalvendora/ScoreBox")).toStdString();
}

std::string& OldOverride() {
    static std::string folder;
    return folder;
}

void SetOldScoreBoxFolder(const std::string& folder) { OldOverride() = folder; }

std::string OldScoreBoxFolder() {
    if (!OldOverride().empty()) return OldOverride();
    QDir root(QString::fromStdString(plat::ResourceFolder()));
    root.cdUp();
    // Earlier versions kept it there only when they could write there.
    if (!QFileInfo(root.absolutePath()).isWritable()) return {};
    return root.filePath(QStringLiteral("ScoreBox")).toStdString();
}

void PrepareScoreBox() {
    std::string problem, notice;
    // An overridden box skips the move, so the scores of an earlier version stay where they are.
    if (Override().empty()) {
        const ScoreBoxMove move = MoveScoreBox(OldScoreBoxFolder(), ScoreBoxFolder());
        (move.whole ? notice : problem) = move.message;
    }
    // One word for the box, however many of its folders cannot be made.
    int errnum = 0;
    for (int64_t c = 0; c < kCategoryFolders && errnum == 0; ++c)
        errnum = MakeFolders(CategoryFolder("Score0" + std::to_string(c)));
    if (errnum != 0) {
        const std::string line = "楽譜ボックスのフォルダを作れません (" + FailureReason(errnum, 0) + "): " + ScoreBoxFolder();
        // The folder error follows what the move said, after a blank line, and the whole goes out
        // as a problem even when the move succeeded.
        problem = (!problem.empty() ? problem + "\n\n" : !notice.empty() ? notice + "\n\n" : "") + line;
    }
    if (!problem.empty()) plat::ReportProblem(problem);
    else if (!notice.empty()) plat::ReportNotice(notice);
}

std::string CategoryFolder(const std::string& category) {
    return QDir(QString::fromStdString(ScoreBoxFolder())).filePath(QString::fromStdString(category)).toStdString();
}

std::vector<std::string> ScoreNamesIn(const std::string& folder) {
    std::vector<std::string> names;
    const QDir dir(QString::fromStdString(folder));
    // An empty path would make QDir stand for the working directory, so it is turned away first.
    if (folder.empty() || !dir.exists()) return names;
    const QStringList items =
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& item : items) {
        if (!item.endsWith(QStringLiteral(".note"))) continue;
        names.push_back(item.chopped(5).toStdString());
    }
    return names;
}

// Row 0 gives " 1"; row 99 makes " 100", which is cut to "00".
std::string RowNumberText(int64_t row) { return plat::Right(" " + plat::Str(row + 1), 2); }

std::string DesktopFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation).toStdString();
}

std::string ScoreFilePath(const std::string& category, const std::string& name) {
    return QDir(QString::fromStdString(CategoryFolder(category))).filePath(QString::fromStdString(name + ".note")).toStdString();
}

}  // namespace kv
