/*
 * Checks that FormattedString<N>::sprintf formats into the caller's buffer and returns it, with
 * the output cut short to fit.
 */
#include "shared/core/FormattedString.h"

#include <gtest/gtest.h>

TEST(FormattedString, theFormatterIsGivenOneByteLessThanTheBuffer)
{
	char buffer[8];
	EXPECT_STREQ("42", FormattedString<8>::sprintf(buffer, "%d", 42));
	// Seven bytes with the terminator: six characters.
	EXPECT_STREQ("123456", FormattedString<8>::sprintf(buffer, "%d", 12345678));
	// The %.0f conversion rounds -1.2 to "-1".
	EXPECT_STREQ("-1", FormattedString<8>::sprintf(buffer, "%.0f", -1.2));
	char wide[64];
	EXPECT_STREQ("7/12", FormattedString<64>::sprintf(wide, "%d/%d", 7, 12));
}
