/*
 * Answers the mission pages' labels and commands for the player's selected campaign rank. Each
 * label of the "mission|" domain is matched once against a table of definitions, and its tail is
 * read as a key: a listed mission, an iteration choice or a loot item. The result is stored in a
 * fixed table of places, so later frames only compare bytes. Answers come from
 * MissionProgressHelper objects, one per mission of the rank, kept in list order and by tag, with
 * shared empty helpers standing in for nothing selected, an unlisted key and no dungeon mission.
 * Player, campaign and selection events rebuild the list or move the selection, bumping a list
 * version that invalidates each place's cached helper. Activation is a small state machine driven
 * by alter: turn the scene, play the effect, wait out its time, then send the start request.
 */
#include "shared/ui/MissionUiHelper.h"
#include "shared/ui/UiHelperLabels.h"

#include "shared/core/ClientGameConfig.h"
#include "shared/core/GameSettings.h"
#include "shared/game/DynamicData.h"
#include "shared/game/SessionEvents.h"
#include "shared/mission/MissionProgressEvents.h"
#include "shared/ui/MissionProgressHelper.h"
#include "shared/ui/scene/UiScene.h"
#include "shared/window/GameWindow.h"

#include "shared/dungeon/DungeonCategoryMissionsTable.h"
#include "shared/message/MissionMessages.h"
#include "shared/mission/GetMissionProgressQuery.h"
#include "shared/mission/MissionProgress.h"
#include "shared/mission/MissionTemplate.h"

#include "shared/audio/SoundTemplateList.h"
#include "shared/clientEffect/ClientEffectObjectTemplate.h"
#include "shared/core/ErrorReporter.h"
#include "shared/core/Os.h"
#include "shared/core/StringUtilities.h"
#include "shared/event/EventContext.h"
#include "shared/icon/Icon.h"
#include "shared/object/Object.h"
#include "shared/window/WindowEvent.h"
#include "shared/window/WindowManager.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <string_view>


namespace MissionUiHelperNamespace
{
	// The type of value a label answers. Each getter first checks the place's kind and declines
	// any label of another kind, so asking through the wrong getter returns false.
	enum MissionLabelKind
	{
		MK_boolean,
		MK_float,
		MK_image,
		MK_integer,
		MK_interval,
		MK_string,
		MK_command,
		// A label of the domain that the helper does not answer.
		MK_none
	};

	// How a label's key reads.
	enum MissionLabelKey
	{
		// Y_none labels carry no key. Y_selected ones read the selected mission. Y_mission tails
		// name a listed mission by tag or list index. Y_choice tails give a choice index or
		// "current". Y_loot and Y_lootSelect tails read rarity:choice or rarity:choice:item, and
		// the select form defaults its item to 0 rather than -1.
		Y_none,
		Y_selected,
		Y_mission,
		Y_choice,
		Y_loot,
		Y_lootSelect
	};

	// The answers that mirror a MissionProgressHelper operation come first.
	enum MissionLabelOp
	{
		// Every op before M_end is answered by the mirror functions below, from whichever helper
		// the label's key picks. The getters test op < M_end to take that path, so new mirrored
		// answers must stay above M_end.
		M_actionPointCostAffordable,
		M_available,
		M_canBuyIteration,
		M_canBuyOffTimer,
		M_completed,
		M_failed,
		M_hasDungeon,
		M_hasFriendInDungeon,
		M_hasMultiplayerDungeon,
		M_idle,
		M_iterationReadyForCompletion,
		M_levelRequirementMet,
		M_requirementsCompleted,
		M_waiting,
		M_hasMissionItemReward,
		M_iterationWillCompleteMission,
		M_progressRatio,
		M_timerProgressRatio,
		M_icon,
		M_typeBackground,
		M_missionItemRewardIcon,
		M_actionPointCost,
		M_iterationBuyOffPlatinumPrice,
		M_iterationsCompleted,
		M_iterationsRequired,
		M_levelRequirement,
		M_timerBuyOffPlatinumPrice,
		M_numberFriendsInDungeon,
		M_iterationChoiceCount,
		M_iterationChoiceIndex,
		M_timeRemaining,
		M_name,
		M_progressPercentage,
		M_type,
		M_description,
		M_iterationSuccessDescription,
		M_missionSuccessDescription,
		M_missionItemRewardName,
		// Separates the mirrored answers from the rest. It is also the op a ParsedLabel keeps when
		// no definition matches.
		M_end,

		// O_ answers need this helper's own state as well as a mission helper: the selection, the
		// activation, the dungeon mission, or a parsed choice or loot key.
		O_missionSelected,
		O_missionSelectedKeyed,
		O_missionActivating,
		O_recentlyCompleted,
		O_missionHasTimer,
		O_missionHasDungeonAccess,
		O_dungeonMissionCanBuyIteration,
		O_selectedLootItemOwned,
		O_hasIterationItemReward,
		O_selectedHasTimer,
		O_choiceIndexMatch,
		O_lootItemExists,
		O_lootItemsExistForRarity,
		O_lootItemOwned,
		O_activatingEffectTimeRatio,
		O_selectedLootItemIcon,
		O_iterationItemRewardIcon,
		O_lootItemIcon,
		O_missionCount,
		O_missionIndex,
		O_dungeonMissionIterationBuyOffPlatinumPrice,
		O_cashReward,
		O_experienceReward,
		O_lootItemCount,
		O_lootItemIndex,
		O_cooldownTime,
		O_activatingVerb,
		O_noDungeonAccessReason,
		O_noDungeonAccessNotification,
		O_selectedLootItemName,
		O_selectedLootItemDescription,
		O_selectedLootItemModifications,
		O_selectedLootItemRequirements,
		O_iterationChoiceName,
		O_iterationItemRewardName,
		O_lootItemName,
		O_lootItemChance,
		O_lootRarityChance,

		// C_ ops are commands, run by processUiEvent; no getter answers them, since their kind is
		// MK_command.
		C_selectedQuickJoin,
		C_selectedActivate,
		C_cancelActivation,
		C_selectedComplete,
		C_complete,
		C_selectedBuyOffTimer,
		C_buyOffTimer,
		C_selectedBuyIteration,
		C_buyIteration,
		C_dungeonBuyIteration,
		C_select,
		C_deselect,
		C_lootItemSelect
	};
	// A label's place holds its kind, key and answer in a byte each.
	static_assert(C_lootItemSelect <= 255 && MK_none <= 255 && Y_lootSelect <= 255);
}

using namespace MissionUiHelperNamespace;

// One entry of the label table. For a family, any label starting with the text belongs to it, and
// the rest of the label is its key.
struct MissionUiLabelDefinition
{
	std::string text;
	MissionLabelKind kind;
	MissionLabelKey key;
	MissionLabelOp op;
	// A family: the text is a prefix ending in "_".
	bool family;
};

// What a label asks: its kind, how its key reads and which answer it gives, with its keys.
struct MissionUiHelper::ParsedLabel
{
	// The definition's kind, key and answer (its place holds them too).
	MissionLabelKind kind = MK_none;
	MissionLabelKey key = Y_none;
	MissionLabelOp op = M_end;
	// A mission key: the tail as a list index (and as a name below).
	int32 keyIndex = -1;
	// A choice or loot key.
	int32 choice = -1;
	int32 item = -1;
	// Null for a label of the domain that the helper does not answer.
	MissionUiLabelDefinition const * definition = nullptr;
	CrcString keyName;
	CrcString rarity;
	// The full label text. holds compares against it when the tail is too long to be copied into
	// the place.
	std::string text;
};

namespace MissionUiHelperNamespace
{
	// Prefix of every label answered here. parseElsewhere rejects any other text before building
	// anything.
	char const * const cs_domain = "mission|";
	// Every remembered label begins with the domain, a word long: its place holds the rest.
	size_t const cs_domainSize = 8;
	static_assert(std::char_traits<char>::length("mission|") == cs_domainSize);
	// The prefix read as one 64-bit word, so holds checks the domain with a single comparison.
	uint64_t const cs_domainWord = UiHelperLabels::wordAt(cs_domain);
	// Name of the list control that refresh tells the selected mission's position.
	CrcString const cs_listControl("mission_arc_list");
	// Both formats take the label, then the family prefix it was expected to follow.
	char const * const cs_choiceWarning = "mission ui param '%s' has bad format, expected %schoice";
	char const * const cs_lootWarning = "mission ui param '%s' has bad format, expected %srarity:choice:item";
	// Labels come from page data: the parsed ones are kept in this many places (a power of
	// two), a label in one of the few after its CRC's, the newest taking its CRC's own when
	// those are all held.
	size_t const cs_parsedSlots = 512;
	size_t const cs_parsedProbes = 4;

	// One mission-helper answer and the label forms that show it. selected gives the whole label
	// "mission|selectedMission" plus the suffix; listed gives the family "mission|mission" plus
	// the suffix and "_".
	struct MissionMirror
	{
		char const * suffix;
		MissionLabelKind kind;
		MissionLabelOp op;
		bool selected;
		bool listed;
	};

	// For example "Name" yields "mission|selectedMissionName" and the family
	// "mission|missionName_", so "mission|missionName_2" asks for the name of the listed mission
	// keyed "2".
	MissionMirror const cs_mirrors[] = {
		{"ActionPointCostAffordable", MK_boolean, M_actionPointCostAffordable, true, true},
		{"Available", MK_boolean, M_available, true, true},
		{"CanBuyIteration", MK_boolean, M_canBuyIteration, true, true},
		{"CanBuyOffTimer", MK_boolean, M_canBuyOffTimer, true, true},
		{"Completed", MK_boolean, M_completed, true, true},
		{"Failed", MK_boolean, M_failed, true, true},
		{"HasDungeon", MK_boolean, M_hasDungeon, true, true},
		{"HasFriendInDungeon", MK_boolean, M_hasFriendInDungeon, true, true},
		{"HasMultiplayerDungeon", MK_boolean, M_hasMultiplayerDungeon, true, true},
		{"Idle", MK_boolean, M_idle, true, true},
		{"IterationReadyForCompletion", MK_boolean, M_iterationReadyForCompletion, true, true},
		{"LevelRequirementMet", MK_boolean, M_levelRequirementMet, true, true},
		{"RequirementsCompleted", MK_boolean, M_requirementsCompleted, true, true},
		{"Waiting", MK_boolean, M_waiting, true, true},
		{"HasMissionItemReward", MK_boolean, M_hasMissionItemReward, true, false},
		{"IterationWillCompleteMission", MK_boolean, M_iterationWillCompleteMission, true, false},
		{"ProgressRatio", MK_float, M_progressRatio, true, true},
		{"TimerProgressRatio", MK_float, M_timerProgressRatio, true, true},
		{"Icon", MK_image, M_icon, true, true},
		{"TypeBackground", MK_image, M_typeBackground, true, true},
		{"MissionItemRewardIcon", MK_image, M_missionItemRewardIcon, true, false},
		{"ActionPointCost", MK_integer, M_actionPointCost, true, true},
		{"IterationBuyOffPlatinumPrice", MK_integer, M_iterationBuyOffPlatinumPrice, true, true},
		{"IterationsCompleted", MK_integer, M_iterationsCompleted, true, true},
		{"IterationsRequired", MK_integer, M_iterationsRequired, true, true},
		{"LevelRequirement", MK_integer, M_levelRequirement, true, true},
		{"TimerBuyOffPlatinumPrice", MK_integer, M_timerBuyOffPlatinumPrice, true, true},
		{"NumberFriendsInDungeon", MK_integer, M_numberFriendsInDungeon, false, true},
		{"IterationChoiceCount", MK_integer, M_iterationChoiceCount, true, false},
		{"IterationChoiceIndex", MK_integer, M_iterationChoiceIndex, true, false},
		{"TimeRemaining", MK_interval, M_timeRemaining, true, true},
		{"Name", MK_string, M_name, true, true},
		{"ProgressPercentage", MK_string, M_progressPercentage, true, true},
		{"Type", MK_string, M_type, true, true},
		{"Description", MK_string, M_description, true, false},
		{"IterationSuccessDescription", MK_string, M_iterationSuccessDescription, true, false},
		{"MissionSuccessDescription", MK_string, M_missionSuccessDescription, true, false},
		{"MissionItemRewardName", MK_string, M_missionItemRewardName, true, false},
	};

	std::vector<MissionUiLabelDefinition> makeDefinitions()
	{
		std::vector<MissionUiLabelDefinition> missionDefinitions;
		for (MissionMirror const & mirror : cs_mirrors)
		{
			if (mirror.selected)
				missionDefinitions.push_back({std::string("mission|selectedMission") + mirror.suffix, mirror.kind, Y_selected, mirror.op, false});
			if (mirror.listed)
				missionDefinitions.push_back({std::string("mission|mission") + mirror.suffix + "_", mirror.kind, Y_mission, mirror.op, true});
		}
		// Labels whose answers need more than one mission helper, helper state of their own, or a
		// choice or loot key rather than a mission key.
		std::vector<MissionUiLabelDefinition> const others = {
			{"mission|missionSelected", MK_boolean, Y_none, O_missionSelected, false},
			{"mission|missionSelected_", MK_boolean, Y_mission, O_missionSelectedKeyed, true},
			{"mission|missionActivating", MK_boolean, Y_none, O_missionActivating, false},
			{"mission|selectedMissionIterationWasRecentlyCompleted", MK_boolean, Y_none, O_recentlyCompleted, false},
			{"mission|missionHasTimer_", MK_boolean, Y_mission, O_missionHasTimer, true},
			{"mission|missionHasDungeonAccess_", MK_boolean, Y_mission, O_missionHasDungeonAccess, true},
			{"mission|dungeonMissionCanBuyIteration", MK_boolean, Y_none, O_dungeonMissionCanBuyIteration, false},
			{"mission|selectedMissionSelectedLootItemOwned", MK_boolean, Y_none, O_selectedLootItemOwned, false},
			{"mission|selectedMissionHasIterationItemReward_", MK_boolean, Y_choice, O_hasIterationItemReward, true},
			{"mission|selectedMissionHasTimer_", MK_boolean, Y_choice, O_selectedHasTimer, true},
			{"mission|selectedMissionIterationChoiceIndexMatch_", MK_boolean, Y_choice, O_choiceIndexMatch, true},
			{"mission|selectedMissionLootItemExists_", MK_boolean, Y_loot, O_lootItemExists, true},
			{"mission|selectedMissionLootItemsExistForRarity_", MK_boolean, Y_loot, O_lootItemsExistForRarity, true},
			{"mission|selectedMissionLootItemOwned_", MK_boolean, Y_loot, O_lootItemOwned, true},
			{"mission|missionActivatingEffectTimeRatio", MK_float, Y_none, O_activatingEffectTimeRatio, false},
			{"mission|selectedMissionSelectedLootItemIcon", MK_image, Y_none, O_selectedLootItemIcon, false},
			{"mission|selectedMissionIterationItemRewardIcon_", MK_image, Y_choice, O_iterationItemRewardIcon, true},
			{"mission|selectedMissionLootItemIcon_", MK_image, Y_loot, O_lootItemIcon, true},
			{"mission|missionCount", MK_integer, Y_none, O_missionCount, false},
			{"mission|missionIndex", MK_integer, Y_none, O_missionIndex, false},
			{"mission|dungeonMissionIterationBuyOffPlatinumPrice", MK_integer, Y_none, O_dungeonMissionIterationBuyOffPlatinumPrice, false},
			{"mission|selectedMissionCashReward_", MK_integer, Y_choice, O_cashReward, true},
			{"mission|selectedMissionExperienceReward_", MK_integer, Y_choice, O_experienceReward, true},
			{"mission|selectedMissionLootItemCount_", MK_integer, Y_loot, O_lootItemCount, true},
			{"mission|selectedMissionLootItemIndex_", MK_integer, Y_loot, O_lootItemIndex, true},
			{"mission|selectedMissionCooldownTime_", MK_interval, Y_choice, O_cooldownTime, true},
			{"mission|missionActivatingVerb", MK_string, Y_none, O_activatingVerb, false},
			{"mission|noDungeonAccessReason_", MK_string, Y_mission, O_noDungeonAccessReason, true},
			{"mission|noDungeonAccessNotification_", MK_string, Y_mission, O_noDungeonAccessNotification, true},
			{"mission|selectedMissionSelectedLootItemName", MK_string, Y_none, O_selectedLootItemName, false},
			{"mission|selectedMissionSelectedLootItemDescription", MK_string, Y_none, O_selectedLootItemDescription, false},
			{"mission|selectedMissionSelectedLootItemModifications", MK_string, Y_none, O_selectedLootItemModifications, false},
			{"mission|selectedMissionSelectedLootItemRequirements", MK_string, Y_none, O_selectedLootItemRequirements, false},
			{"mission|selectedMissionIterationChoiceName_", MK_string, Y_choice, O_iterationChoiceName, true},
			{"mission|selectedMissionIterationItemRewardName_", MK_string, Y_choice, O_iterationItemRewardName, true},
			{"mission|selectedMissionLootItemName_", MK_string, Y_loot, O_lootItemName, true},
			{"mission|selectedMissionLootItemChance_", MK_string, Y_loot, O_lootItemChance, true},
			{"mission|selectedMissionLootRarityChance_", MK_string, Y_loot, O_lootRarityChance, true},
			{"mission|SelectedMissionQuickJoin", MK_command, Y_none, C_selectedQuickJoin, false},
			{"mission|SelectedMissionActivate_", MK_command, Y_choice, C_selectedActivate, true},
			{"mission|CancelMissionActivation", MK_command, Y_none, C_cancelActivation, false},
			{"mission|SelectedMissionComplete", MK_command, Y_none, C_selectedComplete, false},
			{"mission|MissionComplete_", MK_command, Y_mission, C_complete, true},
			{"mission|SelectedMissionBuyOffTimer", MK_command, Y_none, C_selectedBuyOffTimer, false},
			{"mission|MissionBuyOffTimer_", MK_command, Y_mission, C_buyOffTimer, true},
			{"mission|SelectedMissionBuyIteration", MK_command, Y_none, C_selectedBuyIteration, false},
			{"mission|MissionBuyIteration_", MK_command, Y_mission, C_buyIteration, true},
			{"mission|DungeonMissionBuyIteration", MK_command, Y_none, C_dungeonBuyIteration, false},
			{"mission|MissionSelect_", MK_command, Y_mission, C_select, true},
			{"mission|DeselectMission", MK_command, Y_none, C_deselect, false},
			{"mission|SelectedMissionLootItemSelect_", MK_command, Y_lootSelect, C_lootItemSelect, true},
		};
		missionDefinitions.insert(missionDefinitions.end(), others.begin(), others.end());
		return missionDefinitions;
	}

	// The label table and its two indexes: whole labels by the CRC of their text, and families as
	// a list scanned for the longest matching prefix.
	struct MissionDefinitions
	{
		// Filled once and never changed afterwards, so the pointers held by whole, families and
		// every ParsedLabel's definition stay valid for the program's life.
		std::vector<MissionUiLabelDefinition> all = makeDefinitions();
		std::unordered_map<uint32, MissionUiLabelDefinition const *> whole;
		std::vector<MissionUiLabelDefinition const *> families;
		// The labels already warned about, one set per key parser.
		std::set<uint32> choiceWarned;
		std::set<uint32> lootWarned;

		MissionDefinitions()
		{
			for (MissionUiLabelDefinition const & definition : all)
			{
				if (definition.family)
					families.push_back(&definition);
				else
					whole.emplace(CrcString(definition.text).getCrc(), &definition);
			}
		}
	};

	// A function-local static, so the table is built on its first use, whichever static
	// initialiser asks first.
	MissionDefinitions & missionDefinitions()
	{
		static MissionDefinitions s_definitions;
		return s_definitions;
	}

	// Built by the file's static initialiser, with the labels.
	struct MissionStaticInitialiser
	{
		MissionStaticInitialiser() { static_cast<void>(missionDefinitions()); }
	} const cs_missionStaticInitialiser;

	// Three distinct helpers without a record, so every answer they give is the default. Being
	// separate objects, none of them ever equals a listed helper in a pointer comparison. 0 serves
	// for nothing selected, 1 for a key naming no listed mission and 2 for no current dungeon
	// mission.
	MissionProgressHelper & emptyMissionHelper(int const which)
	{
		static MissionProgressHelper s_nothingSelected(nullptr, nullptr);
		static MissionProgressHelper s_notListed(nullptr, nullptr);
		static MissionProgressHelper s_noDungeonMission(nullptr, nullptr);
		return which == 0 ? s_nothingSelected : which == 1 ? s_notListed : s_noDungeonMission;
	}

	// Empty text handed out by reference when no string applies. Being static, the pointer
	// getString returns stays valid.
	std::string const cs_noMissionText;

	// Only ASCII digits, and at least one of them: a sign, a space or an empty tail fails.
	bool isMissionDigits(std::string_view const text)
	{
		return !text.empty() && std::all_of(text.begin(), text.end(), [](char const c) { return c >= '0' && c <= '9'; });
	}

	// toInt takes a terminated string, so the view is copied first.
	int32 readMissionIndex(std::string_view const text)
	{
		std::string const terminated(text);
		return StringUtilities::toInt(terminated.c_str());
	}

	// Digits give the index, "current" -1; false for anything else.
	bool readMissionChoice(std::string_view const text, int32 & choice)
	{
		if (text == "current")
		{
			choice = -1;
			return true;
		}
		if (!isMissionDigits(text))
			return false;
		choice = readMissionIndex(text);
		return true;
	}

	// Warns only the first time the label's CRC enters this set. Later parses of the same label,
	// such as after its place was taken by another, stay silent.
	void missionWarnOnce(std::set<uint32> & warned, char const * const format, std::string const & label, std::string const & prefix)
	{
		if (warned.insert(CrcString(label).getCrc()).second)
			WARNING(true, (format, label.c_str(), prefix.c_str()));
	}

	// Null for a null icon, so a helper without an icon clears the image.
	std::shared_ptr<UiImage const> missionImageOf(std::shared_ptr<Icon const> const & icon)
	{
		return icon ? icon->getImage() : nullptr;
	}

	// Only boolean ops reach here, since getBoolean checks the kind first; any op not listed reads
	// false.
	bool mirrorBoolean(MissionLabelOp const op, MissionProgressHelper const & helper)
	{
		switch (op)
		{
		case M_actionPointCostAffordable: return helper.isActionPointCostAffordable();
		case M_available: return helper.isAvailable();
		case M_canBuyIteration: return helper.canBuyIteration();
		case M_canBuyOffTimer: return helper.canBuyOffTimer();
		case M_completed: return helper.isCompleted();
		case M_failed: return helper.isFailed();
		case M_hasDungeon: return helper.hasDungeon();
		// Any friend count but 0 reads true; a count of 3 gives true.
		case M_hasFriendInDungeon: return helper.getNumberFriendsInDungeon() != 0;
		case M_hasMultiplayerDungeon: return helper.hasMultiplayerDungeon();
		case M_idle: return helper.isIdle();
		case M_iterationReadyForCompletion: return helper.isReadyForCompletion();
		case M_levelRequirementMet: return helper.isLevelRequirementMet();
		case M_requirementsCompleted: return helper.areRequirementsCompleted();
		case M_waiting: return helper.isWaiting();
		case M_hasMissionItemReward: return helper.hasMissionItemReward();
		case M_iterationWillCompleteMission: return helper.willIterationCompleteMission();
		default: return false;
		}
	}

	int32 mirrorInteger(MissionLabelOp const op, MissionProgressHelper const & helper)
	{
		switch (op)
		{
		case M_actionPointCost: return helper.getActionPointCost();
		case M_iterationBuyOffPlatinumPrice: return helper.getIterationBuyOffPlatinumPrice();
		case M_iterationsCompleted: return helper.getIterationsCompleted();
		case M_iterationsRequired: return helper.getIterationsRequired();
		case M_levelRequirement: return helper.getLevelRequirement();
		case M_timerBuyOffPlatinumPrice: return helper.getTimerBuyOffPlatinumPrice();
		case M_numberFriendsInDungeon: return helper.getNumberFriendsInDungeon();
		case M_iterationChoiceCount: return helper.getIterationChoiceCount();
		case M_iterationChoiceIndex: return helper.getIterationChoiceIndex();
		default: return 0;
		}
	}

	// Takes the helper non-const because getProgressPercentageText is not const.
	std::string const & mirrorString(MissionLabelOp const op, MissionProgressHelper & helper)
	{
		switch (op)
		{
		case M_name: return helper.getName();
		case M_progressPercentage: return helper.getProgressPercentageText();
		case M_type: return helper.getTypeName();
		case M_description: return helper.getDescription();
		case M_iterationSuccessDescription: return helper.getIterationSuccessDescription();
		case M_missionSuccessDescription: return helper.getMissionSuccessDescription();
		case M_missionItemRewardName: return helper.getMissionItemRewardName();
		default: return cs_noMissionText;
		}
	}

	// The record a selection last handed in, and in which frame.
	struct HandedIn
	{
		std::weak_ptr<MissionProgress> record;
		uint32 frame = 0;
	};

	// A static, so one pair is shared by every MissionUiHelper; select uses it.
	HandedIn & lastHandedIn()
	{
		static HandedIn s_handedIn;
		return s_handedIn;
	}

	// The first choice of the template has a duration; an index outside the choices (or -1)
	// reads the first one.
	bool choiceHasTimer(MissionProgressHelper const & helper, int32 const choice)
	{
		std::shared_ptr<MissionProgress> const & progress = helper.getProgress();
		MissionTemplate const * const missionTemplate = progress ? progress->getMissionTemplate().get() : nullptr;
		return missionTemplate && missionTemplate->getIterationChoice(choice).getDuration().getTotalSeconds() > 0;
	}
}

// ======================================================================

MissionUiHelper::MissionUiHelper(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, std::shared_ptr<UiScene> const & scene) :
	UiHelper(),
	m_staticData(staticData),
	m_session(session),
	m_scene(scene),
	m_player(),
	m_campaignName(),
	m_campaignRank(0),
	m_selectedMissionTag(),
	m_selectedHelper(),
	m_selectedLootChoice(-1),
	m_selectedLootRarity(),
	m_selectedLootItem(-1),
	m_recentlyCompleted(false),
	m_missions(),
	m_missionsByTag(),
	m_frameValues(std::make_shared<MissionProgressHelper::PlayerFrameValues>()),
	m_listVersion(1),
	m_activationState(0),
	m_activationTimer(0.0f),
	m_activatingHelper(),
	m_activatingChoice(-1),
	m_parsed(cs_parsedSlots),
	m_parsedLabels(cs_parsedSlots),
	m_text()
{
	// Without a session nothing is subscribed and the list stays empty. The destructor's
	// unsubscribes check the same members, so they do nothing in that case.
	if (!m_session)
		return;
	// Player changes arrive on the session; campaign and mission selections arrive on the player,
	// through subscribePlayer.
	PlayerChangedEvent::get().subscribe(*m_session, this, &MissionUiHelper::onPlayerChanged);
	subscribePlayer(m_session->getPlayer());
	// refresh rebuilds only when the queried campaign name or rank differs from the stored pair,
	// which here is an empty name and rank 0.
	refresh();
}

MissionUiHelper::~MissionUiHelper()
{
	unsubscribePlayer();
	if (m_session)
		PlayerChangedEvent::get().unsubscribe(*m_session, this, &MissionUiHelper::onPlayerChanged);
	// An activation in progress holds the scene's rotation lock taken in startActivation. The lock
	// is released here, since finishActivation will not run.
	if (m_activationState != 0 && m_scene)
		m_scene->unlockRotation();
}

// ----------------------------------------------------------------------

std::shared_ptr<GameSettings> const & MissionUiHelper::getStaticData() const
{
	return m_staticData;
}

std::shared_ptr<DynamicData> const & MissionUiHelper::getSession() const
{
	return m_session;
}

std::shared_ptr<UiScene> const & MissionUiHelper::getScene() const
{
	return m_scene;
}

std::vector<std::shared_ptr<MissionProgressHelper>> const & MissionUiHelper::getMissions() const
{
	return m_missions;
}

CrcString const & MissionUiHelper::getSelectedMissionTag() const
{
	return m_selectedMissionTag;
}

MissionProgressHelper & MissionUiHelper::getSelectedHelper() const
{
	// Never null: with nothing selected, the shared empty helper answers.
	return m_selectedHelper ? *m_selectedHelper : emptyMissionHelper(0);
}

bool MissionUiHelper::wasRecentlyCompleted() const
{
	return m_recentlyCompleted;
}

int MissionUiHelper::getActivationState() const
{
	return m_activationState;
}

Timer const & MissionUiHelper::getActivationTimer() const
{
	return m_activationTimer;
}

Object * MissionUiHelper::getPlayer() const
{
	return m_session ? m_session->getPlayer().get() : nullptr;
}

// ----------------------------------------------------------------------

[[gnu::always_inline]] inline bool MissionUiHelper::holds(ParsedSlot const & slot, CrcString const & label) const
{
	// Cheapest tests come first: CRC, length and the used flag, then the 8-byte domain word. Only
	// then are the bytes after the domain compared, taken from the place itself when they fit in
	// cms_inlineTail, or from the parsed label's text otherwise.
	std::string const & text = label.getStdString();
	if (slot.crc != label.getCrc() || slot.size != text.size() || !slot.used || UiHelperLabels::wordAt(text.data()) != cs_domainWord)
		return false;
	size_t const tailSize = text.size() - cs_domainSize;
	char const * const kept = tailSize <= cms_inlineTail ? slot.tail : details(slot).text.data() + cs_domainSize;
	return UiHelperLabels::isSameBytes(kept, text.data() + cs_domainSize, tailSize);
}

MissionUiHelper::ParsedLabel const & MissionUiHelper::details(ParsedSlot const & slot) const
{
	// Places and parsed labels are parallel arrays, so a place's offset in m_parsed indexes its
	// ParsedLabel. The reference stays valid only until a later parse stores another label in that
	// place.
	return *m_parsedLabels[static_cast<size_t>(&slot - m_parsed.data())];
}

// A label in its CRC's own place, as most are, is found in line: every label of a page asks
// this every frame.
[[gnu::always_inline]] inline MissionUiHelper::ParsedSlot * MissionUiHelper::parse(CrcString const & label)
{
	// cs_parsedSlots is a power of two, so the mask gives the CRC's own place: a CRC of 1000 lands
	// in 1000 & 511 = 488.
	ParsedSlot & slot = m_parsed[label.getCrc() & (cs_parsedSlots - 1)];
	if (holds(slot, label))
		return &slot;
	return parseElsewhere(label);
}

MissionUiHelper::ParsedSlot * MissionUiHelper::parseElsewhere(CrcString const & label)
{
	std::string const & text = label.getStdString();
	// Only labels of the domain are remembered.
	uint32 const crc = label.getCrc();
	size_t const home = crc & (cs_parsedSlots - 1);
	// place stays the home place when every probed place holds another label, so the new label
	// evicts the one in its CRC's own place.
	size_t place = home;
	for (size_t probe = 0; probe < cs_parsedProbes; ++probe)
	{
		// Probing wraps at the end of the table: a home of 510 tries 510, 511, 0 and 1.
		ParsedSlot & slot = m_parsed[(home + probe) & (cs_parsedSlots - 1)];
		// The first free place ends the search, and the new label is stored there.
		if (!slot.used)
		{
			place = (home + probe) & (cs_parsedSlots - 1);
			break;
		}
		if (holds(slot, label))
			return &slot;
	}
	// Text outside the domain is rejected only after the probe and is never stored, so it is
	// probed again every time it is asked.
	if (text.compare(0, cs_domainSize, cs_domain) != 0)
		return nullptr;

	MissionDefinitions & all = missionDefinitions();
	std::unique_ptr<ParsedLabel> parsed = std::make_unique<ParsedLabel>();
	parsed->text = text;
	// A whole label must match both by CRC and by text, so a different text that shares the CRC
	// falls through to the families.
	std::unordered_map<uint32, MissionUiLabelDefinition const *>::const_iterator const whole = all.whole.find(label.getCrc());
	if (whole != all.whole.end() && whole->second->text == text)
		parsed->definition = whole->second;
	else
	{
		// Otherwise the longest matching family prefix wins. A label that matches none keeps a
		// null definition and is stored with kind MK_none, which every getter declines.
		for (MissionUiLabelDefinition const * const family : all.families)
			if (text.size() >= family->text.size() && text.compare(0, family->text.size(), family->text) == 0
				&& (!parsed->definition || family->text.size() > parsed->definition->text.size()))
				parsed->definition = family;
	}

	if (MissionUiLabelDefinition const * const definition = parsed->definition)
	{
		parsed->kind = definition->kind;
		parsed->key = definition->key;
		parsed->op = definition->op;
	}
	// Only family labels carry a key in their tail; a whole label keeps the default keys.
	if (MissionUiLabelDefinition const * const definition = parsed->definition; definition && definition->family)
	{
		std::string_view const tail = std::string_view(text).substr(definition->text.size());
		switch (definition->key)
		{
		case Y_mission:
			// Both readings are kept: findKeyed tries the tail as a mission tag first, then falls
			// back to it as a list index.
			parsed->keyName = CrcString(std::string(tail));
			parsed->keyIndex = readMissionIndex(tail);
			break;
		case Y_choice:
			// Example: tail "2" gives choice 2, and "current" gives -1. "x" warns once and leaves
			// -1.
			if (!readMissionChoice(tail, parsed->choice))
			{
				parsed->choice = -1;
				missionWarnOnce(all.choiceWarned, cs_choiceWarning, text, definition->text);
			}
			break;
		case Y_loot:
		case Y_lootSelect:
		{
			// The select form defaults to item 0. The other loot labels keep -1, which
			// O_lootItemExists reads as absent.
			parsed->item = definition->key == Y_lootSelect ? 0 : -1;
			std::vector<std::string_view> parts;
			size_t start = 0;
			// Splits on ':' into at most four parts. A fourth part only marks the key as too long,
			// without reading the rest.
			while (parts.size() < 4)
			{
				size_t const colon = tail.find(':', start);
				parts.push_back(tail.substr(start, colon == std::string_view::npos ? std::string_view::npos : colon - start));
				if (colon == std::string_view::npos)
					break;
				start = colon + 1;
			}
			// Two or three parts are accepted. "rare:current" gives rarity "rare", choice -1 and
			// item 0, and "rare:1:4" gives choice 1 and item 4. "rare" alone or "rare:1:2:3" warns
			// and keeps the defaults, while "rare:1:x" keeps its rarity and choice but warns.
			bool good = parts.size() == 2 || parts.size() == 3;
			if (good)
			{
				parsed->rarity = CrcString(std::string(parts[0]));
				if (!readMissionChoice(parts[1], parsed->choice))
				{
					parsed->choice = -1;
					good = false;
				}
				if (parts.size() == 2)
					parsed->item = 0;
				else if (!parts[2].empty() && parts[2][0] >= '0' && parts[2][0] <= '9')
					parsed->item = readMissionIndex(parts[2]);
				else
					good = false;
			}
			if (!good)
				missionWarnOnce(all.lootWarned, cs_lootWarning, text, definition->text);
			break;
		}
		default:
			break;
		}
	}

	// A new place throughout: nothing of the label it may replace holds for this one.
	ParsedSlot & slot = m_parsed[place];
	slot = ParsedSlot();
	slot.crc = crc;
	slot.size = static_cast<uint32>(text.size());
	// Kind, key and op are copied into the place, so the getters can dispatch without touching the
	// parsed label; the static_assert above keeps each within a byte.
	slot.kind = static_cast<uint8>(parsed->kind);
	slot.key = static_cast<uint8>(parsed->key);
	slot.op = static_cast<uint8>(parsed->op);
	slot.used = true;
	size_t const tailSize = text.size() - cs_domainSize;
	// Long tails are not copied; holds compares them against the parsed label's full text instead.
	if (tailSize <= cms_inlineTail)
		std::memcpy(slot.tail, text.data() + cs_domainSize, tailSize);
	// Replacing the pointer destroys the evicted label's ParsedLabel, so references taken from
	// details for that place end here.
	m_parsedLabels[place] = std::move(parsed);
	return &slot;
}

MissionProgressHelper * MissionUiHelper::findListed(CrcString const & tag) const
{
	// The lookup is by CRC alone. An empty tag never matches, so an empty key falls through to the
	// list index in findKeyed.
	if (tag.isEmpty())
		return nullptr;
	std::unordered_map<uint32, std::shared_ptr<MissionProgressHelper>>::const_iterator const found = m_missionsByTag.find(tag.getCrc());
	return found == m_missionsByTag.end() ? nullptr : found->second.get();
}

// In line: the rows of a page ask it for every label.
[[gnu::always_inline]] inline MissionProgressHelper & MissionUiHelper::keyed(ParsedSlot & slot) const
{
	// The cached pointer is used only for the list version it was found in. rebuild and
	// onPlayerChanged bump m_listVersion whenever m_missions is cleared, so a pointer into
	// released helpers is looked up again instead of used.
	if (slot.keyedList != m_listVersion)
	{
		slot.keyedHelper = &findKeyed(details(slot));
		slot.keyedList = m_listVersion;
	}
	return *slot.keyedHelper;
}

MissionProgressHelper & MissionUiHelper::findKeyed(ParsedLabel const & parsed) const
{
	// The tail as a tag comes first, then as an index in list order. "mission|missionName_1" names
	// the mission tagged "1" if one is listed, else the second listed mission, else the empty
	// helper for unlisted keys.
	MissionProgressHelper * found = findListed(parsed.keyName);
	if (!found)
		found = parsed.keyIndex >= 0 && static_cast<size_t>(parsed.keyIndex) < m_missions.size() ? m_missions[static_cast<size_t>(parsed.keyIndex)].get() : &emptyMissionHelper(1);
	return *found;
}

// The owning pointer of a listed helper. The empty helpers, and any helper not in the current
// list, give null.
std::shared_ptr<MissionProgressHelper> MissionUiHelper::findShared(MissionProgressHelper const & helper) const
{
	for (std::shared_ptr<MissionProgressHelper> const & listed : m_missions)
		if (listed.get() == &helper)
			return listed;
	return nullptr;
}

MissionProgressHelper & MissionUiHelper::getDungeonMissionHelper() const
{
	Object * const player = getPlayer();
	// getPlayer is non-null only with a session, so m_session is set when the mission name is
	// read.
	if (!player || m_session->getMissionName().isEmpty())
		return emptyMissionHelper(2);
	// The session's mission name is resolved to the player's record, then matched to a listed
	// helper by that record's tag; a mission outside the current list gives the empty helper.
	std::shared_ptr<MissionProgress> const progress = GetMissionProgressQuery::ask(*player, m_session->getMissionName());
	MissionProgressHelper * const listed = progress ? findListed(progress->getMissionTag()) : nullptr;
	return listed ? *listed : emptyMissionHelper(2);
}

bool MissionUiHelper::ownsLootItem(MissionProgressHelper & helper, int32 const choice, CrcString const & rarity, int32 const item) const
{
	MissionProgressHelper::LootItemEntry const & entry = helper.getIterationChoice(choice).getLootItem(rarity, item);
	// False without a session, or when the choice, rarity and index point at no item.
	return m_session && entry.getItem() && m_session->ownsItemTemplate(entry.getItem());
}

// ----------------------------------------------------------------------

bool MissionUiHelper::getBoolean(CrcString const & label, bool & out)
{
	// Labels outside the domain, undefined, or not boolean are declined with false and leave out
	// untouched.
	ParsedSlot * const slot = parse(label);
	if (!slot || slot->kind != MK_boolean)
		return false;
	MissionLabelOp const op = static_cast<MissionLabelOp>(slot->op);
	if (op < M_end)
	{
		// Y_selected whole labels read the selected helper, and the keyed families read the helper
		// their tail names.
		out = mirrorBoolean(op, slot->key == Y_selected ? getSelectedHelper() : keyed(*slot));
		return true;
	}
	// details is read only after the byte-level dispatch, for the answers that need a parsed key.
	ParsedLabel const * const parsed = &details(*slot);
	MissionProgressHelper & selected = getSelectedHelper();
	switch (op)
	{
	case O_missionSelected: out = !m_selectedMissionTag.isEmpty(); break;
	case O_missionSelectedKeyed: out = keyed(*slot).getTag() == m_selectedMissionTag; break;
	case O_missionActivating: out = m_activationState != 0; break;
	case O_recentlyCompleted: out = m_recentlyCompleted; break;
	// A listed mission's timer is judged by the duration of its first choice only.
	case O_missionHasTimer: out = choiceHasTimer(keyed(*slot), 0); break;
	case O_missionHasDungeonAccess: out = keyed(*slot).isDungeonAccessible(m_session.get()); break;
	case O_dungeonMissionCanBuyIteration: out = getDungeonMissionHelper().canBuyIteration(); break;
	// The loot item chosen by the last loot-item select command.
	case O_selectedLootItemOwned: out = ownsLootItem(selected, m_selectedLootChoice, m_selectedLootRarity, m_selectedLootItem); break;
	case O_hasIterationItemReward: out = selected.getIterationChoice(parsed->choice).hasItemReward(); break;
	case O_selectedHasTimer: out = choiceHasTimer(selected, parsed->choice); break;
	case O_choiceIndexMatch: out = parsed->choice == selected.getIterationChoiceIndex(); break;
	// The item index is range-checked here, so a key of -1 or one at or past the count reads
	// false.
	case O_lootItemExists: out = parsed->item >= 0 && parsed->item < selected.getIterationChoice(parsed->choice).getLootItemCount(parsed->rarity); break;
	case O_lootItemsExistForRarity: out = selected.getIterationChoice(parsed->choice).getLootItemCount(parsed->rarity) > 0; break;
	case O_lootItemOwned: out = ownsLootItem(selected, parsed->choice, parsed->rarity, parsed->item); break;
	default: return false;
	}
	return true;
}

bool MissionUiHelper::getFloat(CrcString const & label, float & out)
{
	ParsedSlot * const slot = parse(label);
	if (!slot || slot->kind != MK_float)
		return false;
	MissionLabelOp const op = static_cast<MissionLabelOp>(slot->op);
	if (op == O_activatingEffectTimeRatio)
	{
		// The ratio of elapsed to expiry time, clamped to 0 to 1. With 2 seconds to run and 0.5
		// elapsed it reads 0.25; with no expiry time set it reads 0.
		float const expire = m_activationTimer.getExpireTime();
		out = expire > 0.0f ? std::clamp(std::min(m_activationTimer.getElapsedTime(), expire) / expire, 0.0f, 1.0f) : 0.0f;
		return true;
	}
	// Only the two float mirrors remain here: M_progressRatio, and any other op reads the timer
	// ratio.
	MissionProgressHelper const & helper = slot->key == Y_selected ? getSelectedHelper() : keyed(*slot);
	out = op == M_progressRatio ? helper.getProgressRatio() : helper.getTimerProgressRatio();
	return true;
}

bool MissionUiHelper::getImage(CrcString const & label, std::shared_ptr<UiImage const> & out)
{
	ParsedSlot * const slot = parse(label);
	if (!slot || slot->kind != MK_image)
		return false;
	ParsedLabel const * const parsed = &details(*slot);
	MissionProgressHelper & selected = getSelectedHelper();
	switch (MissionLabelOp const op = static_cast<MissionLabelOp>(slot->op))
	{
	case M_icon:
	case M_typeBackground:
	case M_missionItemRewardIcon:
	{
		MissionProgressHelper const & helper = slot->key == Y_selected ? selected : keyed(*slot);
		// The selected or keyed helper's icon, type background or mission reward icon, null where
		// the helper has none.
		out = missionImageOf(op == M_icon ? helper.getIcon() : op == M_typeBackground ? helper.getTypeBackground() : helper.getMissionItemRewardIcon());
		break;
	}
	case O_selectedLootItemIcon: out = missionImageOf(selected.getIterationChoice(m_selectedLootChoice).getLootItem(m_selectedLootRarity, m_selectedLootItem).getIcon()); break;
	case O_iterationItemRewardIcon: out = missionImageOf(selected.getIterationChoice(parsed->choice).getItemRewardIcon()); break;
	case O_lootItemIcon: out = missionImageOf(selected.getIterationChoice(parsed->choice).getLootItem(parsed->rarity, parsed->item).getIcon()); break;
	default: return false;
	}
	return true;
}

bool MissionUiHelper::getInteger(CrcString const & label, int32 & out)
{
	ParsedSlot * const slot = parse(label);
	if (!slot || slot->kind != MK_integer)
		return false;
	MissionLabelOp const op = static_cast<MissionLabelOp>(slot->op);
	if (op < M_end)
	{
		out = mirrorInteger(op, slot->key == Y_selected ? getSelectedHelper() : keyed(*slot));
		return true;
	}
	ParsedLabel const * const parsed = &details(*slot);
	MissionProgressHelper & selected = getSelectedHelper();
	switch (op)
	{
	case O_missionCount: out = static_cast<int32>(m_missions.size()); break;
	case O_missionIndex:
	{
		// The selected mission's position in list order; -1 when nothing is selected or the
		// selected tag is not listed.
		out = -1;
		for (size_t i = 0; i < m_missions.size(); ++i)
			if (!m_selectedMissionTag.isEmpty() && m_missions[i]->getTag() == m_selectedMissionTag)
			{
				out = static_cast<int32>(i);
				break;
			}
		break;
	}
	case O_dungeonMissionIterationBuyOffPlatinumPrice: out = getDungeonMissionHelper().getIterationBuyOffPlatinumPrice(); break;
	case O_cashReward: out = selected.getIterationChoice(parsed->choice).getCashReward(); break;
	case O_experienceReward: out = selected.getIterationChoice(parsed->choice).getExperienceReward(); break;
	case O_lootItemCount: out = selected.getIterationChoice(parsed->choice).getLootItemCount(parsed->rarity); break;
	// Matches the rarity only, not the choice: a selection made under another choice with the same
	// rarity still reports its item.
	case O_lootItemIndex: out = parsed->rarity == m_selectedLootRarity ? m_selectedLootItem : -1; break;
	default: return false;
	}
	return true;
}

bool MissionUiHelper::getInterval(CrcString const & label, TimeSpan & out)
{
	ParsedSlot * const slot = parse(label);
	if (!slot || slot->kind != MK_interval)
		return false;
	ParsedLabel const * const parsed = &details(*slot);
	// The cooldown is the keyed choice's full duration; the mirrored interval is the time left on
	// the mission's own timer.
	if (slot->op == O_cooldownTime)
		out = getSelectedHelper().getIterationChoice(parsed->choice).getDuration();
	else
		out = (slot->key == Y_selected ? getSelectedHelper() : keyed(*slot)).getTimeRemaining();
	return true;
}

bool MissionUiHelper::getString(CrcString const & label, std::string const * & out)
{
	ParsedSlot * const slot = parse(label);
	if (!slot || slot->kind != MK_string)
		return false;
	MissionLabelOp const op = static_cast<MissionLabelOp>(slot->op);
	if (op < M_end)
	{
		out = &mirrorString(op, slot->key == Y_selected ? getSelectedHelper() : keyed(*slot));
		return true;
	}
	ParsedLabel const * const parsed = &details(*slot);
	MissionProgressHelper & selected = getSelectedHelper();
	// The lambdas defer the lookup, so only the case taken reads a loot entry.
	auto const selectedEntry = [&]() -> MissionProgressHelper::LootItemEntry & { return selected.getIterationChoice(m_selectedLootChoice).getLootItem(m_selectedLootRarity, m_selectedLootItem); };
	auto const keyedEntry = [&]() -> MissionProgressHelper::LootItemEntry & { return selected.getIterationChoice(parsed->choice).getLootItem(parsed->rarity, parsed->item); };
	switch (op)
	{
	// The verb of the mission being activated, and empty text when none is.
	case O_activatingVerb: out = m_activatingHelper ? &m_activatingHelper->getTypeVerb() : &cs_noMissionText; break;
	case O_noDungeonAccessReason: out = &keyed(*slot).getDungeonAccessText(m_session.get(), false); break;
	case O_noDungeonAccessNotification: out = &keyed(*slot).getDungeonAccessText(m_session.get(), true); break;
	case O_selectedLootItemName: out = &selectedEntry().getName(); break;
	case O_selectedLootItemDescription: out = &selectedEntry().getDescription(); break;
	case O_selectedLootItemModifications: out = &selectedEntry().getExpandedDescription(); break;
	// Non-const: the entry builds its requirement text for the player passed in on each ask.
	case O_selectedLootItemRequirements: out = &selectedEntry().getRequirementsText(getPlayer()); break;
	case O_iterationChoiceName: out = &selected.getIterationChoice(parsed->choice).getName(); break;
	case O_iterationItemRewardName: out = &selected.getIterationChoice(parsed->choice).getItemRewardName(); break;
	case O_lootItemName: out = &keyedEntry().getName(); break;
	case O_lootItemChance: out = &keyedEntry().getChanceText(); break;
	case O_lootRarityChance: out = &selected.getIterationChoice(parsed->choice).getRarityChanceText(parsed->rarity); break;
	default: return false;
	}
	return true;
}

bool MissionUiHelper::processUiEvent(CrcString const & label, float /*value*/)
{
	ParsedSlot const * const slot = parse(label);
	if (!slot || slot->kind != MK_command)
		return false;
	// Copied: a command may change the helper's state and its parsed labels.
	ParsedLabel const command = details(*slot);
	switch (command.op)
	{
	// Quick join starts the selected mission on choice 0. With nothing selected, startActivation
	// returns at once.
	case C_selectedQuickJoin: startActivation(m_selectedHelper, 0); break;
	case C_selectedActivate: startActivation(m_selectedHelper, command.choice); break;
	case C_cancelActivation: finishActivation(false); break;
	case C_selectedComplete:
		// The recently-completed flag is set whatever becomes of the request.
		getSelectedHelper().completeIteration();
		m_recentlyCompleted = true;
		break;
	case C_complete:
	{
		MissionProgressHelper & helper = findKeyed(command);
		helper.completeIteration();
		// Only a completion of the selected mission sets the flag.
		if (&helper == m_selectedHelper.get())
			m_recentlyCompleted = true;
		break;
	}
	case C_selectedBuyOffTimer: getSelectedHelper().buyOffTimer(); break;
	case C_buyOffTimer: findKeyed(command).buyOffTimer(); break;
	case C_selectedBuyIteration: getSelectedHelper().buyIteration(); break;
	case C_buyIteration: findKeyed(command).buyIteration(); break;
	case C_dungeonBuyIteration:
		// Sends the buy-off straight to the zone service, keyed by the CRC of the session's
		// mission name, without going through a listed helper.
		if (Object * const player = getPlayer(); player && !m_session->getMissionName().isEmpty())
			SendMessageToZoneServiceEvent::fire(*player, BuyOffMissionIterationMessage(m_session->getMissionName().getCrc()));
		break;
	case C_select:
	{
		MissionProgressHelper const & helper = findKeyed(command);
		// The selection goes out as an event on the player, and onMissionSelected then updates
		// m_selectedMissionTag. Selecting the mission already selected sends nothing.
		if (Object * const player = getPlayer(); player && helper.getTag() != m_selectedMissionTag)
			MissionSelectedEvent::fire(*player, helper.getTemplateName());
		break;
	}
	case C_deselect:
		if (Object * const player = getPlayer())
			MissionSelectedEvent::fire(*player, CrcString());
		break;
	case C_lootItemSelect:
		// Only stored here; the selected-loot labels read these three on their next ask.
		m_selectedLootChoice = command.choice;
		m_selectedLootRarity = command.rarity;
		m_selectedLootItem = command.item;
		break;
	default:
		break;
	}
	return true;
}

// ----------------------------------------------------------------------

void MissionUiHelper::subscribePlayer(std::shared_ptr<Object> const & player)
{
	// Callers unsubscribe first, so a null player leaves nothing subscribed.
	if (!player)
		return;
	m_player = player;
	CampaignSelectedEvent::get().subscribe(*m_player, this, &MissionUiHelper::onCampaignSelected);
	MissionSelectedEvent::get().subscribe(*m_player, this, &MissionUiHelper::onMissionSelected);
}

void MissionUiHelper::unsubscribePlayer()
{
	if (!m_player)
		return;
	CampaignSelectedEvent::get().unsubscribe(*m_player, this, &MissionUiHelper::onCampaignSelected);
	MissionSelectedEvent::get().unsubscribe(*m_player, this, &MissionUiHelper::onMissionSelected);
	m_player.reset();
}

void MissionUiHelper::onPlayerChanged(std::shared_ptr<Object> const & player)
{
	// The same player again changes nothing, so the list and selection survive.
	if (player == m_player)
		return;
	m_campaignName = CrcString();
	// refresh compares against this empty name with rank 1. A new player in no campaign whose rank
	// query gives 1 is not rebuilt, but the list is already cleared below.
	m_campaignRank = 1;
	unsubscribePlayer();
	// The previous character's missions and selection are not the new one's.
	m_missions.clear();
	m_missionsByTag.clear();
	++m_listVersion;
	m_selectedHelper.reset();
	m_selectedMissionTag = CrcString();
	m_recentlyCompleted = false;
	subscribePlayer(player);
	refresh();
}

void MissionUiHelper::refresh()
{
	Object * const player = getPlayer();
	if (!player)
		return;
	CrcString const previousName = m_campaignName;
	int32 const previousRank = m_campaignRank;
	m_campaignName = GetSelectedCampaignQuery::ask(*player);
	m_campaignRank = GetDungeonCategoryRankQuery::ask(*player, m_campaignName, 1);
	// An unchanged campaign and rank keep the list and selection as they are, and no list
	// notification is sent either.
	if (m_campaignName == previousName && m_campaignRank == previousRank)
		return;
	rebuild();
	int32 position = -1;
	// The player's own stored selection, not m_selectedMissionTag, decides what is selected after
	// the rebuild.
	CrcString const selected = GetSelectedMissionTagQuery::ask(*player);
	if (!selected.isEmpty())
		for (size_t i = 0; i < m_missions.size(); ++i)
			if (m_missions[i]->getTag() == selected)
			{
				m_selectedMissionTag = selected;
				m_selectedHelper = m_missions[i];
				// select receives the template name, finds the same helper again and sets the tag;
				// passing false keeps it from completing an iteration here.
				select(m_missions[i]->getTemplateName(), false);
				position = static_cast<int32>(i);
				break;
			}
	// Tells the list control the selected position, -1 when nothing is selected.
	WindowEvent event;
	event.kind = WindowEvent::K_userInterfaceNotification;
	event.nameCrc = cs_listControl.getCrc();
	event.firstValue = 0;
	event.secondValue = position;
	event.flag = true;
	WindowManager::handleEvent(event);
}

void MissionUiHelper::onCampaignSelected(CrcString const & campaign, int32 const rank)
{
	if (campaign == m_campaignName && rank == m_campaignRank)
		return;
	m_campaignName = campaign;
	m_campaignRank = rank;
	// Unlike refresh, no list notification follows a rebuild here.
	rebuild();
}

void MissionUiHelper::rebuild()
{
	m_missions.clear();
	m_missionsByTag.clear();
	// Every place's cached keyed helper becomes stale here; see keyed.
	++m_listVersion;
	m_selectedHelper.reset();
	Object * const player = getPlayer();
	// Without a player or a campaign the list stays empty, and the selected tag is left as it was.
	if (!player || m_campaignName.isEmpty())
		return;
	for (DungeonCategoryMissionsTable::RankEntry const & entry : DungeonCategoryMissionsTable::getRank(m_campaignName, m_campaignRank))
	{
		// Missions of the rank that the player holds no record of are left out of the list.
		std::shared_ptr<MissionProgress> const progress = GetMissionProgressQuery::ask(*player, entry.getMissionTemplateName());
		if (!progress)
			continue;
		// All helpers share m_frameValues, so the player's level and action points are read once a
		// frame for the whole list.
		std::shared_ptr<MissionProgressHelper> const helper = std::make_shared<MissionProgressHelper>(progress, m_session, m_frameValues);
		m_missions.push_back(helper);
		// Indexed by the table entry's tag. emplace keeps the first helper for a repeated tag CRC,
		// while both helpers stay in the list.
		m_missionsByTag.emplace(entry.getMissionTag().getCrc(), helper);
	}
	if (m_selectedMissionTag.isEmpty())
		return;
	std::unordered_map<uint32, std::shared_ptr<MissionProgressHelper>>::const_iterator const found = m_missionsByTag.find(m_selectedMissionTag.getCrc());
	// A selection still in the new list keeps its new helper. Otherwise the tag is cleared and an
	// empty selection is announced on the session.
	if (found != m_missionsByTag.end())
		m_selectedHelper = found->second;
	else
	{
		m_selectedMissionTag = CrcString();
		MissionSelectedEvent::fire(*m_session, CrcString());
	}
}

void MissionUiHelper::onMissionSelected(CrcString const & mission)
{
	select(mission, true);
}

void MissionUiHelper::select(CrcString const & mission, bool const autoComplete)
{
	// The previous selection is dropped first, so any early return leaves nothing selected.
	m_selectedMissionTag = CrcString();
	m_selectedHelper.reset();
	m_recentlyCompleted = false;
	Object * const player = getPlayer();
	// The name is resolved to the player's record, and the selection is keyed by that record's
	// tag, which must be non-empty and listed.
	std::shared_ptr<MissionProgress> const progress = player ? GetMissionProgressQuery::ask(*player, mission) : nullptr;
	if (!progress)
		return;
	std::unordered_map<uint32, std::shared_ptr<MissionProgressHelper>>::const_iterator const found = m_missionsByTag.find(progress->getMissionTag().getCrc());
	if (progress->getMissionTag().isEmpty() || found == m_missionsByTag.end())
		return;
	m_selectedMissionTag = progress->getMissionTag();
	m_selectedHelper = found->second;
	if (autoComplete && m_selectedHelper->isReadyForCompletion())
	{
		// Every host's helper hears the one selection: the record is handed in once.
		HandedIn & handedIn = lastHandedIn();
		// Several MissionUiHelper objects hear the same event. The static record-and-frame pair
		// lets only the first send the completion for a record within a frame, while each one
		// still sets its own flag.
		if (handedIn.record.lock() != progress || handedIn.frame != Os::getFrameNumber())
		{
			m_selectedHelper->completeIteration();
			handedIn.record = progress;
			handedIn.frame = Os::getFrameNumber();
		}
		m_recentlyCompleted = true;
	}
}

// ----------------------------------------------------------------------

void MissionUiHelper::startActivation(std::shared_ptr<MissionProgressHelper> const & helper, int32 const choice)
{
	if (!helper || !getPlayer())
		return;
	// Without an effect the configured default time is used. An effect that is not a client effect
	// gives 0, and so activates at once.
	float effectTime = ClientGameConfig::getMissionUiDefaultSeconds();
	if (std::shared_ptr<ObjectTemplate const> const & effect = helper->getActivationEffect())
	{
		ClientEffectObjectTemplate const * const clientEffect = dynamic_cast<ClientEffectObjectTemplate const *>(effect.get());
		effectTime = clientEffect ? clientEffect->getTimeRange().end : 0.0f;
	}
	// A positive time with a scene starts the staged activation that alter drives; the choice is
	// stored for the final start request.
	if (effectTime > 0.0f && m_scene)
	{
		m_activationTimer.setExpireTime(effectTime);
		m_scene->lockRotation();
		m_activatingHelper = helper;
		m_activatingChoice = choice;
		m_activationState = 1;
		m_activationTimer.reset();
		return;
	}
	// The immediate path sends the choice's start request now, and its result decides in
	// finishActivation whether the front-end music comes back.
	finishActivation(helper->getIterationChoice(choice).activate());
}

void MissionUiHelper::alter(float const elapsedTime)
{
	// State 0 is idle, 1 turns the scene towards the front, and 2 waits for the effect's time to
	// run out.
	switch (m_activationState)
	{
	case 1:
		// Without a scene the turn counts as done at once. Each step of the turn is the configured
		// rate times the frame's elapsed time.
		if (!m_scene || m_scene->turnTowardsFront(ClientGameConfig::getMissionUiTurnRate() * elapsedTime))
		{
			if (m_scene && m_activatingHelper)
				if (std::shared_ptr<ObjectTemplate const> const & effect = m_activatingHelper->getActivationEffect())
					m_scene->playClientEffectOnFocus(effect->getName());
			// Both music tracks are cleared while the effect plays; finishActivation restores the
			// front-end music only when the start does not report a dungeon.
			GameWindow::setPrimaryTrack(nullptr);
			GameWindow::setSecondaryTrack(nullptr);
			m_activationState = 2;
		}
		break;
	case 2:
		// The timer counts from its reset in startActivation, and once it reports expiry the start
		// request goes out.
		if (m_activationTimer.updateAndReset(elapsedTime))
		{
			std::shared_ptr<MissionProgressHelper> const helper = m_activatingHelper;
			// A missing helper counts as a false result, so the page is restored.
			finishActivation(helper && helper->getIterationChoice(m_activatingChoice).activate());
		}
		break;
	default:
		break;
	}
}

// Runs for both cancel and completion. The state, helper and timer are reset, and the rotation
// lock is released, before anything else.
void MissionUiHelper::finishActivation(bool const result)
{
	m_activationState = 0;
	m_activatingHelper.reset();
	m_activationTimer.reset();
	if (m_scene)
		m_scene->unlockRotation();
	// True means a mission with a dungeon was started, so the music and focus animation are left
	// alone.
	if (result)
		return;
	std::shared_ptr<SoundTemplate const> music;
	// Music is fetched only when the settings name it and the sound list is installed; otherwise
	// the primary track is set to null.
	if (m_staticData && !m_staticData->getFrontEndMusicName().isEmpty() && SoundTemplateList::isInstalled())
		music = SoundTemplateList::fetch(m_staticData->getFrontEndMusicName());
	GameWindow::setPrimaryTrack(music);
	GameWindow::setSecondaryTrack(nullptr);
	if (m_scene)
		m_scene->resetFocusAnimation();
}
