/*
 * Finds, starts and ends the separate help program. OpenHelpApplication checks the folder and the
 * file, then launches through the replaceable LaunchHelpApplication, which is StartHelpViewer
 * unless changed. A single static slot holds the running child, so a new start replaces the old
 * one.
 */
#include "app/help_command.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <memory>

#include "platform/child_program.h"
#include "platform/resources.h"

namespace kv {

std::string HelpApplicationPath() { return plat::ResourceFolder() + "/HelpView.app"; }

namespace {

// The viewer started last, kept until the application quits.
std::unique_ptr<plat::ChildProgram>& HelpViewer() {
    static std::unique_ptr<plat::ChildProgram> viewer;
    return viewer;
}

}  // namespace

bool StartHelpViewer(const std::string& path) {
    std::unique_ptr<plat::ChildProgram>& viewer = HelpViewer();
    if (!viewer) {
        viewer = plat::NewChildProgram();
        // Connected as the object is created, so starting the help again while it is kept adds no
        // second connection.
        if (QCoreApplication* app = QCoreApplication::instance())
            QObject::connect(app, &QCoreApplication::aboutToQuit, &EndHelpViewer);
    }
    viewer->Stop();
    std::string error;
    return viewer->Start(path, {}, error);
}

void EndHelpViewer() {
    if (HelpViewer()) HelpViewer()->Stop();
    HelpViewer().reset();
}

std::function<bool(const std::string& path)> LaunchHelpApplication = StartHelpViewer;

bool OpenHelpApplication() {
    const std::string folder = plat::ResourceFolder();
    // Tested before the program itself, so that the message names the folder when that is what is
    // missing.
    if (!QFileInfo(QString::fromStdString(folder)).isDir()) {
        plat::ReportProblem("ヘルプを開けません。リソースフォルダがありません: " + folder);
        return false;
    }
    const std::string path = HelpApplicationPath();
    const QFileInfo help(QString::fromStdString(path));
    // Despite its suffix the program must be a plain executable file; a folder of that name is
    // refused.
    if (!help.isFile() || !help.isExecutable()) {
        plat::ReportProblem("ヘルプを開けません。ヘルプアプリケーションがありません: " + path);
        return false;
    }
    // An empty launcher counts as a failed start.
    if (!LaunchHelpApplication || !LaunchHelpApplication(path)) {
        plat::ReportProblem("ヘルプアプリケーションを起動できませんでした: " + path);
        return false;
    }
    return true;
}

}  // namespace kv
