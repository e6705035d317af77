// The main window's preferences: read while it opens, written when it closes.

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <climits>

#include "app/groval_module.h"
#include "app/window_position.h"
#include "files/file_io.h"
#include "files/preferences.h"
#include "mainwindow/mw.h"
#include "platform/resources.h"
#include "platform/slider.h"

namespace kv {

namespace {

// Clamps before narrowing because the sliders are set with an int: a stored 3000000000 becomes
// 2147483647 instead of wrapping to a negative number.
int AsInt(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, INT_MIN, INT_MAX)); }

// Before a damaged file is replaced, a copy of it is kept beside it; false when one is
// needed and cannot be made.
bool KeepIfDamaged(const std::string& path) {
    if (!QFileInfo(QString::fromStdString(path)).isFile()) return true;
    std::string text, error, problem;
    // The parsed values are thrown away; only the problem text counts. A file that cannot be read
    // within 1 MiB counts as damaged too, while a blank one parses without a problem and needs no
    // copy.
    if (ReadWholeFile(path, text, error, 1 << 20)) PrefFromJson(text, PrefValues{}, &problem);
    else problem = error;
    return problem.empty() || !KeepDamagedCopy(path).empty();
}

}  // namespace

void MW::PrefFile(const std::string& mode) {
    if (mode == "save") {
        const PrefValues values{Left(), Top(), keyboardFlag, SL(0)->Value(), SL(1)->Value(), backFlag,
                                GrovalModule::printerSetupStr, scoreFolder, midiFolder};
        const std::string folder = PreferencesFolder();
        std::string error;
        // Each step runs only if the one before it succeeded, so a damaged file is overwritten
        // only once its copy exists.
        if (!QDir().mkpath(QString::fromStdString(folder))) {
            plat::ReportProblem("環境設定のフォルダを作れません: " + folder);
        } else if (!KeepIfDamaged(PreferencesFile())) {
            plat::ReportProblem("壊れた環境設定ファイルの写しを作れないため、新しい環境設定を保存しませんでした: " +
                                PreferencesFile());
        } else if (!WriteWholeFile(PreferencesFile(), PrefJson(values), error)) {
            plat::ReportProblem("環境設定を保存できませんでした。" + error);
        }
        return;
    }
    if (mode != "open") return;
    const std::string path = PreferencesFile();
    // No file yet, as on a first start: the window keeps its present values and nothing is
    // reported.
    if (!QFileInfo(QString::fromStdString(path)).isFile()) return;
    std::string text, error;
    if (!ReadWholeFile(path, text, error, 1 << 20)) {
        plat::ReportProblem(error);
        return;
    }
    // The present settings serve as defaults: a member that is missing or has the wrong type keeps
    // the value the window already has.
    const PrefValues start{Left(), Top(), keyboardFlag, SL(0)->Value(), SL(1)->Value(), backFlag,
                           GrovalModule::printerSetupStr, scoreFolder, midiFolder};
    std::string problem;
    // Even with a problem set, p is usable: it holds what could be salvaged and the start values
    // for the rest.
    const PrefValues p = PrefFromJson(text, start, &problem);
    if (!problem.empty())
        plat::ReportProblem(problem + "。読めた値を使い、元のファイルは写しを残してから置き換えます: " + path);
    SetLeft(ClampWindowPosition(p.MWLeft));
    SetTop(ClampWindowPosition(p.MWTop));
    keyboardFlag = p.keyboardFlag;
    SL(0)->SetValue(AsInt(p.Sl0Value));
    SL(1)->SetValue(AsInt(p.Sl1Value));
    backFlag = p.backFlag;
    GrovalModule::printerSetupStr = p.printerSetupStr;
    scoreFolder = p.scoreFolder;
    midiFolder = p.midiFolder;
}

}  // namespace kv
