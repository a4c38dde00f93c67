#include "library/StringHash.h"

#include <gtest/gtest.h>

#include <string>

// Expected values are worked out by hand from the hash's definition over UTF-16 units.
TEST(StringHashTest, MatchesTheDefinitionOverUtf16Units) {
    struct Case {
        std::string text;
        int hash;
    };
    const Case cases[] = {
        {"", 371857150},
        {"abc", 1099313834},
        {"a", 372029373},                   // odd length: the last unit goes into the first accumulator
        {"ab", 1093630535},                 // even length
        {"\xF0\x9F\x94\xA5", -1145886696},  // U+1F525, outside the basic plane: two surrogate units
        {"fire\xF0\x9F\x94\xA5", -1463895064},
        {"\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82", 725792064},  // Cyrillic, two bytes a unit
    };
    for (const Case& c : cases) EXPECT_EQ(StringHash(c.text), c.hash) << c.text;
}

TEST(StringHashTest, StopsAtTheFirstZeroUnit) {
    EXPECT_EQ(StringHash(std::string("ab\0cd", 5)), StringHash("ab"));
    EXPECT_EQ(StringHash(std::string("ab\0cd", 5)), StringHash(std::string("ab\0xy", 5)));
}

TEST(StringHashTest, MalformedBytesCountAsReplacementCharacters) {
    const int replacement = StringHash("\xEF\xBF\xBD");  // U+FFFD itself
    EXPECT_EQ(replacement, 372001873);
    EXPECT_EQ(StringHash("\xFF"), replacement);                                 // never valid in UTF-8
    EXPECT_EQ(StringHash("\xF0\x9F"), StringHash("\xEF\xBF\xBD\xEF\xBF\xBD"));  // cut-off sequence
    EXPECT_EQ(StringHash("\xC0\xAF"), StringHash("\xEF\xBF\xBD\xEF\xBF\xBD"));  // overlong form
}
