#ifndef INCLUDED_AchievementTable_H
#define INCLUDED_AchievementTable_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/objectPrerequisite/ObjectPrerequisite.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class AchievementReward;
class LocalEventContext;
class Object;

// Every achievement with what the client shows for it, read from "system/achievement_table.xml"
// (form "ACHT", versions "0000" to "0004") on the engine's InitializeChain. Achievements are
// grouped by the CRC-32C of their display category's name, groups in CRC order, and within a
// group sorted by id text; the screens address one by (group, index). Of two rows with the
// same id the first in the file stays. A missing file or an unknown version is fatal.
class AchievementTable
{
public:
	// The 21 achievement categories, by index; a name the file gives that is none of them
	// (compared without regard to case) is cms_invalidCategory.
	static constexpr int32 cms_invalidCategory = 0;
	static constexpr int32 cms_numberOfCategories = 21;
	// The key of the category index under which every achievement is listed.
	static constexpr int32 cms_allAchievementsKey = 22;

	static char const * const cms_fileName;
	// The labels of the table's editor.
	static char const * const cms_achievementIdsLabel;
	static char const * const cms_achievementDisplayDataLabel;
	static char const * const cms_achievementGrantDataLabel;
	static char const * const cms_idLabel;
	static char const * const cms_displayNameLabel;
	static char const * const cms_iconLabel;
	static char const * const cms_descriptionLabel;
	static char const * const cms_categoriesLabel;
	static char const * const cms_categoryLabel;
	static char const * const cms_displayCategoryLabel;
	static char const * const cms_prerequisitesLabel;
	static char const * const cms_rewardsLabel;
	static char const * const cms_grantClientEffectEventLabel;

	struct Achievement
	{
		CrcString id;
		std::string displayName;
		CrcString icon;
		std::string description;
		// Ascending, no repeats.
		std::vector<int32> categories;
		CrcString displayCategory;
		ObjectPrerequisite::List prerequisites;
		// Never empty once loaded.
		std::shared_ptr<AchievementReward const> reward;
		CrcString grantClientEffectEvent;
	};

	typedef std::vector<Achievement> Achievements;

	// The load on the InitializeChain and the remove step on the ExitChain, both
	// "AchievementTable", and the table's event context.
	static void install();

	// The category's name; empty outside 0 to 20.
	static char const * getCategoryName(int32 category);
	// The index of the category of that name, whatever its letter case; 0 for none.
	static int32 getCategory(std::string const & name);

	// Every id, group by group.
	static void getAchievementIds(std::vector<CrcString> & ids);
	// Warns "%s: uses invalid achievement id (%s)." when no row has the id (CRC and text).
	static void verifyAchievementId(CrcString const & id, CrcString const & owner);

	// An unknown group is an empty one.
	static int getNumberOfAchievements(uint32 displayCategoryCrc);
	static int getTotalNumberOfAchievements();
	// Through the object's player property; 0 for an object without one.
	static int getNumberOfEarnedAchievements(Object & object, uint32 displayCategoryCrc);
	static int getTotalNumberOfEarnedAchievements(Object & object);
	static int getAchievementPoints(uint32 displayCategoryCrc);
	static int getTotalAchievementPoints();
	static int getEarnedAchievementPoints(Object & object, uint32 displayCategoryCrc);

	// Outside the group (index negative or not below its size) the empty values: 0, an empty
	// name, an empty text, the empty reward.
	static uint32 getAchievementId(uint32 displayCategoryCrc, int index);
	static CrcString getIcon(uint32 displayCategoryCrc, int index);
	static std::string getDisplayName(uint32 displayCategoryCrc, int index);
	static std::string getDescription(uint32 displayCategoryCrc, int index);
	static AchievementReward const & getReward(uint32 displayCategoryCrc, int index);
	// The whole row; null outside the group.
	static Achievement const * getAchievement(uint32 displayCategoryCrc, int index);

	// The first row of the id's CRC, groups in order: fills the outputs and answers true;
	// false, outputs untouched, when no row has it.
	static bool findAchievement(uint32 idCrc, std::string & displayName, uint32 & displayCategoryCrc, int & index);
	// The CRC-32C of the row's grant effect event; 0 when no row has the id.
	static uint32 getGrantClientEffectEvent(uint32 idCrc);

	// The groups by display category CRC.
	static std::map<uint32, Achievements> const & getGroups();
	// The rows under one category index (or cms_allAchievementsKey); empty when none.
	static Achievements const & getAchievementsOfCategory(int32 category);

	// Raises "FileResourceChangedEvent" after every load; null while not installed.
	static LocalEventContext * getLocalEventContext();

	// Reads the file again; the InitializeChain's entry.
	static void load();

private:
	static void remove();
};

#endif
