// The preferences reader: any text gives values (a damaged one with a message), and the
// values written out read back the same, with no message.
#include <string>

#include "files/preferences.h"
#include "fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kv;
    const PrefValues defaults;
    std::string problem;
    const PrefValues first = PrefFromJson(kvfuzz::Text(data, size), defaults, &problem);
    const std::string written = PrefJson(first);
    // Start values unlike the first ones: a member the written text lost shows.
    PrefValues other;
    other.MWLeft = first.MWLeft ^ 1;
    other.Sl0Value = first.Sl0Value ^ 1;
    other.printerSetupStr = first.printerSetupStr + "x";
    std::string again_problem;
    const PrefValues again = PrefFromJson(written, other, &again_problem);
    kvfuzz::Check(again_problem.empty(), "written preferences read without a message");
    kvfuzz::Check(again == first, "written preferences read back as the same values");
    kvfuzz::Check(PrefJson(again) == written, "preferences read back write the same text");
    std::string bytes;
    kvfuzz::Check(FromBase64Lines(Base64Lines(first.printerSetupStr), bytes) && bytes == first.printerSetupStr,
                  "the page setup's Base64 lines read back as its bytes");
    return 0;
}
