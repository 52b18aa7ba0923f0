// Reads any bytes as a mission template, the mission type table, the item-reward-effect table
// or the campaigns table, as mission progress baseline records, or as a list of the mission,
// quest and notification actions or prerequisites, then asks what was read everything it
// answers. The first byte chooses (modulo 7: template, types, reward effects, campaigns,
// progress records, action list, prerequisite list), the rest is the content. Malformed input may raise the
// readers' exceptions or fatal reports, never touch memory it should not.
#include "shared/core/ProjectInitializeChain.h"
#include "shared/core/SharedGameConfig.h"
#include "shared/dungeon/DungeonCategoryMissionsTable.h"
#include "shared/dungeon/DungeonCategoryTable.h"
#include "shared/mission/MissionItemRewardEffectTable.h"
#include "shared/mission/MissionProgress.h"
#include "shared/mission/MissionTemplate.h"
#include "shared/mission/MissionTemplateList.h"
#include "shared/mission/MissionTypeTable.h"
#include "shared/core/SetupSharedProject.h"
#include "shared/quest/QuestTagTable.h"

#include "shared/core/Exception.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/event/EventContext.h"
#include "shared/message/MessageReader.h"
#include "shared/object/Object.h"
#include "shared/objectAction/ObjectActionFactory.h"
#include "shared/objectPrerequisite/ObjectPrerequisiteFactory.h"

#include "testSupport/DataFileBuilderWriter.h"
#include "testSupport/FuzzDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace MissionFuzzNamespace
{
	// Kind 0 writes its content under this name and reads the template back from it, while kinds 1
	// to 3 write over the tables' own files. This name is never restored, because only this runner
	// reads it.
	char const * const cs_missionName = "mission/fuzz.mis";

	// The entry point runs this once, through a static. Tables are installed on the chain before
	// any entry runs, so the loop below loads each of them from its starter file before the first
	// input arrives.
	bool install()
	{
		FuzzDataKit::get();
		ProjectInitializeChain::install();
		SharedGameConfig::install();
		DungeonCategoryTable::install();
		MissionItemRewardEffectTable::install();
		MissionTypeTable::install();
		MissionTemplateList::install();
		DungeonCategoryMissionsTable::install();
		QuestTagTable::install();
		// The action and prerequisite kinds of the set-up, ours among them.
		for (SetupSharedProject::Step const & step : SetupSharedProject::getSteps())
		{
			std::string const name = step.className;
			// Only steps with an install function whose class name holds "ObjectAction" or
			// "ObjectPrerequisite" run here, which registers those kinds with their factories and
			// leaves the other set-up steps out.
			if (step.install && (name.find("ObjectAction") != std::string::npos || name.find("ObjectPrerequisite") != std::string::npos))
				step.install();
		}
		// Running every entry once here means a later single runEntry reloads just one table,
		// while the others keep their starter content.
		for (int index = 0; index < ProjectInitializeChain::getNumberOfEntries(); ++index)
			ProjectInitializeChain::runEntry(index);
		return true;
	}

	void askTemplate(MissionTemplate & mission)
	{
		mission.validate();
		// The range runs from one below the first choice to one past the last. With 2 choices it
		// asks indexes -1, 0, 1 and 2, so both out-of-range ends are asked too.
		for (int index = -1; index <= mission.getNumberOfChoices(); ++index)
		{
			int cash = 0;
			int experience = 0;
			mission.getIterationChoice(index).getReward(true, cash, experience);
		}
		DataFileBuilderWriter writer;
		mission.save(writer);
		// Encoding and then decoding into the same template leaves it holding exactly what it
		// packed.
		DataEncoder encoder;
		mission.encodeData(encoder);
		mission.decodeData(encoder);
	}

	void askCampaigns()
	{
		// One default player context serves every unlock and completion question below.
		LocalEventContext player;
		std::vector<CrcString> names;
		DungeonCategoryMissionsTable::getCategoryNames(names, false);
		DungeonCategoryMissionsTable::areAllCampaignsComplete(player);
		for (CrcString const & campaign : names)
		{
			DungeonCategoryMissionsTable::isCampaignUnlocked(player, campaign);
			DungeonCategoryMissionsTable::validateCampaignRank(campaign, 2, CrcString("fuzz"));
			int32 const ranks = DungeonCategoryMissionsTable::getNumberOfRanks(campaign);
			// With 3 ranks this asks ranks 0 through 4, so the count itself and one above it are
			// asked as well as those below.
			for (int32 rank = 0; rank <= ranks + 1; ++rank)
				for (DungeonCategoryMissionsTable::RankEntry const & entry : DungeonCategoryMissionsTable::getRank(campaign, rank))
				{
					CrcString next;
					DungeonCategoryMissionsTable::getNextMission(entry.getMissionTemplateName(), next);
					DungeonCategoryMissionsTable::isMissionUnlocked(player, entry.getMissionTemplateName());
					DungeonCategoryMissionsTable::validateMission(entry.getMissionTemplateName(), CrcString("fuzz"));
				}
		}
	}

	// Reads the list, then has each entry describe, validate, edit, write and act or answer.
	void askLists(bool const actions, std::string const & content)
	{
		// When the bytes do not open as a file, the reader is null and the input is done.
		std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("object/fuzz.iff", content.data(), static_cast<int32>(content.size()));
		if (!reader)
			return;
		// The same object receives every action in turn and is tested by every prerequisite, so
		// later entries see what earlier ones did to it.
		std::shared_ptr<Object> const object = std::make_shared<Object>();
		DataFileBuilderWriter writer;
		if (actions)
		{
			ObjectAction::List list;
			ObjectActionFactory::readObjectActions(list, *reader);
			for (std::shared_ptr<ObjectAction const> const & action : list)
			{
				static_cast<void>(action->describe());
				action->validate(CrcString("fuzz"), nullptr);
				DataEncoder encoder;
				action->encodeData(encoder, nullptr);
				// A fresh instance of the same tag decodes what this one encoded and is then
				// dropped, so the encoder and decoder of each kind meet.
				ObjectActionFactory::createByTag(action->getTag())->decodeData(encoder, nullptr);
				action->perform(*object);
			}
			ObjectActionFactory::writeObjectActions(list, writer);
		}
		else
		{
			ObjectPrerequisite::List list;
			ObjectPrerequisiteFactory::readObjectPrerequisites(list, *reader);
			for (std::shared_ptr<ObjectPrerequisite const> const & prerequisite : list)
			{
				static_cast<void>(prerequisite->describe());
				prerequisite->validate(CrcString("fuzz"), nullptr);
				DataEncoder encoder;
				prerequisite->encodeData(encoder, nullptr);
				static_cast<void>(prerequisite->isSatisfied(*object));
			}
			static_cast<void>(ObjectPrerequisite::isSatisfied(list, *object));
			ObjectPrerequisiteFactory::writeObjectPrerequisites(list, writer);
		}
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace MissionFuzzNamespace;
	static bool const installed = install();
	static_cast<void>(installed);
	// An empty input has no selector byte, and inputs over 4 MiB are skipped.
	if (size == 0 || size > 4 * 1024 * 1024)
		return 0;

	// For example, a first byte of 12 gives 12 % 7 = 5, an action list.
	int const kind = data[0] % 7;
	std::string const content(reinterpret_cast<char const *>(data + 1), size - 1);
	// Kinds 5 and 6 read from memory and write no file, so they return without restoring anything.
	if (kind >= 5)
	{
		try
		{
			askLists(kind == 5, content);
		}
		catch (NonFatalException const &)
		{
		}
		catch (FatalReport const &)
		{
		}
		return 0;
	}
	if (kind == 4)
	{
		MessageReader reader("MissionProgress", content.data(), content.size());
		// Records are unpacked one after another until the bytes run out or the reader fails. A
		// record that unpacks to null is skipped.
		while (reader.getBytesRemaining() > 0 && !reader.hasFailed())
		{
			std::shared_ptr<MissionProgress> const progress = MissionProgress::unpack(reader);
			if (progress)
				static_cast<void>(progress->isCompleteOrFinishing() || progress->isMissionComplete() || progress->isWaiting());
		}
		return 0;
	}

	// This is indexed by kind 0 to 3. Kinds 4 and above returned earlier.
	char const * const names[] = {cs_missionName, MissionTypeTable::cms_fileName, MissionItemRewardEffectTable::cms_fileName, DungeonCategoryMissionsTable::cms_fileName};
	TestDataKit & kit = FuzzDataKit::get();
	kit.writeFile(names[kind], content);
	try
	{
		if (kind == 0)
		{
			std::shared_ptr<MissionTemplate> const mission = std::make_shared<MissionTemplate>(CrcString(cs_missionName));
			askTemplate(*mission);
		}
		else
		{
			// Entries: configuration, categories, reward effects, types, campaigns.
			ProjectInitializeChain::runEntry(kind == 1 ? 3 : kind == 2 ? 2 : 4);
			if (kind == 3)
				askCampaigns();
		}
	}
	catch (NonFatalException const &)
	{
	}
	catch (FatalReport const &)
	{
	}
	// Putting the starter table back means the next input's entries load against a good table, not
	// against this input's content.
	if (kind != 0)
		FuzzDataKit::restoreStarterFile(names[kind]);
	return 0;
}
