// The AI and motion messages beyond the catalogue's table: debug drawables read through the
// factory and the stop at an unbound tag, unusual bools and counts, and the half floats of a
// forced path.
#include "shared/core/CallChain.h"
#include "shared/graphics/DebugDrawable.h"
#include "shared/graphics/DebugLine3d.h"
#include "shared/graphics/EngineDebugDrawables.h"
#include "shared/message/AiMessages.h"
#include "shared/message/MessageReader.h"
#include "shared/message/MotionMessages.h"

#include "MessageTestBytes.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace AiAndMotionMessagesTestNamespace
{
	// A red line (colour FFFF0000, little-endian) from (0, 0, 0) to (1, 0, 0), not depth tested: its tag, then its fields.
	#define RED_LINE " 'LINE' 00 00 FF FF 00 00 00 00 00 00 00 00 00 00 00 00 3F 80 00 00 00 00 00 00 00 00 00 00 00 "

	// SetUp installs the engine debug drawables, so a LINE tag reads as a DebugLine3d; TearDown
	// runs the exit chain, and m_errors collects the warnings the tests inspect.
	class AiAndMotionMessagesTest : public ::testing::Test
	{
	protected:
		void SetUp() override { EngineDebugDrawables::install(); }
		void TearDown() override { ExitChain::run(); }

		ScopedThrowingErrorHandler m_errors;
	};
}

using namespace AiAndMotionMessagesTestNamespace;

TEST_F(AiAndMotionMessagesTest, aDebugAiBehaviorMessageCarriesItsDrawablesAsTheirKindsWriteThem)
{
	// Object id 7, a two-byte count of 2, then two lines.
	std::string const bytes = MessageTestBytes::parse("07 00 00 00 02 00" RED_LINE RED_LINE);
	MessageReader reader("DebugAiBehavior", bytes.data(), bytes.size());
	DebugAiBehaviorMessage const message(reader);
	EXPECT_FALSE(reader.hasFailed());
	EXPECT_EQ(reader.getBytesRemaining(), 0u);
	EXPECT_TRUE(message.isComplete());
	EXPECT_EQ(message.getObjectId(), 7);
	ASSERT_EQ(message.getDrawables().size(), 2u);
	// The second drawable comes back as a DebugLine3d, with the colour and end point the bytes
	// give.
	DebugLine3d const * const line = dynamic_cast<DebugLine3d const *>(message.getDrawables()[1].get());
	ASSERT_TRUE(line);
	EXPECT_EQ(line->getColour().getArgb(), 0xFFFF0000u);
	EXPECT_EQ(line->getEnd().x, 1.0f);
	// Packing the read message gives back the same bytes, tags included.
	EXPECT_EQ(MessageTestBytes::hex(MessageTestBytes::pack(message)), MessageTestBytes::hex(bytes));
	EXPECT_TRUE(m_errors.warnings().empty());
}

TEST_F(AiAndMotionMessagesTest, readingStopsAtTheFirstUnboundTagAndSkipsTheRestWithTheFactorysOneWarning)
{
	// The count promises three, but the second tag, XXXX, is bound to nothing.
	std::string const bytes = MessageTestBytes::parse("07 00 00 00 03 00" RED_LINE "'XXXX' 01 02 03 04 05" RED_LINE);
	MessageReader reader("DebugAiBehavior", bytes.data(), bytes.size());
	DebugAiBehaviorMessage const message(reader);
	// Reading stops there and keeps only the first line, yet no bytes remain and the reader has
	// not failed, so the rest is skipped.
	EXPECT_FALSE(message.isComplete());
	EXPECT_EQ(message.getDrawables().size(), 1u);
	EXPECT_FALSE(reader.hasFailed());
	EXPECT_EQ(reader.getBytesRemaining(), 0u);
	// Exactly one warning, from the factory for the unbound tag; the line after it adds none.
	ASSERT_EQ(m_errors.warnings().size(), 1u);
	EXPECT_TRUE(m_errors.hasWarningContaining("Tried to create drawable with unbound Tag XXXX"));
}

TEST_F(AiAndMotionMessagesTest, aCountBeyondTheBytesKeepsTheDrawableSentMakesNoOtherAndFailsTheReader)
{
	// A count of 65535 with only one line's bytes behind it.
	std::string const bytes = MessageTestBytes::parse("07 00 00 00 FF FF" RED_LINE);
	MessageReader reader("DebugAiBehavior", bytes.data(), bytes.size());
	DebugAiBehaviorMessage const message(reader);
	EXPECT_TRUE(reader.hasFailed());
	EXPECT_EQ(message.getDrawables().size(), 1u);
}

TEST_F(AiAndMotionMessagesTest, anEngagedByteOf2ReadsAsTrue)
{
	// A byte of 2, not just 1, reads as engaged without failing the reader.
	std::string const bytes = MessageTestBytes::parse("07 00 00 00 02");
	MessageReader reader("AiEngaged", bytes.data(), bytes.size());
	EXPECT_TRUE(AiEngagedMessage(reader).getEngaged());
	EXPECT_FALSE(reader.hasFailed());
}

TEST_F(AiAndMotionMessagesTest, aForcedPathsFacingHalvesWidenExactly)
{
	struct Case
	{
		char const * halves;
		float x;
		float z;
	};
	// Each row holds two 16-bit halves. They widen to 1 and -2, to infinity and the smallest
	// subnormal 2^-24, and to negative zero and the largest finite half, 65504.
	Case const cases[] = {
		{"00 3C 00 C0", 1.0f, -2.0f},
		{"00 7C 01 00", std::numeric_limits<float>::infinity(), std::ldexp(1.0f, -24)},
		{"00 80 FF 7B", -0.0f, 65504.0f},
	};
	for (Case const & row : cases)
	{
		SCOPED_TRACE(row.halves);
		// The same twelve leading bytes precede each row's four bytes of halves.
		std::string const bytes = MessageTestBytes::parse((std::string("05 00 00 00 00 00 00 00 00 00 00 00 ") + row.halves).c_str());
		MessageReader reader("MotionOverride", bytes.data(), bytes.size());
		MotionOverrideMessage const message(reader);
		EXPECT_FALSE(reader.hasFailed());
		EXPECT_EQ(message.getFacingPoint().x, row.x);
		// Equality cannot tell -0 from 0, so the sign bit is compared on its own.
		EXPECT_EQ(std::signbit(message.getFacingPoint().x), std::signbit(row.x));
		EXPECT_EQ(message.getFacingPoint().y, row.z);
	}
}

TEST_F(AiAndMotionMessagesTest, aDebugMotionCountBeyondTheBytesKeepsThePointSentAndFailsTheReader)
{
	// The path's count promises more points than the remaining bytes hold; one point is kept, the
	// reader fails, and the transform still reads its z of 3.
	std::string const bytes = MessageTestBytes::parse("05 00 00 00 3F 80 00 00 40 00 00 00 40 40 00 00 03 00 00 00 FF FF FF FF 3F 80 00 00 40 00 00 00");
	MessageReader reader("DebugMotion", bytes.data(), bytes.size());
	DebugMotionMessage const message(reader);
	EXPECT_TRUE(reader.hasFailed());
	EXPECT_EQ(message.getPath().size(), 1u);
	EXPECT_EQ(message.getTransform().getPosition().z, 3.0f);
}
