#ifndef INCLUDED_DungeonCategoryMissionsTable_H
#define INCLUDED_DungeonCategoryMissionsTable_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"

#include <vector>

class EventContextOwner;
class LocalEventContext;
class MissionProgress;

// The campaigns of "system/dungeoncategorymissions_table.xml": per dungeon category its level
// and campaign requirements, its user-interface scene and its ranks of missions, rank 1 first:
//
//   FORM "DCMT" > FORM "0001" > FORM "CATM" per campaign: CHUNK "NAME", FORM "RNKS" >
//     FORM "0003" > CHUNK "DATA" {level, campaign requirement, ui scene}, FORM "RANK" per
//     rank > CHUNK "0001" {mission tag, mission}...
//
// The first campaign of a name, and the first place a mission is listed, win. The table holds
// the mission templates it fetched while loading, so the rules that fetch them again never
// read a file. The player's level and mission progress come from "GetLevelQuery" and
// "GetMissionProgressQuery" on the player's object.
class DungeonCategoryMissionsTable
{
public:
	class RankEntry
	{
	public:
		RankEntry(CrcString const & missionTag, CrcString const & mission);

		CrcString const & getMissionTag() const;
		CrcString const & getMissionTemplateName() const;

	private:
		CrcString m_missionTag;
		CrcString m_mission;
	};

	typedef std::vector<RankEntry> Rank;

	struct MissionRank
	{
		CrcString campaign;
		int32 rank = 0;
	};

	static char const * const cms_fileName;

	// The load on the ProjectInitializeChain and the remove step on the ExitChain, both
	// "DungeonCategoryMissionsTable", and the table's event context.
	static void install();

	// In file order; without all, campaigns whose category is not visible are left out.
	static void getCategoryNames(std::vector<CrcString> & names, bool all);
	// The campaigns that open at exactly that level, in file order.
	static void getCategoryNamesForLevel(int32 level, std::vector<CrcString> & names);
	// 0 for an unknown campaign.
	static int32 getNumberOfRanks(CrcString const & campaign);
	// Rank numbers start at 1; the empty rank outside the campaign's ranks.
	static Rank const & getRank(CrcString const & campaign, int32 rank);
	// -1 for an unknown campaign.
	static int32 getLevelRequirement(CrcString const & campaign);
	static CrcString const & getCampaignRequirement(CrcString const & campaign);
	static CrcString const & getUiScene(CrcString const & campaign);

	// An empty campaign and rank 0 for a mission no campaign lists.
	static MissionRank getMissionRank(uint32 missionCrc);
	static MissionRank getMissionRank(CrcString const & mission);
	static CrcString const & getMissionTag(CrcString const & mission);
	// The mission after this one among the missions of its rank that have a dungeon; false at
	// the end, with the rank's first such mission in next.
	static bool getNextMission(CrcString const & mission, CrcString & next);

	static bool isCampaignUnlocked(EventContextOwner & player, CrcString const & campaign);
	static bool isMissionUnlocked(EventContextOwner & player, CrcString const & mission);
	// The same with the player's level already asked and the mission's record already found,
	// for lists that test many missions against one reading.
	static bool isCampaignUnlocked(EventContextOwner & player, CrcString const & campaign, int32 level);
	static bool isMissionUnlocked(EventContextOwner & player, CrcString const & mission, MissionProgress const & progress, int32 level);
	// True when no campaign mission uses the dungeon.
	static bool hasUnlockedMissionInDungeon(EventContextOwner & player, CrcString const & dungeon);
	static bool areAllCampaignsComplete(EventContextOwner & player);

	// Warnings for the data files that name campaigns and missions.
	static void validateCampaign(CrcString const & campaign, CrcString const & referrer);
	static void validateCampaignRank(CrcString const & campaign, int32 rank, CrcString const & referrer);
	static void validateMission(CrcString const & mission, CrcString const & referrer);

	// Raises "FileResourceChangedEvent" after every load; null while not installed.
	static LocalEventContext * getLocalEventContext();

private:
	static void load();
	static void remove();
};

#endif
