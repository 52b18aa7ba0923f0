// A quest giver's marker from the player's lists: the state its template's offers and
// completions give, the marker object of that state hung over the giver at its conversation
// template's overhead height, and nothing made twice.
#include "QuestSessionFixture.h"

#include "shared/quest/ClientQuestProviderPropertyTemplate.h"

#include "shared/object/Object.h"
#include "shared/object/ObjectTemplate.h"
#include "shared/object/ObjectTemplateList.h"

// This file is compiled together with others of its folder: its names stay apart.
namespace ClientQuestProviderPropertyTestScope
{

using namespace QuestTestKit;

namespace ClientQuestProviderPropertyTestNamespace
{
	// The giver's children, by template name.
	std::vector<std::string> childrenOf(Object const & giver)
	{
		std::vector<std::string> names;
		for (int i = 0; i < giver.getNumberOfChildObjects(); ++i)
			names.push_back(giver.getChildObject(i)->getObjectTemplateName().getStdString());
		return names;
	}

	class QuestGiverFixture : public QuestSessionFixture
	{
	protected:
		void SetUp() override
		{
			QuestSessionFixture::SetUp();
			makeModel();
		}

		// A giver of the template in the world, without a player to update it.
		ClientQuestProviderProperty & makeGiver(uint32 const id, char const * const templateName)
		{
			m_giver = fireCreate(id, templateName);
			EXPECT_TRUE(m_giver);
			ClientQuestProviderProperty * const provider = ClientQuestProviderProperty::find(*m_giver);
			EXPECT_TRUE(provider);
			return *provider;
		}

		static ActiveQuest active(char const * const name, int32 const progress)
		{
			return ActiveQuest{QuestTemplateList::fetch(CrcString(name)), progress};
		}

		std::shared_ptr<Object> m_giver;
	};
}

using namespace ClientQuestProviderPropertyTestNamespace;

// ======================================================================

TEST_F(QuestGiverFixture, theMarkerShowsTheBestOfWhatTheGiverCompletesAndOffers)
{
	struct Row
	{
		char const * what;
		std::vector<uint32> available;
		ActiveQuests active;
		int32 state;
		std::vector<std::string> children;
	};
	uint32 const find = questCrc("quest/find.qst");
	uint32 const roam = questCrc("quest/roam.qst");
	std::vector<Row> const rows = {
		{"nothing the giver knows", {roam}, {active("quest/roam.qst", 0)}, ClientQuestProviderProperty::MS_none, {}},
		{"a quest it completes in progress", {}, {active("quest/hunt.qst", 2)}, ClientQuestProviderProperty::MS_inProgress, {"object/marker_progress.obt"}},
		{"completing a quest at 2 of 3 and offering an available one", {roam, find}, {active("quest/roam.qst", 0), active("quest/hunt.qst", 2)}, ClientQuestProviderProperty::MS_available,
			{"object/marker_available.obt"}},
		{"3 of 3 gives the ready marker whatever is offered", {find}, {active("quest/hunt.qst", 3)}, ClientQuestProviderProperty::MS_ready, {"object/marker_ready.obt"}},
		{"a progress past the tag count is ready too", {}, {active("quest/hunt.qst", 7)}, ClientQuestProviderProperty::MS_ready, {"object/marker_ready.obt"}},
		{"an offer alone", {find}, {}, ClientQuestProviderProperty::MS_available, {"object/marker_available.obt"}},
		{"a giver with nothing loses its marker", {}, {}, ClientQuestProviderProperty::MS_none, {}},
	};
	ClientQuestProviderProperty & provider = makeGiver(40, "object/hunter.obt");
	EXPECT_EQ(provider.getMarkerState(), ClientQuestProviderProperty::MS_none);
	for (Row const & row : rows)
	{
		SCOPED_TRACE(row.what);
		provider.updateMarker(row.available, row.active);
		EXPECT_EQ(provider.getMarkerState(), row.state);
		EXPECT_EQ(provider.isOfferingQuest(), row.state == ClientQuestProviderProperty::MS_available);
		EXPECT_EQ(provider.isReadyToTurnIn(), row.state == ClientQuestProviderProperty::MS_ready);
		EXPECT_EQ(childrenOf(*m_giver), row.children);
		EXPECT_EQ(provider.getMarker() != nullptr, !row.children.empty());
	}

	// A quest offered in a group counts as offered.
	ClientQuestProviderProperty & grouper = makeGiver(41, "object/grouper.obt");
	grouper.updateMarker({questCrc("quest/wander.qst")}, {});
	EXPECT_TRUE(grouper.isOfferingQuest());
}

TEST_F(QuestGiverFixture, theSameListsTwiceMakeNoSecondMarkerAndTheMarkerIsInTheWorldWithTheGiver)
{
	ClientQuestProviderProperty & provider = makeGiver(40, "object/hunter.obt");
	uint32 const find = questCrc("quest/find.qst");
	provider.updateMarker({find}, {});
	std::shared_ptr<Object> const marker = provider.getMarker();
	ASSERT_TRUE(marker);
	provider.updateMarker({find}, {});
	EXPECT_EQ(provider.getMarker(), marker);
	EXPECT_EQ(childrenOf(*m_giver), std::vector<std::string>{"object/marker_available.obt"});
	EXPECT_TRUE(marker->isInWorld());
	EXPECT_EQ(marker->getParent(), m_giver);

	// Another state takes the old marker off the giver and out of the world.
	provider.updateMarker({}, {active("quest/hunt.qst", 3)});
	EXPECT_FALSE(marker->isInWorld());
	EXPECT_FALSE(marker->getParent());
	EXPECT_EQ(childrenOf(*m_giver), std::vector<std::string>{"object/marker_ready.obt"});
}

// The marker stands at the overhead height of the giver's conversation template, 0 without
// one; a giver without an object template puts it at 0 too.
TEST_F(QuestGiverFixture, theMarkerStandsAtTheGiversConversationHeight)
{
	uint32 const find = questCrc("quest/find.qst");
	ClientQuestProviderProperty & tall = makeGiver(40, "object/tall_hunter.obt");
	tall.updateMarker({find}, {});
	ASSERT_TRUE(tall.getMarker());
	EXPECT_EQ(tall.getMarker()->getPosition_p(), Vector(0.0f, 2.5f, 0.0f));
	m_giver->setPosition_p(Vector(3.0f, 1.0f, -2.0f));
	EXPECT_EQ(tall.getMarker()->getPosition_w(), Vector(3.0f, 3.5f, -2.0f));

	ClientQuestProviderProperty & plain = makeGiver(41, "object/hunter.obt");
	plain.updateMarker({find}, {});
	ASSERT_TRUE(plain.getMarker());
	EXPECT_EQ(plain.getMarker()->getPosition_p(), Vector::zero);

	// Made by hand with the template of a file, on an object of no template.
	std::shared_ptr<Object> const bare = std::make_shared<Object>();
	std::shared_ptr<ObjectTemplate const> const hunter = ObjectTemplateList::fetch(CrcString("object/tall_hunter.obt"));
	std::shared_ptr<QuestProviderPropertyTemplate const> const giverTemplate = std::dynamic_pointer_cast<QuestProviderPropertyTemplate const>(hunter->getPropertyTemplate(QuestProviderPropertyTemplate::cms_tag));
	ASSERT_TRUE(giverTemplate);
	ClientQuestProviderProperty made(*bare, giverTemplate);
	made.updateMarker({find}, {});
	ASSERT_TRUE(made.getMarker());
	EXPECT_EQ(made.getMarker()->getPosition_p(), Vector::zero);
}

// A state whose template name the configuration leaves empty is taken, but makes no marker.
TEST_F(QuestGiverFixture, aStateWithoutATemplateNameTakesTheStateAndMakesNoMarker)
{
	writeQuestConfig({{74, ""}});
	ClientQuestProviderProperty & provider = makeGiver(40, "object/hunter.obt");
	provider.updateMarker({}, {active("quest/hunt.qst", 1)});
	ASSERT_TRUE(provider.getMarker());
	provider.updateMarker({questCrc("quest/find.qst")}, {});
	EXPECT_TRUE(provider.isOfferingQuest());
	EXPECT_FALSE(provider.getMarker());
	EXPECT_EQ(m_giver->getNumberOfChildObjects(), 0);
}

// The set-up binds the client's kinds: every quest giver and quester read makes the client's
// property, under the ids the game's names give.
TEST_F(QuestGiverFixture, theClientsTemplatesMakeTheClientsPropertiesUnderTheGamesIds)
{
	std::shared_ptr<ObjectTemplate const> const hunter = ObjectTemplateList::fetch(CrcString("object/hunter.obt"));
	EXPECT_TRUE(std::dynamic_pointer_cast<ClientQuestProviderPropertyTemplate const>(hunter->getPropertyTemplate(QuestProviderPropertyTemplate::cms_tag)));
	std::shared_ptr<ObjectTemplate const> const quester = ObjectTemplateList::fetch(CrcString(cs_questerName));
	EXPECT_TRUE(std::dynamic_pointer_cast<ClientQuesterPropertyTemplate const>(quester->getPropertyTemplate(QuesterPropertyTemplate::cms_tag)));
	EXPECT_EQ(ClientQuestProviderProperty::getClassPropertyId(), Crc::calculate("QuestProviderProperty"));
	EXPECT_EQ(ClientQuesterProperty::getPropertyClassId(), Crc::calculate("QuesterProperty"));
	std::shared_ptr<Object> const player = createQuester(9, questerBaselines({}, {}, 0));
	ASSERT_TRUE(player);
	EXPECT_TRUE(ClientQuesterProperty::find(*player));
	EXPECT_STREQ(ClientQuesterProperty::find(*player)->getPropertyName(), "QuesterProperty");
	EXPECT_STREQ(makeGiver(40, "object/hunter.obt").getPropertyName(), "QuestProviderProperty");
}

}
