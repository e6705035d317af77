#pragma once
// Why reading or writing a file failed, in the user's language.

#include <string>

namespace kv {

// The reason for the system error `errnum` (errno) or, where that says nothing, for the
// toolkit's file error `fileError` (a QFileDevice::FileError value).
std::string FailureReason(int errnum, int fileError);

}  // namespace kv
