#include "library/StringHash.h"

#include <gtest/gtest.h>

#include <string>

TEST(StringHashTest, KnownValues) {
    EXPECT_EQ(StringHash(""), 371857150);
    EXPECT_EQ(StringHash("abc"), 1099313834);
}
