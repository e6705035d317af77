#include "files/score_box.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "files/file_io.h"
#include "platform/resources.h"
#include "platform/text.h"

namespace kv {

namespace {

constexpr int64_t kCategoryFolders = 7;

std::string& Override() {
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

namespace {

constexpr QDir::Filters kItems = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;

// The files of the box's category folders (a box holds nothing else of the user's).
QStringList BoxFiles(const QDir& box) {
    QStringList files;
    for (const QFileInfo& category : box.entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name)) {
        if (category.isSymLink()) continue;
        for (const QFileInfo& f : QDir(category.filePath()).entryInfoList(kItems, QDir::Name))
            if (f.isFile() && !f.isSymLink()) files << f.filePath();
    }
    return files;
}

// Removes the empty category folders of the box, then the box when it is empty.
void RemoveEmptyFolders(const QDir& box) {
    for (const QString& category : box.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) box.rmdir(category);
    QDir().rmdir(box.absolutePath());
}

}  // namespace

ScoreBoxMove MoveScoreBox(const std::string& from, const std::string& to) {
    const QFileInfo source(QString::fromStdString(from));
    if (!source.isDir() || source.isSymLink()) return {};
    const QDir box(source.absoluteFilePath());
    const QStringList files = BoxFiles(box);
    if (files.isEmpty()) {
        RemoveEmptyFolders(box);
        return {};
    }
    const QString target = QString::fromStdString(to);
    const std::string said = "楽譜ボックスを移動しました: " + from + " → " + to;
    if (!QFileInfo::exists(target) && QDir().mkpath(QFileInfo(target).absolutePath()) &&
        QDir().rename(box.absolutePath(), target))
        return {said, true};
    int64_t moved = 0;
    std::vector<std::string> left;
    for (const QString& file : files) {
        const QString category = QDir(target).filePath(QFileInfo(file).dir().dirName());
        std::string error;
        if (QDir().mkpath(category) && MoveFileInto(file.toStdString(), category.toStdString(), error)) ++moved;
        else left.push_back(QFileInfo(file).fileName().toStdString());
    }
    RemoveEmptyFolders(box);
    std::string message = moved > 0 ? said : "楽譜ボックスを移動できませんでした: " + from + " → " + to;
    if (!left.empty()) {
        message += "\n移動先に同じ名前があるか移動できなかった " + std::to_string(left.size()) +
                   " 個のファイルは元の場所に残っています: " + from;
    }
    return {message, left.empty()};
}

void PrepareScoreBox() {
    if (Override().empty()) {
        const ScoreBoxMove move = MoveScoreBox(OldScoreBoxFolder(), ScoreBoxFolder());
        if (!move.whole) plat::ReportProblem(move.message);
        else if (!move.message.empty()) plat::ReportNotice(move.message);
    }
    for (int64_t c = 0; c < kCategoryFolders; ++c) {
        const std::string folder = CategoryFolder("Score0" + std::to_string(c));
        if (!QDir().mkpath(QString::fromStdString(folder))) plat::ReportProblem("楽譜ボックスのフォルダを作れません: " + folder);
    }
}

std::string CategoryFolder(const std::string& category) {
    return QDir(QString::fromStdString(ScoreBoxFolder())).filePath(QString::fromStdString(category)).toStdString();
}

std::vector<std::string> ScoreNamesIn(const std::string& folder) {
    std::vector<std::string> names;
    const QDir dir(QString::fromStdString(folder));
    if (folder.empty() || !dir.exists()) return names;
    const QStringList items =
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& item : items) {
        if (!item.endsWith(QStringLiteral(".note"))) continue;
        names.push_back(item.chopped(5).toStdString());
    }
    return names;
}

std::string RowNumberText(int64_t row) { return plat::Right(" " + plat::Str(row + 1), 2); }

std::string DesktopFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation).toStdString();
}

std::string ScoreFilePath(const std::string& category, const std::string& name) {
    return QDir(QString::fromStdString(CategoryFolder(category))).filePath(QString::fromStdString(name + ".note")).toStdString();
}

}  // namespace kv
