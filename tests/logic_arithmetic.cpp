/*
 * A single test that always passes and calls no arithmetic.
 */
#include <gtest/gtest.h>
TEST(Placeholder, X) { EXPECT_TRUE(true); }
