// An object whose template carries a quest giver's data, made by the test zone server's
// "CreateObject": the quest giver's template, read through the client's binding, answers
// which quests the object completes, as the game library's does.
#include "ZoneHandlersTestKit.h"

#include "shared/quest/QuestProviderPropertyTemplate.h"

#include "testSupport/BaselinesBuilder.h"

using namespace ZoneHandlersTestKitNamespace;
using namespace SessionTestKitNamespace;

namespace QuestProviderCreateObjectTestNamespace
{
	char const * const cs_giverName = "object/npc/quest_giver.obt";

	// "QPRP" "0002": offers "quest/hunt.qst", completes it with a flag and "quest/find.qst" without.
	std::string makeGiverTemplate()
	{
		DataFileBuilder tree;
		tree.form("OBJT").form("0003").form("PROP");
		tree.form("QPRP").form("0002").chunk("OFFR").str("quest/hunt.qst").end();
		tree.chunk("CMPL").str("quest/hunt.qst").str("town_visited").str("quest/find.qst").str("").end().end().end();
		tree.end().end().end();
		return tree.toIff();
	}

	class QuestProviderCreateObjectFixture : public ZoneHandlersFixture
	{
	protected:
		void SetUp() override
		{
			// Before the engine catalogues the kit's files.
			m_data.writeFile(cs_giverName, makeGiverTemplate());
			// The session fixture binds the client's kind, which reads as the game library's.
			ZoneHandlersFixture::SetUp();
		}
	};
}

using namespace QuestProviderCreateObjectTestNamespace;

TEST_F(QuestProviderCreateObjectFixture, aCreatedQuestGiverAnswersFromItsTemplate)
{
	connectModel();
	exchange({ZoneFrames::createObject(40, wireTypeId(cs_giverName), 0.0f, 0.0f, 0.0f, 3, BaselinesBuilder(false).bytes())});
	std::shared_ptr<Object> const giver = m_model->getObjectById(40);
	ASSERT_TRUE(giver);
	uint32 flag = 7;
	EXPECT_TRUE(QuestProviderPropertyTemplate::completesQuest(*giver, CrcString("quest/hunt.qst").getCrc(), flag));
	EXPECT_EQ(flag, CrcString("town_visited").getCrc());
	EXPECT_TRUE(QuestProviderPropertyTemplate::completesQuest(*giver, CrcString("quest/find.qst").getCrc(), flag));
	EXPECT_EQ(flag, 0u);
	EXPECT_FALSE(QuestProviderPropertyTemplate::completesQuest(*giver, CrcString("quest/other.qst").getCrc()));
}
