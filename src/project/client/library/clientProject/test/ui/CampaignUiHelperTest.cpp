// The campaign pages' labels over the mission pages' session: a category table written by
// hand (a visible campaign with recommended levels, one hidden once completed, one not
// visible), the campaign table, the player's mission log and progress, and the list's scroll.
#include "MissionUiTestKit.h"

#include "shared/ui/CampaignProgressHelper.h"
#include "shared/ui/CampaignUiHelper.h"

#include "shared/window/Window.h"
#include "shared/window/WindowManager.h"

namespace CampaignUiHelperTestNamespace
{
	using namespace MissionUiTestKitNamespace;

	// The player's progress by campaign, and what it hears selected.
	struct CampaignAnswers
	{
		std::map<std::string, float> ratios;
		std::vector<std::string> selected;
		// Uses count() before operator[] so asking about an unlisted campaign answers 0.0f without
		// adding a map entry. The int32 argument is ignored.
		float answerRatio(CrcString const & campaign, int32) { return ratios.count(campaign.getStdString()) ? ratios[campaign.getStdString()] : 0.0f; }
		// Records each selection as "name,rank", for example "forest,1", so the tests can compare
		// the whole sequence as strings.
		void onSelected(CrcString const & campaign, int32 const rank) { selected.push_back(campaign.getStdString() + "," + std::to_string(rank)); }
	};

	// SetUp writes three mission files, then the category table, then the campaign table. Each
	// table's entry is run only after its file is written, so it reads these hand-built rows.
	class CampaignUiHelperTest : public MissionUiFixture
	{
	protected:
		void SetUp() override
		{
			MissionUiFixture::SetUp();
			// All three missions are the default Mission. The campaign table refers to them by
			// these paths.
			for (char const * const file : {"mission/a.mis", "mission/b.mis", "mission/c.mis"})
				m_data.writeFile(file, MissionTestFiles::makeMission(MissionTestFiles::Mission()).toIff());
			DataFileBuilder categories;
			categories.form("DCAT").form("0011");
			struct Row
			{
				char const * name;
				bool visible;
				bool hide;
				char const * display;
				char const * description;
				int32 minimum;
				int32 maximum;
			};
			// Fields are written in chunk order: name, a visible byte, a hide byte, the display
			// name, six empty strings, the description, a page, an empty string, then the minimum
			// and maximum recommended level. Forest is recommended for 3 to 6. Hills hides once
			// completed. Secret is not visible, so it never gets a row.
			for (Row const & row : {Row{"forest", true, false, "Forest", "Old woods", 3, 6}, Row{"hills", true, true, "Hills", "Green hills", 1, 1},
					 Row{"secret", false, false, "Secret", "", 1, 1}})
				categories.chunk("DATA").str(row.name).i8(row.visible ? 1 : 0).i8(row.hide ? 1 : 0).str(row.display).str("").str("").str("").str("").str("").str("")
					.str(row.description).str("ui/lobby/host.uip").str("").i32(row.minimum).i32(row.maximum).end();
			categories.end().end();
			m_data.writeFile(DungeonTableFiles::cms_categoryTableName, categories.toIff());
			DungeonTablesTestKitNamespace::runEntry("DungeonCategoryTable");
			// Forest lists two missions (a and b), which is the campaignMissionsRequired_0 of 2
			// below. Hills carries 5 and requires "forest", which the first test reads as a level
			// requirement of 5 and a required campaign. Forest alone has a scene.
			m_data.writeFile(DungeonCategoryMissionsTable::cms_fileName, MissionTestFiles::makeCampaignTable({
				{"forest", 1, "", "forest_scene", {{{"a", "mission/a.mis"}, {"b", "mission/b.mis"}}}},
				{"hills", 5, "forest", "", {{{"c", "mission/c.mis"}}}},
				{"secret", 1, "", "", {{{"c", "mission/c.mis"}}}}}).toIff());
			DungeonTablesTestKitNamespace::runEntry("DungeonCategoryMissionsTable");
		}

		// Unsubscribes only if makeCampaignPlayer ran, using the same object and member pointers
		// it subscribed with, and does so before the base fixture tears down.
		void TearDown() override
		{
			if (m_answering)
			{
				GetDungeonCategoryProgressQuery::get().unsubscribe(*m_answering, &m_answers, &CampaignAnswers::answerRatio);
				CampaignSelectedEvent::get().unsubscribe(*m_answering, &m_answers, &CampaignAnswers::onSelected);
			}
			m_answering.reset();
			MissionUiFixture::TearDown();
		}

		void makeCampaignPlayer()
		{
			makeMissionPlayer(4);
			// Kept so TearDown can unsubscribe from the very player the handlers were subscribed
			// on.
			m_answering = m_player;
			GetDungeonCategoryProgressQuery::get().subscribe(*m_player, &m_answers, &CampaignAnswers::answerRatio);
			CampaignSelectedEvent::get().subscribe(*m_player, &m_answers, &CampaignAnswers::onSelected);
		}

		std::shared_ptr<Object> m_answering;
		CampaignAnswers m_answers;
	};
}

using namespace CampaignUiHelperTestNamespace;

// Only the two visible campaigns are listed, so count is 2 and rows 0 and 1 are forest and hills.
// Indices past either end answer fixed empty values instead of failing.
TEST_F(CampaignUiHelperTest, theHudListsTheVisibleCampaignsAndAnswersPastTheListAsTheEmptyOne)
{
	makeCampaignPlayer();
	m_answers.ratios["forest"] = 0.336f;
	HudWindow & hud = openHud();
	EXPECT_EQ(number(hud, "campaign|campaignCount"), 2);
	EXPECT_EQ(text(hud, "campaign|campaignName_0"), "Forest");
	EXPECT_EQ(text(hud, "campaign|campaignDescription_0"), "Old woods");
	// A ratio of 0.336 is 33.6 percent, and it is shown as "34%".
	EXPECT_EQ(text(hud, "campaign|campaignProgressPercentage_0"), "34%");
	EXPECT_EQ(number(hud, "campaign|campaignMinimumRecommendedLevel_0"), 3);
	EXPECT_EQ(number(hud, "campaign|campaignMaximumRecommendedLevel_0"), 6);
	EXPECT_TRUE(flag(hud, "campaign|campaignRecommended_0"));
	EXPECT_TRUE(flag(hud, "campaign|campaignAvailable_0"));
	// Forest's campaign-table value of 1 is not reported as a level requirement, while hills' 5
	// is.
	EXPECT_FALSE(flag(hud, "campaign|campaignHasLevelRequirement_0"));
	EXPECT_EQ(number(hud, "campaign|campaignMissionsRequired_0"), 2);
	// Hills asks for level 5 and for the forest.
	EXPECT_EQ(text(hud, "campaign|campaignName_1"), "Hills");
	EXPECT_TRUE(flag(hud, "campaign|campaignHasLevelRequirement_1"));
	EXPECT_EQ(number(hud, "campaign|campaignLevelRequirement_1"), 5);
	EXPECT_FALSE(flag(hud, "campaign|campaignAvailable_1"));
	EXPECT_TRUE(flag(hud, "campaign|campaignHasRequiredCampaign_1"));
	EXPECT_EQ(text(hud, "campaign|campaignRequiredCampaignName_1"), "Forest");

	// Index 2 is one past the two rows, and -1 is one before them. Both give an empty name, a
	// level of -1, rank 1, "0%" and false flags.
	for (int const index : {2, -1})
	{
		SCOPED_TRACE(index);
		std::string const n = std::to_string(index);
		EXPECT_EQ(text(hud, "campaign|campaignName_" + n), "");
		EXPECT_EQ(text(hud, "campaign|campaignDescription_" + n), "");
		EXPECT_EQ(text(hud, "campaign|campaignRequiredCampaignName_" + n), "");
		EXPECT_EQ(number(hud, "campaign|campaignLevelRequirement_" + n), -1);
		EXPECT_FALSE(flag(hud, "campaign|campaignHasLevelRequirement_" + n));
		EXPECT_EQ(number(hud, "campaign|campaignRank_" + n), 1);
		EXPECT_EQ(text(hud, "campaign|campaignProgressPercentage_" + n), "0%");
		EXPECT_FALSE(flag(hud, "campaign|campaignAvailable_" + n));
		EXPECT_FALSE(flag(hud, "campaign|campaignSelected_" + n));
	}
	// Compares with the count heard so far rather than with zero, because opening the HUD may
	// already have fired a selection.
	size_t const heard = m_answers.selected.size();
	send(hud, "campaign|CampaignSelect_2");
	send(hud, "campaign|CampaignSelect_-1");
	EXPECT_EQ(m_answers.selected.size(), heard);
}

// Building the helper with nothing selected selects row 0. That fires "forest,1", sends one scroll
// event to campaign_list with second value 0, and passes forest's page and scene to the callback.
TEST_F(CampaignUiHelperTest, anEmptySelectionSelectsTheFirstRowAndSelectingFiresTheRank)
{
	makeCampaignPlayer();
	std::vector<WindowEvent> seen;
	// Registered before the helper is built, so the scroll sent during construction is recorded.
	WindowManager::addWindow(new ScrollRecorder(seen));
	std::vector<std::string> shown;
	CampaignUiHelper helper(m_model, [&shown](CrcString const & page, CrcString const & scene) { shown.push_back(page.getStdString() + "|" + scene.getStdString()); });
	EXPECT_EQ(m_answers.selected, std::vector<std::string>{"forest,1"});
	EXPECT_EQ(helper.getSelectedCampaign().getCategory().name.getStdString(), "forest");
	ASSERT_EQ(seen.size(), 1u);
	EXPECT_EQ(seen.front().nameCrc, CrcString("campaign_list").getCrc());
	EXPECT_EQ(seen.front().secondValue, 0);
	// The host heard the campaign's map page and scene, once for the choice and once more as the
	// player's own event came back.
	EXPECT_FALSE(shown.empty());
	EXPECT_EQ(shown.front(), "ui/lobby/host.uip|forest_scene");
	int32 index = -1;
	EXPECT_TRUE(helper.getInteger(CrcString("campaign|campaignIndex"), index));
	EXPECT_EQ(index, 0);

	// Selecting the selected campaign fires nothing; another fires its rank.
	m_answers.selected.clear();
	// The event is still reported as handled, even though reselecting row 0 fires nothing.
	EXPECT_TRUE(helper.processUiEvent(CrcString("campaign|CampaignSelect_0"), 1.0f));
	EXPECT_TRUE(m_answers.selected.empty());
	// The rank comes from the mission log at the moment of selection, so setting it to 2 first
	// makes the event "hills,2".
	m_log.rank = 2;
	EXPECT_TRUE(helper.processUiEvent(CrcString("campaign|CampaignSelect_1"), 1.0f));
	EXPECT_EQ(m_answers.selected, std::vector<std::string>{"hills,2"});
	EXPECT_EQ(helper.getSelectedCampaign().getCategory().name.getStdString(), "hills");
	EXPECT_EQ(helper.getSelectedCampaignRank(), 2);
	bool selected = false;
	EXPECT_TRUE(helper.getBoolean(CrcString("campaign|campaignSelected_1"), selected));
	EXPECT_TRUE(selected);
}

// Hills is flagged to hide once completed. A ratio change alone does not rebuild the list; only a
// rank-completed event does, and that also asks for the rank again.
TEST_F(CampaignUiHelperTest, aCompletedCampaignThatHidesDropsOutAtTheNextRebuild)
{
	makeCampaignPlayer();
	CampaignUiHelper helper(m_model, CampaignUiHelper::CampaignShown());
	EXPECT_TRUE(helper.processUiEvent(CrcString("campaign|CampaignSelect_1"), 1.0f));
	ASSERT_EQ(helper.getSelectedCampaign().getCategory().name.getStdString(), "hills");
	// The ratio is now 1, but the count stays 2 until the next rebuild.
	m_answers.ratios["hills"] = 1.0f;
	int32 count = 0;
	EXPECT_TRUE(helper.getInteger(CrcString("campaign|campaignCount"), count));
	EXPECT_EQ(count, 2);
	// Rank 2 reached: the rank is asked afresh.
	m_log.rank = 2;
	// After this event, getSelectedCampaignRank() reports the log's current rank of 2, and the
	// rebuilt list drops hills, leaving a count of 1. The selected index still reads 1.
	DungeonCategoryRankCompletedEvent::fire(*m_player, CrcString("hills"), 1);
	EXPECT_EQ(helper.getSelectedCampaignRank(), 2);
	EXPECT_TRUE(helper.getInteger(CrcString("campaign|campaignCount"), count));
	EXPECT_EQ(count, 1);
	int32 index = -1;
	EXPECT_TRUE(helper.getInteger(CrcString("campaign|campaignIndex"), index));
	EXPECT_EQ(index, 1);
	// A finished campaign that does not hide stays.
	m_answers.ratios["forest"] = 1.0f;
	// Forest does not hide, so completing it and rebuilding keeps the count at 1.
	DungeonCategoryRankCompletedEvent::fire(*m_player, CrcString("forest"), 1);
	EXPECT_TRUE(helper.getInteger(CrcString("campaign|campaignCount"), count));
	EXPECT_EQ(count, 1);
}
