// Every list of the catalogue's messages under a count that promises more than the payload
// holds: one warning, the reader failed, and no entry made of bytes that are not there (nor
// its template looked up).
#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/core/GameInstanceInfo.h"
#include "shared/core/JoinableDungeon.h"
#include "shared/graphics/EngineDebugDrawables.h"
#include "shared/guild/GuildMember.h"
#include "shared/guild/GuildRosterMessages.h"
#include "shared/leaderboard/LeaderboardMessages.h"
#include "shared/math/Transform.h"
#include "shared/math/Vector2d.h"
#include "shared/message/AbilityMessages.h"
#include "shared/message/AccountMessages.h"
#include "shared/message/AiMessages.h"
#include "shared/message/AuctionMessages.h"
#include "shared/message/CharacterMessages.h"
#include "shared/message/DungeonAccessMessages.h"
#include "shared/message/DungeonMessages.h"
#include "shared/message/FileTransferMessages.h"
#include "shared/message/InteractionMessages.h"
#include "shared/message/MessageReader.h"
#include "shared/message/MotionMessages.h"
#include "shared/message/QuestMessages.h"
#include "shared/message/SocialMessages.h"
#include "shared/message/StashMessages.h"
#include "shared/message/StoreMessages.h"
#include "shared/message/TradeMessages.h"
#include "shared/message/ZoneMessages.h"
#include "shared/player/CharacterListEntry.h"
#include "shared/player/PlayerMessages.h"
#include "shared/random/UniqueId.h"
#include "shared/time/Timestamp.h"

#include "MessageTestBytes.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace MessageListCountsTestNamespace
{
	// Every case builds its messages around this one fixed id, so a row's two messages differ only
	// in their list.
	UniqueId listCountsId() { return UniqueId("00112233-4455-6677-8899-aabbccddeeff"); }

	// One list of a message: the message with no entry and with one (alike otherwise), its
	// count's width, and how many entries a read message holds. The count is where the two
	// first differ; the entry's bytes are what the one adds, unless entryBytes says otherwise.
	struct ListCase
	{
		// Labels the row's trace, names the MessageReader, and is matched against "CharacterList"
		// to decide how many asset-name warnings a read may give.
		char const * name;
		// Its length bounds the scan for the first differing byte, so the count must start before
		// this payload ends.
		std::string none;
		// The bytes that get the lying count and are then cut short; they must be at least as long
		// as the count's offset plus its width and one entry.
		std::string one;
		// How many bytes, from the first difference on, are overwritten with 0xFF: 2 unless a row
		// passes another width, as CharacterList and DebugMotion pass 4.
		size_t countWidth;
		// Builds the message from the reader and returns its list's size, so how far the message's
		// own reading gets is what the test measures.
		std::function<size_t(MessageReader &)> readEntries;
		// Zero means the entry is the size difference between one and none; a nonzero value is
		// used when one adds bytes beyond the entry itself.
		size_t entryBytes = 0;
	};

	// Packs both messages with MessageTestBytes::pack and captures entries by value, so the
	// returned row keeps its own copy after the caller's std::function is gone; each read
	// constructs a Message from the reader and hands it to that copy.
	template <typename Message>
	ListCase listCase(char const * const name, Message const & none, Message const & one, std::function<size_t(Message const &)> const & entries, size_t const countWidth = 2, size_t const entryBytes = 0)
	{
		return ListCase{name, MessageTestBytes::pack(none), MessageTestBytes::pack(one), countWidth,
			[entries](MessageReader & reader) { return entries(Message(reader)); }, entryBytes};
	}

	// The single entry of every parameters list in the cases below.
	ParameterPair listCountsPair() { return ParameterPair{"a", "b"}; }

	// Gold is set with or without the item, so the two offers differ only by the added item.
	TradeOffer listCountsOffer(bool const withItem)
	{
		TradeOffer offer;
		if (withItem)
			offer.add(listCountsId(), 0x0A0B0C0Du);
		offer.setGold(5);
		return offer;
	}

	// Builds each row as a message with an empty list and the same message with one entry, all
	// other arguments repeated word for word. A row for a message with two lists, such as
	// ZoneStatus or AccountData, leaves the other list empty in both messages.
	std::vector<ListCase> listCases()
	{
		UniqueId const id = listCountsId();
		// Shared by every row whose list is getParameters; being generic, it converts to the
		// std::function each listCase instantiation asks for.
		auto parameters = [](auto const & message) { return message.getParameters().size(); };
		std::vector<ListCase> cases;
		cases.push_back(listCase<ZoneSetupMessage>("ZoneSetup", ZoneSetupMessage(0u, 7u, id, true, 3u, {}, 9u, true), ZoneSetupMessage(0u, 7u, id, true, 3u, {5u}, 9u, true),
			[](ZoneSetupMessage const & m) { return m.getZoneFlags().size(); }));
		cases.push_back(listCase<ZoneStatusMessage>("ZoneStatus teams", ZoneStatusMessage(25, {}, {}), ZoneStatusMessage(25, MessageMap{{CrcString("Red"), 3}}, {}),
			[](ZoneStatusMessage const & m) { return m.getTeamScores().size(); }));
		cases.push_back(listCase<ZoneStatusMessage>("ZoneStatus players", ZoneStatusMessage(25, {}, {}), ZoneStatusMessage(25, {}, {PlayerStatus{4, 1, "Ann", CrcString("Red")}}),
			[](ZoneStatusMessage const & m) { return m.getPlayers().size(); }));
		cases.push_back(listCase<AddPersistedAbilityEffectsMessage>("AddPersistedAbilityEffects", AddPersistedAbilityEffectsMessage(4u, {}), AddPersistedAbilityEffectsMessage(4u, {PersistedAbilityEffect{0x0A0B0C0Du, 1.0f}}),
			[](AddPersistedAbilityEffectsMessage const & m) { return m.getEffects().size(); }));
		cases.push_back(listCase<ResetAbilitiesMessage>("ResetAbilities", ResetAbilitiesMessage({}), ResetAbilitiesMessage({1u}),
			[](ResetAbilitiesMessage const & m) { return m.getAbilityNameCrcs().size(); }));
		// Parameter rows give one listCountsPair, so the entry is that pair's packed bytes.
		cases.push_back(listCase<ZoneLoginFailureMessage>("ZoneLoginFailure", ZoneLoginFailureMessage(1u, {}), ZoneLoginFailureMessage(1u, {listCountsPair()}), parameters));
		cases.push_back(listCase<AccountDataMessage>("AccountData flags", AccountDataMessage(1, 2, true, 3, 4, 5, 6, 7, Timestamp(8u), {}, {}), AccountDataMessage(1, 2, true, 3, 4, 5, 6, 7, Timestamp(8u), {3u}, {}),
			[](AccountDataMessage const & m) { return m.getAccountFlags().size(); }));
		cases.push_back(listCase<AccountDataMessage>("AccountData referrals", AccountDataMessage(1, 2, true, 3, 4, 5, 6, 7, Timestamp(8u), {}, {}),
			AccountDataMessage(1, 2, true, 3, 4, 5, 6, 7, Timestamp(8u), {}, {AccountReferralEntry{AccountReferral{"Bo", 1u, "a@b.c"}, 77}}),
			[](AccountDataMessage const & m) { return m.getReferrals().size(); }));
		cases.push_back(listCase<AddAccountFlagsMessage>("AddAccountFlags", AddAccountFlagsMessage({}), AddAccountFlagsMessage({3u}),
			[](AddAccountFlagsMessage const & m) { return m.getAccountFlags().size(); }));
		cases.push_back(listCase<RemoveAccountFlagsMessage>("RemoveAccountFlags", RemoveAccountFlagsMessage({}), RemoveAccountFlagsMessage({3u}),
			[](RemoveAccountFlagsMessage const & m) { return m.getAccountFlags().size(); }));
		cases.push_back(listCase<ZoneAccountModifyResponseMessage>("ZoneAccountModifyResponse", ZoneAccountModifyResponseMessage(1u, {}), ZoneAccountModifyResponseMessage(1u, {listCountsPair()}), parameters));
		cases.push_back(listCase<ZoneAccountRegisterResponseMessage>("ZoneAccountRegisterResponse", ZoneAccountRegisterResponseMessage(1u, {}, 1), ZoneAccountRegisterResponseMessage(1u, {listCountsPair()}, 1), parameters));
		cases.push_back(listCase<AdProviderMessage>("AdProvider", AdProviderMessage({}), AdProviderMessage({AdvertisingIdentifier{0x11111111u, "xyz"}}),
			[](AdProviderMessage const & m) { return m.getIdentifiers().size(); }));
		// A red line from (0, 0, 0) to (1, 0, 0): its tag, then its fields.
		cases.push_back(ListCase{"DebugAiBehavior", MessageTestBytes::parse("07 00 00 00 00 00"),
			MessageTestBytes::parse("07 00 00 00 01 00 'LINE' 00 00 FF FF 00 00 00 00 00 00 00 00 00 00 00 00 3F 80 00 00 00 00 00 00 00 00 00 00 00"), 2,
			[](MessageReader & reader) { return DebugAiBehaviorMessage(reader).getDrawables().size(); }});
		cases.push_back(listCase<AuctionSearchResponseMessage>("AuctionSearchResponse", AuctionSearchResponseMessage(20, 45, {}), AuctionSearchResponseMessage(20, 45, {AuctionSearchResult{id, 0x0A0B0C0Du, 500, "Ann", 3600}}),
			[](AuctionSearchResponseMessage const & m) { return m.getResults().size(); }));
		cases.push_back(listCase<AuctionPendingListResponseMessage>("AuctionPendingListResponse", AuctionPendingListResponseMessage({}), AuctionPendingListResponseMessage({PendingAuction{id, 1u, 2, 3}}),
			[](AuctionPendingListResponseMessage const & m) { return m.getAuctions().size(); }));
		cases.push_back(listCase<AuctionCompleteListResponseMessage>("AuctionCompleteListResponse", AuctionCompleteListResponseMessage({}), AuctionCompleteListResponseMessage({CompletedAuction{id, 1u, 2, "Bo"}}),
			[](AuctionCompleteListResponseMessage const & m) { return m.getAuctions().size(); }));
		// This row passes a count width of 4 where most rows keep the default of 2; the entry's
		// empty CrcString is what the asset-name check in the test relies on.
		cases.push_back(listCase<CharacterListMessage>("CharacterList", CharacterListMessage(-2, id, {}), CharacterListMessage(-2, id, {CharacterListEntry(id, CrcString(), "Zed", 12, 0)}),
			[](CharacterListMessage const & m) { return m.getCharacters().size(); }, 4));
		cases.push_back(listCase<CharacterCreateFailureMessage>("CharacterCreateFailure", CharacterCreateFailureMessage(5u, {}), CharacterCreateFailureMessage(5u, {listCountsPair()}), parameters));
		cases.push_back(listCase<CreateCharacterMessage>("CreateCharacter", CreateCharacterMessage(2, {}, "Kai"), CreateCharacterMessage(2, MessageMap{{CrcString("hair"), 3}}, "Kai"),
			[](CreateCharacterMessage const & m) { return m.getCustomizations().size(); }));
		cases.push_back(listCase<CustomizeCharacterMessage>("CustomizeCharacter", CustomizeCharacterMessage(id, {}), CustomizeCharacterMessage(id, MessageMap{{CrcString("face"), 1}}),
			[](CustomizeCharacterMessage const & m) { return m.getCustomizations().size(); }));
		cases.push_back(listCase<CustomizeCharacterResponseMessage>("CustomizeCharacterResponse", CustomizeCharacterResponseMessage(1u, {}), CustomizeCharacterResponseMessage(1u, {listCountsPair()}), parameters));
		cases.push_back(listCase<RenameCharacterResponseMessage>("RenameCharacterResponse", RenameCharacterResponseMessage(1u, {}), RenameCharacterResponseMessage(1u, {listCountsPair()}), parameters));
		cases.push_back(listCase<DungeonAccessDataRequestMessage>("DungeonAccessDataRequest", DungeonAccessDataRequestMessage({}), DungeonAccessDataRequestMessage({9u}),
			[](DungeonAccessDataRequestMessage const & m) { return m.getDungeonIds().size(); }));
		cases.push_back(listCase<DungeonAccessDataResponseMessage>("DungeonAccessDataResponse", DungeonAccessDataResponseMessage({}),
			DungeonAccessDataResponseMessage(DungeonAccessDataResponseMessage::AccessData{{3u, DungeonAccessData{0x0A0B0C0Du, {ParameterPair{"%L", "12"}}}}}),
			[](DungeonAccessDataResponseMessage const & m) { return m.getAccessData().size(); }));
		cases.push_back(listCase<JoinableDungeonsMessage>("GetJoinableDungeons", JoinableDungeonsMessage({}), JoinableDungeonsMessage({JoinableDungeon("Game", GameInstanceInfo(1, 2, id, false, 3, true), 4u, 0.75f, 5u, 6)}),
			[](JoinableDungeonsMessage const & m) { return m.getGames().size(); }));
		cases.push_back(listCase<GameJoinResponseMessage>("GameJoinResponse", GameJoinResponseMessage(1u, {}), GameJoinResponseMessage(1u, {listCountsPair()}), parameters));
		cases.push_back(listCase<FilePartMessage>("FilePart", FilePartMessage(CrcString("misc/a.txt"), 0, {}), FilePartMessage(CrcString("misc/a.txt"), 0, {7}),
			[](FilePartMessage const & m) { return m.getData().size(); }));
		cases.push_back(listCase<ConversationNpcRequestMessage>("ConversationNpcRequestMessage", ConversationNpcRequestMessage(5u, -2, {}), ConversationNpcRequestMessage(5u, -2, {1}),
			[](ConversationNpcRequestMessage const & m) { return m.getResponseIds().size(); }));
		// DebugMotion's path count is also 4 bytes wide, while MotionComplex's path below keeps
		// the default 2.
		cases.push_back(listCase<DebugMotionMessage>("DebugMotion", DebugMotionMessage(5u, Transform(), {}), DebugMotionMessage(5u, Transform(), {Vector2d(1.0f, 2.0f)}),
			[](DebugMotionMessage const & m) { return m.getPath().size(); }, 4));
		cases.push_back(listCase<MotionComplexMessage>("MotionComplex", MotionComplexMessage(7u, {}, Vector2d(1.0f, -2.0f)), MotionComplexMessage(7u, {Vector2d(1.0f, 2.0f)}, Vector2d(1.0f, -2.0f)),
			[](MotionComplexMessage const & m) { return m.getPath().size(); }));
		cases.push_back(listCase<CompletedQuestsResponseMessage>("CompletedQuestsResponse", CompletedQuestsResponseMessage(9u, {}), CompletedQuestsResponseMessage(9u, {{5u, 3}}),
			[](CompletedQuestsResponseMessage const & m) { return m.getCompletedQuests().size(); }));
		cases.push_back(listCase<QuestAvailabilityMessage>("QuestAvailability", QuestAvailabilityMessage({}, 7u), QuestAvailabilityMessage({1u}, 7u),
			[](QuestAvailabilityMessage const & m) { return m.getAvailableQuests().size(); }));
		cases.push_back(listCase<FriendListSegmentMessage>("FriendList", FriendListSegmentMessage({}), FriendListSegmentMessage({FriendInfo{id, "Ann", 2, 30, false}}),
			[](FriendListSegmentMessage const & m) { return m.getFriends().size(); }));
		cases.push_back(listCase<IgnoreListMessage>("IgnoreList", IgnoreListMessage({}), IgnoreListMessage({"Bc"}),
			[](IgnoreListMessage const & m) { return m.getNames().size(); }));
		cases.push_back(listCase<StashContentsMessage>("StashContents", StashContentsMessage({}), StashContentsMessage({StashItem{id, 0x11u}}),
			[](StashContentsMessage const & m) { return m.getItems().size(); }));
		cases.push_back(listCase<PlatinumLogDataResponseMessage>("PlatinumLogDataResponse", PlatinumLogDataResponseMessage({}, 1), PlatinumLogDataResponseMessage({PurchaseLogEntry{7u, "Gems", -100}}, 1),
			[](PlatinumLogDataResponseMessage const & m) { return m.getEntries().size(); }));
		// An offer's item comes with its template in a second list: the entry is the id alone.
		cases.push_back(listCase<TradeReconfirmMessage>("TradeReconfirm", TradeReconfirmMessage(9u, listCountsOffer(false), TradeOffer()), TradeReconfirmMessage(9u, listCountsOffer(true), TradeOffer()),
			[](TradeReconfirmMessage const & m) { return m.getOwnOffer().getItemIds().size(); }, 2, UniqueId::cms_size));
		cases.push_back(listCase<GuildRosterSegmentMessage>("GuildRosterSegment", GuildRosterSegmentMessage(id, {}), GuildRosterSegmentMessage(id, {GuildMember(id, "Ann", 2, 30, -1, true, GameInstanceInfo())}),
			[](GuildRosterSegmentMessage const & m) { return m.getMembers().size(); }));
		cases.push_back(listCase<LeaderboardResponseMessage>("LeaderboardResponse", LeaderboardResponseMessage(1u, 0u, {}), LeaderboardResponseMessage(1u, 0u, {LeaderboardEntry{"Ann", "1200"}}),
			[](LeaderboardResponseMessage const & m) { return m.getEntries().size(); }));
		cases.push_back(listCase<AddAchievementsMessage>("AddAchievements", AddAchievementsMessage(1u, {}), AddAchievementsMessage(1u, {2u}),
			[](AddAchievementsMessage const & m) { return m.getAchievements().size(); }));
		cases.push_back(listCase<AddTitlesMessage>("AddTitles", AddTitlesMessage(1u, {}), AddTitlesMessage(1u, {2u}),
			[](AddTitlesMessage const & m) { return m.getTitles().size(); }));
		cases.push_back(listCase<SetAvatarPageCustomizationMessage>("SetAvatarPageCustomization", SetAvatarPageCustomizationMessage(9u, {}), SetAvatarPageCustomizationMessage(9u, {{7u, 1u}}),
			[](SetAvatarPageCustomizationMessage const & m) { return m.getCustomization().size(); }));
		return cases;
	}

	// SetUp installs the engine debug drawables before each test's reads and TearDown runs the
	// exit chain after each test.
	class MessageListCountsTest : public ::testing::Test
	{
	protected:
		void SetUp() override { EngineDebugDrawables::install(); }
		void TearDown() override { ExitChain::run(); }
	};
}

using namespace MessageListCountsTestNamespace;

// For every row the count is found, made as large as its width allows, and the payload is cut
// three ways; each read must fail with one warning and build no entry from missing bytes.
TEST_F(MessageListCountsTest, aCountPastThePayloadGivesOneWarningAndNoEntryOfBytesThatAreNotThere)
{
	for (ListCase const & row : listCases())
	{
		SCOPED_TRACE(row.name);
		// Scans for the first byte where the two payloads differ. For DebugAiBehavior none is 07
		// 00 00 00 00 00 and one begins 07 00 00 00 01 00, so offset stops at 4.
		size_t offset = 0;
		while (offset < row.none.size() && row.none[offset] == row.one[offset])
			++offset;
		// If none were a prefix of one, there would be no count to lie about, so the row stops
		// here.
		ASSERT_LT(offset, row.none.size());
		// Without an override, DebugAiBehavior's entry is one.size() - 6, everything after its
		// six-byte empty message.
		size_t const entryBytes = row.entryBytes ? row.entryBytes : row.one.size() - row.none.size();
		// One past the first entry: count start plus its width plus the entry. For
		// DebugAiBehavior, 4 + 2 + (one.size() - 6) equals one.size(), so its first and last cuts
		// have the same length.
		size_t const entryEnd = offset + row.countWidth + entryBytes;
		// A wrong width or override that puts the entry past the payload stops the row before any
		// cut is taken.
		ASSERT_LE(entryEnd, row.one.size());
		// The largest count of the list's width.
		std::string lying = row.one;
		// Setting each count byte to 0xFF gives the largest count whatever the byte order.
		for (size_t i = 0; i < row.countWidth; ++i)
			lying[offset + i] = '\xFF';

		// A truncation of the lying payload, with the number of entries the read must produce.
		struct Cut
		{
			// Added to the trace so a failure names the cut.
			char const * what;
			// Bytes kept from the start of the lying payload.
			size_t length;
			// Entries made; fields after the list may be read as entries where the whole payload is there.
			int entries;
		};
		// At entryEnd one whole entry follows the count, so one entry is made and the next runs
		// out; at entryEnd - 1 the first entry is a byte short, so none is made; the whole message
		// keeps trailing fields, so its count goes unchecked.
		Cut const cuts[] = {
			{"the payload ends after the entry", entryEnd, 1},
			{"the payload ends inside the entry", entryEnd - 1, 0},
			{"the whole message", lying.size(), -1},
		};
		for (Cut const & cut : cuts)
		{
			SCOPED_TRACE(cut.what);
			// Only the first cut.length bytes reach the reader; the rest of lying is not seen.
			std::string const bytes = lying.substr(0, cut.length);
			// Declared inside the loop, so each cut gets its own handler and its warning counts
			// cover this read alone.
			ScopedThrowingErrorHandler errors;
			// The reader gets the row's name with the cut bytes and their length.
			MessageReader reader(row.name, bytes.data(), bytes.size());
			// Every row reads through its message's own constructor, so this is the list size that
			// constructor leaves after running out of bytes.
			size_t const entries = row.readEntries(reader);
			// The count promises more entries than any cut holds, so even the whole message must
			// leave the reader failed.
			EXPECT_TRUE(reader.hasFailed());
			// -1 marks the whole-message cut, whose count is not checked.
			if (cut.entries >= 0)
				EXPECT_EQ(entries, static_cast<size_t>(cut.entries));
			// Only an entry made looks up its template: a character's CRC of 0 names none.
			size_t const assetWarnings = errors.countWarningsContaining("Unable to determine asset name");
			// For CharacterList this is 1 at entryEnd and 0 at entryEnd - 1; every other row must
			// give none.
			EXPECT_EQ(assetWarnings, std::string(row.name) == "CharacterList" ? entries : 0u);
			// Exactly one other warning must remain; on failure all warnings are printed, so extra
			// or missing ones can be seen.
			EXPECT_EQ(errors.warnings().size() - assetWarnings, 1u) << ::testing::PrintToString(errors.warnings());
		}
	}
}
