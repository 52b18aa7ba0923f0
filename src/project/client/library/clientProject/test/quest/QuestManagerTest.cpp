// The quest manager over a live session model: the current quest it chooses from the player's
// quester property and the dungeon, the alerts the quest events post, the reminder and its
// timer, the guide arrow and its path, the quest givers' markers, and what a player change and
// a zone setup leave behind.
#include "QuestSessionFixture.h"

#include "shared/property/DeferredDeathProperty.h"

#include "shared/math/Math.h"
#include "shared/random/Random.h"
#include "shared/object/Object.h"

#include <cmath>
#include <deque>
#include <set>

// This file is compiled together with others of its folder: its names stay apart.
namespace QuestManagerTestScope
{

using namespace QuestTestKit;

namespace QuestManagerTestNamespace
{
	uint32 const cs_hunt = questCrc("quest/hunt.qst");
	uint32 const cs_scout = questCrc("quest/scout.qst");
	uint32 const cs_find = questCrc("quest/find.qst");
	uint32 const cs_roam = questCrc("quest/roam.qst");
	uint32 const cs_wander = questCrc("quest/wander.qst");
	uint32 const cs_fetch = questCrc("quest/fetch.qst");

	// A wall across the way from the origin to the hunt's turn-in place at (0, 0, 20).
	CollisionFiles::Polygon wallAcross()
	{
		return CollisionFiles::makeBlock(-6.0f, 8.0f, 10.0f, 10.0f);
	}

	// The ground direction an object faces, as an angle from +z towards +x.
	float headingOf(Object const & object)
	{
		Vector const & k = object.getObjectFrameK_w();
		return std::atan2(k.x, k.z);
	}

	class QuestManagerFixture : public QuestSessionFixture
	{
	protected:
		// The session in the dungeon with the given collision, the player at the origin with
		// the lists of the block.
		Object & enterWith(std::string const & questerBlock, std::vector<CollisionFiles::Polygon> const & blocks = {})
		{
			SessionTestKitNamespace::TestDynamicData & model = makeQuestModel();
			model.setCollision(makeCollision(blocks));
			m_player = createQuester(9, questerBlock);
			EXPECT_TRUE(m_player);
			return *m_player;
		}

		std::shared_ptr<Object> m_player;
	};
}

using namespace QuestManagerTestNamespace;

// ======================================================================

TEST_F(QuestManagerFixture, theQuestReadyToTurnInHereBeatsTheOneInProgressHereAndTheArrowFollowsThePathToItsPlace)
{
	GameWindow::setQuestGuideArrowEnabled(true);
	enterWith(questerBaselines({}, {{cs_scout, 0}, {cs_hunt, 3}}, 0), {wallAcross()});
	EXPECT_EQ(manager().getCurrentQuestCrc(), cs_hunt);
	EXPECT_EQ(GetCurrentQuestCrcQuery::ask(*m_session), cs_hunt);
	Vector target;
	ASSERT_TRUE(manager().getGuideTarget(target));
	EXPECT_EQ(target, Vector(0.0f, 0.0f, 20.0f));

	std::shared_ptr<Object> const & arrow = manager().getGuideArrow();
	ASSERT_TRUE(arrow);
	EXPECT_EQ(arrow->getObjectTemplateName(), CrcString(cs_arrowName));
	EXPECT_FALSE(arrow->isInWorld());
	m_player->setPosition_p(Vector(1.0f, 0.0f, 2.0f));
	frame(0.1f);
	ASSERT_TRUE(arrow->isInWorld());
	EXPECT_EQ(arrow->getPosition_w(), Vector(1.0f, 0.0f, 2.0f));
	// Along the first leg of the walk around the wall, not straight at the place.
	std::deque<Vector2d> path;
	ASSERT_TRUE(m_model->getCollision()->findPath(Vector2d(1.0f, 2.0f), Vector2d(0.0f, 20.0f), path, 0.0f));
	ASSERT_GT(path.size(), 1u);
	float const expected = std::atan2(path.front().x - 1.0f, path.front().y - 2.0f);
	EXPECT_NEAR(headingOf(*arrow), expected, 1e-4f);
	EXPECT_GT(std::fabs(expected - std::atan2(-1.0f, 18.0f)), 0.1f);
	// Still upright.
	EXPECT_NEAR(arrow->getTransform_o2w().getAxisJ().y, 1.0f, 1e-5f);

	// The player walks past the wall: the arrow follows, pointing straight at the place.
	m_player->setPosition_p(Vector(0.0f, 0.0f, 15.0f));
	frame(0.1f);
	EXPECT_EQ(arrow->getPosition_w(), Vector(0.0f, 0.0f, 15.0f));
	EXPECT_NEAR(headingOf(*arrow), 0.0f, 1e-4f);
}

TEST_F(QuestManagerFixture, ofEqualScoresTheQuestGrantedFirstStaysCurrent)
{
	Object & player = enterWith(questerBaselines({}, {{cs_roam, 0}, {cs_wander, 0}}, 0));
	EXPECT_EQ(manager().getCurrentQuestCrc(), cs_roam);
	// Another of the same score, granted later, does not take its place.
	questerOf(player).grantQuest(cs_fetch);
	EXPECT_EQ(manager().getCurrentQuestCrc(), cs_roam);
	// In progress here (3) beats in progress elsewhere (1); no target for either.
	questerOf(player).grantQuest(cs_scout);
	EXPECT_EQ(manager().getCurrentQuestCrc(), cs_scout);
	Vector target;
	EXPECT_FALSE(manager().getGuideTarget(target));
	// Ready elsewhere (2, no place in this dungeon) beats in progress elsewhere but not here.
	questerOf(player).advanceQuest(cs_roam);
	EXPECT_EQ(manager().getCurrentQuestCrc(), cs_scout);
	questerOf(player).abandonQuest(cs_scout);
	EXPECT_EQ(manager().getCurrentQuestCrc(), cs_roam);
	EXPECT_FALSE(manager().getGuideTarget(target));
}

TEST_F(QuestManagerFixture, eachQuestEventPostsItsAlert)
{
	Object & player = enterWith(questerBaselines({cs_find}, {{cs_find, 1}, {cs_fetch, 0}}, 0));
	ClientQuesterProperty & quester = questerOf(player);
	m_alerts->lines.clear();
	// The advance as a notice only, every placeholder replaced.
	quester.advanceQuest(cs_find);
	EXPECT_EQ(m_alerts->lines, std::vector<std::string>{"Find: 2 of 5 (Find) (notice, -)"});
	quester.advanceQuest(cs_fetch);
	quester.abandonQuest(cs_fetch);
	quester.grantQuest(cs_roam);
	quester.completeQuest(cs_roam);
	quester.setAvailableQuests({}, 0);
	EXPECT_EQ(m_alerts->lines, (std::vector<std::string>{"Find: 2 of 5 (Find) (notice, -)", "Fetch: 1 of 1 (Fetch) (notice, -)", "Done: Fetch (notice, chat)",
		"Abandoned Fetch (notice, chat)", "Granted Roam (notice, chat)", "Completed Roam (notice, chat)"}));
	// The session shows them: its notices and chat.
	EXPECT_EQ(m_model->getSystemMessages().back().text, "Completed Roam");
	EXPECT_EQ(m_model->getChatLines().front(), "Completed Roam");
}

TEST_F(QuestManagerFixture, anAdvanceNamesOneOfTheQuestsTriggerMessages)
{
	QuestFile quest;
	quest.name = "Gather";
	quest.tagCount = 4;
	quest.triggerMessages = {"Herbs", "Roots"};
	m_data.writeFile("quest/gather.qst", makeQuest(quest));
	Object & player = enterWith(questerBaselines({}, {}, 0));
	// By name: the catalogue of CRCs was made before the file was written. The progress past
	// the tag count is shown as the tag count.
	Random::setSeed(7);
	std::shared_ptr<QuestTemplate const> const gather = QuestTemplateList::fetch(CrcString("quest/gather.qst"));
	m_alerts->lines.clear();
	for (int i = 0; i < 20; ++i)
		QuestAdvancedEvent::fire(player, gather, 9);
	ASSERT_EQ(m_alerts->lines.size(), 20u);
	std::set<std::string> const seen(m_alerts->lines.begin(), m_alerts->lines.end());
	EXPECT_EQ(seen, (std::set<std::string>{"Herbs: 4 of 4 (Herbs) (notice, -)", "Roots: 4 of 4 (Roots) (notice, -)"}));
}

TEST_F(QuestManagerFixture, abandoningAQuestThatIsNotCurrentKeepsTheCurrentOne)
{
	Object & player = enterWith(questerBaselines({}, {{cs_roam, 0}, {cs_scout, 0}}, 0));
	ASSERT_EQ(manager().getCurrentQuestCrc(), cs_scout);
	ResetCurrentQuestReminderEvent::fire(*m_session);
	questerOf(player).abandonQuest(cs_roam);
	EXPECT_EQ(manager().getCurrentQuestCrc(), cs_scout);
	EXPECT_FALSE(GetCurrentQuestNeedsReminderQuery::ask(*m_session, true));
}

TEST_F(QuestManagerFixture, theReminderRisesWithANewCurrentQuestItsObjectivesAndItsTimer)
{
	// Fetch's reminder time is 0: only a change or its objectives raise the reminder.
	Object & player = enterWith(questerBaselines({}, {{cs_fetch, 0}}, 0));
	ASSERT_EQ(manager().getCurrentQuestCrc(), cs_fetch);
	EXPECT_TRUE(GetCurrentQuestNeedsReminderQuery::ask(*m_session));
	ResetCurrentQuestReminderEvent::fire(*m_session);
	EXPECT_FALSE(GetCurrentQuestNeedsReminderQuery::ask(*m_session, true));
	for (int i = 0; i < 10; ++i)
		frame(10.0f);
	EXPECT_FALSE(GetCurrentQuestNeedsReminderQuery::ask(*m_session, true));
	questerOf(player).advanceQuest(cs_fetch);
	EXPECT_TRUE(GetCurrentQuestNeedsReminderQuery::ask(*m_session));

	// Hunt's is 3 s: in progress here, it becomes current, and its timer raises the reminder
	// 3 s after each reset.
	questerOf(player).completeQuest(cs_fetch);
	EXPECT_FALSE(GetCurrentQuestNeedsReminderQuery::ask(*m_session, true));
	questerOf(player).grantQuest(cs_hunt);
	ASSERT_EQ(manager().getCurrentQuestCrc(), cs_hunt);
	EXPECT_TRUE(GetCurrentQuestNeedsReminderQuery::ask(*m_session));
	ResetCurrentQuestReminderEvent::fire(*m_session);
	EXPECT_FALSE(GetCurrentQuestNeedsReminderQuery::ask(*m_session, true));
	frame(1.5f);
	frame(1.25f);
	EXPECT_FALSE(GetCurrentQuestNeedsReminderQuery::ask(*m_session, true));
	frame(0.25f);
	EXPECT_TRUE(GetCurrentQuestNeedsReminderQuery::ask(*m_session));
	ResetCurrentQuestReminderEvent::fire(*m_session);
	EXPECT_FALSE(GetCurrentQuestNeedsReminderQuery::ask(*m_session, true));
	frame(3.0f);
	EXPECT_TRUE(GetCurrentQuestNeedsReminderQuery::ask(*m_session));
}

TEST_F(QuestManagerFixture, theArrowEntersTheWorldOnlyWithThePreferenceOnAndAPath)
{
	// No active quest: the arrow leads to where the next quest is offered, else the first
	// available one that is offered here.
	enterWith(questerBaselines({cs_wander, cs_roam}, {}, cs_find));
	Vector target;
	ASSERT_TRUE(manager().getGuideTarget(target));
	EXPECT_EQ(target, Vector(12.0f, 0.0f, 0.0f));
	EXPECT_EQ(manager().getCurrentQuestCrc(), 0u);
	std::shared_ptr<Object> const & arrow = manager().getGuideArrow();
	ASSERT_TRUE(arrow);
	for (int i = 0; i < 3; ++i)
	{
		frame(0.1f);
		EXPECT_FALSE(arrow->isInWorld());
	}
	GameWindow::setQuestGuideArrowEnabled(true);
	frame(0.1f);
	ASSERT_TRUE(arrow->isInWorld());
	EXPECT_NEAR(headingOf(*arrow), Math::cms_halfPi, 1e-4f);
	GameWindow::setQuestGuideArrowEnabled(false);
	frame(0.1f);
	EXPECT_FALSE(arrow->isInWorld());

	// Without a path (the place walled in), the arrow leaves the world.
	GameWindow::setQuestGuideArrowEnabled(true);
	frame(0.1f);
	ASSERT_TRUE(arrow->isInWorld());
	m_model->setCollision(makeCollision({CollisionFiles::makeBlock(10.0f, -2.0f, 14.0f, 2.0f)}));
	frame(0.1f);
	EXPECT_FALSE(arrow->isInWorld());
	// Nor with no collision at all.
	m_model->setCollision(nullptr);
	frame(0.1f);
	EXPECT_FALSE(arrow->isInWorld());

	// The next quest is offered nowhere here: the first available one offered here leads.
	questerOf(*m_player).setAvailableQuests({cs_wander, cs_roam}, cs_wander);
	ASSERT_TRUE(manager().getGuideTarget(target));
	EXPECT_EQ(target, Vector(-12.0f, 0.0f, 0.0f));
}

TEST_F(QuestManagerFixture, afterAPlayerChangeTheOldPlayersQuestEventsDoNothing)
{
	Object & first = enterWith(questerBaselines({}, {{cs_roam, 0}}, 0));
	ASSERT_EQ(manager().getCurrentQuestCrc(), cs_roam);
	m_model->setPlayerId(10);
	std::shared_ptr<Object> const second = createQuester(10, questerBaselines({}, {{cs_wander, 0}}, 0));
	ASSERT_TRUE(second);
	EXPECT_EQ(manager().getCurrentQuestCrc(), cs_wander);
	m_alerts->lines.clear();
	questerOf(first).grantQuest(cs_scout);
	questerOf(first).abandonQuest(cs_roam);
	EXPECT_TRUE(m_alerts->lines.empty());
	EXPECT_EQ(manager().getCurrentQuestCrc(), cs_wander);
	questerOf(*second).grantQuest(cs_scout);
	EXPECT_EQ(m_alerts->lines, std::vector<std::string>{"Granted Scout (notice, chat)"});
	EXPECT_EQ(manager().getCurrentQuestCrc(), cs_scout);

	// Nor once the session, and its manager, are gone.
	std::shared_ptr<Object> const kept = second;
	m_model.reset();
	questerOf(*kept).grantQuest(cs_fetch);
	questerOf(first).grantQuest(cs_fetch);
}

TEST_F(QuestManagerFixture, theGiversKeepTheirMarkersWithThePlayersListsAndAZoneSetupForgetsThem)
{
	Object & player = enterWith(questerBaselines({cs_find}, {}, 0));
	ClientQuesterProperty & quester = questerOf(player);
	// A giver created after the player gets its marker at once.
	std::shared_ptr<Object> const hunter = fireCreate(40, "object/hunter.obt");
	ASSERT_TRUE(hunter);
	ClientQuestProviderProperty & provider = *ClientQuestProviderProperty::find(*hunter);
	EXPECT_TRUE(provider.isOfferingQuest());
	EXPECT_EQ(manager().getQuestGivers(), std::set<std::shared_ptr<Object>>{hunter});
	// The quest events refresh it.
	quester.grantQuest(cs_find);
	EXPECT_EQ(provider.getMarkerState(), ClientQuestProviderProperty::MS_none);
	quester.grantQuest(cs_hunt);
	EXPECT_EQ(provider.getMarkerState(), ClientQuestProviderProperty::MS_inProgress);
	for (int i = 0; i < 3; ++i)
		quester.advanceQuest(cs_hunt);
	EXPECT_TRUE(provider.isReadyToTurnIn());
	quester.completeQuest(cs_hunt);
	EXPECT_EQ(provider.getMarkerState(), ClientQuestProviderProperty::MS_none);
	quester.setAvailableQuests({cs_find}, 0);
	EXPECT_TRUE(provider.isOfferingQuest());

	// A zone setup empties the givers, and no arrow of the last zone stays in the world (here
	// it leads to where the available quest is offered).
	quester.abandonQuest(cs_find);
	GameWindow::setQuestGuideArrowEnabled(true);
	frame(0.1f);
	std::shared_ptr<Object> const oldArrow = manager().getGuideArrow();
	ASSERT_TRUE(oldArrow && oldArrow->isInWorld());
	enterDungeon(9);
	EXPECT_TRUE(manager().getQuestGivers().empty());
	EXPECT_FALSE(oldArrow->isInWorld());
	ASSERT_TRUE(manager().getGuideArrow());
	EXPECT_NE(manager().getGuideArrow(), oldArrow);
	EXPECT_FALSE(manager().getGuideArrow()->isInWorld());
}

TEST_F(QuestManagerFixture, aGiverLeavesTheGiversWhenItIsDestroyedAtOnceOrAfterItsDeathOrMadeAgain)
{
	// A creature that gives quests: its death is deferred, and it stays in the world a while.
	Giver mortal;
	mortal.kitTags = {"AIPR"};
	m_data.writeFile("object/mortal_giver.obt", makeGiverTemplate(mortal));
	enterWith(questerBaselines({cs_find}, {}, 0));
	std::shared_ptr<Object> const hunter = fireCreate(40, "object/hunter.obt");
	std::shared_ptr<Object> const mortalGiver = fireCreate(41, "object/mortal_giver.obt");
	ASSERT_TRUE(hunter && mortalGiver);
	ASSERT_EQ(manager().getQuestGivers().size(), 2u);
	fireDestroy(40, false);
	EXPECT_EQ(manager().getQuestGivers(), std::set<std::shared_ptr<Object>>{mortalGiver});
	fireDestroy(41, true);
	ASSERT_TRUE(mortalGiver->getProperty(DeferredDeathProperty::getPropertyClassId()));
	EXPECT_TRUE(mortalGiver->isInWorld());
	EXPECT_TRUE(manager().getQuestGivers().empty());

	// A giver made again under its id takes the place of the one that leaves.
	std::shared_ptr<Object> const first = fireCreate(42, "object/hunter.obt");
	std::shared_ptr<Object> const again = fireCreate(42, "object/hunter.obt");
	ASSERT_TRUE(first && again && first != again);
	EXPECT_EQ(manager().getQuestGivers(), std::set<std::shared_ptr<Object>>{again});
}

TEST_F(QuestManagerFixture, withoutAnArrowTemplateNoArrowIsMade)
{
	writeQuestConfig({{76, ""}});
	GameWindow::setQuestGuideArrowEnabled(true);
	enterWith(questerBaselines({}, {{cs_hunt, 3}}, 0));
	EXPECT_FALSE(manager().getGuideArrow());
	Vector target;
	EXPECT_TRUE(manager().getGuideTarget(target));
	frame(0.1f);
	EXPECT_FALSE(manager().getGuideArrow());
}

}
