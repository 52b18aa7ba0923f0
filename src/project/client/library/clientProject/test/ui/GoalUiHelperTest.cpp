// The goal list's labels on the heads-up display and on a helper of the test's own: the
// player's goals as its goal property would answer them, a goal sequence made in memory, the
// acknowledgement kept in the character's preferences, and the actions the goals run.
#include "CharacterPagesTestKit.h"

#include "shared/game/QuestAndInteractionEvents.h"
#include "shared/goal/GetCurrentGoalsQuery.h"
#include "shared/goal/GoalActionFactory.h"
#include "shared/goal/ShowStatusWindowGoalAction.h"
#include "shared/ui/GoalUiHelper.h"

#include "shared/goal/GoalSequence.h"
#include "shared/goal/GoalTable.h"
#include "shared/goal/GoalTemplate.h"
#include "shared/goal/action/MissingGoalActionTemplate.h"
#include "shared/goal/action/ShowStatusWindowGoalActionTemplate.h"

#include "shared/random/UniqueId.h"

namespace GoalUiHelperTestNamespace
{
	using namespace UiHelperTestKitNamespace;

	// Its CRC is the first half of every id that goalOf makes, so the in-memory sequence and the
	// player's goal ids agree on which sequence they name.
	CrcString const cs_goalSequenceName("goals_of_the_test");

	// The goals of one sequence, by the CRC of their ids.
	class GoalSequenceInMemory : public GoalSequence
	{
	public:
		// Serves a fixed template list; lookups compare the CRC of each template's id and return
		// the first match.
		explicit GoalSequenceInMemory(GoalTemplates const & goals) :
			m_goals(goals)
		{
		}

		CrcString const & getName() const override { return cs_goalSequenceName; }
		GoalTemplates const & getGoalTemplates() const override { return m_goals; }

		// Returns null for an id with no template, such as goalOf("nowhere"), which the tests use
		// for a goal the player holds but the list cannot show.
		std::shared_ptr<GoalTemplate const> getGoalTemplate(uint32 const goalId) const override
		{
			for (std::shared_ptr<GoalTemplate const> const & goal : m_goals)
				if (goal->getId().getCrc() == goalId)
					return goal;
			return nullptr;
		}

	private:
		GoalTemplates const m_goals;
	};

	// Serialises the builder's form, reads it back through an in-memory reader, and constructs the
	// template kind from that reader.
	template <typename Kind>
	std::shared_ptr<GoalActionTemplate const> readGoalAction(DataFileBuilder const & form)
	{
		std::string const bytes = form.toIff();
		std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("test", bytes.data(), static_cast<int32>(bytes.size()));
		return std::make_shared<Kind const>(*reader);
	}

	// The pair of sequence CRC and id CRC, matching the comparison in getGoalTemplate.
	GoalId goalOf(char const * const id)
	{
		GoalId goal;
		goal.set(cs_goalSequenceName.getCrc(), CrcString(id).getCrc());
		return goal;
	}

	// What the player's goal property answers.
	struct GoalList
	{
		GetCurrentGoalsQuery::Goals goals;
		// Hands out a pointer to its own goals, so replacing them takes effect on the next query
		// without subscribing again; the object must not move while subscribed, which is why
		// m_lists holds it by unique_ptr.
		GetCurrentGoalsQuery::Goals const * answer() { return &goals; }
	};

	class GoalUiHelperTest : public UiHelperHostFixture
	{
	protected:
		// The action builder is installed only when no builder is bound to its tag yet, so a
		// second fixture in the same run does not install it twice.
		void beforeModel() override
		{
			UiHelperHostFixture::beforeModel();
			// Its exit step empties the sequences made here.
			GoalTable::install();
			if (!GoalActionFactory::isBound(ShowStatusWindowGoalActionTemplate::getStaticTag()))
				ShowStatusWindowGoalAction::install();
		}

		// The icon file is written before the base set-up runs. "smith" gets that icon and a
		// status-window action for page "menu", sub-page "inventory"; "map" gets no icon and the
		// missing action kind.
		void SetUp() override
		{
			m_data.writeFile("icon/goal.icn", CharacterPagesTestKitNamespace::iconFile("goal"));
			UiHelperHostFixture::SetUp();
			std::shared_ptr<GoalActionTemplate const> const menu = readGoalAction<ShowStatusWindowGoalActionTemplate>(
				DataFileBuilder().form("SSWA").chunk("0001").str("menu").str("inventory").str("").str("").i32(0).end().end());
			// No builder is bound to the missing action's kind here.
			std::shared_ptr<GoalActionTemplate const> const none = readGoalAction<MissingGoalActionTemplate>(DataFileBuilder().form("MGAT").chunk("0000").end().end());
			// Added to the goal table, so ids made by goalOf resolve to these two templates.
			GoalTable::addGeneratedGoalSequence(std::make_shared<GoalSequenceInMemory>(GoalSequence::GoalTemplates{
				std::make_shared<GoalTemplate const>(CrcString("smith"), "Find the smith", CrcString("icon/goal.icn"), false, ObjectPrerequisite::List(), nullptr, menu),
				std::make_shared<GoalTemplate const>(CrcString("map"), "Open the map", CrcString(), false, ObjectPrerequisite::List(), nullptr, none)}));
		}

		// The query holds raw pointers to the lists, so each list is unsubscribed from its player
		// before the map that owns it is cleared.
		void TearDown() override
		{
			for (auto const & [player, list] : m_lists)
				GetCurrentGoalsQuery::get().unsubscribe(*player, list.get(), &GoalList::answer);
			if (m_heard)
				ShowStatusWindowEvent::get().unsubscribe(*m_heard, this, &GoalUiHelperTest::onShowStatusWindow);
			m_lists.clear();
			m_heard.reset();
			UiHelperHostFixture::TearDown();
		}

		// The player's goals as its property answers them; the player's character id is valid
		// unless it is all zeros.
		void makeGoalPlayer(std::vector<GoalId> const & goals, bool const validCharacterId = true)
		{
			// Only the character id differs from the default baselines.
			PlayerBaselines baselines;
			if (!validCharacterId)
				std::fill(std::begin(baselines.characterId), std::end(baselines.characterId), 0);
			makePackedPlayer(baselines);
			answerGoals(m_player, goals);
			// m_heard keeps the player this listener was bound to, so TearDown can unsubscribe it.
			ShowStatusWindowEvent::get().subscribe(*m_player, this, &GoalUiHelperTest::onShowStatusWindow);
			m_heard = m_player;
		}

		void answerGoals(std::shared_ptr<Object> const & player, std::vector<GoalId> const & goals)
		{
			// One list per player, subscribed only the first time; later calls for the same player
			// just replace its goals.
			std::unique_ptr<GoalList> & list = m_lists[player];
			if (!list)
			{
				list = std::make_unique<GoalList>();
				GetCurrentGoalsQuery::get().subscribe(*player, list.get(), &GoalList::answer);
			}
			list->goals = goals;
		}

		void onShowStatusWindow(std::string const & page, std::string const & subPage, CrcString const & /*target*/, int32 /*value*/)
		{
			// Each shown page is recorded as "page/subPage"; the menu action gives
			// "menu/inventory".
			m_pagesShown.push_back(page + "/" + subPage);
		}

		// "(default)" stands for a label that is answered but has no string.
		static std::string name(GoalUiHelper & helper, int const index)
		{
			std::string const * out = nullptr;
			EXPECT_TRUE(helper.getString(CrcString("goal|goalName_" + std::to_string(index)), out));
			return out ? *out : "(default)";
		}

		static bool isNew(GoalUiHelper & helper, int const index)
		{
			bool out = false;
			EXPECT_TRUE(helper.getBoolean(CrcString("goal|goalIsNew_" + std::to_string(index)), out));
			return out;
		}

		static int32 count(GoalUiHelper & helper)
		{
			// Stays -1 if the helper leaves the count unset.
			int32 out = -1;
			EXPECT_TRUE(helper.getInteger(CrcString("goal|goalCount"), out));
			return out;
		}

		// Reads the helper's own goal list rather than its labels, so duplicates and order show
		// exactly as they are kept.
		static std::vector<std::string> names(GoalUiHelper & helper)
		{
			std::vector<std::string> listed;
			for (std::shared_ptr<GoalUiHelper::GoalHelper> const & goal : helper.getGoals())
				listed.push_back(goal->getName());
			return listed;
		}

		static void activate(GoalUiHelper & helper, int const index)
		{
			// Every activation in these tests, even one past the list, is expected to be handled.
			EXPECT_TRUE(helper.processUiEvent(CrcString("goal|GoalActivate_" + std::to_string(index)), 1.0f));
		}

		std::map<std::shared_ptr<Object>, std::unique_ptr<GoalList>> m_lists;
		// The player whose status-window event this fixture subscribed to.
		std::shared_ptr<Object> m_heard;
		std::vector<std::string> m_pagesShown;
	};
}

using namespace GoalUiHelperTestNamespace;

TEST_F(GoalUiHelperTest, theHudListsTheGoalsWithTemplatesInThePlayersOrder)
{
	makeGoalPlayer({goalOf("map"), goalOf("nowhere"), goalOf("smith")});
	HudWindow & hud = openHud();
	// Three ids but two goals: "nowhere" has no template and is dropped, while the others keep the
	// player's order, map before smith.
	EXPECT_EQ(number(hud, "goal|goalCount"), 2);
	EXPECT_EQ(number(hud, "goal|goalIndex"), 0);
	EXPECT_EQ(text(hud, "goal|goalName_0"), "Open the map");
	EXPECT_EQ(text(hud, "goal|goalName_1"), "Find the smith");
	// Row 1 is "smith", which is not yet acknowledged for this character, so both it and the list
	// count as new.
	EXPECT_TRUE(flag(hud, "goal|goalIsNew_1"));
	EXPECT_TRUE(flag(hud, "goal|hasNewGoals"));
	EXPECT_EQ(CharacterPagesTestKitNamespace::labelOf(hud.getImage(CrcString("goal|goalIcon_1"))), "goal");
	// The map goal names no icon, so its image carries no label.
	EXPECT_EQ(CharacterPagesTestKitNamespace::labelOf(hud.getImage(CrcString("goal|goalIcon_0"))), "");

	// Past the list, either way: the empty goal.
	GoalUiHelper helper(m_model);
	// Rows beyond either end answer like an empty goal: each label is answered, and the image
	// comes back null.
	for (int const index : {2, -1, 40})
	{
		SCOPED_TRACE(index);
		EXPECT_EQ(name(helper, index), "");
		EXPECT_FALSE(isNew(helper, index));
		std::shared_ptr<UiImage const> image;
		EXPECT_TRUE(helper.getImage(CrcString("goal|goalIcon_" + std::to_string(index)), image));
		EXPECT_FALSE(image);
	}
	// Labels of other kinds and domains go on.
	float ratio = 0.0f;
	// Labels of a kind or domain this helper does not serve are declined, so that another helper
	// can answer them.
	EXPECT_FALSE(helper.getFloat(CrcString("goal|goalCount"), ratio));
	int32 other = 0;
	EXPECT_FALSE(helper.getInteger(CrcString("goal|goalName_0"), other));
	EXPECT_FALSE(helper.getInteger(CrcString("mission|missionCount"), other));
	EXPECT_FALSE(helper.processUiEvent(CrcString("goal|goalName_0"), 1.0f));
}

TEST_F(GoalUiHelperTest, selectionAppendsOnceAndCompletionRemovesTheFirstCopy)
{
	makeGoalPlayer({goalOf("smith"), goalOf("map"), goalOf("smith")});
	GoalUiHelper helper(m_model);
	// The player's list may hold the same goal twice, and both copies are shown.
	EXPECT_EQ(names(helper), (std::vector<std::string>{"Find the smith", "Open the map", "Find the smith"}));

	// Completion takes the first copy only; an id not listed changes nothing.
	GoalCompletedEvent::fire(*m_player, goalOf("smith"));
	EXPECT_EQ(names(helper), (std::vector<std::string>{"Open the map", "Find the smith"}));
	GoalCompletedEvent::fire(*m_player, goalOf("nowhere"));
	EXPECT_EQ(count(helper), 2);

	// A goal without a template is not appended, nor one already listed.
	GoalSelectedEvent::fire(*m_player, goalOf("nowhere"));
	GoalSelectedEvent::fire(*m_player, goalOf("map"));
	// Neither selection was appended: "nowhere" has no template, and "map" was already listed.
	EXPECT_EQ(names(helper), (std::vector<std::string>{"Open the map", "Find the smith"}));
	GoalCompletedEvent::fire(*m_player, goalOf("map"));
	GoalSelectedEvent::fire(*m_player, goalOf("map"));
	// After "map" is completed, selecting it appends it at the end.
	EXPECT_EQ(names(helper), (std::vector<std::string>{"Find the smith", "Open the map"}));
	// Its completion leaves no copy behind.
	GoalCompletedEvent::fire(*m_player, goalOf("map"));
	EXPECT_EQ(names(helper), (std::vector<std::string>{"Find the smith"}));
}

TEST_F(GoalUiHelperTest, activatingRunsTheActionAndMarksTheGoalSeenForTheCharacter)
{
	makeGoalPlayer({goalOf("smith"), goalOf("map")});
	GoalUiHelper helper(m_model);
	ASSERT_TRUE(isNew(helper, 0));
	activate(helper, 0);
	// Row 0 is "smith", whose menu action fired one status-window event.
	EXPECT_EQ(m_pagesShown, std::vector<std::string>{"menu/inventory"});
	EXPECT_FALSE(isNew(helper, 0));
	UniqueId const characterId = GetCharacterIdQuery::query(*m_player, UniqueId::cms_invalid);
	// The acknowledgement is stored under the character id that the player's query reports.
	EXPECT_TRUE(GameWindow::isGoalAcknowledged(characterId, goalOf("smith")));

	// A goal without a usable action stays new and runs nothing.
	activate(helper, 1);
	// "map" has the missing action kind, so no page is shown and it stays unacknowledged; it alone
	// keeps hasNewGoals true.
	EXPECT_EQ(m_pagesShown.size(), 1u);
	EXPECT_TRUE(isNew(helper, 1));
	bool any = false;
	EXPECT_TRUE(helper.getBoolean(CrcString("goal|hasNewGoals"), any));
	EXPECT_TRUE(any);
	// Past the list: handled, nothing runs.
	activate(helper, 2);
	EXPECT_EQ(m_pagesShown.size(), 1u);

	// The mark is the character's, not the list's: a rebuilt list and a new helper keep it.
	PlayerChangedEvent::fire(*m_model, m_player);
	// Firing the change with the same player rebuilds the list, and the mark read back comes from
	// the stored acknowledgement.
	EXPECT_FALSE(isNew(helper, 0));
	GoalUiHelper later(m_model);
	EXPECT_FALSE(isNew(later, 0));
	// With "map" completed, only the acknowledged "smith" remains, so no goal is new.
	GoalCompletedEvent::fire(*m_player, goalOf("map"));
	EXPECT_TRUE(later.getBoolean(CrcString("goal|hasNewGoals"), any));
	EXPECT_FALSE(any);
}

TEST_F(GoalUiHelperTest, withoutACharacterIdNoGoalIsNewAndNothingIsWritten)
{
	makeGoalPlayer({goalOf("smith")}, false);
	ASSERT_FALSE(GetCharacterIdQuery::query(*m_player, UniqueId::cms_invalid).isValid());
	GoalUiHelper helper(m_model);
	// With an invalid character id nothing counts as new, not even the never-acknowledged "smith".
	EXPECT_FALSE(isNew(helper, 0));
	activate(helper, 0);
	// The action still runs.
	EXPECT_EQ(m_pagesShown, std::vector<std::string>{"menu/inventory"});
	// No acknowledgement is stored, either under the invalid id or under the id the player's query
	// reports.
	EXPECT_FALSE(GameWindow::isGoalAcknowledged(UniqueId::cms_invalid, goalOf("smith")));
	EXPECT_FALSE(GameWindow::isGoalAcknowledged(GetCharacterIdQuery::query(*m_player, UniqueId::cms_invalid), goalOf("smith")));
}

TEST_F(GoalUiHelperTest, theListFollowsThePlayer)
{
	makeGoalPlayer({goalOf("smith")});
	GoalUiHelper helper(m_model);
	std::shared_ptr<Object> const first = m_player;
	std::shared_ptr<Object> const other = makeOther();
	ASSERT_TRUE(other);
	answerGoals(other, {goalOf("map"), goalOf("smith")});
	// The helper moves to the new player and reads that player's goals.
	PlayerChangedEvent::fire(*m_model, other);
	EXPECT_EQ(helper.getPlayer(), other);
	EXPECT_EQ(names(helper), (std::vector<std::string>{"Open the map", "Find the smith"}));
	// The old player's events no longer reach the list; the new one's do.
	GoalCompletedEvent::fire(*first, goalOf("map"));
	// A completion fired on the old player leaves the count at 2; one fired on the new player
	// removes "map".
	EXPECT_EQ(count(helper), 2);
	GoalCompletedEvent::fire(*other, goalOf("map"));
	EXPECT_EQ(count(helper), 1);
	// No player: no goals, and nothing to hear.
	PlayerChangedEvent::fire(*m_model, nullptr);
	EXPECT_FALSE(helper.getPlayer());
	// With no player the list is empty, and later events from the former player add nothing.
	EXPECT_EQ(count(helper), 0);
	GoalSelectedEvent::fire(*other, goalOf("map"));
	EXPECT_EQ(count(helper), 0);
}
