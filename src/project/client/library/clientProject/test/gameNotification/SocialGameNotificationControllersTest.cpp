// The four kinds of other people through the running manager: friends coming online, a
// friend's game invitation, pending guild invitations and a chat mute; what each posts,
// re-texts, withdraws and remembers.
#include "GameNotificationControllersTestKit.h"
#include "../game/DungeonTablesTestKit.h"

#include "shared/gameNotification/controller/ChatMutedGameNotificationController.h"
#include "shared/gameNotification/controller/FriendOnlineGameNotificationController.h"
#include "shared/gameNotification/controller/GameInvitationGameNotificationController.h"
#include "shared/gameNotification/controller/GuildInvitationGameNotificationController.h"

#include "shared/core/GameInstanceInfo.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace SocialGameNotificationControllersTestNamespace
{
	using namespace GameNotificationControllersTestKit;

	class SocialGameNotificationControllersTest : public ControllersFixture
	{
	protected:
		// The muted kind is built by hand with an information page block instead of a status
		// block; the page recorder is made last, on the base fixture's player.
		void SetUp() override
		{
			ControllersFixture::SetUp();
			ChatMutedGameNotificationController::install();
			FriendOnlineGameNotificationController::install();
			GameInvitationGameNotificationController::install();
			GuildInvitationGameNotificationController::install();
			KindEntry muted{"MUTN", "Chat muted", DataFileBuilder()};
			muted.block.form("MUTN").form("0000").append(pageBlock("OIWA", "ui/info/muted.uip")).end().end();
			// The controllers fill the %QUANTITY%, %PLAYER%, %DUNGEON% and %CAMPAIGN% fields, as
			// the expected texts in the tests show.
			loadKinds({{"FOLN", "%QUANTITY% friends online", statusBlock("FOLN", "friends")},
				{"GAMN", "%PLAYER% invites you to %DUNGEON% of %CAMPAIGN%", statusBlock("GAMN", "friends", "invites")},
				{"GLDN", "%QUANTITY% guild invitations", statusBlock("GLDN", "guild", "", "0001")}, muted});
			m_shown = std::make_unique<Shown>(*m_player);
		}

		// The recorder is dropped before the base teardown so it unsubscribes while the player
		// still exists.
		void TearDown() override
		{
			m_shown.reset();
			ControllersFixture::TearDown();
		}

		// acknowledged sets onlineAcknowledged; the friends-online count takes only friends who
		// are online and not yet acknowledged.
		static SocialManager::FriendData makeFriend(unsigned char const id, char const * const name, bool const online, bool const acknowledged, char const * const dungeon = "")
		{
			SocialManager::FriendData result;
			result.id = makeId(id);
			result.name = CrcString(name);
			result.online = online;
			result.onlineAcknowledged = acknowledged;
			// The instance's first field is the dungeon name's CRC as int32; an invitation posts
			// only when this matches the dungeon it names.
			result.gameInstance = GameInstanceInfo(static_cast<int32>(CrcString(dungeon).getCrc()), 0, makeId(100), false, 1, true);
			return result;
		}

		// The status pages the notices' buttons asked for, on the player.
		class Shown
		{
		public:
			// Subscribes on construction and unsubscribes on destruction for the given player;
			// copying is deleted because the subscription is tied to this instance.
			explicit Shown(Object & player) : m_player(player) { ShowStatusWindowEvent::get().subscribe(m_player, this, &Shown::onShow); }
			~Shown() { ShowStatusWindowEvent::get().unsubscribe(m_player, this, &Shown::onShow); }
			Shown(Shown const &) = delete;
			Shown & operator=(Shown const &) = delete;

			// One "window context value" string per request; an empty context leaves two spaces.
			std::vector<std::string> pages;

		private:
			void onShow(std::string const & window, std::string const & context, CrcString const &, int32 const value)
			{
				pages.push_back(window + " " + context + " " + std::to_string(value));
			}

			Object & m_player;
		};

		std::unique_ptr<Shown> m_shown;
	};
}

using namespace SocialGameNotificationControllersTestNamespace;

TEST_F(SocialGameNotificationControllersTest, theFriendsWhoseComingOnlineIsNewsAreCountedInOneNotice)
{
	// Ann and Bo are online and unacknowledged, Cy is acknowledged and Di offline, so the count is
	// 2.
	m_answers->friends = {makeFriend(1, "Ann", true, false), makeFriend(2, "Bo", true, false), makeFriend(3, "Cy", true, true), makeFriend(4, "Di", false, false)};
	changePlayer(m_player);
	EXPECT_EQ(takeLog(), std::vector<std::string>{"activated 2 friends online"});
	lastActivated()->executeAction();
	EXPECT_EQ(m_shown->pages, std::vector<std::string>{"friends  0"});

	// Bo goes offline: the same notice reads 1.
	m_answers->friends[1].online = false;
	// The count is taken again from the answers on each friend event, so the live notice's text
	// changes with no new log entry.
	FriendOfflineEvent::get().fire(*m_player, m_answers->friends[1], std::string("Bo"));
	EXPECT_TRUE(takeLog().empty());
	EXPECT_EQ(liveTexts(), std::vector<std::string>{"1 friends online"});
	// Ann's news is announced: any recount finds none and withdraws.
	m_answers->friends[0].onlineAcknowledged = true;
	// Any friend event triggers the recount, even the removal of an id that is no friend; with no
	// news left the notice goes.
	FriendRemovedEvent::get().fire(*m_player, makeId(9));
	EXPECT_EQ(takeLog(), std::vector<std::string>{"deactivated 1 friends online"});

	// A dismissal is written for the character, yet the next friend's news shows again.
	m_answers->friends[3].online = true;
	FriendOnlineEvent::get().fire(*m_player, m_answers->friends[3], std::string("Di"));
	dismiss(lastActivated());
	EXPECT_EQ(takeLog(), (std::vector<std::string>{"activated 1 friends online", "deactivated 1 friends online"}));
	// Starts true so the check proves the stored value was read as false.
	bool active = true;
	EXPECT_TRUE(SessionPreferences::getBoolean(m_answers->characterId, "friendsOnlineNotificationActive", active));
	EXPECT_FALSE(active);
	// The stored flag does not stop a later online event from posting.
	FriendOnlineEvent::get().fire(*m_player, m_answers->friends[3], std::string("Di"));
	EXPECT_EQ(takeLog(), std::vector<std::string>{"activated 1 friends online"});
}

TEST_F(SocialGameNotificationControllersTest, aFriendsInvitationToTheDungeonTheFriendIsInPostsOneNoticePerInviter)
{
	// Two dungeons in category north; their display names are what the invitation texts show.
	std::vector<DungeonTableFiles::Row> rows = {DungeonTableFiles::row("crypt", 2, "north"), DungeonTableFiles::row("tower", 2, "north")};
	rows[0].displayName = "the Crypt";
	rows[1].displayName = "the Tower";
	loadDungeonTables(m_kit, rows, {{"north"}});
	// The category again, with the name it shows.
	DataFileBuilder categories;
	// Rewritten category table: one DATA record for north whose display name The North fills
	// %CAMPAIGN%; the entry runs again below so the table is reloaded from this file.
	categories.form("DCAT").form("0011").chunk("DATA").str("north").i8(1).i8(0).str("The North").str("").str("").str("").str("").str("").str("").str("").str("ui/lobby/host.uip").str("").i32(1).i32(1).end().end().end();
	m_kit.writeFile(DungeonTableFiles::cms_categoryTableName, categories.toIff());
	DungeonTablesTestKitNamespace::runEntry("DungeonCategoryTable");
	DungeonTable::Dungeon const & crypt = DungeonTable::getDungeonByName(CrcString("crypt"));
	DungeonTable::Dungeon const & tower = DungeonTable::getDungeonByName(CrcString("tower"));
	ASSERT_EQ(crypt.getDisplayName(), "the Crypt");
	// Both friends are acknowledged, so the friends-online kind stays silent and the log shows
	// only invitations.
	m_answers->friends = {makeFriend(1, "Ann", true, true, "crypt"), makeFriend(2, "Bo", true, true, "tower")};
	start();

	struct Step
	{
		char const * what;
		unsigned char inviter;
		DungeonTable::Dungeon const * dungeon;
		std::vector<std::string> logged;
		std::vector<std::string> live;
	};
	std::string const annCrypt = "Ann invites you to the Crypt of The North";
	std::string const annTower = "Ann invites you to the Tower of The North";
	std::string const boTower = "Bo invites you to the Tower of The North";
	// An invitation posts only when the inviter is a friend whose instance is in the named
	// dungeon; Bo in the crypt and the unknown id 7 post nothing.
	Step const steps[] = {
		{"Ann in the crypt", 1, &crypt, {"activated " + annCrypt}, {annCrypt}},
		{"Bo is not in the crypt", 2, &crypt, {}, {annCrypt}},
		{"a stranger", 7, &crypt, {}, {annCrypt}},
		{"Bo in the tower", 2, &tower, {"activated " + boTower}, {annCrypt, boTower}},
	};
	for (Step const & step : steps)
	{
		SCOPED_TRACE(step.what);
		GameInvitationEvent::get().fire(*m_player, makeId(step.inviter), *step.dungeon);
		EXPECT_EQ(takeLog(), step.logged);
		EXPECT_EQ(liveTexts(), step.live);
	}
	// Ann moves to the tower and invites again: her notice is re-texted, not posted again.
	m_answers->friends[0].gameInstance = m_answers->friends[1].gameInstance;
	GameInvitationEvent::get().fire(*m_player, makeId(1), tower);
	EXPECT_TRUE(takeLog().empty());
	EXPECT_EQ(liveTexts(), (std::vector<std::string>{annTower, boTower}));

	// Going offline withdraws only the friend's own notice.
	FriendOfflineEvent::get().fire(*m_player, m_answers->friends[1], std::string("Bo"));
	EXPECT_EQ(takeLog(), std::vector<std::string>{"deactivated " + boTower});
	// A dismissed invitation is forgotten: the next one posts anew.
	dismiss(m_listener->activated.front());
	GameInvitationEvent::get().fire(*m_player, makeId(1), tower);
	// Nothing remembers the dismissal, so the same invitation posts again right after its
	// deactivation.
	EXPECT_EQ(takeLog(), (std::vector<std::string>{"deactivated " + annTower, "activated " + annTower}));
	lastActivated()->executeAction();
	EXPECT_EQ(m_shown->pages, std::vector<std::string>{"friends invites 0"});
}

TEST_F(SocialGameNotificationControllersTest, pendingGuildInvitationsAreCountedInOneNoticeWithdrawnWhenNoneIsLeft)
{
	// The controller counts the answers' list, not the events' arguments, so each step edits the
	// list before firing.
	m_answers->guildInvitations = {"Wolves", "Bears", "Owls"};
	changePlayer(m_player);
	EXPECT_EQ(takeLog(), std::vector<std::string>{"activated 3 guild invitations"});
	m_answers->guildInvitations.push_back("Crows");
	GuildAddInviteEvent::get().fire(*m_player, std::string("Crows"));
	EXPECT_EQ(liveTexts(), std::vector<std::string>{"4 guild invitations"});
	m_answers->guildInvitations.clear();
	// A guild status update also recounts, and finding none withdraws.
	GuildStatusUpdateEvent::get().fire(*m_player, std::string("Wolves"), 1);
	EXPECT_EQ(takeLog(), std::vector<std::string>{"deactivated 4 guild invitations"});
	// Recounting zero with no notice up logs nothing.
	GuildRemoveInviteEvent::get().fire(*m_player, std::string("Wolves"));
	EXPECT_TRUE(takeLog().empty());
	// Dismissed, the next count that finds one posts again.
	m_answers->guildInvitations = {"Owls"};
	GuildAddInviteEvent::get().fire(*m_player, std::string("Owls"));
	// The dismissal is not remembered: the removal event's recount still finds Owls and posts
	// again.
	dismiss(lastActivated());
	GuildRemoveInviteEvent::get().fire(*m_player, std::string("Bears"));
	EXPECT_EQ(takeLog(), (std::vector<std::string>{"activated 1 guild invitations", "deactivated 1 guild invitations", "activated 1 guild invitations"}));
	lastActivated()->executeAction();
	EXPECT_EQ(m_shown->pages, std::vector<std::string>{"guild  0"});
}

TEST_F(SocialGameNotificationControllersTest, aMuteNoticeEndsWithTheMuteAndOnceDismissedNeverComesBackForThatCharacter)
{
	start();
	// Expiration is measured from this moment on the test clock.
	Timestamp const posted = Timestamp::now();
	// The mute goes to the context, not the player; 90.2 seconds round up to a 91-second lifetime.
	ChatMutedEvent::get().fire(*m_context, 90.2f);
	EXPECT_EQ(takeLog(), std::vector<std::string>{"activated Chat muted"});
	ASSERT_TRUE(lastActivated());
	EXPECT_EQ(lastActivated()->getExpirationTime() - posted, TimeSpan(91));
	// A second mute while it is shown changes nothing, its end included.
	ChatMutedEvent::get().fire(*m_context, 500.0f);
	EXPECT_TRUE(takeLog().empty());
	EXPECT_EQ(lastActivated()->getExpirationTime() - posted, TimeSpan(91));
	// After 90 seconds the 91-second notice is still up; one more second reaches its expiration
	// and the next update withdraws it.
	m_clock.advanceCalendarSeconds(90);
	GameNotificationManager::update(0.1f);
	EXPECT_TRUE(takeLog().empty());
	m_clock.advanceCalendarSeconds(1);
	GameNotificationManager::update(0.1f);
	EXPECT_EQ(takeLog(), std::vector<std::string>{"deactivated Chat muted"});

	// Expired, the next mute shows; dismissed, none comes for the character in this run.
	ChatMutedEvent::get().fire(*m_context, 10.0f);
	// Dismissed at once, so the second mute posts nothing and the log holds just the post and the
	// dismissal.
	dismiss(lastActivated());
	ChatMutedEvent::get().fire(*m_context, 10.0f);
	EXPECT_EQ(takeLog(), (std::vector<std::string>{"activated Chat muted", "deactivated Chat muted"}));
	// Same character id on another player: the dismissal still holds after the switch.
	m_otherAnswers = std::make_unique<PlayerAnswers>(*m_otherPlayer);
	m_otherAnswers->characterId = m_answers->characterId;
	changePlayer(m_otherPlayer);
	ChatMutedEvent::get().fire(*m_context, 10.0f);
	EXPECT_TRUE(takeLog().empty());
	// Another character gets its own.
	m_otherAnswers->characterId = makeId(2);
	ChatMutedEvent::get().fire(*m_context, 10.0f);
	EXPECT_EQ(takeLog(), std::vector<std::string>{"activated Chat muted"});
}

TEST_F(SocialGameNotificationControllersTest, aMuteOfNoTimeOrBeyondTwoToTheThirtyFirstSecondsEndsWithinThatRange)
{
	float const infinity = std::numeric_limits<float>::infinity();
	struct Case
	{
		float seconds;
		int64 expected;
	};
	// 90.2 rounds up to 91; zero, negatives, NaN and both infinities give 0; 2^31 and anything
	// larger clamp to 2147483648 seconds.
	Case const cases[] = {
		{90.2f, 91}, {0.0f, 0}, {-5.0f, 0}, {-0.5f, 0}, {std::nanf(""), 0}, {infinity, 0}, {-infinity, 0},
		{2147483648.0f, 2147483648ll}, {1.0e30f, 2147483648ll}, {std::numeric_limits<float>::max(), 2147483648ll},
	};
	for (Case const & c : cases)
		EXPECT_EQ(ChatMutedGameNotificationControllerNamespace::getMuteDuration(c.seconds).getTotalSeconds(), c.expected) << c.seconds;

	// Through the kind: a negative mute ends at the next update, a huge one at 2^31 seconds.
	start();
	Timestamp const posted = Timestamp::now();
	// A negative mute still posts, with zero lifetime, so its expiration equals the posting
	// moment.
	ChatMutedEvent::get().fire(*m_context, -5.0f);
	EXPECT_EQ(lastActivated()->getExpirationTime() - posted, TimeSpan(0));
	// Without this update the first notice would still be up, and as the previous test shows a
	// second mute would then change nothing.
	GameNotificationManager::update(0.1f);
	ChatMutedEvent::get().fire(*m_context, 1.0e30f);
	EXPECT_EQ(lastActivated()->getExpirationTime() - posted, TimeSpan(2147483648ll));
	EXPECT_EQ(takeLog(), (std::vector<std::string>{"activated Chat muted", "deactivated Chat muted", "activated Chat muted"}));
}
