// What the catalogue's messages make of payloads that are short, oversized or unusual, and
// the object-creation message with its baselines.
#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"
#include "shared/math/Quaternion.h"
#include "shared/math/Transform.h"
#include "shared/math/Vector.h"
#include "shared/guild/GuildMember.h"
#include "shared/guild/GuildRank.h"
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
#include "shared/random/UniqueId.h"

#include "MessageTestBytes.h"
#include "testSupport/AllocationCounter.h"
#include "testSupport/CountingErrorHandler.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

// This file is compiled together with others of its folder: its names stay apart.
namespace MessageCatalogueReadingTestScope
{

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

TEST(MessageCatalogueReading, anOversizedCharacterCountKeepsTheEntrySentBuildsNoOtherAndFailsTheReader)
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
	// The one entry (room for at most what the bytes could hold), nothing in proportion to the count.
	EXPECT_LE(messageAllocations, 2u);
	ASSERT_EQ(message.getCharacters().size(), 1u);
	EXPECT_EQ(message.getCharacters()[0].getName(), "Zed");
	EXPECT_EQ(message.getCharacters()[0].getLevel(), 12u);
	EXPECT_EQ(message.getListValue(), -1);
	EXPECT_TRUE(reader.hasFailed());
}

TEST(MessageCatalogueReading, aListCountBeyondThePayloadKeepsTheWholeEntriesSentMakesNoOtherAndFailsTheReader)
{
	UniqueId const id(std::string("00112233-4455-6677-8899-aabbccddeeff"));
	auto const withCount = [](std::string bytes, size_t const offset, uint32 const count, size_t const width) {
		for (size_t i = 0; i < width; ++i)
			bytes[offset + i] = static_cast<char>((count >> (8 * i)) & 0xff);
		return bytes;
	};
	std::string const characters = pack(CharacterListMessage(-1, id, {CharacterListEntry(id, CrcString(), "Ann", 3, 0), CharacterListEntry(id, CrcString(), "Bo", 4, 0)}));
	std::string const member = pack(GuildRosterSegmentMessage(id, {GuildMember(id, "Cy", 2, 9, GuildRank::cms_noRank, true, GameInstanceInfo())}));
	std::string const rows = pack(LeaderboardResponseMessage(1, 0, {{"Ann", "5"}, {"Bob", "7"}}));
	std::string const oneCharacter = pack(CharacterListMessage(-1, id, {CharacterListEntry(id, CrcString(), "Zed", 12, 0)}));
	std::string const longNamed = pack(CharacterListMessage(-1, id, {CharacterListEntry(id, CrcString(), std::string(20, 'n'), 12, 0)}));
	struct Case
	{
		char const * name;
		std::string bytes;
		std::vector<std::string> entries;
		bool failed;
		char const * warning;
	};
	Case const cases[] = {
		// A count of 4 and two entries: both are kept, no phantom entries follow, and the
		// reader has failed though the payload ends on an entry's boundary.
		{"CharacterList", withCount(characters, 20, 4, 4), {"Ann", "Bo"}, true, "CharacterList: list count 4 ends with the payload after 2 entries"},
		{"GuildRosterSegment", withCount(member, 16, 300, 2), {"Cy"}, true, "GuildRosterSegment: list count 300 ends with the payload after 1 entries"},
		// The second entry cut to one byte, too few for any entry: it is not made.
		{"LeaderboardResponse", rows.substr(0, rows.size() - 5), {"Ann"}, true, "LeaderboardResponse: list count 2 ends with the payload after 1 entries"},
		// The second name runs past the end (its last letter and the value missing): the entry
		// is not made, and the read past the end is the one warning.
		{"LeaderboardResponse", rows.substr(0, rows.size() - 3), {"Ann"}, true, "LeaderboardResponse: read past end of message"},
		// The one entry cut short of its fewest bytes: not made.
		{"CharacterList", oneCharacter.substr(0, oneCharacter.size() - 10), {}, true, "CharacterList: list count 1 ends with the payload after 0 entries"},
		// Its name runs past the end: not made, nor its template looked up.
		{"CharacterList", withCount(longNamed, 20, 0xFFFFFFFFu, 4).substr(0, longNamed.size() - 9), {}, true, "CharacterList: read past end of message"},
	};
	for (Case const & row : cases)
	{
		SCOPED_TRACE(row.name);
		ScopedThrowingErrorHandler errors;
		MessageReader reader(row.name, row.bytes.data(), row.bytes.size());
		std::vector<std::string> names;
		if (std::string(row.name) == "CharacterList")
		{
			CharacterListMessage const message(reader);
			for (CharacterListEntry const & entry : message.getCharacters())
				names.push_back(entry.getName());
		}
		else if (std::string(row.name) == "GuildRosterSegment")
		{
			GuildRosterSegmentMessage const message(reader);
			for (GuildMember const & entry : message.getMembers())
				names.push_back(entry.getName());
		}
		else
		{
			LeaderboardResponseMessage const message(reader);
			for (LeaderboardEntry const & entry : message.getEntries())
				names.push_back(entry.characterName);
		}
		EXPECT_EQ(names, row.entries);
		EXPECT_EQ(reader.hasFailed(), row.failed);
		// One warning tells where the payload ended; beside it only the entries made look up
		// their template (CRC 0 names none).
		size_t const assetWarnings = errors.countWarningsContaining("Unable to determine asset name");
		EXPECT_EQ(assetWarnings, std::string(row.name) == "CharacterList" ? names.size() : 0u);
		EXPECT_EQ(errors.warnings().size() - assetWarnings, 1u) << ::testing::PrintToString(errors.warnings());
		EXPECT_EQ(errors.countWarningsContaining(row.warning), 1u) << ::testing::PrintToString(errors.warnings());
		// One report of the list's end at most: none where the count was reached.
		EXPECT_EQ(errors.countWarningsContaining("list count"), std::string(row.warning).find("list count") != std::string::npos ? 1u : 0u);
	}
}

TEST(MessageCatalogueReading, listsWhoseCountOutrunsTheirEntriesKeepWhatWasSentAndFailTheReader)
{
	struct Case
	{
		char const * name;
		char const * bytes;
		size_t entries;
		bool failed;
		size_t warnings;
	};
	// Each count promises more than the bytes hold.
	Case const cases[] =
	{
		{"FriendList", "02 00" ID_A "03 00 'Ann' 02 1E 00", 1, true, 1},
		{"FriendList", "FF FF" ID_A "03 00 'Ann' 02 1E 00", 1, true, 1},
		{"StashContents", "02 00" ID_A "11 00 00 00", 1, true, 1},
		{"AuctionPendingListResponse", "02 00" ID_A "01 00 00 00 02 00 00 00 03 00 00 00", 1, true, 1},
		{"FilePart", "0A 00 'misc/a.txt' 00 00 00 00 04 00 01 02 03", 3, true, 1},
		// A byte list always ends on an entry's boundary.
		{"FilePart", "0A 00 'misc/a.txt' 00 00 00 00 FF FF 00 01 02 03 04 05 06 07 08 09", 10, true, 1},
		// Two bytes where a team's score takes six: no entry, and the player list that follows
		// reads as empty without a further warning.
		{"ZoneStatus", "19 00 00 00 FF FF 00 00", 0, true, 1},
	};
	for (Case const & row : cases)
	{
		SCOPED_TRACE(row.name);
		ScopedThrowingErrorHandler errors;
		std::string const bytes = MessageTestBytes::parse(row.bytes);
		MessageReader reader(row.name, bytes.data(), bytes.size());
		std::string const name(row.name);
		size_t entries = 0;
		if (name == "FriendList")
			entries = FriendListSegmentMessage(reader).getFriends().size();
		else if (name == "StashContents")
			entries = StashContentsMessage(reader).getItems().size();
		else if (name == "AuctionPendingListResponse")
			entries = AuctionPendingListResponseMessage(reader).getAuctions().size();
		else if (name == "FilePart")
			entries = FilePartMessage(reader).getData().size();
		else
			entries = ZoneStatusMessage(reader).getTeamScores().size();
		EXPECT_EQ(entries, row.entries);
		EXPECT_EQ(reader.hasFailed(), row.failed);
		EXPECT_EQ(errors.warnings().size(), row.warnings) << ::testing::PrintToString(errors.warnings());
		EXPECT_EQ(errors.countWarningsContaining("list count"), 1u);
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

	// A count past the bytes keeps the pair sent, makes no other and fails the reader.
	ScopedThrowingErrorHandler errors;
	std::string const shortBytes = MessageTestBytes::parse("09 00 00 00 FF FF 01 00 00 00 02 00 00 00");
	MessageReader shortReader("SetAvatarPageCustomization", shortBytes.data(), shortBytes.size());
	EXPECT_EQ(SetAvatarPageCustomizationMessage(shortReader).getCustomization(), (SetAvatarPageCustomizationMessage::Customization{{1u, 2u}}));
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

TEST(MessageCatalogueReading, quickJoinWithoutASpawnLocationSendsZero)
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
}
