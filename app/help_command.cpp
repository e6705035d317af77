#include "app/help_command.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include "platform/resources.h"

namespace kv {

std::string HelpApplicationPath() { return plat::ResourceFolder() + "/HelpView.app"; }

std::function<bool(const std::string& path)> LaunchHelpApplication = [](const std::string& path) {
    return QProcess::startDetached(QString::fromStdString(path), {});
};

bool OpenHelpApplication() {
    const std::string folder = plat::ResourceFolder();
    if (!QFileInfo(QString::fromStdString(folder)).isDir()) {
        plat::ReportProblem("ヘルプを開けません。リソースフォルダがありません: " + folder);
        return false;
    }
    const std::string path = HelpApplicationPath();
    const QFileInfo help(QString::fromStdString(path));
    if (!help.isFile() || !help.isExecutable()) {
        plat::ReportProblem("ヘルプを開けません。ヘルプアプリケーションがありません: " + path);
        return false;
    }
    if (!LaunchHelpApplication || !LaunchHelpApplication(path)) {
        plat::ReportProblem("ヘルプアプリケーションを起動できませんでした: " + path);
        return false;
    }
    return true;
}

}  // namespace kv
