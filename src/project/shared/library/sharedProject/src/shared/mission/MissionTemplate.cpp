/*
 * Holds one mission's data: texts, type, icon, costs, iteration count, dungeon, effects,
 * requirements, rewards, object actions and iteration choices. These are read from form "MIST" of
 * versions 0000 to 0011 and always written back as 0011. load fills a copy of the fields and moves
 * it in at the end. Before version 10 a single iteration's time, loot table, buy-off price and
 * reward sat in the main data, and load folds them into one choice. validate and validateChoice
 * change nothing and only report. encodeData and decodeData move the fields to and from the
 * editor's DataEncoder under the same labels the writer uses.
 */
#include "shared/mission/MissionTemplate.h"

#include "shared/core/SharedGameConfig.h"
#include "shared/core/VersionTag.h"
#include "shared/dungeon/DungeonTable.h"
#include "shared/mission/MissionTypeTable.h"
#include "shared/validation/TextDisplayWidthValidator.h"

#include "shared/core/ConfigFile.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/data/FileResourceExistsValidator.h"
#include "shared/file/FileSystem.h"
#include "shared/objectAction/ObjectActionFactory.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace MissionTemplateNamespace
{
	Tag const cms_misTemplateTag = makeTag("MIST");
	Tag const cms_misDataTag = makeTag("DATA");
	Tag const cms_misRequirementsTag = makeTag("REQS");
	Tag const cms_misRewardTag = makeTag("REWD");
	Tag const cms_misItemsTag = makeTag("ITMS");
	Tag const cms_misOnActivationTag = makeTag("ACTV");
	Tag const cms_misReadyForCompletionTag = makeTag("RCOM");
	Tag const cms_misChoiceTag = makeTag("CHOI");
	// Version tags of the "REWD" and "CHOI" forms. The "MIST" version is parsed as a number
	// instead.
	Tag const cms_misVersion0000 = makeTag("0000");
	Tag const cms_misVersion0001 = makeTag("0001");
	Tag const cms_misVersion0002 = makeTag("0002");

	// The labels of the written file and of the editor.
	char const * const cms_misNameLabel = "name";
	char const * const cms_misDescriptionLabel = "description";
	char const * const cms_misIterationSuccessLabel = "iterationSuccessDescription";
	char const * const cms_misMissionSuccessLabel = "missionSuccessDescription";
	char const * const cms_misTypeLabel = "type";
	char const * const cms_misIconLabel = "icon";
	char const * const cms_misRequiredLabel = "required for campaign completion";
	char const * const cms_misActionPointCostLabel = "actionPointCost";
	char const * const cms_misIterationsLabel = "numberOfIterations";
	char const * const cms_misIterationBuyOffLabel = "iterationBuyOffPrice (platinum)";
	char const * const cms_misDungeonLabel = "dungeon";
	char const * const cms_misIterationEffectLabel = "iterationActivationEffect";
	char const * const cms_misFinalEffectLabel = "finalActivationEffect";
	char const * const cms_misLevelLabel = "levelRequirement";
	char const * const cms_misRequirementsLabel = "MissionCompletionRequirements";
	char const * const cms_misRequiredMissionLabel = "missionTemplate";
	char const * const cms_misMissionRewardLabel = "MissionReward";
	char const * const cms_misOnActivationLabel = "on activation object actions";
	char const * const cms_misReadyForCompletionLabel = "ready for completion object actions";
	char const * const cms_misChoicesLabel = "iteration choices";
	char const * const cms_misChoiceNameLabel = "iteration choice name";
	char const * const cms_misIterationTimeLabel = "iterationTime (seconds)";
	char const * const cms_misLootTableLabel = "iterationLevelLootTable";
	char const * const cms_misTimerBuyOffLabel = "timerBuyOffPrice (platinum)";
	char const * const cms_misIterationRewardLabel = "IterationReward";
	char const * const cms_misExperienceLabel = "experience";
	char const * const cms_misCashLabel = "cash";
	char const * const cms_misItemLabel = "item";
	char const * const cms_misRewardActionsLabel = "object actions";
	// The editor's name of a choice without one.
	char const * const cms_misDefaultChoiceName = "default";

	// Config section holding the timer buy-off price rows that validateChoice checks against.
	char const * const cms_misPriceSection = "SharedProject/MissionTemplate";
	// Upper bound on the rows scanned; the scan usually stops earlier, at the first row without a
	// start key.
	int const cms_misMaximumPriceRows = 100;

	// Truncated toward zero and held within the 32-bit range; not a number gives 0.
	int misScale(int32 const value, float const factor)
	{
		// The product is taken in float. Example: 3 with factor 0.5 gives 1.5, which truncates to
		// 1; -3 gives -1.
		float const scaled = static_cast<float>(value) * factor;
		if (std::isnan(scaled))
			return 0;
		// 2147483648.0f is 2^31, the first float above the int32 range, so anything at or beyond
		// it saturates.
		if (scaled >= 2147483648.0f)
			return std::numeric_limits<int32>::max();
		if (scaled <= -2147483648.0f)
			return std::numeric_limits<int32>::min();
		return static_cast<int>(scaled);
	}

	int misPriceKey(char const * const format, int const row, int const defaultValue)
	{
		char key[64];
		// The format takes the row number: "validateTimerBuyOffStartSeconds%d" with row 3 gives
		// "validateTimerBuyOffStartSeconds3". snprintf truncates to 63 characters.
		std::snprintf(key, sizeof(key), format, row);
		// The default is returned when the key is absent, which is how validateChoice detects the
		// end of the rows.
		return ConfigFile::getKeyInt(cms_misPriceSection, key, defaultValue);
	}

	// Form "REWD" of version "0000", "0001" or "0002".
	void misReadReward(DataFileReadInterface & reader, int32 & experience, int32 & cash, CrcString & item, ObjectAction::List & actions)
	{
		reader.enterForm(cms_misRewardTag);
		Tag const version = reader.getCurrentTag();
		// An unknown version is reported, and the form is then entered under that tag anyway.
		if (version != cms_misVersion0000 && version != cms_misVersion0001 && version != cms_misVersion0002)
			DataFileUtilities::reportUnknownVersionTag(reader);
		reader.enterForm(version);
		reader.enterChunk(cms_misDataTag);
		experience = reader.readInt32();
		cash = reader.readInt32();
		// Versions 0001 and 0002 carry the item in the data chunk; 0000 carries it in a separate
		// "ITMS" chunk.
		if (version != cms_misVersion0000)
			reader.readString(item);
		reader.exitChunk();
		if (version == cms_misVersion0000)
		{
			reader.enterChunk(cms_misItemsTag);
			// An empty "ITMS" chunk leaves the item as it was passed in.
			if (!reader.isAtEndOfChunk())
				reader.readString(item);
			if (!reader.isAtEndOfChunk())
			{
				// Only the first item is kept. The rest of the chunk is skipped so the following
				// form exits stay aligned.
				WARNING(true, ("MissionTemplate %s has multiple item rewards, but only a single item reward is supported.  Additional item rewards will not be saved.", reader.getFileName().getString()));
				reader.exitChunkSkipping();
			}
			else
				reader.exitChunk();
		}
		// Only version 0002 carries object actions; older rewards leave the list as passed.
		if (version == cms_misVersion0002)
			ObjectActionFactory::readObjectActions(actions, reader);
		reader.exitForm();
		reader.exitForm();
	}

	void misWriteReward(DataFileWriteInterface & writer, MissionTemplate::Reward const & reward)
	{
		writer.insertForm(cms_misRewardTag);
		// Always written as 0002, so rewards read as 0000 or 0001 are upgraded on save.
		writer.insertForm(cms_misVersion0002);
		writer.insertChunk(cms_misDataTag);
		writer.writeInt32(reward.getExperience(), cms_misExperienceLabel);
		writer.writeInt32(reward.getCash(), cms_misCashLabel);
		writer.writeString(reward.getItem(), cms_misItemLabel);
		writer.exitChunk();
		ObjectActionFactory::writeObjectActions(reward.getObjectActions(), writer);
		writer.exitForm();
		writer.exitForm();
	}

	void misReadActionForm(DataFileReadInterface & reader, Tag const tag, ObjectAction::List & actions)
	{
		reader.enterForm(tag);
		ObjectActionFactory::readObjectActions(actions, reader);
		reader.exitForm();
	}

	void misWriteActionForm(DataFileWriteInterface & writer, Tag const tag, ObjectAction::List const & actions)
	{
		writer.insertForm(tag);
		ObjectActionFactory::writeObjectActions(actions, writer);
		writer.exitForm();
	}
}

using namespace MissionTemplateNamespace;

int32 MissionTemplate::Reward::getExperience() const { return m_experience; }
int32 MissionTemplate::Reward::getCash() const { return m_cash; }
CrcString const & MissionTemplate::Reward::getItem() const { return m_item; }
ObjectAction::List const & MissionTemplate::Reward::getObjectActions() const { return m_objectActions; }

// The timer buy-off price starts at the game config default, which is what versions before 3 end
// up with. Every other field starts empty.
MissionTemplate::IterationChoice::IterationChoice() :
	m_name(),
	m_duration(),
	m_levelLootTable(),
	m_timerBuyOffPrice(SharedGameConfig::getDefaultTimerBuyOffPrice()),
	m_iterationReward()
{
}

std::string const & MissionTemplate::IterationChoice::getName() const { return m_name; }
TimeSpan const & MissionTemplate::IterationChoice::getDuration() const { return m_duration; }
CrcString const & MissionTemplate::IterationChoice::getLevelLootTable() const { return m_levelLootTable; }
int32 MissionTemplate::IterationChoice::getTimerBuyOffPrice() const { return m_timerBuyOffPrice; }
MissionTemplate::Reward const & MissionTemplate::IterationChoice::getIterationReward() const { return m_iterationReward; }

// Unscaled, the stored values are copied out. Scaled, the config multipliers are applied through
// misScale: cash 100 with a multiplier of 0.5 gives 50.
void MissionTemplate::IterationChoice::getReward(bool const scaled, int & cash, int & experience) const
{
	cash = m_iterationReward.m_cash;
	experience = m_iterationReward.m_experience;
	if (scaled)
	{
		cash = misScale(cash, SharedGameConfig::getReducedCashRewardMultiplier());
		experience = misScale(experience, SharedGameConfig::getReducedExperienceRewardMultiplier());
	}
}

MissionTemplate::MissionTemplate(CrcString const & fileName) :
	FileResource(fileName),
	m_fields()
{
	// Set before loading, so files of versions before 6, which lack the price, keep the config
	// default. If the reader fails to open, every field stays at its default.
	m_fields.iterationBuyOffPrice = SharedGameConfig::getDefaultIterationBuyOffPrice();
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(fileName, false, true);
	if (reader)
		load(*reader);
}

MissionTemplate::~MissionTemplate() = default;

void MissionTemplate::reload()
{
	// The file that was read: a template standing in for a missing file reads the default again.
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(getFileName(), false, true);
	// A reader that fails to open leaves the current fields unchanged.
	if (reader)
		load(*reader);
}

void MissionTemplate::load(DataFileReadInterface & reader)
{
	// Values a version lacks keep their current ones; the lists start empty. The template
	// changes only once the whole file has been read.
	Fields fields = m_fields;
	// The lists are emptied so that a reload replaces entries instead of appending to the previous
	// ones.
	fields.requiredMissions.clear();
	fields.iterationChoices.clear();
	fields.onActivationObjectActions.clear();
	fields.readyForCompletionObjectActions.clear();
	// Reset so that a version-0000 reward with an empty "ITMS" chunk yields no item rather than
	// the previous one.
	fields.missionReward = Reward();

	reader.enterForm(cms_misTemplateTag);
	Tag const versionTag = reader.getCurrentTag();
	// Gives the tag's number in the range 0 to 11, or a negative value, which is reported.
	int const version = VersionTag::getNumber(versionTag, 0, 11);
	if (version < 0)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(versionTag);

	// Collects the per-iteration values that files before version 10 keep in the main data.
	IterationChoice single;
	int32 seconds = 0;
	reader.enterChunk(cms_misDataTag);
	reader.readString(fields.name);
	reader.readString(fields.description);
	// Success texts start at version 5; for versions 1 to 4 they are derived below.
	if (version >= 5)
	{
		reader.readString(fields.iterationSuccessDescription);
		reader.readString(fields.missionSuccessDescription);
	}
	reader.readString(fields.type);
	reader.readString(fields.icon);
	// Only version 11 stores the campaign-completion flag.
	if (version == 11)
		fields.requiredForCampaignCompletion = reader.readBool();
	fields.actionPointCost = reader.readInt32();
	// Before version 10 the iteration time lives here. From 10 on it lives in each "CHOI" form.
	if (version < 10)
		seconds = reader.readInt32();
	fields.numberOfIterations = reader.readInt32();
	// The loot table is in the main data only for versions 7 to 9.
	if (version >= 7 && version < 10)
		reader.readString(single.m_levelLootTable);
	if (version >= 6)
		fields.iterationBuyOffPrice = reader.readInt32();
	// The timer buy-off price is in the main data for versions 3 to 9. Below 3 the choice keeps
	// the config default.
	if (version >= 3 && version < 10)
		single.m_timerBuyOffPrice = reader.readInt32();
	reader.readString(fields.dungeon);
	// Versions 2 to 4 had one effect, used for both the iteration and the final activation.
	if (version >= 2 && version <= 4)
	{
		reader.readString(fields.iterationActivationEffect);
		fields.finalActivationEffect = fields.iterationActivationEffect;
	}
	else if (version >= 5)
	{
		reader.readString(fields.iterationActivationEffect);
		reader.readString(fields.finalActivationEffect);
	}
	reader.exitChunk();
	// Versions 1 to 4 had no success texts. Example with version 4: 3 iterations copy the
	// description into both texts; 1 iteration copies it only into the mission success text.
	if (version >= 1 && version <= 4)
	{
		fields.missionSuccessDescription = fields.description;
		if (fields.numberOfIterations > 1)
			fields.iterationSuccessDescription = fields.description;
	}

	// "REQS" exists from version 1; version 0 keeps the current level requirement.
	if (version >= 1)
	{
		reader.enterChunk(cms_misRequirementsTag);
		fields.levelRequirement = reader.readInt32();
		while (!reader.isAtEndOfChunk())
			reader.readString(fields.requiredMissions.emplace_back());
		reader.exitChunk();
	}

	// The older per-iteration "REWD" precedes the mission "REWD", so this order decides which
	// reward is which.
	if (version < 10)
	{
		single.m_duration = TimeSpan(seconds);
		Reward & reward = single.m_iterationReward;
		misReadReward(reader, reward.m_experience, reward.m_cash, reward.m_item, reward.m_objectActions);
	}
	Reward & missionReward = fields.missionReward;
	misReadReward(reader, missionReward.m_experience, missionReward.m_cash, missionReward.m_item, missionReward.m_objectActions);

	// Version 8 stores bare ready-for-completion actions. From 9 on, the two action lists sit in
	// "ACTV" and then "RCOM" forms.
	if (version == 8)
		ObjectActionFactory::readObjectActions(fields.readyForCompletionObjectActions, reader);
	else if (version >= 9)
	{
		misReadActionForm(reader, cms_misOnActivationTag, fields.onActivationObjectActions);
		misReadActionForm(reader, cms_misReadyForCompletionTag, fields.readyForCompletionObjectActions);
	}

	if (version < 10)
		fields.iterationChoices.push_back(std::move(single));
	else
		while (reader.enterForm(cms_misChoiceTag, true))
		{
			// Any other choice version is reported and then read as 0000.
			if (reader.getCurrentTag() != cms_misVersion0000)
				DataFileUtilities::reportUnknownVersionTag(reader);
			IterationChoice & choice = fields.iterationChoices.emplace_back();
			reader.enterForm(cms_misVersion0000);
			reader.enterChunk(cms_misDataTag);
			reader.readString(choice.m_name);
			choice.m_duration = TimeSpan(reader.readInt32());
			reader.readString(choice.m_levelLootTable);
			choice.m_timerBuyOffPrice = reader.readInt32();
			reader.exitChunk();
			Reward & reward = choice.m_iterationReward;
			misReadReward(reader, reward.m_experience, reward.m_cash, reward.m_item, reward.m_objectActions);
			reader.exitForm();
			reader.exitForm();
		}
	reader.exitForm();
	reader.exitForm();

	// A version-10 or later file without "CHOI" forms still gets one default choice, so index 0
	// exists.
	if (fields.iterationChoices.empty())
		fields.iterationChoices.emplace_back();
	m_fields = std::move(fields);
}

void MissionTemplate::validate() const
{
	CrcString const & fileName = FileResource::getName();
	char const * const file = fileName.getString();

	// Each problem is reported with the file name; nothing is changed or rejected.
	WARNING(m_fields.name.empty(), ("MissionTemplate %s has missing name.", file));
	TextDisplayWidthValidator::validate(m_fields.name, fileName, "missionName");
	WARNING(m_fields.description.empty(), ("MissionTemplate %s has missing description.", file));
	TextDisplayWidthValidator::validate(m_fields.description, fileName, "missionDescription");
	// The iteration success text is required only when there is more than one iteration.
	if (m_fields.numberOfIterations > 1)
	{
		WARNING(m_fields.iterationSuccessDescription.empty(), ("MissionTemplate %s has multiple iterations, but no iteration success description.", file));
		TextDisplayWidthValidator::validate(m_fields.iterationSuccessDescription, fileName, "missionIterationSuccessDescription");
	}
	WARNING(m_fields.missionSuccessDescription.empty(), ("MissionTemplate %s has no mission success description.", file));
	TextDisplayWidthValidator::validate(m_fields.missionSuccessDescription, fileName, "missionSuccessDescription");
	MissionTypeTable::validate(m_fields.type, fileName);
	FileResourceExistsValidator::validate(m_fields.icon, fileName);
	WARNING(m_fields.actionPointCost < 0, ("MissionTemplate %s has a negative action point cost.", file));
	WARNING(m_fields.numberOfIterations < 1, ("MissionTemplate %s has fewer than one required iterations.", file));

	if (!m_fields.dungeon.isEmpty())
	{
		char const * const dungeon = m_fields.dungeon.getString();
		WARNING(!FileSystem::exists(m_fields.dungeon, true), ("MissionTemplate %s specifies dungeon template %s that does not exist.", file, dungeon));
		DungeonTable::Dungeon const & row = DungeonTable::getDungeonByName(m_fields.dungeon);
		// A returned row whose name differs from the field means the dungeon is missing from the
		// table.
		WARNING(row.getName() != m_fields.dungeon, ("MissionTemplate %s specifies dungeon template %s which does not exist in the dungeon table.", file, dungeon));
		WARNING(!row.isVisible(), ("MissionTemplate %s specifies dungeon template %s which is not visible.", file, dungeon));
	}

	// Compared against the first choice only. Example: iteration price 10 against timer price 20
	// warns, while 20 against 20 does not.
	int32 const timerPrice = getIterationChoice(0).getTimerBuyOffPrice();
	WARNING(m_fields.iterationBuyOffPrice < 0 || m_fields.iterationBuyOffPrice < timerPrice,
		("MissionTemplate %s does not specify a valid iteration buy off platinum price (%d).  It should be at least zero and greater than the timer buy off platinum price (%d).", file,
			m_fields.iterationBuyOffPrice, timerPrice));

	if (!m_fields.iterationActivationEffect.isEmpty())
		FileResourceExistsValidator::validate(m_fields.iterationActivationEffect, fileName);
	if (!m_fields.finalActivationEffect.isEmpty())
		FileResourceExistsValidator::validate(m_fields.finalActivationEffect, fileName);
	// Both action lists are validated the same way, with no extra context.
	for (ObjectAction::List const * const list : {&m_fields.onActivationObjectActions, &m_fields.readyForCompletionObjectActions})
		for (std::shared_ptr<ObjectAction const> const & action : *list)
			ObjectAction::callValidate(action, fileName, nullptr);

	WARNING(m_fields.levelRequirement < 1, ("MissionTemplate %s specifies a level requirement less than 1", file));
	for (CrcString const & mission : m_fields.requiredMissions)
		FileResourceExistsValidator::validate(mission, fileName);
	validateReward(m_fields.missionReward);

	WARNING(m_fields.iterationChoices.empty(), ("MissionTemplate %s has no choices", file));
	for (IterationChoice const & choice : m_fields.iterationChoices)
	{
		// Choice names are required only when there are several choices.
		WARNING(m_fields.iterationChoices.size() > 1 && choice.m_name.empty(), ("MissionTemplate %s has missing name for iteration choice.", file));
		validateChoice(choice);
	}
}

void MissionTemplate::validateReward(Reward const & reward) const
{
	if (!reward.m_item.isEmpty())
		FileResourceExistsValidator::validate(reward.m_item, FileResource::getName());
	for (std::shared_ptr<ObjectAction const> const & action : reward.m_objectActions)
		ObjectAction::callValidate(action, FileResource::getName(), nullptr);
}

void MissionTemplate::validateChoice(IterationChoice const & choice) const
{
	char const * const file = FileResource::getName().getString();
	int64 const totalSeconds = choice.m_duration.getTotalSeconds();
	int32 const price = choice.m_timerBuyOffPrice;
	WARNING(totalSeconds < 0, ("MissionTemplate %s has a negative interval.", file));
	WARNING(!choice.m_levelLootTable.isEmpty() && !FileSystem::exists(choice.m_levelLootTable, true),
		("MissionTemplate %s specifies iteration loot table '%s' that does not exist.", file, choice.m_levelLootTable.getString()));
	// A zero-length choice must have price 0; a negative price is flagged; otherwise the price is
	// checked against the config rows.
	if (totalSeconds == 0)
		WARNING(price != 0, ("MissionTemplate %s should not specify a timer buy-off platinum price (%d).", file, price));
	else if (price < 0)
		WARNING(true, ("MissionTemplate %s does not specify a valid timer buy-off platinum price (%d).", file, price));
	else
	{
		int const seconds = static_cast<int32>(totalSeconds);
		// Example row 0: start 0, end 3600, minimum 1, maximum 10. A duration of 1800 with price
		// 20 warns. A row whose start key is missing (default -1) ends the scan. Missing end,
		// minimum or maximum keys default to the int32 maximum, 1 and the int32 maximum.
		for (int row = 0; row < cms_misMaximumPriceRows; ++row)
		{
			int const start = misPriceKey("validateTimerBuyOffStartSeconds%d", row, -1);
			int const end = misPriceKey("validateTimerBuyOffEndSeconds%d", row, std::numeric_limits<int32>::max());
			int const minimum = misPriceKey("validateTimerBuyOffCostMinimum%d", row, 1);
			int const maximum = misPriceKey("validateTimerBuyOffCostMaximum%d", row, std::numeric_limits<int32>::max());
			if (start == -1)
				break;
			WARNING(start <= seconds && seconds <= end && (price < minimum || price > maximum),
				("MissionTemplate %s specifies invalid buyoff platinum price %d for duration %d (%d-%d expected)", file, price, seconds, minimum, maximum));
		}
	}
	// Checks the choice's reward item and actions.
	validateReward(choice.m_iterationReward);
}

void MissionTemplate::save(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_misTemplateTag);
	// Always written as 0011 with every field, in the layout load reads for version 11.
	writer.insertForm(makeTag("0011"));
	writer.insertChunk(cms_misDataTag);
	writer.writeString(m_fields.name, cms_misNameLabel);
	writer.writeString(m_fields.description, cms_misDescriptionLabel);
	writer.writeString(m_fields.iterationSuccessDescription, cms_misIterationSuccessLabel);
	writer.writeString(m_fields.missionSuccessDescription, cms_misMissionSuccessLabel);
	writer.writeString(m_fields.type, cms_misTypeLabel);
	writer.writeString(m_fields.icon, cms_misIconLabel);
	// Written as int8 1 or 0; load reads it back with readBool.
	writer.writeInt8(m_fields.requiredForCampaignCompletion ? 1 : 0, cms_misRequiredLabel);
	writer.writeInt32(m_fields.actionPointCost, cms_misActionPointCostLabel);
	writer.writeInt32(m_fields.numberOfIterations, cms_misIterationsLabel);
	writer.writeInt32(m_fields.iterationBuyOffPrice, cms_misIterationBuyOffLabel);
	writer.writeString(m_fields.dungeon, cms_misDungeonLabel);
	writer.writeString(m_fields.iterationActivationEffect, cms_misIterationEffectLabel);
	writer.writeString(m_fields.finalActivationEffect, cms_misFinalEffectLabel);
	writer.exitChunk();
	writer.insertChunk(cms_misRequirementsTag);
	writer.writeInt32(m_fields.levelRequirement, cms_misLevelLabel);
	for (CrcString const & mission : m_fields.requiredMissions)
		writer.writeString(mission, cms_misRequiredMissionLabel);
	writer.exitChunk();
	misWriteReward(writer, m_fields.missionReward);
	misWriteActionForm(writer, cms_misOnActivationTag, m_fields.onActivationObjectActions);
	misWriteActionForm(writer, cms_misReadyForCompletionTag, m_fields.readyForCompletionObjectActions);
	// Each choice becomes its own "CHOI" form of version 0000, in list order.
	for (IterationChoice const & choice : m_fields.iterationChoices)
	{
		writer.insertForm(cms_misChoiceTag);
		writer.insertForm(cms_misVersion0000);
		writer.insertChunk(cms_misDataTag);
		writer.writeString(choice.m_name, cms_misChoiceNameLabel);
		writer.writeInt32(static_cast<int32>(choice.m_duration.getTotalSeconds()), cms_misIterationTimeLabel);
		writer.writeString(choice.m_levelLootTable, cms_misLootTableLabel);
		writer.writeInt32(choice.m_timerBuyOffPrice, cms_misTimerBuyOffLabel);
		writer.exitChunk();
		misWriteReward(writer, choice.m_iterationReward);
		writer.exitForm();
		writer.exitForm();
	}
	writer.exitForm();
	writer.exitForm();
	// Called only after every form has been closed.
	writer.save();
}

namespace MissionTemplateNamespace
{
	// Builds the sub-encoder for a reward under the same labels the reward writer uses.
	DataEncoder misEncodeReward(MissionTemplate::Reward const & reward)
	{
		DataEncoder encoder;
		encoder.setInteger(cms_misExperienceLabel, reward.getExperience());
		encoder.setInteger(cms_misCashLabel, reward.getCash());
		encoder.setFileName(cms_misItemLabel, "Select ItemTemplate", "item", reward.getItem(), false);
		ObjectActionFactory::encodeObjectActions(cms_misRewardActionsLabel, reward.getObjectActions(), encoder, nullptr);
		return encoder;
	}
}

void MissionTemplate::encodeData(DataEncoder & encoder) const
{
	encoder.setString(cms_misNameLabel, m_fields.name);
	encoder.setString(cms_misDescriptionLabel, m_fields.description);
	encoder.setString(cms_misIterationSuccessLabel, m_fields.iterationSuccessDescription);
	encoder.setString(cms_misMissionSuccessLabel, m_fields.missionSuccessDescription);
	std::vector<CrcString> types;
	// The type is offered as a selection among the types in the mission type table.
	MissionTypeTable::getTypes(types);
	encoder.setStringSelection(cms_misTypeLabel, types, m_fields.type);
	encoder.setFileName(cms_misIconLabel, "Select Icon", "icon", m_fields.icon, false);
	encoder.setBoolean(cms_misRequiredLabel, m_fields.requiredForCampaignCompletion);
	encoder.setInteger(cms_misActionPointCostLabel, m_fields.actionPointCost);
	encoder.setInteger(cms_misIterationsLabel, m_fields.numberOfIterations);
	encoder.setInteger(cms_misIterationBuyOffLabel, m_fields.iterationBuyOffPrice);
	encoder.setFileName(cms_misDungeonLabel, "Select DungeonTemplate", "dungeon", m_fields.dungeon, false);
	encoder.setFileName(cms_misIterationEffectLabel, "Select ObjectTemplate", "clienteffect", m_fields.iterationActivationEffect, false);
	encoder.setFileName(cms_misFinalEffectLabel, "Select ObjectTemplate", "clienteffect", m_fields.finalActivationEffect, false);
	encoder.setInteger(cms_misLevelLabel, m_fields.levelRequirement);
	encoder.setFileNameList(cms_misRequirementsLabel, cms_misRequiredMissionLabel, "Select MissionTemplate", "mission", m_fields.requiredMissions);
	encoder.setSubEncoder(cms_misMissionRewardLabel, misEncodeReward(m_fields.missionReward));
	ObjectActionFactory::encodeObjectActions(cms_misOnActivationLabel, m_fields.onActivationObjectActions, encoder, nullptr);
	ObjectActionFactory::encodeObjectActions(cms_misReadyForCompletionLabel, m_fields.readyForCompletionObjectActions, encoder, nullptr);

	// The shape of a new list element in the editor: only an empty name.
	DataEncoder elementTemplate;
	elementTemplate.setString(cms_misChoiceNameLabel, std::string());
	std::vector<DataEncoder> elements;
	for (IterationChoice const & choice : m_fields.iterationChoices)
	{
		DataEncoder & element = elements.emplace_back();
		// An empty choice name is shown as "default"; decodeData maps it back to empty.
		element.setString(cms_misChoiceNameLabel, choice.m_name.empty() ? std::string(cms_misDefaultChoiceName) : choice.m_name);
		element.setInteger(cms_misIterationTimeLabel, static_cast<int>(choice.m_duration.getTotalSeconds()));
		element.setFileName(cms_misLootTableLabel, "Select LevelLootTable", "levelloot", choice.m_levelLootTable, false);
		element.setInteger(cms_misTimerBuyOffLabel, choice.m_timerBuyOffPrice);
		element.setSubEncoder(cms_misIterationRewardLabel, misEncodeReward(choice.m_iterationReward));
	}
	encoder.setList(cms_misChoicesLabel, elementTemplate, elements);
}

namespace MissionTemplateNamespace
{
	// Integers overwrite their targets only when present, so missing keys keep the current values.
	void misDecodeReward(DataEncoder const & encoder, int32 & experience, int32 & cash, CrcString & item, ObjectAction::List & actions)
	{
		int value = 0;
		if (encoder.getInteger(cms_misExperienceLabel, value))
			experience = value;
		if (encoder.getInteger(cms_misCashLabel, value))
			cash = value;
		encoder.getFileName(cms_misItemLabel, item);
		ObjectActionFactory::decodeObjectActions(cms_misRewardActionsLabel, actions, encoder, nullptr);
	}
}

void MissionTemplate::decodeData(DataEncoder const & encoder)
{
	encoder.getString(cms_misNameLabel, m_fields.name);
	encoder.getString(cms_misDescriptionLabel, m_fields.description);
	encoder.getString(cms_misIterationSuccessLabel, m_fields.iterationSuccessDescription);
	encoder.getString(cms_misMissionSuccessLabel, m_fields.missionSuccessDescription);
	encoder.getStringSelection(cms_misTypeLabel, m_fields.type);
	encoder.getFileName(cms_misIconLabel, m_fields.icon);
	encoder.getBoolean(cms_misRequiredLabel, m_fields.requiredForCampaignCompletion);
	int value = 0;
	// Each integer field changes only when its label is present.
	if (encoder.getInteger(cms_misActionPointCostLabel, value))
		m_fields.actionPointCost = value;
	if (encoder.getInteger(cms_misIterationsLabel, value))
		m_fields.numberOfIterations = value;
	if (encoder.getInteger(cms_misIterationBuyOffLabel, value))
		m_fields.iterationBuyOffPrice = value;
	encoder.getFileName(cms_misDungeonLabel, m_fields.dungeon);
	encoder.getFileName(cms_misIterationEffectLabel, m_fields.iterationActivationEffect);
	encoder.getFileName(cms_misFinalEffectLabel, m_fields.finalActivationEffect);
	if (encoder.getInteger(cms_misLevelLabel, value))
		m_fields.levelRequirement = value;
	encoder.getFileNameList(cms_misRequirementsLabel, cms_misRequiredMissionLabel, m_fields.requiredMissions);
	DataEncoder reward;
	// The mission reward is decoded only when its sub-encoder is present.
	if (encoder.getSubEncoder(cms_misMissionRewardLabel, reward))
	{
		Reward & missionReward = m_fields.missionReward;
		misDecodeReward(reward, missionReward.m_experience, missionReward.m_cash, missionReward.m_item, missionReward.m_objectActions);
	}
	ObjectActionFactory::decodeObjectActions(cms_misOnActivationLabel, m_fields.onActivationObjectActions, encoder, nullptr);
	ObjectActionFactory::decodeObjectActions(cms_misReadyForCompletionLabel, m_fields.readyForCompletionObjectActions, encoder, nullptr);

	std::vector<DataEncoder> elements;
	// The choices are replaced only when the list is present, and then entirely.
	if (encoder.getList(cms_misChoicesLabel, elements))
	{
		m_fields.iterationChoices.clear();
		for (DataEncoder const & element : elements)
		{
			IterationChoice & choice = m_fields.iterationChoices.emplace_back();
			element.getString(cms_misChoiceNameLabel, choice.m_name);
			// A choice whose name is exactly "default" is stored with an empty name.
			if (choice.m_name == cms_misDefaultChoiceName)
				choice.m_name.clear();
			int seconds = 0;
			// A missing time key leaves seconds at 0, which gives a zero duration.
			element.getInteger(cms_misIterationTimeLabel, seconds);
			choice.m_duration = TimeSpan(seconds);
			element.getFileName(cms_misLootTableLabel, choice.m_levelLootTable);
			if (element.getInteger(cms_misTimerBuyOffLabel, value))
				choice.m_timerBuyOffPrice = value;
			DataEncoder choiceReward;
			if (element.getSubEncoder(cms_misIterationRewardLabel, choiceReward))
			{
				Reward & iterationReward = choice.m_iterationReward;
				misDecodeReward(choiceReward, iterationReward.m_experience, iterationReward.m_cash, iterationReward.m_item, iterationReward.m_objectActions);
			}
		}
	}
	// Keeps at least one choice, as load does.
	if (m_fields.iterationChoices.empty())
		m_fields.iterationChoices.emplace_back();
}

std::string const & MissionTemplate::getDescription() const { return m_fields.description; }
std::string const & MissionTemplate::getIterationSuccessDescription() const { return m_fields.iterationSuccessDescription; }
std::string const & MissionTemplate::getMissionSuccessDescription() const { return m_fields.missionSuccessDescription; }
CrcString const & MissionTemplate::getIcon() const { return m_fields.icon; }
bool MissionTemplate::isRequiredForCampaignCompletion() const { return m_fields.requiredForCampaignCompletion; }
int32 MissionTemplate::getIterationBuyOffPrice() const { return m_fields.iterationBuyOffPrice; }
CrcString const & MissionTemplate::getDungeon() const { return m_fields.dungeon; }
CrcString const & MissionTemplate::getIterationActivationEffect() const { return m_fields.iterationActivationEffect; }
CrcString const & MissionTemplate::getFinalActivationEffect() const { return m_fields.finalActivationEffect; }
MissionTemplate::Reward const & MissionTemplate::getMissionReward() const { return m_fields.missionReward; }
ObjectAction::List const & MissionTemplate::getOnActivationObjectActions() const { return m_fields.onActivationObjectActions; }
ObjectAction::List const & MissionTemplate::getReadyForCompletionObjectActions() const { return m_fields.readyForCompletionObjectActions; }
int MissionTemplate::getNumberOfChoices() const { return static_cast<int>(m_fields.iterationChoices.size()); }

MissionTemplate::IterationChoice const & MissionTemplate::getIterationChoice(int const index) const
{
	// Index 0, negative indexes and indexes past the end all give the first choice. With 3
	// choices, index 2 gives the third, while 5 and -1 give the first. The list must not be empty.
	if (index <= 0 || index >= getNumberOfChoices())
		return m_fields.iterationChoices.front();
	return m_fields.iterationChoices[static_cast<size_t>(index)];
}
