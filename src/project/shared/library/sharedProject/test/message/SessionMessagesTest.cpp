/*
 * Checks the trade, motion, tracked-event, completed-quests and zone-completed messages against
 * hand-written byte layouts. Each test packs a message through MessageTestBytes and compares hex
 * text, then reads the same bytes back through readBack, which also checks the reader's failure
 * flag. makeId builds UniqueIds from runs of consecutive bytes so that ids are easy to spot in the
 * hex. Tests with cut-short payloads install ScopedThrowingErrorHandler for the reports that a
 * failed read raises, and some of them count its warnings.
 */
#include "shared/core/Crc.h"
#include "shared/math/Quaternion.h"
#include "shared/math/Transform.h"
#include "shared/message/MessageReader.h"
#include "shared/message/MotionMessages.h"
#include "shared/message/QuestMessages.h"
#include "shared/message/ServerTrackedEventMessage.h"
#include "shared/message/TradeMessages.h"
#include "shared/message/ZoneCompletedMessage.h"
#include "shared/random/UniqueId.h"

#include "MessageTestBytes.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

// This file is compiled together with others of its folder: its names stay apart.
namespace SessionMessagesTestScope
{

namespace SessionMessagesTestNamespace
{
	// Checks only the failure flag, not that every byte was consumed.
	template <typename Message>
	Message readBack(std::string const & bytes, bool expectFailure = false)
	{
		MessageReader reader("test", bytes.data(), bytes.size());
		Message message(reader);
		EXPECT_EQ(reader.hasFailed(), expectFailure);
		return message;
	}

	// Byte i of the id is first + i, so makeId(0x10) gives 10 11 ... 1F, the run that appears in
	// the trade layouts below.
	UniqueId makeId(unsigned char const first)
	{
		uint8 bytes[UniqueId::cms_size] = {};
		for (int i = 0; i < UniqueId::cms_size; ++i)
			bytes[i] = static_cast<uint8>(first + i);
		return UniqueId::fromBytes(bytes);
	}
}

using namespace SessionMessagesTestNamespace;

TEST(SessionMessagesTest, theWireNamesAreTheMessagesOwn)
{
	// Each type is the Crc of the message's own name, and for the completed quests request
	// getStaticType agrees with getType.
	EXPECT_EQ(TradeBeginMessage(1).getType(), Crc::calculate("TradeBegin"));
	EXPECT_EQ(TradeCancelMessage(1).getType(), Crc::calculate("TradeCancel"));
	EXPECT_EQ(TradeConfirmMessage(1, true, TradeOffer()).getType(), Crc::calculate("TradeConfirm"));
	EXPECT_EQ(TradeModifyMessage(1, TradeOffer()).getType(), Crc::calculate("TradeModify"));
	EXPECT_EQ(MotionSimpleMessage(1, Vector2d(), Vector2d()).getType(), Crc::calculate("MotionSimple"));
	EXPECT_EQ(MotionComplexMessage(1, {}, Vector2d()).getType(), Crc::calculate("MotionComplex"));
	EXPECT_EQ(MoveToMessage(1, 0, CrcString(), Transform(), 0.0f, 0, 0, 0.0f).getType(), Crc::calculate("MoveTo"));
	EXPECT_EQ(ServerTrackedEventMessage(5).getType(), Crc::calculate("ServerTrackedEvent"));
	EXPECT_EQ(CompletedQuestsRequestMessage(5).getType(), Crc::calculate("CompletedQuestsRequest"));
	EXPECT_EQ(CompletedQuestsRequestMessage::getStaticType(), Crc::calculate("CompletedQuestsRequest"));
	EXPECT_FALSE(TradeModifyMessage(1, TradeOffer()).isEncrypted());
}

TEST(SessionMessagesTest, beginAndCancelCarryAReservedZeroThatReadingSkips)
{
	// Partner 42 followed by four reserved zero bytes. Both messages pack this same layout.
	std::string const bytes = MessageTestBytes::parse("2A 00 00 00 00 00 00 00");
	EXPECT_EQ(MessageTestBytes::hex(MessageTestBytes::pack(TradeBeginMessage(42))), MessageTestBytes::hex(bytes));
	EXPECT_EQ(MessageTestBytes::hex(MessageTestBytes::pack(TradeCancelMessage(42))), MessageTestBytes::hex(bytes));
	// Reading skips the reserved word, so all-ones there still yields partner 42.
	std::string const reserved = MessageTestBytes::parse("2A 00 00 00 FF FF FF FF");
	EXPECT_EQ(readBack<TradeBeginMessage>(reserved).getPartnerId(), 42u);
	EXPECT_EQ(readBack<TradeCancelMessage>(reserved).getPartnerId(), 42u);
}

TEST(SessionMessagesTest, anEmptyOfferIsSixteenBytesAndAFullOneKeepsEachListsOwnCount)
{
	// After partner 7 come a zero count for the ids, a zero count for the template crcs, and
	// twelve zero bytes for gold and the two potion counts. The offer alone is 2 + 2 + 12 = 16
	// bytes.
	EXPECT_EQ(MessageTestBytes::hex(MessageTestBytes::pack(TradeModifyMessage(7, TradeOffer()))),
		MessageTestBytes::hex(MessageTestBytes::parse("07 00 00 00  00 00  00 00  00 00 00 00  00 00 00 00  00 00 00 00")));

	TradeOffer offer;
	offer.add(makeId(0x10), 0xAABBCCDDu);
	offer.add(makeId(0x40), 0x11223344u);
	offer.setGold(-2);
	offer.setHealthPotions(3);
	offer.setManaPotions(4);
	// The layout is partner 9, the confirmed byte, an id count of 2 and the two ids, a template
	// count of 2 and the crcs little-endian, then gold -2 and the potion counts 3 and 4.
	std::string const bytes = MessageTestBytes::parse(
		"09 00 00 00 01  02 00"
		" 10 11 12 13 14 15 16 17 18 19 1A 1B 1C 1D 1E 1F"
		" 40 41 42 43 44 45 46 47 48 49 4A 4B 4C 4D 4E 4F"
		" 02 00 DD CC BB AA 44 33 22 11"
		" FE FF FF FF 03 00 00 00 04 00 00 00");
	TradeConfirmMessage const confirm(9, true, offer);
	EXPECT_EQ(MessageTestBytes::hex(MessageTestBytes::pack(confirm)), MessageTestBytes::hex(bytes));
	TradeConfirmMessage const read = readBack<TradeConfirmMessage>(bytes);
	EXPECT_EQ(read.getPartnerId(), 9u);
	EXPECT_TRUE(read.isConfirmed());
	// Offer equality ignores templates, as the next test shows, so the template crcs are compared
	// on their own.
	EXPECT_EQ(read.getOffer(), offer);
	EXPECT_EQ(read.getOffer().getItemTemplateCrcs(), offer.getItemTemplateCrcs());

	// Lists of different lengths each go with their own count.
	TradeOffer uneven = offer;
	// The first removal takes the first id together with its crc. Index 5 is then past the one
	// remaining item and changes nothing.
	uneven.removeAt(0);
	uneven.removeAt(5);
	EXPECT_EQ(uneven.getItemIds().size(), 1u);
	EXPECT_EQ(uneven.getItemTemplateCrcs(), std::vector<uint32>{0x11223344u});
	// An id count of 1 with its id, but a template count of 0. The two lists are read
	// independently, so an id without a crc is kept.
	TradeModifyMessage const modify = readBack<TradeModifyMessage>(MessageTestBytes::parse(
		"09 00 00 00  01 00 10 11 12 13 14 15 16 17 18 19 1A 1B 1C 1D 1E 1F  00 00  00 00 00 00 00 00 00 00 00 00 00 00"));
	EXPECT_EQ(modify.getOffer().getItemIds().size(), 1u);
	EXPECT_TRUE(modify.getOffer().getItemTemplateCrcs().empty());
	// isEmpty counts items too, so one id with zero gold and potions is not empty.
	EXPECT_FALSE(modify.getOffer().isEmpty());
	// Packing writes each list with its own count: partner, id count and one id, a zero template
	// count, and the 12 value bytes.
	EXPECT_EQ(MessageTestBytes::pack(modify).size(), 4u + 2u + 16u + 2u + 12u);
}

TEST(SessionMessagesTest, offersCompareWithoutTheirTemplatesAndEmptinessIgnoresThem)
{
	TradeOffer a;
	TradeOffer b;
	// The same id with different template crcs compares equal; gold does count towards equality.
	a.add(makeId(1), 1u);
	b.add(makeId(1), 2u);
	EXPECT_EQ(a, b);
	b.setGold(1);
	EXPECT_FALSE(a == b);
	// clear empties the offer, and a potion count alone makes it non-empty again.
	b.clear();
	EXPECT_TRUE(b.isEmpty());
	b.setManaPotions(1);
	EXPECT_FALSE(b.isEmpty());
}

TEST(SessionMessagesTest, anOfferCountPastTheBytesMakesNoIdOfBytesThatAreNotThere)
{
	ScopedThrowingErrorHandler const errors;
	// Two bytes where an id takes sixteen.
	TradeModifyMessage const message = readBack<TradeModifyMessage>(MessageTestBytes::parse("09 00 00 00 FF 7F 00 00"), true);
	EXPECT_TRUE(message.getOffer().getItemIds().empty());
	EXPECT_EQ(errors.warnings().size(), 1u);
}

TEST(SessionMessagesTest, aSimpleMotionCarriesItsFacingPointAsTruncatedHalfFloats)
{
	// 1000.3 travels as the half of 1000.0 (0x63D0); -2.7 as that of -2.69921875 (0xC166).
	std::string const bytes = MessageTestBytes::parse("05 00 00 00  40 20 00 00  C0 40 00 00  D0 63 66 C1");
	MotionSimpleMessage const sent(5, Vector2d(2.5f, -3.0f), Vector2d(1000.3f, -2.7f));
	EXPECT_EQ(MessageTestBytes::hex(MessageTestBytes::pack(sent)), MessageTestBytes::hex(bytes));
	MotionSimpleMessage const read = readBack<MotionSimpleMessage>(bytes);
	EXPECT_EQ(read.getObjectId(), 5u);
	EXPECT_EQ(read.getPoint().x, 2.5f);
	EXPECT_EQ(read.getPoint().y, -3.0f);
	// Reading gives back the truncated values, not the originals.
	EXPECT_EQ(read.getFacingPoint().x, 1000.0f);
	EXPECT_EQ(read.getFacingPoint().y, -2.69921875f);
}

TEST(SessionMessagesTest, aComplexMotionWritesItsPathsCountAndReadsAnEmptyPath)
{
	// Object 7, then path count 2 and two points as floats written most significant byte first (1,
	// 2, 3, 4). The facing point follows as halves 0x3C00 (1.0) and 0xC000 (-2.0).
	std::string const bytes = MessageTestBytes::parse("07 00 00 00  02 00  3F 80 00 00 40 00 00 00  40 40 00 00 40 80 00 00  00 3C 00 C0");
	MotionComplexMessage const sent(7, {Vector2d(1.0f, 2.0f), Vector2d(3.0f, 4.0f)}, Vector2d(1.0f, -2.0f));
	EXPECT_EQ(MessageTestBytes::hex(MessageTestBytes::pack(sent)), MessageTestBytes::hex(bytes));
	MotionComplexMessage const read = readBack<MotionComplexMessage>(bytes);
	ASSERT_EQ(read.getPath().size(), 2u);
	EXPECT_EQ(read.getPath()[1].y, 4.0f);
	EXPECT_EQ(read.getFacingPoint().y, -2.0f);

	// A zero count is followed directly by the facing point.
	MotionComplexMessage const empty = readBack<MotionComplexMessage>(MessageTestBytes::parse("07 00 00 00 00 00 00 3C 00 3C"));
	EXPECT_TRUE(empty.getPath().empty());
	EXPECT_EQ(empty.getFacingPoint().x, 1.0f);

	// A count above 32767 is unsigned.
	std::string large = MessageTestBytes::parse("07 00 00 00 00 80");
	// A count of 0x8000 is 32768, which would be negative if read as int16. The zeros that follow
	// supply 8 bytes per point plus 4 for the facing point, so every point is present.
	large.append(0x8000 * 8 + 4, '\0');
	EXPECT_EQ(readBack<MotionComplexMessage>(large).getPath().size(), 0x8000u);
}

TEST(SessionMessagesTest, aComplexMotionCountPastTheBytesMakesNoPointOfBytesThatAreNotThere)
{
	ScopedThrowingErrorHandler const errors;
	// Two bytes where a point takes eight.
	MotionComplexMessage const message = readBack<MotionComplexMessage>(MessageTestBytes::parse("07 00 00 00 FF FF 00 00"), true);
	EXPECT_TRUE(message.getPath().empty());
	EXPECT_EQ(errors.warnings().size(), 1u);
}

TEST(SessionMessagesTest, aTrackedEventAndACompletedQuestsRequestHaveTheirOwnLayouts)
{
	// The event packs its id and four zero bytes, and reading ignores whatever sits in those four.
	EXPECT_EQ(MessageTestBytes::hex(MessageTestBytes::pack(ServerTrackedEventMessage(5))), "05 00 00 00 00 00 00 00");
	EXPECT_EQ(readBack<ServerTrackedEventMessage>(MessageTestBytes::parse("05 00 00 00 12 34 56 78")).getEventId(), 5u);
	// The request is only the object id, little-endian.
	EXPECT_EQ(MessageTestBytes::hex(MessageTestBytes::pack(CompletedQuestsRequestMessage(0x01020304u))), "04 03 02 01");
	EXPECT_EQ(readBack<CompletedQuestsRequestMessage>(MessageTestBytes::parse("04 03 02 01")).getObjectId(), 0x01020304u);
}

TEST(SessionMessagesTest, aCompletedZoneCarriesNoFields)
{
	EXPECT_EQ(ZoneCompletedMessage().getType(), Crc::calculate("ZoneCompleted"));
	EXPECT_EQ(ZoneCompletedMessage::getStaticType(), Crc::calculate("ZoneCompleted"));
	// It packs to no bytes at all.
	EXPECT_EQ(MessageTestBytes::pack(ZoneCompletedMessage()), std::string());
	// Reading takes nothing, so bytes after it are left to the handler's report.
	std::string const extra = MessageTestBytes::parse("01");
	MessageReader reader("test", extra.data(), extra.size());
	ZoneCompletedMessage const message(reader);
	EXPECT_EQ(reader.getBytesRemaining(), 1u);
	EXPECT_FALSE(reader.hasFailed());
}

TEST(SessionMessagesTest, aMoveToCarriesItsTransformAsPositionAndPackedRotationBetweenItsValues)
{
	// Half a turn about the vertical axis: the rotation's y is dropped, everything else is 0.
	std::string const bytes = MessageTestBytes::parse(
		"0C 00 00 00  FE FF FF FF  04 00 'walk'"
		"  3F 80 00 00 C0 00 00 00 40 40 00 00  01 00 00 00"
		"  3F C0 00 00  07 00 00 00  F7 FF FF FF  C1 20 00 00");
	Transform const transform(Vector(1.0f, -2.0f, 3.0f), Quaternion(0.0f, 1.0f, 0.0f, 0.0f));
	// The order is object 12, value -2, the name as a two-byte length and its text, the position
	// as three floats, the packed rotation as four bytes, then A 1.5, B 7, C -9 and D -10.0.
	// Integers are little-endian while floats are written most significant byte first (1.5 as 3F
	// C0 00 00).
	MoveToMessage const sent(12, -2, CrcString("walk"), transform, 1.5f, 7, -9, -10.0f);
	EXPECT_EQ(MessageTestBytes::hex(MessageTestBytes::pack(sent)), MessageTestBytes::hex(bytes));

	MoveToMessage const read = readBack<MoveToMessage>(bytes);
	EXPECT_EQ(read.getObjectId(), 12);
	EXPECT_EQ(read.getValue(), -2);
	EXPECT_EQ(read.getName(), CrcString("walk"));
	EXPECT_EQ(read.getTransform().getPosition(), Vector(1.0f, -2.0f, 3.0f));
	// The object's forward axis is turned round.
	EXPECT_NEAR(read.getTransform().getAxisK().z, -1.0f, 1e-6f);
	EXPECT_EQ(read.getValueA(), 1.5f);
	EXPECT_EQ(read.getValueB(), 7);
	EXPECT_EQ(read.getValueC(), -9);
	EXPECT_EQ(read.getValueD(), -10.0f);
}

TEST(SessionMessagesTest, aMoveToCutShortFailsTheReader)
{
	ScopedThrowingErrorHandler const errors;
	// The payload stops after the first position float. The reader fails, but the object id read
	// before the cut is kept.
	MoveToMessage const message = readBack<MoveToMessage>(MessageTestBytes::parse("0C 00 00 00  FE FF FF FF  04 00 'walk'  3F 80 00 00"), true);
	EXPECT_EQ(message.getObjectId(), 12);
}
}
