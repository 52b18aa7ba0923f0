// The notification manager with the two test kinds: the controllers of each player, the
// notices' ends (dismissal, withdrawal, expiry, a kind switched off, a new player), the
// server's notices and their limit, and the sounds.
#include "GameNotificationTestKit.h"
#include "GameNotificationFixture.h"
#include "../core/ClientGameConfigTestKit.h"

#include "shared/core/ClientGameConfig.h"
#include "shared/gameNotification/GameNotificationManager.h"
#include "shared/gameNotification/GameNotificationTemplate.h"

#include "shared/audio/SoundTemplateList.h"
#include "shared/icon/IconList.h"

#include "clientTestSupport/PlayedSounds.h"
#include "testSupport/InjectedClock.h"

#include <algorithm>
#include <string>
#include <vector>

namespace GameNotificationManagerTestNamespace
{
	using namespace GameNotificationTestKit;

	class GameNotificationManagerTest : public GameNotificationFixture
	{
	protected:
		// Order matters here: the controller table is installed before the two test kinds register
		// into it, and the kinds are registered before the file naming their tags is loaded. After
		// that the listener subscribes on the manager's local context, and the clock is pinned to
		// a fixed second.
		void SetUp() override
		{
			m_withNotificationManager = true;
			GameNotificationFixture::SetUp();
			GameNotificationControllerTable::install();
			installTestKinds();
			std::vector<TableEntry> entries = bothKinds();
			// The second entry of bothKinds is Beta, so Beta's notices stay up when their button
			// is pressed, which the dismissal test depends on.
			entries[1].dismissOnActivate = 0;
			// Only Alpha's template gets a sound, so the sound test can tell a post that plays
			// from Beta's silent one.
			entries[0].sound = SoundTemplateList::cms_defaultFileName;
			std::string const bytes = tableFile(entries).toIff();
			GameNotificationControllerTable::load(*DataFileReadInterface::openFromMemory("table", bytes.data(), static_cast<int32>(bytes.size())));
			// Every test fires its events on this context, so SetUp stops here if the manager
			// offers none.
			m_context = GameNotificationManager::getLocalEventContext();
			ASSERT_TRUE(m_context);
			m_listener = std::make_unique<NoticeListener>(m_context);
			// A fixed start second lets the expiry tests compare against Timestamp::now() and then
			// step forward by whole seconds.
			m_clock.setSecondsSinceEpoch(1500000000);
		}

		// The listener goes first so that it unsubscribes from a context that is still held, and
		// the fixture's own TearDown runs last.
		void TearDown() override
		{
			m_listener.reset();
			m_context.reset();
			GameNotificationFixture::TearDown();
		}

		// A null player means no player, and firing the same player twice is a no-op, as the first
		// test shows.
		void changePlayer(std::shared_ptr<Object> const & player)
		{
			PlayerChangedEvent::fire(*m_context, player);
		}

		// The lookup takes the newest live Alpha controller by name, so it follows the controller
		// that replaces the old one on each player change.
		static TestController & alpha()
		{
			TestController * const found = TestController::find(cs_alphaName);
			EXPECT_TRUE(found);
			return *found;
		}

		static TestController & beta()
		{
			TestController * const found = TestController::find(cs_betaName);
			EXPECT_TRUE(found);
			return *found;
		}

		// Both kinds' texts contain %COUNT%, so count("1") posted by Alpha reads "Alpha 1".
		static GameNotification::Placeholders count(char const * const value)
		{
			return {{CrcString("%COUNT%"), CrcString(value)}};
		}

		// A notice of the server's kind: its text, no button action, never expiring.
		static std::shared_ptr<GameNotification> serverNotice(std::string const & text, Timestamp const & expirationTime = Timestamp())
		{
			// The true is the template's dismiss-on-activate, which is why pressing a server
			// notice's button ends it. No controller posts the notice, so no kind hears of its
			// end.
			return std::make_shared<GameNotification>(std::make_shared<GameNotificationTemplate const>(text, std::string(), true, nullptr, nullptr), nullptr, GameNotification::Placeholders(), expirationTime);
		}

		// The texts come in the manager's order, which puts a server notice ahead of the kinds'
		// notices, and older server notices ahead of newer ones.
		static std::vector<std::string> liveTexts()
		{
			std::vector<std::shared_ptr<GameNotification>> live;
			GameNotificationManager::getNotifications(live);
			std::vector<std::string> texts;
			for (std::shared_ptr<GameNotification> const & notification : live)
				texts.push_back(notification->getText());
			return texts;
		}

		InjectedClock m_clock;
		std::shared_ptr<LocalEventContext> m_context;
		std::unique_ptr<NoticeListener> m_listener;
		// These are two distinct objects, so switching between them counts as a new player.
		std::shared_ptr<Object> const m_first = std::make_shared<Object>();
		std::shared_ptr<Object> const m_second = std::make_shared<Object>();
	};

	// The same, over a client game configuration with the notifications switched off.
	class GameNotificationManagerSwitchedOffTest : public GameNotificationManagerTest
	{
	protected:
		// The shared configuration file is written before the base SetUp, so it is already in
		// place when the manager starts. The test checks that ClientGameConfig reports the
		// notifications as off.
		void SetUp() override
		{
			m_kit.writeFile(ClientGameConfigTestKit::cms_sharedName, ClientGameConfigTestKit::makeSharedFile(ClientGameConfigTestKit::makeFullLists(), "0088", {{9, 0}}).toIff());
			GameNotificationManagerTest::SetUp();
		}
	};
}

using namespace GameNotificationManagerTestNamespace;

TEST_F(GameNotificationManagerTest, eachNewPlayerGetsItsControllersAndTheOldOnesGoWithTheirNotices)
{
	// Activated in tag order, once all of them exist.
	changePlayer(m_first);
	// Each controller notes the live count when it is activated, so "of 2" on both lines shows
	// that every controller is built before any is activated. Beta comes first because its tag
	// sorts below Alpha's.
	EXPECT_EQ(takeLog(), (std::vector<std::string>{std::string(cs_betaName) + " activate of 2", std::string(cs_alphaName) + " activate of 2"}));
	EXPECT_EQ(alpha().player(), m_first);
	// The same player again changes nothing.
	changePlayer(m_first);
	EXPECT_TRUE(takeLog().empty());
	// The same player again neither rebuilds the controllers nor adds more of them.
	EXPECT_EQ(TestController::countLive(), 2u);

	alpha().post(count("1"));
	beta().post(count("2"));
	GameNotificationManager::addNotification(serverNotice("Server news"));
	EXPECT_EQ(takeLog(), (std::vector<std::string>{"activated Alpha 1", "activated Beta 2", "activated Server news"}));
	std::vector<std::string> live = liveTexts();
	ASSERT_EQ(live.size(), 3u);
	// The server notice was added last, yet it comes first in the manager's list.
	EXPECT_EQ(live[0], "Server news");

	// Another player: the server's notices end, then each kind's notices and the kind, in tag
	// order; then the new player's kinds come.
	changePlayer(m_second);
	// These locals hide the fixture's alpha() and beta(), hence the qualified calls below.
	std::string const beta = cs_betaName;
	std::string const alpha = cs_alphaName;
	// On a player change the server notices end first. Then, kind by kind in tag order, the kind's
	// notices end before the kind deactivates, and only then are the new controllers activated.
	EXPECT_EQ(takeLog(), (std::vector<std::string>{"deactivated Server news", "deactivated Beta 2", beta + " deactivate", "deactivated Alpha 1", alpha + " deactivate",
		beta + " activate of 2", alpha + " activate of 2"}));
	EXPECT_TRUE(liveTexts().empty());
	EXPECT_EQ(GameNotificationManagerTest::alpha().player(), m_second);

	// No player: every notice ends once and every kind goes; none comes.
	GameNotificationManagerTest::alpha().post(count("3"));
	GameNotificationManagerTest::alpha().post(count("4"));
	// This drops the two "activated" lines, so only the endings are checked.
	takeLog();
	changePlayer(nullptr);
	std::vector<std::string> ended = takeLog();
	ASSERT_EQ(ended.size(), 4u);
	EXPECT_EQ(ended[0], beta + " deactivate");
	// Only the middle pair is sorted, so the check does not depend on which of Alpha's two notices
	// ends first, while the kinds' deactivations stay in place at both ends.
	std::sort(ended.begin() + 1, ended.begin() + 3);
	EXPECT_EQ(ended, (std::vector<std::string>{beta + " deactivate", "deactivated Alpha 3", "deactivated Alpha 4", alpha + " deactivate"}));
	EXPECT_EQ(TestController::countLive(), 0u);
	// A second null player finds no controllers left and logs nothing.
	changePlayer(nullptr);
	EXPECT_TRUE(takeLog().empty());
}

TEST_F(GameNotificationManagerTest, aNoticeEndsOnceWhenDismissedDirectlyOrThroughItsButtonOrWithdrawn)
{
	changePlayer(m_first);
	std::shared_ptr<GameNotification> const dismissed = alpha().post(count("dismissed"));
	std::shared_ptr<GameNotification> const pressed = alpha().post(count("pressed"));
	std::shared_ptr<GameNotification> const kept = beta().post(count("kept"));
	std::shared_ptr<GameNotification> const withdrawn = beta().post(count("withdrawn"));
	std::shared_ptr<GameNotification> const server = serverNotice("Server news");
	GameNotificationManager::addNotification(server);
	takeLog();

	// The posting kind hears of a dismissal before the notice ends.
	GameNotificationDismissedEvent::fire(*m_context, dismissed);
	// The controller's dismissed note comes before the listener's deactivated line.
	EXPECT_EQ(takeLog(), (std::vector<std::string>{std::string(cs_alphaName) + " dismissed Alpha dismissed", "deactivated Alpha dismissed"}));
	// Its template dismisses on activation; Beta's does not.
	GameNotificationActionExecutedEvent::fire(*m_context, pressed);
	// Beta's template was set not to dismiss on activation, so pressing "kept" logs nothing.
	GameNotificationActionExecutedEvent::fire(*m_context, kept);
	EXPECT_EQ(takeLog(), (std::vector<std::string>{std::string(cs_alphaName) + " dismissed Alpha pressed", "deactivated Alpha pressed"}));
	// The server's notice belongs to nobody.
	GameNotificationActionExecutedEvent::fire(*m_context, server);
	EXPECT_EQ(takeLog(), std::vector<std::string>{"deactivated Server news"});
	// A withdrawal is not told back to its kind.
	beta().withdraw(withdrawn);
	EXPECT_EQ(takeLog(), std::vector<std::string>{"deactivated Beta withdrawn"});

	// What the manager no longer holds ends no more.
	for (std::shared_ptr<GameNotification> const & gone : {dismissed, pressed, server, withdrawn})
	{
		GameNotificationDismissedEvent::fire(*m_context, gone);
		GameNotificationActionExecutedEvent::fire(*m_context, gone);
		beta().withdraw(gone);
	}
	GameNotificationActionExecutedEvent::fire(*m_context, nullptr);
	EXPECT_TRUE(takeLog().empty());
	EXPECT_EQ(liveTexts(), std::vector<std::string>{"Beta kept"});
}

TEST_F(GameNotificationManagerTest, aNoticeExpiresAtTheFirstUpdateFromItsExpirationTime)
{
	changePlayer(m_first);
	Timestamp const now = Timestamp::now();
	// Three expiration times are posted: one equal to now, one two seconds later, and the zero
	// timestamp, which never expires.
	alpha().post(count("now"), now);
	alpha().post(count("later"), now + TimeSpan(2));
	alpha().post(count("never"), Timestamp());
	GameNotificationManager::addNotification(serverNotice("Server now", now));
	GameNotificationManager::addNotification(serverNotice("Server never"));
	takeLog();

	// The 0.1 passed to update does not decide expiry; the injected clock does. After one more
	// second nothing ends, and after two the "later" notice ends.
	GameNotificationManager::update(0.1f);
	// Alpha's controller hears of the expiry before the notice ends, while the server notice has
	// no kind and only ends.
	EXPECT_EQ(takeLog(), (std::vector<std::string>{std::string(cs_alphaName) + " expired Alpha now", "deactivated Alpha now", "deactivated Server now"}));
	m_clock.advanceCalendarSeconds(1);
	GameNotificationManager::update(0.1f);
	EXPECT_TRUE(takeLog().empty());
	m_clock.advanceCalendarSeconds(1);
	GameNotificationManager::update(0.1f);
	EXPECT_EQ(takeLog(), (std::vector<std::string>{std::string(cs_alphaName) + " expired Alpha later", "deactivated Alpha later"}));
	// Even a jump of a million seconds does not end the notices whose expiration is the zero
	// timestamp.
	m_clock.advanceCalendarSeconds(1000000);
	GameNotificationManager::update(0.1f);
	EXPECT_TRUE(takeLog().empty());
	std::vector<std::string> live = liveTexts();
	// The texts are sorted because the order between Alpha's notice and the server's is not what
	// this test checks.
	std::sort(live.begin(), live.end());
	EXPECT_EQ(live, (std::vector<std::string>{"Alpha never", "Server never"}));
}

TEST_F(GameNotificationManagerTest, aKindSwitchedOffEndsWithItsNoticesAndSwitchedOnComesBackOnce)
{
	changePlayer(m_first);
	alpha().post(count("1"));
	beta().post(count("2"));
	takeLog();
	std::string const alpha = cs_alphaName;

	// Switching Alpha off ends its notice and then its controller, and leaves Beta alone, so one
	// controller stays live.
	GameNotificationManager::setControllerEnabled(CrcString(cs_alphaName), false);
	EXPECT_EQ(takeLog(), (std::vector<std::string>{"deactivated Alpha 1", alpha + " deactivate"}));
	EXPECT_EQ(TestController::countLive(), 1u);
	// Off again, or a kind nobody knows: nothing.
	GameNotificationManager::setControllerEnabled(CrcString(cs_alphaName), false);
	// Switching a kind off twice does nothing, and so does switching on a name the table does not
	// hold.
	GameNotificationManager::setControllerEnabled(CrcString("NoSuchGameNotificationController"), true);
	EXPECT_TRUE(takeLog().empty());

	GameNotificationManager::setControllerEnabled(CrcString(cs_alphaName), true);
	// "of 2" shows Alpha is rebuilt while Beta's controller is still live.
	EXPECT_EQ(takeLog(), std::vector<std::string>{alpha + " activate of 2"});
	// A kind already at work stays as it is.
	TestController const * const working = TestController::find(cs_betaName);
	GameNotificationManager::setControllerEnabled(CrcString(cs_betaName), true);
	EXPECT_TRUE(takeLog().empty());
	EXPECT_EQ(TestController::find(cs_betaName), working);
	EXPECT_EQ(TestController::countLive(), 2u);
	EXPECT_EQ(liveTexts(), std::vector<std::string>{"Beta 2"});

	// Without a player nothing comes.
	changePlayer(nullptr);
	takeLog();
	// Without a player, switching a kind on builds no controller.
	GameNotificationManager::setControllerEnabled(CrcString(cs_alphaName), true);
	EXPECT_TRUE(takeLog().empty());
	EXPECT_EQ(TestController::countLive(), 0u);
}

TEST_F(GameNotificationManagerTest, aNoticePlaysItsSoundOnlyWhileThePlayerAllowsNotificationSounds)
{
	PlayedSounds sounds;
	changePlayer(m_first);
	// The setting is read at the moment of posting: the notice posted while it is off stays
	// silent.
	GameWindow::setNotificationSoundsEnabled(false);
	alpha().post(count("quiet"));
	EXPECT_EQ(sounds.total(), 0);
	GameWindow::setNotificationSoundsEnabled(true);
	alpha().post(count("heard"));
	// Beta's template has no sound.
	beta().post(count("silent"));
	// Only "heard" played, because "quiet" was posted while sounds were off and Beta's template
	// has no sound.
	EXPECT_EQ(sounds.getNames(), std::vector<std::string>{SoundTemplateList::cms_defaultFileName});
	std::shared_ptr<SoundTemplate const> const sound = SoundTemplateList::fetch(CrcString(SoundTemplateList::cms_defaultFileName));
	GameNotificationManager::addNotification(std::make_shared<GameNotification>(std::make_shared<GameNotificationTemplate const>("Server", std::string(), true, nullptr, sound), nullptr, GameNotification::Placeholders(), Timestamp()));
	// A server notice whose template carries its own sound plays it too, which brings the total to
	// two.
	EXPECT_EQ(sounds.total(), 2);
}

TEST_F(GameNotificationManagerTest, theHundredAndFirstServerNoticeEndsTheOldestFirst)
{
	std::vector<std::shared_ptr<GameNotification>> notices;
	// The limit is filled with the last notice being "Server 99", so cms_maximumFreeNotifications
	// is 100.
	for (int i = 0; i < GameNotificationManager::cms_maximumFreeNotifications; ++i)
	{
		notices.push_back(serverNotice("Server " + std::to_string(i)));
		GameNotificationManager::addNotification(notices.back());
	}
	takeLog();
	// The same notice again is no new one.
	GameNotificationManager::addNotification(notices.back());
	EXPECT_EQ(takeLog(), std::vector<std::string>{"activated Server 99"});
	// The notice one past the limit ends the oldest, Server 0, before the new one is announced.
	GameNotificationManager::addNotification(serverNotice("Server 100"));
	EXPECT_EQ(takeLog(), (std::vector<std::string>{"deactivated Server 0", "activated Server 100"}));
	std::vector<std::string> const live = liveTexts();
	ASSERT_EQ(live.size(), 100u);
	EXPECT_EQ(live.front(), "Server 1");
	EXPECT_EQ(live.back(), "Server 100");
	// The one ended is gone for good.
	GameNotificationDismissedEvent::fire(*m_context, notices.front());
	EXPECT_TRUE(takeLog().empty());
}

TEST_F(GameNotificationManagerSwitchedOffTest, showsNothingAndMakesNoKindWhateverComes)
{
	ASSERT_FALSE(ClientGameConfig::getGameNotificationsEnabled());
	changePlayer(m_first);
	EXPECT_EQ(TestController::countLive(), 0u);
	GameNotificationManager::setControllerEnabled(CrcString(cs_alphaName), true);
	EXPECT_EQ(TestController::countLive(), 0u);
	std::shared_ptr<GameNotification> const server = serverNotice("Server news");
	GameNotificationManager::addNotification(server);
	EXPECT_TRUE(liveTexts().empty());
	// Each remaining path is tried in turn: dismissing a notice that was never held, changing the
	// player and updating.
	GameNotificationDismissedEvent::fire(*m_context, server);
	changePlayer(m_second);
	GameNotificationManager::update(0.1f);
	EXPECT_EQ(TestController::countLive(), 0u);
	// Nothing was announced, so no view of the notices shows one.
	EXPECT_TRUE(takeLog().empty());
}
