/*
 * Answers the quest pages' "quest|" labels by reading the player's quester property, the quest
 * templates and the dungeon, campaign and quest status tables at each request. It also turns the
 * page's events into quest picks, abandon messages, reminder resets, dungeon entry and the
 * platinum vendor window. Each label is sorted through one shared row-family table: a family label
 * carries an index after its prefix, while an exact label matches whole. The current quest, which
 * most selection labels use, is the picked quest when one is set and otherwise the one the
 * session's quest query reports. Only m_pickedQuest lasts between calls.
 */
#include "shared/ui/QuestUiHelper.h"

#include "shared/game/DynamicData.h"
#include "shared/game/SessionEvents.h"
#include "shared/network/ZoneConnection.h"
#include "shared/quest/ClientQuesterProperty.h"
#include "shared/quest/QuestEvents.h"
#include "shared/ui/MissionProgressHelper.h"
#include "shared/ui/UiHelperLabels.h"
#include "shared/window/PlatinumVendorWindow.h"

#include "shared/core/SharedGameConfig.h"
#include "shared/dungeon/DungeonCategoryTable.h"
#include "shared/dungeon/DungeonTable.h"
#include "shared/message/QuestMessages.h"
#include "shared/quest/QuestStatusTable.h"
#include "shared/quest/QuestTemplate.h"

#include "shared/event/EventContext.h"
#include "shared/file/FileNameUtilities.h"
#include "shared/object/Object.h"

#include <algorithm>
#include <string_view>

namespace QuestUiHelperNamespace
{
	// The prefix every label here shares; getInteger tests it first, so labels from other domains
	// are turned away before any lookup.
	std::string_view const cs_questDomain = "quest|";
	// Per-campaign labels whose tail is a campaign name rather than an index. getInteger matches
	// them before the row families, so "quest|completedQuests_X" reaches the campaign branch,
	// while the exact "quest|completedQuests", which has no underscore, falls through to
	// E_completedQuests.
	std::string_view const cs_completedQuestsPrefix = "quest|completedQuests_";
	std::string_view const cs_totalQuestsPrefix = "quest|totalQuests_";

	// The families whose tail is an active quest's index (the trigger message's for the last).
	enum QuestFamily
	{
		// Each value is its prefix's position in the family list of questRowFamilies, so this
		// order must match that list.
		F_questExists,
		F_questComplete,
		F_questHasSteps,
		F_questSelected,
		F_questCountCurrent,
		F_questCountMaximum,
		F_questName,
		F_questDescription,
		F_tagTriggerMessage
	};

	// Each value is its label's position in the exact list of questRowFamilies; reordering either
	// side sends labels to the wrong case.
	enum QuestExact
	{
		E_hasSelection,
		E_selectionComplete,
		E_selectionHasSteps,
		E_selectionNeedsReminder,
		E_selectionHasAssociatedDungeon,
		E_selectionAssociatedDungeonNotOwned,
		E_hintAvailable,
		E_receivedCompletedQuests,
		E_totalCurrent,
		E_totalMaximum,
		E_selectionCountCurrent,
		E_selectionCountMaximum,
		E_completedQuests,
		E_totalQuests,
		E_selectionName,
		E_selectionGrantText,
		E_selectionDescription,
		E_hint,
		E_abandon,
		E_resetReminder,
		E_enterAssociatedDungeon,
		E_purchaseAssociatedDungeon
	};

	UiHelperLabels::RowFamilies & questRowFamilies()
	{
		// Built once, on first use. The getters dispatch on what find returns: whether the label
		// is in the domain, a family with its row index, or an exact label's position.
		static UiHelperLabels::RowFamilies s_families(cs_questDomain,
			{"quest|questExists_", "quest|questComplete_", "quest|questHasSteps_", "quest|questSelected_", "quest|questCountCurrent_", "quest|questCountMaximum_",
				"quest|questName_", "quest|questDescription_", "quest|questSelectionTagTriggerMessage_"},
			{"quest|questHasSelection", "quest|questSelectionComplete", "quest|questSelectionHasSteps", "quest|questSelectionNeedsReminder",
				"quest|questSelectionHasAssociatedDungeon", "quest|questSelectionAssociatedDungeonNotOwned", "quest|questHintAvailable",
				"quest|receivedCompletedQuests", "quest|questTotalCurrent", "quest|questTotalMaximum", "quest|questSelectionCountCurrent",
				"quest|questSelectionCountMaximum", "quest|completedQuests", "quest|totalQuests", "quest|questSelectionName", "quest|questSelectionGrantText",
				"quest|questSelectionDescription", "quest|questHint", "quest|QuestAbandon", "quest|QuestSelectionResetReminder",
				"quest|QuestEnterAssociatedDungeon", "quest|QuestPurchaseAssociatedDungeon"});
		return s_families;
	}

	// The empty name returned by reference when there is no associated dungeon; it needs static
	// storage because callers keep the reference.
	CrcString const cs_noDungeon;

	QuestTemplate::Data const & dataOf(ActiveQuest const & quest)
	{
		return quest.questTemplate->getData();
	}

	bool isComplete(ActiveQuest const & quest)
	{
		// A quest with zero tags and progress 0 already counts as complete.
		return quest.progress >= dataOf(quest).questTagCount;
	}

	int32 countOf(ActiveQuest const & quest)
	{
		// Clamps progress to the tag count, so progress 7 on a 5-tag quest reads 5.
		return std::min(quest.progress, dataOf(quest).questTagCount);
	}

	std::string const & descriptionOf(ActiveQuest const & quest)
	{
		// The text switches to the ready-to-complete wording once progress reaches the tag count.
		return isComplete(quest) ? dataOf(quest).readyToCompleteText : dataOf(quest).activeText;
	}

	uint32 questCrcOf(ActiveQuest const & quest)
	{
		return quest.questTemplate->getName().getCrc();
	}

	// The campaign of that name when it is visible; null otherwise.
	DungeonCategoryTable::Category const * findVisibleCampaign(CrcString const & name)
	{
		if (name.isEmpty())
			return nullptr;
		DungeonCategoryTable::Category const & campaign = DungeonCategoryTable::getCategory(name);
		// The returned category is accepted only when its name equals the one asked for and it is
		// marked visible.
		return campaign.name == name && campaign.visible ? &campaign : nullptr;
	}

	// The campaign that sells the dungeon's access; null when none does.
	DungeonCategoryTable::Category const * findSellingCampaign(CrcString const & dungeon)
	{
		if (dungeon.isEmpty())
			return nullptr;
		// The dungeon leads to its campaign through its category name; a campaign without an
		// access item template sells nothing and yields null.
		CrcString const & name = DungeonTable::getDungeonByName(dungeon).getCategoryName();
		if (name.isEmpty())
			return nullptr;
		DungeonCategoryTable::Category const & campaign = DungeonCategoryTable::getCategory(name);
		return campaign.name == name && !campaign.accessItemTemplate.isEmpty() ? &campaign : nullptr;
	}
}

using namespace QuestUiHelperNamespace;

QuestUiHelper::QuestUiHelper(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, std::shared_ptr<Object> const & object, std::string const & windowName, DungeonEntry const & dungeonEntry) :
	UiHelper(),
	m_staticData(staticData),
	m_session(session),
	m_object(object),
	m_windowName(windowName),
	m_dungeonEntry(dungeonEntry),
	m_pickedQuest(0)
{
}

QuestUiHelper::~QuestUiHelper() = default;

std::shared_ptr<GameSettings> const & QuestUiHelper::getStaticData() const
{
	return m_staticData;
}

std::shared_ptr<DynamicData> const & QuestUiHelper::getSession() const
{
	return m_session;
}

std::shared_ptr<Object> const & QuestUiHelper::getObject() const
{
	return m_object;
}

std::string const & QuestUiHelper::getWindowName() const
{
	return m_windowName;
}

QuestUiHelper::DungeonEntry const & QuestUiHelper::getDungeonEntry() const
{
	return m_dungeonEntry;
}

uint32 QuestUiHelper::getPickedQuest() const
{
	return m_pickedQuest;
}

// ----------------------------------------------------------------------

ActiveQuest const * QuestUiHelper::getActiveQuest(int64 const index) const
{
	// Null when there is no session, player or quester property, when the index is outside the
	// quester's list, or when the entry has no template.
	Object * const player = m_session ? m_session->getPlayer().get() : nullptr;
	ClientQuesterProperty const * const quester = player ? ClientQuesterProperty::find(*player) : nullptr;
	if (!quester || !UiHelperLabels::isInList(index, quester->getQuests().size()))
		return nullptr;
	ActiveQuest const & quest = quester->getQuests()[static_cast<size_t>(index)];
	return quest.questTemplate ? &quest : nullptr;
}

ActiveQuest const * QuestUiHelper::getCurrentQuest() const
{
	uint32 crc = m_pickedQuest;
	// The query's default of 0 means that neither a pick nor the quest manager names a quest.
	if (crc == 0 && m_session && m_session->getSessionContext())
		crc = GetCurrentQuestCrcQuery::ask(*m_session->getSessionContext(), 0);
	if (crc == 0)
		return nullptr;
	// Scans indices from 0 until getActiveQuest returns null. Quests are matched by their template
	// name's CRC rather than by index, so a pick still finds its quest when the list order
	// changes.
	for (int64 index = 0;; ++index)
	{
		ActiveQuest const * const quest = getActiveQuest(index);
		if (!quest)
			return nullptr;
		if (questCrcOf(*quest) == crc)
			return quest;
	}
}

QuestTemplate const * QuestUiHelper::getHintQuest() const
{
	Object * const player = m_session ? m_session->getPlayer().get() : nullptr;
	ClientQuesterProperty const * const quester = player ? ClientQuesterProperty::find(*player) : nullptr;
	// The quester's next quest, used as the hint; null without a session, player or quester.
	return quester ? quester->getNextQuest().get() : nullptr;
}

CrcString const & QuestUiHelper::getAssociatedDungeon() const
{
	// A current quest gives its complete or its active dungeon, depending on progress; the hint
	// quest's dungeon is used only when there is no current quest.
	if (ActiveQuest const * const quest = getCurrentQuest())
		return isComplete(*quest) ? dataOf(*quest).completeAssociatedDungeon : dataOf(*quest).activeAssociatedDungeon;
	if (QuestTemplate const * const hint = getHintQuest())
		return hint->getData().hintAssociatedDungeon;
	return cs_noDungeon;
}

uint32 QuestUiHelper::getAccessFlag(CrcString const & dungeon) const
{
	DungeonCategoryTable::Category const * const campaign = findSellingCampaign(dungeon);
	// The flag is the CRC of the base name of the campaign's access item template; 0 stands for
	// "no flag".
	return campaign ? CrcString(FileNameUtilities::getBaseName(campaign->accessItemTemplate.getStdString())).getCrc() : 0;
}

bool QuestUiHelper::isAccessNotOwned(CrcString const & dungeon) const
{
	uint32 const flag = getAccessFlag(dungeon);
	// False without a session, so buying is never offered when ownership cannot be checked.
	return flag != 0 && m_session && !m_session->hasAccountFlag(flag);
}

uint32 QuestUiHelper::getShownObjectId() const
{
	// The network id cut to 32 bits is the key for the session's completed-quest lookups; it is 0
	// without an object.
	return m_object ? static_cast<uint32>(m_object->getNetworkId()) : 0;
}

// ----------------------------------------------------------------------

bool QuestUiHelper::getBoolean(CrcString const & label, bool & out)
{
	// Labels outside the domain return false so that another helper can answer them.
	UiHelperLabels::RowFamilies::Row const row = questRowFamilies().find(label);
	if (!row.inDomain)
		return false;
	// For family labels the row is an index into the active quests; a missing quest reads false
	// rather than failing the label.
	if (row.family >= 0)
	{
		ActiveQuest const * const quest = getActiveQuest(row.row);
		switch (row.family)
		{
		case F_questExists: out = quest != nullptr; break;
		case F_questComplete: out = quest && isComplete(*quest); break;
		case F_questHasSteps: out = quest && dataOf(*quest).questTagCount > 0; break;
		case F_questSelected:
			// Templates are compared, so a row is set when its quest is the picked one or, without
			// a pick, the quest manager's.
			if (ActiveQuest const * const current = getCurrentQuest())
				out = quest && quest->questTemplate == current->questTemplate;
			else
				out = false;
			break;
		// The count, name and description families are not booleans; returning false leaves them
		// to getInteger and getString.
		default: return false;
		}
		return true;
	}
	switch (row.exact)
	{
	case E_hasSelection: out = getCurrentQuest() != nullptr; break;
	case E_selectionComplete:
	{
		ActiveQuest const * const current = getCurrentQuest();
		out = current && isComplete(*current);
		break;
	}
	case E_selectionHasSteps:
	{
		ActiveQuest const * const current = getCurrentQuest();
		out = current && dataOf(*current).questTagCount > 0;
		break;
	}
	case E_selectionNeedsReminder:
		out = m_session && m_session->getSessionContext() && GetCurrentQuestNeedsReminderQuery::ask(*m_session->getSessionContext(), false);
		break;
	case E_selectionHasAssociatedDungeon:
	{
		CrcString const & dungeon = getAssociatedDungeon();
		// Offered only for a dungeon other than the one the session is in, and only when
		// MissionProgressHelper grants access to it.
		out = !dungeon.isEmpty() && m_session && dungeon != m_session->getDungeonTemplateFileName() && MissionProgressHelper::hasDungeonAccess(*m_session, dungeon);
		break;
	}
	case E_selectionAssociatedDungeonNotOwned: out = isAccessNotOwned(getAssociatedDungeon()); break;
	case E_hintAvailable:
	{
		QuestTemplate const * const hint = getHintQuest();
		out = hint && !hint->getData().hint.empty();
		break;
	}
	case E_receivedCompletedQuests: out = m_object && m_session && m_session->hasCompletedQuestsFor(getShownObjectId()); break;
	default: return false;
	}
	return true;
}

bool QuestUiHelper::getInteger(CrcString const & label, int32 & out)
{
	if (!UiHelperLabels::hasPrefix(label, cs_questDomain))
		return false;
	// A campaign's figures: the tail is its name.
	if (UiHelperLabels::hasPrefix(label, cs_completedQuestsPrefix))
	{
		CrcString const campaign(std::string(UiHelperLabels::getTail(label, cs_completedQuestsPrefix)));
		// A campaign that is not visible still claims the label but leaves out unchanged; the
		// count is for the shown object.
		if (findVisibleCampaign(campaign) && m_object && m_session)
			out = m_session->getCompletedQuestCount(getShownObjectId(), campaign);
		return true;
	}
	if (UiHelperLabels::hasPrefix(label, cs_totalQuestsPrefix))
	{
		CrcString const campaign(std::string(UiHelperLabels::getTail(label, cs_totalQuestsPrefix)));
		// The total is the number of quest names in the campaign's status row.
		if (findVisibleCampaign(campaign))
			out = static_cast<int32>(QuestStatusTable::findRow(campaign).names.size());
		return true;
	}
	UiHelperLabels::RowFamilies::Row const row = questRowFamilies().find(label);
	// When the row has no quest, the label is still claimed and out keeps its value.
	if (row.family == F_questCountCurrent || row.family == F_questCountMaximum)
	{
		if (ActiveQuest const * const quest = getActiveQuest(row.row))
			out = row.family == F_questCountCurrent ? countOf(*quest) : dataOf(*quest).questTagCount;
		return true;
	}
	if (row.family >= 0)
		return false;
	switch (row.exact)
	{
	case E_totalCurrent:
	{
		int32 count = 0;
		// Counts the consecutive indices from 0 that getActiveQuest accepts.
		while (getActiveQuest(count))
			++count;
		out = count;
		break;
	}
	case E_totalMaximum: out = SharedGameConfig::getMaximumActiveQuests(); break;
	case E_selectionCountCurrent:
	case E_selectionCountMaximum:
		if (ActiveQuest const * const current = getCurrentQuest())
			out = row.exact == E_selectionCountCurrent ? countOf(*current) : dataOf(*current).questTagCount;
		break;
	case E_completedQuests:
		if (m_object && m_session)
			out = m_session->getCompletedQuestTotal(getShownObjectId());
		break;
	case E_totalQuests:
	{
		int32 total = 0;
		// Only visible campaigns' status rows are summed, so hidden campaigns add nothing to the
		// total.
		for (QuestStatusTable::Row const & status : QuestStatusTable::getRows())
			if (findVisibleCampaign(status.name))
				total += static_cast<int32>(status.names.size());
		out = total;
		break;
	}
	default: return false;
	}
	return true;
}

bool QuestUiHelper::getString(CrcString const & label, std::string const * & out)
{
	UiHelperLabels::RowFamilies::Row const row = questRowFamilies().find(label);
	if (!row.inDomain)
		return false;
	if (row.family == F_questName || row.family == F_questDescription)
	{
		// The pointers handed out point into the template's data, not into copies.
		if (ActiveQuest const * const quest = getActiveQuest(row.row))
			out = row.family == F_questName ? &dataOf(*quest).name : &descriptionOf(*quest);
		return true;
	}
	if (row.family == F_tagTriggerMessage)
	{
		// This family's index picks one of the current quest's trigger messages, not an active
		// quest; an index past that list leaves out unchanged.
		if (ActiveQuest const * const current = getCurrentQuest())
		{
			std::vector<std::string> const & messages = dataOf(*current).questTagTriggerMessages;
			if (UiHelperLabels::isInList(row.row, messages.size()))
				out = &messages[static_cast<size_t>(row.row)];
		}
		return true;
	}
	if (row.family >= 0)
		return false;
	switch (row.exact)
	{
	case E_selectionName:
	case E_selectionGrantText:
	case E_selectionDescription:
		if (ActiveQuest const * const current = getCurrentQuest())
			out = row.exact == E_selectionName ? &dataOf(*current).name : row.exact == E_selectionGrantText ? &dataOf(*current).grantText : &descriptionOf(*current);
		break;
	case E_hint:
		if (QuestTemplate const * const hint = getHintQuest())
			out = &hint->getData().hint;
		break;
	default: return false;
	}
	return true;
}

bool QuestUiHelper::processUiEvent(CrcString const & label, float /*value*/)
{
	UiHelperLabels::RowFamilies::Row const row = questRowFamilies().find(label);
	if (!row.inDomain)
		return false;
	if (row.family == F_questSelected)
	{
		// Picking needs a player. A row with no quest sets the pick to 0, which hands the current
		// quest back to the quest manager.
		if (m_session && m_session->getPlayer())
		{
			ActiveQuest const * const quest = getActiveQuest(row.row);
			m_pickedQuest = quest ? questCrcOf(*quest) : 0;
		}
		return true;
	}
	if (row.family >= 0)
		return false;
	switch (row.exact)
	{
	case E_abandon:
	{
		ActiveQuest const * const current = getCurrentQuest();
		std::shared_ptr<ZoneConnection> const & connection = m_session ? m_session->getZoneConnection() : nullptr;
		// The abandon message carries the player's network id and the current quest's template
		// CRC.
		if (current && connection)
			connection->send(QuestAbandonMessage(static_cast<uint32>(m_session->getPlayer()->getNetworkId()), questCrcOf(*current)));
		break;
	}
	case E_resetReminder:
		if (m_session && m_session->getSessionContext())
			ResetCurrentQuestReminderEvent::fire(*m_session->getSessionContext());
		break;
	case E_enterAssociatedDungeon:
	{
		// Held: the entry may change the quests the dungeon came from.
		CrcString const dungeon = getAssociatedDungeon();
		// Entry is skipped when the dungeon is the one the session is already in, or when no entry
		// callback was given.
		if (!dungeon.isEmpty() && m_session && m_dungeonEntry && dungeon != m_session->getDungeonTemplateFileName())
			m_dungeonEntry(m_staticData, m_session, m_windowName, dungeon);
		break;
	}
	case E_purchaseAssociatedDungeon:
	{
		CrcString const & dungeon = getAssociatedDungeon();
		// isAccessNotOwned holds only when findSellingCampaign finds a campaign, so the
		// dereference below always has one.
		if (isAccessNotOwned(dungeon))
			new PlatinumVendorWindow(m_staticData, m_session, *findSellingCampaign(dungeon));
		break;
	}
	default: return false;
	}
	return true;
}
