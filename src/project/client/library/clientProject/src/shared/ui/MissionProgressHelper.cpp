/*
 * Wraps one MissionProgress record and its template for the UI: names, icons, rewards, timers,
 * unlock and affordability checks, and each choice's loot lists. Every getter falls back to empty
 * text, a null icon or zero when the record or its template is missing. The constructor resolves
 * icons, reward items and activation effects once, and makes one IterationChoice per template
 * choice; each choice holds a raw back pointer to the helper and must not outlive it. Player level
 * and action points are read at most once per frame per player through the shared
 * PlayerFrameValues. The progress text and the awarded loot item are cached and rebuilt only when
 * their inputs change. Requests to the zone service go through sendRequest, which checks the
 * record's state before sending.
 */
#include "shared/ui/MissionProgressHelper.h"

#include "shared/core/ClientGameConfig.h"
#include "shared/game/DynamicData.h"
#include "shared/game/SessionEvents.h"
#include "shared/game/SocialManagerFriendsViews.h"
#include "shared/mission/MissionProgressEvents.h"

#include "shared/dungeon/DungeonCategoryMissionsTable.h"
#include "shared/dungeon/DungeonTable.h"
#include "shared/inventory/ItemRarityTable.h"
#include "shared/inventory/ItemTemplate.h"
#include "shared/inventory/ItemTemplateList.h"
#include "shared/loot/LevelLootTable.h"
#include "shared/loot/LevelLootTableList.h"
#include "shared/loot/LootTable.h"
#include "shared/message/MissionMessages.h"
#include "shared/mission/MissionProgress.h"
#include "shared/mission/MissionTypeTable.h"
#include "shared/player/PlayerEvents.h"

#include "shared/core/Os.h"
#include "shared/event/EventContext.h"
#include "shared/file/FileSystem.h"
#include "shared/icon/Icon.h"
#include "shared/icon/IconList.h"
#include "shared/object/Object.h"
#include "shared/object/ObjectTemplate.h"
#include "shared/object/ObjectTemplateList.h"
#include "shared/resource/ResourceList.h"

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <limits>

namespace MissionProgressHelperNamespace
{
	// Key of the list that gathers every item of every rarity.
	CrcString const cs_anyRarity("any");
	// This and the next empty values have static storage, so getters can return them by reference
	// safely.
	std::string const cs_noProgressText;
	std::shared_ptr<Icon const> const cs_noProgressIcon;
	std::shared_ptr<ItemTemplate const> const cs_noProgressItem;
	std::shared_ptr<ObjectTemplate const> const cs_noActivationEffect;
	std::shared_ptr<MissionProgress> const cs_noProgressRecord;
	// Fallback format: one decimal place and a percent sign, so 0.125 shows as "12.5%".
	char const * const cs_defaultChanceFormat = "%.1f%%";

	enum ProgressRequest
	{
		PR_buyOffTimer,
		PR_completeIteration,
		PR_buyIteration
	};

	// A format from the configuration is used only when it takes exactly one floating-point
	// number and nothing else, so that a bad entry cannot read past the arguments.
	bool isOneFloatFormat(std::string const & format)
	{
		// Walks every "%": "%%" is a literal and is skipped, then come optional flags, a width of
		// at most two digits, and a precision of at most two digits, and the conversion must be
		// one of f F e E g G. For example "%.2f%%" has one conversion and is accepted. "%d%%",
		// "%lf", "%100f" and "%.1f of %.1f" are rejected, and so is an empty format, which has no
		// conversions.
		int conversions = 0;
		for (size_t i = 0; i < format.size(); ++i)
		{
			if (format[i] != '%')
				continue;
			++i;
			if (i < format.size() && format[i] == '%')
				continue;
			while (i < format.size() && std::string_view("-+ #0").find(format[i]) != std::string_view::npos)
				++i;
			size_t digits = 0;
			while (i < format.size() && format[i] >= '0' && format[i] <= '9' && ++digits <= 2)
				++i;
			if (i < format.size() && format[i] == '.')
			{
				++i;
				digits = 0;
				while (i < format.size() && format[i] >= '0' && format[i] <= '9' && ++digits <= 2)
					++i;
			}
			// Also catches a "%" at the very end of the format, where i has already run past the
			// last character.
			if (i >= format.size() || std::string_view("fFeEgG").find(format[i]) == std::string_view::npos)
				return false;
			++conversions;
		}
		return conversions == 1;
	}

	std::string formatChance(float const fraction)
	{
		std::string const & configured = ClientGameConfig::getPercentFormat();
		char const * const format = isOneFloatFormat(configured) ? configured.c_str() : cs_defaultChanceFormat;
		char text[128];
		// The fraction is turned into a percentage before formatting, so 0.5 prints as 50 under
		// the configured format. Output longer than the buffer is cut off by snprintf.
		std::snprintf(text, sizeof(text), format, static_cast<double>(fraction) * 100.0);
		return text;
	}

	std::shared_ptr<Icon const> fetchProgressIcon(CrcString const & name)
	{
		// An empty name gives a null icon without asking the icon list.
		return name.isEmpty() ? nullptr : IconList::fetch(name);
	}

	// The item named by a reward: empty for no name or no file.
	std::shared_ptr<ItemTemplate const> fetchRewardItem(CrcString const & name)
	{
		// Checking that the file exists first means a reward naming a missing file yields null
		// rather than reaching ItemTemplateList::fetch.
		if (name.isEmpty() || !FileSystem::exists(name))
			return nullptr;
		return ItemTemplateList::fetch(name);
	}

	int32 clampRewardToInt32(int64 const value)
	{
		// Sums are made in 64 bits and clamped afterwards. For example 2,000,000,000 plus
		// 500,000,000 gives 2,147,483,647 instead of wrapping negative.
		return static_cast<int32>(std::clamp<int64>(value, std::numeric_limits<int32>::min(), std::numeric_limits<int32>::max()));
	}

	int32 lootPlayerLevel(Object * const player)
	{
		// Level 1 is used both when there is no player and as the query's default.
		return player ? GetLevelQuery::query(*player, 1) : 1;
	}

	// Shared fallback for an out-of-range index. With a null helper, every getter on it gives an
	// empty answer and activate returns false. It is one mutable static for all helpers.
	MissionProgressHelper::IterationChoice & emptyChoice()
	{
		static MissionProgressHelper::IterationChoice s_choice(nullptr, 0);
		return s_choice;
	}

	// Shared fallback entry with no item, so its texts are empty and its icon is null.
	MissionProgressHelper::LootItemEntry & emptyEntry()
	{
		static MissionProgressHelper::LootItemEntry s_entry;
		return s_entry;
	}

	std::string const & unknownRarityChanceText()
	{
		// Formatted once, on first use, under the format configured at that moment.
		static std::string const s_text = formatChance(0.0f);
		return s_text;
	}
}

using namespace MissionProgressHelperNamespace;

// ======================================================================

MissionProgressHelper::LootItemEntry::LootItemEntry() :
	m_item(),
	m_icon(),
	m_requirementsText(),
	m_chanceText()
{
}

// The icon is resolved once here. The requirements text is made on request instead, because it
// depends on the player.
MissionProgressHelper::LootItemEntry::LootItemEntry(std::shared_ptr<ItemTemplate const> const & item, std::string const & chanceText) :
	m_item(item),
	m_icon(item ? fetchProgressIcon(item->getIcon()) : nullptr),
	m_requirementsText(),
	m_chanceText(chanceText)
{
}

std::shared_ptr<ItemTemplate const> const & MissionProgressHelper::LootItemEntry::getItem() const
{
	return m_item;
}

std::string const & MissionProgressHelper::LootItemEntry::getName() const
{
	return m_item ? m_item->getName() : cs_noProgressText;
}

std::string const & MissionProgressHelper::LootItemEntry::getDescription() const
{
	return m_item ? m_item->getDescription() : cs_noProgressText;
}

std::string const & MissionProgressHelper::LootItemEntry::getExpandedDescription() const
{
	return m_item ? m_item->getExpandedDescription() : cs_noProgressText;
}

std::shared_ptr<Icon const> const & MissionProgressHelper::LootItemEntry::getIcon() const
{
	return m_icon;
}

std::string const & MissionProgressHelper::LootItemEntry::getChanceText() const
{
	return m_chanceText;
}

// Rebuilt into the member on every call. The returned reference stays valid until the next call on
// the same entry.
std::string const & MissionProgressHelper::LootItemEntry::getRequirementsText(Object * const player)
{
	m_requirementsText.clear();
	if (m_item && player)
		m_item->formatRequirements(m_requirementsText, *player, ClientGameConfig::getRequirementMetColor(), ClientGameConfig::getRequirementUnmetColor());
	return m_requirementsText;
}

// ======================================================================

MissionProgressHelper::IterationChoice::IterationChoice(MissionProgressHelper const * const helper, int32 const index) :
	m_helper(helper),
	m_index(index),
	m_itemRewardIcon(),
	m_itemRewardName(),
	m_lootByRarity(),
	m_rarityChanceTexts(),
	m_lootLevel(-1)
{
	// The record is null when there is no helper or no template. Nothing is built then, and
	// m_lootLevel stays -1.
	if (MissionTemplate::IterationChoice const * const record = getRecord())
	{
		if (std::shared_ptr<ItemTemplate const> const item = fetchRewardItem(record->getIterationReward().getItem()))
		{
			m_itemRewardIcon = fetchProgressIcon(item->getIcon());
			m_itemRewardName = item->getName();
		}
		// The helper is still inside its own constructor at this point. buildLootLists uses only
		// the helper's session and template, and both are already set.
		buildLootLists();
	}
}

MissionTemplate::IterationChoice const * MissionProgressHelper::IterationChoice::getRecord() const
{
	MissionTemplate const * const missionTemplate = m_helper ? m_helper->getTemplate() : nullptr;
	// m_index comes from the helper's loop over the template's choice count, so it is in range for
	// the template the choice was built with.
	return missionTemplate ? &missionTemplate->getIterationChoice(m_index) : nullptr;
}

int32 MissionProgressHelper::IterationChoice::getIndex() const
{
	return m_index;
}

std::string const & MissionProgressHelper::IterationChoice::getName() const
{
	MissionTemplate::IterationChoice const * const record = getRecord();
	return record ? record->getName() : cs_noProgressText;
}

TimeSpan MissionProgressHelper::IterationChoice::getDuration() const
{
	MissionTemplate::IterationChoice const * const record = getRecord();
	return record ? record->getDuration() : TimeSpan();
}

int32 MissionProgressHelper::IterationChoice::getRewardWithMission(int32 const choiceAmount, int32 const missionAmount) const
{
	MissionTemplate const * const missionTemplate = m_helper->getTemplate();
	int64 amount = choiceAmount;
	// The mission reward is added only when this iteration would be the last. With 3 iterations
	// and 2 done, 3 == 2 + 1, so the mission amount is included.
	if (missionTemplate->getNumberOfIterations() == static_cast<int64>(m_helper->getIterationsCompleted()) + 1)
		amount += missionAmount;
	return clampRewardToInt32(amount);
}

int32 MissionProgressHelper::IterationChoice::getCashReward() const
{
	MissionTemplate::IterationChoice const * const record = getRecord();
	if (!record)
		return 0;
	return getRewardWithMission(record->getIterationReward().getCash(), m_helper->getTemplate()->getMissionReward().getCash());
}

int32 MissionProgressHelper::IterationChoice::getExperienceReward() const
{
	MissionTemplate::IterationChoice const * const record = getRecord();
	if (!record)
		return 0;
	return getRewardWithMission(record->getIterationReward().getExperience(), m_helper->getTemplate()->getMissionReward().getExperience());
}

bool MissionProgressHelper::IterationChoice::hasItemReward() const
{
	MissionTemplate::IterationChoice const * const record = getRecord();
	// True whenever a name is set, even if the file is missing and the icon and name were left
	// empty.
	return record && !record->getIterationReward().getItem().isEmpty();
}

std::shared_ptr<Icon const> const & MissionProgressHelper::IterationChoice::getItemRewardIcon() const
{
	return m_itemRewardIcon;
}

std::string const & MissionProgressHelper::IterationChoice::getItemRewardName() const
{
	return m_itemRewardName;
}

void MissionProgressHelper::IterationChoice::buildLootLists()
{
	m_lootByRarity.clear();
	m_rarityChanceTexts.clear();
	std::shared_ptr<Object> const player = m_helper ? m_helper->getPlayer() : nullptr;
	// The level is recorded before the early returns. Otherwise refreshLootLists would rebuild on
	// every call for a choice with no loot table.
	m_lootLevel = lootPlayerLevel(player.get());
	MissionTemplate::IterationChoice const * const record = getRecord();
	if (!record || record->getLevelLootTable().isEmpty())
		return;
	std::shared_ptr<LevelLootTable const> const levelTable = LevelLootTableList::fetch(record->getLevelLootTable());
	std::shared_ptr<LootTable const> const lootTable = levelTable ? levelTable->getLootTable(m_lootLevel) : nullptr;
	if (!lootTable)
		return;
	std::vector<LootTable::ItemDropChance> chances;
	lootTable->getItemDropChances(chances);
	// Sums each rarity's drop chances. Two common items at 0.10 and 0.05 give a common list of two
	// entries and a common text of "15.0%" under the default format. Both items also go into the
	// "any" list.
	std::map<CrcString, float> totals;
	for (LootTable::ItemDropChance const & chance : chances)
	{
		// Drops without an item are left out of both the lists and the totals.
		if (!chance.item)
			continue;
		CrcString const & rarity = ItemRarityTable::getRarityName(chance.item->getRarity());
		std::string const chanceText = formatChance(chance.chance);
		m_lootByRarity[rarity].emplace_back(chance.item, chanceText);
		m_lootByRarity[cs_anyRarity].emplace_back(chance.item, chanceText);
		totals[rarity] += chance.chance;
	}
	// Only real rarities get a total. Asking for "any" falls through to the unknown-rarity text.
	for (auto const & [rarity, total] : totals)
		m_rarityChanceTexts[rarity] = formatChance(total);
}

void MissionProgressHelper::IterationChoice::refreshLootLists()
{
	if (!m_helper)
		return;
	std::shared_ptr<Object> const player = m_helper->getPlayer();
	// Rebuilds only when the player's level has moved since the last build. A missing player
	// counts as level 1.
	if (lootPlayerLevel(player.get()) != m_lootLevel)
		buildLootLists();
}

int32 MissionProgressHelper::IterationChoice::getLootItemCount(CrcString const & rarity)
{
	refreshLootLists();
	std::map<CrcString, std::vector<LootItemEntry>>::const_iterator const found = m_lootByRarity.find(rarity);
	return found == m_lootByRarity.end() ? 0 : static_cast<int32>(found->second.size());
}

MissionProgressHelper::LootItemEntry & MissionProgressHelper::IterationChoice::getLootItem(CrcString const & rarity, int32 const index)
{
	refreshLootLists();
	std::map<CrcString, std::vector<LootItemEntry>>::iterator const found = m_lootByRarity.find(rarity);
	// A missing rarity or an index out of range gives the shared empty entry.
	if (found == m_lootByRarity.end() || index < 0 || static_cast<size_t>(index) >= found->second.size())
		return emptyEntry();
	return found->second[static_cast<size_t>(index)];
}

std::string const & MissionProgressHelper::IterationChoice::getRarityChanceText(CrcString const & rarity)
{
	refreshLootLists();
	std::map<CrcString, std::string>::const_iterator const found = m_rarityChanceTexts.find(rarity);
	return found == m_rarityChanceTexts.end() ? unknownRarityChanceText() : found->second;
}

bool MissionProgressHelper::IterationChoice::activate() const
{
	if (!m_helper || !getRecord())
		return false;
	std::shared_ptr<DynamicData> const session = m_helper->getSession();
	std::shared_ptr<Object> const player = session ? session->getPlayer() : nullptr;
	// An unavailable mission sends nothing. isAvailable covers the record's state, the unlock and
	// the action-point cost.
	if (!player || !m_helper->isAvailable())
		return false;
	// Read before the access check. isDungeonAccessible passes any mission without a dungeon, so
	// those still reach the message.
	bool const dungeon = m_helper->hasDungeon();
	if (!m_helper->isDungeonAccessible(session.get()))
		return false;
	SendMessageToZoneServiceEvent::fire(*player, ActivateMissionMessage(m_helper->getTemplateName().getCrc(), m_index, session->isSinglePlayerMode()));
	// A mission without a dungeon has its message sent but reports false. Only a dungeon
	// activation marks the session as awaiting the player and returns true.
	if (!dungeon)
		return false;
	session->setAwaitingPlayer(true);
	return true;
}

int32 MissionProgressHelper::IterationChoice::getLootLevel() const
{
	return m_lootLevel;
}

// ======================================================================

bool MissionProgressHelper::hasDungeonAccess(DynamicData & session, CrcString const & dungeon)
{
	// No session context means no access. The query's own default is also false.
	std::shared_ptr<LocalEventContext> const & context = session.getSessionContext();
	return context && HasDungeonAccessQuery::query(*context, dungeon.getCrc(), false);
}

bool MissionProgressHelper::isDungeonAccessible(DynamicData * const session) const
{
	// A mission without a dungeon is accessible even with a null session.
	return !hasDungeon() || (session && hasDungeonAccess(*session, getDungeonName()));
}

std::string const & MissionProgressHelper::getDungeonAccessText(DynamicData const * const session, bool const label) const
{
	// Empty text when there is no dungeon, no session or no context.
	if (!hasDungeon() || !session || !session->getSessionContext())
		return cs_noProgressText;
	uint32 const dungeon = getDungeonName().getCrc();
	EventContextOwner & context = *session->getSessionContext();
	// label selects the notification label query; otherwise the notification text query is used.
	// Either falls back to empty text.
	return label ? GetDungeonAccessNotificationLabelQuery::query(context, dungeon, cs_noProgressText) : GetDungeonAccessNotificationTextQuery::query(context, dungeon, cs_noProgressText);
}

CrcString const & MissionProgressHelper::getAnyRarity()
{
	return cs_anyRarity;
}

// Without frameValues, the helper gets a cache of its own. Passing the same object to many helpers
// lets them share one read per frame.
MissionProgressHelper::MissionProgressHelper(std::shared_ptr<MissionProgress> const & progress, std::shared_ptr<DynamicData> const & session, std::shared_ptr<PlayerFrameValues> const & frameValues) :
	m_progress(progress),
	m_session(session),
	m_sessionPointer(session.get()),
	m_templateName(),
	m_socialManager(),
	m_icon(),
	m_typeBackground(),
	m_percentageText(),
	m_percentageCompleted(0),
	m_percentageRequired(0),
	m_missionItemRewardIcon(),
	m_missionItemRewardName(),
	m_iterationActivationEffect(),
	m_finalActivationEffect(),
	m_friendsView(),
	m_choices(),
	m_awardedItem(),
	m_awardedItemCrc(0),
	m_frameValues(frameValues ? frameValues : std::make_shared<PlayerFrameValues>())
{
	MissionTemplate const * const missionTemplate = getTemplate();
	if (!missionTemplate)
		return;
	m_templateName = missionTemplate->FileResource::getName();
	// Holds the template's resource for the rest of the constructor while the dependent files
	// below are fetched.
	ResourceList::AutoFetch const bracket(m_templateName);
	m_icon = fetchProgressIcon(missionTemplate->getIcon());
	m_typeBackground = fetchProgressIcon(MissionTypeTable::getMissionType(missionTemplate->getType()).getBackground());
	if (std::shared_ptr<ItemTemplate const> const item = fetchRewardItem(missionTemplate->getMissionReward().getItem()))
	{
		m_missionItemRewardIcon = fetchProgressIcon(item->getIcon());
		m_missionItemRewardName = item->getName();
	}
	if (!missionTemplate->getIterationActivationEffect().isEmpty())
		m_iterationActivationEffect = ObjectTemplateList::fetch(missionTemplate->getIterationActivationEffect());
	if (!missionTemplate->getFinalActivationEffect().isEmpty())
		m_finalActivationEffect = ObjectTemplateList::fetch(missionTemplate->getFinalActivationEffect());
	// Made only for dungeon missions. m_socialManager is kept beside the view, and the view is
	// built on *m_socialManager.
	if (session && session->getSocialManager() && missionTemplate->hasDungeon())
	{
		m_socialManager = session->getSocialManager();
		m_friendsView = std::make_unique<SocialManager::FriendsInMissionView>(*m_socialManager, m_templateName);
	}
	// Each choice gets this helper as a raw back pointer.
	for (int i = 0; i < missionTemplate->getNumberOfChoices(); ++i)
		m_choices.push_back(std::make_shared<IterationChoice>(this, i));
}

MissionProgressHelper::~MissionProgressHelper()
{
	// The choices and the friends view are destroyed first, regardless of member declaration
	// order, so neither sees the helper's other members destroyed before it.
	m_choices.clear();
	m_friendsView.reset();
}

MissionTemplate const * MissionProgressHelper::getTemplate() const
{
	return m_progress ? m_progress->getMissionTemplate().get() : nullptr;
}

std::shared_ptr<DynamicData> MissionProgressHelper::getSession() const
{
	// The session is held weakly, so this returns null once the session is gone.
	return m_session.lock();
}

std::shared_ptr<Object> MissionProgressHelper::getPlayer() const
{
	std::shared_ptr<DynamicData> const session = m_session.lock();
	return session ? session->getPlayer() : nullptr;
}

Object * MissionProgressHelper::findPlayer() const
{
	// No counts taken: the rows ask this for every label, and a session not yet expired holds
	// its player through the call.
	return m_sessionPointer && !m_session.expired() ? m_sessionPointer->getPlayer().get() : nullptr;
}

std::shared_ptr<MissionProgress> const & MissionProgressHelper::getProgress() const
{
	return m_progress;
}

CrcString const & MissionProgressHelper::getTag() const
{
	static CrcString const s_none;
	return m_progress ? m_progress->getMissionTag() : s_none;
}

CrcString const & MissionProgressHelper::getTemplateName() const
{
	return m_templateName;
}

std::string const & MissionProgressHelper::getName() const
{
	MissionTemplate const * const missionTemplate = getTemplate();
	return missionTemplate ? missionTemplate->getName() : cs_noProgressText;
}

std::string const & MissionProgressHelper::getDescription() const
{
	MissionTemplate const * const missionTemplate = getTemplate();
	return missionTemplate ? missionTemplate->getDescription() : cs_noProgressText;
}

std::string const & MissionProgressHelper::getIterationSuccessDescription() const
{
	MissionTemplate const * const missionTemplate = getTemplate();
	return missionTemplate ? missionTemplate->getIterationSuccessDescription() : cs_noProgressText;
}

std::string const & MissionProgressHelper::getMissionSuccessDescription() const
{
	MissionTemplate const * const missionTemplate = getTemplate();
	return missionTemplate ? missionTemplate->getMissionSuccessDescription() : cs_noProgressText;
}

std::string const & MissionProgressHelper::getTypeName() const
{
	MissionTemplate const * const missionTemplate = getTemplate();
	return missionTemplate ? MissionTypeTable::getMissionType(missionTemplate->getType()).getName().getStdString() : cs_noProgressText;
}

std::string const & MissionProgressHelper::getTypeVerb() const
{
	MissionTemplate const * const missionTemplate = getTemplate();
	return missionTemplate ? MissionTypeTable::getMissionType(missionTemplate->getType()).getVerb().getStdString() : cs_noProgressText;
}

std::shared_ptr<Icon const> const & MissionProgressHelper::getIcon() const
{
	return m_icon;
}

std::shared_ptr<Icon const> const & MissionProgressHelper::getTypeBackground() const
{
	return m_typeBackground;
}

std::shared_ptr<Icon const> const & MissionProgressHelper::getMissionItemRewardIcon() const
{
	return m_missionItemRewardIcon;
}

std::string const & MissionProgressHelper::getMissionItemRewardName() const
{
	return m_missionItemRewardName;
}

bool MissionProgressHelper::hasMissionItemReward() const
{
	MissionTemplate const * const missionTemplate = getTemplate();
	return missionTemplate && !missionTemplate->getMissionReward().getItem().isEmpty();
}

int32 MissionProgressHelper::getActionPointCost() const
{
	MissionTemplate const * const missionTemplate = getTemplate();
	return missionTemplate ? missionTemplate->getActionPointCost() : 0;
}

MissionProgressHelper::PlayerFrameValues const & MissionProgressHelper::readPlayerValues(Object & player) const
{
	// The method is const but writes through the shared pointer. The cache is keyed by player
	// address and frame number: twenty rows asking within one frame cost one level query and one
	// action-point query.
	PlayerFrameValues & values = *m_frameValues;
	uint32 const frame = Os::getFrameNumber();
	if (values.player != &player || values.frame != frame)
	{
		values.player = &player;
		values.frame = frame;
		values.level = GetLevelQuery::query(player, 1);
		values.actionPoints = GetActionPointsQuery::ask(player, 0);
	}
	return values;
}

bool MissionProgressHelper::isActionPointCostAffordable() const
{
	Object * const player = findPlayer();
	return getTemplate() && player && readPlayerValues(*player).actionPoints >= getActionPointCost();
}

bool MissionProgressHelper::isAvailable() const
{
	// Requires state 0, the same test isIdle makes. Both the unlock and the action-point cost must
	// pass.
	if (!getTemplate() || m_progress->getState() != 0)
		return false;
	Object * const player = findPlayer();
	if (!player)
		return false;
	PlayerFrameValues const & values = readPlayerValues(*player);
	return DungeonCategoryMissionsTable::isMissionUnlocked(*player, m_templateName, *m_progress, values.level) && values.actionPoints >= getActionPointCost();
}

bool MissionProgressHelper::areRequirementsCompleted() const
{
	Object * const player = findPlayer();
	return getTemplate() && player && DungeonCategoryMissionsTable::isMissionUnlocked(*player, m_templateName, *m_progress, readPlayerValues(*player).level);
}

int32 MissionProgressHelper::getLevelRequirement() const
{
	MissionTemplate const * const missionTemplate = getTemplate();
	// Without a template the requirement reads as level 1.
	return missionTemplate ? missionTemplate->getLevelRequirement() : 1;
}

bool MissionProgressHelper::isLevelRequirementMet() const
{
	Object * const player = findPlayer();
	return getTemplate() && player && readPlayerValues(*player).level >= getLevelRequirement();
}

bool MissionProgressHelper::isIdle() const
{
	return !m_progress || m_progress->getState() == 0;
}

bool MissionProgressHelper::isWaiting() const
{
	return m_progress && m_progress->isWaiting();
}

bool MissionProgressHelper::isReadyForCompletion() const
{
	return m_progress && m_progress->isReadyToComplete();
}

bool MissionProgressHelper::isFailed() const
{
	return m_progress && m_progress->getState() == 4;
}

bool MissionProgressHelper::isCompleted() const
{
	MissionTemplate const * const missionTemplate = getTemplate();
	// Uses >=, so a record past its count still counts as completed. isAtRequiredIterations below
	// needs exact equality.
	return missionTemplate && m_progress->getNumberOfIterationsCompleted() >= missionTemplate->getNumberOfIterations();
}

bool MissionProgressHelper::isAtRequiredIterations() const
{
	MissionTemplate const * const missionTemplate = getTemplate();
	return missionTemplate && m_progress->getNumberOfIterationsCompleted() == missionTemplate->getNumberOfIterations();
}

bool MissionProgressHelper::willIterationCompleteMission() const
{
	MissionTemplate const * const missionTemplate = getTemplate();
	// The cast keeps the + 1 from overflowing.
	return missionTemplate && missionTemplate->getNumberOfIterations() == static_cast<int64>(m_progress->getNumberOfIterationsCompleted()) + 1;
}

int32 MissionProgressHelper::getIterationsCompleted() const
{
	return getTemplate() ? m_progress->getNumberOfIterationsCompleted() : 0;
}

int32 MissionProgressHelper::getIterationsRequired() const
{
	MissionTemplate const * const missionTemplate = getTemplate();
	return missionTemplate ? missionTemplate->getNumberOfIterations() : 0;
}

float MissionProgressHelper::getProgressRatio() const
{
	MissionTemplate const * const missionTemplate = getTemplate();
	if (!missionTemplate)
		return 0.0f;
	// Zero required iterations reads as fully done instead of dividing by zero.
	if (missionTemplate->getNumberOfIterations() == 0)
		return 1.0f;
	float const ratio = static_cast<float>(m_progress->getNumberOfIterationsCompleted()) / static_cast<float>(missionTemplate->getNumberOfIterations());
	// Clamped, so 5 done of 4 shows 1.0.
	return std::clamp(ratio, 0.0f, 1.0f);
}

std::string const & MissionProgressHelper::getProgressPercentageText()
{
	// Pages ask every frame; the text is made again only when the counts it comes from moved
	// (without a template it reads as none of one done: 0).
	MissionTemplate const * const missionTemplate = getTemplate();
	int32 const completed = missionTemplate ? m_progress->getNumberOfIterationsCompleted() : 0;
	int32 const required = missionTemplate ? missionTemplate->getNumberOfIterations() : 1;
	// The empty check makes the first call build the text. "%.0f" rounds, so 1 of 3 gives "33%"
	// and 2 of 3 gives "67%"; without a template the ratio is 0, giving "0%".
	if (m_percentageText.empty() || completed != m_percentageCompleted || required != m_percentageRequired)
	{
		char text[32];
		std::snprintf(text, sizeof(text), "%.0f%%", static_cast<double>(getProgressRatio()) * 100.0);
		m_percentageText = text;
		m_percentageCompleted = completed;
		m_percentageRequired = required;
	}
	return m_percentageText;
}

bool MissionProgressHelper::hasDungeon() const
{
	MissionTemplate const * const missionTemplate = getTemplate();
	return missionTemplate && missionTemplate->hasDungeon();
}

CrcString const & MissionProgressHelper::getDungeonName() const
{
	static CrcString const s_none;
	MissionTemplate const * const missionTemplate = getTemplate();
	return missionTemplate ? missionTemplate->getDungeon() : s_none;
}

bool MissionProgressHelper::hasMultiplayerDungeon() const
{
	// Multiplayer means the dungeon's player limit is above one.
	return hasDungeon() && DungeonTable::getDungeonByName(getDungeonName()).getPlayerLimit() > 1;
}

int32 MissionProgressHelper::getNumberFriendsInDungeon() const
{
	return m_friendsView ? static_cast<int32>(m_friendsView->getList().size()) : 0;
}

int32 MissionProgressHelper::getIterationChoiceIndex() const
{
	return m_progress ? m_progress->getIterationChoiceIndex() : 0;
}

int32 MissionProgressHelper::getIterationChoiceCount() const
{
	MissionTemplate const * const missionTemplate = getTemplate();
	return missionTemplate ? missionTemplate->getNumberOfChoices() : 0;
}

MissionProgressHelper::IterationChoice & MissionProgressHelper::getIterationChoice(int32 index) const
{
	// An index of -1 selects the record's current choice.
	if (index == -1)
		index = getIterationChoiceIndex();
	if (index < 0 || static_cast<size_t>(index) >= m_choices.size())
		return emptyChoice();
	return *m_choices[static_cast<size_t>(index)];
}

MissionProgressHelper::IterationChoice & MissionProgressHelper::getCurrentIterationChoice() const
{
	return getIterationChoice(getIterationChoiceIndex());
}

int32 MissionProgressHelper::getCurrentChoiceRecordIndex() const
{
	int32 const index = getIterationChoiceIndex();
	// An index out of range falls back to record 0, so the timer and reward getters always read a
	// valid choice record.
	return index <= 0 || index >= getIterationChoiceCount() ? 0 : index;
}

std::shared_ptr<ObjectTemplate const> const & MissionProgressHelper::getActivationEffect() const
{
	if (!getTemplate())
		return cs_noActivationEffect;
	// The final effect is shown when this iteration would finish the mission, using the same
	// look-ahead as IterationChoice's rewards.
	return willIterationCompleteMission() ? m_finalActivationEffect : m_iterationActivationEffect;
}

TimeSpan MissionProgressHelper::getTimeRemaining() const
{
	MissionTemplate const * const missionTemplate = getTemplate();
	if (!missionTemplate)
		return TimeSpan();
	TimeSpan const duration = missionTemplate->getIterationChoice(getCurrentChoiceRecordIndex()).getDuration();
	if (!isWaiting())
		return duration;
	// Counted in whole seconds. With a 600-second duration started 650 seconds ago, left is -50
	// and clamps to 0. When not waiting, the full duration is returned.
	TimeSpan const elapsed = Timestamp::now() - m_progress->getTimerStart();
	int64 const left = duration.getTotalSeconds() - elapsed.getTotalSeconds();
	return TimeSpan(std::max<int64>(0, left));
}

float MissionProgressHelper::getTimerProgressRatio() const
{
	MissionTemplate const * const missionTemplate = getTemplate();
	if (!missionTemplate || !isWaiting())
		return 0.0f;
	int64 const duration = missionTemplate->getIterationChoice(getCurrentChoiceRecordIndex()).getDuration().getTotalSeconds();
	// A duration under one second reads as finished, which avoids dividing by zero.
	if (duration < 1)
		return 1.0f;
	TimeSpan const elapsed = Timestamp::now() - m_progress->getTimerStart();
	return std::clamp(static_cast<float>(static_cast<double>(elapsed.getTotalSeconds()) / static_cast<double>(duration)), 0.0f, 1.0f);
}

int32 MissionProgressHelper::getTimerBuyOffPlatinumPrice() const
{
	MissionTemplate const * const missionTemplate = getTemplate();
	return missionTemplate ? missionTemplate->getIterationChoice(getCurrentChoiceRecordIndex()).getTimerBuyOffPrice() : 0;
}

bool MissionProgressHelper::canBuyOffTimer() const
{
	int32 const price = getTimerBuyOffPlatinumPrice();
	Object * const player = findPlayer();
	// A price of zero is never offered. The player must be waiting and hold at least the price in
	// platinum.
	return price > 0 && isWaiting() && player && GetPlatinumAvailableQuery::ask(*player, 0) >= price;
}

int32 MissionProgressHelper::getIterationBuyOffPlatinumPrice() const
{
	MissionTemplate const * const missionTemplate = getTemplate();
	// Only dungeon missions have an iteration buy-off price.
	return missionTemplate && missionTemplate->hasDungeon() ? missionTemplate->getIterationBuyOffPrice() : 0;
}

bool MissionProgressHelper::canBuyIteration() const
{
	int32 const price = getIterationBuyOffPlatinumPrice();
	Object * const player = findPlayer();
	return price > 0 && hasDungeon() && m_progress->getState() == 0 && player && GetPlatinumAvailableQuery::ask(*player, 0) >= price;
}

int32 MissionProgressHelper::getReward(bool const scaled, bool const cash) const
{
	MissionTemplate const * const missionTemplate = getTemplate();
	if (!missionTemplate)
		return 0;
	// Plain ints because the template's getReward fills them by reference. They are widened before
	// the mission reward is added.
	int cashAmount = 0;
	int experienceAmount = 0;
	missionTemplate->getIterationChoice(getCurrentChoiceRecordIndex()).getReward(scaled, cashAmount, experienceAmount);
	int64 amount = cash ? cashAmount : experienceAmount;
	// Unlike IterationChoice's look-ahead, this adds the mission reward once the count equals the
	// required number, after the final iteration has been handed in.
	if (isAtRequiredIterations())
		amount += cash ? missionTemplate->getMissionReward().getCash() : missionTemplate->getMissionReward().getExperience();
	return clampRewardToInt32(amount);
}

int32 MissionProgressHelper::getCashReward(bool const scaled) const
{
	return getReward(scaled, true);
}

int32 MissionProgressHelper::getExperienceReward(bool const scaled) const
{
	return getReward(scaled, false);
}

std::shared_ptr<ItemTemplate const> MissionProgressHelper::getAwardedLootItem()
{
	// A CRC of 0 means nothing was awarded.
	uint32 const crc = m_progress ? m_progress->getLootItemCrc() : 0;
	if (crc == 0)
		return nullptr;
	// Resolves again when the CRC changes. If no "itm" file matches, m_awardedItem stays null and
	// the lookup is repeated on every call.
	if (!m_awardedItem || m_awardedItemCrc != crc)
	{
		m_awardedItem.reset();
		m_awardedItemCrc = crc;
		CrcString name;
		if (FileSystem::findFileNameByCrc(crc, "itm", name))
			m_awardedItem = ItemTemplateList::fetch(name);
	}
	// Returned only when the fetched template's own name has the asked CRC.
	return m_awardedItem && m_awardedItem->FileResource::getName().getCrc() == crc ? m_awardedItem : nullptr;
}

void MissionProgressHelper::sendRequest(int const kind) const
{
	std::shared_ptr<Object> const player = getPlayer();
	// Without a player or a template, no request is sent.
	if (!player || !getTemplate())
		return;
	uint32 const missionId = m_templateName.getCrc();
	switch (kind)
	{
	case PR_buyOffTimer:
		if (isWaiting())
			SendMessageToZoneServiceEvent::fire(*player, BuyOffMissionTimerMessage(missionId));
		break;
	case PR_completeIteration:
		if (isReadyForCompletion())
		{
			SendMessageToZoneServiceEvent::fire(*player, CompleteMissionIterationMessage(missionId));
			// Completion also fires WaitingOnMissionCompletionEvent on the player once the message
			// has been sent.
			WaitingOnMissionCompletionEvent::fire(*player);
		}
		break;
	case PR_buyIteration:
		// Buying an iteration needs a dungeon mission whose record is in state 0, the same state
		// test canBuyIteration makes.
		if (hasDungeon() && m_progress->getState() == 0)
			SendMessageToZoneServiceEvent::fire(*player, BuyOffMissionIterationMessage(missionId));
		break;
	default:
		break;
	}
}

void MissionProgressHelper::buyOffTimer() const
{
	sendRequest(PR_buyOffTimer);
}

void MissionProgressHelper::completeIteration() const
{
	sendRequest(PR_completeIteration);
}

void MissionProgressHelper::buyIteration() const
{
	sendRequest(PR_buyIteration);
}
