// What the catalogue's messages make of payloads that are short, oversized or unusual, and
// the object-creation message with its baselines.
#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"
#include "shared/math/Quaternion.h"
#include "shared/math/Transform.h"
#include "shared/math/Vector.h"
#include "shared/guild/GuildRosterMessages.h"
#include "shared/leaderboard/LeaderboardMessages.h"
#include "shared/message/AccountMessages.h"
#include "shared/message/AuctionMessages.h"
#include "shared/message/BufferedMessageWriter.h"
#include "shared/message/CharacterMessages.h"
#include "shared/message/CodeVersion.h"
#include "shared/message/CombatMessages.h"
#include "shared/message/CreateObjectMessage.h"
#include "shared/message/DungeonMessages.h"
#include "shared/message/FileTransferMessages.h"
#include "shared/message/MessageReader.h"
#include "shared/message/SocialMessages.h"
#include "shared/message/StashMessages.h"
#include "shared/message/StoreMessages.h"
#include "shared/message/ZoneMessages.h"
#include "shared/player/PlayerMessages.h"
#include "shared/random/Random.h"

#include "MessageTestBytes.h"
#include "testSupport/AllocationCounter.h"
#include "testSupport/CountingErrorHandler.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace MessageCatalogueReadingTestNamespace
{
	std::string pack(MessageBase const & message)
	{
		BufferedMessageWriter writer;
		message.pack(writer);
		return writer.getSize() == 0 ? std::string() : std::string(reinterpret_cast<char const *>(writer.getData()), writer.getSize());
	}

	#define ID_A " 00 11 22 33 44 55 66 77 88 99 AA BB CC DD EE FF "
}

using namespace MessageCatalogueReadingTestNamespace;

// ======================================================================

TEST(MessageCatalogueReading, aShortPayloadLeavesWhatAReadPastTheEndGivesNotTheDefault)
{
	ScopedThrowingErrorHandler errors;
	{
		// Ends after the network id: the exit-effect flag reads as 0, not its default 1.
		std::string const bytes = MessageTestBytes::parse("09 00 00 00");
		MessageReader reader("DestroyObject", bytes.data(), bytes.size());
		DestroyObjectMessage const message(reader);
		EXPECT_EQ(message.getNetworkId(), 9u);
		EXPECT_EQ(message.getUseExitEffect(), 0);
		EXPECT_TRUE(reader.hasFailed());
	}
	{
		std::string const bytes;
		MessageReader reader("CharacterList", bytes.data(), bytes.size());
		CharacterListMessage const message(reader);
		EXPECT_EQ(message.getListValue(), 0);
		EXPECT_TRUE(message.getCharacters().empty());
		EXPECT_TRUE(reader.hasFailed());
	}
	{
		// Ends before the account kind: 0, not its default 4.
		std::string const bytes = MessageTestBytes::parse("00 00 00 00 00 00");
		MessageReader reader("ZoneAccountRegisterResponse", bytes.data(), bytes.size());
		ZoneAccountRegisterResponseMessage const message(reader);
		EXPECT_EQ(message.getAccountKind(), 0);
		EXPECT_TRUE(reader.hasFailed());
	}
	// One warning per reader.
	EXPECT_EQ(errors.warnings().size(), 3u);
}

TEST(MessageCatalogueReading, anOversizedCharacterCountIsRefusedBeforeAnythingIsBuilt)
{
	// Four billion characters promised after the fixed fields, one there.
	std::string const bytes = MessageTestBytes::parse("FF FF FF FF" ID_A "FF FF FF FF" ID_A "04 03 02 01 03 00 'Zed' 0C 00 00 00 FF FF FF FF");
	MessageReader reader("CharacterList", bytes.data(), bytes.size());
	ScopedCountingErrorHandler errors;
	// Once the engine's memory tracker exists (an earlier test in this process made it), each
	// warning is also kept in the warning collector; only the message's own allocations count.
	bool const collected = ErrorReporter::getCollectWarnings();
	ErrorReporter::setCollectWarnings(false);
	AllocationCounter allocations;
	CharacterListMessage const message(reader);
	std::size_t const messageAllocations = allocations.getAllocations();
	ErrorReporter::setCollectWarnings(collected);
	EXPECT_EQ(messageAllocations, 0u);
	EXPECT_EQ(errors.warnings, 1);
	EXPECT_TRUE(message.getCharacters().empty());
	EXPECT_EQ(message.getListValue(), -1);
	EXPECT_TRUE(reader.hasFailed());
}

TEST(MessageCatalogueReading, oversizedRosterAndLeaderboardCountsAreRefusedBeforeAnythingIsBuilt)
{
	// 1000 members promised with 60 bytes left (a member takes at least 52), and 1000 rows
	// with 8 bytes left (a row takes at least 4).
	std::string const segment = MessageTestBytes::parse(ID_A "E8 03") + std::string(60, '\0');
	std::string const response = MessageTestBytes::parse("01 00 00 00 00 00 00 00 E8 03") + std::string(8, '\0');
	ScopedCountingErrorHandler errors;
	bool const collected = ErrorReporter::getCollectWarnings();
	ErrorReporter::setCollectWarnings(false);
	MessageReader segmentReader("GuildRosterSegment", segment.data(), segment.size());
	MessageReader responseReader("LeaderboardResponse", response.data(), response.size());
	AllocationCounter allocations;
	GuildRosterSegmentMessage const roster(segmentReader);
	LeaderboardResponseMessage const leaderboard(responseReader);
	std::size_t const messageAllocations = allocations.getAllocations();
	ErrorReporter::setCollectWarnings(collected);
	EXPECT_EQ(messageAllocations, 0u);
	EXPECT_EQ(errors.warnings, 2);
	EXPECT_TRUE(roster.getMembers().empty());
	EXPECT_TRUE(segmentReader.hasFailed());
	EXPECT_TRUE(leaderboard.getEntries().empty());
	EXPECT_TRUE(responseReader.hasFailed());
}

TEST(MessageCatalogueReading, listsWhoseEntriesCannotFitAreRefused)
{
	struct Case
	{
		char const * name;
		char const * bytes;
	};
	// Each count promises one entry more than the bytes can hold at the entry's smallest size.
	Case const cases[] =
	{
		{"FriendList", "02 00" ID_A "03 00 'Ann' 02 1E 00"},
		{"StashContents", "02 00" ID_A "11 00 00 00"},
		{"AuctionPendingListResponse", "02 00" ID_A "01 00 00 00 02 00 00 00 03 00 00 00"},
		{"FilePart", "0A 00 'misc/a.txt' 00 00 00 00 04 00 01 02 03"},
		{"ZoneStatus", "19 00 00 00 FF FF 00 00"},
	};
	for (Case const & row : cases)
	{
		SCOPED_TRACE(row.name);
		ScopedThrowingErrorHandler errors;
		std::string const bytes = MessageTestBytes::parse(row.bytes);
		MessageReader reader(row.name, bytes.data(), bytes.size());
		std::string const name(row.name);
		if (name == "FriendList")
			EXPECT_TRUE(FriendListSegmentMessage(reader).getFriends().empty());
		else if (name == "StashContents")
			EXPECT_TRUE(StashContentsMessage(reader).getItems().empty());
		else if (name == "AuctionPendingListResponse")
			EXPECT_TRUE(AuctionPendingListResponseMessage(reader).getAuctions().empty());
		else if (name == "FilePart")
			EXPECT_TRUE(FilePartMessage(reader).getData().empty());
		else
			EXPECT_TRUE(ZoneStatusMessage(reader).getTeamScores().empty());
		EXPECT_TRUE(reader.hasFailed());
		EXPECT_EQ(errors.warnings().size(), 1u);
	}
}

TEST(MessageCatalogueReading, halfFloatAmountsConvertWhenUsed)
{
	std::string const bytes = MessageTestBytes::parse("03 00 00 00 00 3C 04 00 00 00 01");
	MessageReader reader("ApplyHealthDamage", bytes.data(), bytes.size());
	ApplyHealthDamageMessage const message(reader);
	EXPECT_EQ(message.getAmountBits(), 0x3C00);
	EXPECT_EQ(message.getAmount(), 1.0f);
	EXPECT_EQ(ApplyHealthDamageMessage(1u, 0, 2u, false).getAmount(), 0.0f);
	EXPECT_EQ(ApplyHealthDamageMessage(1u, 0xC500, 2u, false).getAmount(), -5.0f);
}

TEST(MessageCatalogueReading, aRepeatedTeamNameKeepsTheScoreReadLast)
{
	std::string const bytes = MessageTestBytes::parse("00 00 00 00 02 00 03 00 'Red' 01 00 00 00 03 00 'Red' 07 00 00 00 00 00");
	MessageReader reader("ZoneStatus", bytes.data(), bytes.size());
	ZoneStatusMessage const message(reader);
	ASSERT_EQ(message.getTeamScores().size(), 1u);
	EXPECT_EQ(message.getTeamScores().at(CrcString("Red")), 7);
	EXPECT_FALSE(reader.hasFailed());
}

TEST(MessageCatalogueReading, aRepeatedAvatarPageKeyKeepsTheValueReadLastAndKeysCompareUnsigned)
{
	std::string const bytes = MessageTestBytes::parse("09 00 00 00 03 00 03 00 00 00 01 00 00 00 00 00 00 80 02 00 00 00 03 00 00 00 09 00 00 00");
	MessageReader reader("SetAvatarPageCustomization", bytes.data(), bytes.size());
	SetAvatarPageCustomizationMessage const message(reader);
	EXPECT_EQ(message.getCustomization(), (SetAvatarPageCustomizationMessage::Customization{{3u, 9u}, {0x80000000u, 2u}}));
	EXPECT_FALSE(reader.hasFailed());
	EXPECT_EQ(pack(message), MessageTestBytes::parse("09 00 00 00 02 00 03 00 00 00 09 00 00 00 00 00 00 80 02 00 00 00"));

	// A count past the bytes builds nothing.
	ScopedThrowingErrorHandler errors;
	std::string const shortBytes = MessageTestBytes::parse("09 00 00 00 FF FF 01 00 00 00 02 00 00 00");
	MessageReader shortReader("SetAvatarPageCustomization", shortBytes.data(), shortBytes.size());
	EXPECT_TRUE(SetAvatarPageCustomizationMessage(shortReader).getCustomization().empty());
	EXPECT_TRUE(shortReader.hasFailed());
}

TEST(MessageCatalogueReading, theFriendListBracketIgnoresAnyBytes)
{
	std::string const bytes = MessageTestBytes::parse("01 02 03");
	MessageReader reader("FriendListBegin", bytes.data(), bytes.size());
	FriendListBeginMessage const message(reader);
	EXPECT_EQ(pack(message), "");
	EXPECT_FALSE(reader.hasFailed());
}

TEST(MessageCatalogueReading, theNotificationDelayIsASignedTimeSpan)
{
	// The delay travels as a TimeSpan: 8 bytes of signed seconds.
	std::string const bytes = MessageTestBytes::parse("03 00 00 00 00 00 FF FF FF FF FF FF FF FF");
	MessageReader reader("ScheduleLocalNotification", bytes.data(), bytes.size());
	ScheduleLocalNotificationMessage const message(reader);
	EXPECT_EQ(message.getDelay().getTotalSeconds(), -1);
	EXPECT_FALSE(reader.hasFailed());
}

TEST(MessageCatalogueReading, quickJoinWithoutADungeonSendsZero)
{
	QuickJoinSpecificDungeonMessage const message(CrcString("Main"), CrcString());
	EXPECT_EQ(MessageTestBytes::hex(pack(message)), "75 1C 71 BB 00 00 00 00");
}

TEST(MessageCatalogueReading, scrambledReferralsCarryTheGeneratorsCurrentState)
{
	Random::setSeed(1);
	ZoneReferralAddRequestMessage const message(AccountReferral{"", 0u, "x"});
	std::string const bytes = pack(message);
	// Status, then the address and the name with seed 1 each, the name of length 0.
	ASSERT_EQ(bytes.size(), 4u + 7u + 6u);
	EXPECT_EQ(MessageTestBytes::hex(bytes.substr(4, 6)), "01 00 00 00 01 00");
	EXPECT_EQ(MessageTestBytes::hex(bytes.substr(11)), "01 00 00 00 00 00");
	EXPECT_EQ(Random::getSeed(), 1);

	MessageReader reader("ZoneReferralAddRequest", bytes.data(), bytes.size());
	EXPECT_EQ(ZoneReferralAddRequestMessage(reader).getReferral(), (AccountReferral{"", 0u, "x"}));
}

TEST(MessageCatalogueReading, createObjectLeavesTheReaderAtTheBaselines)
{
	Quaternion const rotation(0.5f, 0.5f, 0.5f, 0.5f);
	CreateObjectMessage built(0x01020304u, 0xAABBCCDDu, Transform(Vector(1.0f, 2.0f, 3.0f), rotation));
	built.getBaselines() << static_cast<uint16>(0xBEEF);
	std::string const bytes = pack(built);
	// 24 fixed bytes, the rotation with w dropped and three magnitudes of 256, then the baselines.
	EXPECT_EQ(MessageTestBytes::hex(bytes), "04 03 02 01 DD CC BB AA 3F 80 00 00 40 00 00 00 40 40 00 00 03 04 10 40 EF BE");

	MessageReader reader("CreateObject", bytes.data(), bytes.size());
	CreateObjectMessage const read(reader);
	EXPECT_EQ(read.getNetworkId(), 0x01020304u);
	EXPECT_EQ(read.getObjectTemplateCrc(), 0xAABBCCDDu);
	EXPECT_EQ(read.getTransform().getPosition(), Vector(1.0f, 2.0f, 3.0f));
	EXPECT_TRUE(read.getTransform().isApproximately(Transform(Vector(1.0f, 2.0f, 3.0f), rotation), 0.01f));
	ASSERT_EQ(reader.getBytesRemaining(), 2u);
	uint16 baselines = 0;
	reader >> baselines;
	EXPECT_EQ(baselines, 0xBEEF);
	EXPECT_FALSE(reader.hasFailed());
}

TEST(MessageCatalogueReading, theCodeVersionIsLoggedOnce)
{
	ScopedThrowingErrorHandler errors;
	EXPECT_EQ(CodeVersion::getCodeVersion(), 62020);
	CodeVersion::log();
	ASSERT_EQ(errors.informations().size(), 1u);
	EXPECT_NE(errors.informations()[0].find("CodeVersion: 62020"), std::string::npos);
}
