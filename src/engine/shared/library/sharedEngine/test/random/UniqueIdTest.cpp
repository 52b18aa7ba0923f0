/*
 * Checks UniqueId's parsing of text into its byte array. Hex digits are taken in pairs, and other
 * characters are skipped. Digits past the array are ignored, and a short text is zero-filled. The
 * id is written as lowercase 8-4-4-4-12 text, with braces on request. The all-zero id is invalid.
 * Ordering compares unsigned bytes, and create sets the version-4 and variant bits.
 */
#include "shared/random/UniqueId.h"

#include <gtest/gtest.h>

#include <set>

TEST(UniqueId, parsesHexadecimalDigitsAndSkipsTheRest)
{
	UniqueId const id(std::string("{00112233-4455-6677-8899-AABBCCDDEEFF}"));
	for (int i = 0; i < UniqueId::cms_size; ++i)
		EXPECT_EQ(id.getBytes()[i], 0x11 * i) << i;
	EXPECT_EQ(id.getString(true), "{00112233-4455-6677-8899-aabbccddeeff}");
	EXPECT_EQ(id.getString(), "00112233-4455-6677-8899-aabbccddeeff");
	EXPECT_TRUE(id.isValid());

	EXPECT_EQ(UniqueId(std::string("00 11 22 33 44 55 66 77 88 99 aa bb cc dd ee ff")), id);
	// The trailing "0102" lies past the last byte and is ignored.
	EXPECT_EQ(UniqueId(std::string("00112233445566778899aabbccddeeff0102")), id);

	// A short text leaves the remaining bytes 0; a lone digit is the high half of its byte.
	UniqueId const shortId(std::string("ab-c"));
	// The digits a, b and c give byte 0 = 0xab and byte 1 = 0xc0.
	EXPECT_EQ(shortId.getString(), "abc00000-0000-0000-0000-000000000000");
}

TEST(UniqueId, emptyAndDefaultAreInvalid)
{
	EXPECT_FALSE(UniqueId(std::string()).isValid());
	// The text has no hex digits, so every byte stays zero.
	EXPECT_FALSE(UniqueId(std::string("{-- xyz : ---- }")).isValid());
	EXPECT_FALSE(UniqueId().isValid());
	EXPECT_EQ(UniqueId(), UniqueId::cms_invalid);
	EXPECT_EQ(UniqueId::cms_invalid.getString(), "00000000-0000-0000-0000-000000000000");
}

TEST(UniqueId, ordersByUnsignedBytes)
{
	UniqueId const low(std::string("7f"));
	UniqueId const high(std::string("80"));
	UniqueId const lowLater(std::string("7f000000000000000000000000000001"));
	// 0x80 sorts above 0x7f only because bytes are compared unsigned.
	EXPECT_TRUE(low < high);
	EXPECT_FALSE(high < low);
	EXPECT_TRUE(low < lowLater);
	EXPECT_TRUE(low != lowLater);
	EXPECT_FALSE(low < low);

	// Only the first byte is set; the rest are zero.
	uint8 const bytes[UniqueId::cms_size] = {0x80};
	EXPECT_EQ(UniqueId::fromBytes(bytes), high);
}

TEST(UniqueId, createMakesDistinctRandomVersionFourIds)
{
	std::set<UniqueId> ids;
	for (int i = 0; i < 64; ++i)
	{
		UniqueId const id = UniqueId::create();
		EXPECT_TRUE(id.isValid());
		EXPECT_EQ(id.getBytes()[6] >> 4, 4);
		// The top two bits of byte 8 must be 10, the variant bits of a random id.
		EXPECT_EQ(id.getBytes()[8] & 0xc0, 0x80);
		std::string const text = id.getString();
		EXPECT_EQ(text.size(), 36u);
		// Position 14 is the first digit of the third group, where the version nibble of byte 6
		// appears.
		EXPECT_EQ(text[14], '4');
		EXPECT_EQ(UniqueId(text), id);
		ids.insert(id);
	}
	EXPECT_EQ(ids.size(), 64u);
}
