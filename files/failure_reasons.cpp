/*
 * Turns an error into a Japanese phrase by searching one table up to twice, first by errno and
 * then by the toolkit's file error. A generic text is the last resort, so the result is never
 * empty.
 */
#include "files/failure_reasons.h"

#include <QFileDevice>

#include <cerrno>

namespace kv {

namespace {

// One row per cause: a system error, or (errno 0) a toolkit file error that comes without one.
struct FailureReasonRow {
    // 0 marks a row that is found by fileError; in the other rows fileError is not read.
    int errnum;
    QFileDevice::FileError fileError;
    const char* text;
};

constexpr FailureReasonRow kFailureReasons[] = {
    {ENOSPC, QFileDevice::NoError, "ディスクの空き容量が足りません"},
    {EDQUOT, QFileDevice::NoError, "ディスクの使用量の上限に達しました"},
    {EFBIG, QFileDevice::NoError, "ファイルの大きさの上限を超えました"},
    {EACCES, QFileDevice::NoError, "アクセスする権限がありません"},
    {EPERM, QFileDevice::NoError, "この操作は許可されていません"},
    {EROFS, QFileDevice::NoError, "読み出し専用の場所です"},
    {ENOENT, QFileDevice::NoError, "ファイルまたはフォルダがありません"},
    {ENOTDIR, QFileDevice::NoError, "途中の名前がフォルダではありません"},
    {EISDIR, QFileDevice::NoError, "同じ名前のフォルダがあります"},
    {EEXIST, QFileDevice::NoError, "同じ名前の項目があります"},
    {ENAMETOOLONG, QFileDevice::NoError, "名前が長すぎます"},
    {ELOOP, QFileDevice::NoError, "シンボリックリンクが循環しています"},
    {EIO, QFileDevice::NoError, "ディスクの読み書きでエラーが起きました"},
    {EBUSY, QFileDevice::NoError, "使用中です"},
    {EMFILE, QFileDevice::NoError, "開いているファイルが多すぎます"},
    {ENFILE, QFileDevice::NoError, "開いているファイルが多すぎます"},
    {ENOMEM, QFileDevice::NoError, "メモリが足りません"},
    {0, QFileDevice::ReadError, "読み込みに失敗しました"},
    {0, QFileDevice::WriteError, "書き込みに失敗しました"},
    {0, QFileDevice::OpenError, "開けませんでした"},
    {0, QFileDevice::PermissionsError, "アクセスする権限がありません"},
    {0, QFileDevice::ResourceError, "ディスクの空き容量などの資源が足りません"},
    {0, QFileDevice::RenameError, "名前を変えられませんでした"},
    {0, QFileDevice::RemoveError, "削除できませんでした"},
    {0, QFileDevice::CopyError, "コピーできませんでした"},
    {0, QFileDevice::ResizeError, "大きさを変えられませんでした"},
    {0, QFileDevice::PositionError, "読み書きの位置を移せませんでした"},
    {0, QFileDevice::AbortError, "中断されました"},
    {0, QFileDevice::TimeOutError, "時間切れになりました"},
    {0, QFileDevice::FatalError, "致命的なエラーが起きました"},
};

}  // namespace

std::string FailureReason(int errnum, int fileError) {
    // An errnum of 0 must skip this search: it would match the ReadError row whatever fileError
    // says.
    if (errnum != 0)
        for (const FailureReasonRow& r : kFailureReasons)
            if (r.errnum == errnum) return r.text;
    // An errnum without a row gets here too. The test for 0 keeps NoError from matching the ENOSPC
    // row, so FailureReason(0, 0) falls through to the last return.
    for (const FailureReasonRow& r : kFailureReasons)
        if (r.errnum == 0 && r.fileError == fileError) return r.text;
    // The number is kept for causes the table lacks: EINVAL with file error 0 matches no row.
    if (errnum != 0) return "原因不明のエラー (エラー番号 " + std::to_string(errnum) + ")";
    return "原因不明のエラー";
}

}  // namespace kv
