// The five document file types: registered once, in order, with their codes.

#include <gtest/gtest.h>

#include "app/file_types.h"

namespace {

using kv::FileType;
namespace FT = kv::FileTypes;

// Checks the file type registry before and after _Initialize, then the lookups by name. The
// registry is shared by the whole process, so the empty state can be seen only while nothing has
// called _Initialize yet; this test therefore comes before the one on extensions. After that, the
// accessors, the ordered list and Named must all lead to the same objects, compared by pointer.
TEST(FileTypes, RegisteredOnceInOrderWithTheirCodes) {
    EXPECT_EQ(FT::MusicNote(), nullptr);
    EXPECT_TRUE(FT::AllFileTypes().empty());
    FT::_Initialize();
    const FileType* first = FT::MusicNote();
    FT::_Initialize();  // a second call changes nothing
    EXPECT_EQ(FT::MusicNote(), first);

    struct Want {
        const FileType* (*accessor)();
        const char *name, *extensions, *macType, *creator, *mime;
        bool imported;
    };
    const Want want[] = {
        {&FT::MusicNote, "text/note", "note", "TEXT", "Twnd", "text/plain", false},
        {&FT::BinaryPref, "binary/pref", "", "pref", "Twnd", "", true},
        {&FT::BinaryMidi, "binary/midi", "", "Midi", "Twnd", "", true},
        {&FT::TextPlain, "text/plain", "", "TEXT", "????", "", true},
        {&FT::Any, "Any", ".any", "????", "", "", true},
    };
    // The loop indexes the registered list by position, so a differing length has to stop the test
    // here.
    ASSERT_EQ(FT::AllFileTypes().size(), std::size(want));
    for (size_t i = 0; i < std::size(want); ++i) {
        const FileType* t = want[i].accessor();
        ASSERT_NE(t, nullptr) << want[i].name;
        EXPECT_EQ(FT::AllFileTypes()[i], t) << "registration order";
        EXPECT_EQ(FT::Named(want[i].name), t);
        EXPECT_EQ(t->Name, want[i].name);
        EXPECT_EQ(t->Extensions, want[i].extensions);
        EXPECT_EQ(t->MacType, want[i].macType);
        EXPECT_EQ(t->MacCreator, want[i].creator);
        EXPECT_EQ(t->MimeType, want[i].mime);
        EXPECT_EQ(t->Imported, want[i].imported);
    }
    // Only the score type is the program's own, under an identifier below the application's.
    EXPECT_EQ(FT::MusicNote()->ConformsTo, kv::kApplicationId);
    // rfind from position 0 matches only at the start, so 0 means the identifier begins with the
    // application's and a dot.
    EXPECT_EQ(FT::MusicNote()->UTI.rfind(std::string(kv::kApplicationId) + ".", 0), 0u);
    EXPECT_TRUE(FT::BinaryMidi()->UTI.empty());
}

TEST(FileTypes, ExtensionsResolveByNameWithoutDots) {
    // A repeated call is harmless, so this test also works when run alone.
    FT::_Initialize();
    EXPECT_EQ(FT::ExtensionsOf("text/note"), std::vector<std::string>{"note"});
    EXPECT_EQ(FT::ExtensionsOf("Any"), std::vector<std::string>{"any"});
    // An empty extension text gives an empty list, not a list holding one empty string.
    EXPECT_TRUE(FT::ExtensionsOf("binary/midi").empty());
    EXPECT_TRUE(FT::ExtensionsOf("no/such").empty());
    EXPECT_EQ(FT::Named("text/NOTE"), nullptr);
}

}  // namespace
