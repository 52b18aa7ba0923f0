#ifndef INCLUDED_QuestSessionFixture_H
#define INCLUDED_QuestSessionFixture_H

// A session model over a kit of quests, quest givers, a quester player and a dungeon that
// places quests, with the client's quester and quest giver templates bound and a configuration
// whose alert texts, marker templates and arrow template the tests know:
//
//   quests ("0013"): "quest/hunt.qst" Hunt, 3 tags, active in "dungeon/quest.dng", reminder 3 s;
//     "quest/scout.qst" Scout, 2 tags, active in "dungeon/quest.dng"; "quest/find.qst" Find,
//     5 tags; "quest/roam.qst" Roam and "quest/wander.qst" Wander, 1 tag each, active
//     elsewhere; "quest/fetch.qst" Fetch, 1 tag, active elsewhere, reminder 0.
//   givers: "object/hunter.obt" completes hunt, offers find; "object/tall_hunter.obt" the same
//     with a conversation template of overhead height 2.5; "object/grouper.obt" offers the
//     group {roam, wander}.
//   the player "object/quester.obt": the real player template and the quester's.
//   "dungeon/quest.dng": hunt is completed at (0, 0, 20); find is offered at (12, 0, 0) and
//     roam at (-12, 0, 0).

#include "QuestTestKit.h"
#include "../game/DungeonTablesTestKit.h"
#include "../game/InitializedSessionFixture.h"

#include "shared/quest/ClientQuestProviderProperty.h"
#include "shared/quest/ClientQuesterProperty.h"
#include "shared/quest/ClientQuesterPropertyTemplate.h"
#include "shared/quest/QuestEvents.h"
#include "shared/quest/QuestManager.h"

#include "shared/collision/Collision.h"
#include "shared/conversation/ConversationPropertyTemplate.h"
#include "shared/quest/QuestTemplate.h"
#include "shared/quest/QuestTemplateList.h"

#include "clientTestSupport/ClientSetUpInstalls.h"
#include "starterDataKit/QuestKitFiles.h"
#include "starterDataKit/SharedGameKitFiles.h"

#include "testSupport/CollisionFiles.h"
#include "testSupport/DungeonTemplateFiles.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace QuestTestKit
{
	char const * const cs_dungeonName = "dungeon/quest.dng";
	char const * const cs_questerName = "object/quester.obt";
	char const * const cs_arrowName = "object/arrow.obt";

	inline uint32 questCrc(char const * const name)
	{
		return CrcString(name).getCrc();
	}

	// The alerts, in the configuration's order.
	inline std::map<int, std::string> const & getQuestTexts()
	{
		static std::map<int, std::string> const texts = {{68, "Abandoned %QUEST%"}, {69, "%QUEST%: %CURRENT% of %TOTAL% (%QUEST%)"}, {70, "Done: %QUEST%"},
			{71, "Completed %QUEST%"}, {72, "Granted %QUEST%"}, {73, "object/marker_progress.obt"}, {74, "object/marker_available.obt"}, {75, "object/marker_ready.obt"},
			{76, cs_arrowName}};
		return texts;
	}

	// Each alert the session hears: "text (notice, chat)".
	class AlertLog
	{
	public:
		explicit AlertLog(EventContextOwner & session) : m_session(session) { SystemMessageEvent::get().subscribe(m_session, this, &AlertLog::onAlert); }
		~AlertLog() { SystemMessageEvent::get().unsubscribe(m_session, this, &AlertLog::onAlert); }
		AlertLog(AlertLog const &) = delete;
		AlertLog & operator=(AlertLog const &) = delete;

		std::vector<std::string> lines;

	private:
		void onAlert(std::string const & text, bool const notice, bool const chat) { lines.push_back(text + " (" + (notice ? "notice" : "-") + ", " + (chat ? "chat" : "-") + ")"); }

		EventContextOwner & m_session;
	};

	class QuestSessionFixture : public SessionTestKitNamespace::InitializedSessionFixture
	{
	protected:
		void SetUp() override
		{
			// Named by their CRCs, so written before the engine catalogues the kit.
			m_data.writeFile(QuestKitFiles::cms_defaultQuestName, QuestKitFiles::makeDefaultQuest());
			writeQuest("quest/hunt.qst", "Hunt", 3, cs_dungeonName, 3.0f);
			writeQuest("quest/scout.qst", "Scout", 2, cs_dungeonName, 0.0f);
			writeQuest("quest/find.qst", "Find", 5, "", 0.0f);
			writeQuest("quest/roam.qst", "Roam", 1, "dungeon/elsewhere.dng", 0.0f);
			writeQuest("quest/wander.qst", "Wander", 1, "dungeon/elsewhere.dng", 0.0f);
			writeQuest("quest/fetch.qst", "Fetch", 1, "dungeon/elsewhere.dng", 0.0f);
			Giver hunter;
			hunter.offered = {"quest/find.qst"};
			hunter.completed = {"quest/hunt.qst"};
			m_data.writeFile("object/hunter.obt", makeGiverTemplate(hunter));
			hunter.overheadHeight = 2.5f;
			m_data.writeFile("object/tall_hunter.obt", makeGiverTemplate(hunter));
			Giver grouper;
			grouper.groups = {{"quest/roam.qst", "quest/wander.qst"}};
			m_data.writeFile("object/grouper.obt", makeGiverTemplate(grouper));
			for (char const * const name : {"object/marker_progress.obt", "object/marker_available.obt", "object/marker_ready.obt", cs_arrowName})
				m_data.writeFile(name, SessionTestKitNamespace::objectTemplateFile({}));
			m_data.writeFile(cs_questerName, makeQuesterTemplate(PF_real));
			m_data.writeFile(SharedGameKitFiles::cms_defaultConversationName, SharedGameKitFiles::makeDefaultConversation());
			DungeonTemplateFiles::DungeonFile dungeon;
			dungeon.questCompletions = {{"quest/hunt.qst", {0.0f, 0.0f, 20.0f}}};
			dungeon.questOffers = std::vector<DungeonTemplateFiles::QuestPosition>{{"quest/find.qst", {12.0f, 0.0f, 0.0f}}, {"quest/roam.qst", {-12.0f, 0.0f, 0.0f}}};
			m_data.writeFile(cs_dungeonName, DungeonTemplateFiles::makeDungeon(dungeon).toIff());
			InitializedSessionFixture::SetUp();
			QuestTemplateList::install();
			ClientSetUpInstalls::installGameQuestKinds();
			ClientQuesterPropertyTemplate::install();
			ConversationPropertyTemplate::install();
			writeQuestConfig({});
			loadDungeonTables(m_data, {DungeonTableFiles::row(cs_dungeonName, 2)});
		}

		void TearDown() override
		{
			m_alerts.reset();
			InitializedSessionFixture::TearDown();
			GameWindow::setQuestGuideArrowEnabled(false);
		}

		// The quest texts and templates, with the values given in place of theirs, read.
		void writeQuestConfig(std::map<int, std::string> const & changed)
		{
			std::map<int, std::string> texts = getQuestTexts();
			texts[77] = "object/plain.obt";
			for (auto const & [field, text] : changed)
				texts[field] = text;
			m_data.writeFile(ClientGameConfigTestKit::cms_sharedName, ClientGameConfigTestKit::makeSharedFile(ClientGameConfigTestKit::makeFullLists(), "0088", {}, texts).toIff());
			runProjectInitializeChain();
		}

		void writeQuest(char const * const fileName, char const * const name, int32 const tagCount, char const * const activeDungeon, float const reminderTime)
		{
			QuestFile quest;
			quest.name = name;
			quest.tagCount = tagCount;
			quest.activeDungeon = activeDungeon;
			quest.reminderTime = reminderTime;
			m_data.writeFile(fileName, makeQuest(quest));
		}

		// The model, built and initialised, in the dungeon, with the alerts logged.
		SessionTestKitNamespace::TestDynamicData & makeQuestModel(uint32 const playerId = 9)
		{
			SessionTestKitNamespace::TestDynamicData & model = makeModel();
			model.initialize(makeGameData());
			m_alerts = std::make_unique<AlertLog>(*m_session);
			enterDungeon(playerId);
			return model;
		}

		void enterDungeon(uint32 const playerId)
		{
			ZoneSetupEvent::fire(*m_session, CrcString(cs_dungeonName), playerId, UniqueId(), false, 0, {}, CrcString(), false);
		}

		// The player with the quester's block after the player property's.
		std::shared_ptr<Object> createQuester(uint32 const id, std::string const & questerBlock, Vector const & position = Vector())
		{
			std::string const baselines = PlayerBaselines().bytes() + questerBlock;
			std::shared_ptr<Object> const player = fireCreate(id, cs_questerName, baselines);
			if (player)
				player->setPosition_p(position);
			return player;
		}

		static ClientQuesterProperty & questerOf(Object & player)
		{
			return *ClientQuesterProperty::find(player);
		}

		QuestManager const & manager() const
		{
			return m_model->getQuestManager();
		}

		// One frame of the engine, then the model's update.
		void frame(float const elapsedSeconds)
		{
			Os::incrementFrameNumber();
			m_model->alterWorld(elapsedSeconds);
		}

		// A collision of the square room -40 to 40 and the blocks given, ready for paths.
		static std::shared_ptr<Collision> makeCollision(std::vector<CollisionFiles::Polygon> const & blocks)
		{
			std::vector<CollisionFiles::Polygon> polygons{CollisionFiles::makeRoom(-40.0f, -40.0f, 40.0f, 40.0f)};
			polygons.insert(polygons.end(), blocks.begin(), blocks.end());
			std::shared_ptr<Collision> const collision = Collision::load(*CollisionFiles::open(CollisionFiles::File(polygons)));
			collision->findPointsOfVisibility();
			collision->buildVisibilityGraph();
			return collision;
		}

		std::unique_ptr<AlertLog> m_alerts;
	};
}

#endif
