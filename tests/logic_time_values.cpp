/*
 * A single test that always passes and converts no time.
 */
#include <gtest/gtest.h>
TEST(Placeholder2, X) { EXPECT_TRUE(true); }
