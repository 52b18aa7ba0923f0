// The daily-reward panel's labels and commands on the status screen, over a session whose
// daily-reward manager the player's events feed and whose commands reach the loopback zone
// server; the next reward's clock text as a table of local times.
#include "UiHelperTestKit.h"

#include "shared/ui/DailyRewardUiHelper.h"

#include "starterDataKit/DailyRewardKitFiles.h"
#include "testSupport/InjectedClock.h"

#include "shared/dailyReward/DailyRewardTable.h"
#include "shared/game/DailyRewardManager.h"

namespace DailyRewardUiHelperTestNamespace
{
	using namespace UiHelperTestKitNamespace;

	class DailyRewardUiHelperTest : public UiHelperHostFixture
	{
	protected:
		void SetUp() override
		{
			// The reward table file is written into the data store before the base SetUp runs.
			m_data.writeFile(DailyRewardKitFiles::cms_dailyRewardTableName, DailyRewardKitFiles::makeDailyRewardTable());
			UiHelperHostFixture::SetUp();
		}

		void beforeModel() override
		{
			UiHelperHostFixture::beforeModel();
			// Installed and then loaded, so that the name, description and reward-text labels can
			// read from the table.
			DailyRewardTable::install();
			DailyRewardTable::load();
		}

		static Timestamp local(char const * const text)
		{
			return Timestamp::parse(text);
		}

		// Sets the time the session counts as now; the second test sets it to the same moment the
		// clock-text test uses.
		InjectedClock m_clock;
	};

TEST_F(DailyRewardUiHelperTest, theNextRewardsClockTextSeenFromNow)
{
	// The same calendar day as now gives "at" and a 12-hour clock without a leading zero on the
	// hour: 00:05:09 becomes 12:05:09 AM and 13:07:00 becomes 1:07:00 PM. Any other date gives
	// "tomorrow", even fifteen days later or a year later.
	Timestamp const now = local("2026-03-10 09:30:00");
	struct Case
	{
		char const * next;
		char const * text;
	};
	Case const cases[] = {
		{"2026-03-10 00:05:09", "at 12:05:09 AM"},
		{"2026-03-10 12:00:00", "at 12:00:00 PM"},
		{"2026-03-10 13:07:00", "at 1:07:00 PM"},
		{"2026-03-10 23:59:59", "at 11:59:59 PM"},
		{"2026-03-11 08:00:00", "tomorrow at 8:00:00 AM"},
		{"2026-03-25 10:00:00", "tomorrow at 10:00:00 AM"},
		// The same day of another year is not today.
		{"2027-03-10 09:45:00", "tomorrow at 9:45:00 AM"},
	};
	for (Case const & c : cases)
		EXPECT_EQ(DailyRewardUiHelper::formatNextRewardTime(local(c.next), now), c.text) << c.next;
}

TEST_F(DailyRewardUiHelperTest, theManagersStateTheTableAndTheCommandsOnTheStatusScreen)
{
	m_clock.setSecondsSinceEpoch(static_cast<int64>(local("2026-03-10 09:30:00").getSecondsSinceEpoch()));
	makePackedPlayer();
	StatusWindow & status = openStatus(m_player);
	// Before the server said anything there is no time to show.
	EXPECT_EQ(text(status, "dailyReward|nextRewardTime"), "");
	EXPECT_EQ(text(status, "dailyReward|name"), DailyRewardTable::getName());
	EXPECT_EQ(text(status, "dailyReward|description"), DailyRewardTable::getDescription());

	// Available, four consecutive rewards, and the next reward at 13:07 today, so the text has no
	// "tomorrow".
	DailyRewardDataReceivedEvent::get().fire(*m_player, true, 4u, local("2026-03-10 13:07:00"));
	EXPECT_TRUE(flag(status, "dailyReward|isAvailable"));
	EXPECT_EQ(number(status, "dailyReward|consecutiveRewards"), 4);
	EXPECT_EQ(text(status, "dailyReward|nextRewardTime"), "at 1:07:00 PM");

	// The reward text follows the pinched state alone.
	DailyRewardGrantedEvent::get().fire(*m_player, false, 75u);
	EXPECT_TRUE(flag(status, "dailyReward|wasGrantedRecently"));
	EXPECT_EQ(number(status, "dailyReward|cash"), 75);
	EXPECT_EQ(text(status, "dailyReward|rewardText"), DailyRewardTable::getRewardText());
	DailyRewardGrantedEvent::get().fire(*m_player, true, 60u);
	EXPECT_EQ(text(status, "dailyReward|rewardText"), DailyRewardTable::getPinchedRewardText());

	// Claim and Activate reach the zone server; Dismiss reaches the manager.
	drain();
	send(status, "dailyReward|Claim");
	send(status, "dailyReward|Activate");
	std::vector<WireFrame> const sent = received();
	ASSERT_EQ(sent.size(), 2u);
	EXPECT_EQ(sent[0].type, wireTypeId("ClaimDailyRewardMessage"));
	EXPECT_EQ(sent[1].type, wireTypeId("ActivateDailyRewardMessage"));
	send(status, "dailyReward|Dismiss");
	// Dismiss clears the recently-granted flag, and the cash reads 0 again.
	EXPECT_FALSE(flag(status, "dailyReward|wasGrantedRecently"));
	EXPECT_EQ(number(status, "dailyReward|cash"), 0);
}

TEST_F(DailyRewardUiHelperTest, withoutASessionTheLabelsAnswerTheirDefaultsAndTheCommandsNothing)
{
	// With a null session every getter still claims its label and writes a default (false, 0, a
	// non-null empty string), and the three commands are claimed; an unknown command is not.
	DailyRewardUiHelper helper(nullptr);
	bool active = true;
	EXPECT_TRUE(helper.getBoolean(CrcString("dailyReward|isActive"), active));
	EXPECT_FALSE(active);
	int32 cash = 5;
	EXPECT_TRUE(helper.getInteger(CrcString("dailyReward|cash"), cash));
	EXPECT_EQ(cash, 0);
	std::string const * next = nullptr;
	EXPECT_TRUE(helper.getString(CrcString("dailyReward|nextRewardTime"), next));
	ASSERT_NE(next, nullptr);
	EXPECT_EQ(*next, "");
	for (char const * const command : {"dailyReward|Claim", "dailyReward|Activate", "dailyReward|Dismiss"})
		EXPECT_TRUE(helper.processUiEvent(CrcString(command), 1.0f));
	EXPECT_FALSE(helper.processUiEvent(CrcString("dailyReward|Other"), 1.0f));
}
}
