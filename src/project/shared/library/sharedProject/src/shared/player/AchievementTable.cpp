/*
 * Reads the achievement table file into rows holding an id, display texts, a reward, category
 * numbers and prerequisites. It then indexes them twice: by display category CRC (in id text order
 * within each group) and by category number, with every row also filed under
 * cms_allAchievementsKey. Lookups take a display category CRC plus an index into that group, or
 * scan the groups in CRC order for an id. install queues load on the InitializeChain and remove on
 * the ExitChain. The count and point queries sum over a group or over all groups, and the earned
 * variants ask the object's PlayerProperty.
 */
#include "shared/player/AchievementTable.h"

#include "shared/player/AchievementReward.h"
#include "shared/player/PlayerProperty.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/core/StringUtilities.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/Tag.h"
#include "shared/event/EventContext.h"
#include "shared/object/Object.h"
#include "shared/objectPrerequisite/ObjectPrerequisiteFactory.h"
#include "shared/resource/FileResource.h"
#include "shared/resource/ResourceList.h"

#include <algorithm>
#include <functional>
#include <iterator>

namespace AchievementTableNamespace
{
	typedef AchievementTable::Achievement Achievement;
	typedef AchievementTable::Achievements Achievements;

	// The position in this array is the category number, and both getCategory and getCategoryName
	// rely on it. For example, "AC_gold" is 12 and "AC_guild" is 13.
	char const * const cs_achievementCategoryNames[AchievementTable::cms_numberOfCategories] = {
		"AC_invalid", "AC_abilityEffect", "AC_achievement", "AC_achievementPoints", "AC_attributePoints", "AC_auctionSlot", "AC_characterFlag",
		"AC_characterLevel", "AC_ctfGoals", "AC_deathsPve", "AC_deathsPvpCtf", "AC_deathsPvpDm", "AC_gold", "AC_guild", "AC_inventory",
		"AC_inventorySlot", "AC_killsPve", "AC_killsPvpCtf", "AC_killsPvpDm", "AC_mission", "AC_skillPoints",
	};

	// These are the inner versions of each achievement form in table version "0004". Only "0005"
	// adds the grant client effect event.
	Tag const cms_achievementEntryVersion0004 = makeTag("0004");
	Tag const cms_achievementEntryVersion0005 = makeTag("0005");

	// Keyed by display category CRC, so the map's ascending order decides the group order of every
	// scan over all groups.
	std::map<uint32, Achievements> ms_achievementDisplayCategoryMap;
	// Keyed by category number. The rows are copies, so one row appears once per category and once
	// more under cms_allAchievementsKey.
	std::map<int32, Achievements> ms_achievementCategoryMap;
	std::unique_ptr<LocalEventContext> ms_achievementEventContext;

	// What each table version's achievement form holds.
	struct AchievementLayout
	{
		bool displayCategory;
		bool grantClientEffectEvent;
		// 0 none, 1 optional (item, level, gold), 2 points first, 3 as 2 with the title.
		int reward;
	};

	std::shared_ptr<AchievementReward const> const & getEmptyAchievementReward()
	{
		// A single shared empty reward, so every row without a reward chunk points at the same
		// object.
		static std::shared_ptr<AchievementReward const> const s_empty = std::make_shared<AchievementReward const>();
		return s_empty;
	}

	std::shared_ptr<AchievementReward const> readAchievementReward(DataFileReadInterface & reader, int const kind)
	{
		// Kind 0 never looks for the chunk. Kind 1 passes true to enterChunk and takes the empty
		// reward when that call answers false.
		if (kind == 0 || !reader.enterChunk(makeTag("RWRD"), kind == 1))
			return getEmptyAchievementReward();
		int32 achievementPoints = 0;
		// The field order inside "RWRD" is: points (kinds 2 and 3), item, level, gold, then title
		// (kind 3 only).
		if (kind >= 2)
			achievementPoints = reader.readInt32();
		CrcString item;
		reader.readString(item);
		int32 const levelForXp = reader.readInt32();
		int32 const gold = reader.readInt32();
		CrcString title;
		if (kind == 3)
			reader.readString(title);
		reader.exitChunk();
		return std::make_shared<AchievementReward const>(item, levelForXp, gold, achievementPoints, title);
	}

	// The blocks of one achievement, inside its (inner) form.
	Achievement readAchievementBlocks(DataFileReadInterface & reader, AchievementLayout const & layout)
	{
		Achievement row;
		reader.enterChunk(makeTag("DATA"));
		reader.readString(row.id);
		reader.readString(row.displayName);
		reader.readString(row.icon);
		reader.readString(row.description);
		if (layout.displayCategory)
			reader.readString(row.displayCategory);
		if (layout.grantClientEffectEvent)
			reader.readString(row.grantClientEffectEvent);
		reader.exitChunk();

		row.reward = readAchievementReward(reader, layout.reward);

		// Category names are matched without regard to case, and an unknown name becomes
		// cms_invalidCategory. For example, "AC_guild", "ac_gold", "AC_GOLD" give 13, 12, 12,
		// which are then sorted and deduplicated to 12, 13.
		reader.enterChunk(makeTag("ACHC"));
		std::string name;
		while (!reader.isAtEndOfChunk())
		{
			reader.readString(name);
			row.categories.push_back(AchievementTable::getCategory(name));
		}
		reader.exitChunk();
		std::sort(row.categories.begin(), row.categories.end());
		row.categories.erase(std::unique(row.categories.begin(), row.categories.end()), row.categories.end());

		// The prerequisites follow the "ACHC" chunk and end the achievement's blocks.
		ObjectPrerequisiteFactory::readObjectPrerequisites(row.prerequisites, reader);
		return row;
	}

	// A version's position in this array is the index passed to readAchievementVersion. Index 4
	// has no entry in cs_achievementLayouts and is read by its own branch.
	Tag const cs_achievementTableVersions[] = {makeTag("0000"), makeTag("0001"), makeTag("0002"), makeTag("0003"), makeTag("0004")};
	// The layouts of the table versions before "0004", whose achievement forms have no version.
	AchievementLayout const cs_achievementLayouts[] = {{false, false, 0}, {true, false, 0}, {true, false, 1}, {true, false, 2}};

	void readAchievementVersion(DataFileReadInterface & reader, size_t const version, Achievements & rows)
	{
		reader.enterForm(cs_achievementTableVersions[version]);
		while (!reader.isAtEndOfForm())
		{
			reader.enterForm(makeTag("ACHD"));
			// Only version "0004" nests an entry version form inside each "ACHD". Both entry
			// versions read a display category and reward kind 3.
			if (version == 4)
			{
				Tag const entryVersion = reader.getCurrentTag();
				if (entryVersion != cms_achievementEntryVersion0004 && entryVersion != cms_achievementEntryVersion0005)
					DataFileUtilities::reportUnknownVersionTag(reader);
				reader.enterForm(entryVersion);
				rows.push_back(readAchievementBlocks(reader, {true, entryVersion == cms_achievementEntryVersion0005, 3}));
				reader.exitForm();
			}
			else
				rows.push_back(readAchievementBlocks(reader, cs_achievementLayouts[version]));
			reader.exitForm();
		}
		reader.exitForm();
	}

	Achievements const & getAchievementGroup(uint32 const displayCategoryCrc)
	{
		static Achievements const s_empty;
		std::map<uint32, Achievements>::const_iterator const group = ms_achievementDisplayCategoryMap.find(displayCategoryCrc);
		return group != ms_achievementDisplayCategoryMap.end() ? group->second : s_empty;
	}

	Achievement const * getAchievementRow(uint32 const displayCategoryCrc, int const index)
	{
		Achievements const & group = getAchievementGroup(displayCategoryCrc);
		// A negative or past-the-end index gives null; for example, index 3 in a group of three.
		return index >= 0 && static_cast<size_t>(index) < group.size() ? &group[static_cast<size_t>(index)] : nullptr;
	}

	// The first row of that id's CRC, groups in order, with its group and index.
	bool findAchievementRow(uint32 const idCrc, uint32 & displayCategoryCrc, int & index)
	{
		// Compares CRCs only. It returns the first match, with groups in ascending CRC order and
		// rows in order within each group.
		for (auto const & [crc, group] : ms_achievementDisplayCategoryMap)
			for (size_t i = 0; i < group.size(); ++i)
				if (group[i].id.getCrc() == idCrc)
				{
					displayCategoryCrc = crc;
					index = static_cast<int>(i);
					return true;
				}
		return false;
	}

	int sumOverGroup(Achievements const & group, std::function<int(Achievement const &)> const & value)
	{
		// An int accumulator; the value function decides what each row adds.
		int sum = 0;
		for (Achievement const & row : group)
			sum += value(row);
		return sum;
	}

	int sumOverAllGroups(std::function<int(Achievement const &)> const & value)
	{
		int sum = 0;
		for (auto const & entry : ms_achievementDisplayCategoryMap)
			sum += sumOverGroup(entry.second, value);
		return sum;
	}

	int rewardPoints(Achievement const & row)
	{
		// Every row's reward pointer is set, to the shared empty reward when none was read, so
		// this dereference needs no check.
		return row.reward->getAchievementPoints();
	}
}

using namespace AchievementTableNamespace;

char const * const AchievementTable::cms_fileName = "system/achievement_table.xml";
char const * const AchievementTable::cms_achievementIdsLabel = "Achievement Ids";
char const * const AchievementTable::cms_achievementDisplayDataLabel = "Achievement Display Data";
char const * const AchievementTable::cms_achievementGrantDataLabel = "Achievement Grant Data";
char const * const AchievementTable::cms_idLabel = "Achievement Id";
char const * const AchievementTable::cms_displayNameLabel = "Achievement Display Name";
char const * const AchievementTable::cms_iconLabel = "Achievement Display Icon";
char const * const AchievementTable::cms_descriptionLabel = "Achievement Description";
char const * const AchievementTable::cms_categoriesLabel = "Achievement Categories";
char const * const AchievementTable::cms_categoryLabel = "Achievement Category";
char const * const AchievementTable::cms_displayCategoryLabel = "Achievement Display Category";
char const * const AchievementTable::cms_prerequisitesLabel = "Achievement Prerequisites";
char const * const AchievementTable::cms_rewardsLabel = "Achievement Rewards";
char const * const AchievementTable::cms_grantClientEffectEventLabel = "Grant Client Effect Event";

void AchievementTable::install()
{
	InitializeChain::add(load, "AchievementTable");
	ExitChain::add(remove, "AchievementTable");
	ms_achievementEventContext = std::make_unique<LocalEventContext>();
}

void AchievementTable::remove()
{
	ms_achievementDisplayCategoryMap.clear();
	ms_achievementCategoryMap.clear();
	ms_achievementEventContext.reset();
}

void AchievementTable::load()
{
	// Both maps are cleared before the file is opened, so a lookup made during the load sees an
	// empty table.
	ms_achievementDisplayCategoryMap.clear();
	ms_achievementCategoryMap.clear();
	CrcString const name(cms_fileName);
	ResourceList::AutoFetch const autoFetch(name);
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(name, false, true);
	reader->enterForm(makeTag("ACHT"));
	// The found tag's position in cs_achievementTableVersions becomes the version index; for
	// example, "0003" gives 3.
	Tag const * const version = std::find(std::begin(cs_achievementTableVersions), std::end(cs_achievementTableVersions), reader->getCurrentTag());
	if (version == std::end(cs_achievementTableVersions))
		DataFileUtilities::reportUnknownVersionTag(*reader);
	Achievements rows;
	readAchievementVersion(*reader, static_cast<size_t>(version - std::begin(cs_achievementTableVersions)), rows);
	reader->exitForm();

	// Stable, so that of two rows of one id the first in the file stays.
	std::stable_sort(rows.begin(), rows.end(), [](Achievement const & lhs, Achievement const & rhs) { return CrcStringTextLess()(lhs.id, rhs.id); });
	// unique keeps the first row of each run of equal ids, which after the stable sort is the
	// earliest one in the file. For example, ids b, a, b leave a and the first b.
	rows.erase(std::unique(rows.begin(), rows.end(), [](Achievement const & lhs, Achievement const & rhs) { return lhs.id == rhs.id; }), rows.end());
	// Each row is moved into the group for its display category CRC. Version "0000" rows have no
	// display category, so they all share one group.
	for (Achievement & row : rows)
		ms_achievementDisplayCategoryMap[row.displayCategory.getCrc()].push_back(std::move(row));

	// Filled after the groups, so each category list follows group CRC order and then id text
	// order.
	for (auto const & entry : ms_achievementDisplayCategoryMap)
		for (Achievement const & row : entry.second)
		{
			for (int32 const category : row.categories)
				ms_achievementCategoryMap[category].push_back(row);
			// Every row is filed here, including rows that have no categories.
			ms_achievementCategoryMap[cms_allAchievementsKey].push_back(row);
		}

	if (ms_achievementEventContext)
		FileResource::getChangedEvent().fire(*ms_achievementEventContext);
}

char const * AchievementTable::getCategoryName(int32 const category)
{
	// An out-of-range number gives the empty string instead of an array read.
	return category >= 0 && category < cms_numberOfCategories ? cs_achievementCategoryNames[category] : "";
}

int32 AchievementTable::getCategory(std::string const & name)
{
	// A linear search that ignores case; an unmatched name gives cms_invalidCategory.
	for (int32 category = 0; category < cms_numberOfCategories; ++category)
		if (StringUtilities::compareNoCase(cs_achievementCategoryNames[category], name.c_str()) == 0)
			return category;
	return cms_invalidCategory;
}

void AchievementTable::getAchievementIds(std::vector<CrcString> & ids)
{
	// The list is cleared first. Ids then come out in group CRC order and, within a group, in id
	// text order.
	ids.clear();
	for (auto const & entry : ms_achievementDisplayCategoryMap)
		for (Achievement const & row : entry.second)
			ids.push_back(row.id);
}

void AchievementTable::verifyAchievementId(CrcString const & id, CrcString const & owner)
{
	for (auto const & entry : ms_achievementDisplayCategoryMap)
		for (Achievement const & row : entry.second)
			if (row.id == id)
				return;
	WARNING(true, ("%s: uses invalid achievement id (%s).", owner.getString(), id.getString()));
}

int AchievementTable::getNumberOfAchievements(uint32 const displayCategoryCrc)
{
	return static_cast<int>(getAchievementGroup(displayCategoryCrc).size());
}

int AchievementTable::getTotalNumberOfAchievements()
{
	// Counts the rows left after load dropped repeated ids.
	return sumOverAllGroups([](Achievement const &) { return 1; });
}

int AchievementTable::getNumberOfEarnedAchievements(Object & object, uint32 const displayCategoryCrc)
{
	// An object without a PlayerProperty gives 0 rather than an error.
	PlayerProperty const * const player = PlayerProperty::find(object);
	return player ? sumOverGroup(getAchievementGroup(displayCategoryCrc), [player](Achievement const & row) { return player->hasAchievement(row.id.getCrc()) ? 1 : 0; }) : 0;
}

int AchievementTable::getTotalNumberOfEarnedAchievements(Object & object)
{
	PlayerProperty const * const player = PlayerProperty::find(object);
	return player ? sumOverAllGroups([player](Achievement const & row) { return player->hasAchievement(row.id.getCrc()) ? 1 : 0; }) : 0;
}

int AchievementTable::getAchievementPoints(uint32 const displayCategoryCrc)
{
	return sumOverGroup(getAchievementGroup(displayCategoryCrc), rewardPoints);
}

int AchievementTable::getTotalAchievementPoints()
{
	return sumOverAllGroups(rewardPoints);
}

int AchievementTable::getEarnedAchievementPoints(Object & object, uint32 const displayCategoryCrc)
{
	PlayerProperty const * const player = PlayerProperty::find(object);
	return player ? sumOverGroup(getAchievementGroup(displayCategoryCrc), [player](Achievement const & row) { return player->hasAchievement(row.id.getCrc()) ? rewardPoints(row) : 0; }) : 0;
}

uint32 AchievementTable::getAchievementId(uint32 const displayCategoryCrc, int const index)
{
	Achievement const * const row = getAchievementRow(displayCategoryCrc, index);
	// 0 when the group or the index does not exist.
	return row ? row->id.getCrc() : 0;
}

CrcString AchievementTable::getIcon(uint32 const displayCategoryCrc, int const index)
{
	Achievement const * const row = getAchievementRow(displayCategoryCrc, index);
	return row ? row->icon : CrcString();
}

std::string AchievementTable::getDisplayName(uint32 const displayCategoryCrc, int const index)
{
	Achievement const * const row = getAchievementRow(displayCategoryCrc, index);
	return row ? row->displayName : std::string();
}

std::string AchievementTable::getDescription(uint32 const displayCategoryCrc, int const index)
{
	Achievement const * const row = getAchievementRow(displayCategoryCrc, index);
	return row ? row->description : std::string();
}

AchievementReward const & AchievementTable::getReward(uint32 const displayCategoryCrc, int const index)
{
	Achievement const * const row = getAchievementRow(displayCategoryCrc, index);
	return row ? *row->reward : AchievementReward::getEmpty();
}

AchievementTable::Achievement const * AchievementTable::getAchievement(uint32 const displayCategoryCrc, int const index)
{
	return getAchievementRow(displayCategoryCrc, index);
}

bool AchievementTable::findAchievement(uint32 const idCrc, std::string & displayName, uint32 & displayCategoryCrc, int & index)
{
	uint32 foundCategory = 0;
	int foundIndex = 0;
	// When nothing is found, the output arguments are left untouched.
	if (!findAchievementRow(idCrc, foundCategory, foundIndex))
		return false;
	// The row is fetched again by the found group and index; it exists because findAchievementRow
	// has just found it there.
	displayName = getAchievementRow(foundCategory, foundIndex)->displayName;
	displayCategoryCrc = foundCategory;
	index = foundIndex;
	return true;
}

uint32 AchievementTable::getGrantClientEffectEvent(uint32 const idCrc)
{
	uint32 displayCategoryCrc = 0;
	int index = 0;
	// 0 when no row has that id CRC.
	return findAchievementRow(idCrc, displayCategoryCrc, index) ? getAchievementRow(displayCategoryCrc, index)->grantClientEffectEvent.getCrc() : 0;
}

std::map<uint32, AchievementTable::Achievements> const & AchievementTable::getGroups()
{
	return ms_achievementDisplayCategoryMap;
}

AchievementTable::Achievements const & AchievementTable::getAchievementsOfCategory(int32 const category)
{
	static Achievements const s_empty;
	std::map<int32, Achievements>::const_iterator const found = ms_achievementCategoryMap.find(category);
	// An unknown category number gets the shared empty list.
	return found != ms_achievementCategoryMap.end() ? found->second : s_empty;
}

LocalEventContext * AchievementTable::getLocalEventContext()
{
	return ms_achievementEventContext.get();
}
