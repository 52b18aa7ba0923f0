/*
 * Checks the wire layout of dungeon access records, of the request and response that carry them,
 * and of the daily reward messages, against bytes written out as hex through MessageTestBytes. A
 * record is a 4-byte reason id, a 2-byte pair count and pairs of length-prefixed strings. The
 * response keeps its records keyed by id, so a repeated id keeps only the record read last, and
 * packing writes the records in ascending id order. A count that runs past the payload keeps the
 * entries that were whole, fails the reader and gives one warning. A short payload reads zeros,
 * not the message's initial values.
 */
#include "shared/core/CrcString.h"
#include "shared/message/BufferedMessageWriter.h"
#include "shared/message/DailyRewardMessages.h"
#include "shared/message/DungeonAccessMessages.h"
#include "shared/message/MessageReader.h"

#include "MessageTestBytes.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

TEST(DungeonAccessMessagesTest, aGrantedRecordIsSixBytesAndARefusalByNameCarriesItsCrc)
{
	BufferedMessageWriter writer;
	writer << DungeonAccessData();
	// Reason 0 in 4 bytes plus a pair count of 0 in 2 bytes gives 6.
	EXPECT_EQ(writer.getSize(), 6u);
	EXPECT_EQ(DungeonAccessData(CrcString("join_fail_unknown")).getReasonId(), CrcString("join_fail_unknown").getCrc());
	EXPECT_TRUE(DungeonAccessData(CrcString("join_fail_unknown")).getReplacements().empty());

	// Reading replaces whatever the record held, pairs in wire order.
	std::string const bytes = MessageTestBytes::parse("05 00 00 00 02 00 01 00 'a' 01 00 'b' 01 00 'c' 01 00 'd'");
	MessageReader reader("record", bytes.data(), bytes.size());
	// Starts with reason 7 and three pairs, so the check shows that reading replaces them rather
	// than appending.
	DungeonAccessData record(7u, {ParameterPair{"x", "y"}, ParameterPair{"x", "y"}, ParameterPair{"x", "y"}});
	reader >> record;
	EXPECT_FALSE(reader.hasFailed());
	EXPECT_EQ(record, DungeonAccessData(5u, {ParameterPair{"a", "b"}, ParameterPair{"c", "d"}}));
}

TEST(DungeonAccessMessagesTest, aRequestOfTwoIdsIsTenBytes)
{
	// A 2-byte count of 2, then each id in 4 little-endian bytes: 2 + 2 × 4 = 10.
	EXPECT_EQ(MessageTestBytes::hex(MessageTestBytes::pack(DungeonAccessDataRequestMessage({7u, 9u}))), MessageTestBytes::hex(MessageTestBytes::parse("02 00 07 00 00 00 09 00 00 00")));
}

TEST(DungeonAccessMessagesTest, aRequestLongerThanItsCountSendsWhatTheCountCanSay)
{
	std::vector<uint32> ids(DungeonAccessDataRequestMessage::cms_maximumIds + 2, 1u);
	std::string const bytes = MessageTestBytes::pack(DungeonAccessDataRequestMessage(ids));
	ASSERT_EQ(bytes.size(), 2u + 4u * DungeonAccessDataRequestMessage::cms_maximumIds);
	// The count reads FF FF and only that many ids follow, so the two extra ids are not written.
	EXPECT_EQ(MessageTestBytes::hex(bytes.substr(0, 2)), "FF FF");
}

TEST(DungeonAccessMessagesTest, aRepeatedIdKeepsTheVerdictReadLastAndPacksInIdOrder)
{
	// Count 3, then three entries of 10 bytes each (id, reason, pair count 0): id 9 with reason 1,
	// id 3 with reason 0, then id 9 again with reason 2, for 2 + 30 = 32 bytes.
	std::string const bytes = MessageTestBytes::parse("03 00 09 00 00 00 01 00 00 00 00 00 03 00 00 00 00 00 00 00 00 00 09 00 00 00 02 00 00 00 00 00");
	MessageReader reader("DungeonAccessDataResponse", bytes.data(), bytes.size());
	DungeonAccessDataResponseMessage const message(reader);
	EXPECT_FALSE(reader.hasFailed());
	ASSERT_EQ(message.getAccessData().size(), 2u);
	EXPECT_EQ(message.getAccessData().at(9u).getReasonId(), 2u);
	EXPECT_EQ(MessageTestBytes::hex(MessageTestBytes::pack(message)), MessageTestBytes::hex(MessageTestBytes::parse("02 00 03 00 00 00 00 00 00 00 00 00 09 00 00 00 02 00 00 00 00 00")));

	std::string const empty = MessageTestBytes::parse("00 00");
	MessageReader emptyReader("DungeonAccessDataResponse", empty.data(), empty.size());
	// A count of 0 gives an empty map.
	EXPECT_TRUE(DungeonAccessDataResponseMessage(emptyReader).getAccessData().empty());
}

TEST(DungeonAccessMessagesTest, aCountPastTheBytesKeepsTheEntrySentAndFailsTheReader)
{
	ScopedThrowingErrorHandler const errors;
	// A count of 0x7FFF (32767), then a single entry: id 9, reason 0, no pairs.
	std::string const bytes = MessageTestBytes::parse("FF 7F 09 00 00 00 00 00 00 00 00 00");
	MessageReader reader("DungeonAccessDataResponse", bytes.data(), bytes.size());
	DungeonAccessDataResponseMessage const message(reader);
	EXPECT_TRUE(reader.hasFailed());
	ASSERT_EQ(message.getAccessData().size(), 1u);
	EXPECT_EQ(message.getAccessData().begin()->first, 9u);
	EXPECT_TRUE(errors.hasWarningContaining("list count 32767 ends with the payload after 1 entries"));
}

TEST(DailyRewardMessagesTest, unreadMessagesHoldTheirInitialValuesAndAShortOneReadsZeros)
{
	DailyRewardDataMessage const initial;
	EXPECT_FALSE(initial.isAvailable());
	EXPECT_EQ(initial.getConsecutiveRewards(), 0u);
	EXPECT_EQ(initial.getNextRewardTime(), DailyRewardDataMessage::getInactiveTime());
	// A 1-byte available flag, then 4 bytes of consecutive rewards, then the 8 bytes of the
	// inactive time.
	EXPECT_EQ(MessageTestBytes::hex(MessageTestBytes::pack(initial)), MessageTestBytes::hex(MessageTestBytes::parse("00 00 00 00 00 FF FF FF FF FF FF FF FF")));
	EXPECT_FALSE(DailyRewardGrantedMessage().isPinched());
	EXPECT_EQ(DailyRewardGrantedMessage().getCash(), 0u);

	ScopedThrowingErrorHandler const errors;
	// The flag 1 and a count of 3, then no time at all: the time reads as Timestamp(0), not the
	// inactive time, and the handler takes the warning.
	std::string const bytes = MessageTestBytes::parse("01 03 00 00 00");
	MessageReader reader("DailyRewardDataMessage", bytes.data(), bytes.size());
	DailyRewardDataMessage const cut(reader);
	EXPECT_TRUE(cut.isAvailable());
	EXPECT_EQ(cut.getConsecutiveRewards(), 3u);
	EXPECT_EQ(cut.getNextRewardTime(), Timestamp(0u));
}
