#include "platform/resources.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <set>

namespace plat {

std::string ResourceFolder() {
    if (const char* env = std::getenv("KALVENDORA_RESOURCES"); env && *env) return env;
    QString exeDir = QCoreApplication::applicationDirPath();
    if (exeDir.isEmpty()) exeDir = QDir::currentPath() + "/bin";
    QDir root(exeDir);
    root.cdUp();
    return root.filePath("Resources").toStdString();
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
        if (!said.insert(message).second) return;
    }
    ReportProblem(message);
}

}  // namespace plat
