#include "files/file_io.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>

#include <cerrno>

#include "files/failure_reasons.h"

namespace kv {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

bool HasScreen() {
    return qobject_cast<QApplication*>(QCoreApplication::instance()) &&
           QGuiApplication::platformName() != QLatin1String("offscreen");
}

QString FilterOf(const std::string& fileType) { return Q(FileDialogs::NameFilter(fileType)); }

// Why the last operation on `f` failed: errno as the failing call left it, else the
// toolkit's error.
std::string Why(const QFileDevice& f, int errnum) { return FailureReason(errnum, f.error()); }

}  // namespace

bool ReadWholeFile(const std::string& path, std::string& bytes, std::string& error, size_t limit) {
    // A pipe would block the program until something writes to it, a device for ever.
    if (const QFileInfo info(Q(path)); info.exists() && !info.isFile()) {
        error = "通常のファイルではないため読み込みません: " + path;
        return false;
    }
    QFile f(Q(path));
    errno = 0;
    if (!f.open(QIODevice::ReadOnly)) {
        error = "ファイルを開けません: " + path + " (" + Why(f, errno) + ")";
        return false;
    }
    if (f.size() > static_cast<qint64>(limit)) {
        error = "ファイルが大きすぎます: " + path;
        return false;
    }
    errno = 0;
    const QByteArray data = f.read(static_cast<qint64>(limit) + 1);
    if (f.error() != QFileDevice::NoError) {
        error = "ファイルを読めません: " + path + " (" + Why(f, errno) + ")";
        return false;
    }
    if (static_cast<size_t>(data.size()) > limit) {
        error = "ファイルが大きすぎます: " + path;
        return false;
    }
    bytes.assign(data.constData(), static_cast<size_t>(data.size()));
    return true;
}

bool WriteWholeFile(const std::string& path, const std::string& bytes, std::string& error) {
    QSaveFile f(Q(path));
    // Unbuffered: a write that fails part-way fails here, with its errno; a buffered one
    // fails only in the commit's flush, which the toolkit does not report.
    errno = 0;
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        error = "ファイルを書き込めません: " + path + " (" + Why(f, errno) + ")";
        return false;
    }
    errno = 0;
    if (f.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())) {
        const int errnum = errno;
        error = "ファイルを書き込めません: " + path + " (" + Why(f, errnum) + ")";
        f.cancelWriting();
        return false;
    }
    errno = 0;
    if (!f.commit()) {
        error = "ファイルを書き込めません: " + path + " (" + Why(f, errno) + ")";
        return false;
    }
    return true;
}

bool MoveFileInto(const std::string& path, const std::string& folder, std::string& error) {
    const QFileInfo source(Q(path));
    if (!source.isFile()) {
        error = "通常のファイルではないため移動しません: " + path;
        return false;
    }
    const QDir dir(Q(folder));
    if (!dir.exists()) {
        error = "移動先のフォルダがありません: " + folder;
        return false;
    }
    const QString target = dir.filePath(source.fileName());
    if (QFileInfo::exists(target) || QFileInfo(target).isSymLink()) {
        error = "同じ名前の項目があるため移動しませんでした: " + target.toStdString();
        return false;
    }
    if (!QFile::rename(source.filePath(), target)) {
        error = "移動できませんでした: " + path + " → " + folder;
        return false;
    }
    return true;
}

std::function<bool(const std::string& path)> TrashHook;

namespace {

// The freedesktop trash of the user's home: Trash/files and Trash/info in the data folder,
// created when missing (without the data folder, Qt would use the working directory).
bool MakeHomeTrash() {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty() || QDir::isRelativePath(data)) return false;
    const QString trash = QDir(data).filePath(QStringLiteral("Trash"));
    const bool fresh = !QFileInfo::exists(trash);
    if (!QDir().mkpath(trash + "/files") || !QDir().mkpath(trash + "/info")) return false;
    if (fresh) QFile::setPermissions(trash, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return true;
}

bool MoveToHomeTrash(const QString& path) {
    if (!MakeHomeTrash()) return false;
    QString where;
    if (!QFile::moveToTrash(path, &where)) return false;
    if (!QDir::isRelativePath(where)) return true;
    // Filed somewhere relative to the working directory: no trash; put it back.
    QFile::rename(where, path);
    return false;
}

}  // namespace

bool MoveToTrash(const std::string& path, std::string& error) {
    const bool moved = TrashHook ? TrashHook(path) : MoveToHomeTrash(Q(path));
    if (!moved) error = "ゴミ箱に移動できませんでした: " + path;
    return moved;
}

namespace FileDialogs {

std::string NameFilter(const std::string& fileType) {
    if (fileType == "text/note") return "楽譜 (*.note)";
    if (fileType == "binary/midi") return "MIDIファイル (*.mid *.midi)";
    return "すべて (*)";
}

OpenChooser ChooseOpenFile;
SaveChooser ChooseSaveFile;
SavePrompt AskSave;

std::string OpenFileDialog(const std::string& fileType, const std::string& folder) {
    if (ChooseOpenFile) return ChooseOpenFile(fileType);
    if (!HasScreen()) return {};
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), QString(), Q(folder), FilterOf(fileType))
        .toStdString();
}

std::string SaveFileDialog(const std::string& fileType, const std::string& proposedName, const std::string& folder) {
    if (ChooseSaveFile) return ChooseSaveFile(fileType, proposedName);
    if (!HasScreen()) return {};
    QFileDialog dialog(QApplication::activeWindow(), QString(), Q(folder));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(FilterOf(fileType));
    if (fileType == "text/note") dialog.setDefaultSuffix(QStringLiteral("note"));
    if (fileType == "binary/midi") dialog.setDefaultSuffix(QStringLiteral("mid"));
    // A title may hold a slash; the proposal is a plain file name.
    QString name = Q(proposedName);
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    dialog.selectFile(name);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first().toStdString();
}

SaveAnswer SavePromptDialog(const std::string& message, const std::string& explanation) {
    if (AskSave) return AskSave(message, explanation);
    // Without a screen nobody can be asked (a headless run), and there is no save dialog
    // to write the score with: the command goes on as after "保存しない".
    if (!HasScreen()) return SaveAnswer::DontSave;
    return SavePromptBox(message, explanation);
}

SaveAnswer SavePromptBox(const std::string& message, const std::string& explanation) {
    QMessageBox box(QApplication::activeWindow());
    box.setIcon(QMessageBox::Warning);
    box.setText(Q(message));
    box.setInformativeText(Q(explanation));
    QPushButton* save = box.addButton(QStringLiteral("保存"), QMessageBox::AcceptRole);
    QPushButton* dontSave = box.addButton(QStringLiteral("保存しない"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    // Return and Enter save; Escape cancels. Neither key gives the changes up.
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.setWindowModality(Qt::WindowModal);
    box.exec();
    if (box.clickedButton() == save) return SaveAnswer::Save;
    if (box.clickedButton() == dontSave) return SaveAnswer::DontSave;
    return SaveAnswer::Cancel;
}

}  // namespace FileDialogs

}  // namespace kv
