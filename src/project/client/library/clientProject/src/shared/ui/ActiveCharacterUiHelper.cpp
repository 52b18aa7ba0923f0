/*
 * Serves the "activeCharacter|" labels for the player of one session. Plain values come from
 * queries on the followed player, while the two unlocked-campaign lists, the skill icon cache and
 * three timed "recent" flags are state kept here. Labels are resolved through
 * activeCharacterRowFamilies into either an exact label or a prefix family ending in '_', whose
 * row is reported in row.row. The constructor subscribes to reward effects and player changes, and
 * follow subscribes to the player's action point, mission and level events; the destructor and
 * onPlayerChanged undo these before following anew. Both campaign lists are rebuilt when the
 * player changes, and each list is also rebuilt on its own trigger.
 */
#include "shared/ui/ActiveCharacterUiHelper.h"

#include "shared/core/ClientGameConfig.h"
#include "shared/game/DynamicData.h"
#include "shared/game/QuestAndInteractionEvents.h"
#include "shared/game/SessionEvents.h"
#include "shared/mission/MissionProgressEvents.h"
#include "shared/ui/UiHelperLabels.h"
#include "shared/window/RewardEffectCompletedEvent.h"

#include "shared/advancement/AdvancementTable.h"
#include "shared/core/SharedGameConfig.h"
#include "shared/dungeon/DungeonCategoryMissionsTable.h"
#include "shared/dungeon/DungeonCategoryTable.h"
#include "shared/mission/GetMissionProgressQuery.h"
#include "shared/mission/MissionProgress.h"
#include "shared/mission/MissionTemplate.h"
#include "shared/player/CharacterOptionTable.h"
#include "shared/player/PlayerEvents.h"
#include "shared/player/PlayerProperty.h"
#include "shared/player/PlayerPropertyTemplate.h"
#include "shared/player/skill/Skill.h"
#include "shared/player/skill/SkillEvents.h"
#include "shared/player/skill/SkillList.h"

#include "shared/event/EventContext.h"
#include "shared/icon/Icon.h"
#include "shared/icon/IconList.h"
#include "shared/object/Object.h"
#include "shared/time/Timestamp.h"
#include "shared/userInterface/IsAdminQuery.h"
#include "shared/userInterface/UiParameterTable.h"

namespace ActiveCharacterUiHelperNamespace
{
	// row.family is compared against these enumerators, so their order matches the order of the
	// prefix list given to activeCharacterRowFamilies.
	enum ActiveCharacterFamily
	{
		F_skillRank,
		F_skillName,
		F_skillIcon,
		F_levelCampaignName,
		F_missionCampaignName,
		F_levelCampaignIcon,
		F_missionCampaignIcon,
		F_levelCampaignActivate,
		F_missionCampaignActivate
	};

	// row.exact is compared against these enumerators, so their order matches the order of the
	// exact-label list given to activeCharacterRowFamilies.
	enum ActiveCharacterExact
	{
		E_automaticAdvancementEnabled,
		E_skillGranted,
		E_cashAwardRecent,
		E_experienceAwardRecent,
		E_actionPointRecent,
		E_unlockedThisLevel,
		E_unlockedThisMission,
		E_levelProgressRatio,
		E_level,
		E_cash,
		E_currentExperience,
		E_requiredExperience,
		E_levelAttributePoints,
		E_levelSkillPoints,
		E_strengthGranted,
		E_dexterityGranted,
		E_intelligenceGranted,
		E_skillCount,
		E_skillIndex,
		E_levelCampaignsCount,
		E_missionCampaignsCount,
		E_levelCampaignsIndex,
		E_missionCampaignsIndex,
		E_name
	};

	UiHelperLabels::RowFamilies & activeCharacterRowFamilies()
	{
		static UiHelperLabels::RowFamilies s_families("activeCharacter|",
			{"activeCharacter|automaticAdvancementSkillRank_", "activeCharacter|automaticAdvancementSkillName_", "activeCharacter|automaticAdvancementSkillIcon_",
				"activeCharacter|levelUnlockedCampaignName_", "activeCharacter|missionUnlockedCampaignName_", "activeCharacter|levelUnlockedCampaignIcon_",
				"activeCharacter|missionUnlockedCampaignIcon_", "activeCharacter|LevelUnlockedCampaignActivate_", "activeCharacter|MissionUnlockedCampaignActivate_"},
			{"activeCharacter|automaticAdvancementEnabled", "activeCharacter|automaticAdvancementSkillGranted", "activeCharacter|cashAwardEffectRecentlyPlayed",
				"activeCharacter|experienceAwardEffectRecentlyPlayed", "activeCharacter|gainedActionPointRecently", "activeCharacter|unlockedCampaignsThisLevel",
				"activeCharacter|unlockedCampaignsThisMission", "activeCharacter|levelProgressRatio", "activeCharacter|level", "activeCharacter|cash",
				"activeCharacter|currentExperience", "activeCharacter|requiredExperience", "activeCharacter|levelAttributePoints", "activeCharacter|levelSkillPoints",
				"activeCharacter|automaticAdvancementStrengthGranted", "activeCharacter|automaticAdvancementDexterityGranted",
				"activeCharacter|automaticAdvancementIntelligenceGranted", "activeCharacter|automaticAdvancementSkillCount",
				"activeCharacter|automaticAdvancementSkillIndex", "activeCharacter|levelUnlockedCampaignsCount", "activeCharacter|missionUnlockedCampaignsCount",
				"activeCharacter|levelUnlockedCampaignsIndex", "activeCharacter|missionUnlockedCampaignsIndex", "activeCharacter|name"});
		return s_families;
	}

	// Default for a player that gives no answer: a ratio of 0 over a span of 1, so current and
	// required experience read 0 and 1.
	GetExperienceRatioQuery::Ratio const cs_noExperience(0.0f, 1.0f);
	std::string const cs_noText;

	AdvancementTable::Level const & advancementOf(Object * const player)
	{
		// Returned by reference, so it is a static that outlives every caller; it is used when
		// there is no player or no answer.
		static AdvancementTable::Level const s_none;
		return player ? GetCurrentLevelAdvancementDataQuery::query(*player, s_none) : s_none;
	}

	ActiveCharacterUiHelper::CampaignEntry makeEntry(CrcString const & name)
	{
		DungeonCategoryTable::Category const & campaign = DungeonCategoryTable::getCategory(name);
		ActiveCharacterUiHelper::CampaignEntry entry;
		entry.name = name;
		entry.displayName = campaign.displayName.getStdString();
		// An empty icon name leaves icon null, which getImage then skips.
		if (!campaign.icon.isEmpty())
			entry.icon = IconList::fetch(campaign.icon);
		return entry;
	}

	ActiveCharacterUiHelper::CampaignEntry const * entryAt(std::vector<ActiveCharacterUiHelper::CampaignEntry> const & entries, int64 const index)
	{
		// Gives null for an index outside the list, so callers treat an out-of-range row as having
		// no entry.
		return UiHelperLabels::isInList(index, entries.size()) ? &entries[static_cast<size_t>(index)] : nullptr;
	}

	// Whether every mission of the campaign's first rank that it needs is done.
	bool isFirstRankFinished(Object & player, CrcString const & campaign)
	{
		// An empty rank yields true. A mission with no progress record fails at once, and an
		// unfinished mission fails unless its template exists and is not required for campaign
		// completion.
		for (DungeonCategoryMissionsTable::RankEntry const & entry : DungeonCategoryMissionsTable::getRank(campaign, 1))
		{
			std::shared_ptr<MissionProgress> const record = GetMissionProgressQuery::ask(player, entry.getMissionTemplateName());
			if (!record)
				return false;
			if (record->isMissionComplete())
				continue;
			std::shared_ptr<MissionTemplate const> const mission = record->getMissionTemplate();
			if (!mission || mission->isRequiredForCampaignCompletion())
				return false;
		}
		return true;
	}
}

using namespace ActiveCharacterUiHelperNamespace;

// The cash and experience flags share one configured duration, and the action point flag uses a
// second one.
ActiveCharacterUiHelper::ActiveCharacterUiHelper(std::shared_ptr<DynamicData> const & session) :
	UiHelper(),
	m_session(session),
	m_player(),
	m_levelCampaigns(),
	m_missionCampaigns(),
	m_skillIcons(),
	m_cashAwardRecent(false),
	m_cashAwardTimer(ClientGameConfig::getActiveCharacterTimerSeconds()),
	m_experienceAwardRecent(false),
	m_experienceAwardTimer(ClientGameConfig::getActiveCharacterTimerSeconds()),
	m_actionPointRecent(false),
	m_actionPointTimer(ClientGameConfig::getActiveCharacterSecondTimerSeconds()),
	m_text()
{
	// Reward effects arrive through the local UI event context, not the session, so this
	// subscription is made even without a session.
	RewardEffectCompletedEvent::get().subscribe(UiParameterTable::getLocalEventContext(), this, &ActiveCharacterUiHelper::onRewardEffectCompleted);
	if (m_session)
	{
		PlayerChangedEvent::get().subscribe(*m_session, this, &ActiveCharacterUiHelper::onPlayerChanged);
		// Following before the rebuilds below lets both lists see the initial player.
		follow(m_session->getPlayer());
	}
	rebuildMissionCampaignsFromLastMission();
	rebuildLevelCampaigns();
}

ActiveCharacterUiHelper::~ActiveCharacterUiHelper()
{
	// Unfollow runs first, while m_player still names the object the player events were subscribed
	// on.
	unfollow();
	if (m_session)
		PlayerChangedEvent::get().unsubscribe(*m_session, this, &ActiveCharacterUiHelper::onPlayerChanged);
	RewardEffectCompletedEvent::get().unsubscribe(UiParameterTable::getLocalEventContext(), this, &ActiveCharacterUiHelper::onRewardEffectCompleted);
}

std::shared_ptr<DynamicData> const & ActiveCharacterUiHelper::getSession() const
{
	return m_session;
}

std::shared_ptr<Object> const & ActiveCharacterUiHelper::getPlayer() const
{
	return m_player;
}

std::vector<ActiveCharacterUiHelper::CampaignEntry> const & ActiveCharacterUiHelper::getLevelCampaigns() const
{
	return m_levelCampaigns;
}

std::vector<ActiveCharacterUiHelper::CampaignEntry> const & ActiveCharacterUiHelper::getMissionCampaigns() const
{
	return m_missionCampaigns;
}

bool ActiveCharacterUiHelper::isCashAwardRecent() const
{
	return m_cashAwardRecent;
}

bool ActiveCharacterUiHelper::isExperienceAwardRecent() const
{
	return m_experienceAwardRecent;
}

bool ActiveCharacterUiHelper::isActionPointRecent() const
{
	return m_actionPointRecent;
}

// ----------------------------------------------------------------------

bool ActiveCharacterUiHelper::getBoolean(CrcString const & label, bool & out)
{
	UiHelperLabels::RowFamilies::Row const row = activeCharacterRowFamilies().find(label);
	switch (row.exact)
	{
	// No player reads as the option being unset.
	case E_automaticAdvancementEnabled: out = m_player && CharacterOptionTable::isOptionSet(*m_player, CharacterOptionTable::cms_autoAdvancementOptionId); break;
	case E_skillGranted: out = !advancementOf(m_player.get()).automaticSkills.empty(); break;
	case E_cashAwardRecent: out = m_cashAwardRecent; break;
	case E_experienceAwardRecent: out = m_experienceAwardRecent; break;
	case E_actionPointRecent: out = m_actionPointRecent; break;
	case E_unlockedThisLevel: out = !m_levelCampaigns.empty(); break;
	case E_unlockedThisMission: out = !m_missionCampaigns.empty(); break;
	default: return false;
	}
	return true;
}

bool ActiveCharacterUiHelper::getFloat(CrcString const & label, float & out)
{
	UiHelperLabels::RowFamilies::Row const row = activeCharacterRowFamilies().find(label);
	if (row.exact != E_levelProgressRatio)
		return false;
	// Without a player out keeps its value, but the label is still claimed.
	if (m_player)
	{
		GetExperienceRatioQuery::Ratio const ratio = GetExperienceRatioQuery::ask(*m_player, cs_noExperience);
		// The ratio itself: at the level cap the span is 0, and scaling by it would give 0 / 0.
		out = ratio.first;
	}
	return true;
}

bool ActiveCharacterUiHelper::getImage(CrcString const & label, std::shared_ptr<UiImage const> & out)
{
	UiHelperLabels::RowFamilies::Row const row = activeCharacterRowFamilies().find(label);
	if (row.family == F_skillIcon)
	{
		std::vector<CrcString> const & skills = advancementOf(m_player.get()).automaticSkills;
		// A row beyond the granted skills leaves out untouched but still claims the label.
		if (UiHelperLabels::isInList(row.row, skills.size()))
			out = getSkillImage(skills[static_cast<size_t>(row.row)]);
		return true;
	}
	if (row.family == F_levelCampaignIcon || row.family == F_missionCampaignIcon)
	{
		if (CampaignEntry const * const entry = entryAt(row.family == F_levelCampaignIcon ? m_levelCampaigns : m_missionCampaigns, row.row))
			if (entry->icon)
				out = entry->icon->getImage();
		return true;
	}
	return false;
}

bool ActiveCharacterUiHelper::getInteger(CrcString const & label, int32 & out)
{
	UiHelperLabels::RowFamilies::Row const row = activeCharacterRowFamilies().find(label);
	Object * const player = m_player.get();
	if (row.family == F_skillRank)
	{
		std::vector<CrcString> const & skills = advancementOf(player).automaticSkills;
		// The rank is asked for only with a player and a row inside the granted skills list.
		if (player && UiHelperLabels::isInList(row.row, skills.size()))
			out = GetSkillRankQuery::ask(*player, skills[static_cast<size_t>(row.row)], 0);
		return true;
	}
	switch (row.exact)
	{
	case E_level: out = player ? GetLevelQuery::query(*player, 0) : 0; break;
	case E_cash: out = player ? GetCashQuery::ask(*player, 0) : 0; break;
	case E_currentExperience:
	case E_requiredExperience:
	{
		GetExperienceRatioQuery::Ratio const ratio = player ? GetExperienceRatioQuery::ask(*player, cs_noExperience) : GetExperienceRatioQuery::Ratio(0.0f, 0.0f);
		// ratio.first is scaled by ratio.second. For example, (0.25, 400) gives current 100 and
		// required 400; no player gives 0 and 0, and a player with no answer gives 0 and 1.
		out = static_cast<int32>(row.exact == E_currentExperience ? ratio.first * ratio.second : ratio.second);
		break;
	}
	// Level 1 or no player grants 0 attribute points; from level 2 on, each level grants the
	// configured amount.
	case E_levelAttributePoints: out = player && GetLevelQuery::query(*player, 0) >= 2 ? SharedGameConfig::getAttributePointsPerLevel() : 0; break;
	case E_levelSkillPoints:
	{
		PlayerProperty * const property = player ? PlayerProperty::find(*player) : nullptr;
		out = 0;
		if (property)
		{
			int32 const level = GetLevelQuery::query(*player, 1);
			PlayerPropertyTemplate const & levels = property->getPlayerPropertyTemplate();
			// The level's gain is its entry minus the previous level's entry. For example, 10 at
			// level 3 and 7 at level 2 give 3, while level 1, the default when the query gives no
			// answer, gives its whole entry.
			out = levels.getLevelEntry(level).skillPoints - (level > 1 ? levels.getLevelEntry(level - 1).skillPoints : 0);
		}
		break;
	}
	case E_strengthGranted: out = advancementOf(player).strengthGranted; break;
	case E_dexterityGranted: out = advancementOf(player).dexterityGranted; break;
	case E_intelligenceGranted: out = advancementOf(player).intelligenceGranted; break;
	case E_skillCount: out = static_cast<int32>(advancementOf(player).automaticSkills.size()); break;
	case E_levelCampaignsCount: out = static_cast<int32>(m_levelCampaigns.size()); break;
	case E_missionCampaignsCount: out = static_cast<int32>(m_missionCampaigns.size()); break;
	case E_skillIndex:
	case E_levelCampaignsIndex:
	// These index labels are claimed but always read 0.
	case E_missionCampaignsIndex: out = 0; break;
	default: return false;
	}
	return true;
}

bool ActiveCharacterUiHelper::getString(CrcString const & label, std::string const * & out)
{
	UiHelperLabels::RowFamilies::Row const row = activeCharacterRowFamilies().find(label);
	if (row.exact == E_name)
	{
		// Without a player the pointer goes to the shared empty string.
		out = m_player ? &GetNameQuery::query(*m_player, cs_noText) : &cs_noText;
		return true;
	}
	if (row.family == F_skillName)
	{
		std::vector<CrcString> const & skills = advancementOf(m_player.get()).automaticSkills;
		if (UiHelperLabels::isInList(row.row, skills.size()))
			if (std::shared_ptr<Skill const> const skill = SkillList::fetch(skills[static_cast<size_t>(row.row)]))
			{
				// The name is copied into m_text so the returned pointer stays valid after the
				// skill is released; the next skill name read overwrites it.
				m_text = skill->getDisplayName();
				out = &m_text;
			}
		return true;
	}
	if (row.family == F_levelCampaignName || row.family == F_missionCampaignName)
	{
		if (CampaignEntry const * const entry = entryAt(row.family == F_levelCampaignName ? m_levelCampaigns : m_missionCampaigns, row.row))
			out = &entry->displayName;
		return true;
	}
	return false;
}

bool ActiveCharacterUiHelper::processUiEvent(CrcString const & label, float /*value*/)
{
	UiHelperLabels::RowFamilies::Row const row = activeCharacterRowFamilies().find(label);
	if (row.family == F_levelCampaignActivate)
		activate(m_levelCampaigns, row.row);
	else if (row.family == F_missionCampaignActivate)
		activate(m_missionCampaigns, row.row);
	else
		return false;
	return true;
}

void ActiveCharacterUiHelper::alter(float const elapsedTime)
{
	// A raised flag stays up until its timer, reset when the flag was raised, makes updateNoReset
	// return true; then the timer is reset and the flag dropped. Timers of lowered flags are not
	// advanced.
	for (auto const & [recent, timer] : {std::make_pair(&m_cashAwardRecent, &m_cashAwardTimer), std::make_pair(&m_experienceAwardRecent, &m_experienceAwardTimer),
			 std::make_pair(&m_actionPointRecent, &m_actionPointTimer)})
		if (*recent && timer->updateNoReset(elapsedTime))
		{
			timer->reset();
			*recent = false;
		}
}

// ----------------------------------------------------------------------

void ActiveCharacterUiHelper::follow(std::shared_ptr<Object> const & player)
{
	// The player is stored even when null, so later label reads see no player; only a real player
	// gets subscriptions.
	m_player = player;
	if (!m_player)
		return;
	ActionPointsChangedEvent::get().subscribe(*m_player, this, &ActiveCharacterUiHelper::onActionPointsChanged);
	MissionIterationCompletedEvent::get().subscribe(*m_player, this, &ActiveCharacterUiHelper::onMissionIterationCompleted);
	PlayerAdvancedLevelEvent::get().subscribe(*m_player, this, &ActiveCharacterUiHelper::onPlayerAdvancedLevel);
}

void ActiveCharacterUiHelper::unfollow()
{
	if (m_player)
	{
		ActionPointsChangedEvent::get().unsubscribe(*m_player, this, &ActiveCharacterUiHelper::onActionPointsChanged);
		MissionIterationCompletedEvent::get().unsubscribe(*m_player, this, &ActiveCharacterUiHelper::onMissionIterationCompleted);
		PlayerAdvancedLevelEvent::get().unsubscribe(*m_player, this, &ActiveCharacterUiHelper::onPlayerAdvancedLevel);
	}
	// The reset comes after the unsubscriptions because they need the object.
	m_player.reset();
}

void ActiveCharacterUiHelper::rebuildLevelCampaigns()
{
	m_levelCampaigns.clear();
	std::vector<CrcString> names;
	// With no player, the campaigns for level 0 are listed.
	DungeonCategoryMissionsTable::getCategoryNamesForLevel(m_player ? GetLevelQuery::query(*m_player, 0) : 0, names);
	for (CrcString const & name : names)
		m_levelCampaigns.push_back(makeEntry(name));
}

void ActiveCharacterUiHelper::rebuildMissionCampaigns(MissionProgress const * const progress)
{
	m_missionCampaigns.clear();
	if (!progress || !m_player)
		return;
	std::shared_ptr<MissionTemplate const> const mission = progress->getMissionTemplate();
	// Only a mission whose completed iterations equal its total counts; otherwise the list stays
	// empty.
	if (!mission || progress->getNumberOfIterationsCompleted() != mission->getNumberOfIterations())
		return;
	DungeonCategoryMissionsTable::MissionRank const rank = DungeonCategoryMissionsTable::getMissionRank(mission->FileResource::getName());
	// The mission must belong to rank 1 of some campaign, and that rank must be finished.
	if (rank.campaign.isEmpty() || rank.rank != 1 || !isFirstRankFinished(*m_player, rank.campaign))
		return;
	std::vector<CrcString> names;
	// The admin answer from the local UI context, false by default, is passed on to the name
	// lookup.
	DungeonCategoryMissionsTable::getCategoryNames(names, IsAdminQuery::query(UiParameterTable::getLocalEventContext(), false));
	// Keeps only the campaigns whose requirement is the campaign just finished.
	for (CrcString const & name : names)
		if (DungeonCategoryMissionsTable::getCampaignRequirement(name) == rank.campaign)
			m_missionCampaigns.push_back(makeEntry(name));
}

void ActiveCharacterUiHelper::rebuildMissionCampaignsFromLastMission()
{
	std::shared_ptr<MissionProgress> record;
	if (m_player)
	{
		// An empty mission name leaves record null, so the mission list ends up empty.
		CrcString const mission = GetMostRecentlyCompletedMissionIterationQuery::ask(*m_player, GetMostRecentlyCompletedMissionIterationQuery::Answer()).mission;
		if (!mission.isEmpty())
			record = GetMissionProgressQuery::ask(*m_player, mission);
	}
	rebuildMissionCampaigns(record.get());
}

void ActiveCharacterUiHelper::activate(std::vector<CampaignEntry> const & entries, int32 const index)
{
	CampaignEntry const * const found = entryAt(entries, index);
	if (!found || !m_player)
		return;
	// Held: the events may rebuild the lists.
	std::shared_ptr<Object> const player = m_player;
	CrcString const campaign = found->name;
	// The rank defaults to 1 when the player gives no answer.
	int32 const rank = GetDungeonCategoryRankQuery::ask(*player, campaign, 1);
	CampaignSelectedEvent::fire(*player, campaign, rank);
	// Fired after the selection event, naming the status window "lobby_host".
	ShowStatusWindowEvent::fire(*player, "lobby_host", std::string(), CrcString(), 0);
}

std::shared_ptr<UiImage const> ActiveCharacterUiHelper::getSkillImage(CrcString const & skillName)
{
	std::map<CrcString, std::shared_ptr<UiImage const>>::const_iterator const found = m_skillIcons.find(skillName);
	// Cached results, null images included, are returned without a new fetch.
	if (found != m_skillIcons.end())
		return found->second;
	std::shared_ptr<UiImage const> image;
	if (std::shared_ptr<Skill const> const skill = SkillList::fetch(skillName))
		if (!skill->getIcon().isEmpty())
			if (std::shared_ptr<Icon const> const icon = IconList::fetch(skill->getIcon()))
				image = icon->getImage();
	// A null image is stored too, so a skill without an icon is looked up only once.
	m_skillIcons.emplace(skillName, image);
	return image;
}

// ----------------------------------------------------------------------

void ActiveCharacterUiHelper::onRewardEffectCompleted(int32 const kind)
{
	// Kind 0 is cash and kind 1 is experience; other kinds are ignored. Resetting the timer
	// restarts the full duration even when the flag was already up.
	if (kind == 0)
	{
		m_cashAwardRecent = true;
		m_cashAwardTimer.reset();
	}
	else if (kind == 1)
	{
		m_experienceAwardRecent = true;
		m_experienceAwardTimer.reset();
	}
}

void ActiveCharacterUiHelper::onPlayerChanged(std::shared_ptr<Object> const & player)
{
	// The same player again changes nothing, keeping the subscriptions and the lists.
	if (player == m_player)
		return;
	unfollow();
	follow(player);
	rebuildMissionCampaignsFromLastMission();
	rebuildLevelCampaigns();
}

void ActiveCharacterUiHelper::onActionPointsChanged(uint32 const points, uint32 const previous, Timestamp const & /*previousTime*/, Timestamp const & /*nextTime*/)
{
	// Only a gain raises the flag; spending or no change leaves it as it is.
	if (points <= previous)
		return;
	m_actionPointRecent = true;
	m_actionPointTimer.reset();
}

void ActiveCharacterUiHelper::onMissionIterationCompleted(std::shared_ptr<MissionProgress> const & progress, bool /*fromReadyState*/)
{
	// Each completed iteration replaces the mission list, and empties it when this mission unlocks
	// nothing.
	rebuildMissionCampaigns(progress.get());
}

void ActiveCharacterUiHelper::onPlayerAdvancedLevel()
{
	rebuildLevelCampaigns();
}
