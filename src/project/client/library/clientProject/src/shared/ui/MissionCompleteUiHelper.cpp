/*
 * Answers the mission-complete page's labels. Each label is looked up in a table keyed by the CRC
 * of its text, checked against the kind of getter that asked, and then dispatched on its operation
 * to one of two MissionProgressHelpers: one for the mission just played and one for its follow-up.
 * The constructor fixes the follow-up once. It asks the dungeon-category table for the rank's next
 * mission and, when there is a name and a player, fetches the player's progress record for it.
 * Commands arrive through processUiEvent and are passed on to the helpers as activation or buy-off
 * requests.
 */
#include "shared/ui/MissionCompleteUiHelper.h"

#include "shared/core/ClientGameConfig.h"
#include "shared/game/DynamicData.h"
#include "shared/ui/MissionProgressHelper.h"

#include "shared/dungeon/DungeonCategoryMissionsTable.h"
#include "shared/inventory/ItemTemplate.h"
#include "shared/mission/GetMissionProgressQuery.h"
#include "shared/mission/MissionProgress.h"

#include "shared/event/EventContext.h"
#include "shared/icon/Icon.h"
#include "shared/object/Object.h"

#include <unordered_map>

namespace MissionCompleteUiHelperNamespace
{
	// Names the getter that answers a label. findCompleteLabel rejects a label asked through any
	// other getter, so reading "missionComplete|name" as a boolean returns false.
	enum CompleteLabelKind
	{
		CK_boolean,
		CK_float,
		CK_image,
		CK_integer,
		CK_interval,
		CK_string,
		CK_command
	};

	// Each label has one operation. Every getter's switch handles only the operations of its own
	// kind, and its default branch returns false.
	enum CompleteLabelOp
	{
		CO_actionPointCostAffordable,
		CO_allIterationsCompleted,
		CO_canBuyOffTimer,
		CO_canContinue,
		CO_canReplay,
		CO_failed,
		CO_followUpActionPointCostAffordable,
		CO_followUpHasDungeonAccess,
		CO_followUpRequirementsCompleted,
		CO_hasDungeon,
		CO_hasMultiplayerDungeon,
		CO_iterationItemWasAwarded,
		CO_lootItemWasAwarded,
		CO_missionItemWasAwarded,
		CO_waiting,
		CO_missionProgressRatio,
		CO_icon,
		CO_iterationItemRewardIcon,
		CO_lootItemIcon,
		CO_missionItemRewardIcon,
		CO_typeBackground,
		CO_actionPointCost,
		CO_cashReward,
		CO_experienceReward,
		CO_followUpActionPointCost,
		CO_iterationsCompleted,
		CO_iterationsRequired,
		CO_timerBuyOffPlatinumPrice,
		CO_timeRemaining,
		CO_followUpNoDungeonAccessReason,
		CO_followUpNoDungeonAccessNotification,
		CO_iterationItemRewardName,
		CO_iterationSuccessDescription,
		CO_lootItemName,
		CO_lootItemDescription,
		CO_lootItemModifications,
		CO_lootItemRequirements,
		CO_missionItemRewardName,
		CO_missionSuccessDescription,
		CO_name,
		CO_progressPercentage,
		CO_type,
		CO_buyOffTimer,
		CO_quickJoin,
		CO_quickJoinFollowUp
	};

	// The full text is kept so a CRC hit can be confirmed against the asked label's text; without
	// it, two texts sharing a CRC would answer each other.
	struct CompleteLabel
	{
		std::string text;
		CompleteLabelKind kind;
		CompleteLabelOp op;
	};

	struct CompleteLabels
	{
		// Filled with emplace, so when two texts share a CRC only the first is stored, and the
		// second is never found because its text does not match.
		std::unordered_map<uint32, CompleteLabel> byCrc;

		CompleteLabels()
		{
			// Each text is matched byte for byte, so the spellings here are binding as written.
			// Case differs between entries, as in followupMission against followUpMission, and in
			// the capitalised command labels.
			CompleteLabel const completeLabels[] = {
				{"missionComplete|actionPointCostAffordable", CK_boolean, CO_actionPointCostAffordable},
				{"missionComplete|allIterationsCompleted", CK_boolean, CO_allIterationsCompleted},
				{"missionComplete|canBuyOffTimer", CK_boolean, CO_canBuyOffTimer},
				{"missionComplete|canContinue", CK_boolean, CO_canContinue},
				{"missionComplete|canReplay", CK_boolean, CO_canReplay},
				{"missionComplete|failed", CK_boolean, CO_failed},
				{"missionComplete|followupMissionActionPointCostAffordable", CK_boolean, CO_followUpActionPointCostAffordable},
				{"missionComplete|followupMissionHasDungeonAccess", CK_boolean, CO_followUpHasDungeonAccess},
				{"missionComplete|followupMissionRequirementsCompleted", CK_boolean, CO_followUpRequirementsCompleted},
				{"missionComplete|hasDungeon", CK_boolean, CO_hasDungeon},
				{"missionComplete|hasMultiplayerDungeon", CK_boolean, CO_hasMultiplayerDungeon},
				{"missionComplete|iterationItemWasAwarded", CK_boolean, CO_iterationItemWasAwarded},
				{"missionComplete|lootItemWasAwarded", CK_boolean, CO_lootItemWasAwarded},
				{"missionComplete|missionItemWasAwarded", CK_boolean, CO_missionItemWasAwarded},
				{"missionComplete|waiting", CK_boolean, CO_waiting},
				{"missionComplete|missionProgressRatio", CK_float, CO_missionProgressRatio},
				{"missionComplete|icon", CK_image, CO_icon},
				{"missionComplete|iterationItemRewardIcon", CK_image, CO_iterationItemRewardIcon},
				{"missionComplete|lootItemIcon", CK_image, CO_lootItemIcon},
				{"missionComplete|missionItemRewardIcon", CK_image, CO_missionItemRewardIcon},
				{"missionComplete|typeBackground", CK_image, CO_typeBackground},
				{"missionComplete|actionPointCost", CK_integer, CO_actionPointCost},
				{"missionComplete|cashReward", CK_integer, CO_cashReward},
				{"missionComplete|experienceReward", CK_integer, CO_experienceReward},
				{"missionComplete|followUpMissionActionPointCost", CK_integer, CO_followUpActionPointCost},
				{"missionComplete|iterationsCompleted", CK_integer, CO_iterationsCompleted},
				{"missionComplete|iterationsRequired", CK_integer, CO_iterationsRequired},
				{"missionComplete|timerBuyOffPlatinumPrice", CK_integer, CO_timerBuyOffPlatinumPrice},
				{"missionComplete|timeRemaining", CK_interval, CO_timeRemaining},
				{"missionComplete|followUpMissionNoDungeonAccessReason", CK_string, CO_followUpNoDungeonAccessReason},
				{"missionComplete|followUpMissionNoDungeonAccessNotification", CK_string, CO_followUpNoDungeonAccessNotification},
				{"missionComplete|iterationItemRewardName", CK_string, CO_iterationItemRewardName},
				{"missionComplete|iterationSuccessDescription", CK_string, CO_iterationSuccessDescription},
				{"missionComplete|lootItemName", CK_string, CO_lootItemName},
				{"missionComplete|lootItemDescription", CK_string, CO_lootItemDescription},
				{"missionComplete|lootItemModifications", CK_string, CO_lootItemModifications},
				{"missionComplete|lootItemRequirements", CK_string, CO_lootItemRequirements},
				{"missionComplete|missionItemRewardName", CK_string, CO_missionItemRewardName},
				{"missionComplete|missionSuccessDescription", CK_string, CO_missionSuccessDescription},
				{"missionComplete|name", CK_string, CO_name},
				{"missionComplete|progressPercentage", CK_string, CO_progressPercentage},
				{"missionComplete|type", CK_string, CO_type},
				{"missionComplete|BuyOffTimer", CK_command, CO_buyOffTimer},
				{"missionComplete|QuickJoin", CK_command, CO_quickJoin},
				{"missionComplete|QuickJoinFollowupMission", CK_command, CO_quickJoinFollowUp},
			};
			// Each entry is keyed by the CRC of its own text, computed the same way as the
			// CrcString labels the page sends.
			for (CompleteLabel const & label : completeLabels)
				byCrc.emplace(CrcString(label.text).getCrc(), label);
		}
	};

	// The function-local static is built on first use. This works even when another static
	// initialiser asks for a label before this file's initialisers have run.
	CompleteLabels const & completeLabels()
	{
		static CompleteLabels const s_labels;
		return s_labels;
	}

	// Built by the file's static initialiser.
	struct CompleteStaticInitialiser
	{
		// Forces the table to be built during static initialisation, so the first label read does
		// not pay for hashing all the entries.
		CompleteStaticInitialiser() { static_cast<void>(completeLabels()); }
	} const cs_completeStaticInitialiser;

	// The label's answer when it is of the kind asked for; null otherwise.
	CompleteLabel const * findCompleteLabel(CrcString const & label, CompleteLabelKind const kind)
	{
		// A hit needs three things: the CRC found in the map, the kind matching, and the full text
		// equal.
		CompleteLabels const & all = completeLabels();
		std::unordered_map<uint32, CompleteLabel>::const_iterator const found = all.byCrc.find(label.getCrc());
		if (found == all.byCrc.end() || found->second.kind != kind || found->second.text != label.getStdString())
			return nullptr;
		return &found->second;
	}

	// Answer for loot-item texts when nothing was awarded. It has static storage, so the returned
	// pointer stays valid after the call.
	std::string const cs_noCompleteText;

	std::shared_ptr<UiImage const> completeImageOf(std::shared_ptr<Icon const> const & icon)
	{
		// A null icon gives a null image rather than dereferencing.
		return icon ? icon->getImage() : nullptr;
	}
}

using namespace MissionCompleteUiHelperNamespace;

// ======================================================================

MissionCompleteUiHelper::MissionCompleteUiHelper(std::shared_ptr<DynamicData> const & session, std::shared_ptr<MissionProgress> const & missionProgress, bool const failed) :
	UiHelper(),
	m_session(session),
	m_missionProgress(missionProgress),
	m_completed(std::make_shared<MissionProgressHelper>(missionProgress, session)),
	m_followUp(),
	m_canContinue(false),
	m_failed(failed),
	m_icons(),
	m_text()
{
	CrcString followUpName;
	// True only when the table names a next mission, which also fills followUpName. The flag is
	// fixed here for the helper's lifetime.
	m_canContinue = DungeonCategoryMissionsTable::getNextMission(m_completed->getTemplateName(), followUpName);
	// No session means no player, and then no follow-up record is fetched.
	std::shared_ptr<Object> const player = session ? session->getPlayer() : nullptr;
	// No record has the empty name.
	std::shared_ptr<MissionProgress> const followUp = player && !followUpName.isEmpty() ? GetMissionProgressQuery::ask(*player, followUpName) : nullptr;
	// A follow-up helper is made even when the record is null, so getFollowUp and the follow-up
	// labels always have an object to call.
	m_followUp = std::make_shared<MissionProgressHelper>(followUp, session);
}

MissionCompleteUiHelper::~MissionCompleteUiHelper() = default;

std::shared_ptr<DynamicData> const & MissionCompleteUiHelper::getSession() const
{
	return m_session;
}

std::shared_ptr<MissionProgress> const & MissionCompleteUiHelper::getMissionProgress() const
{
	return m_missionProgress;
}

bool MissionCompleteUiHelper::isFromReadyState() const
{
	return m_failed;
}

MissionProgressHelper & MissionCompleteUiHelper::getCompleted() const
{
	return *m_completed;
}

MissionProgressHelper & MissionCompleteUiHelper::getFollowUp() const
{
	return *m_followUp;
}

bool MissionCompleteUiHelper::canContinue() const
{
	return m_canContinue;
}

// ----------------------------------------------------------------------

bool MissionCompleteUiHelper::getBoolean(CrcString const & label, bool & out)
{
	CompleteLabel const * const found = findCompleteLabel(label, CK_boolean);
	if (!found)
		return false;
	// Later changes to the record show up at once, because every answer reads the helper at the
	// moment of the call.
	MissionProgressHelper & completed = *m_completed;
	switch (found->op)
	{
	case CO_actionPointCostAffordable: out = completed.isActionPointCostAffordable(); break;
	case CO_allIterationsCompleted: out = completed.isCompleted(); break;
	case CO_canBuyOffTimer: out = completed.canBuyOffTimer(); break;
	case CO_canContinue: out = m_canContinue; break;
	case CO_canReplay: out = completed.isAvailable(); break;
	case CO_failed: out = m_failed; break;
	case CO_followUpActionPointCostAffordable: out = m_followUp->isActionPointCostAffordable(); break;
	// The session may be null. The access check then passes only for a follow-up that has no
	// dungeon.
	case CO_followUpHasDungeonAccess: out = m_followUp->isDungeonAccessible(m_session.get()); break;
	case CO_followUpRequirementsCompleted: out = m_followUp->areRequirementsCompleted(); break;
	case CO_hasDungeon: out = completed.hasDungeon(); break;
	case CO_hasMultiplayerDungeon: out = completed.hasMultiplayerDungeon(); break;
	case CO_iterationItemWasAwarded: out = completed.getCurrentIterationChoice().hasItemReward(); break;
	// Awarded means the record's loot CRC resolved to an item template. An unknown CRC reads as
	// not awarded.
	case CO_lootItemWasAwarded: out = completed.getAwardedLootItem() != nullptr; break;
	// Counts only when completed iterations equal the required count exactly, which is the same
	// test getReward uses to add the mission reward.
	case CO_missionItemWasAwarded: out = completed.hasMissionItemReward() && completed.isAtRequiredIterations(); break;
	case CO_waiting: out = completed.isWaiting(); break;
	default: return false;
	}
	return true;
}

bool MissionCompleteUiHelper::getFloat(CrcString const & label, float & out)
{
	if (!findCompleteLabel(label, CK_float))
		return false;
	// There is one float label, so a matching kind is enough to answer.
	out = m_completed->getProgressRatio();
	return true;
}

bool MissionCompleteUiHelper::getImage(CrcString const & label, std::shared_ptr<UiImage const> & out)
{
	CompleteLabel const * const found = findCompleteLabel(label, CK_image);
	if (!found)
		return false;
	MissionProgressHelper & completed = *m_completed;
	switch (found->op)
	{
	case CO_icon: out = completeImageOf(completed.getIcon()); break;
	case CO_iterationItemRewardIcon: out = completeImageOf(completed.getCurrentIterationChoice().getItemRewardIcon()); break;
	case CO_lootItemIcon:
	{
		std::shared_ptr<ItemTemplate const> const item = completed.getAwardedLootItem();
		// An item with an empty icon name is never sent to the cache and gives a null image.
		out = item && !item->getIcon().isEmpty() ? completeImageOf(m_icons.fetch(item->getIcon())) : nullptr;
		break;
	}
	case CO_missionItemRewardIcon: out = completeImageOf(completed.getMissionItemRewardIcon()); break;
	case CO_typeBackground: out = completeImageOf(completed.getTypeBackground()); break;
	default: return false;
	}
	return true;
}

bool MissionCompleteUiHelper::getInteger(CrcString const & label, int32 & out)
{
	CompleteLabel const * const found = findCompleteLabel(label, CK_integer);
	if (!found)
		return false;
	MissionProgressHelper & completed = *m_completed;
	switch (found->op)
	{
	case CO_actionPointCost: out = completed.getActionPointCost(); break;
	// m_failed selects the scaled amount. The same flag is used for experience.
	case CO_cashReward: out = completed.getCashReward(m_failed); break;
	case CO_experienceReward: out = completed.getExperienceReward(m_failed); break;
	case CO_followUpActionPointCost: out = m_followUp->getActionPointCost(); break;
	case CO_iterationsCompleted: out = completed.getIterationsCompleted(); break;
	case CO_iterationsRequired: out = completed.getIterationsRequired(); break;
	case CO_timerBuyOffPlatinumPrice: out = completed.getTimerBuyOffPlatinumPrice(); break;
	default: return false;
	}
	return true;
}

bool MissionCompleteUiHelper::getInterval(CrcString const & label, TimeSpan & out)
{
	// There is one interval label, so no switch is needed.
	if (!findCompleteLabel(label, CK_interval))
		return false;
	out = m_completed->getTimeRemaining();
	return true;
}

bool MissionCompleteUiHelper::getString(CrcString const & label, std::string const * & out)
{
	CompleteLabel const * const found = findCompleteLabel(label, CK_string);
	if (!found)
		return false;
	MissionProgressHelper & completed = *m_completed;
	// The loot item is resolved only for the four loot operations, which lie next to each other in
	// the enum. Other strings skip the file lookup. Reordering the enum would change this range.
	std::shared_ptr<ItemTemplate const> const loot = found->op >= CO_lootItemName && found->op <= CO_lootItemRequirements ? completed.getAwardedLootItem() : nullptr;
	switch (found->op)
	{
	case CO_followUpNoDungeonAccessReason: out = &m_followUp->getDungeonAccessText(m_session.get(), false); break;
	case CO_followUpNoDungeonAccessNotification: out = &m_followUp->getDungeonAccessText(m_session.get(), true); break;
	case CO_iterationItemRewardName: out = &completed.getCurrentIterationChoice().getItemRewardName(); break;
	case CO_iterationSuccessDescription: out = &completed.getIterationSuccessDescription(); break;
	// The awarded item stays in the helper's cache while the record names it.
	case CO_lootItemName: out = loot ? &loot->getName() : &cs_noCompleteText; break;
	case CO_lootItemDescription: out = loot ? &loot->getDescription() : &cs_noCompleteText; break;
	case CO_lootItemModifications: out = loot ? &loot->getExpandedDescription() : &cs_noCompleteText; break;
	case CO_lootItemRequirements:
	{
		// Cleared on every request, so requirements from an earlier item or player never linger.
		// With no loot or no player the answer is the empty string.
		m_text.clear();
		if (std::shared_ptr<Object> const player = m_completed->getPlayer(); loot && player)
			loot->formatRequirements(m_text, *player, ClientGameConfig::getRequirementMetColor(), ClientGameConfig::getRequirementUnmetColor());
		// Points into m_text, which the next requirements request rewrites.
		out = &m_text;
		break;
	}
	case CO_missionItemRewardName: out = &completed.getMissionItemRewardName(); break;
	case CO_missionSuccessDescription: out = &completed.getMissionSuccessDescription(); break;
	case CO_name: out = &completed.getName(); break;
	case CO_progressPercentage: out = &completed.getProgressPercentageText(); break;
	case CO_type: out = &completed.getTypeName(); break;
	default: return false;
	}
	return true;
}

bool MissionCompleteUiHelper::processUiEvent(CrcString const & label, float /*value*/)
{
	CompleteLabel const * const found = findCompleteLabel(label, CK_command);
	if (!found)
		return false;
	switch (found->op)
	{
	case CO_buyOffTimer: m_completed->buyOffTimer(); break;
	// Always starts choice 0, whichever choice the record currently holds. The result of activate
	// is not checked.
	case CO_quickJoin: m_completed->getIterationChoice(0).activate(); break;
	// Without a follow-up the helper describes the rank's first mission, which the page never
	// offered: nothing is started.
	case CO_quickJoinFollowUp:
		if (m_canContinue)
			m_followUp->getIterationChoice(0).activate();
		break;
	default: return false;
	}
	// Any known command reports handled, even when the helper sent nothing.
	return true;
}
