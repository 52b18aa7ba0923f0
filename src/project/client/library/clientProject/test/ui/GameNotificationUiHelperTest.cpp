// The notices' labels as the heads-up display hosts them and as a helper of given page
// settings answers them, with the notification manager's context and a clock the test moves.
#include "UiHelperTestKit.h"

#include "shared/gameNotification/GameNotification.h"
#include "shared/gameNotification/GameNotificationEvents.h"
#include "shared/gameNotification/GameNotificationManager.h"
#include "shared/gameNotification/GameNotificationTemplate.h"
#include "shared/gameNotification/action/GameNotificationAction.h"
#include "shared/ui/GameNotificationUiHelper.h"

#include "testSupport/InjectedClock.h"

#include "shared/event/EventContext.h"
#include "shared/time/TimeSpan.h"

namespace GameNotificationUiHelperTestNamespace
{
	using namespace UiHelperTestKitNamespace;

	// Every post returns the clock to this value after building its notice, so every read of
	// remaining time in these tests is made at this instant.
	int64 const cs_now = 1700000000;

	// An action that only counts its runs, through a counter the test owns and which must outlive
	// it; the action test expects one run from three Action_ events, so only the row holding this
	// action runs it.
	struct CountingAction : public GameNotificationAction
	{
		int * runs;
		explicit CountingAction(int * const counter) : runs(counter) {}
		void execute() override { ++*runs; }
	};

	// Installs the notification manager and fixes the clock before the model is built. Once hear()
	// is called, it also records each dismissed and action-executed notice the manager's context
	// announces, in arrival order.
	class GameNotificationUiHelperTest : public UiHelperHostFixture
	{
	protected:
		// The manager is installed after the base step and before the hud or any helper exists, so
		// each of them finds its local event context when subscribing.
		void beforeModel() override
		{
			UiHelperHostFixture::beforeModel();
			GameNotificationManager::install();
			m_clock.setSecondsSinceEpoch(cs_now);
		}

		void TearDown() override
		{
			// Listeners are removed while the manager's context still exists, before the base
			// tear-down; unhear does nothing in a test that never called hear.
			unhear();
			UiHelperHostFixture::TearDown();
		}

		// A helper of its own page settings: the paging switch and data integer 9.
		std::unique_ptr<GameNotificationUiHelper> makeHelper(bool const paging, int32 const pageSize)
		{
			// Each helper gets settings of its own rather than the hud's: the paging switch, a
			// "menu" entry, and pageSize at index 7 of the integer list with the rest zero.
			std::string const bytes = GameSettingsFile::make(0, paging, {"menu"}, 0, {}, {0, 0, 0, 0, 0, 0, 0, pageSize});
			// The bytes stay alive in this scope while the GameSettings constructor below reads
			// them through the reader.
			std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory(GameSettings::cms_fileName, bytes.data(), static_cast<int32>(bytes.size()));
			return std::make_unique<GameNotificationUiHelper>(std::make_shared<GameSettings>(*reader, m_loader));
		}

		// A notice posted at the time given, ending some seconds later (a negative span: before
		// it was posted), announced as the manager does.
		std::shared_ptr<GameNotification> post(std::string const & text, int64 const posted, int64 const lasts = 3600, std::shared_ptr<GameNotificationAction> const & action = nullptr)
		{
			// The notice is built while the clock reads its posting time, and it ends at posted +
			// lasts: posted at 100 with the default 3600, it ends at 3700. With lasts of -1 the
			// end lies one second before posting, which is the untimed case of the remaining-time
			// test.
			m_clock.setSecondsSinceEpoch(posted);
			std::shared_ptr<GameNotification> const notice = std::make_shared<GameNotification>(std::make_shared<GameNotificationTemplate const>(text, "Open " + text, false, nullptr, nullptr), action, GameNotification::Placeholders(), Timestamp(static_cast<uint64>(posted + lasts)));
			// Set back before the activation fires, so whatever the listeners read happens at
			// cs_now and not at the posting time.
			m_clock.setSecondsSinceEpoch(cs_now);
			// Fired on the manager's local context, where the hud and the helpers hear it.
			GameNotificationActivatedEvent::fire(*GameNotificationManager::getLocalEventContext(), notice);
			return notice;
		}

		// m_hearing records the subscription so that unhear undoes exactly what was done here.
		void hear()
		{
			LocalEventContext & context = *GameNotificationManager::getLocalEventContext();
			GameNotificationDismissedEvent::get().subscribe(context, this, &GameNotificationUiHelperTest::onDismissed);
			GameNotificationActionExecutedEvent::get().subscribe(context, this, &GameNotificationUiHelperTest::onExecuted);
			m_hearing = true;
		}

		void unhear()
		{
			if (!m_hearing)
				return;
			LocalEventContext & context = *GameNotificationManager::getLocalEventContext();
			GameNotificationDismissedEvent::get().unsubscribe(context, this, &GameNotificationUiHelperTest::onDismissed);
			GameNotificationActionExecutedEvent::get().unsubscribe(context, this, &GameNotificationUiHelperTest::onExecuted);
			m_hearing = false;
		}

		// Both keep notices in the order the events arrive; the hud test relies on the first
		// dismissal being the newest notice.
		void onDismissed(std::shared_ptr<GameNotification> const & notice) { m_dismissed.push_back(notice); }
		void onExecuted(std::shared_ptr<GameNotification> const & notice) { m_executed.push_back(notice); }

		// A row outside the list answers true with no string, and that is returned as "(default)".
		// A label the helper does not answer at all is recorded as a failure naming that label.
		static std::string text(UiParameterInterfaceHelper & helper, std::string const & label)
		{
			std::string const * out = nullptr;
			EXPECT_TRUE(helper.getString(CrcString(label), out)) << label;
			return out ? *out : "(default)";
		}

		// A flag the helper leaves unset reads false.
		static bool flag(UiParameterInterfaceHelper & helper, std::string const & label)
		{
			bool out = false;
			EXPECT_TRUE(helper.getBoolean(CrcString(label), out)) << label;
			return out;
		}

		// The time the test moves; beforeModel and post are its only setters.
		InjectedClock m_clock;
		bool m_hearing = false;
		std::vector<std::shared_ptr<GameNotification>> m_dismissed;
		std::vector<std::shared_ptr<GameNotification>> m_executed;
	};

TEST_F(GameNotificationUiHelperTest, theHudShowsTheNewestFirstWithABannerThatEndsWithTheLastNotice)
{
	makePackedPlayer();
	HudWindow & hud = openHud();
	hear();
	// Before any notice, neither the banner nor the tab that opens the window is shown.
	EXPECT_FALSE(UiHelperHostFixture::flag(hud, "gameNotification|displayMostRecent"));
	EXPECT_FALSE(UiHelperHostFixture::flag(hud, "gameNotification|showNotificationOpenTab"));
	post("first", 100);
	post("third", 300);
	post("second", 200);
	// Posted at 100, 300 and 200, the rows come out third, second, first: the later time comes
	// first, not the order of arrival. With equal spans of 3600, posting and end times rank alike.
	EXPECT_EQ(number(hud, "gameNotification|numberOfNotifications"), 3);
	EXPECT_EQ(UiHelperHostFixture::text(hud, "gameNotification|text_0"), "third");
	EXPECT_EQ(UiHelperHostFixture::text(hud, "gameNotification|text_1"), "second");
	EXPECT_EQ(UiHelperHostFixture::text(hud, "gameNotification|text_2"), "first");
	EXPECT_EQ(UiHelperHostFixture::text(hud, "gameNotification|buttonText_0"), "Open third");
	// A row just past three notices answers an empty text rather than failing.
	EXPECT_EQ(UiHelperHostFixture::text(hud, "gameNotification|text_3"), "");
	EXPECT_TRUE(UiHelperHostFixture::flag(hud, "gameNotification|displayMostRecent"));
	EXPECT_TRUE(UiHelperHostFixture::flag(hud, "gameNotification|showNotificationOpenTab"));

	// The banner runs out with the configured time.
	update(hud, ClientGameConfig::getGameNotificationTimerSeconds() + 0.01f);
	// The update ran 0.01 seconds beyond the configured timer, so the deadline is passed rather
	// than met exactly.
	EXPECT_FALSE(UiHelperHostFixture::flag(hud, "gameNotification|displayMostRecent"));

	// A deactivation of a notice the list does not hold changes nothing.
	std::shared_ptr<GameNotification> const stranger = std::make_shared<GameNotification>(std::make_shared<GameNotificationTemplate const>("x", "", false, nullptr, nullptr), nullptr, GameNotification::Placeholders(), Timestamp());
	// This notice was never activated and has a default end; its deactivation leaves the three
	// listed notices and their order untouched.
	GameNotificationDeactivatedEvent::fire(*GameNotificationManager::getLocalEventContext(), stranger);
	EXPECT_EQ(number(hud, "gameNotification|numberOfNotifications"), 3);
	EXPECT_EQ(UiHelperHostFixture::text(hud, "gameNotification|text_0"), "third");

	// Dismissing every notice closes the window; the banner of a fresh one ends at the next
	// frame once the list is empty.
	post("fourth", 400);
	// With "fourth" posted the list holds four notices, the newest at row 0; opening the window
	// hides the tab.
	send(hud, "gameNotification|OpenNotificationWindow");
	EXPECT_TRUE(UiHelperHostFixture::flag(hud, "gameNotification|showNotificationWindow"));
	EXPECT_FALSE(UiHelperHostFixture::flag(hud, "gameNotification|showNotificationOpenTab"));
	// Each Dismiss_0 takes whatever is at row 0, so three of them remove fourth, third and second
	// and leave "first", with the window still open.
	for (int i = 0; i < 3; ++i)
		send(hud, "gameNotification|Dismiss_0");
	EXPECT_TRUE(UiHelperHostFixture::flag(hud, "gameNotification|showNotificationWindow"));
	send(hud, "gameNotification|Dismiss_0");
	// The fourth dismissal empties the list and closes the window; the dismissals were recorded
	// newest first.
	ASSERT_EQ(m_dismissed.size(), 4u);
	EXPECT_EQ(m_dismissed.front()->getText(), "fourth");
	EXPECT_FALSE(UiHelperHostFixture::flag(hud, "gameNotification|showNotificationWindow"));
	// The banner raised by "fourth" outlives the empty list until the next update, even one of
	// zero seconds.
	EXPECT_TRUE(UiHelperHostFixture::flag(hud, "gameNotification|displayMostRecent"));
	update(hud, 0.0f);
	EXPECT_FALSE(UiHelperHostFixture::flag(hud, "gameNotification|displayMostRecent"));
	// A dismissal past the list does nothing more.
	send(hud, "gameNotification|Dismiss_0");
	// A Dismiss_0 on an empty list fires no further dismissal.
	EXPECT_EQ(m_dismissed.size(), 4u);
}

TEST_F(GameNotificationUiHelperTest, pagesOfTheConfiguredSizeAndRowsWithinThePage)
{
	// Page size five with paging on.
	std::unique_ptr<GameNotificationUiHelper> const five = makeHelper(true, 5);
	for (int i = 0; i < 5; ++i)
		post("n" + std::to_string(i), 100 + i);
	// Five notices fill exactly one page, so there is no page below it.
	EXPECT_FALSE(flag(*five, "gameNotification|canPageDown"));
	post("n5", 105);
	// The sixth notice needs a second page.
	EXPECT_TRUE(flag(*five, "gameNotification|canPageDown"));
	EXPECT_FALSE(flag(*five, "gameNotification|canPageUp"));
	// Paging down is not bounded by the list.
	for (int i = 0; i < 3; ++i)
		five->processUiEvent(CrcString("gameNotification|PageDown"), 1.0f);
	// Three page-downs reach page 3 although six notices fill only pages 0 and 1, and canPageUp
	// follows the counter.
	EXPECT_EQ(five->getPage(), 3);
	EXPECT_TRUE(flag(*five, "gameNotification|canPageUp"));

	// Page 2 of four: row 1 is index 9 (the newest first: "m2" of twelve).
	std::unique_ptr<GameNotificationUiHelper> const pagedFour = makeHelper(true, 4);
	for (int i = 0; i < 12; ++i)
		post("m" + std::to_string(i), 200 + i);
	// Two page-downs put this helper on page 2, where row r stands for index 2 * 4 + r.
	pagedFour->processUiEvent(CrcString("gameNotification|PageDown"), 1.0f);
	pagedFour->processUiEvent(CrcString("gameNotification|PageDown"), 1.0f);
	EXPECT_EQ(text(*pagedFour, "gameNotification|text_1"), "m2");
	EXPECT_FALSE(flag(*pagedFour, "gameNotification|isSelected_1"));
	// Selecting row 1 stores list index 9, not the row number, and isSelected_1 is answered from
	// that index on this page.
	pagedFour->processUiEvent(CrcString("gameNotification|Select_1"), 1.0f);
	int32 selected = 0;
	EXPECT_TRUE(pagedFour->getInteger(CrcString("gameNotification|selectedNotificationIndex"), selected));
	EXPECT_EQ(selected, 9);
	EXPECT_TRUE(flag(*pagedFour, "gameNotification|isSelected_1"));
	// Without the switch a row is the index itself.
	std::unique_ptr<GameNotificationUiHelper> const flat = makeHelper(false, 4);
	post("late", 900);
	// With paging off, row 0 still answers the newest notice after a page-down, so rows map
	// straight to indexes.
	flat->processUiEvent(CrcString("gameNotification|PageDown"), 1.0f);
	EXPECT_EQ(text(*flat, "gameNotification|text_0"), "late");
}

TEST_F(GameNotificationUiHelperTest, theRemainingTimeInDaysHoursMinutesAndSeconds)
{
	std::unique_ptr<GameNotificationUiHelper> const helper = makeHelper(false, 5);
	// One expected breakdown of a remaining time, given as the strings the labels answer.
	struct Case
	{
		int64 remaining;
		char const * days;
		char const * hours;
		char const * minutes;
		char const * seconds;
		bool hasDays;
		bool hasHours;
	};
	// First case: 86400 + 7200 + 180 + 4 = 93784 seconds, which is 1 day, 2 hours, 3 minutes and 4
	// seconds. Minutes are padded to two digits when hours or days show ("03", "05") but not
	// otherwise ("7" from 420 seconds). Seconds are always two digits ("00"), and hours read "0"
	// when there are no days or hours.
	Case const cases[] = {
		{86400 + 2 * 3600 + 3 * 60 + 4, "1", "2", "03", "04", true, true},
		{59 * 60 + 59, "0", "0", "59", "59", false, false},
		{7 * 60, "0", "0", "7", "00", false, false},
		// Overdue: the magnitude.
		{-(3600 + 5 * 60 + 6), "0", "1", "05", "06", false, true},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.remaining);
		// Posted two days ago, so that an overdue notice still ends after it was posted.
		std::shared_ptr<GameNotification> const notice = post("timed", cs_now - 86400 * 2, 86400 * 2 + c.remaining);
		// The notice ends at cs_now + remaining, because it is posted at cs_now - 172800 and lasts
		// 172800 + remaining.
		EXPECT_EQ(text(*helper, "gameNotification|daysRemaining_0"), c.days);
		EXPECT_EQ(text(*helper, "gameNotification|hoursRemaining_0"), c.hours);
		EXPECT_EQ(text(*helper, "gameNotification|minutesRemaining_0"), c.minutes);
		EXPECT_EQ(text(*helper, "gameNotification|secondsRemaining_0"), c.seconds);
		EXPECT_EQ(flag(*helper, "gameNotification|hasDaysRemaining_0"), c.hasDays);
		EXPECT_EQ(flag(*helper, "gameNotification|hasHoursRemaining_0"), c.hasHours);
		EXPECT_TRUE(flag(*helper, "gameNotification|hasTimer_0"));
		TimeSpan interval;
		EXPECT_TRUE(helper->getInterval(CrcString("gameNotification|intervalRemaining_0"), interval));
		// The interval keeps the sign: the overdue case gives -3906, while its strings show the
		// magnitude.
		EXPECT_EQ(interval.getTotalSeconds(), c.remaining);
		// Deactivating removes the notice, so the next case's notice stands alone at row 0.
		GameNotificationDeactivatedEvent::fire(*GameNotificationManager::getLocalEventContext(), notice);
		ASSERT_TRUE(helper->getNotifications().empty());
	}
	// Ending before it was posted: no timer.
	post("untimed", cs_now, -1);
	// This notice ends at cs_now - 1, one second before it was posted, so it has no timer.
	EXPECT_FALSE(flag(*helper, "gameNotification|hasTimer_0"));
	// Rows outside the list answer the defaults.
	EXPECT_EQ(text(*helper, "gameNotification|text_-1"), "(default)");
	// With one notice listed, row 1 has no notice.
	EXPECT_FALSE(flag(*helper, "gameNotification|hasNotification_1"));
}

TEST_F(GameNotificationUiHelperTest, aRowsActionRunsTellsTheManagerAndClosesTheWindow)
{
	std::unique_ptr<GameNotificationUiHelper> const helper = makeHelper(false, 5);
	hear();
	int runs = 0;
	// "acting" is posted later, so it sits at row 0 and "plain" at row 1.
	post("plain", 100);
	post("acting", 200, 3600, std::make_shared<CountingAction>(&runs));
	EXPECT_TRUE(flag(*helper, "gameNotification|hasAction_0"));
	EXPECT_FALSE(flag(*helper, "gameNotification|hasAction_1"));
	// Each pass reopens the window so that its closing can be seen again; rows 0, 1 and 7 (past
	// the list) are all reported handled.
	for (char const * const row : {"0", "1", "7"})
	{
		helper->processUiEvent(CrcString("gameNotification|OpenNotificationWindow"), 1.0f);
		EXPECT_TRUE(helper->processUiEvent(CrcString(std::string("gameNotification|Action_") + row), 1.0f));
		EXPECT_FALSE(helper->isWindowOpen());
	}
	// Only row 0 carries an action to run.
	EXPECT_EQ(runs, 1);
	// Row 1 is reported as executed to the manager even though it has no action; row 7 reports
	// nothing.
	ASSERT_EQ(m_executed.size(), 2u);
	EXPECT_EQ(m_executed[0]->getText(), "acting");
	EXPECT_EQ(m_executed[1]->getText(), "plain");
}
}
