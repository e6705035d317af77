/*
 * Cuts one name out of a comma-separated list, whose fields count from 1, so keyN 0 takes field 1.
 */
#include "files/key_names.h"

#include "platform/text.h"

namespace kv {

std::string KeyName(int64_t keyN) {
    static const char* const kNames =
        "ハ長調/イ短調,ト長調/ホ短調,ニ長調/ロ短調,イ長調/嬰ヘ短調,ホ長調/嬰ハ短調,ロ長調/嬰ト短調,"
        "嬰ヘ長調/嬰ニ短調,嬰ハ長調/嬰イ短調,ヘ長調/ニ短調,変ロ長調/ト短調,変ホ長調/ハ短調,"
        "変イ長調/ヘ短調,変ニ長調/変ロ短調,変ト長調/変ホ短調,変ハ長調/変イ短調";
    if (keyN < 0 || keyN > 14) return {};
    return plat::NthField(kNames, ",", keyN + 1);
}

}  // namespace kv
