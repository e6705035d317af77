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

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>

#include "files/failure_reasons.h"
#include "files/file_descriptor.h"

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

bool ReadWholeFile(const std::string& path, std::string& bytes, std::string& error, size_t limit, ReadFailure* why) {
    auto fail = [&](ReadFailure kind, std::string message) {
        if (why) *why = kind;
        error = std::move(message);
        return false;
    };
    // A pipe would block the program until something writes to it, a device for ever:
    // neither is opened, and what is opened is looked at again (it may have been swapped).
    const std::string notAFile = "通常のファイルではないため読み込みません: " + path;
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return fail(ReadFailure::NotAFile, notAFile);
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (fd.get() < 0) return fail(ReadFailure::Other, "ファイルを開けません: " + path + " (" + FailureReason(errno, 0) + ")");
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return fail(ReadFailure::NotAFile, notAFile);
    const std::string tooLarge = "ファイルが大きすぎます: " + path;
    if (static_cast<uint64_t>(st.st_size) > limit) return fail(ReadFailure::Other, tooLarge);
    // As much as the file holds and one byte more, which shows its end; a file that grows
    // meanwhile widens the buffer step by step, up to one byte over the limit.
    std::string data(static_cast<size_t>(st.st_size) + 1, '\0');
    size_t have = 0;
    for (;;) {
        if (have == data.size()) {
            if (have > limit) return fail(ReadFailure::Other, tooLarge);
            data.resize(std::min(limit + 1, std::max(have * 2, size_t(4096))));
        }
        const ssize_t n = ::read(fd.get(), data.data() + have, data.size() - have);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return fail(ReadFailure::Other, "ファイルを読めません: " + path + " (" + FailureReason(errno, 0) + ")");
        if (n == 0) break;
        have += static_cast<size_t>(n);
    }
    if (have > limit) return fail(ReadFailure::Other, tooLarge);
    data.resize(have);
    bytes = std::move(data);
    if (why) *why = ReadFailure::None;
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
