/*
 * Loads the dungeon campaigns from their table file on the ProjectInitializeChain and answers
 * look-ups and player unlock tests from them. Each campaign carries a level requirement, an
 * optional required campaign, a UI scene and numbered ranks of (mission tag, mission template)
 * pairs. load reads all of this into a local CampaignTableState and derives the look-ups by name,
 * dungeon, mission CRC and mission tag. It then moves the state into ms_campaignTable and, when
 * installed, fires the file-resource changed event on the local event context. Unlock tests ask
 * GetMissionProgressQuery for progress records each time; remove drops the context and empties the
 * table.
 */
#include "shared/dungeon/DungeonCategoryMissionsTable.h"

#include "shared/core/ProjectInitializeChain.h"
#include "shared/dungeon/DungeonCategoryTable.h"
#include "shared/mission/GetMissionProgressQuery.h"
#include "shared/mission/MissionProgress.h"
#include "shared/mission/MissionTemplate.h"
#include "shared/mission/MissionTemplateList.h"
#include "shared/player/PlayerEvents.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/Tag.h"
#include "shared/event/EventContext.h"
#include "shared/file/FileSystem.h"
#include "shared/resource/FileResource.h"
#include "shared/resource/ResourceList.h"

#include <map>
#include <memory>
#include <utility>

namespace DungeonCategoryMissionsTableNamespace
{
	// One campaign as read: its entry level (1 until read), the campaign that must be finished
	// first (empty for none), its UI scene and its ranks, rank 1 first.
	struct DungeonCategoryRanks
	{
		int32 levelRequirement = 1;
		CrcString campaignRequirement;
		CrcString uiScene;
		std::vector<DungeonCategoryMissionsTable::Rank> ranks;
	};

	// Everything load derives from one file, built aside and moved in whole.
	struct CampaignTableState
	{
		// Campaigns in file order; a repeated name appears here again.
		std::vector<std::pair<CrcString, std::shared_ptr<DungeonCategoryRanks>>> campaigns;
		// Keyed by name; emplace keeps the first campaign of a repeated name, so look-ups never
		// reach a later one.
		std::map<CrcString, std::shared_ptr<DungeonCategoryRanks>> campaignsByName;
		// Dungeon template → (campaign, mission), file order within a dungeon.
		std::multimap<CrcString, std::pair<CrcString, CrcString>> missionsByDungeon;
		// With the campaign's ranks themselves (the first campaign of that name, as a look-up by
		// name finds), so that the unlock test of a mission looks nothing up by name.
		struct MissionEntry
		{
			DungeonCategoryMissionsTable::MissionRank rank;
			DungeonCategoryRanks const * campaign = nullptr;
		};
		// The first entry of each mission's CRC, found through places chosen by the CRC's low
		// bits, at most half of them held, each the CRC and its entry's index (-1 for none): a
		// list asks it for every row, and a look-up mostly reads one place.
		std::vector<MissionEntry> missionEntries;
		std::vector<std::pair<uint32, int32>> missionPlaces;
		// Maps a mission template to its tag; the first entry for a mission keeps its tag.
		std::map<CrcString, CrcString> tagByMission;
		// Keeps the fetched templates alive: the list caches them only while held.
		std::vector<std::shared_ptr<MissionTemplate const>> heldTemplates;
	};

	// The live table; every accessor reads it, and its default state answers as an empty table.
	CampaignTableState ms_campaignTable;
	// Exists from install until remove; load fires the changed event on it only while it exists.
	std::unique_ptr<LocalEventContext> ms_campaignEventContext;

	// The version tags of the table form, of each campaign's ranks form and of each rank chunk.
	Tag const cms_dcmTableVersion = makeTag("0001");
	Tag const cms_dcmRanksVersion = makeTag("0003");
	Tag const cms_dcmRankVersion = makeTag("0001");

	// An open-addressing look-up. It starts at crc & (size - 1), the size being a power of two,
	// and steps one place at a time with wrap-around until it finds the CRC or an empty place
	// (index -1). With 8 places, a CRC whose low three bits are 6 tries 6, 7, 0 and so on. The
	// table is at most half full, so an empty place always ends the search.
	CampaignTableState::MissionEntry const * dcmFindMission(uint32 const crc)
	{
		std::vector<std::pair<uint32, int32>> const & places = ms_campaignTable.missionPlaces;
		// The default state after remove has no places, and size 0 would make the mask the largest
		// size_t.
		if (places.empty())
			return nullptr;
		for (size_t place = crc & (places.size() - 1);; place = (place + 1) & (places.size() - 1))
		{
			if (places[place].second < 0)
				return nullptr;
			if (places[place].first == crc)
				return &ms_campaignTable.missionEntries[static_cast<size_t>(places[place].second)];
		}
	}

	// Looks the name up in campaignsByName; returns null for an unknown campaign.
	DungeonCategoryRanks const * dcmFindCampaign(CrcString const & campaign)
	{
		auto const found = ms_campaignTable.campaignsByName.find(campaign);
		return found == ms_campaignTable.campaignsByName.end() ? nullptr : found->second.get();
	}

	// Reads the RNKS form: first the DATA chunk with the level, the required campaign and the UI
	// scene, then one RANK form per rank until the form ends. Each rank is a chunk of tag and
	// mission-name pairs, read until the chunk ends.
	void dcmReadRanks(DataFileReadInterface & reader, DungeonCategoryRanks & campaign)
	{
		reader.enterForm(makeTag("RNKS"));
		if (reader.getCurrentTag() != cms_dcmRanksVersion)
			DataFileUtilities::reportUnknownVersionTag(reader);
		reader.enterForm(cms_dcmRanksVersion);
		reader.enterChunk(makeTag("DATA"));
		campaign.levelRequirement = reader.readInt32();
		reader.readString(campaign.campaignRequirement);
		reader.readString(campaign.uiScene);
		reader.exitChunk();
		while (!reader.isAtEndOfForm())
		{
			// The rank is appended first and filled through the reference, so ranks keep file
			// order and are numbered from 1.
			DungeonCategoryMissionsTable::Rank & rank = campaign.ranks.emplace_back();
			reader.enterForm(makeTag("RANK"));
			if (reader.getCurrentTag() != cms_dcmRankVersion)
				DataFileUtilities::reportUnknownVersionTag(reader);
			reader.enterChunk(cms_dcmRankVersion);
			while (!reader.isAtEndOfChunk())
			{
				CrcString missionTag;
				CrcString mission;
				reader.readString(missionTag);
				reader.readString(mission);
				rank.emplace_back(missionTag, mission);
			}
			reader.exitChunk();
			reader.exitForm();
		}
		reader.exitForm();
		reader.exitForm();
	}

	// A missing record counts as a fresh idle one: incomplete, and required as its template says.
	bool dcmIsRequiredAndIncomplete(EventContextOwner & player, CrcString const & mission)
	{
		std::shared_ptr<MissionProgress> const progress = GetMissionProgressQuery::ask(player, mission);
		if (progress && progress->isMissionComplete())
			return false;
		// With no record, or a record without a template, the template comes from the template
		// list.
		std::shared_ptr<MissionTemplate const> missionTemplate = progress ? progress->getMissionTemplate() : std::shared_ptr<MissionTemplate const>();
		if (!missionTemplate)
			missionTemplate = MissionTemplateList::fetch(mission);
		return missionTemplate->isRequiredForCampaignCompletion();
	}

	// Locked below the level requirement. Open when there is no required campaign. Otherwise every
	// mission in rank 1 of the required campaign must be complete or not required for completion.
	// An unknown required campaign gives an empty rank and so counts as finished.
	bool dcmIsCampaignUnlocked(EventContextOwner & player, DungeonCategoryRanks const & campaign, int32 const level)
	{
		if (level < campaign.levelRequirement)
			return false;
		if (campaign.campaignRequirement.isEmpty())
			return true;
		for (DungeonCategoryMissionsTable::RankEntry const & entry : DungeonCategoryMissionsTable::getRank(campaign.campaignRequirement, 1))
			if (dcmIsRequiredAndIncomplete(player, entry.getMissionTemplateName()))
				return false;
		return true;
	}
}

using namespace DungeonCategoryMissionsTableNamespace;

char const * const DungeonCategoryMissionsTable::cms_fileName = "system/dungeoncategorymissions_table.xml";

DungeonCategoryMissionsTable::RankEntry::RankEntry(CrcString const & missionTag, CrcString const & mission) :
	m_missionTag(missionTag),
	m_mission(mission)
{
}

CrcString const & DungeonCategoryMissionsTable::RankEntry::getMissionTag() const { return m_missionTag; }
CrcString const & DungeonCategoryMissionsTable::RankEntry::getMissionTemplateName() const { return m_mission; }

void DungeonCategoryMissionsTable::install()
{
	ProjectInitializeChain::add(load, "DungeonCategoryMissionsTable");
	ExitChain::add(remove, "DungeonCategoryMissionsTable");
	ms_campaignEventContext = std::make_unique<LocalEventContext>();
}

void DungeonCategoryMissionsTable::remove()
{
	ms_campaignEventContext.reset();
	ms_campaignTable = CampaignTableState();
}

void DungeonCategoryMissionsTable::load()
{
	CrcString const name(cms_fileName);
	ResourceList::AutoFetch const autoFetch(name);
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(name, false, true);
	ms_campaignTable = CampaignTableState();
	CampaignTableState state;
	reader->enterForm(makeTag("DCMT"));
	if (reader->getCurrentTag() != cms_dcmTableVersion)
		DataFileUtilities::reportUnknownVersionTag(*reader);
	reader->enterForm(cms_dcmTableVersion);
	while (!reader->isAtEndOfForm())
	{
		reader->enterForm(makeTag("CATM"));
		CrcString campaignName;
		reader->enterChunk(makeTag("NAME"));
		reader->readString(campaignName);
		reader->exitChunk();
		std::shared_ptr<DungeonCategoryRanks> const campaign = std::make_shared<DungeonCategoryRanks>();
		dcmReadRanks(*reader, *campaign);
		state.campaigns.emplace_back(campaignName, campaign);
		reader->exitForm();
	}
	reader->exitForm();
	reader->exitForm();

	std::vector<std::pair<uint32, CampaignTableState::MissionEntry>> missions;
	for (auto const & [campaignName, campaign] : state.campaigns)
	{
		state.campaignsByName.emplace(campaignName, campaign);
		// Ranks are numbered from 1 in file order within each campaign, as getRank expects.
		int32 number = 0;
		for (Rank const & rank : campaign->ranks)
		{
			++number;
			for (RankEntry const & entry : rank)
			{
				std::shared_ptr<MissionTemplate const> const missionTemplate = MissionTemplateList::fetch(entry.getMissionTemplateName());
				state.heldTemplates.push_back(missionTemplate);
				// Only missions whose template has a dungeon are indexed by dungeon.
				if (missionTemplate->hasDungeon())
					state.missionsByDungeon.emplace(missionTemplate->getDungeon(), std::make_pair(campaignName, entry.getMissionTemplateName()));
				// The campaign pointer comes from campaignsByName, so a mission in a later
				// campaign with a repeated name points at the first campaign's ranks.
				missions.emplace_back(entry.getMissionTemplateName().getCrc(), CampaignTableState::MissionEntry{MissionRank{campaignName, number}, state.campaignsByName.find(campaignName)->second.get()});
				state.tagByMission.emplace(entry.getMissionTemplateName(), entry.getMissionTag());
			}
		}
	}
	// The smallest power of two, at least 2, that is twice the mission count or more: 3 missions
	// go 2, 4, 8, giving 8 places.
	size_t places = 2;
	while (places < 2 * missions.size())
		places *= 2;
	state.missionPlaces.assign(places, std::make_pair(0u, -1));
	for (auto & [crc, mission] : missions)
	{
		// Linear probing as in dcmFindMission, stopping at an empty place or at one that already
		// holds this CRC.
		size_t place = crc & (places - 1);
		while (state.missionPlaces[place].second >= 0 && state.missionPlaces[place].first != crc)
			place = (place + 1) & (places - 1);
		// The first of a CRC in file order stays.
		if (state.missionPlaces[place].second >= 0)
			continue;
		state.missionPlaces[place] = std::make_pair(crc, static_cast<int32>(state.missionEntries.size()));
		state.missionEntries.push_back(std::move(mission));
	}
	// Moved in only once every derived look-up is built.
	ms_campaignTable = std::move(state);

	// Listeners on the table's event context learn that the table was reloaded.
	if (ms_campaignEventContext)
		FileResource::getChangedEvent().fire(*ms_campaignEventContext);
}

// Appends campaign names in file order, repeats included, without clearing names. Unless all is
// set, only campaigns the category table marks visible are added.
void DungeonCategoryMissionsTable::getCategoryNames(std::vector<CrcString> & names, bool const all)
{
	for (auto const & campaign : ms_campaignTable.campaigns)
		if (all || DungeonCategoryTable::getCategory(campaign.first).visible)
			names.push_back(campaign.first);
}

// Picks only campaigns whose level requirement equals level exactly, not those at or below it.
void DungeonCategoryMissionsTable::getCategoryNamesForLevel(int32 const level, std::vector<CrcString> & names)
{
	for (auto const & campaign : ms_campaignTable.campaigns)
		if (campaign.second->levelRequirement == level)
			names.push_back(campaign.first);
}

int32 DungeonCategoryMissionsTable::getNumberOfRanks(CrcString const & campaign)
{
	DungeonCategoryRanks const * const found = dcmFindCampaign(campaign);
	return found ? static_cast<int32>(found->ranks.size()) : 0;
}

// Ranks count from 1; an unknown campaign or a rank outside 1..count gives a shared empty rank.
// The returned reference lives only until the next load or remove.
DungeonCategoryMissionsTable::Rank const & DungeonCategoryMissionsTable::getRank(CrcString const & campaign, int32 const rank)
{
	static Rank const s_emptyRank;
	DungeonCategoryRanks const * const found = dcmFindCampaign(campaign);
	if (!found || rank <= 0 || rank > static_cast<int32>(found->ranks.size()))
		return s_emptyRank;
	return found->ranks[static_cast<size_t>(rank - 1)];
}

int32 DungeonCategoryMissionsTable::getLevelRequirement(CrcString const & campaign)
{
	DungeonCategoryRanks const * const found = dcmFindCampaign(campaign);
	// -1 marks an unknown campaign.
	return found ? found->levelRequirement : -1;
}

CrcString const & DungeonCategoryMissionsTable::getCampaignRequirement(CrcString const & campaign)
{
	static CrcString const s_none;
	DungeonCategoryRanks const * const found = dcmFindCampaign(campaign);
	return found ? found->campaignRequirement : s_none;
}

CrcString const & DungeonCategoryMissionsTable::getUiScene(CrcString const & campaign)
{
	static CrcString const s_none;
	DungeonCategoryRanks const * const found = dcmFindCampaign(campaign);
	return found ? found->uiScene : s_none;
}

DungeonCategoryMissionsTable::MissionRank DungeonCategoryMissionsTable::getMissionRank(uint32 const missionCrc)
{
	CampaignTableState::MissionEntry const * const found = dcmFindMission(missionCrc);
	// A mission that is not in the table gives a default-constructed MissionRank.
	return found ? found->rank : MissionRank();
}

DungeonCategoryMissionsTable::MissionRank DungeonCategoryMissionsTable::getMissionRank(CrcString const & mission)
{
	return getMissionRank(mission.getCrc());
}

CrcString const & DungeonCategoryMissionsTable::getMissionTag(CrcString const & mission)
{
	static CrcString const s_none;
	auto const found = ms_campaignTable.tagByMission.find(mission);
	return found == ms_campaignTable.tagByMission.end() ? s_none : found->second;
}

// Finds the dungeon mission that follows mission in its own rank, skipping entries whose template
// has no dungeon. Take dungeon missions A, B and C: B gives C and true. C gives false, with next
// left at A, the rank's first dungeon mission. A mission without a dungeon never matches, so it
// gives false.
bool DungeonCategoryMissionsTable::getNextMission(CrcString const & mission, CrcString & next)
{
	next = CrcString();
	MissionRank const missionRank = getMissionRank(mission);
	if (missionRank.campaign.isEmpty() && missionRank.rank == 0)
		return false;
	if (!dcmFindCampaign(missionRank.campaign))
		return false;
	bool previousWasMission = false;
	for (RankEntry const & entry : getRank(missionRank.campaign, missionRank.rank))
	{
		if (!MissionTemplateList::fetch(entry.getMissionTemplateName())->hasDungeon())
			continue;
		if (previousWasMission)
		{
			next = entry.getMissionTemplateName();
			return true;
		}
		if (next.isEmpty())
			next = entry.getMissionTemplateName();
		// Only dungeon entries reach this line, so a non-dungeon entry between two dungeon
		// missions does not break the chain.
		previousWasMission = entry.getMissionTemplateName() == mission;
	}
	return false;
}

bool DungeonCategoryMissionsTable::isCampaignUnlocked(EventContextOwner & player, CrcString const & campaign)
{
	// Uses the level that GetLevelQuery reports for the player.
	return isCampaignUnlocked(player, campaign, GetLevelQuery::query(player, 1));
}

bool DungeonCategoryMissionsTable::isCampaignUnlocked(EventContextOwner & player, CrcString const & campaign, int32 const level)
{
	DungeonCategoryRanks const * const found = dcmFindCampaign(campaign);
	return found && dcmIsCampaignUnlocked(player, *found, level);
}

// A mission with no progress record is locked.
bool DungeonCategoryMissionsTable::isMissionUnlocked(EventContextOwner & player, CrcString const & mission)
{
	std::shared_ptr<MissionProgress> const progress = GetMissionProgressQuery::ask(player, mission);
	return progress && isMissionUnlocked(player, mission, *progress, GetLevelQuery::query(player, 1));
}

// Open only if all of these hold: the record has a template, the level meets the template's
// requirement, and every required mission is complete or finishing. The mission must also belong
// to a campaign that is unlocked at this level.
bool DungeonCategoryMissionsTable::isMissionUnlocked(EventContextOwner & player, CrcString const & mission, MissionProgress const & progress, int32 const level)
{
	std::shared_ptr<MissionTemplate const> const & missionTemplate = progress.getMissionTemplate();
	if (!missionTemplate)
		return false;
	if (level < missionTemplate->getLevelRequirement())
		return false;
	for (CrcString const & required : missionTemplate->getRequiredMissions())
	{
		std::shared_ptr<MissionProgress> const requiredProgress = GetMissionProgressQuery::ask(player, required);
		if (!requiredProgress || !requiredProgress->isCompleteOrFinishing())
			return false;
	}
	CampaignTableState::MissionEntry const * const found = dcmFindMission(mission.getCrc());
	return found && dcmIsCampaignUnlocked(player, *found->campaign, level);
}

// A dungeon that no campaign mission points at counts as open; otherwise one unlocked mission
// among its entries is enough.
bool DungeonCategoryMissionsTable::hasUnlockedMissionInDungeon(EventContextOwner & player, CrcString const & dungeon)
{
	auto const [first, last] = ms_campaignTable.missionsByDungeon.equal_range(dungeon);
	if (first == last)
		return true;
	for (auto element = first; element != last; ++element)
		if (isMissionUnlocked(player, element->second.second))
			return true;
	return false;
}

// Checks only visible campaigns, and every mission of every rank needs a complete record. With no
// visible campaign at all the answer is true.
bool DungeonCategoryMissionsTable::areAllCampaignsComplete(EventContextOwner & player)
{
	std::vector<CrcString> names;
	getCategoryNames(names, false);
	for (CrcString const & campaign : names)
	{
		int32 const ranks = getNumberOfRanks(campaign);
		for (int32 rank = 1; rank <= ranks; ++rank)
			for (RankEntry const & entry : getRank(campaign, rank))
			{
				std::shared_ptr<MissionProgress> const progress = GetMissionProgressQuery::ask(player, entry.getMissionTemplateName());
				if (!progress || !progress->isMissionComplete())
					return false;
			}
	}
	return true;
}

void DungeonCategoryMissionsTable::validateCampaign(CrcString const & campaign, CrcString const & referrer)
{
	WARNING(!dcmFindCampaign(campaign), ("%s:  Unknown campaign %s", referrer.getString(), campaign.getString()));
}

// Only a rank above the campaign's count is reported.
void DungeonCategoryMissionsTable::validateCampaignRank(CrcString const & campaign, int32 const rank, CrcString const & referrer)
{
	DungeonCategoryRanks const * const found = dcmFindCampaign(campaign);
	if (!found)
		WARNING(true, ("%s:  Unknown campaign %s", referrer.getString(), campaign.getString()));
	else
		WARNING(rank > static_cast<int32>(found->ranks.size()), ("%s:  Campaign %s does not have a rank %d", referrer.getString(), campaign.getString(), rank));
}

// Scans every entry of every rank; the warning also tells whether the file exists at all.
void DungeonCategoryMissionsTable::validateMission(CrcString const & mission, CrcString const & referrer)
{
	for (auto const & campaign : ms_campaignTable.campaigns)
		for (Rank const & rank : campaign.second->ranks)
			for (RankEntry const & entry : rank)
				if (entry.getMissionTemplateName() == mission)
					return;
	if (FileSystem::exists(mission, true))
		WARNING(true, ("%s:  Mission template (%s) does not exist in the dungeon category missions table, but was found in the file system.", referrer.getString(), mission.getString()));
	else
		WARNING(true, ("%s:  Mission template (%s) does not exist in the dungeon category missions table, and could not be found in the file system.", referrer.getString(),
			mission.getString()));
}

// Null before install and after remove.
LocalEventContext * DungeonCategoryMissionsTable::getLocalEventContext()
{
	return ms_campaignEventContext.get();
}
