// The status screen's achievements page over the helpers' test session: a table of two
// categories written by hand, of which the player holds one achievement; the page argument
// picks the category and achievement, the commands pick others and scroll the page's list.
#include "CharacterPagesTestKit.h"

#include "shared/ui/AchievementsUiHelper.h"

#include "shared/player/AchievementTable.h"
#include "shared/player/TitleTable.h"

#include "starterDataKit/ClientGameKitFiles.h"

#include "shared/core/CallChain.h"
#include "shared/core/Crc.h"
#include "shared/window/Window.h"
#include "shared/window/WindowEvent.h"
#include "shared/window/WindowManager.h"

#include <deque>

namespace AchievementsUiHelperTestNamespace
{
	using namespace CharacterPagesTestKitNamespace;

	// Reward fields in the order writeTable writes them into the RWRD chunk, with a fixed zero
	// between item and gold. An empty item or title string yields no item or title reward on the
	// page. A title missing from the title table, such as "nobody", also yields none.
	struct AchievementRewardRow
	{
		int32_t points;
		char const * item;
		int32_t gold;
		char const * title;
	};

	// One ACHD form per row. The description is not stored; writeTable derives it as the name plus
	// " described". The category is a plain name whose CRC the page argument and category commands
	// carry.
	struct AchievementRow
	{
		char const * id;
		char const * name;
		char const * icon;
		char const * category;
		AchievementRewardRow reward;
	};

	// Within a category the rows sort by id: "explorer" is 0, "first_blood" 1.
	AchievementRow const cs_achievementRows[] = {
		{"first_blood", "First blood", "icon/blood.icn", "combat", {10, "item/sword_00.itm", 0, "hero"}},
		{"explorer", "Explorer", "icon/map.icn", "combat", {25, "", 50, ""}},
		{"collector", "Collector", "", "hoard", {5, "", 0, "nobody"}},
	};

	// The file data is written first, then both tables are installed and InitializeChain runs, so
	// the tables are set up over files that already exist.
	class AchievementsUiHelperTest : public CharacterPagesFixture
	{
	protected:
		void SetUp() override
		{
			CharacterPagesFixture::SetUp();
			writeTable(std::vector<AchievementRow>(std::begin(cs_achievementRows), std::end(cs_achievementRows)));
			DataFileBuilder titles;
			// The title table maps the single key "hero" to "the Hero". That is why first_blood's
			// reward shows a title and collector's "nobody" does not.
			titles.form("TTBL").form("0000").chunk("DATA").str("hero").str("the Hero").end().end().end();
			m_data.writeFile(TitleTable::cms_fileName, titles.toIff());
			// Only the two named icons get files. Collector's icon string is empty, so it has no
			// icon at all.
			for (char const * const icon : {"icon/blood.icn", "icon/map.icn"})
				m_data.writeFile(icon, iconFile(icon));
			AchievementTable::install();
			TitleTable::install();
			InitializeChain::run();
		}

		void writeTable(std::vector<AchievementRow> const & rows)
		{
			DataFileBuilder table;
			table.form("ACHT").form("0004");
			for (AchievementRow const & row : rows)
				table.form("ACHD").form("0005").chunk("DATA").str(row.id).str(row.name).str(row.icon).str(std::string(row.name) + " described").str(row.category).str("").end()
					.chunk("RWRD").i32(row.reward.points).str(row.reward.item).i32(0).i32(row.reward.gold).str(row.reward.title).end().chunk("ACHC").end().end().end();
			table.end().end();
			m_data.writeFile(AchievementTable::cms_fileName, table.toIff());
		}

		// The player's baselines hold only first_blood's CRC, so first_blood is the one granted
		// achievement in every test.
		void makeHolder()
		{
			PlayerBaselines baselines;
			baselines.achievements = {Crc::calculate("first_blood")};
			makeEffectsPlayer(baselines);
		}

		// drain() runs queued work before the window is returned, so the labels read reflect the
		// page argument already applied. Tests that open more than one window call
		// WindowManager::removeAllWindows between openings.
		StatusWindow & open(std::shared_ptr<Object> const & object, std::string const & argument)
		{
			StatusWindow * const window = new StatusWindow(m_settings, m_model, object, std::string(), AchievementsUiHelper::cms_pageName, argument, CrcString());
			drain();
			return *window;
		}

		// The category CRC is printed as a signed 32-bit decimal, so a CRC at or above 2^31 prints
		// as a negative number. The helper reads it back as the unsigned CRC, as getCategory is
		// compared with Crc::calculate.
		static std::string category(char const * const name)
		{
			return std::to_string(static_cast<int32>(Crc::calculate(name)));
		}
	};
}

using namespace AchievementsUiHelperTestNamespace;

// The argument is "category:index". An empty argument gives category 0 and no selection (-1). A
// category alone also gives -1. The numbers need not name a real category, as "123:4" shows.
TEST_F(AchievementsUiHelperTest, thePageArgumentNamesTheCategoryAndTheAchievement)
{
	makeHolder();
	struct Case
	{
		std::string argument;
		uint32 category;
		int32 selected;
	};
	Case const cases[] = {
		{"123:4", 123u, 4},
		{"", 0u, -1},
		{"123", 123u, -1},
		{category("combat") + ":1", Crc::calculate("combat"), 1},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.argument);
		StatusWindow & status = open(m_player, c.argument);
		AchievementsUiHelper & helper = helperOf<AchievementsUiHelper>(status);
		EXPECT_EQ(helper.getCategory(), c.category);
		EXPECT_EQ(number(status, "status|achievementsSelectedItemIndex"), c.selected);
		// Each case starts from no windows, so every argument is applied by a fresh opening.
		WindowManager::removeAllWindows();
	}
	// Opened on the held achievement: its details and reward.
	StatusWindow & status = open(m_player, category("combat") + ":1");
	EXPECT_TRUE(flag(status, "status|achievementsSelectedCategory_combat"));
	EXPECT_FALSE(flag(status, "status|achievementsSelectedCategory_hoard"));
	EXPECT_EQ(text(status, "status|achievementsSelectedItemName"), "First blood");
	EXPECT_EQ(text(status, "status|achievementsSelectedItemDescription"), "First blood described");
	EXPECT_TRUE(flag(status, "status|achievementsSelectedItemGranted"));
	EXPECT_TRUE(flag(status, "status|achievementsSelectedItemRewardHasItem"));
	EXPECT_EQ(text(status, "status|achievementsSelectedItemRewardItemName"), "Sword 00");
	EXPECT_TRUE(flag(status, "status|achievementsSelectedItemRewardHasTitle"));
	EXPECT_EQ(text(status, "status|achievementsSelectedItemRewardTitle"), "the Hero");
	EXPECT_TRUE(flag(status, "status|achievementsSelectedItemRewardHasAchievementPoints"));
	// The 10 points are first_blood's own reward points.
	EXPECT_EQ(number(status, "status|achievementsSelectedItemRewardAchievementPoints"), 10);
	EXPECT_EQ(labelOf(image(status, "status|achievementsSelectedItemIcon")), "icon/blood.icn");
	// A zero-gold reward has no gold.
	EXPECT_FALSE(flag(status, "status|achievementsSelectedItemRewardHasGold"));
	EXPECT_EQ(number(status, "status|achievementsSelectedItemRewardGoldAmount"), 0);
}

// The page opens on the unknown category 123, so selecting combat is a real change of category.
TEST_F(AchievementsUiHelperTest, selectingACategorySelectsItsFirstAchievementAndScrollsTheList)
{
	makeHolder();
	StatusWindow & status = open(m_player, "123:4");
	std::vector<WindowEvent> seen;
	WindowManager::addWindow(new ScrollRecorder(seen));
	// Selecting a category resets the selection to its first row. It also sends one scroll
	// notification, named after the helper's list, with both values 0 and the flag set.
	send(status, "status|AchievementsCategorySelected_combat");
	EXPECT_EQ(number(status, "status|achievementsSelectedItemIndex"), 0);
	ASSERT_EQ(seen.size(), 1u);
	EXPECT_EQ(seen[0].nameCrc, Crc::calculate(AchievementsUiHelper::cms_listName));
	EXPECT_EQ(seen[0].firstValue, 0);
	EXPECT_EQ(seen[0].secondValue, 0);
	EXPECT_TRUE(seen[0].flag);

	// The rows of the category, in id order, and the selected one's reward.
	EXPECT_EQ(number(status, "status|achievementsNumberOfItems"), 2);
	EXPECT_EQ(text(status, "status|achievementsItemCaption_0"), "Explorer");
	EXPECT_EQ(text(status, "status|achievementsItemCaption_1"), "First blood");
	EXPECT_EQ(text(status, "status|achievementsItemCaption_2"), "");
	EXPECT_FALSE(flag(status, "status|achievementsItemGranted_0"));
	EXPECT_TRUE(flag(status, "status|achievementsItemGranted_1"));
	EXPECT_EQ(labelOf(image(status, "status|achievementsItemIcon_0")), "icon/map.icn");
	// The selected row is now explorer, whose reward is 50 gold with empty item and title strings.
	EXPECT_TRUE(flag(status, "status|achievementsSelectedItemRewardHasGold"));
	EXPECT_EQ(number(status, "status|achievementsSelectedItemRewardGoldAmount"), 50);
	EXPECT_FALSE(flag(status, "status|achievementsSelectedItemRewardHasItem"));
	EXPECT_FALSE(image(status, "status|achievementsSelectedItemRewardItemIcon"));
	EXPECT_FALSE(flag(status, "status|achievementsSelectedItemRewardHasTitle"));

	// Selecting a row neither tests its range nor scrolls.
	send(status, "status|AchievementsItemSelected_7");
	// Index 7 is kept although combat has only two rows. The selected name reads empty, there is
	// no icon, and no second scroll was recorded.
	EXPECT_EQ(number(status, "status|achievementsSelectedItemIndex"), 7);
	EXPECT_EQ(text(status, "status|achievementsSelectedItemName"), "");
	EXPECT_FALSE(image(status, "status|achievementsSelectedItemIcon"));
	EXPECT_EQ(seen.size(), 1u);

	// A title the title table does not know is no title; an unknown category is empty.
	send(status, "status|AchievementsCategorySelected_hoard");
	EXPECT_FALSE(flag(status, "status|achievementsSelectedItemRewardHasTitle"));
	// "nothing" is not in the table, so the counts, points and captions all come out empty or 0.
	send(status, "status|AchievementsCategorySelected_nothing");
	EXPECT_EQ(number(status, "status|achievementsNumberOfItems"), 0);
	EXPECT_EQ(number(status, "status|achievementsCurrentCategoryTotalPoints"), 0);
	EXPECT_EQ(text(status, "status|achievementsItemCaption_0"), "");
}

// Opening the page scrolls the page's own list to the selected achievement directly, not
// through the windows: the kit's page of six rows over a category of twelve.
TEST_F(AchievementsUiHelperTest, openingThePageScrollsItsListToTheSelectedAchievementDirectly)
{
	// A deque keeps each string in place as more are added, so the c_str pointers stored in rows
	// stay valid. A growing vector could move them.
	std::deque<std::string> ids;
	std::vector<AchievementRow> rows;
	for (int i = 0; i < 12; ++i)
		rows.push_back({ids.emplace_back("deed_" + std::string(1, static_cast<char>('a' + i))).c_str(), "Deed", "", "deeds", {1, "", 0, ""}});
	writeTable(rows);
	// Reloads the table so it holds the twelve rows written just above instead of SetUp's three.
	AchievementTable::load();
	useKitPages({{"menu", ClientGameKitFiles::cms_statusMenuPageName}, {AchievementsUiHelper::cms_pageName, ClientGameKitFiles::cms_statusAchievementsPageName}}, std::vector<int32_t>(18, 0));
	makeHolder();
	// Index 9 selects the tenth row, which lies beyond the kit page's first six.
	StatusWindow & status = open(m_player, category("deeds") + ":9");
	ASSERT_EQ(number(status, "status|achievementsNumberOfItems"), 12);
	std::shared_ptr<ListUiControl> const list = std::dynamic_pointer_cast<ListUiControl>(status.getPage()->findControl(CrcString(ClientGameKitFiles::cms_achievementListName)));
	ASSERT_TRUE(list);
	int const opened = list->getScrollPosition();
	EXPECT_LT(opened, 0) << "the tenth of twelve rows lies below the first six";

	// Where the list's own scroll request puts the tenth row.
	status.getPage()->resetScrolling();
	ASSERT_EQ(list->getScrollPosition(), 0);
	WindowEvent scroll;
	scroll.kind = WindowEvent::K_userInterfaceNotification;
	scroll.nameCrc = Crc::calculate(ClientGameKitFiles::cms_achievementListName);
	scroll.secondValue = 9;
	scroll.flag = true;
	status.getPage()->processInputEvent(scroll, status, std::string());
	EXPECT_EQ(list->getScrollPosition(), opened);

	// Opened again, from the top: the list goes there while no window is told.
	std::vector<WindowEvent> seen;
	WindowManager::addWindow(new ScrollRecorder(seen));
	status.switchPage("menu");
	list->resetScrolling();
	ASSERT_EQ(list->getScrollPosition(), 0);
	status.switchPage(AchievementsUiHelper::cms_pageName);
	std::shared_ptr<ListUiControl> const again = std::dynamic_pointer_cast<ListUiControl>(status.getPage()->findControl(CrcString(ClientGameKitFiles::cms_achievementListName)));
	ASSERT_TRUE(again);
	EXPECT_EQ(again->getScrollPosition(), opened);
	EXPECT_TRUE(seen.empty());
}

TEST_F(AchievementsUiHelperTest, theGrantedCountAndPointsFollowThePlayer)
{
	makeHolder();
	StatusWindow & status = open(m_player, category("combat"));
	// Combat's total is 10 + 25 = 35 points. The one granted achievement, first_blood, gives a
	// count of 1 and 10 points.
	EXPECT_EQ(number(status, "status|achievementsCurrentCategoryTotalPoints"), 35);
	EXPECT_EQ(number(status, "status|achievementsCurrentCategoryGrantedCount"), 1);
	EXPECT_EQ(number(status, "status|achievementsCurrentCategoryGrantedPoints"), 10);

	// Without a player nothing is held.
	WindowManager::removeAllWindows();
	// Destroying the player leaves the model without one. The window opened with nullptr still
	// shows the table's total of 35, but nothing is granted, not even first_blood at row 1.
	fireDestroy(cs_playerId, false);
	ASSERT_FALSE(m_model->getPlayer());
	StatusWindow & alone = open(nullptr, category("combat"));
	EXPECT_EQ(number(alone, "status|achievementsCurrentCategoryTotalPoints"), 35);
	EXPECT_EQ(number(alone, "status|achievementsCurrentCategoryGrantedCount"), 0);
	EXPECT_EQ(number(alone, "status|achievementsCurrentCategoryGrantedPoints"), 0);
	EXPECT_FALSE(flag(alone, "status|achievementsItemGranted_1"));
}
