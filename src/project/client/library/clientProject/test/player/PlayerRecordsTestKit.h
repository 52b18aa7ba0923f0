#ifndef INCLUDED_PlayerRecordsTestKit_H
#define INCLUDED_PlayerRecordsTestKit_H

// The zone handlers' fixture with the player's own records as the client's set-up binds them:
// the hero's template ("object/hero.obt") holds the real player property template, then the
// team, skill, mission progress and goal templates, and the test zone server makes the local
// player (9) from it with the baselines the test gives. Around it: two skills, the missions
// and campaigns below, two teams with a marker and one without, the client configuration (its
// long mission timer at 2031 seconds and 2032 action points), the goal actions, and a log of
// what the records fire on an object, beside the fixture's own log (session events and
// user-interface states).
//
// Campaigns, all visible but "hidden", ranks in order:
//   forest: [a] [b c] [] []          hills: [d e f]          desert: [g] [long]
//   hidden: [h]
// Missions of one iteration but b, c and long (three); g is not needed for its campaign;
// long's choices take 2031 and 2030 seconds.

#include "../game/DungeonTablesTestKit.h"
#include "../core/ClientGameConfigTestKit.h"
#include "../core/ProjectChainTestKit.h"
#include "../message/ZoneHandlersTestKit.h"

#include "shared/core/ClientGameConfig.h"
#include "shared/game/QuestAndInteractionEvents.h"
#include "shared/goal/ClientGoalPropertyTemplate.h"
#include "shared/goal/GoToMissionGoalAction.h"
#include "shared/goal/GoToNextCampaignMissionGoalAction.h"
#include "shared/goal/MissingGoalAction.h"
#include "shared/goal/QuickJoinDungeonGoalAction.h"
#include "shared/goal/ReplayMissionGoalAction.h"
#include "shared/goal/ShowStatusWindowGoalAction.h"
#include "shared/mission/ClientMissionProgressProperty.h"
#include "shared/mission/ClientMissionProgressPropertyTemplate.h"
#include "shared/mission/MissionProgressEvents.h"
#include "shared/player/ClientPlayerPropertyTemplate.h"
#include "shared/player/ClientTeamPropertyTemplate.h"
#include "shared/property/PropertySubscriptions.h"
#include "shared/skill/ClientSkillPropertyTemplate.h"

#include "shared/dungeon/DungeonCategoryMissionsTable.h"
#include "shared/mission/MissionProgress.h"
#include "shared/mission/MissionTemplate.h"
#include "shared/player/PlayerEvents.h"
#include "shared/player/TeamTable.h"

#include "shared/message/DungeonMessages.h"

#include "clientTestSupport/ClientSetUpInstalls.h"

#include "testSupport/MissionTestFiles.h"
#include "testSupport/PlayerBaselines.h"
#include "testSupport/SkillFile.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace PlayerRecordsTestKitNamespace
{
	using namespace ZoneHandlersTestKitNamespace;

	uint32 const cs_heroId = 9;
	char const * const cs_heroTemplate = "object/hero.obt";

	// The names whose CRCs the records pass around, shown by name in the log.
	inline std::string nameOf(uint32 const crc)
	{
		static std::map<uint32, std::string> const names = [] {
			std::map<uint32, std::string> result;
			for (char const * const name : {"selected_campaign", "selected_mission_tag", "reject_gifts", "forest", "hills", "desert", "hidden", "a_tag", "b_tag", "c_tag", "d_tag",
					 "e_tag", "f_tag", "g_tag", "long_tag", "h_tag"})
				result[wireTypeId(name)] = name;
			return result;
		}();
		std::map<uint32, std::string>::const_iterator const found = names.find(crc);
		return found != names.end() ? found->second : std::to_string(crc);
	}

	// The baselines of a mission progress block: present, the records, the campaign pairs.
	struct MissionBlock
	{
		struct Record
		{
			char const * mission;
			uint32 iterations;
			uint8 state;
			uint8 choice;
		};

		std::vector<Record> records;
		std::vector<std::pair<std::string, uint32>> campaigns;

		std::string bytes() const
		{
			WireBuilder block;
			block.u8(1).u32(static_cast<uint32>(records.size()));
			for (Record const & record : records)
				block.raw(MissionTestFiles::makeProgressRecord(wireTypeId(record.mission), record.iterations, record.state, record.choice, 0));
			block.u16(static_cast<uint16>(campaigns.size()));
			for (auto const & [campaign, rank] : campaigns)
				block.str(campaign).u32(rank);
			return block.bytes();
		}
	};

	// The hero's baselines: the player's block, the team's name, then the skill, mission
	// progress and goal blocks (each absent unless the test gives its bytes).
	struct HeroBaselines
	{
		PlayerBaselines player;
		std::string team;
		std::string skills = std::string(1, '\0');
		std::string missions = std::string(1, '\0');
		std::string goals = std::string(1, '\0');

		std::string bytes() const
		{
			return player.bytes() + WireBuilder().str(team).bytes() + skills + missions + goals;
		}
	};

	// What the records fire on one object, as lines "name(arguments)" of a log. The recorder
	// comes after the object's properties, so it hears an event after they did: an event that
	// their handlers fire is heard before the one that led to it.
	class RecordsRecorder
	{
	public:
		RecordsRecorder(Object & object, std::vector<std::string> & log) :
			m_object(object),
			m_log(log)
		{
			subscribe(true);
		}

		~RecordsRecorder()
		{
			subscribe(false);
		}

		RecordsRecorder(RecordsRecorder const &) = delete;
		RecordsRecorder & operator=(RecordsRecorder const &) = delete;

		void onCampaignSelected(CrcString const & campaign, int32 const rank) { add("CampaignSelected(" + campaign.getStdString() + "," + std::to_string(rank) + ")"); }
		void onMissionSelected(CrcString const & mission) { add("MissionSelected(" + mission.getStdString() + ")"); }
		void onRankCompleted(CrcString const & campaign, int32 const rank) { add("RankCompleted(" + campaign.getStdString() + "," + std::to_string(rank) + ")"); }
		void onIterationCompleted(std::shared_ptr<MissionProgress> const & record, bool const fromState4)
		{
			add("IterationCompleted(" + missionOf(record) + "," + (fromState4 ? "state 4" : "other") + ")");
		}
		void onReady(std::shared_ptr<MissionProgress> const & record) { add("ReadyForCompletion(" + missionOf(record) + ")"); }
		void onLongTimer() { add("WaitingForLongTimer()"); }
		void onOptionSet(uint32 const option, uint32 const value, bool, bool const send)
		{
			add("SetCharacterOption(" + nameOf(option) + "," + nameOf(value) + (send ? ",send" : "") + ")");
		}
		void onOptionChanged(uint32 const option, int32 const value) { add("CharacterOptionChanged(" + nameOf(option) + "," + nameOf(static_cast<uint32>(value)) + ")"); }
		void onShowStatusWindow(std::string const & page, std::string const & context, CrcString const & target, int32 const value)
		{
			add("ShowStatusWindow(" + page + "," + context + "," + target.getStdString() + "," + std::to_string(value) + ")");
		}

	private:
		static std::string missionOf(std::shared_ptr<MissionProgress> const & record)
		{
			return record && record->getMissionTemplate() ? record->getMissionTemplate()->FileResource::getName().getStdString() : "none";
		}

		void add(std::string const & line) { m_log.push_back(line); }

		void subscribe(bool const on)
		{
			using PropertySubscriptions::link;
			link(on, CampaignSelectedEvent::get(), m_object, this, &RecordsRecorder::onCampaignSelected);
			link(on, MissionSelectedEvent::get(), m_object, this, &RecordsRecorder::onMissionSelected);
			link(on, DungeonCategoryRankCompletedEvent::get(), m_object, this, &RecordsRecorder::onRankCompleted);
			link(on, MissionIterationCompletedEvent::get(), m_object, this, &RecordsRecorder::onIterationCompleted);
			link(on, MissionIterationReadyForCompletionEvent::get(), m_object, this, &RecordsRecorder::onReady);
			link(on, MissionWaitingForLongTimerEvent::get(), m_object, this, &RecordsRecorder::onLongTimer);
			link(on, SetCharacterOptionEvent::get(), m_object, this, &RecordsRecorder::onOptionSet);
			link(on, CharacterOptionChangedEvent::get(), m_object, this, &RecordsRecorder::onOptionChanged);
			link(on, ShowStatusWindowEvent::get(), m_object, this, &RecordsRecorder::onShowStatusWindow);
		}

		Object & m_object;
		std::vector<std::string> & m_log;
	};

	class PlayerRecordsFixture : public ZoneHandlersFixture
	{
	protected:
		void SetUp() override
		{
			// Before the engine catalogues the kit's files.
			writeKitFiles();
			ZoneHandlersFixture::SetUp();
			// The game library's kinds, then the client's in their place, as the set-ups run.
			ClientSetUpInstalls::installReplacedGameKinds();
			ClientPlayerPropertyTemplate::install();
			ClientTeamPropertyTemplate::install();
			ClientSkillPropertyTemplate::install();
			GoToMissionGoalAction::install();
			GoToNextCampaignMissionGoalAction::install();
			MissingGoalAction::install();
			QuickJoinDungeonGoalAction::install();
			ReplayMissionGoalAction::install();
			ShowStatusWindowGoalAction::install();
			ClientGoalPropertyTemplate::install();
			ClientMissionProgressPropertyTemplate::install();

			m_data.writeFile(ClientGameConfigTestKit::cms_sharedName, ClientGameConfigTestKit::makeSharedFile(ClientGameConfigTestKit::makeFullLists()).toIff());
			m_data.writeFile(ClientGameConfigTestKit::cms_platformName, ClientGameConfigTestKit::makePlatformFile(0).toIff());
			ClientGameConfig::install();
			TeamTable::install();
			DungeonCategoryMissionsTable::install();
			runProjectInitializeChain();
			loadDungeonCategories(m_data, {{"forest"}, {"hills"}, {"desert"}, {"hidden", "", "", 1, false}});
			connectModel();
			m_model->setPlayerId(cs_heroId);
		}

		void TearDown() override
		{
			m_recorders.clear();
			ZoneHandlersFixture::TearDown();
		}

		void writeKitFiles()
		{
			DataFileBuilder hero;
			hero.form("OBJT").form("0003").form("PROP");
			hero.form("PLAY").form("0002").chunk("DATA").str("").str(SharedGameKitFiles::cms_advancementTableName).end().chunk("KILL").end().end().end();
			for (char const * const tag : {"TEAM", "SKIL", "MISP", "GOLP"})
				hero.form(tag).chunk("0000").end().end();
			hero.end().end().end();
			m_data.writeFile(cs_heroTemplate, hero.toIff());
			m_data.writeFile("object/marker.obt", SessionTestKitNamespace::objectTemplateFile({}));
			m_data.writeFile("object/flag.obt", SessionTestKitNamespace::objectTemplateFile({}));

			DataFileBuilder teams;
			teams.form("TEAT").form("0000");
			for (auto const & [team, marker] : std::vector<std::pair<char const *, char const *>>{{"red", "object/marker.obt"}, {"blue", "object/flag.obt"}, {"green", ""}})
				teams.chunk("DATA").str(team).str(marker).u32(0xFF808080u).end();
			teams.end().end();
			m_data.writeFile("system/team_table.xml", teams.toIff());

			m_data.writeFile("skill/fire.skl", SkillFile::passive("Fireball").tree().toIff());
			m_data.writeFile("skill/ice.skl", SkillFile::passive("Ice Wall").tree().toIff());

			using MissionTestFiles::Mission;
			Mission three;
			three.iterations = 3;
			Mission optional;
			optional.requiredForCampaign = false;
			Mission timed = three;
			timed.choiceSeconds = {2031, 2030};
			for (auto const & [name, mission] : std::vector<std::pair<char const *, Mission>>{{"mission/a.mis", Mission()}, {"mission/b.mis", three}, {"mission/c.mis", three},
					 {"mission/d.mis", Mission()}, {"mission/e.mis", Mission()}, {"mission/f.mis", Mission()}, {"mission/g.mis", optional}, {"mission/long.mis", timed},
					 {"mission/h.mis", Mission()}})
				m_data.writeFile(name, MissionTestFiles::makeMission(mission).toIff());
			MissionTestFiles::Campaign forest{"forest", 1, "", "", {{{"a_tag", "mission/a.mis"}}, {{"b_tag", "mission/b.mis"}, {"c_tag", "mission/c.mis"}}, {}, {}}};
			MissionTestFiles::Campaign hills{"hills", 1, "", "", {{{"d_tag", "mission/d.mis"}, {"e_tag", "mission/e.mis"}, {"f_tag", "mission/f.mis"}}}};
			MissionTestFiles::Campaign desert{"desert", 1, "", "", {{{"g_tag", "mission/g.mis"}}, {{"long_tag", "mission/long.mis"}}}};
			MissionTestFiles::Campaign hidden{"hidden", 1, "", "", {{{"h_tag", "mission/h.mis"}}}};
			m_data.writeFile(DungeonCategoryMissionsTable::cms_fileName, MissionTestFiles::makeCampaignTable({forest, hills, desert, hidden}).toIff());
		}

		// The local player made by the zone server, with a recorder of its records' events.
		Object & createHero(HeroBaselines const & baselines = HeroBaselines())
		{
			static_cast<void>(exchange({ZoneFrames::createObject(cs_heroId, wireTypeId(cs_heroTemplate), 0.0f, 0.0f, 0.0f, 3, baselines.bytes())}));
			std::shared_ptr<Object> const hero = m_model->getObjectById(cs_heroId);
			EXPECT_TRUE(hero);
			m_recorders.push_back(std::make_unique<RecordsRecorder>(*hero, m_log));
			return *hero;
		}

		// Another character of the hero's template, made as the zone handler makes one, with a
		// recorder; nothing it sends reaches the server.
		Object & createCharacter(uint32 const id, HeroBaselines const & baselines)
		{
			std::shared_ptr<Object> const character = fireCreate(id, cs_heroTemplate, baselines.bytes());
			EXPECT_TRUE(character);
			m_recorders.push_back(std::make_unique<RecordsRecorder>(*character, m_log));
			return *character;
		}

		// What the log gained while the step ran, the fixture's warnings among it.
		std::vector<std::string> heard(std::function<void()> const & step)
		{
			size_t const logStart = m_log.size();
			size_t const warningStart = m_errors.warnings().size();
			step();
			std::vector<std::string> lines(m_log.begin() + static_cast<std::ptrdiff_t>(logStart), m_log.end());
			m_log.resize(logStart);
			for (size_t i = warningStart; i < m_errors.warnings().size(); ++i)
			{
				std::string const & warning = m_errors.warnings()[i];
				size_t const text = warning.find("WARNING ");
				lines.push_back("warning:" + (text == std::string::npos ? warning : warning.substr(text + 8)));
			}
			return lines;
		}

		// The frames of that wire name that the client sent since the last call, up to a
		// marker it sends now.
		std::vector<std::string> sent(char const * const wireName)
		{
			ZoneConnection & connection = *m_model->getZoneConnection();
			connection.send(GlobalMetricsRequestMessage());
			uint32 const marker = wireTypeId("GlobalMetricsRequest");
			std::vector<std::string> payloads;
			WireFrame frame;
			while (m_zoneServer.receiveFrame(frame, [&] { connection.update(0.0f); }) && frame.type != marker)
				if (frame.type == wireTypeId(wireName))
					payloads.push_back(frame.payload);
			EXPECT_EQ(frame.type, marker);
			return payloads;
		}

		static std::string optionPayload(uint32 const id, char const * const option, uint32 const value)
		{
			return WireBuilder().u32(id).u32(wireTypeId(option)).u32(value).bytes();
		}

		std::vector<std::unique_ptr<RecordsRecorder>> m_recorders;
	};
}

#endif
