// Moving the score box of an earlier version into place, and what the user is told of it.
#include <QDir>
#include <QFileInfo>

#include <utility>
#include <vector>

#include "files/failure_reasons.h"
#include "files/file_move.h"
#include "files/score_box.h"

namespace kv {

namespace {

constexpr QDir::Filters kItems = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;

// At most this many names are listed for one cause; the rest are counted.
constexpr size_t kNamesListed = 10;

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

// Scores that stayed behind for one cause, named "Score00/a.note".
struct LeftBehind {
    std::string cause;
    std::vector<std::string> names;
};

void Add(std::vector<LeftBehind>& groups, const std::string& cause, const std::string& name) {
    for (LeftBehind& g : groups)
        if (g.cause == cause) {
            g.names.push_back(name);
            return;
        }
    groups.push_back({cause, {name}});
}

std::string NameLines(const std::vector<std::string>& names) {
    std::string lines;
    for (size_t i = 0; i < names.size() && i < kNamesListed; ++i) lines += "\n　" + names[i];
    if (names.size() > kNamesListed) lines += "\n　ほか " + std::to_string(names.size() - kNamesListed) + " 個";
    return lines;
}

std::string MoveMessage(const std::string& from, const std::string& to, int64_t moved,
                        const std::vector<LeftBehind>& failed, const std::vector<std::string>& taken) {
    const std::string route = from + " → " + to;
    if (failed.empty() && taken.empty()) return "楽譜ボックスを移動しました: " + route;
    std::string m = moved > 0 ? "楽譜ボックスの楽譜を " + std::to_string(moved) + " 個だけ移動しました: " + route
                              : "楽譜ボックスを移動できませんでした: " + route;
    for (const LeftBehind& g : failed)
        m += "\n\n移動先に書き込めない (" + g.cause + ") ため、次の " + std::to_string(g.names.size()) +
             " 個の楽譜は元の場所に残っています:" + NameLines(g.names);
    if (!taken.empty())
        m += "\n\n新しい楽譜ボックスに同じ名前の楽譜があるため、次の " + std::to_string(taken.size()) +
             " 個の楽譜は元の場所に残っています:" + NameLines(taken);
    m += "\n\n残った楽譜は元のフォルダ " + from + " にそのまま置いておき、次回の起動時にもう一度移動します。";
    if (!failed.empty()) m += "移動先の空き容量や書き込みの権限を確かめてください。";
    if (!taken.empty()) m += "同じ名前の楽譜は、どちらかの名前を変えるか不要な方を削除すると移動できます。";
    return m;
}

}  // namespace

ScoreBoxMove MoveScoreBox(const std::string& from, const std::string& to) {
    const QFileInfo source(QString::fromStdString(from));
    if (from.empty() || !source.isDir() || source.isSymLink()) return {};
    const QDir box(source.absoluteFilePath());
    const QStringList files = BoxFiles(box);
    if (files.isEmpty()) {
        RemoveEmptyFolders(box);
        return {};
    }
    // Whole, when nothing is there yet and both lie on one file system.
    const std::string parent = QFileInfo(QString::fromStdString(to)).absolutePath().toStdString();
    if (!QFileInfo(QString::fromStdString(to)).exists() && MakeFolders(parent) == 0 &&
        RenameNoReplace(box.absolutePath().toStdString(), to) == 0)
        return {MoveMessage(from, to, files.size(), {}, {}), true};
    int64_t moved = 0;
    std::vector<LeftBehind> failed;
    std::vector<std::string> taken;
    for (const QString& file : files) {
        const QFileInfo info(file);
        const std::string category = info.dir().dirName().toStdString();
        const std::string name = category + "/" + info.fileName().toStdString();
        const std::string folder = to + "/" + category;
        if (const int e = MakeFolders(folder)) {
            Add(failed, FailureReason(e, 0), name);
            continue;
        }
        const FileMove m = MoveFile(file.toStdString(), folder);
        if (m.moved()) ++moved;
        else if (m.result == FileMove::Result::NameTaken) taken.push_back(name);
        else Add(failed, m.reason.empty() ? m.message : m.reason, name);
    }
    RemoveEmptyFolders(box);
    const bool whole = failed.empty() && taken.empty();
    return {MoveMessage(from, to, moved, failed, taken), whole};
}

}  // namespace kv
