// The four kinds of quests and points left to spend through the running manager: the
// granted and completed quest notices at activation and on the quest events, the dismissals
// remembered per character, and the counts of attribute and skill points.
#include "GameNotificationControllersTestKit.h"

#include "shared/gameNotification/controller/QuestCompletedGameNotificationController.h"
#include "shared/gameNotification/controller/QuestGrantedGameNotificationController.h"
#include "shared/gameNotification/controller/UnspentAttributePointsGameNotificationController.h"
#include "shared/gameNotification/controller/UnspentSkillPointsGameNotificationController.h"

#include "../quest/QuestTestKit.h"

#include "shared/quest/QuestTemplate.h"
#include "shared/quest/QuestTemplateList.h"

#include <functional>
#include <string>
#include <vector>

namespace QuestPointsGameNotificationControllersTestNamespace
{
	using namespace GameNotificationControllersTestKit;

	class QuestPointsGameNotificationControllersTest : public ControllersFixture
	{
	protected:
		// Controllers installed and kinds loaded first; QuestTemplateList is installed only after
		// all three quest files exist.
		void SetUp() override
		{
			ControllersFixture::SetUp();
			QuestCompletedGameNotificationController::install();
			QuestGrantedGameNotificationController::install();
			UnspentAttributePointsGameNotificationController::install();
			UnspentSkillPointsGameNotificationController::install();
			// The two point kinds get a status block with no context, so their page request
			// carries an empty context.
			loadKinds({{"QCPN", "Done: %QUEST%", statusBlock("QCPN", "quests", "done")}, {"QGRN", "Taken: %QUEST%", statusBlock("QGRN", "quests", "open")},
				{"UAPN", "%QUANTITY% attribute points", statusBlock("UAPN", "attributes")}, {"USPN", "%QUANTITY% skill points", statusBlock("USPN", "skills")}});
			for (char const * const name : {"Hunt", "Scout", "Find"})
			{
				QuestTestKit::QuestFile file;
				file.name = name;
				// Each quest needs 3 tags, the count that progress is compared with.
				file.tagCount = 3;
				m_kit.writeFile(questFileName(name), QuestTestKit::makeQuest(file));
			}
			QuestTemplateList::install();
		}

		// The fetch key is the CRC of this path, so quest() must build the same string the file
		// was written under.
		static std::string questFileName(std::string const & name)
		{
			return "quest/" + name + ".qst";
		}

		static std::shared_ptr<QuestTemplate const> quest(std::string const & name)
		{
			return QuestTemplateList::fetch(CrcString(questFileName(name)));
		}

		// progress is compared with the tag count of 3: 3 posts completed, 2 posts granted, 4
		// posts neither, as the first test checks.
		static ActiveQuest active(std::string const & name, int32 const progress)
		{
			return ActiveQuest{quest(name), progress};
		}

		// Returns the first live notification whose text matches exactly, or nullptr when none
		// does.
		std::shared_ptr<GameNotification> liveNotice(std::string const & text) const
		{
			std::vector<std::shared_ptr<GameNotification>> live;
			GameNotificationManager::getNotifications(live);
			for (std::shared_ptr<GameNotification> const & notification : live)
				if (notification->getText() == text)
					return notification;
			return nullptr;
		}
	};
}

using namespace QuestPointsGameNotificationControllersTestNamespace;

TEST_F(QuestPointsGameNotificationControllersTest, atActivationAQuestAtItsTagCountIsCompletedOneShortIsGrantedAndOneBeyondIsNeither)
{
	// Each needs 3 tags.
	m_answers->activeQuests = {active("Hunt", 3), active("Scout", 2), active("Find", 4)};
	// Switching to the same player activates the controllers, which read activeQuests.
	changePlayer(m_player);
	EXPECT_EQ(liveTexts(), (std::vector<std::string>{"Done: Hunt", "Taken: Scout"}));
}

TEST_F(QuestPointsGameNotificationControllersTest, aDismissedQuestNoticeStaysAwayForThatCharacterAndShowsForAnother)
{
	m_answers->activeQuests = {active("Hunt", 3), active("Scout", 2)};
	start();
	ASSERT_TRUE(liveNotice("Done: Hunt"));
	// The dismissal is remembered for this character and this kind of notice for Hunt.
	dismiss(liveNotice("Done: Hunt"));
	EXPECT_EQ(takeLog(), std::vector<std::string>{"deactivated Done: Hunt"});

	// A reconnect of the same character: only the never dismissed notice comes back.
	m_otherAnswers = std::make_unique<PlayerAnswers>(*m_otherPlayer);
	m_otherAnswers->characterId = m_answers->characterId;
	m_otherAnswers->activeQuests = m_answers->activeQuests;
	changePlayer(m_otherPlayer);
	EXPECT_EQ(liveTexts(), std::vector<std::string>{"Taken: Scout"});
	// The objectives completed again still post.
	QuestObjectivesCompletedEvent::fire(*m_otherPlayer, active("Hunt", 3));
	EXPECT_EQ(liveTexts(), (std::vector<std::string>{"Done: Hunt", "Taken: Scout"}));

	// Another character with the same quest gets it.
	m_otherAnswers->characterId = makeId(2);
	changePlayer(m_player);
	changePlayer(m_otherPlayer);
	EXPECT_EQ(liveTexts(), (std::vector<std::string>{"Done: Hunt", "Taken: Scout"}));
	// Dismissing the granted notice is remembered apart from the completed one.
	dismiss(liveNotice("Taken: Scout"));
	changePlayer(m_player);
	changePlayer(m_otherPlayer);
	EXPECT_EQ(liveTexts(), std::vector<std::string>{"Done: Hunt"});
}

TEST_F(QuestPointsGameNotificationControllersTest, theQuestEventsPostAndWithdrawEachQuestsNoticesOnce)
{
	std::shared_ptr<QuestTemplate const> const hunt = quest("Hunt");
	std::shared_ptr<QuestTemplate const> const scout = quest("Scout");
	start();
	struct Step
	{
		char const * what;
		// Each step runs its events and compares the log drained right after.
		std::function<void()> fire;
		std::vector<std::string> logged;
	};
	// A notice already up is not posted twice; completion swaps granted for completed; hand-in and
	// abandon each withdraw the quest's notice; a null template or empty ActiveQuest posts
	// nothing.
	Step const steps[] = {
		{"granted", [&] { QuestGrantedEvent::fire(*m_player, hunt); }, {"activated Taken: Hunt"}},
		{"granted again while held", [&] { QuestGrantedEvent::fire(*m_player, hunt); }, {}},
		{"objectives complete: completed posted, granted withdrawn", [&] { QuestObjectivesCompletedEvent::fire(*m_player, ActiveQuest{hunt, 3}); }, {"activated Done: Hunt", "deactivated Taken: Hunt"}},
		{"complete again while held", [&] { QuestObjectivesCompletedEvent::fire(*m_player, ActiveQuest{hunt, 3}); }, {}},
		{"handed in", [&] { QuestCompletedEvent::fire(*m_player, hunt); }, {"deactivated Done: Hunt"}},
		{"handed in again", [&] { QuestCompletedEvent::fire(*m_player, hunt); }, {}},
		{"another granted", [&] { QuestGrantedEvent::fire(*m_player, scout); }, {"activated Taken: Scout"}},
		{"abandoned", [&] { QuestAbandonedEvent::fire(*m_player, scout); }, {"deactivated Taken: Scout"}},
		{"a quest without a template", [&] { QuestGrantedEvent::fire(*m_player, nullptr); QuestObjectivesCompletedEvent::fire(*m_player, ActiveQuest()); }, {}},
	};
	for (Step const & step : steps)
	{
		SCOPED_TRACE(step.what);
		step.fire();
		EXPECT_EQ(takeLog(), step.logged);
	}

	// Handing in leaves the flag up: the quest, active again and complete, posts at the next activation.
	m_answers->activeQuests = {active("Hunt", 3)};
	changePlayer(m_otherPlayer);
	changePlayer(m_player);
	EXPECT_EQ(liveTexts(), std::vector<std::string>{"Done: Hunt"});
}

TEST_F(QuestPointsGameNotificationControllersTest, thePointsNoticesCountThePointsLeftAndGoAtZero)
{
	// Attribute points are left at the answers' default, so only the skill notice is up after
	// start.
	m_answers->skillPoints = 3;
	start();
	EXPECT_EQ(liveTexts(), std::vector<std::string>{"3 skill points"});

	struct Step
	{
		char const * what;
		int32 points;
		std::vector<std::string> logged;
		std::vector<std::string> live;
	};
	// The text follows the count: a change between positive counts re-texts the live notice with
	// no log entry, zero withdraws, and a negative count posts nothing.
	Step const steps[] = {
		{"0 to 2 posts", 2, {"activated 2 attribute points"}, {"2 attribute points", "3 skill points"}},
		{"2 to 1 re-texts", 1, {}, {"1 attribute points", "3 skill points"}},
		{"unchanged does nothing", 1, {}, {"1 attribute points", "3 skill points"}},
		{"1 to 0 withdraws", 0, {"deactivated 1 attribute points"}, {"3 skill points"}},
		{"below 0 shows nothing", -2, {}, {"3 skill points"}},
	};
	for (Step const & step : steps)
	{
		SCOPED_TRACE(step.what);
		AvailableAttributePointsChangedEvent::fire(*m_player, step.points);
		EXPECT_EQ(takeLog(), step.logged);
		EXPECT_EQ(liveTexts(), step.live);
	}

	// Skill points follow their own event; a dismissal keeps the count and the next change posts anew.
	AvailableSkillPointsChangedEvent::fire(*m_player, 2);
	EXPECT_EQ(liveTexts(), std::vector<std::string>{"2 skill points"});
	dismiss(liveNotice("2 skill points"));
	// The same count again does not re-post the dismissed notice; only the dismissal's
	// deactivation is logged.
	AvailableSkillPointsChangedEvent::fire(*m_player, 2);
	EXPECT_EQ(takeLog(), std::vector<std::string>{"deactivated 2 skill points"});
	// A different count posts a new notice.
	AvailableSkillPointsChangedEvent::fire(*m_player, 5);
	EXPECT_EQ(takeLog(), std::vector<std::string>{"activated 5 skill points"});

	// The notice opens the kind's status page.
	std::vector<std::string> pages;
	// A local receiver, subscribed only around the one action so it records just that request.
	struct Pages
	{
		std::vector<std::string> & pages;
		void onShow(std::string const & window, std::string const & context, CrcString const &, int32) { pages.push_back(window + " " + context); }
	} listener{pages};
	ShowStatusWindowEvent::get().subscribe(*m_player, &listener, &Pages::onShow);
	liveNotice("5 skill points")->executeAction();
	ShowStatusWindowEvent::get().unsubscribe(*m_player, &listener, &Pages::onShow);
	// Empty context, since the USPN block gives none.
	EXPECT_EQ(pages, std::vector<std::string>{"skills "});
}
