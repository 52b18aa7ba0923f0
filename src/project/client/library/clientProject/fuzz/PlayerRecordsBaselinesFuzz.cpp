// Any bytes as the baseline block of the player's skill, mission progress and goal properties,
// each read by a fresh property on an object of its own. Whatever the block holds, the read
// stays inside it and the properties keep no more entries than its bytes could carry: a
// skill rank is 5 bytes, a mission record 18, a campaign pair 6 and a goal 8; the slots keep
// their number; every record ready to complete is one of the log's.
#include "shared/goal/ClientGoalProperty.h"
#include "shared/goal/ClientGoalPropertyTemplate.h"
#include "shared/mission/ClientMissionProgressProperty.h"
#include "shared/mission/ClientMissionProgressPropertyTemplate.h"
#include "shared/skill/ClientSkillProperty.h"
#include "shared/skill/ClientSkillPropertyTemplate.h"

#include "shared/core/ProjectInitializeChain.h"
#include "shared/core/SharedGameConfig.h"
#include "shared/dungeon/DungeonCategoryMissionsTable.h"
#include "shared/mission/MissionTemplateList.h"
#include "shared/player/skill/SkillList.h"

#include "shared/message/MessageReader.h"
#include "shared/object/Object.h"

#include "testSupport/FuzzFrameFeeder.h"
#include "testSupport/MissionTestFiles.h"
#include "testSupport/SkillFile.h"
#include "testSupport/TestDataKit.h"

#include <cstdint>
#include <memory>

namespace PlayerRecordsBaselinesFuzzNamespace
{
	// The engine over a kit with two skills and two missions the seeds name, the shared
	// configuration (the number of skill slots) and the campaigns, made once.
	struct Engine
	{
		Engine()
		{
			FuzzFrameFeeder::installQuietErrorHandler();
			kit.writeFile("skill/fire.skl", SkillFile::passive("Fireball").tree().toIff());
			kit.writeFile("skill/ice.skl", SkillFile::passive("Ice Wall").tree().toIff());
			MissionTestFiles::Mission three;
			three.iterations = 3;
			kit.writeFile("mission/a.mis", MissionTestFiles::makeMission(MissionTestFiles::Mission()).toIff());
			kit.writeFile("mission/b.mis", MissionTestFiles::makeMission(three).toIff());
			kit.installEngine();
			ProjectInitializeChain::install();
			SharedGameConfig::install();
			SkillList::install();
			MissionTemplateList::install();
			DungeonCategoryMissionsTable::install();
			for (int index = 0; index < ProjectInitializeChain::getNumberOfEntries(); ++index)
				ProjectInitializeChain::runEntry(index);
		}

		TestDataKit kit;
		std::shared_ptr<PropertyTemplate const> const skillTemplate = std::make_shared<ClientSkillPropertyTemplate>(CrcString());
		std::shared_ptr<PropertyTemplate const> const missionTemplate = std::make_shared<ClientMissionProgressPropertyTemplate>(CrcString());
		std::shared_ptr<PropertyTemplate const> const goalTemplate = std::make_shared<ClientGoalPropertyTemplate>(CrcString());
	};

	void checkRead(MessageReader const & reader, size_t const size)
	{
		FuzzFrameFeeder::check(reader.getReadOffset() <= size);
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace PlayerRecordsBaselinesFuzzNamespace;
	static Engine engine;
	{
		Object owner;
		ClientSkillProperty skills(owner, engine.skillTemplate);
		size_t const slots = skills.getSlots().size();
		MessageReader reader("fuzz", data, size);
		skills.unpackBaselines(reader);
		checkRead(reader, size);
		FuzzFrameFeeder::check(skills.getRanks().size() <= size / 5);
		FuzzFrameFeeder::check(skills.getSlots().size() == slots);
	}
	{
		Object owner;
		ClientMissionProgressProperty missions(owner, engine.missionTemplate);
		MessageReader reader("fuzz", data, size);
		missions.unpackBaselines(reader);
		checkRead(reader, size);
		FuzzFrameFeeder::check(missions.getMissionProgress().size() <= size / 18);
		FuzzFrameFeeder::check(missions.getCampaignRanks().size() <= size / 6);
		for (std::shared_ptr<MissionProgress> const & record : GetMissionsReadyForIterationCompletionQuery::ask(owner))
		{
			bool held = false;
			for (auto const & entry : missions.getMissionProgress())
				held = held || entry.second == record;
			FuzzFrameFeeder::check(held);
		}
		for (auto const & entry : missions.getCampaignRanks())
			FuzzFrameFeeder::check(entry.second >= 0);
	}
	{
		Object owner;
		ClientGoalProperty goals(owner, engine.goalTemplate);
		MessageReader reader("fuzz", data, size);
		goals.unpackBaselines(reader);
		checkRead(reader, size);
		FuzzFrameFeeder::check(goals.getCurrentGoals().capacity() <= size / 8);
	}
	return 0;
}
