/*
 * Both dialog-folder functions pass a path remembered in MW and a fallback to one check, made
 * against the disk on each call.
 */
#include "files/dialog_folders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "files/score_box.h"
#include "mainwindow/mw.h"

namespace kv {

std::string DialogStartFolder(const std::string& remembered, const std::string& fallback) {
    if (!remembered.empty() && QFileInfo(QString::fromStdString(remembered)).isDir()) return remembered;
    return fallback;
}

std::string FolderOfFile(const std::string& path) {
    // Works on the path text, so the file need not exist; "/a/b.note" gives "/a".
    return QFileInfo(QString::fromStdString(path)).absolutePath().toStdString();
}

std::string ScoreDialogFolder(const MW& w) { return DialogStartFolder(w.scoreFolder, CategoryFolder(w.selectDB)); }

std::string MidiDialogFolder(const MW& w) {
    const QString music = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
    // writableLocation can name a folder that does not exist.
    const QString first = QFileInfo(music).isDir() ? music : QDir::homePath();
    return DialogStartFolder(w.midiFolder, first.toStdString());
}

}  // namespace kv
