/*
 * Tests of the session's account model, a TestDynamicData made by makeSession, as the session's
 * events and the zone server's frames reach it: account data and flags, the stash, the character
 * list and the ad network, the guild roster and its order, leaderboards, guild invitations,
 * tracked and game events, renaming and pending requests. Most tests fire events straight on the
 * session's event context; those that need the wire call connect first and then use serverSends,
 * which waits on a predicate, or nextFrame and expectNothingSent to read what the client sent. The
 * helpers build referrals, guild members, character entries and roster bytes in the shapes the
 * events and frames carry.
 */
#include "SessionTopicsFixture.h"

#include "shared/core/GameEventTable.h"
#include "shared/player/PlayerEvents.h"

#include "shared/AuthAccountFlagTable.h"
#include "shared/message/MessageRecords.h"
#include "shared/time/Timestamp.h"
#include "shared/userInterface/IsAdminQuery.h"
#include "shared/userInterface/UiParameterTable.h"

using namespace SessionTestKitNamespace;

namespace SessionAccountTestNamespace
{
	// A referral entry of the four fields the model reads; the test of account data shows the
	// status, not the value, picks the text.
	AccountReferralEntry referral(char const * const name, uint32 const status, char const * const email, int32 const value)
	{
		AccountReferralEntry entry;
		entry.referral.name = name;
		entry.referral.status = status;
		entry.referral.emailAddress = email;
		entry.referralValue = value;
		return entry;
	}

	// The fixture's ranks: leader 0 (sort key 0), member 1 (sort key 2), officer 2 (sort key 1).
	int32 const cs_leader = 0;
	int32 const cs_member = 1;
	// The officer's persistence key (2) is above the member's (1), but its sort key is below, so
	// the order tests can tell the two apart.
	int32 const cs_officer = 2;

	// A member with a default id, zero for the two numbers after the name and no game instance;
	// only name, rank and online matter to the roster's order.
	GuildMember member(char const * const name, int32 const rank, bool const online)
	{
		return GuildMember(UniqueId(), name, 0, 0, rank, online, GameInstanceInfo());
	}

	// The names in the roster's own order, so a comparison checks the sort as well as the content.
	std::vector<std::string> names(DynamicData::GuildRoster const & roster)
	{
		std::vector<std::string> result;
		for (GuildMember const & entry : roster)
			result.push_back(entry.getName());
		return result;
	}

	// Answers "IsAdminQuery" with true while it lives: the ad network starts for an
	// administrator whatever the configuration's ad switch says.
	class Administrator
	{
	public:
		// The answer is subscribed on the UI's local event context under this object's address,
		// and the destructor takes it off; copying is deleted so that no second object
		// unsubscribes an answer it never gave.
		Administrator() { IsAdminQuery::get().subscribe(UiParameterTable::getLocalEventContext(), this, &Administrator::isAdmin); }
		~Administrator() { IsAdminQuery::get().unsubscribe(UiParameterTable::getLocalEventContext(), this, &Administrator::isAdmin); }
		Administrator(Administrator const &) = delete;
		Administrator & operator=(Administrator const &) = delete;
		bool isAdmin() { return true; }
	};

	// Fixed ids so their string forms can be compared; the account id and Ann's id make up the ad
	// network's identifiers.
	UniqueId const cs_account("{00000000-0000-0000-0000-0000000000aa}");
	UniqueId const cs_ann("{00000000-0000-0000-0000-000000000001}");
	UniqueId const cs_bob("{00000000-0000-0000-0000-000000000002}");

	// A character list entry with an empty CrcString in the second place; name, level and rename
	// cost are what the model shows for the selected character.
	CharacterListEntry character(UniqueId const & id, char const * const name, uint32 const level, uint32 const renameCost)
	{
		return CharacterListEntry(id, CrcString(), name, level, renameCost);
	}

	// Fixed account values for every call: 500 and 120 give 380 platinum available, then a true
	// flag, 3 respecs, 40 stash slots, 7000 gold, 5 and 6 potions and a timestamp.
	void fireAccountData(LocalEventContext & session, std::vector<AccountReferralEntry> const & referrals, std::vector<uint32> const & flags)
	{
		AccountDataEvent::get().fire(session, 500u, 120u, true, int16(3), int16(40), 7000u, int16(5), int16(6), Timestamp(static_cast<uint64>(1767323045)), referrals, flags);
	}
}

using namespace SessionAccountTestNamespace;

// ======================================================================

TEST_F(SessionTopicsFixture, accountDataStoresItsFieldsSortedFlagsAndOneTextPerReferralByStatus)
{
	TestDynamicData & model = makeSession(false);
	// The status picks the text; the value beside it plays no part (0 and 1 swapped here).
	fireAccountData(*m_session, {
		referral("Ann", 0, "ann@example.com", 1),
		referral("", 0, "solo@example.com", 1),
		referral("Bob", 1, "bob@example.com", 0),
		referral("Cy", 2, "cy@example.com", 0),
		referral("{#ff0000}%EMAIL%", 0, "x{b}@example.com", 0)}, {9, 1, 5});

	// The platinum available is the first value less the second: 500 - 120 = 380.
	EXPECT_EQ(model.getPlatinumAvailable(), 380);
	EXPECT_TRUE(model.getAccountDataFlag());
	EXPECT_EQ(model.getRespecCountAvailable(), 3);
	EXPECT_EQ(model.getStashSlotsMaximum(), 40);
	EXPECT_EQ(model.getStashGold(), 7000);
	EXPECT_EQ(model.getStashHealthPotions(), 5);
	EXPECT_EQ(model.getStashManaPotions(), 6);
	// The timestamp is kept as the text Timestamp::toString gives for it.
	EXPECT_EQ(model.getAccountTimestampText(), Timestamp(static_cast<uint64>(1767323045)).toString());
	// The flags arrive as 9, 1, 5 and are kept sorted, which hasAccountDataFlag relies on.
	EXPECT_EQ(model.getAccountDataFlags(), (std::vector<uint32>{1, 5, 9}));
	EXPECT_TRUE(model.hasAccountDataFlag(5));
	EXPECT_FALSE(model.hasAccountDataFlag(4));
	// Status 0 gives "name <email>" or the address alone when the name is empty, status 1 gives
	// "Invited name", and status 2 gives an empty text.
	EXPECT_EQ(model.getReferralTexts(), (std::vector<std::string>{
		"Ann <ann@example.com>",
		"solo@example.com",
		"Invited Bob",
		"",
		// Markup from the server is neutralised and a placeholder inside a name stays text.
		"(#ff0000)%EMAIL% <x(b)@example.com>"}));
	// Every referral is kept, the one with an empty text as well.
	EXPECT_EQ(model.getReferrals().size(), 5u);
}

TEST_F(SessionTopicsFixture, removingAFlagAddedTwiceRemovesOneEntryAndAdminAccessReachesTheGameWindow)
{
	TestDynamicData & model = makeSession(false);
	// The first service flag id is what makes the model report admin access.
	uint32 const service = AuthAccountFlagTable::getFirstServiceFlagId();
	// Each batch of added flags reports admin access: the first batch has no service flag and
	// reports false, the second has one and reports true.
	AddAccountFlagsEvent::get().fire(*m_session, {7u, 3u});
	AddAccountFlagsEvent::get().fire(*m_session, {7u, service});
	// Added flags are kept sorted and duplicates stay, so 7 is there twice.
	std::vector<uint32> expected{3u, 7u, 7u, service};
	std::sort(expected.begin(), expected.end());
	EXPECT_EQ(model.getAccountFlags(), expected);
	EXPECT_EQ(m_account.adminCalls, (std::vector<bool>{false, true}));

	// One 7 goes per removal, and 11, never added, is ignored without harm.
	RemoveAccountFlagsEvent::get().fire(*m_session, {7u, 11u});
	expected.erase(std::find(expected.begin(), expected.end(), 7u));
	EXPECT_EQ(model.getAccountFlags(), expected);
	EXPECT_TRUE(model.hasAccountFlag(7u));
	// The second removal takes the last 7; binary_search is sound only because the list stays
	// sorted.
	RemoveAccountFlagsEvent::get().fire(*m_session, {7u});
	EXPECT_FALSE(std::binary_search(model.getAccountFlags().begin(), model.getAccountFlags().end(), 7u));
}

TEST_F(SessionTopicsFixture, theStashKeepsValidItemsInOrderAndAnItemOfItsTemplateIsOwned)
{
	TestDynamicData & model = makeSession();
	auto const sword = writeItemTemplate(m_data, "item/sword.itm", "Sword");
	auto const shield = writeItemTemplate(m_data, "item/shield.itm", "Shield");
	AddItemToStashEvent::get().fire(*m_session, cs_ann, sword);
	// An item with an empty id is refused; the traced removals below show the stash then holds
	// Ann's sword, Bob's shield and Ann's sword again.
	AddItemToStashEvent::get().fire(*m_session, UniqueId(), shield);
	AddItemToStashEvent::get().fire(*m_session, cs_bob, shield);
	AddItemToStashEvent::get().fire(*m_session, cs_ann, sword);
	// Four adds and three entries: the empty-id shield is the one left out, while the second sword
	// with Ann's id is kept.
	ASSERT_EQ(model.getStash().size(), 3u);
	EXPECT_EQ(model.getStash()[1].item->getItemTemplate(), shield);
	EXPECT_TRUE(model.ownsItemTemplate(shield));
	EXPECT_FALSE(model.ownsItemTemplate(writeItemTemplate(m_data, "item/bow.itm", "Bow")));

	// Removing the empty id finds nothing, since no such entry was taken in.
	RemoveItemFromStashEvent::get().fire(*m_session, UniqueId());
	EXPECT_EQ(model.getStash().size(), 3u);
	// Removal by id takes every entry of that id: both of Ann's swords go, and only Bob's shield
	// is left.
	RemoveItemFromStashEvent::get().fire(*m_session, cs_ann);
	ASSERT_EQ(model.getStash().size(), 1u);
	EXPECT_EQ(model.getStash()[0].itemId, cs_bob);

	// The contents event replaces the whole stash, so the shield is no longer owned and the sword
	// is.
	StashContentsEvent::get().fire(*m_session, {{cs_ann, std::make_shared<Item>(cs_ann, sword)}});
	ASSERT_EQ(model.getStash().size(), 1u);
	EXPECT_TRUE(model.ownsItemTemplate(sword));
	EXPECT_FALSE(model.ownsItemTemplate(shield));
}

TEST_F(SessionTopicsFixture, aCharacterListReachesTheSavedAccountDataAndStartsTheAdNetworkWithTheIds)
{
	// With the administrator answering, the ad network may start whatever the configuration's
	// switch holds.
	Administrator const administrator;
	ASSERT_TRUE(NativeX::isEnabled());
	// The facade starts the network once per pair of ids in a process: another pair first.
	NativeX::start("{earlier-account}", "{earlier-character}");
	// Identifiers recorded by the earlier start are dropped, so only this test's starts are
	// counted.
	m_account.userIdentifiers.clear();
	TestDynamicData & model = makeSession(false);
	// Four slots, Ann selected, two characters listed.
	ReceivedCharacterListEvent::get().fire(*m_session, 4u, cs_ann, {character(cs_ann, "Ann", 12, 300), character(cs_bob, "Bob", 30, 0)});
	// Without an account id the ad network is not started.
	EXPECT_TRUE(m_account.userIdentifiers.empty());
	// The account stub saves the count of listed characters, two, under its own key, even before
	// there is an account id.
	EXPECT_EQ(m_account.savedCounts, std::vector<std::string>{"ann@example.com/east=2"});

	// Once the account id is known, the same list starts the network with the account and the
	// selected character.
	SetAccountIdEvent::get().fire(*m_session, cs_account);
	ReceivedCharacterListEvent::get().fire(*m_session, 4u, cs_ann, {character(cs_ann, "Ann", 12, 300), character(cs_bob, "Bob", 30, 0)});
	// The facade takes the braces off.
	ASSERT_EQ(m_account.userIdentifiers.size(), 1u);
	EXPECT_EQ(m_account.userIdentifiers[0], cs_account.getString(false) + " " + cs_ann.getString(false));

	// The slot count is the event's first value, not the number of characters listed.
	EXPECT_EQ(model.getCharacterSlotCount(), 4u);
	EXPECT_EQ(model.getSelectedCharacterName(), "Ann");
	EXPECT_EQ(model.getSelectedCharacterLevel(), 12u);
	EXPECT_EQ(model.getSelectedCharacterRenameCost(), 300u);
	EXPECT_EQ(model.getPlayerName(), "Ann");
	// The highest level is the greatest in the list: 12 and 30 give 30.
	EXPECT_EQ(model.getHighestLevel(), 30);

	// A selected id that is not in the list leaves no selection: an empty name, level 1 and a
	// rename cost of 0.
	ReceivedCharacterListEvent::get().fire(*m_session, 4u, UniqueId("{00000000-0000-0000-0000-000000000003}"), {character(cs_ann, "Ann", 12, 300)});
	EXPECT_EQ(model.getSelectedCharacterName(), "");
	EXPECT_EQ(model.getSelectedCharacterLevel(), 1u);
	EXPECT_EQ(model.getSelectedCharacterRenameCost(), 0u);
}

TEST_F(SessionTopicsFixture, aNameChangeRenamesTheCharacterAndTheGuildMember)
{
	TestDynamicData & model = makeSession(false);
	// Bob's entry is named Annie, to show that the change matches whole names only.
	ReceivedCharacterListEvent::get().fire(*m_session, 2u, cs_ann, {character(cs_ann, "Ann", 1, 0), character(cs_bob, "Annie", 1, 0)});
	GuildRosterBeginEvent::get().fire(*m_session, cs_ann);
	GuildRosterSegmentEvent::get().fire(*m_session, cs_ann, {member("Ann", -1, true), member("Zed", -1, true)});
	// The change renames both the character and the roster member who carries the old name.
	CharacterNameChangedEvent::get().fire(*m_session, "Ann", "Anna");
	EXPECT_EQ(model.getCharacters()[0].getName(), "Anna");
	EXPECT_EQ(model.getCharacters()[1].getName(), "Annie");
	EXPECT_EQ(names(model.getGuildRoster()), (std::vector<std::string>{"Anna", "Zed"}));
}

TEST_F(SessionTopicsFixture, theRosterNeedsItsBeginAndClearAlwaysEmptiesIt)
{
	TestDynamicData & model = makeSession(false);
	ReceivedCharacterListEvent::get().fire(*m_session, 1u, cs_ann, {character(cs_ann, "Ann", 1, 0)});
	// A segment before any begin is dropped.
	GuildRosterSegmentEvent::get().fire(*m_session, cs_ann, {member("Zed", -1, true)});
	EXPECT_TRUE(model.getGuildRoster().empty());
	// A begin for another character is not the player's roster.
	GuildRosterBeginEvent::get().fire(*m_session, cs_bob);
	GuildRosterSegmentEvent::get().fire(*m_session, cs_ann, {member("Zed", -1, true)});
	EXPECT_TRUE(model.getGuildRoster().empty());

	// The begin for the selected character opens the roster and marks it as receiving.
	GuildRosterBeginEvent::get().fire(*m_session, cs_ann);
	EXPECT_TRUE(model.isGuildRosterReceiving());
	// While Ann's roster is being received, a segment for another id is dropped.
	GuildRosterSegmentEvent::get().fire(*m_session, cs_bob, {member("Other", -1, true)});
	GuildRosterSegmentEvent::get().fire(*m_session, cs_ann, {member("Zed", -1, true), member("Amy", -1, false)});
	GuildRosterSegmentEvent::get().fire(*m_session, cs_ann, {member("Bea", -1, true)});
	GuildRosterEndEvent::get().fire(*m_session, cs_ann);
	EXPECT_FALSE(model.isGuildRosterReceiving());
	// Online members come first, ordered by name (Bea, Zed), then Amy who is offline.
	EXPECT_EQ(names(model.getGuildRoster()), (std::vector<std::string>{"Bea", "Zed", "Amy"}));
	// A segment after the end is dropped, so the size stays at three.
	GuildRosterSegmentEvent::get().fire(*m_session, cs_ann, {member("Late", -1, true)});
	EXPECT_EQ(model.getGuildRoster().size(), 3u);

	// Clear empties the roster and ends receiving, whatever state it was in.
	GuildRosterClearEvent::get().fire(*m_session, cs_ann);
	EXPECT_TRUE(model.getGuildRoster().empty());
	EXPECT_FALSE(model.isGuildRosterReceiving());
}

TEST_F(SessionTopicsFixture, memberStatusJoinsChangesAndRemovesByName)
{
	TestDynamicData & model = makeSession(false);
	// Status 1 adds a member even without a roster begin; the two offline members sort by name.
	GuildMemberStatusEvent::get().fire(*m_session, UniqueId(), member("Zed", -1, false), int8(1));
	GuildMemberStatusEvent::get().fire(*m_session, UniqueId(), member("Amy", -1, false), int8(1));
	EXPECT_EQ(names(model.getGuildRoster()), (std::vector<std::string>{"Amy", "Zed"}));
	// Zed comes online: replaced and sorted first.
	GuildMemberStatusEvent::get().fire(*m_session, UniqueId(), member("Zed", -1, true), int8(0));
	EXPECT_EQ(names(model.getGuildRoster()), (std::vector<std::string>{"Zed", "Amy"}));
	EXPECT_TRUE(model.getGuildRoster()[0].isOnline());
	// Another status for a name already present replaces it, so there is no duplicate and the size
	// stays at two.
	GuildMemberStatusEvent::get().fire(*m_session, UniqueId(), member("Zed", -1, true), int8(5));
	EXPECT_EQ(model.getGuildRoster().size(), 2u);
	// Status -1 removes by name, whatever rank or online state the message carries.
	GuildMemberStatusEvent::get().fire(*m_session, UniqueId(), member("Zed", 0, false), int8(-1));
	EXPECT_EQ(names(model.getGuildRoster()), std::vector<std::string>{"Amy"});
}

TEST_F(SessionTopicsFixture, theRosterOrderIsOnlineThenRankSortKeyThenNames)
{
	struct Case
	{
		GuildMember a;
		GuildMember b;
		bool aFirst;
	};
	// Each case asks whether a comes before b; the reversed pairs and the last case, a member
	// against itself, show the order is strict, so no member comes before itself.
	Case const cases[] = {
		{member("Zed", cs_leader, true), member("Amy", -1, false), true},
		{member("Amy", -1, false), member("Zed", cs_leader, true), false},
		// The officer's sort key (1) is below the member's (2), whatever their persistence keys.
		{member("Zed", cs_officer, true), member("Amy", cs_member, true), true},
		{member("Amy", cs_member, true), member("Zed", cs_officer, true), false},
		// No rank (-1) goes before the leader (0).
		{member("Zed", -1, true), member("Amy", cs_leader, true), true},
		{member("Amy", cs_leader, true), member("Bob", cs_leader, true), true},
		{member("Bob", cs_leader, true), member("Amy", cs_leader, true), false},
		{member("Ann", cs_member, true), member("Anna", cs_member, true), true},
		{member("Anna", cs_member, true), member("Ann", cs_member, true), false},
		{member("Ann", cs_member, true), member("Ann", cs_member, true), false},
	};
	// The failure message names both members and their ranks, so the case that broke can be found.
	for (Case const & c : cases)
		EXPECT_EQ(DynamicData::isGuildMemberBefore(c.a, c.b), c.aFirst) << c.a.getName() << " " << c.a.getRank() << " / " << c.b.getName() << " " << c.b.getRank();
	// Ranks inside the table never warn.
	EXPECT_TRUE(m_errors.warnings().empty());
}

TEST_F(SessionTopicsFixture, aRankOutsideTheTableOrdersAsNoRankWithAWarning)
{
	// Rank 7 orders as -1 beside a member without a rank: the names decide.
	EXPECT_FALSE(DynamicData::isGuildMemberBefore(member("Zed", 7, true), member("Amy", -1, true)));
	// Both ways round the out-of-range rank counts as -1, and Amy comes before Zed by name.
	EXPECT_TRUE(DynamicData::isGuildMemberBefore(member("Amy", -1, true), member("Zed", 7, true)));
	// As -1, rank 7 and rank -5 both come before the leader's 0.
	EXPECT_TRUE(DynamicData::isGuildMemberBefore(member("Amy", 7, true), member("Zed", 0, true)));
	EXPECT_TRUE(DynamicData::isGuildMemberBefore(member("Amy", -5, true), member("Zed", 0, true)));

	// A rank from before a login whose table has fewer ranks: warned of at each sort.
	m_errors.clear();
	TestDynamicData & model = makeSession(false);
	ReceivedCharacterListEvent::get().fire(*m_session, 1u, cs_ann, {character(cs_ann, "Ann", 1, 0)});
	GuildRosterBeginEvent::get().fire(*m_session, cs_ann);
	// Two of the four ranks are outside the table, so the sort after this segment warns twice.
	GuildRosterSegmentEvent::get().fire(*m_session, cs_ann, {member("Zed", cs_leader, true), member("Bob", 7, true), member("Amy", -1, true), member("Cy", -5, true)});
	EXPECT_EQ(m_errors.countWarningsContaining("is not one of the 3 ranks"), 2u);
	EXPECT_TRUE(m_errors.hasWarningContaining("rank 7 is not one of the 3 ranks"));
	EXPECT_TRUE(m_errors.hasWarningContaining("rank -5 is not one of the 3 ranks"));
	// The status event sorts the roster again and warns again for the same two members, four
	// warnings in all.
	GuildMemberStatusEvent::get().fire(*m_session, UniqueId(), member("Dee", cs_member, true), int8(1));
	// Amy, Bob and Cy all order as no rank and so by name, then Zed the leader, then Dee the
	// member.
	EXPECT_EQ(names(model.getGuildRoster()), (std::vector<std::string>{"Amy", "Bob", "Cy", "Zed", "Dee"}));
	EXPECT_EQ(m_errors.countWarningsContaining("is not one of the 3 ranks"), 4u);
}

namespace SessionAccountTestNamespace
{
	// A member as the roster messages carry it: id, name, class, level, rank, online, instance.
	std::string memberBytes(char const * const name, uint32 const rank, bool const online)
	{
		// A fixed instance block; the members are joined back to back, so each one must carry its
		// full width for the next to start in the right place.
		std::string const instance = WireBuilder().u32(0).u32(0).raw(std::string(16, '\0')).u8(0).u8(0).u8(1).bytes();
		// Each member carries the same id, 16 bytes of 5; the roster finds members by name. Class
		// 2 and level 10 are checked in the server test.
		return WireBuilder().raw(std::string(16, '\x05')).str(name).u8(2).u8(10).u32(rank).u8(online ? 1 : 0).raw(instance).bytes();
	}

	std::string idBytes(UniqueId const & id)
	{
		// The id's raw 16 bytes, the form in which the roster frames carry it.
		return std::string(reinterpret_cast<char const *>(id.getBytes()), 16);
	}
}

TEST_F(SessionTopicsFixture, theRosterMessagesFromTheServerBuildTheRosterInItsOrder)
{
	TestDynamicData & model = makeSession(false);
	ReceivedCharacterListEvent::get().fire(*m_session, 1u, cs_ann, {character(cs_ann, "Ann", 1, 0)});
	connect();
	// The roster id is Ann's character id, the one the character list selected, so the frames
	// count as the player's roster.
	std::string const guild = idBytes(cs_ann);
	serverSends("GuildRosterBegin", guild, [&] { return model.isGuildRosterReceiving(); });
	// Ranks by persistence key: 0 leader, 1 member, 2 officer; 7 is outside the table and
	// arrives as the lowest rank, the member.
	serverSends("GuildRosterSegment", WireBuilder().raw(guild).u16(4)
		.raw(memberBytes("Zed", 1, true)).raw(memberBytes("Amy", 0xFFFFFFFFu, true))
		.raw(memberBytes("Bo", 0, true)).raw(memberBytes("Al", 2, false)).bytes(),
		[&] { return model.getGuildRoster().size() == 4; });
	// Amy's rank 0xFFFFFFFF reads as -1, no rank, so she leads; then Bo the leader and Zed the
	// member, and Al, who is offline, last.
	EXPECT_EQ(names(model.getGuildRoster()), (std::vector<std::string>{"Amy", "Bo", "Zed", "Al"}));
	serverSends("GuildRosterSegment", WireBuilder().raw(guild).u16(3)
		.raw(memberBytes("Zeda", 2, true)).raw(memberBytes("Ze", 7, true)).raw(memberBytes("Cy", 0, false)).bytes(),
		[&] { return model.getGuildRoster().size() == 7; });
	// Zeda the officer comes before the members Ze and Zed (Ze before Zed by name); among those
	// offline Cy the leader comes before Al the officer.
	EXPECT_EQ(names(model.getGuildRoster()), (std::vector<std::string>{"Amy", "Bo", "Zeda", "Ze", "Zed", "Cy", "Al"}));
	// Ze was sent rank 7 and is stored with the member's rank.
	EXPECT_EQ(model.getGuildRoster()[3].getRank(), cs_member);
	EXPECT_EQ(model.getGuildRoster()[0].getClass(), 2u);
	EXPECT_EQ(model.getGuildRoster()[0].getLevel(), 10u);

	// A rename leaves the roster out of order until the next sort; a segment of no members sorts.
	CharacterNameChangedEvent::get().fire(*m_session, "Ze", "Zzz");
	ASSERT_EQ(model.getGuildRoster()[3].getName(), "Zzz");
	// An empty segment still sorts, so Zed moves back to index 3 and Zzz follows him.
	serverSends("GuildRosterSegment", WireBuilder().raw(guild).u16(0).bytes(), [&] { return model.getGuildRoster()[3].getName() == "Zed"; });
	EXPECT_EQ(names(model.getGuildRoster()), (std::vector<std::string>{"Amy", "Bo", "Zeda", "Zed", "Zzz", "Cy", "Al"}));

	// A status byte FF removes the member by name.
	serverSends("GuildMemberStatus", WireBuilder().raw(guild).raw(memberBytes("Zzz", 1, true)).u8(0xFF).bytes(), [&] { return model.getGuildRoster().size() == 6; });
	// The end and the clear carry only the roster id.
	serverSends("GuildRosterEnd", guild, [&] { return !model.isGuildRosterReceiving(); });
	serverSends("GuildRosterClear", guild, [&] { return model.getGuildRoster().empty(); });
}

TEST_F(SessionTopicsFixture, aLeaderboardResponseFromTheServerReachesTheModelWithItsRows)
{
	TestDynamicData & model = makeSession(false);
	connect();
	// The payload's two numbers, then a row count and a name and value per row; the flag says an
	// answer has come.
	serverSends("LeaderboardResponse", WireBuilder().u32(1).u32(0).u16(2).str("Kai").str("900").str("Bo").str("12").bytes(), [&] { return model.isLeaderboardReceived(); });
	EXPECT_EQ(model.getLeaderboardRows(), (DynamicData::LeaderboardRows{{"Kai", "900"}, {"Bo", "12"}}));
	// The flag is reset so the wait on the next answer cannot pass on the old one.
	model.setLeaderboardReceived(false);
	serverSends("LeaderboardResponse", WireBuilder().u32(1).u32(0).u16(0).bytes(), [&] { return model.isLeaderboardReceived(); });
	// An answer of no rows empties the rows.
	EXPECT_TRUE(model.getLeaderboardRows().empty());
}

TEST_F(SessionTopicsFixture, theLeaderboardColoursAFriendsRowAndThePlayersOwnRow)
{
	TestDynamicData & model = makeSession();
	m_names.name(*m_player, "Me");
	// The first markup is for friends' rows, the second for the player's own row.
	SessionTexts::setLeaderboardMarkups("{#00ff00}", "{#ffff00}");
	FriendInfo pal;
	pal.id = cs_bob;
	pal.name = "Pal";
	// Begin, segment and end make Pal a friend.
	SocialManagerFriendListBeginResponseEvent::get().fire(*m_session);
	SocialManagerFriendListSegmentResponseEvent::get().fire(*m_session, {pal});
	SocialManagerFriendListEndResponseEvent::get().fire(*m_session);

	ReceivedLeaderboardDataEvent::get().fire(*m_session, {{"Pal", "10"}, {"Me", "9"}, {"Stranger", "8"}, {"{#ff0000}Evil", "{7}"}});
	EXPECT_TRUE(model.isLeaderboardReceived());
	DynamicData::LeaderboardRows const expected = {
		{"{#00ff00}Pal", "{#00ff00}10"}, {"{#ffff00}Me", "{#ffff00}9"}, {"Stranger", "8"}, {"(#ff0000)Evil", "(7)"}};
	EXPECT_EQ(model.getLeaderboardRows(), expected);
}

TEST_F(SessionTopicsFixture, theLeaderboardWindowsRequestMarksTheKeptRowsOutOfDateUntilTheAnswer)
{
	TestDynamicData & model = makeSession();
	EXPECT_FALSE(model.isLeaderboardReceived());
	ReceivedLeaderboardDataEvent::get().fire(*m_session, {{"Ann", "10"}});
	EXPECT_TRUE(model.isLeaderboardReceived());

	// A request of the window: the rows stay, and only the flag tells them from the answer.
	model.setLeaderboardReceived(false);
	EXPECT_FALSE(model.isLeaderboardReceived());
	EXPECT_EQ(model.getLeaderboardRows(), (DynamicData::LeaderboardRows{{"Ann", "10"}}));
	// A new answer replaces the kept rows.
	ReceivedLeaderboardDataEvent::get().fire(*m_session, {{"Bob", "12"}, {"Ann", "11"}});
	EXPECT_TRUE(model.isLeaderboardReceived());
	EXPECT_EQ(model.getLeaderboardRows(), (DynamicData::LeaderboardRows{{"Bob", "12"}, {"Ann", "11"}}));

	// An answer without rows is an answer too.
	model.setLeaderboardReceived(false);
	ReceivedLeaderboardDataEvent::get().fire(*m_session, {});
	EXPECT_TRUE(model.isLeaderboardReceived());
	EXPECT_TRUE(model.getLeaderboardRows().empty());
}

TEST_F(SessionTopicsFixture, askingToJoinAGuildEmptiesTheInvitationsTheHelperAndThePlayerSee)
{
	TestDynamicData & model = makeSession();
	for (char const * const guild : {"Wolves", "Bears", "Owls", "Bears"})
		GuildAddInviteEvent::get().fire(*m_session, guild);
	std::vector<std::string> const none;
	// The duplicate invitation is dropped and the rest come back sorted.
	EXPECT_EQ(GetGuildInvitationsQuery::ask(*m_player, none), (std::vector<std::string>{"Bears", "Owls", "Wolves"}));

	// The guild helper sends "/guildjoin Bears" and empties the list itself.
	model.clearGuildInvitations();
	EXPECT_TRUE(model.getGuildInvitations().empty());
	// The query hands back the model's own list, not a copy, so the helper's clear is what the
	// player sees.
	EXPECT_EQ(&GetGuildInvitationsQuery::ask(*m_player, none), &model.getGuildInvitations());
	// The server's later removal of one of them finds nothing; a new invitation is the only one.
	GuildRemoveInviteEvent::get().fire(*m_session, "Owls");
	GuildAddInviteEvent::get().fire(*m_session, "Foxes");
	EXPECT_EQ(model.getGuildInvitations(), std::vector<std::string>{"Foxes"});
}

TEST_F(SessionTopicsFixture, theEmailOptInIsOffUntilAnAccountHelperSetsItAndOutlivesZonesAndAccountData)
{
	TestDynamicData & model = makeSession();
	EXPECT_FALSE(model.getEmailOptIn());
	model.setEmailOptIn(true);
	// Neither account data nor a zone setup resets the opt-in.
	fireAccountData(*m_session, {}, {});
	ZoneSetupEvent::fire(*m_session, CrcString(), 9, UniqueId::create(), false, 0, {}, CrcString(), false);
	EXPECT_TRUE(model.getEmailOptIn());
	model.setEmailOptIn(false);
	EXPECT_FALSE(model.getEmailOptIn());
}

TEST_F(SessionTopicsFixture, aTrackedEventIsReportedOnceWhenBothTheRequestAndTheEventHaveCome)
{
	makeSession();
	connect();
	LocalEventContext & ui = UiParameterTable::getLocalEventContext();
	CrcString const early("tracked_early");
	CrcString const late("tracked_late");
	// Happened before the server asked: reported when the request comes.
	HandleServerTrackedEvent::get().fire(ui, early);
	ServerTrackingRequestEvent::get().fire(*m_session, early);
	WireFrame frame = nextFrame();
	EXPECT_EQ(frame.type, wireTypeId("ServerTrackedEvent"));
	// The payload is the event's CRC followed by a zero.
	EXPECT_EQ(frame.payload, WireBuilder().u32(early.getCrc()).u32(0).bytes());
	// Asked first: reported when it happens.
	ServerTrackingRequestEvent::get().fire(*m_session, late);
	HandleServerTrackedEvent::get().fire(ui, late);
	frame = nextFrame();
	EXPECT_EQ(frame.payload, WireBuilder().u32(late.getCrc()).u32(0).bytes());
	// Neither again for the same player.
	HandleServerTrackedEvent::get().fire(ui, early);
	HandleServerTrackedEvent::get().fire(ui, late);
	expectNothingSent();
}

TEST_F(SessionTopicsFixture, renamingRefusesInvalidNamesAndSendsNothingForThem)
{
	TestDynamicData & model = makeSession(false);
	ReceivedCharacterListEvent::get().fire(*m_session, 1u, cs_ann, {character(cs_ann, "Ann", 1, 0)});
	// Without a connection even a good name is refused.
	EXPECT_FALSE(model.renameSelectedCharacter("Annabel"));
	connect();
	// Held to the name rule, and with no listed word in it.
	for (char const * const name : {"Ab", "A1bc", "Abcdefghijklmn", "abc", "AbC", "Ann-marie", "Badword", "Mybadwordx", ""})
		EXPECT_FALSE(model.renameSelectedCharacter(name)) << name;
	expectNothingSent();
	// Thirteen letters is still a valid length.
	EXPECT_TRUE(model.renameSelectedCharacter("Abcdefghijklm"));
	WireFrame const frame = nextFrame();
	EXPECT_EQ(frame.type, wireTypeId("RenameCharacter"));
	// The payload is the selected character's 16-byte id, the name's length as a u16 (13) and its
	// bytes.
	EXPECT_EQ(frame.payload, WireBuilder().raw(std::string(reinterpret_cast<char const *>(cs_ann.getBytes()), 16)).u16(13).raw("Abcdefghijklm").bytes());
}

TEST_F(SessionTopicsFixture, requestsClearWhatTheyAskForAndAnswersFillIt)
{
	TestDynamicData & model = makeSession();
	connect();
	CompletedQuestsReceivedEvent::get().fire(*m_session, 9u, std::map<uint32, int32>{{CrcString("quest/a").getCrc(), 2}, {CrcString("quest/b").getCrc(), 3}});
	EXPECT_TRUE(model.hasCompletedQuestsFor(9u));
	// The total is the sum of the counts: 2 + 3 = 5; an id with no answer gives 0.
	EXPECT_EQ(model.getCompletedQuestTotal(9u), 5);
	EXPECT_EQ(model.getCompletedQuestTotal(8u), 0);
	EXPECT_EQ(model.getCompletedQuestCount(9u, CrcString("quest/b")), 3);
	EXPECT_EQ(model.getCompletedQuestCount(9u, CrcString("quest/c")), 0);
	// The request drops what is kept for that id until the answer comes.
	model.requestCompletedQuests(9u);
	EXPECT_FALSE(model.hasCompletedQuestsFor(9u));
	EXPECT_EQ(model.getCompletedQuestTotal(9u), 0);
	WireFrame frame = nextFrame();
	EXPECT_EQ(frame.type, wireTypeId("CompletedQuestsRequest"));
	EXPECT_EQ(frame.payload, WireBuilder().u32(9u).bytes());

	model.requestPlatinumLog(1u, 2);
	EXPECT_TRUE(model.isPlatinumLogPending());
	EXPECT_EQ(nextFrame().type, wireTypeId("PlatinumLogDataRequest"));
	// A second request while the first is pending sends nothing.
	model.requestPlatinumLog(1u, 2);
	expectNothingSent();
	ReceivedPlatinumLogDataEvent::get().fire(*m_session, {PurchaseLogEntry{1u, "bought", 2}}, 44);
	EXPECT_FALSE(model.isPlatinumLogPending());
	// The answer ends the pending state and brings the value and the log with it.
	EXPECT_EQ(model.getPlatinumLogValue(), 44);
	EXPECT_EQ(model.getPlatinumLog().size(), 1u);

	model.requestDealOfTheDay();
	EXPECT_TRUE(model.isDealOfTheDayPending());
	EXPECT_FALSE(model.hasDealOfTheDay());
	EXPECT_EQ(nextFrame().type, wireTypeId("DealOfTheDayRequest"));
	SetDealOfTheDayEvent::get().fire(*m_session, Timestamp(), CrcString("item/deal.itm"), 15);
	EXPECT_FALSE(model.isDealOfTheDayPending());
	EXPECT_TRUE(model.hasDealOfTheDay());
	EXPECT_EQ(model.getDealOfTheDayValue(), 15);

	model.requestAccountVerification();
	// The second verification request sends nothing; the first is still outstanding.
	model.requestAccountVerification();
	EXPECT_EQ(nextFrame().type, wireTypeId("AccountVerifiedClientRequest"));
	expectNothingSent();

	// Asked of the player's property, which holds it once it is granted.
	EXPECT_FALSE(model.hasAchievement(77));
	AchievementGrantResults results;
	AddAchievementsEvent::fire(*m_player, {77u}, results);
	EXPECT_TRUE(model.hasAchievement(77));
	EXPECT_FALSE(model.hasAchievement(78));
}

TEST_F(SessionTopicsFixture, windowRequestsNeedAPlayerAndGameEventsMustBeListed)
{
	TestDynamicData & model = makeSession(false);
	connect();
	// With no player yet, both window requests are ignored.
	ShowPlatinumPurchaseWindowEvent::get().fire(*m_session);
	ShowPlatinumVendorWindowEvent::get().fire(*m_session, CrcString("vendor/a.vnd"), CrcString("vendor/b.vnd"));
	EXPECT_FALSE(model.isPlatinumPurchaseWindowRequested());
	EXPECT_FALSE(model.isPlatinumVendorWindowRequested());
	// Creating the player sends a SetAbilityTarget frame, read here so that later reads see only
	// the frames this test is after.
	m_player = fireCreate(9, "object/avatar.obt");
	EXPECT_EQ(nextFrame().type, wireTypeId("SetAbilityTarget"));
	ShowPlatinumPurchaseWindowEvent::get().fire(*m_session);
	ShowPlatinumVendorWindowEvent::get().fire(*m_session, CrcString("vendor/a.vnd"), CrcString("vendor/b.vnd"));
	EXPECT_TRUE(model.isPlatinumPurchaseWindowRequested());
	// The vendor window keeps the event's second name as the alternate one.
	EXPECT_EQ(model.getPlatinumVendorAlternateName(), CrcString("vendor/b.vnd"));
	model.clearWindowRequests();
	EXPECT_FALSE(model.isPlatinumVendorWindowRequested());

	SetUsableDataEvent::get().fire(*m_session, 5, 8u, 20u);
	SetUsableDataEvent::get().fire(*m_session, 6, 9u, 21u);

	// The game's event table, read as the loading window reads it.
	DataFileBuilder gameEvents;
	gameEvents.form("GEVT").chunk("0000").str("listed").str("other").end().end();
	m_data.writeFile(GameEventTable::cms_fileName, gameEvents.toIff());
	GameEventTable::install();
	// Only the chain's last entry is run, so the table written above is read without running the
	// earlier steps again.
	ProjectInitializeChain::runEntry(ProjectInitializeChain::getNumberOfEntries() - 1);
	LocalEventContext & ui = UiParameterTable::getLocalEventContext();
	// A name that is not listed and the empty name send nothing.
	HandleGameEventEvent::get().fire(ui, CrcString("unlisted"));
	HandleGameEventEvent::get().fire(ui, CrcString());
	HandleGameEventEvent::get().fire(ui, CrcString("listed"));
	WireFrame const frame = nextFrame();
	EXPECT_EQ(frame.type, wireTypeId("IncrementGameEvent"));
	// Only the listed event is sent, as its name's CRC.
	EXPECT_EQ(frame.payload, WireBuilder().u32(CrcString("listed").getCrc()).bytes());
	// An account-first event is sent even though its name is not in the table.
	HandleAccountFirstEventEvent::get().fire(ui, CrcString("first"));
	EXPECT_EQ(nextFrame().type, wireTypeId("AccountFirstEvent"));
}
