#include "files/score_box.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/resources.h"
#include "platform/text.h"

namespace kv {

namespace {

std::string& Override() {
    static std::string folder;
    return folder;
}

}  // namespace

void SetScoreBoxFolder(const std::string& folder) { Override() = folder; }

std::string ScoreBoxFolder() {
    if (!Override().empty()) return Override();
    QDir root(QString::fromStdString(plat::ResourceFolder()));
    root.cdUp();
    if (QFileInfo(root.absolutePath()).isWritable()) return root.filePath(QStringLiteral("ScoreBox")).toStdString();
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir(data).filePath(QStringLiteral("Kalvendora/ScoreBox")).toStdString();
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
