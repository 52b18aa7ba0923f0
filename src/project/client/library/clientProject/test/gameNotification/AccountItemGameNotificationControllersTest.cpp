// The four kinds of the account and the items through the running manager: the platinum that
// arrived (a balance past the query's range no rise), the trial account's registration
// reminder and its display day, a purchased effect's expiry and a rare item received.
#include "GameNotificationControllersTestKit.h"

#include "shared/gameNotification/controller/PlatinumChangedGameNotificationController.h"
#include "shared/gameNotification/controller/PurchasedAbilityEffectExpiredGameNotificationController.h"
#include "shared/gameNotification/controller/RareItemGameNotificationController.h"
#include "shared/gameNotification/controller/RegisterAccountGameNotificationController.h"
#include "shared/window/GameWindow.h"

#include "shared/ability/AbilityEffect.h"
#include "shared/ability/AbilityEffectTemplateList.h"
#include "shared/ability/AbilityEvents.h"
#include "shared/inventory/Item.h"
#include "shared/inventory/ItemRarityTable.h"
#include "shared/inventory/ItemTemplate.h"
#include "shared/inventory/ItemTemplateList.h"
#include "shared/message/ParameterPair.h"
#include "shared/time/Timestamp.h"

#include "testSupport/AbilityEffectFile.h"
#include "testSupport/ItemTemplateFile.h"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

namespace AccountItemGameNotificationControllersTestNamespace
{
	using namespace GameNotificationControllersTestKit;

	// What the status window was asked for on the player: window and context.
	class StatusPages
	{
	public:
		// The constructor subscribes onShow for this player and the destructor unsubscribes the
		// same object and member, so the event never keeps a pointer to a destroyed StatusPages;
		// copying is deleted so one object stands for the one subscription.
		explicit StatusPages(Object & player) : m_player(player) { ShowStatusWindowEvent::get().subscribe(m_player, this, &StatusPages::onShow); }
		~StatusPages() { ShowStatusWindowEvent::get().unsubscribe(m_player, this, &StatusPages::onShow); }
		StatusPages(StatusPages const &) = delete;
		StatusPages & operator=(StatusPages const &) = delete;

		// Each entry is the window and context joined by one space, so an empty context leaves a
		// trailing space, as in "register ".
		std::vector<std::string> shown;

	private:
		// Only the window and context are recorded; the CRC and the integer argument are ignored
		// here.
		void onShow(std::string const & window, std::string const & context, CrcString const &, int32) { shown.push_back(window + " " + context); }

		Object & m_player;
	};

	class AccountItemGameNotificationControllersTest : public ControllersFixture
	{
	protected:
		void SetUp() override
		{
			// The base fixture comes first, and the four controllers are installed before
			// loadKinds reads the kind blocks that name them.
			ControllersFixture::SetUp();
			PlatinumChangedGameNotificationController::install();
			PurchasedAbilityEffectExpiredGameNotificationController::install();
			RareItemGameNotificationController::install();
			RegisterAccountGameNotificationController::install();

			// The platinum block has no status-window settings, so its notice has no action; the
			// first test checks this by finding nothing shown after executeAction.
			KindEntry platinum{"PCHN", "%AMOUNT% platinum", DataFileBuilder()};
			platinum.block.form("PCHN").form("0000").end().end();
			KindEntry reminder{"RAGN", "Register now", DataFileBuilder()};
			// The DATA byte 7 is the reminder's delay in days: dismissed on day 5 it is not due on
			// day 11 (6 days) but is due on day 12 (7 days).
			reminder.block.form("RAGN").form("0000").chunk("DATA").i8(7).end().append(statusBlockSettings("register", "")).end().end();
			KindEntry rare{"RARN", "%RARITY% %ITEM%", DataFileBuilder()};
			// Only items of the listed rarity "epic" post; "bag" is the context used when the item
			// has no slot of its own.
			rare.block.form("RARN").form("0000").chunk("DATA").str("epic").end().append(statusBlockSettings("inventory", "bag")).end().end();
			loadKinds({platinum, {"PAEN", "%ITEM% ran out", statusBlock("PAEN", "shop", "boosts")}, rare, reminder});
			// Made after the player exists and reset in TearDown before the base TearDown runs.
			m_pages = std::make_unique<StatusPages>(*m_player);
			// The registration display day is stored per account id, so the reminder tests read
			// and write it through this id.
			m_answers->accountId = makeId(7);
		}

		void TearDown() override
		{
			m_pages.reset();
			ControllersFixture::TearDown();
		}

		static DataFileBuilder statusBlockSettings(std::string const & windowName, std::string const & context)
		{
			DataFileBuilder tree;
			// Writes the window name, the context and a third, empty string into the SSWA settings
			// form.
			tree.form("SSWA").chunk("0000").str(windowName).str(context).str(std::string()).end().end();
			return tree;
		}

		void accountData(uint32 const received, uint32 const spent)
		{
			// The balance is received minus spent, so accountData(1150, 1000) stands for a balance
			// of 150, a rise of 50 over a base of 100.
			AccountDataEvent::get().fire(*m_context, received, spent, false, int16(0), int16(0), 0u, int16(0), int16(0), Timestamp(), std::vector<AccountReferralEntry>(), std::vector<uint32>());
		}

		// Activated again at local noon of that day of July 2017 (or August, past 31).
		void activateOn(int const day)
		{
			// Days past 31 roll into August: day 35 gives "2017-08-04" and day 36 gives
			// "2017-08-05".
			int const month = day > 31 ? 8 : 7;
			char text[32];
			snprintf(text, sizeof(text), "2017-%02d-%02d 12:00:00", month, day > 31 ? day - 31 : day);
			m_clock.setSecondsSinceEpoch(static_cast<int64>(Timestamp::parse(text).getSecondsSinceEpoch()));
			// Leaving and rejoining the player makes the manager activate again; the takeLog
			// between them drops the entries of the leave, so the caller's log starts at the new
			// activation.
			changePlayer(nullptr);
			takeLog();
			changePlayer(m_player);
		}

		void installItems()
		{
			// Speed and haste share the "boost" category, shield and the non-purchased plain
			// effect share "guard", and death lies outside the purchased directory.
			for (auto const & [name, category] : std::vector<std::pair<std::string, std::string>>{{AbilityEffectTemplateList::cms_defaultFileName, "none"},
					 {"abilityeffect/purchased/speed.aet", "boost"}, {"abilityeffect/purchased/haste.aet", "boost"}, {"abilityeffect/purchased/shield.aet", "guard"},
					 {"abilityeffect/purchased/lonely.aet", "lonely"}, {"abilityeffect/system/death.aet", "death"}, {"abilityeffect/plain.aet", "guard"}})
			{
				AbilityEffectFile effect;
				effect.category = category;
				m_kit.writeFile(name, effect.tree().toIff());
			}
			// Lonely gets no item file, so its expiry names the default list's item "Default".
			for (auto const & [name, itemName] : std::vector<std::pair<std::string, std::string>>{{ItemTemplateList::cms_defaultFileName, "Default"},
					 {"item/abilityeffect/purchased/speed.itm", "Speed Tonic"}, {"item/abilityeffect/purchased/shield.itm", "Shield Charm"}, {"item/abilityeffect/system/death.itm", "Death"}})
			{
				ItemTemplateFile item;
				item.name = itemName;
				m_kit.writeFile(name, item.tree().toIff());
			}
			DataFileBuilder rarities;
			rarities.form("RART").form("0004");
			// Each rarity row gets identical fields after its name; only the names "common" and
			// "epic" differ.
			for (char const * const rarity : {"common", "epic"})
				rarities.chunk("RRTY").str(rarity).u32(0xFFFFFFFFu).f32(1.0f).i8(1).f32(1.0f).f32(1.0f).end();
			rarities.end().end();
			// The table file is written before install and load read it.
			m_kit.writeFile(ItemRarityTable::cms_fileName, rarities.toIff());
			ItemRarityTable::install();
			ItemRarityTable::load();
			// "unknown" is absent from the rarity table, which gives the case of a rarity the
			// table does not know.
			for (auto const & [name, rarity, slots] : std::vector<std::tuple<std::string, char const *, std::vector<std::string>>>{{"item/sword.itm", "epic", {"mainhand", "offhand"}},
					 {"item/ring.itm", "epic", {}}, {"item/stick.itm", "common", {"mainhand"}}, {"item/odd.itm", "unknown", {}}})
			{
				ItemTemplateFile item;
				// Strips the 5 characters of "item/" and the 4 of ".itm": "item/sword.itm" has 14
				// characters, so substr(5, 5) gives "sword".
				item.name = name.substr(5, name.size() - 9);
				item.rarity = CrcString(rarity).getCrc();
				item.slots = slots;
				m_kit.writeFile(name, item.tree().toIff());
			}
			// The template lists are installed only after every effect and item file they fetch
			// has been written.
			AbilityEffectTemplateList::install();
			ItemTemplateList::install();
		}

		void expire(char const * const effectName)
		{
			PersistentAbilityEffectExpiredEvent::fire(*m_player, CrcString(effectName));
		}

		void add(char const * const effectName)
		{
			// The effect is built from the template fetched by the name's CRC, with 0u as its
			// second argument.
			AbilityEffectAddedEvent::fire(*m_player, std::make_shared<AbilityEffect>(AbilityEffectTemplateList::fetch(CrcString(effectName)), 0u));
		}

		void receive(char const * const itemName, bool const received, bool const given, bool const purchased)
		{
			std::shared_ptr<Item> const item = std::make_shared<Item>(makeId(9), ItemTemplateList::fetch(CrcString(itemName)));
			// A giver's name is passed only when given is true; otherwise the string is empty.
			ReceivedItemEvent::get().fire(*m_player, m_player, item, received, given, purchased, std::string(given ? "Ann" : ""));
		}

		std::unique_ptr<StatusPages> m_pages;
	};
}

using namespace AccountItemGameNotificationControllersTestNamespace;

TEST_F(AccountItemGameNotificationControllersTest, theArrivedPlatinumAddsUpItsRisesUntilDismissed)
{
	// 100 is the balance the query answers at start, the base against which the first rise is
	// measured.
	m_answers->platinum = 100;
	start();
	struct Step
	{
		uint32 balance;
		std::vector<std::string> logged;
		std::vector<std::string> live;
	};
	// Rises add up and drops only lower the reference: 100 to 150 adds 50, 180 adds 30 for 80, 120
	// adds nothing, and 130 adds 10 for 90.
	Step const steps[] = {
		{150, {"activated 50 platinum"}, {"50 platinum"}},
		{180, {}, {"80 platinum"}},
		{120, {}, {"80 platinum"}},
		{130, {}, {"90 platinum"}},
	};
	for (Step const & step : steps)
	{
		SCOPED_TRACE(step.balance);
		// Received less spent.
		accountData(step.balance + 1000u, 1000u);
		EXPECT_EQ(takeLog(), step.logged);
		EXPECT_EQ(liveTexts(), step.live);
	}
	// Dismissed at 130, the query's balance is the new base.
	m_answers->platinum = 130;
	dismiss(lastActivated());
	// Against the new base of 130, a balance of 140 posts a fresh notice of 10.
	accountData(140u, 0u);
	EXPECT_EQ(takeLog(), (std::vector<std::string>{"deactivated 90 platinum", "activated 10 platinum"}));
	// The notice has no action.
	lastActivated()->executeAction();
	EXPECT_TRUE(m_pages->shown.empty());
}

TEST_F(AccountItemGameNotificationControllersTest, platinumBeyondThirtyTwoBitsCountsInSixtyFourAndShowsHeldAtTheLargest)
{
	// Nobody answers the balance: the base is 0. 3,000,000,000 received is a rise, not a
	// negative balance, and the sum shows held at 2^31 - 1.
	start();
	accountData(3000000000u, 0u);
	EXPECT_EQ(liveTexts(), std::vector<std::string>{"2147483647 platinum"});
	accountData(4294967295u, 0u);
	EXPECT_EQ(liveTexts(), std::vector<std::string>{"2147483647 platinum"});
	// Spending everything and receiving again: still held, never wrapped.
	accountData(4294967295u, 4294967295u);
	accountData(4294967295u, 100u);
	EXPECT_EQ(liveTexts(), std::vector<std::string>{"2147483647 platinum"});
}

TEST_F(AccountItemGameNotificationControllersTest, aBalancePastTheAnswersRangeIsNoRise)
{
	// 2^31 + 100 received, nothing spent, the balance answered as the session answers it.
	uint32 const received = 0x80000064u;
	// The base is computed by the same query function from the same totals, so the first account
	// data finds no change.
	m_answers->platinum = GetPlatinumAvailableQuery::balance(received, 0u);
	start();
	// The first account data after activation carries the same totals: nothing arrived.
	accountData(received, 0u);
	EXPECT_EQ(takeLog(), std::vector<std::string>());
	EXPECT_EQ(liveTexts(), std::vector<std::string>());
	// Spending brings the balance to 100; 50 more arrive.
	accountData(received, 0x80000000u);
	accountData(received + 50u, 0x80000000u);
	EXPECT_EQ(liveTexts(), std::vector<std::string>{"50 platinum"});
}

TEST_F(AccountItemGameNotificationControllersTest, theTrialReminderComesBackAfterItsDelayInThirtyDayMonths)
{
	GameWindow::setAccountType(GameWindow::AT_trial);
	UniqueId const account = m_answers->accountId;
	// -1 is the stored day of an account that never dismissed the reminder.
	ASSERT_EQ(GameWindow::getRegistrationDisplayDay(account), -1);
	struct Step
	{
		char const * what;
		int day;
		bool dismiss;
		bool shown;
	};
	Step const steps[] = {
		{"never dismissed", 5, true, true},
		{"the same day", 5, false, false},
		{"day 11", 11, false, false},
		{"day 12: 7 days", 12, false, true},
		{"not dismissed: again at the next activation", 20, true, true},
		{"dismissed on day 20, day 26", 26, false, false},
		{"day 27", 27, false, true},
	};
	for (Step const & step : steps)
	{
		SCOPED_TRACE(step.what);
		activateOn(step.day);
		EXPECT_EQ(liveTexts(), step.shown ? std::vector<std::string>{"Register now"} : std::vector<std::string>());
		if (step.shown)
		{
			// Showing the reminder resets the stored day to -1, so only a dismissal after it
			// starts a new delay.
			EXPECT_EQ(GameWindow::getRegistrationDisplayDay(account), -1);
			if (step.dismiss)
			{
				dismiss(lastActivated());
				// A dismissal stores the current day of the month read from Timestamp::now.
				EXPECT_EQ(GameWindow::getRegistrationDisplayDay(account), Timestamp::now().getDayOfMonth());
			}
		}
	}

	// Dismissed on day 28, due on day 5 of the next month (5 + 30 - 28 = 7), not on day 4.
	GameWindow::setRegistrationDisplayDay(account, 28);
	activateOn(35);
	EXPECT_TRUE(liveTexts().empty());
	// Day 36 is August 5: 5 + 30 - 28 = 7 days, which meets the delay; day 35 counts 6.
	activateOn(36);
	EXPECT_EQ(liveTexts(), std::vector<std::string>{"Register now"});
	lastActivated()->executeAction();
	// The reminder's settings hold an empty context, which shows as "register ".
	EXPECT_EQ(m_pages->shown, std::vector<std::string>{"register "});

	// A full account never gets it, whatever the day holds.
	GameWindow::setAccountType(GameWindow::AT_own);
	// The stored days cover never-dismissed, one that would be due and one that would not.
	for (int const stored : {-1, 1, 20})
	{
		GameWindow::setRegistrationDisplayDay(account, stored);
		activateOn(30);
		EXPECT_TRUE(liveTexts().empty()) << stored;
	}
}

TEST_F(AccountItemGameNotificationControllersTest, theReminderIsDueByTheDaysOfTheMonthSinceItsDismissal)
{
	struct Case
	{
		int32 dismissed;
		int32 today;
		int32 delay;
		bool due;
	};
	// Months count as 30 days: dismissed on 28, day 5 counts 7 and is due, while day 4 counts 6
	// and is not.
	Case const cases[] = {
		{-1, 5, 7, true},
		{5, 11, 7, false},
		{5, 12, 7, true},
		{28, 5, 7, true},
		{28, 4, 7, false},
		// A month later on the same day counts 0.
		{10, 10, 7, false},
		{10, 10, 0, true},
		// Whatever the preferences file holds, nothing overflows.
		{std::numeric_limits<int32>::min(), 31, 7, true},
		{std::numeric_limits<int32>::max(), 1, 7, false},
	};
	for (Case const & c : cases)
		EXPECT_EQ(RegisterAccountGameNotificationController::isReminderDue(c.dismissed, c.today, c.delay), c.due) << c.dismissed << " " << c.today << " " << c.delay;
}

TEST_F(AccountItemGameNotificationControllersTest, aSuccessfulRegistrationWithdrawsTheReminder)
{
	GameWindow::setAccountType(GameWindow::AT_trial);
	activateOn(5);
	EXPECT_EQ(takeLog(), std::vector<std::string>{"activated Register now"});
	// A failed registration leaves the notice live; only the successful response below withdraws
	// it.
	AccountRegisterResponseEvent::fire(*m_context, false, CrcString("failed"), {}, 0);
	EXPECT_TRUE(takeLog().empty());
	AccountRegisterResponseEvent::fire(*m_context, true, CrcString("registered"), {}, 0);
	EXPECT_EQ(takeLog(), std::vector<std::string>{"deactivated Register now"});
	// The display day stays as it was: shown, not dismissed.
	EXPECT_EQ(GameWindow::getRegistrationDisplayDay(m_answers->accountId), -1);
}

TEST_F(AccountItemGameNotificationControllersTest, aPurchasedEffectsExpiryNamesItsItemUntilAnEffectOfItsCategoryComesBack)
{
	installItems();
	start();
	struct Step
	{
		char const * what;
		std::function<void()> act;
		std::vector<std::string> logged;
	};
	// Expiries post only for names under the purchased directory; a second expiry of a category
	// that already shows a notice posts nothing, and an added effect of that category withdraws
	// the notice, whether or not the added effect is purchased.
	Step const steps[] = {
		{"not purchased", [&] { expire("abilityeffect/system/death.aet"); }, {}},
		{"shorter than the directory", [&] { expire("abilityeffect/"); }, {}},
		{"purchased", [&] { expire("abilityeffect/purchased/speed.aet"); }, {"activated Speed Tonic ran out"}},
		{"the same category while shown", [&] { expire("abilityeffect/purchased/haste.aet"); }, {}},
		{"another category", [&] { expire("abilityeffect/purchased/shield.aet"); }, {"activated Shield Charm ran out"}},
		{"an effect of another category leaves the first", [&] { add("abilityeffect/purchased/lonely.aet"); }, {}},
		{"an effect of the first's category withdraws it", [&] { add("abilityeffect/purchased/haste.aet"); }, {"deactivated Speed Tonic ran out"}},
		{"no effect", [&] { AbilityEffectAddedEvent::fire(*m_player, nullptr); }, {}},
		{"a plain effect of the second's category", [&] { add("abilityeffect/plain.aet"); }, {"deactivated Shield Charm ran out"}},
	};
	for (Step const & step : steps)
	{
		SCOPED_TRACE(step.what);
		step.act();
		EXPECT_EQ(takeLog(), step.logged);
	}
	// Without its item the default item is named.
	expire("abilityeffect/purchased/lonely.aet");
	EXPECT_EQ(takeLog(), std::vector<std::string>{"activated Default ran out"});
	lastActivated()->executeAction();
	EXPECT_EQ(m_pages->shown, std::vector<std::string>{"shop boosts"});
	// Drains the warnings collected during this test from m_errors.
	m_errors.takeWarnings();
}

TEST_F(AccountItemGameNotificationControllersTest, aReceivedItemOfAListedRarityPostsOncePerTemplateWithItsFirstSlot)
{
	installItems();
	start();
	struct Step
	{
		char const * what;
		char const * item;
		bool received;
		bool given;
		bool purchased;
		std::vector<std::string> logged;
	};
	// Only items received by the player post, neither given nor purchased, and only when their
	// rarity is listed in the kind's DATA.
	Step const steps[] = {
		{"given by another player", "item/sword.itm", false, true, false, {}},
		{"purchased", "item/sword.itm", false, false, true, {}},
		{"another rarity", "item/stick.itm", true, false, false, {}},
		{"a rarity the table does not know", "item/odd.itm", true, false, false, {}},
		{"received", "item/sword.itm", true, false, false, {"activated epic sword"}},
		{"the same template while shown", "item/sword.itm", true, false, false, {}},
		{"another template", "item/ring.itm", true, false, false, {"activated epic ring"}},
	};
	for (Step const & step : steps)
	{
		SCOPED_TRACE(step.what);
		receive(step.item, step.received, step.given, step.purchased);
		EXPECT_EQ(takeLog(), step.logged);
	}
	// The sword's first slot is the page's context; the ring without slots keeps the table's.
	ASSERT_EQ(m_listener->activated.size(), 2u);
	m_listener->activated[0]->executeAction();
	m_listener->activated[1]->executeAction();
	// The sword's first slot, "mainhand", replaces the context; the ring has no slots and keeps
	// "bag".
	EXPECT_EQ(m_pages->shown, (std::vector<std::string>{"inventory mainhand", "inventory bag"}));
	// Dismissed, the template posts again.
	dismiss(m_listener->activated[0]);
	// Drops the deactivation of the dismissed notice so that the next check sees only the new
	// activation.
	takeLog();
	receive("item/sword.itm", true, false, false);
	EXPECT_EQ(takeLog(), std::vector<std::string>{"activated epic sword"});
}
