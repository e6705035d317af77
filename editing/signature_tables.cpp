/*
 * Keeps each menu's rows in one comma-separated string and cuts out the row for a keyN or timeN,
 * so the order of the fields is the numbering.
 */
#include "editing/signature_tables.h"

#include "platform/text.h"
#include "sound/tuning_tables.h"

namespace kv {

namespace {

const char* const kKeyMenuTexts =
    "0:ハ長調,1:#,2:##,3:###,4:####,5:#####,6:######,7:#######,"
    "8:b,9:bb,10:bbb,11:bbbb,12:bbbbb,13:bbbbbb,14:bbbbbbb";
// The key menu moves notes by old step minus new: from key 0 to key 1 that is -4, or 12 px up.
const char* const kKeyTonicSteps = "0,4,1,5,2,6,3,7,-4,-1,-5,-2,-6,-3,-7";
const char* const kTimeMenuTexts = "0:4/4,1:6/8,2:3/4,3:2/4,4:2/2,5:12/8,6:5/4,7:3/8,8:9/8";

std::string Field(const std::string& list, int64_t index, int64_t rows) {
    if (index < 0 || index >= rows) return {};
    return plat::NthField(list, ",", index + 1);
}

}  // namespace

std::string KeyMenuText(int64_t keyN) { return Field(kKeyMenuTexts, keyN, kKeyRows); }

int64_t KeyTonicStep(int64_t keyN) {
    return plat::ToInteger(plat::Val(Field(kKeyTonicSteps, keyN, kKeyRows)));
}

std::string KeyNameOf(int64_t keyN) { return Field(std::string(KeyNameList), keyN, kKeyRows); }

std::string TimeMenuText(int64_t timeN) { return Field(kTimeMenuTexts, timeN, kTimeRows); }

}  // namespace kv
