/*
 * Finds the folder of the program's resources and passes messages to the user. The folder comes
 * from the environment or from the executable's place, and is worked out anew on each call.
 * Messages go to standard error first, then to the hook if one is set.
 */
#include "platform/resources.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <set>

namespace plat {

std::string ResourceFolderOf(const std::string& programFolder, const std::string& installed) {
    const QDir bin(QString::fromStdString(programFolder));
    const QString buildTree = QDir::cleanPath(bin.filePath(QStringLiteral("../Resources")));
    if (QFileInfo(buildTree).isDir()) return buildTree.toStdString();
    // For "/opt/app/bin" and "../share/x" this gives "/opt/app/share/x".
    const QString place = QDir::cleanPath(bin.filePath(QString::fromStdString(installed)));
    // An empty `installed` would resolve to the program's folder itself, which passes the folder
    // test.
    if (!installed.empty() && QFileInfo(place).isDir()) return place.toStdString();
    return buildTree.toStdString();
}

std::string ResourceFolder() {
    // A variable set to nothing counts as unset; any other value is used without checking that the
    // folder exists.
    if (const char* env = std::getenv("KALVENDORA_RESOURCES"); env && *env) return env;
    QString exeDir = QCoreApplication::applicationDirPath();
    // Qt gives no folder before the application object exists; the added "/bin" makes the current
    // directory the root.
    if (exeDir.isEmpty()) exeDir = QDir::currentPath() + "/bin";
    return ResourceFolderOf(exeDir.toStdString(), KV_RESOURCES_FROM_BIN);
}

std::string ResourcePath(const std::string& name) { return ResourceFolder() + "/" + name; }

namespace {
void (*g_hook)(const std::string&) = nullptr;
void (*g_noticeHook)(const std::string&) = nullptr;
}

void SetProblemHook(void (*hook)(const std::string&)) { g_hook = hook; }
void SetNoticeHook(void (*hook)(const std::string&)) { g_noticeHook = hook; }

void ReportNotice(const std::string& message) {
    std::fprintf(stderr, "kalvendora: %s\n", message.c_str());
    if (g_noticeHook) g_noticeHook(message);
}

void ReportProblem(const std::string& message) {
    std::fprintf(stderr, "kalvendora: %s\n", message.c_str());
    if (g_hook) g_hook(message);
}

void ReportProblemOnce(const std::string& message) {
    static std::mutex mutex;
    static std::set<std::string> said;
    {
        std::lock_guard<std::mutex> lock(mutex);
        // The lock covers only the set and is released before reporting, so a hook may itself call
        // ReportProblemOnce without deadlock.
        if (!said.insert(message).second) return;
    }
    ReportProblem(message);
}

}  // namespace plat
