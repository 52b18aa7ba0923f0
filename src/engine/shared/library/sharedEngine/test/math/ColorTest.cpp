/*
 * Checks the engine's colour types and one string formatter. PackedArgb holds alpha, red, green
 * and blue in one 32-bit word, with alpha in the top byte. FloatArgb holds the same four channels
 * as floats and converts to and from PackedArgb. When it narrows a float channel to a byte it
 * truncates and then clamps, and the round-trip test depends on that exact rule. The tests share
 * no state.
 */
#include "shared/core/StringUtilities.h"
#include "shared/math/FloatArgb.h"
#include "shared/math/PackedArgb.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

TEST(PackedArgb, keepsAlphaRedGreenBlueFromTheTopByteDown)
{
	// The byte arguments go in alpha, red, green, blue order, so 0x11 lands in bits 24–31 and 0x44
	// in bits 0–7.
	PackedArgb const colour(0x11, 0x22, 0x33, 0x44);
	EXPECT_EQ(colour.getArgb(), 0x11223344u);
	EXPECT_EQ(colour.getA(), 0x11);
	EXPECT_EQ(colour.getR(), 0x22);
	EXPECT_EQ(colour.getG(), 0x33);
	EXPECT_EQ(colour.getB(), 0x44);

	// The word is a number, not bytes in memory order: the same on any machine.
	PackedArgb fromWord(0x80ff8000u);
	EXPECT_EQ(fromWord.getA(), 0x80);
	EXPECT_EQ(fromWord.getR(), 0xff);
	EXPECT_EQ(fromWord.getG(), 0x80);
	EXPECT_EQ(fromWord.getB(), 0x00);
	// setA replaces only the top byte: 0x80ff8000 becomes 0x01ff8000, and the other channels are
	// untouched.
	fromWord.setA(0x01);
	EXPECT_EQ(fromWord.getArgb(), 0x01ff8000u);
	// set takes the constructor's alpha-first order, so (1, 2, 3, 4) equals the word 0x01020304.
	fromWord.set(1, 2, 3, 4);
	EXPECT_EQ(fromWord, PackedArgb(0x01020304u));
	EXPECT_EQ(PackedArgb().getArgb(), 0u);
}

TEST(PackedArgb, namedColours)
{
	// Every named colour is opaque, with alpha 0xff, and gray uses 0x80 on each colour channel.
	EXPECT_EQ(PackedArgb::black.getArgb(), 0xff000000u);
	EXPECT_EQ(PackedArgb::blue.getArgb(), 0xff0000ffu);
	EXPECT_EQ(PackedArgb::cyan.getArgb(), 0xff00ffffu);
	EXPECT_EQ(PackedArgb::gray.getArgb(), 0xff808080u);
	EXPECT_EQ(PackedArgb::green.getArgb(), 0xff00ff00u);
	EXPECT_EQ(PackedArgb::magenta.getArgb(), 0xffff00ffu);
	EXPECT_EQ(PackedArgb::red.getArgb(), 0xffff0000u);
	EXPECT_EQ(PackedArgb::white.getArgb(), 0xffffffffu);
	EXPECT_EQ(PackedArgb::yellow.getArgb(), 0xffffff00u);
}

TEST(PackedArgb, colorCodeIsLowerCaseRedGreenBlueWithoutAlpha)
{
	// Alpha 0x80 is dropped, and each remaining channel prints as two lower-case hex digits inside
	// "{#" and "}".
	EXPECT_EQ(PackedArgb(0x80ff8000u).getColorCode(), "{#ff8000}");
	EXPECT_EQ(PackedArgb::white.getColorCode(), "{#ffffff}");
	// Leading zeros are kept, so a channel of 1 prints as 01.
	EXPECT_EQ(PackedArgb(0x00010a0bu).getColorCode(), "{#010a0b}");
}

TEST(StringUtilities, formatSmallCutsAtFourteenCharacters)
{
	char buffer[StringUtilities::cms_smallBufferSize];
	// Filling the buffer with 'x' first means a missing terminator would show up as stray x's in
	// the comparison.
	memset(buffer, 'x', sizeof(buffer));
	// Only the first 14 of the 18 source characters are expected to survive.
	EXPECT_STREQ(StringUtilities::formatSmall(buffer, "%s", "0123456789abcdefgh"), "0123456789abcd");
	EXPECT_STREQ(StringUtilities::formatSmall(buffer, "%d", -5), "-5");
}

TEST(FloatArgb, packingTruncatesThenClamps)
{
	struct Case
	{
		float channel;
		uint8 expected;
	};
	// Each byte is the channel times 255, truncated and then held to 0..255. For example, 0.999
	// gives 254.7 and so 254, and 0.5 gives 127.5 and so 127. The value 0.0039216 gives just over
	// 1 and so 1, while 0.003 gives 0.77 and so 0. NaN is expected to give 0.
	Case const cases[] = {
		{1.0f, 255}, {0.999f, 254}, {-0.2f, 0}, {1.5f, 255}, {0.5f, 127}, {0.003f, 0}, {0.0039216f, 1}, {std::nanf(""), 0}, {1e30f, 255}, {-1e30f, 0},
	};
	for (Case const & c : cases)
	{
		PackedArgb const packed = FloatArgb(c.channel, 0.0f, 0.0f, 0.0f).getPackedArgb();
		EXPECT_EQ(packed.getA(), c.expected) << c.channel;
		// Blue, at the other end of the word, must follow the same rule as alpha.
		EXPECT_EQ(FloatArgb(0.0f, 0.0f, 0.0f, c.channel).getPackedArgb().getB(), c.expected) << c.channel;
	}
	// Channel order: alpha, red, green, blue.
	EXPECT_EQ(FloatArgb(1.0f, 0.5f, 0.25f, 0.0f).getPackedArgb().getArgb(), 0xff7f3f00u);
}

TEST(FloatArgb, unpackingScalesEachByteAndRepacksToTheSameColour)
{
	FloatArgb const colour(PackedArgb(0x80ff4000u));
	// 0.003921569 is 1/255, so 0x80 widens to 128/255 and 0xff to about 1.0.
	EXPECT_FLOAT_EQ(colour.getA(), 128.0f * 0.003921569f);
	EXPECT_FLOAT_EQ(colour.getR(), 255.0f * 0.003921569f);
	EXPECT_FLOAT_EQ(colour.getG(), 64.0f * 0.003921569f);
	EXPECT_EQ(colour.getB(), 0.0f);
	// 1/255 is stored a little above its value, so each byte survives truncation.
	for (uint32 byte = 0; byte < 256; ++byte)
	{
		// The channels vary differently with the byte (rising, falling, halved), so a swap of
		// channels in either conversion would be caught.
		PackedArgb const packed(static_cast<uint8>(byte), static_cast<uint8>(255 - byte), static_cast<uint8>(byte), static_cast<uint8>(byte / 2));
		EXPECT_EQ(FloatArgb(packed).getPackedArgb(), packed) << byte;
	}
}

TEST(FloatArgb, interpolation)
{
	FloatArgb const a(0.0f, 1.0f, 0.5f, 0.0f);
	FloatArgb const b(1.0f, 0.0f, 0.5f, 2.0f);
	// Each channel is a + 0.25·(b − a); for example, blue goes from 0 to 2 and so gives 0.5.
	EXPECT_EQ(FloatArgb::linearInterpolate(a, b, 0.25f), FloatArgb(0.25f, 0.75f, 0.5f, 0.5f));
	// Not clamped.
	EXPECT_EQ(FloatArgb::linearInterpolate(a, b, 2.0f), FloatArgb(2.0f, -1.0f, 0.5f, 4.0f));

	FloatArgb const p0(0.0f, 0.0f, 0.0f, 0.0f);
	FloatArgb const p3(1.0f, 1.0f, 1.0f, 1.0f);
	// The curve passes through its two inner points: t = 0 gives the second argument and t = 1 the
	// third.
	EXPECT_EQ(FloatArgb::catmullRomInterpolate(p0, a, b, p3, 0.0f), a);
	EXPECT_EQ(FloatArgb::catmullRomInterpolate(p0, a, b, p3, 1.0f), b);
	// Midway with evenly spaced points lies midway.
	FloatArgb const q1(0.1f, 0.1f, 0.1f, 0.1f);
	FloatArgb const q2(0.2f, 0.2f, 0.2f, 0.2f);
	FloatArgb const q3(0.3f, 0.3f, 0.3f, 0.3f);
	// With points at 0, 0.1, 0.2 and 0.3, evenly spaced, t = 0.5 gives 0.15 up to float error.
	EXPECT_NEAR(FloatArgb::catmullRomInterpolate(p0, q1, q2, q3, 0.5f).getR(), 0.15f, 1e-6f);

	// Scaling multiplies every channel, and colour times colour multiplies channel by channel, so
	// green gives 0.5·0.5 = 0.25.
	EXPECT_EQ(a * 2.0f, FloatArgb(0.0f, 2.0f, 1.0f, 0.0f));
	EXPECT_EQ(a * b, FloatArgb(0.0f, 0.0f, 0.25f, 0.0f));
	EXPECT_NE(a, b);
}
