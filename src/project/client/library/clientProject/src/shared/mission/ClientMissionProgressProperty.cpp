/*
 * Keeps an object's mission state on the client: progress records keyed by mission template name,
 * campaign ranks, the records ready for iteration completion, the selected campaign and mission
 * tag, and the last mission to complete an iteration. The constructor subscribes every handler and
 * answerer to the owner and the destructor unsubscribes the same list. Baselines merge records and
 * ranks from the server, MissionProgressEvent updates records and fires the completion events, and
 * queries read the state, making records on demand. The selection round-trips through character
 * options; each side stops when the value is unchanged.
 */
#include "shared/mission/ClientMissionProgressProperty.h"

#include "shared/core/ClientGameConfig.h"
#include "shared/game/QuestAndInteractionEvents.h"
#include "shared/game/SessionEvents.h"
#include "shared/property/PropertySubscriptions.h"

#include "shared/userInterface/IsAdminQuery.h"
#include "shared/userInterface/UiParameterTable.h"

#include "shared/dungeon/DungeonCategoryMissionsTable.h"
#include "shared/mission/GetMissionProgressQuery.h"
#include "shared/mission/MissionProgress.h"
#include "shared/mission/MissionTemplate.h"
#include "shared/mission/MissionTemplateList.h"
#include "shared/player/CharacterOptionTable.h"
#include "shared/player/PlayerEvents.h"

#include "shared/core/Crc.h"
#include "shared/file/FileSystem.h"
#include "shared/message/MessageReader.h"
#include "shared/object/Object.h"
#include "shared/time/TimeSpan.h"
#include "shared/time/Timestamp.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace ClientMissionProgressPropertyNamespace
{
	char const * const cs_propertyName = "MissionProgressProperty";
	// Used by getPropertyClassId, getPropertyId, isPropertyId and find, so the class and each
	// instance report the same id.
	uint32 const cs_propertyId = Crc::calculate(cs_propertyName);

	// A record's fewest bytes: mission CRC, iterations, state, choice, elapsed seconds.
	size_t const cs_missionRecordSize = 4 + 4 + 1 + 1 + 8;
	// A campaign pair's fewest bytes: an empty name's length, the rank.
	size_t const cs_campaignPairSize = 2 + 4;

	// The campaign names that may be selected: all of them for an administrator.
	std::vector<CrcString> getSelectableCampaigns(bool const all)
	{
		std::vector<CrcString> names;
		DungeonCategoryMissionsTable::getCategoryNames(names, all);
		return names;
	}

	// Linear search; the first name with the CRC wins, and the pointer is valid only while the
	// vector lives, so callers copy the name before it goes.
	CrcString const * findByCrc(std::vector<CrcString> const & names, uint32 const crc)
	{
		std::vector<CrcString>::const_iterator const found = std::find_if(names.begin(), names.end(), [crc](CrcString const & name) { return name.getCrc() == crc; });
		return found != names.end() ? &*found : nullptr;
	}

	// Same rule for rank entries: the first matching tag, a pointer into the table's entries, null
	// when none matches.
	DungeonCategoryMissionsTable::RankEntry const * findByTagCrc(DungeonCategoryMissionsTable::Rank const & entries, uint32 const crc)
	{
		DungeonCategoryMissionsTable::Rank::const_iterator const found = std::find_if(entries.begin(), entries.end(),
			[crc](DungeonCategoryMissionsTable::RankEntry const & entry) { return entry.getMissionTag().getCrc() == crc; });
		return found != entries.end() ? &*found : nullptr;
	}
}

using namespace ClientMissionProgressPropertyNamespace;

uint32 ClientMissionProgressProperty::getPropertyClassId()
{
	return cs_propertyId;
}

// Null when the owner has no property under this id or it is of another class, since dynamic_cast
// of a null or mismatched pointer yields null.
ClientMissionProgressProperty * ClientMissionProgressProperty::find(Object & object)
{
	return dynamic_cast<ClientMissionProgressProperty *>(object.getProperty(cs_propertyId).get());
}

CrcString const & ClientMissionProgressProperty::getSelectedCampaignOptionName()
{
	static CrcString const s_name("selected_campaign");
	return s_name;
}

CrcString const & ClientMissionProgressProperty::getSelectedMissionTagOptionName()
{
	static CrcString const s_name("selected_mission_tag");
	return s_name;
}

ClientMissionProgressProperty::ClientMissionProgressProperty(Object & owner, std::shared_ptr<PropertyTemplate const> const & propertyTemplate) :
	Property(owner, propertyTemplate),
	m_missionProgress(),
	m_campaignRanks(),
	m_readyForIterationCompletion(),
	m_selectedCampaign(),
	m_selectedMissionTag(),
	m_mostRecentlyCompletedIteration(),
	m_mostRecentlyCompletedFromState4(false)
{
	subscribeAll(true);
}

ClientMissionProgressProperty::~ClientMissionProgressProperty()
{
	subscribeAll(false);
}

// One list serves both directions, so a link added here is also removed in the destructor; the
// baseline subscription follows the same flag.
void ClientMissionProgressProperty::subscribeAll(bool const subscribe)
{
	using PropertySubscriptions::link;
	typedef ClientMissionProgressProperty Self;
	Object & owner = getOwner();
	link(subscribe, CampaignSelectedEvent::get(), owner, this, &Self::onCampaignSelected);
	link(subscribe, CharacterOptionChangedEvent::get(), owner, this, &Self::onCharacterOptionChanged);
	link(subscribe, DungeonCategoryProgressEvent::get(), owner, this, &Self::onDungeonCategoryProgress);
	link(subscribe, GetDungeonCategoryProgressQuery::get(), owner, this, &Self::answerDungeonCategoryProgress);
	link(subscribe, GetDungeonCategoryRankQuery::get(), owner, this, &Self::answerDungeonCategoryRank);
	link(subscribe, GetMissionProgressQuery::get(), owner, this, &Self::answerMissionProgress);
	link(subscribe, GetMissionsReadyForIterationCompletionQuery::get(), owner, this, &Self::answerMissionsReadyForIterationCompletion);
	link(subscribe, GetMostRecentlyCompletedMissionIterationQuery::get(), owner, this, &Self::answerMostRecentlyCompletedMissionIteration);
	link(subscribe, GetSelectedCampaignQuery::get(), owner, this, &Self::answerSelectedCampaign);
	link(subscribe, GetSelectedMissionTagQuery::get(), owner, this, &Self::answerSelectedMissionTag);
	link(subscribe, MissionProgressEvent::get(), owner, this, &Self::onMissionProgress);
	link(subscribe, MissionSelectedEvent::get(), owner, this, &Self::onMissionSelected);
	if (subscribe)
		subscribeToBaselines();
	else
		unsubscribeFromBaselines();
}

uint32 ClientMissionProgressProperty::getPropertyId() const
{
	return cs_propertyId;
}

char const * ClientMissionProgressProperty::getPropertyName() const
{
	return cs_propertyName;
}

bool ClientMissionProgressProperty::isPropertyId(uint32 const propertyId) const
{
	return propertyId == cs_propertyId;
}

bool ClientMissionProgressProperty::needsAlter() const
{
	return false;
}

ClientMissionProgressProperty::MissionProgressMap const & ClientMissionProgressProperty::getMissionProgress() const
{
	return m_missionProgress;
}

ClientMissionProgressProperty::CampaignRanks const & ClientMissionProgressProperty::getCampaignRanks() const
{
	return m_campaignRanks;
}

// ======================================================================

void ClientMissionProgressProperty::addedToWorld()
{
	// The base runs first; then the selection is restored from the owner's character options.
	Property::addedToWorld();
	Object & owner = getOwner();
	std::vector<CrcString> const campaigns = getSelectableCampaigns(HasAdminAccessQuery::ask(owner, false));
	// The option holds the campaign's CRC as an int32, read back as uint32.
	uint32 const campaignCrc = static_cast<uint32>(CharacterOptionTable::getValue(owner, getSelectedCampaignOptionName().getCrc()));
	if (CrcString const * const campaign = findByCrc(campaigns, campaignCrc))
		m_selectedCampaign = *campaign;
	// An unknown or unselectable CRC keeps any campaign already selected; only an empty selection
	// falls back to the first selectable name.
	if (m_selectedCampaign.isEmpty() && !campaigns.empty())
		m_selectedCampaign = campaigns.front();

	uint32 const tagCrc = static_cast<uint32>(CharacterOptionTable::getValue(owner, getSelectedMissionTagOptionName().getCrc()));
	// The tag is matched only among the entries of the selected campaign's current rank; with no
	// match the selected tag stays as it was.
	DungeonCategoryMissionsTable::Rank const & entries = DungeonCategoryMissionsTable::getRank(m_selectedCampaign, getCurrentRank(m_selectedCampaign));
	if (DungeonCategoryMissionsTable::RankEntry const * const entry = findByTagCrc(entries, tagCrc))
		m_selectedMissionTag = entry->getMissionTag();
}

void ClientMissionProgressProperty::unpackBaselines(MessageReader & reader)
{
	// A false presence flag leaves every record and rank as it was.
	bool present = false;
	reader >> present;
	if (!present)
		return;

	// Everything is read before anything is applied: a block shorter than its fields changes
	// nothing (the reader has warned).
	int32 missionCount = 0;
	// Negative counts read nothing; a positive count needs that many minimum-size records left, so
	// 1000 records need at least 18000 bytes.
	reader >> missionCount;
	// Bounded by the bytes left before anything is read for it.
	if (missionCount > 0 && !reader.checkCount(static_cast<uint64>(missionCount), cs_missionRecordSize))
		return;
	// A record that MissionProgress::unpack returns as null is skipped, so records can hold fewer
	// than missionCount.
	std::vector<std::shared_ptr<MissionProgress>> records;
	for (int32 index = 0; index < missionCount; ++index)
		if (std::shared_ptr<MissionProgress> const record = MissionProgress::unpack(reader))
			records.push_back(record);

	int16 campaignCount = 0;
	reader >> campaignCount;
	if (campaignCount > 0 && !reader.checkCount(static_cast<uint64>(campaignCount), cs_campaignPairSize))
		return;
	std::vector<std::pair<CrcString, uint32>> campaigns(static_cast<size_t>(std::max<int16>(campaignCount, 0)));
	for (std::pair<CrcString, uint32> & campaign : campaigns)
		reader >> campaign.first >> campaign.second;
	// One check after all reads: any failed read drops the whole block.
	if (reader.hasFailed())
		return;

	for (std::shared_ptr<MissionProgress> const & record : records)
	{
		CrcString const & name = record->getMissionTemplate()->FileResource::getName();
		// emplace never replaces: a mission already known keeps its record, and of duplicates in
		// one block the first wins; only a newly stored record can join the ready set.
		bool const stored = m_missionProgress.emplace(name, record).second;
		// State 4 waits for its first progress event before it joins.
		if (stored && record->getState() == 2)
			m_readyForIterationCompletion.insert(record);
	}
	// Ranks overwrite stored ones, clamped to int32, so 4294967295 is stored as 2147483647;
	// records and ranks absent from the block stay.
	for (auto const & [campaign, rank] : campaigns)
		m_campaignRanks[campaign] = static_cast<int32>(std::min<uint32>(rank, static_cast<uint32>(std::numeric_limits<int32>::max())));
}

// ======================================================================

std::shared_ptr<MissionProgress> ClientMissionProgressProperty::findOrMakeRecord(CrcString const & missionName)
{
	MissionProgressMap::const_iterator const found = m_missionProgress.find(missionName);
	if (found != m_missionProgress.end())
		return found->second;
	// The list stands the default template in for a missing file: a mission whose file does
	// not exist has no record.
	if (missionName.isEmpty() || !FileSystem::exists(missionName))
		return std::shared_ptr<MissionProgress>();
	// Neither an empty name nor a failed fetch stores anything, so a later call tries again.
	std::shared_ptr<MissionTemplate const> const missionTemplate = MissionTemplateList::fetch(missionName);
	if (!missionTemplate)
		return std::shared_ptr<MissionProgress>();
	// A record made here is stored but does not join the ready set; only baselines and progress
	// events add to it.
	std::shared_ptr<MissionProgress> const record = std::make_shared<MissionProgress>(DungeonCategoryMissionsTable::getMissionTag(missionName), missionTemplate);
	m_missionProgress.emplace(missionName, record);
	return record;
}

int32 ClientMissionProgressProperty::getCurrentRank(CrcString const & campaign) const
{
	CampaignRanks::const_iterator const found = m_campaignRanks.find(campaign);
	if (found == m_campaignRanks.end())
		return 1;
	// Every rank above the campaign's last is empty, so the walk starts at the last (and a
	// campaign without ranks answers 1): the same answer as from the stored rank, in at most
	// as many steps as the campaign has ranks.
	int32 const numberOfRanks = DungeonCategoryMissionsTable::getNumberOfRanks(campaign);
	// Example: stored 7 in a campaign of 5 ranks whose ranks 5 and 4 are empty: the walk starts at
	// 5 and answers 3; a stored rank below 2 is returned as stored.
	int32 rank = found->second > numberOfRanks ? std::max(numberOfRanks, 1) : found->second;
	while (rank > 1 && DungeonCategoryMissionsTable::getRank(campaign, rank).empty())
		--rank;
	return rank;
}

void ClientMissionProgressProperty::checkLongTimer(MissionProgress const & record, MissionTemplate const & missionTemplate)
{
	Object & owner = getOwner();
	// Both thresholds are reached at equality.
	if (GetActionPointsQuery::ask(owner, 0) < ClientGameConfig::getLongMissionTimerMinimumActionPoints())
		return;
	// The duration is that of the iteration choice the record holds; with a limit of 3600 seconds,
	// a 3600-second choice fires the event.
	int64 const seconds = missionTemplate.getIterationChoice(record.getIterationChoiceIndex()).getDuration().getTotalSeconds();
	if (seconds >= ClientGameConfig::getLongMissionTimerSeconds())
		MissionWaitingForLongTimerEvent::fire(owner);
}

// ======================================================================

void ClientMissionProgressProperty::onCampaignSelected(CrcString const & campaign, int32)
{
	// An unchanged campaign writes no option; if the option write comes back as a change,
	// onCharacterOptionChanged stores the campaign before firing, so the event arrives here
	// unchanged and the round trip ends.
	if (campaign == m_selectedCampaign)
		return;
	m_selectedCampaign = campaign;
	SetCharacterOptionEvent::fire(getOwner(), getSelectedCampaignOptionName().getCrc(), campaign.getCrc(), false, true);
}

void ClientMissionProgressProperty::onCharacterOptionChanged(uint32 const optionId, int32 const value)
{
	Object & owner = getOwner();
	uint32 const crc = static_cast<uint32>(value);
	if (optionId == getSelectedCampaignOptionName().getCrc())
	{
		// Selectability here follows IsAdminQuery on the UI context, while addedToWorld asks
		// HasAdminAccessQuery of the owner.
		std::vector<CrcString> const campaigns = getSelectableCampaigns(IsAdminQuery::query(UiParameterTable::getLocalEventContext(), false));
		CrcString const * const campaign = findByCrc(campaigns, crc);
		if (!campaign)
			return;
		m_selectedCampaign = *campaign;
		// Copied: a handler may select another campaign while the event is under way.
		CrcString const selected = m_selectedCampaign;
		CampaignSelectedEvent::fire(owner, selected, GetDungeonCategoryRankQuery::ask(owner, selected, 1));
	}
	else if (optionId == getSelectedMissionTagOptionName().getCrc())
	{
		// Entries of the selected campaign at the rank the owner's rank query gives, 1 if
		// unanswered.
		DungeonCategoryMissionsTable::Rank const & entries = DungeonCategoryMissionsTable::getRank(m_selectedCampaign, GetDungeonCategoryRankQuery::ask(owner, m_selectedCampaign, 1));
		DungeonCategoryMissionsTable::RankEntry const * const entry = findByTagCrc(entries, crc);
		if (!entry)
			return;
		// Stored before the event, so onMissionSelected writes no option when the table maps the
		// name back to this tag.
		m_selectedMissionTag = entry->getMissionTag();
		// Copied: the handlers may reload the table.
		CrcString const missionName = entry->getMissionTemplateName();
		MissionSelectedEvent::fire(owner, missionName);
	}
}

void ClientMissionProgressProperty::onDungeonCategoryProgress(CrcString const & campaign, int32 const reachedRank)
{
	// Starts at the previously stored rank: that rank and those up to the new rank's predecessor
	// count as completed.
	int64 firstCompleted = 1;
	CampaignRanks::iterator const found = m_campaignRanks.find(campaign);
	if (found != m_campaignRanks.end())
	{
		firstCompleted = found->second;
		found->second = reachedRank;
	}
	else
		m_campaignRanks.emplace(campaign, reachedRank);
	// Only ranks the campaign has complete: a rank from the server far past them (or below 1)
	// fires no more events than the campaign has ranks.
	firstCompleted = std::max<int64>(firstCompleted, 1);
	// Example: stored 2, reached 5, campaign of 10 ranks: ranks 2, 3 and 4 fire; reaching 2 or
	// lower fires none; a first report of 3 fires 1 and 2. int64 keeps reachedRank - 1 and the
	// loop counter from overflowing.
	int64 const lastCompleted = std::min<int64>(static_cast<int64>(reachedRank) - 1, DungeonCategoryMissionsTable::getNumberOfRanks(campaign));
	Object & owner = getOwner();
	for (int64 rank = firstCompleted; rank <= lastCompleted; ++rank)
		DungeonCategoryRankCompletedEvent::fire(owner, campaign, static_cast<int32>(rank));
}

void ClientMissionProgressProperty::onMissionProgress(std::shared_ptr<MissionTemplate const> const & missionTemplate, int32 const iterationsCompleted, int32 const state,
	int32 const iterationChoiceIndex, Timestamp const & timerStart, uint32 const lootItemCrc)
{
	if (!missionTemplate)
		return;
	Object & owner = getOwner();
	CrcString const & name = missionTemplate->FileResource::getName();
	std::shared_ptr<MissionProgress> record;
	MissionProgressMap::const_iterator const found = m_missionProgress.find(name);
	if (found != m_missionProgress.end())
	{
		record = found->second;
		// Captured before set overwrites them, to detect a completed iteration and whether it left
		// state 4.
		int32 const previousIterations = record->getNumberOfIterationsCompleted();
		int32 const previousState = record->getState();
		// A ready record leaves the set before the update; the check after the branch puts it back
		// if it is still ready.
		if (record->isReadyToComplete())
			m_readyForIterationCompletion.erase(record);
		record->set(iterationsCompleted, state, iterationChoiceIndex, timerStart, lootItemCrc);
		if (previousIterations < iterationsCompleted)
		{
			m_mostRecentlyCompletedIteration = name;
			m_mostRecentlyCompletedFromState4 = previousState == 4;
			MissionIterationCompletedEvent::fire(owner, record, previousState == 4);
		}
	}
	else
	{
		// A first report stores a record with the event's values and fires no completion event,
		// whatever its count; the ready and long-timer checks below still apply.
		record = std::make_shared<MissionProgress>(DungeonCategoryMissionsTable::getMissionTag(name), missionTemplate, iterationsCompleted, state, iterationChoiceIndex, timerStart,
			lootItemCrc);
		m_missionProgress.emplace(name, record);
	}

	// On every event that leaves the record ready, not only the first.
	if (record->isReadyToComplete())
	{
		m_readyForIterationCompletion.insert(record);
		MissionIterationReadyForCompletionEvent::fire(owner, record);
	}
	else if (!record->isMissionComplete())
		checkLongTimer(*record, *missionTemplate);
}

void ClientMissionProgressProperty::onMissionSelected(CrcString const & missionName)
{
	// The tag comes from the table's mapping of the name, so two missions sharing a tag count as
	// the same selection.
	CrcString const tag = DungeonCategoryMissionsTable::getMissionTag(missionName);
	if (tag == m_selectedMissionTag)
		return;
	m_selectedMissionTag = tag;
	SetCharacterOptionEvent::fire(getOwner(), getSelectedMissionTagOptionName().getCrc(), tag.getCrc(), false, true);
}

// ======================================================================

float ClientMissionProgressProperty::answerDungeonCategoryProgress(CrcString const & campaign, int32 const rank)
{
	// Copied: making a record may fetch a template, and the entries must not move meanwhile.
	DungeonCategoryMissionsTable::Rank const entries = DungeonCategoryMissionsTable::getRank(campaign, rank);
	// Example: two missions of 3 and 5 iterations with 7 and 2 done give (3 + 2) / 8 = 0.625, the
	// first capped at 3.
	int64 sum = 0;
	int64 total = 0;
	for (DungeonCategoryMissionsTable::RankEntry const & entry : entries)
	{
		// May create and store records as a side effect; entries whose file is missing or fails to
		// load are left out of both sums.
		std::shared_ptr<MissionProgress> const record = findOrMakeRecord(entry.getMissionTemplateName());
		if (!record)
			continue;
		int64 const iterations = record->getMissionTemplate()->getNumberOfIterations();
		sum += iterations;
		total += std::min<int64>(iterations, record->getNumberOfIterationsCompleted());
	}
	if (sum == 0)
		return 0.0f;
	return std::clamp(static_cast<float>(static_cast<double>(total) / static_cast<double>(sum)), 0.0f, 1.0f);
}

int32 ClientMissionProgressProperty::answerDungeonCategoryRank(CrcString const & campaign)
{
	// The same walk as getCurrentRank, so the answer never exceeds the larger of 1 and the
	// campaign's number of ranks.
	return getCurrentRank(campaign);
}

std::shared_ptr<MissionProgress> ClientMissionProgressProperty::answerMissionProgress(CrcString const & missionName)
{
	// Queries can thus add entries to the progress map.
	return findOrMakeRecord(missionName);
}

GetMissionsReadyForIterationCompletionQuery::Missions const * ClientMissionProgressProperty::answerMissionsReadyForIterationCompletion()
{
	// A pointer to the member itself: it stays valid while the property lives and shows later
	// changes.
	return &m_readyForIterationCompletion;
}

GetMostRecentlyCompletedMissionIterationQuery::Answer ClientMissionProgressProperty::answerMostRecentlyCompletedMissionIteration()
{
	GetMostRecentlyCompletedMissionIterationQuery::Answer answer;
	answer.mission = m_mostRecentlyCompletedIteration;
	answer.fromState4 = m_mostRecentlyCompletedFromState4;
	return answer;
}

CrcString const * ClientMissionProgressProperty::answerSelectedCampaign()
{
	// Pointers to members, live like the ready set; the tag is the one last stored, which need not
	// be among the current rank's entries.
	return &m_selectedCampaign;
}

CrcString const * ClientMissionProgressProperty::answerSelectedMissionTag()
{
	return &m_selectedMissionTag;
}
