// The player messages' own rules beyond their bytes: the action points' span is added to the
// time of reading without wrapping the calendar, and packs back as seconds from the time of
// packing.
#include "shared/message/BufferedMessageWriter.h"
#include "shared/message/MessageReader.h"
#include "shared/player/PlayerMessages.h"

#include "testSupport/InjectedClock.h"
#include "testSupport/WireBytes.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace PlayerMessagesTestNamespace
{
	uint64 const cms_now = InjectedClock::cms_defaultSecondsSinceEpoch;

	UpdateActionPointsMessage readActionPoints(int64 const seconds)
	{
		std::string const bytes = WireBuilder().u32(4).u64(static_cast<uint64_t>(seconds)).bytes();
		MessageReader reader("test", bytes.data(), bytes.size());
		UpdateActionPointsMessage message(reader);
		EXPECT_FALSE(reader.hasFailed());
		return message;
	}

	int64 packedSeconds(UpdateActionPointsMessage const & message)
	{
		BufferedMessageWriter writer;
		message.pack(writer);
		std::string const bytes(reinterpret_cast<char const *>(writer.getData()), writer.getSize());
		WireParser parser(bytes);
		parser.u32();
		return static_cast<int64>(parser.u64());
	}
}

using namespace PlayerMessagesTestNamespace;

TEST(PlayerMessages, theActionPointSpanIsAddedToTheTimeOfReadingWithoutWrapping)
{
	InjectedClock clock;
	struct Case
	{
		int64 seconds;
		uint64 time;
		int64 packed;
	};
	int64 const largest = std::numeric_limits<int64>::max();
	int64 const smallest = std::numeric_limits<int64>::min();
	Case const cases[] = {
		{60, cms_now + 60, 60},
		{0, cms_now, 0},
		{-60, cms_now - 60, -60},
		// The largest span fits the calendar; the smallest stops at its start.
		{largest, cms_now + static_cast<uint64>(largest), largest},
		{smallest, 0, -static_cast<int64>(cms_now)},
		{-static_cast<int64>(cms_now) - 1, 0, -static_cast<int64>(cms_now)},
	};
	for (Case const & row : cases)
	{
		SCOPED_TRACE(row.seconds);
		UpdateActionPointsMessage const message = readActionPoints(row.seconds);
		EXPECT_EQ(message.getActionPoints(), 4);
		EXPECT_EQ(message.getNextActionPointTime().getSecondsSinceEpoch(), row.time);
		EXPECT_EQ(packedSeconds(message), row.packed);
	}
}

TEST(PlayerMessages, aTimeBeyondTheWiresRangePacksAsItsLargestSpan)
{
	InjectedClock clock;
	uint64 const end = std::numeric_limits<uint64>::max();
	EXPECT_EQ(UpdateActionPointsMessage::addSaturated(Timestamp(end - 5), TimeSpan(10)).getSecondsSinceEpoch(), end);
	EXPECT_EQ(UpdateActionPointsMessage::addSaturated(Timestamp(5), TimeSpan(-10)).getSecondsSinceEpoch(), 0u);
	EXPECT_EQ(packedSeconds(UpdateActionPointsMessage(1, Timestamp(end))), std::numeric_limits<int64>::max());
	// Packed later, a time read at once gives fewer seconds, and a past time a negative count.
	UpdateActionPointsMessage const message = readActionPoints(0);
	clock.advanceCalendarSeconds(30);
	EXPECT_EQ(packedSeconds(message), -30);
}
