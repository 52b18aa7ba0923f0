/*
 * Checks SocialManager, which builds the friend list, the pending friend requests and the ignore
 * list from server events. It sends add and remove frames toward the zone service, fires notices
 * on the player object, and drives views that filter friends. SocialManagerTest sets up player id
 * 9 and a character creation table of two classes. It attaches a Notices recorder to the player
 * and to the manager's local event context. refresh plays a full begin, segment and end exchange,
 * and sentFrames reads back the client's outgoing frames up to a sentinel. The later tests cover
 * the all, mission, campaign and selected-mission views and their subscriptions.
 */
#include "SessionFixture.h"

#include "shared/core/ClientGameConfig.h"
#include "shared/dungeon/DungeonCategoryMissionsTable.h"
#include "shared/mission/MissionTemplateList.h"
#include "shared/game/SocialManager.h"
#include "shared/game/SocialManagerFriendsViews.h"
#include "shared/message/SocialMessages.h"

#include "DungeonTablesTestKit.h"

#include "starterDataKit/MissionKitFiles.h"

#include "testSupport/DataFileBuilder.h"
#include "testSupport/FreshProcess.h"
#include "testSupport/InjectedClock.h"

using namespace SessionTestKitNamespace;

// Frames compare by type and payload.
inline bool operator==(WireFrame const & lhs, WireFrame const & rhs)
{
	// Used by EXPECT_EQ when comparing vectors of frames.
	return lhs.type == rhs.type && lhs.payload == rhs.payload;
}

namespace SocialManagerTestNamespace
{
	// Zero-pads n into the last group of the id text, so id(4) ends in "000000000004"; each
	// distinct n gives a distinct id, and the 40-byte buffer holds the 36 characters plus the
	// terminator.
	UniqueId id(int const n)
	{
		char text[40];
		snprintf(text, sizeof(text), "00000000-0000-0000-0000-%012d", n);
		return UniqueId(text);
	}

	FriendInfo entry(int const n, char const * const name, bool const pending = false, uint8 const classIndex = 0)
	{
		// The level is n itself, so entry(2, ...) has level 2; pending marks a request rather than
		// a friend.
		return FriendInfo{id(n), name, classIndex, static_cast<uint8>(n), pending};
	}

	// Keeps the list order, so tests can check sorting.
	std::vector<std::string> names(SocialManager::FriendList const & list)
	{
		std::vector<std::string> result;
		for (SocialManager::FriendData const & record : list)
			result.push_back(record.name.getString());
		return result;
	}

	// What the manager tells the player, with the request count it held at each removal notice.
	class Notices
	{
	public:
		// Subscribes to six events on the player and to the data-changed event on the manager's
		// local context; the destructor must unsubscribe from each one before the recorder goes
		// away.
		Notices(Object & player, SocialManager & manager) : m_player(player), m_manager(manager)
		{
			FriendRequestsRemovedEvent::get().subscribe(player, this, &Notices::onRemoved);
			FriendRequestsAddedEvent::get().subscribe(player, this, &Notices::onAdded);
			FriendOnlineEvent::get().subscribe(player, this, &Notices::onOnline);
			FriendOfflineEvent::get().subscribe(player, this, &Notices::onOffline);
			FriendRecievedInitialDataEvent::get().subscribe(player, this, &Notices::onInitialData);
			FriendRemovedEvent::get().subscribe(player, this, &Notices::onFriendRemoved);
			PrivateFriendDataChangedEvent::get().subscribe(*SocialManager::getLocalEventContext(), this, &Notices::onChanged);
		}

		~Notices()
		{
			FriendRequestsRemovedEvent::get().unsubscribe(m_player, this, &Notices::onRemoved);
			FriendRequestsAddedEvent::get().unsubscribe(m_player, this, &Notices::onAdded);
			FriendOnlineEvent::get().unsubscribe(m_player, this, &Notices::onOnline);
			FriendOfflineEvent::get().unsubscribe(m_player, this, &Notices::onOffline);
			FriendRecievedInitialDataEvent::get().unsubscribe(m_player, this, &Notices::onInitialData);
			FriendRemovedEvent::get().unsubscribe(m_player, this, &Notices::onFriendRemoved);
			PrivateFriendDataChangedEvent::get().unsubscribe(*SocialManager::getLocalEventContext(), this, &Notices::onChanged);
		}

		// Records the count the event carried and the request list's size at that moment, which
		// shows whether the requests were already gone when the notice fired.
		void onRemoved(uint32 const count)
		{
			removed.push_back(count);
			requestsAtRemoval.push_back(m_manager.getFriendRequests().size());
		}
		void onAdded(uint32 const count) { added.push_back(count); }
		// Records whether the record was already acknowledged when the online notice fired.
		void onOnline(SocialManager::FriendData const & record, std::string const & name) { online.push_back({name, record.onlineAcknowledged}); }
		void onOffline(SocialManager::FriendData const &, std::string const & name) { offline.push_back(name); }
		void onInitialData(SocialManager::FriendList const & friends, SocialManager::FriendList const & requests, std::vector<std::string> const & ignored)
		{
			initialData.push_back({names(friends), names(requests), ignored});
		}
		void onFriendRemoved(UniqueId const & removedId) { friendsRemoved.push_back(removedId); }
		void onChanged() { ++changes; }

		std::vector<uint32> removed;
		std::vector<size_t> requestsAtRemoval;
		std::vector<uint32> added;
		std::vector<std::pair<std::string, bool>> online;
		std::vector<std::string> offline;
		// One entry per notice: friend names, request names, then the ignored names.
		std::vector<std::vector<std::vector<std::string>>> initialData;
		std::vector<UniqueId> friendsRemoved;
		int changes = 0;

	private:
		Object & m_player;
		SocialManager & m_manager;
	};

	class SocialManagerTest : public SessionFixture
	{
	protected:
		// Warrior then mage, so class index 0 names warrior and 1 names mage; the player id is set
		// before object 9 is created, and Notices needs that player object.
		void SetUp() override
		{
			SessionFixture::SetUp();
			loadCharacterCreationTable(m_data, {"object/warrior.obt", "object/mage.obt"});
			makeModel().setPlayerId(9);
			m_player = fireCreate(9, "object/avatar.obt");
			ASSERT_TRUE(m_player);
			m_notices = std::make_unique<Notices>(*m_player, manager());
		}

		void TearDown() override
		{
			// Notices is released first so it unsubscribes while the player object still exists.
			m_notices.reset();
			m_player.reset();
			SessionFixture::TearDown();
		}

		// Valid only while m_model holds a model.
		SocialManager & manager() { return *m_model->getSocialManager(); }

		// One segment between begin and end, the way a full server list arrives.
		void refresh(std::vector<FriendInfo> const & entries)
		{
			SocialManagerFriendListBeginResponseEvent::get().fire(*m_session);
			SocialManagerFriendListSegmentResponseEvent::get().fire(*m_session, entries);
			SocialManagerFriendListEndResponseEvent::get().fire(*m_session);
		}

		void status(char const * const name, bool const online, GameInstanceInfo const & game = GameInstanceInfo())
		{
			// The status event carries the CRC of the name, not the name itself.
			SocialManagerFriendStatusResponseEvent::get().fire(*m_session, Crc::calculate(name), online, game);
		}

		// The frames the client sent until the sentinel, which the test sends last.
		std::vector<WireFrame> sentFrames()
		{
			// Sent last, so every frame read before it was sent earlier; the sentinel itself is
			// not returned.
			SendMessageToZoneServiceEvent::fire(*m_session, RemoveFromIgnoreListMessage("sentinel"));
			std::vector<WireFrame> frames;
			WireFrame frame;
			while (m_peer->receiveFrame(frame))
			{
				if (frame.type == wireTypeId("RemoveFromIgnoreList") && frame.payload == WireBuilder().str("sentinel").bytes())
					break;
				frames.push_back(frame);
			}
			return frames;
		}

		std::shared_ptr<Object> m_player;
		std::unique_ptr<Notices> m_notices;
	};

	// Builds an expected frame for comparison with what was received.
	WireFrame frameOf(char const * const wireName, std::string const & payload)
	{
		WireFrame frame;
		frame.type = wireTypeId(wireName);
		frame.payload = payload;
		return frame;
	}

}

using namespace SocialManagerTestNamespace;

// ======================================================================

TEST_F(SocialManagerTest, aFullRefreshSortsAtItsEndAndKeepsTheOnlineFlagsOfKnownIds)
{
	SocialManagerFriendListBeginResponseEvent::get().fire(*m_session);
	// Bo's pending flag makes Bo a request; Ann has class index 1.
	SocialManagerFriendListSegmentResponseEvent::get().fire(*m_session, {entry(1, "Zed"), entry(2, "Ann", false, 1), entry(3, "Bo", true), entry(4, "Annie")});
	// Unsorted until the end.
	EXPECT_EQ(names(manager().getFriends()), (std::vector<std::string>{"Zed", "Ann", "Annie"}));
	EXPECT_TRUE(m_notices->initialData.empty());
	SocialManagerFriendListEndResponseEvent::get().fire(*m_session);
	EXPECT_EQ(names(manager().getFriends()), (std::vector<std::string>{"Ann", "Annie", "Zed"}));
	EXPECT_EQ(names(manager().getFriendRequests()), std::vector<std::string>{"Bo"});
	// The event keeps the system's own spelling, and its id is that text's CRC.
	EXPECT_EQ(FriendRecievedInitialDataEvent::get().getId(), Crc::calculate("FriendRecievedInitialDataEvent"));
	ASSERT_EQ(m_notices->initialData.size(), 1u);
	EXPECT_EQ(m_notices->initialData[0][0], (std::vector<std::string>{"Ann", "Annie", "Zed"}));
	// The change notice fires once, at the end of the refresh.
	EXPECT_EQ(m_notices->changes, 1);
	// The class index names the playable class; the player answers the lists.
	EXPECT_EQ(manager().getFriends()[0].classId, Crc::calculate("object/mage.obt"));
	EXPECT_EQ(manager().getFriends()[0].level, 2u);
	// The query answers with the manager's own list, by address; the default argument is ignored.
	EXPECT_EQ(&GetFriendStatusDataQuery::query(*m_player, SocialManager::FriendList()), &manager().getFriends());
	// 99 is the default, returned only when nobody answers; here there is one request, Bo.
	EXPECT_EQ(GetNumberOfPendingFriendsQuery::query(*m_player, 99u), 1u);

	// Zed comes online in a game; online friends sort first.
	GameInstanceInfo const game(5, 6, UniqueId(), false, 0, true);
	status("Zed", true, game);
	// Online friends sort first, so Zed moves ahead of the alphabetical order.
	EXPECT_EQ(names(manager().getFriends()), (std::vector<std::string>{"Zed", "Ann", "Annie"}));
	EXPECT_EQ(manager().getFriends()[0].gameInstance, game);

	// A second refresh keeps Zed's flags by id, but not the game instance.
	refresh({entry(4, "Annie"), entry(1, "Zed")});
	ASSERT_EQ(names(manager().getFriends()), (std::vector<std::string>{"Zed", "Annie"}));
	SocialManager::FriendData const & zed = manager().getFriends()[0];
	EXPECT_TRUE(zed.online);
	EXPECT_TRUE(zed.onlineAcknowledged);
	// The refreshed record keeps online and onlineAcknowledged, but its game instance is back to
	// the default.
	EXPECT_EQ(zed.gameInstance, SocialManager::FriendData().gameInstance);
	EXPECT_TRUE(zed.gameInstance.isOpenToAll());
	EXPECT_TRUE(manager().getFriendRequests().empty());
	EXPECT_TRUE(m_errors.warnings().empty());
}

TEST_F(SocialManagerTest, aClassIndexOutsideTheTableNamesNoClassAndWarns)
{
	// Index 2 is past the two-entry table and 255 is far past it; each gives classId 0 and its own
	// warning, making two.
	refresh({entry(1, "Ann", false, 2), entry(2, "Bo", false, 255), entry(3, "Cy", false, 1)});
	ASSERT_EQ(names(manager().getFriends()), (std::vector<std::string>{"Ann", "Bo", "Cy"}));
	EXPECT_EQ(manager().getFriends()[0].classId, 0u);
	EXPECT_EQ(manager().getFriends()[1].classId, 0u);
	EXPECT_EQ(manager().getFriends()[2].classId, Crc::calculate("object/mage.obt"));
	EXPECT_EQ(m_errors.countWarningsContaining("character-creation table"), 2u);
}

TEST_F(SocialManagerTest, acceptingAllSendsOneAddPerRequestInListOrder)
{
	// Connecting lets the outgoing frames reach the peer that sentFrames reads.
	connect();
	refresh({entry(1, "Cy", true), entry(2, "Ann", true), entry(3, "Bo", true)});
	SocialManagerFriendAcceptAllEvent::get().fire(*m_session);
	// The frames follow the sorted request order Ann, Bo, Cy, although the refresh listed Cy
	// first.
	EXPECT_EQ(sentFrames(), (std::vector<WireFrame>{frameOf("AddFriend", WireBuilder().str("Ann").bytes()), frameOf("AddFriend", WireBuilder().str("Bo").bytes()), frameOf("AddFriend", WireBuilder().str("Cy").bytes())}));
	EXPECT_EQ(m_notices->removed, std::vector<uint32>{3});
	// One removal notice with count 3, fired while all three requests were still in the list.
	EXPECT_EQ(m_notices->requestsAtRemoval, std::vector<size_t>{3});
	EXPECT_TRUE(manager().getFriendRequests().empty());

	// Rejecting all sends their ids.
	refresh({entry(4, "Di", true)});
	SocialManagerFriendRejectAllEvent::get().fire(*m_session);
	// RejectAll sends the 16 raw id bytes, not the name.
	EXPECT_EQ(sentFrames(), std::vector<WireFrame>{frameOf("RemoveFriend", WireBuilder().raw(std::string(reinterpret_cast<char const *>(id(4).getBytes()), 16)).bytes())});
	EXPECT_TRUE(manager().getFriendRequests().empty());
}

TEST_F(SocialManagerTest, invitingAnIgnoredFriendOrPendingNameSendsNothing)
{
	connect();
	refresh({entry(1, "Ann"), entry(2, "Bo", true)});
	SocialManagerIgnoreListResponseEvent::get().fire(*m_session, {"Cy"});
	// Ann is a friend, Bo is pending and Cy is ignored, so each invite is suppressed.
	for (char const * const name : {"Ann", "Bo", "Cy"})
		SocialManagerFriendInviteEvent::get().fire(*m_session, name);
	EXPECT_TRUE(sentFrames().empty());
	// Names compare exactly; an empty name is sent.
	SocialManagerFriendInviteEvent::get().fire(*m_session, "ann");
	SocialManagerFriendInviteEvent::get().fire(*m_session, "");
	EXPECT_EQ(sentFrames(), (std::vector<WireFrame>{frameOf("AddFriend", WireBuilder().str("ann").bytes()), frameOf("AddFriend", WireBuilder().str("").bytes())}));

	// Adding a name with two pending requests removes both and reports one.
	SocialManagerFriendListAddResponseEvent::get().fire(*m_session, entry(3, "Bo", true));
	// The add response for a pending entry fires one added notice with count 1.
	EXPECT_EQ(m_notices->added, std::vector<uint32>{1});
	// Bo now has two pending requests, ids 2 and 3.
	SocialManagerFriendAddEvent::get().fire(*m_session, "Bo");
	EXPECT_EQ(sentFrames(), std::vector<WireFrame>{frameOf("AddFriend", WireBuilder().str("Bo").bytes())});
	EXPECT_EQ(m_notices->removed, std::vector<uint32>{1});
	EXPECT_TRUE(manager().getFriendRequests().empty());

	// Ignore and unignore skip an empty name.
	SocialManagerFriendIgnoreEvent::get().fire(*m_session, "");
	SocialManagerFriendUnignoreEvent::get().fire(*m_session, "");
	SocialManagerFriendUnignoreEvent::get().fire(*m_session, "Cy");
	EXPECT_EQ(sentFrames(), std::vector<WireFrame>{frameOf("RemoveFromIgnoreList", WireBuilder().str("Cy").bytes())});
	EXPECT_TRUE(manager().getIgnoreList().empty());
}

TEST_F(SocialManagerTest, aFriendBackAfterTheNoticeIntervalIsNewsAndAQuickReconnectIsNot)
{
	// The game configuration's initial interval: run whole, an earlier test has loaded another.
	EXPECT_IN_FRESH_PROCESS(
		InjectedClock clock;
		ASSERT_EQ(ClientGameConfig::getFriendReturnSeconds(), 15);
		refresh({entry(1, "Ann"), entry(2, "Bo", true)});

		// First seen online in the session: news.
		status("Ann", true);
		status("Ann", false);
		clock.advanceCalendarSeconds(15);
		status("Ann", true);
		status("Ann", false);
		clock.advanceCalendarSeconds(16);
		status("Ann", true);
		EXPECT_EQ(m_notices->online, (std::vector<std::pair<std::string, bool>>{{"Ann", false}, {"Ann", true}, {"Ann", false}}));
		EXPECT_EQ(m_notices->offline, (std::vector<std::string>{"Ann", "Ann"}));
		EXPECT_TRUE(manager().getFriends()[0].onlineAcknowledged);
		EXPECT_EQ(manager().getFriends()[0].lastOfflineTime, Timestamp(static_cast<uint64>(InjectedClock::cms_defaultSecondsSinceEpoch + 15)));

		// A request's status changes it without notices; an unknown name still reports a change.
		int const changes = m_notices->changes;
		status("Bo", true);
		status("Nobody", true);
		EXPECT_TRUE(manager().getFriendRequests()[0].online);
		EXPECT_EQ(m_notices->online.size(), 3u);
		EXPECT_EQ(m_notices->changes, changes + 2);
	);
}

TEST_F(SocialManagerTest, anIgnoreConfirmationRemovesTheNamesFriendsAndRequests)
{
	// Ann is a friend and also has two pending requests.
	refresh({entry(1, "Ann"), entry(2, "Bo"), entry(3, "Ann", true), entry(4, "Ann", true)});
	SocialManagerIgnoreListResponseEvent::get().fire(*m_session, {"Zed"});
	int const changes = m_notices->changes;
	SocialManagerAddToIgnoreListResponseEvent::get().fire(*m_session, "Ann");
	EXPECT_EQ(names(manager().getFriends()), std::vector<std::string>{"Bo"});
	EXPECT_TRUE(manager().getFriendRequests().empty());
	// The confirmed name joins the ignore list ahead of Zed.
	EXPECT_EQ(manager().getIgnoreList(), (std::vector<std::string>{"Ann", "Zed"}));
	// One removal notice, with a count of 2 for both of Ann's requests.
	EXPECT_EQ(m_notices->removed, std::vector<uint32>{2});
	EXPECT_EQ(m_notices->changes, changes + 1);

	// Already ignored: nothing changes, nothing fires.
	refresh({entry(1, "Ann"), entry(2, "Bo")});
	// The refresh adds one change; the repeated confirmation leaves Ann as a friend and adds none,
	// so the total rises by 2 over the starting count.
	SocialManagerAddToIgnoreListResponseEvent::get().fire(*m_session, "Ann");
	EXPECT_EQ(names(manager().getFriends()), (std::vector<std::string>{"Ann", "Bo"}));
	EXPECT_EQ(m_notices->changes, changes + 2);
}

TEST_F(SocialManagerTest, aNameChangeRenamesFriendsRequestsAndTheIgnoreList)
{
	refresh({entry(1, "Ann"), entry(2, "Bo"), entry(3, "Ann", true)});
	SocialManagerIgnoreListResponseEvent::get().fire(*m_session, {"Ann", "Cy"});
	// The rename reaches the friend list, the request list and the ignore list.
	CharacterNameChangedEvent::get().fire(*m_session, "Ann", "Zoe");
	// Renamed in place, not sorted again.
	EXPECT_EQ(names(manager().getFriends()), (std::vector<std::string>{"Zoe", "Bo"}));
	// The CRC is recomputed for the new name.
	EXPECT_EQ(manager().getFriends()[0].name.getCrc(), Crc::calculate("Zoe"));
	EXPECT_EQ(names(manager().getFriendRequests()), std::vector<std::string>{"Zoe"});
	EXPECT_EQ(manager().getIgnoreList(), (std::vector<std::string>{"Zoe", "Cy"}));
}

TEST_F(SocialManagerTest, removalsAndThePlayersQueries)
{
	connect();
	refresh({entry(1, "Ann"), entry(2, "Bo", true), entry(3, "Cy")});
	// A removal asked for by the user interface fires a friend-removed notice; a rejected request
	// fires a removal notice with count 1. Each sends one frame, two in all.
	SocialManagerFriendRemoveEvent::get().fire(*m_session, id(1));
	EXPECT_EQ(m_notices->friendsRemoved, std::vector<UniqueId>{id(1)});
	SocialManagerFriendRemoveRequestEvent::get().fire(*m_session, id(2));
	EXPECT_EQ(m_notices->removed, std::vector<uint32>{1});
	EXPECT_EQ(sentFrames().size(), 2u);
	EXPECT_EQ(names(manager().getFriends()), std::vector<std::string>{"Cy"});

	// The server's removal: no request, no request notice.
	SocialManagerRemoveFriendResponseEvent::get().fire(*m_session, id(3));
	EXPECT_TRUE(manager().getFriends().empty());
	EXPECT_EQ(m_notices->removed.size(), 1u);

	// A friend's add moves a pending request without a removal notice.
	SocialManagerFriendListAddResponseEvent::get().fire(*m_session, entry(4, "Di", true));
	SocialManagerFriendListAddResponseEvent::get().fire(*m_session, entry(4, "Di"));
	EXPECT_TRUE(manager().getFriendRequests().empty());
	EXPECT_EQ(names(manager().getFriends()), std::vector<std::string>{"Di"});
	EXPECT_EQ(m_notices->removed.size(), 1u);

	// The queries move with the player and leave a player that is gone.
	std::shared_ptr<Object> const other = std::make_shared<Object>();
	PlayerChangedEvent::fire(*m_session, other);
	// The old player no longer answers, so the default 99 comes back; the new player answers 0
	// because no requests are left.
	EXPECT_EQ(GetNumberOfPendingFriendsQuery::query(*m_player, 99u), 99u);
	EXPECT_EQ(GetNumberOfPendingFriendsQuery::query(*other, 99u), 0u);
	m_model.reset();
	// Once the model is gone, no one answers and the default returns.
	EXPECT_EQ(GetNumberOfPendingFriendsQuery::query(*other, 99u), 99u);
}

TEST_F(SocialManagerTest, theServersListsArriveThroughTheZoneConnection)
{
	connect();
	ZoneConnection & connection = *m_model->getZoneConnection();
	// A FriendList payload is a u16 count, then for each entry the 16 id bytes, the name and three
	// bytes: class index, level and pending; Zed (1, 7, 0) is a mage friend, and Ann (0, 3, 1) is
	// a request.
	for (auto const & frame : std::vector<std::pair<char const *, std::string>>{
			{"FriendListBegin", ""},
			{"FriendList", WireBuilder().u16(2).raw(std::string(reinterpret_cast<char const *>(id(1).getBytes()), 16)).str("Zed").u8(1).u8(7).u8(0)
				.raw(std::string(reinterpret_cast<char const *>(id(2).getBytes()), 16)).str("Ann").u8(0).u8(3).u8(1).bytes()},
			{"FriendListEnd", ""},
			{"IgnoreList", WireBuilder().u16(1).str("Cy").bytes()}})
		ASSERT_TRUE(m_peer->sendFrame(wireTypeId(frame.first), frame.second));
	// Updates the connection until the ignore list, the last frame sent, has been handled.
	EXPECT_TRUE(pumpUntil([&] { return !manager().getIgnoreList().empty(); }, [&] { connection.update(0.0f); }));
	EXPECT_EQ(names(manager().getFriends()), std::vector<std::string>{"Zed"});
	EXPECT_EQ(manager().getFriends()[0].classId, Crc::calculate("object/mage.obt"));
	EXPECT_EQ(names(manager().getFriendRequests()), std::vector<std::string>{"Ann"});
	EXPECT_EQ(manager().getIgnoreList(), std::vector<std::string>{"Cy"});
	EXPECT_EQ(m_notices->initialData.size(), 1u);
}

// ======================================================================
// The friends views.

namespace SocialManagerTestNamespace
{
	// Carries the dungeon id and the mission's CRC, or 0 when there is no mission.
	GameInstanceInfo playing(uint32 const dungeonId, char const * const mission)
	{
		return GameInstanceInfo(static_cast<int32>(dungeonId), mission ? static_cast<int32>(Crc::calculate(mission)) : 0, UniqueId(), false, 0, true);
	}
}

TEST_F(SocialManagerTest, theAllFriendsViewIsTheManagersListAndFilteredViewsChangeOnRefresh)
{
	refresh({entry(1, "Ann"), entry(2, "Bo"), entry(3, "Cy", true)});
	CrcString const mission("m_crypt");
	SocialManager::AllFriendsView all(manager());
	SocialManager::FriendsInMissionView inMission(manager(), mission);
	EXPECT_EQ(&all.getFriends(), &manager().getFriends());
	// The sorted friends are Ann and Bo, so -1 and 2 are out of range and give null.
	EXPECT_EQ(all.getFriend(-1), nullptr);
	EXPECT_EQ(all.getFriend(2), nullptr);
	ASSERT_NE(all.getFriend(1), nullptr);
	EXPECT_EQ(all.getFriend(1)->name.getString(), std::string("Bo"));
	// The mission view is empty until some friend's status puts them in that mission.
	EXPECT_EQ(inMission.getFriend(0), nullptr);
	EXPECT_EQ(all.getFriendRequest(0)->name.getString(), std::string("Cy"));
	EXPECT_EQ(all.getFriendRequest(1), nullptr);
	EXPECT_TRUE(all.hasFriend(id(2)));
	EXPECT_TRUE(all.hasFriend(std::string("Bo")));
	// Name lookups are case-sensitive.
	EXPECT_FALSE(all.hasFriend(std::string("bo")));
	EXPECT_FALSE(all.hasOnlineFriend());

	// A status refreshes both.
	status("Bo", true, playing(4, "m_crypt"));
	EXPECT_TRUE(all.hasOnlineFriend());
	ASSERT_EQ(names(inMission.getFriends()), std::vector<std::string>{"Bo"});
	EXPECT_TRUE(inMission.hasOnlineFriend());

	// A removal the user interface asked for fires no change: only the full view shows it.
	SocialManagerFriendRemoveEvent::get().fire(*m_session, id(2));
	EXPECT_FALSE(all.hasFriend(id(2)));
	EXPECT_TRUE(inMission.hasFriend(id(2)));
	// Any status fires a change, which rebuilds the filtered view without the removed friend.
	status("Nobody", false);
	EXPECT_FALSE(inMission.hasFriend(id(2)));
}

TEST_F(SocialManagerTest, theMissionAndCampaignFilters)
{
	// The campaign North: an empty first rank, then "m_crypt", then "m_tower".
	m_data.writeFile("m_crypt", MissionKitFiles::makeMissionWithoutDungeon());
	m_data.writeFile("m_tower", MissionKitFiles::makeMissionWithoutDungeon());
	DataFileBuilder campaigns;
	// The campaign North has an empty first rank, so m_crypt is rank 2 and m_tower rank 3.
	campaigns.form("DCMT").form("0001").form("CATM").chunk("NAME").str("North").end().form("RNKS").form("0003").chunk("DATA").i32(1).str("").str("").end();
	campaigns.form("RANK").chunk("0001").end().end();
	campaigns.form("RANK").chunk("0001").str("crypt").str("m_crypt").end().end();
	campaigns.form("RANK").chunk("0001").str("tower").str("m_tower").end().end();
	campaigns.end().end().end().end().end();
	m_data.writeFile(DungeonCategoryMissionsTable::cms_fileName, campaigns.toIff());
	// The dungeon, mission and campaign tables are installed before the statuses arrive, for the
	// views to resolve missions.
	DungeonTablesTestKitNamespace::installDungeonTables();
	MissionTemplateList::install();
	DungeonCategoryMissionsTable::install();
	DungeonTablesTestKitNamespace::runEntry("DungeonCategoryMissionsTable");
	refresh({entry(1, "Ann"), entry(2, "Bo"), entry(3, "Cy"), entry(4, "Di")});
	// Offline statuses still carry the game each friend was playing.
	status("Ann", false, playing(4, "m_crypt"));
	// A mission without a dungeon: in the campaign, not in the mission.
	status("Bo", false, playing(0, "m_crypt"));
	status("Cy", false, playing(4, "m_tower"));
	// m_unlisted appears in no rank of any campaign.
	status("Di", false, playing(4, "m_unlisted"));

	CrcString const crypt("m_crypt");
	CrcString const none;
	SocialManager::FriendsInMissionView inCrypt(manager(), crypt);
	// An empty mission name matches none of the friends.
	SocialManager::FriendsInMissionView inNone(manager(), none);
	SocialManager::FriendsInCampaignView northTwo(manager(), CrcString("North"), 2);
	SocialManager::FriendsInCampaignView northThree(manager(), CrcString("North"), 3);
	SocialManager::FriendsInCampaignView noCampaign(manager(), CrcString(), 0);
	EXPECT_EQ(names(inCrypt.getFriends()), std::vector<std::string>{"Ann"});
	EXPECT_TRUE(inNone.getFriends().empty());
	EXPECT_EQ(names(northTwo.getFriends()), (std::vector<std::string>{"Ann", "Bo"}));
	EXPECT_EQ(names(northThree.getFriends()), std::vector<std::string>{"Cy"});
	// Unlisted missions give an empty campaign and rank 0, which an empty view never matches.
	EXPECT_TRUE(noCampaign.getFriends().empty());
	EXPECT_FALSE(northTwo.hasFriend(std::string("Cy")));
	EXPECT_EQ(northTwo.getFriendRequests().size(), 0u);
}

TEST_F(SocialManagerTest, theSelectedMissionViewFollowsThePlayerAndItsSelections)
{
	refresh({entry(1, "Ann"), entry(2, "Bo")});
	status("Ann", true, playing(4, "m_crypt"));
	status("Bo", true, playing(4, "m_tower"));
	// Nothing is selected yet, so the view is empty.
	SocialManager::FriendsInSelectedMissionView view(manager());
	EXPECT_TRUE(view.getFriends().empty());

	MissionSelectedEvent::fire(*m_player, CrcString("m_crypt"));
	EXPECT_EQ(names(view.getFriends()), std::vector<std::string>{"Ann"});

	// No player, then the same player object again: its selections are heard again, once.
	PlayerChangedEvent::fire(*m_session, nullptr);
	MissionSelectedEvent::fire(*m_player, CrcString("m_tower"));
	EXPECT_EQ(view.getSelectedMission(), CrcString("m_crypt"));
	PlayerChangedEvent::fire(*m_session, m_player);
	PlayerChangedEvent::fire(*m_session, m_player);
	// Setting the same player twice leaves a single subscription on it.
	EXPECT_EQ(countSubscriptions(*m_player, MissionSelectedEvent::get().getId()), 1u);
	MissionSelectedEvent::fire(*m_player, CrcString("m_tower"));
	EXPECT_EQ(names(view.getFriends()), std::vector<std::string>{"Bo"});

	// Another player's selections.
	std::shared_ptr<Object> const other = std::make_shared<Object>();
	PlayerChangedEvent::fire(*m_session, other);
	// A selection on the previous player is no longer heard.
	MissionSelectedEvent::fire(*m_player, CrcString("m_crypt"));
	EXPECT_EQ(view.getSelectedMission(), CrcString("m_tower"));
	MissionSelectedEvent::fire(*other, CrcString("m_crypt"));
	EXPECT_EQ(names(view.getFriends()), std::vector<std::string>{"Ann"});
	// Gives the session back the fixture's player.
	PlayerChangedEvent::fire(*m_session, m_player);
}

TEST_F(SocialManagerTest, viewsLeaveEveryContextTheySubscribed)
{
	uint32 const changed = PrivateFriendDataChangedEvent::get().getId();
	// Counted first, because Notices and other objects already subscribe to the context.
	size_t const before = countSubscriptions(*SocialManager::getLocalEventContext(), changed);
	{
		CrcString const mission("m");
		SocialManager::AllFriendsView all(manager());
		SocialManager::FriendsInMissionView inMission(manager(), mission);
		SocialManager::FriendsInCampaignView inCampaign(manager(), CrcString("c"), 1);
		SocialManager::FriendsInSelectedMissionView selected(manager());
		// One subscription per view, so four.
		EXPECT_EQ(countSubscriptions(*SocialManager::getLocalEventContext(), changed), before + 4);
		// Only the selected-mission view subscribes on the player.
		EXPECT_EQ(countSubscriptions(*m_player, MissionSelectedEvent::get().getId()), 1u);
	}
	EXPECT_EQ(countSubscriptions(*SocialManager::getLocalEventContext(), changed), before);
	EXPECT_EQ(countSubscriptions(*m_player, MissionSelectedEvent::get().getId()), 0u);
	EXPECT_EQ(countSubscriptions(*m_session, PlayerChangedEvent::get().getId()), 3u);
}

// An id listed twice carries the state of its first previous record, friends before
// requests, whichever of them holds a state of its own.
TEST_F(SocialManagerTest, aRefreshCarriesTheStateOfAnIdsFirstPreviousRecord)
{
	// Which record goes online before the second refresh, and whether the merged friend should
	// then be online.
	struct Case
	{
		char const * onlineName;
		bool carriedOnline;
	};
	Case const cases[] = {
		{"Req", false}, // the offline friend comes first and carries its fresh state
		{"Fri", true}   // the online friend comes first
	};
	for (Case const & each : cases)
	{
		// Id 1 is both a friend and a request; Other, id 2, has the same state in both refreshes.
		refresh({entry(1, "Fri"), entry(1, "Req", true), entry(2, "Other")});
		status(each.onlineName, true);
		refresh({entry(1, "Fri"), entry(2, "Other")});
		ASSERT_EQ(names(manager().getFriends()), (std::vector<std::string>{"Fri", "Other"})) << each.onlineName;
		EXPECT_EQ(manager().getFriends()[0].online, each.carriedOnline) << each.onlineName;
		EXPECT_EQ(manager().getFriends()[0].onlineAcknowledged, each.carriedOnline) << each.onlineName;
		EXPECT_FALSE(manager().getFriends()[1].online) << each.onlineName;
		// Both names go offline before the next case runs.
		status("Fri", false);
		status("Req", false);
	}
}
