// The quest, mission, goal, campaign, notification and interaction messages beyond their catalogue rows: what
// reading makes of unusual values, and the mission timer's start on the local clock.
#include "shared/message/DungeonAccessMessages.h"
#include "shared/message/GameNotificationMessage.h"
#include "shared/message/GoalMessages.h"
#include "shared/message/InteractionMessages.h"
#include "shared/message/MessageReader.h"
#include "shared/message/MissionMessages.h"
#include "shared/message/QuestMessages.h"

#include "MessageTestBytes.h"
#include "testSupport/InjectedClock.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <limits>

namespace QuestMissionMessagesTestNamespace
{
	// Reads a message of the given type and checks two things: that the reader's failure flag
	// matches expectFailure, and that the message consumed every byte. A layout that reads too
	// little or too much therefore fails the test even when its getters look right.
	template <typename Message>
	Message readBack(std::string const & bytes, bool const expectFailure = false)
	{
		MessageReader reader("test", bytes.data(), bytes.size());
		Message message(reader);
		EXPECT_EQ(reader.hasFailed(), expectFailure);
		EXPECT_EQ(reader.getBytesRemaining(), 0u);
		return message;
	}

	// A mission progress payload with the state and the elapsed seconds given.
	std::string missionProgress(char const * const state, char const * const elapsed)
	{
		// The fixed fields around the two that vary are mission crc 0x0A0B0C0D (little-endian), 2
		// completed iterations, choice index 1 after the state, and loot crc 0x11223344 after the
		// eight elapsed-second bytes. The tests check all of these back.
		return MessageTestBytes::parse((std::string("0D 0C 0B 0A 02 00 00 00 ") + state + " 01 00 00 00 " + elapsed + " 44 33 22 11").c_str());
	}

	// The injected clock's starting time in seconds, from which the expected timer starts are
	// computed.
	uint64 const cms_now = static_cast<uint64>(InjectedClock::cms_defaultSecondsSinceEpoch);
}

using namespace QuestMissionMessagesTestNamespace;

// ======================================================================

TEST(QuestMissionMessagesTest, aMissionStateAboveFourReadsAsIdle)
{
	// Held for the whole test because reading a progress message turns its elapsed seconds into a
	// start on this clock.
	InjectedClock const clock;
	struct Case
	{
		char const * state;
		int32 expected;
	};
	// States 3 and 4 keep their value. 5, 7 and the all-ones word (-1 as a signed 32-bit value)
	// all read as 0, so values on either side of the kept range fall back to idle.
	for (Case const & row : {Case{"04 00 00 00", 4}, Case{"03 00 00 00", 3}, Case{"07 00 00 00", 0}, Case{"FF FF FF FF", 0}, Case{"05 00 00 00", 0}})
	{
		SCOPED_TRACE(row.state);
		// Zero elapsed seconds keeps the timer start at the clock's now, so only the state differs
		// between rows.
		MissionProgressMessage const message = readBack<MissionProgressMessage>(missionProgress(row.state, "00 00 00 00 00 00 00 00"));
		EXPECT_EQ(message.getState(), row.expected);
		// The later fields are checked on every row so that an unusual state cannot be shown to
		// shift them.
		EXPECT_EQ(message.getMissionCrc(), 0x0A0B0C0Du);
		EXPECT_EQ(message.getNumberOfIterationsCompleted(), 2);
		EXPECT_EQ(message.getIterationChoiceIndex(), 1);
		EXPECT_EQ(message.getLootItemCrc(), 0x11223344u);
	}
}

TEST(QuestMissionMessagesTest, theTimerStartIsTheLocalTimeLessTheElapsedSecondsAndPacksBackAsTheSecondsSince)
{
	InjectedClock clock;
	MissionProgressMessage const message = readBack<MissionProgressMessage>(missionProgress("01 00 00 00", "1E 00 00 00 00 00 00 00"));
	// 0x1E is 30 elapsed seconds, so the start lands 30 seconds before the injected now.
	EXPECT_EQ(message.getTimerStart().getSecondsSinceEpoch(), cms_now - 30);
	// Five seconds later the same start is 35 seconds old, and packing writes 0x23 = 35. The
	// message keeps an absolute start and works out the span again when it packs.
	clock.advanceCalendarSeconds(5);
	EXPECT_EQ(MessageTestBytes::hex(MessageTestBytes::pack(message)), MessageTestBytes::hex(missionProgress("01 00 00 00", "23 00 00 00 00 00 00 00")));
}

// The elapsed span comes from the server: the largest gives the first second of the calendar,
// the smallest (a start 2^63 seconds ahead) a start that packs back to it; neither wraps.
TEST(QuestMissionMessagesTest, theTimerStartSaturatesInsteadOfWrapping)
{
	InjectedClock const clock;
	// 0x7FFFFFFFFFFFFFFF is the largest int64. Taking that many seconds from now would go below
	// zero, so the start clamps to 0.
	MissionProgressMessage const largest = readBack<MissionProgressMessage>(missionProgress("01 00 00 00", "FF FF FF FF FF FF FF 7F"));
	EXPECT_EQ(largest.getTimerStart().getSecondsSinceEpoch(), 0u);
	// A top byte of 0x80 gives the smallest int64, -2^63, so the start lies 2^63 seconds after
	// now, which still fits in uint64.
	MissionProgressMessage const smallest = readBack<MissionProgressMessage>(missionProgress("01 00 00 00", "00 00 00 00 00 00 00 80"));
	EXPECT_EQ(smallest.getTimerStart().getSecondsSinceEpoch(), cms_now + (uint64(1) << 63));
	// Packing computes now minus that start, which is exactly -2^63 again, so the bytes
	// round-trip.
	EXPECT_EQ(MessageTestBytes::hex(MessageTestBytes::pack(smallest)), MessageTestBytes::hex(missionProgress("01 00 00 00", "00 00 00 00 00 00 00 80")));

	int64 const most = std::numeric_limits<int64>::max();
	int64 const least = std::numeric_limits<int64>::min();
	uint64 const last = std::numeric_limits<uint64>::max();
	// Subtracting -10 from last - 5 would pass the top of uint64, so the result stays at the
	// largest value. Subtracting the least int64 from last does the same.
	EXPECT_EQ(MissionProgressMessage::subtractSaturated(Timestamp(last - 5), -10).getSecondsSinceEpoch(), last);
	EXPECT_EQ(MissionProgressMessage::subtractSaturated(Timestamp(last), least).getSecondsSinceEpoch(), last);
	// 5 - 10 would go below zero and clamps to 0; subtracting the largest int64 from 5 clamps the
	// same way.
	EXPECT_EQ(MissionProgressMessage::subtractSaturated(Timestamp(5), 10).getSecondsSinceEpoch(), 0u);
	EXPECT_EQ(MissionProgressMessage::subtractSaturated(Timestamp(5), most).getSecondsSinceEpoch(), 0u);
	// secondsSinceSaturated(a, b) gives b minus a, as the row with 10 and 4 shows by giving -6.
	// Spans outside int64 clamp to its max or min.
	EXPECT_EQ(MissionProgressMessage::secondsSinceSaturated(Timestamp(0), Timestamp(last)), most);
	EXPECT_EQ(MissionProgressMessage::secondsSinceSaturated(Timestamp(last), Timestamp(0)), least);
	EXPECT_EQ(MissionProgressMessage::secondsSinceSaturated(Timestamp(10), Timestamp(4)), -6);
}

TEST(QuestMissionMessagesTest, anyNavigationFieldIsAcceptedAndZeroIsSent)
{
	// Four arbitrary bytes read without failure and are all consumed, while a default-built
	// message packs four zero bytes.
	readBack<DungeonMissionNavigationMessage>(MessageTestBytes::parse("DE AD BE EF"));
	EXPECT_EQ(MessageTestBytes::hex(MessageTestBytes::pack(DungeonMissionNavigationMessage())), "00 00 00 00");
}

TEST(QuestMissionMessagesTest, completedQuestsKeepTheCountReadLastAndEveryCountIsUnsigned)
{
	// Object id 9 followed by a zero count gives an empty list.
	EXPECT_TRUE(readBack<CompletedQuestsResponseMessage>(MessageTestBytes::parse("09 00 00 00 00 00")).getCompletedQuests().empty());
	// The count is 3, and quest 5 appears twice, first with 2 and then with 3. One entry per quest
	// is kept, holding the count read last, and quest 6's FF FF reads as 65535, not -1.
	CompletedQuestsResponseMessage const twice = readBack<CompletedQuestsResponseMessage>(MessageTestBytes::parse("09 00 00 00 03 00 05 00 00 00 02 00 05 00 00 00 03 00 06 00 00 00 FF FF"));
	EXPECT_EQ(twice.getObjectId(), 9u);
	EXPECT_EQ(twice.getCompletedQuests(), (CompletedQuestsResponseMessage::CompletedQuests{{5u, 3}, {6u, 65535}}));
	// Packing writes one entry per kept quest, so the count drops to 2 and quest 5 carries only
	// its count of 3.
	EXPECT_EQ(MessageTestBytes::hex(MessageTestBytes::pack(twice)), MessageTestBytes::hex(MessageTestBytes::parse("09 00 00 00 02 00 05 00 00 00 03 00 06 00 00 00 FF FF")));
}

TEST(QuestMissionMessagesTest, countsPastTheBytesKeepTheEntriesSentAndFailTheReader)
{
	// Installs the test's error handler for the scope, so the short reads below report to it.
	ScopedThrowingErrorHandler const errors;
	// The count says 2, but only one full entry and two stray bytes follow. The complete entry is
	// kept, the reader fails, and readBack still finds no bytes left.
	EXPECT_EQ(readBack<CompletedQuestsResponseMessage>(MessageTestBytes::parse("09 00 00 00 02 00 05 00 00 00 02 00"), true).getCompletedQuests().size(), 1u);
	// The list takes the bytes of the field after it, which then reads as zero.
	EXPECT_EQ(readBack<QuestAvailabilityMessage>(MessageTestBytes::parse("FF FF 01 00 00 00"), true).getAvailableQuests().size(), 1u);
	// Two four-byte fields come first, then a count of 2 followed by a single four-byte response
	// id. The one id that is present is kept.
	EXPECT_EQ(readBack<ConversationNpcRequestMessage>(MessageTestBytes::parse("05 00 00 00 01 00 00 00 02 00 07 00 00 00"), true).getResponseIds().size(), 1u);
}

TEST(QuestMissionMessagesTest, fixedLayoutsHaveTheirSizes)
{
	// Each size here is four bytes per constructor argument: four arguments give 16, three give
	// 12, two give 8.
	EXPECT_EQ(MessageTestBytes::pack(QuestCompleteMessage(1, 2, 3, 4)).size(), 16u);
	EXPECT_EQ(MessageTestBytes::pack(QuestGrantMessage(1, 2, 3)).size(), 12u);
	EXPECT_EQ(MessageTestBytes::pack(QuestAbandonMessage(1, 2)).size(), 8u);
	EXPECT_EQ(MessageTestBytes::pack(QuestAdvanceMessage(1, 2)).size(), 8u);
	// An empty response list still writes its two-byte zero count after the two four-byte fields.
	EXPECT_EQ(MessageTestBytes::hex(MessageTestBytes::pack(ConversationNpcRequestMessage(1, 2, {}))), "01 00 00 00 02 00 00 00 00 00");
	EXPECT_EQ(MessageTestBytes::pack(UseObjectBeginMessage(1, 2, 3, 4)).size(), 16u);
	EXPECT_EQ(MessageTestBytes::pack(UseObjectCompleteMessage(1, 2, 3, 4)).size(), 16u);
	GoalCompletedMessage const goal = readBack<GoalCompletedMessage>(MessageTestBytes::parse("01 02 03 04 05 06 07 08"));
	// Each half of the goal id is read little-endian in turn, with the first four bytes giving the
	// first half.
	EXPECT_EQ(goal.getGoalId(), (GoalId{0x04030201u, 0x08070605u}));
	DungeonCategoryProgressMessage const progress = readBack<DungeonCategoryProgressMessage>(MessageTestBytes::parse("04 03 02 01 FF FF FF FF"));
	EXPECT_EQ(progress.getCategoryCrc(), 0x01020304u);
	// The progress field is signed, so the all-ones word reads as -1.
	EXPECT_EQ(progress.getProgress(), -1);
}

TEST(QuestMissionMessagesTest, aNotificationKeepsOnlyPrintableTextAndReadsMissingIdsAsZero)
{
	// "G", 0xC3 0xA9 (an accented letter), a tab, "ate", 0x7F, a newline, "!": 10 bytes.
	GameNotificationMessage const message = readBack<GameNotificationMessage>(MessageTestBytes::parse("0A 00 'G' C3 A9 09 'ate' 7F 0A '!' 0D 0C 0B 0A 04 03 02 01"));
	// The two-byte length 0x0A counts the dropped bytes too, so all ten are consumed before the
	// two crcs are read.
	EXPECT_EQ(message.getText(), "Gate!");
	EXPECT_EQ(message.getIconCrc(), 0x0A0B0C0Du);
	EXPECT_EQ(message.getSoundTemplateCrc(), 0x01020304u);

	ScopedThrowingErrorHandler errors;
	// A length of 3 with the text and nothing after it. The text is kept, the reader fails, and
	// both crcs default to 0 with a single warning.
	GameNotificationMessage const cut = readBack<GameNotificationMessage>(MessageTestBytes::parse("03 00 'Hey'"), true);
	EXPECT_EQ(cut.getText(), "Hey");
	EXPECT_EQ(cut.getIconCrc(), 0u);
	EXPECT_EQ(cut.getSoundTemplateCrc(), 0u);
	EXPECT_EQ(errors.warnings().size(), 1u);
}
