/*
 * Checks SetupSharedProject in several ways. First, its 311 install steps, by class name and, for
 * many of them, by install function. Next, which tables the install puts on ProjectInitializeChain
 * and which it appends to the engine's InitializeChain, and what running both chains loads from
 * the kit's starter files. Then that a second run reloads the tables without growing them and
 * fires each table's changed event, and that ExitChain empties the tables and releases their
 * contexts. Finally, that a second install is fatal until the engine is removed. The fixture
 * installs only the engine; each test installs the project itself.
 */
#include "shared/core/SetupSharedProject.h"

#include "shared/ability/AbilityEffectCategoryTable.h"
#include "shared/ability/AbilityTargetProperty.h"
#include "shared/ability/AbilityTargetPropertyTemplate.h"
#include "shared/ability/ImmunityPropertyTemplate.h"
#include "shared/ability/AbilityActivationStrategyTemplateFactory.h"
#include "shared/ability/AbilityTimerTable.h"
#include "shared/ability/abilityAction/AbilityActionFactory.h"
#include "shared/ability/abilityAction/ComboAbilityAction.h"
#include "shared/ability/abilityAction/HealthDamageAbilityAction.h"
#include "shared/ability/abilityAction/HealthHealAbilityAction.h"
#include "shared/ability/abilityAction/ManaDamageAbilityAction.h"
#include "shared/ability/abilityAction/ManaHealAbilityAction.h"
#include "shared/ability/abilityAction/MoveToAbilityAction.h"
#include "shared/ability/abilityAction/PushAbilityAction.h"
#include "shared/ability/abilityAction/SetRevivePositionAbilityAction.h"
#include "shared/ability/abilityAction/SpawnObjectAbilityAction.h"
#include "shared/ability/abilityAction/TauntAbilityAction.h"
#include "shared/ability/abilityAction/UseObjectAbilityAction.h"
#include "shared/ability/activation/ChargeAbilityActivationStrategy.h"
#include "shared/ability/activation/ChargeAbilityActivationStrategyTemplate.h"
#include "shared/ability/activation/ProjectileAbilityActivationStrategy.h"
#include "shared/ability/activation/ProjectileAbilityActivationStrategyTemplate.h"
#include "shared/ability/activation/UseAbilityActivationStrategy.h"
#include "shared/ability/activation/UseAbilityActivationStrategyTemplate.h"
#include "shared/ability/activation/WaitAbilityActivationStrategy.h"
#include "shared/ability/activation/WaitAbilityActivationStrategyTemplate.h"
#include "shared/advancement/AdvancementTableList.h"
#include "shared/attribute/AttributeTableList.h"
#include "shared/bark/BarkPropertyTemplate.h"
#include "shared/bark/BarkTemplateList.h"
#include "shared/clientEffect/PlayClientEffectEventObjectAction.h"
#include "shared/cluster/ClusterTable.h"
#include "shared/collision/Collision.h"
#include "shared/collision/CollisionQuadrant.h"
#include "shared/contentEvent/ContentEventTable.h"
#include "shared/dungeon/DungeonCategoryTable.h"
#include "shared/dungeon/DungeonCategoryMissionsTable.h"
#include "shared/mission/MissionItemRewardEffectTable.h"
#include "shared/mission/MissionProgressPropertyTemplate.h"
#include "shared/mission/MissionTemplateList.h"
#include "shared/mission/MissionTypeTable.h"
#include "shared/dungeon/DungeonTable.h"
#include "shared/quest/QuestStatusCategoryTable.h"
#include "shared/quest/QuestStatusTable.h"
#include "shared/quest/QuestTagTable.h"
#include "shared/quest/QuestProviderPropertyTemplate.h"
#include "shared/quest/QuestTagEmitOnDeathPropertyTemplate.h"
#include "shared/quest/QuestTagEmitOnSpawnPropertyTemplate.h"
#include "shared/quest/QuestTemplateList.h"
#include "shared/quest/QuesterPropertyTemplate.h"
#include "shared/conversation/ConversationPropertyTemplate.h"
#include "shared/core/GameEventTable.h"
#include "shared/core/ProjectInitializeChain.h"
#include "shared/core/SharedGameConfig.h"
#include "shared/inventory/EquipmentSlotTable.h"
#include "shared/inventory/ItemMarketingCategoryTable.h"
#include "shared/inventory/ItemRarityTable.h"
#include "shared/inventory/OcclusionSlotTable.h"
#include "shared/inventory/SlotOcclusionPropertyTemplate.h"
#include "shared/inventory/WearableTable.h"
#include "shared/message/CodeVersion.h"
#include "shared/motion/MotionPropertyTemplate.h"
#include "shared/motion/ScriptedMotionPropertyTemplate.h"
#include "shared/player/AccountFirstEventTable.h"
#include "shared/player/AccountFlagTable.h"
#include "shared/player/AchievementDisplayCategoryTable.h"
#include "shared/player/AchievementTable.h"
#include "shared/player/CharacterCreationTable.h"
#include "shared/player/CharacterFlagTable.h"
#include "shared/player/CharacterOptionTable.h"
#include "shared/player/ClassTable.h"
#include "shared/player/ContentFilter.h"
#include "shared/player/EmoteTable.h"
#include "shared/player/GoldTrackingCategoryTable.h"
#include "shared/player/IntendedForPlayerPropertyTemplate.h"
#include "shared/player/serverTrackedEvent/ServerTrackedEventTable.h"
#include "shared/player/skill/SkillList.h"
#include "shared/player/skill/SkillPropertyTemplate.h"
#include "shared/player/skill/objectPrerequisite/HasMaximumSkillRankObjectPrerequisite.h"
#include "shared/player/skill/objectPrerequisite/HasSkillRankObjectPrerequisite.h"
#include "shared/player/skill/objectPrerequisite/UnspentSkillPointsObjectPrerequisite.h"
#include "shared/player/statistic/objectPrerequisite/UnspentAttributePointsObjectPrerequisite.h"
#include "shared/player/statistic/StatisticDerivationPropertyTemplate.h"
#include "shared/player/statistic/StatisticProperty.h"
#include "shared/player/statistic/StatisticPropertyTemplate.h"
#include "shared/player/statistic/StatisticTable.h"
#include "shared/player/SubscriptionAccountFlagTable.h"
#include "shared/player/TeamPropertyTemplate.h"
#include "shared/player/TeamTable.h"
#include "shared/player/TitleTable.h"
#include "shared/player/ZoneFlagTable.h"
#include "shared/usable/UsableConditionCategoryTable.h"
#include "shared/usable/UsablePropertyTemplate.h"

#include "shared/core/CallChain.h"
#include "shared/core/Crc.h"
#include "shared/event/EventContext.h"
#include "shared/resource/FileResource.h"
#include "shared/setup/SetupSharedEngine.h"

#include "testSupport/DataFileBuilder.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace SetupSharedProjectTestNamespace
{
	// The classes of the game library's install steps, in their order.
	std::vector<std::string> const cs_stepClasses = {
		// Preliminaries, steps 1 to 3.
		"ProjectInitializeChain", "CodeVersion", "SharedGameConfig",
		// Tables and lists, steps 4 to 46.
		"AbilityEffectCategoryTable", "AccountFirstEventTable", "AccountFlagTable", "BarkTemplateList", "CharacterFlagTable",
		"CharacterOptionTable", "ClassTable", "ClusterTable", "Collision", "Collision::Quadrant", "ContentFilter",
		"CraftingProfessionList", "DailyRewardTable", "DungeonCategoryTable", "DungeonStyleTable", "DungeonTable", "DungeonTemplateList",
		"EquipmentSlotTable", "DeferredLootTable", "GameEventTable", "GoldTrackingCategoryTable", "ItemMarketingCategoryTable",
		"ItemRarityTable", "ItunesStore", "LootCategoryTable", "MissionItemRewardEffectTable", "MissionTypeTable", "OcclusionSlotTable",
		"QuestStatusCategoryTable", "QuestStatusTable", "QuestTagTable", "QuestTemplateList", "ServerTrackedEventTable", "SkillList",
		"StatisticTable", "SubscriptionAccountFlagTable", "TeamTable", "TitleTable", "UsableConditionCategoryTable", "VendorList",
		"WearableTable", "ZoneFlagTable", "EmoteTable",
		// Ability actions, steps 47 to 58.
		"AbilityActionFactory", "ComboAbilityAction", "HealthDamageAbilityAction", "HealthHealAbilityAction", "ManaDamageAbilityAction",
		"ManaHealAbilityAction", "MoveToAbilityAction", "PushAbilityAction", "SetRevivePositionAbilityAction", "SpawnObjectAbilityAction",
		"TauntAbilityAction", "UseObjectAbilityAction",
		// Ability activation strategies, steps 59 to 67.
		"AbilityActivationStrategyTemplateFactory", "ChargeAbilityActivationStrategy", "ChargeAbilityActivationStrategyTemplate",
		"ProjectileAbilityActivationStrategy", "ProjectileAbilityActivationStrategyTemplate", "UseAbilityActivationStrategy",
		"UseAbilityActivationStrategyTemplate", "WaitAbilityActivationStrategy", "WaitAbilityActivationStrategyTemplate",
		// AI behaviours, steps 68 to 76.
		"AiBehaviorGraphTemplateList", "AiBehaviorTemplateFactory", "AiBehaviorStatus", "AttackAiBehaviorTemplate",
		"ChaseAiBehaviorTemplate", "FleePlayersAiBehaviorTemplate", "IdleAiBehaviorTemplate", "MoveToHardpointAiBehaviorTemplate",
		"WanderAiBehaviorTemplate",
		// Object-action kinds, steps 77 to 168.
		"AbilityActionObjectAction", "AbilityInterruptObjectAction", "AccountFirstEventRecordObjectAction",
		"ActivateQuestTagObjectAction", "AddAbilityEffectObjectAction", "AddAnimationStateModifierObjectAction",
		"AddArmorMultiplierObjectAction", "AddCheckpointObjectAction", "AddDamageMultiplierObjectAction",
		"AddExperienceMultiplierObjectAction", "AddLootRerollChanceObjectAction", "AddPreferredLootChanceObjectAction",
		"AddSpeedMultiplierObjectAction", "AddTurnRateMultiplierObjectAction", "AddZoneFlagObjectAction", "AdjustCashObjectAction",
		"AllowAiAttackObjectAction", "AlterInventoryObjectAction", "ApplyAbilityEffectToClosestOfTemplateInRangeObjectAction",
		"BarkObjectAction", "CastAbilityObjectAction", "ChangeTargetabilityObjectAction", "CompleteDungeonMissionObjectAction",
		"CompleteNewbieQuestsObjectAction", "CompleteQuestObjectAction", "CompleteZoneObjectAction", "ConditionalObjectAction",
		"CutsceneObjectAction", "DeactivateQuestTagObjectAction", "DeadStateObjectAction", "DungeonMissionNavigationObjectAction",
		"EnterDungeonForQuestFromCampaignObjectAction", "EnterDungeonObjectAction", "EnterGuildHallObjectAction",
		"EnterGuildHallTourObjectAction", "EnterPveObjectAction", "EnterPvpObjectAction", "EnterTowneObjectAction",
		"ForceCompleteMissionObjectAction", "GameNotificationObjectAction", "GrantCharacterFlagObjectAction", "GrantQuestObjectAction",
		"IncrementGameEventObjectAction", "ItemPurchaseConfirmationWindowObjectAction", "ModifyAiCounterObjectAction",
		"ModifyHealthRatioObjectAction", "ModifyManaRatioObjectAction", "OfferQuestCompletionObjectAction", "OfferQuestObjectAction",
		"PlayClientEffectEventObjectAction", "RemoveAbilityEffectCategoryObjectAction",
		"RemoveAbilityEffectFromClosestOfTemplateInRangeObjectAction", "RemoveAbilityEffectObjectAction",
		"RemoveAnimationStateModifierObjectAction", "RemoveArmorMultiplierObjectAction", "RemoveCheckpointObjectAction",
		"RemoveDamageMultiplierObjectAction", "RemoveExperienceMultiplierObjectAction", "RemoveLootRerollChanceObjectAction",
		"RemovePreferredLootChanceObjectAction", "RemoveSpeedMultiplierObjectAction", "RemoveTurnRateMultiplierObjectAction",
		"RemoveZoneFlagObjectAction", "ResetAiTimerObjectAction", "ResetFreeElixirTimerObjectAction", "RevokeCharacterFlagObjectAction",
		"RewardLootObjectAction", "SetAbilityTimerObjectAction", "SetAiCounterObjectAction", "SetArmorMultiplierObjectAction",
		"SetCharacterOptionObjectAction", "SetDamageMultiplierObjectAction", "SetDungeonMissionReadyToCompleteObjectAction",
		"SetExperienceMultiplierObjectAction", "SetHomePositionToCurrentPositionObjectAction", "SetIgnoreDamageObjectAction",
		"SetLootRerollChanceObjectAction", "SetManaShieldObjectAction", "SetSpeedMultiplierObjectAction", "SetUiStateObjectAction",
		"ShowPlatinumPurchaseWindowObjectAction", "ShowPlatinumVendorWindowObjectAction", "ShowStatusWindowObjectAction",
		"SkipTutorialObjectAction", "SpawnerDisableObjectAction", "SpawnerEnableObjectAction", "SpawnerResetObjectAction",
		"SystemMessageObjectAction", "TargetedObjectAction", "TutorialAdvanceToNextStageObjectAction", "TutorialSkipObjectAction",
		"WeightedBranchObjectAction",
		// Prerequisite kinds, steps 169 to 220.
		"AchievementPointsObjectPrerequisite", "AiBehaviorStatusObjectPrerequisite", "AiCounterValueObjectPrerequisite",
		"AiHasTargetObjectPrerequisite", "AiTimerExpiredObjectPrerequisite", "AuctionSlotsInUseMaxedObjectPrerequisite",
		"AuctionSlotsInUseObjectPrerequisite", "AuctionSlotsObjectPrerequisite", "ContentEventAccessibleObjectPrerequisite",
		"CtfGoalsObjectPrerequisite", "DeathsObjectPrerequisite", "DeathsPvpObjectPrerequisite", "DeathsPvpCtfObjectPrerequisite",
		"DeathsPvpDmObjectPrerequisite", "EligibleForFreeElixirObjectPrerequisite", "HasAbilityEffectCategoryObjectPrerequisite",
		"HasAbilityEffectObjectPrerequisite", "HasAccountFlagObjectPrerequisite", "HasAchievementObjectPrerequisite",
		"HasActiveQuestObjectPrerequisite", "HasCharacterFlagObjectPrerequisite", "HasCompletableQuestObjectPrerequisite",
		"HasCompletedMissionObjectPrerequisite", "HasCompletedQuestObjectPrerequisite", "HasGuildHallObjectPrerequisite",
		"HasItemTemplateObjectPrerequisite", "HasMaximumAuctionSlotsObjectPrerequisite", "HasMaximumInventorySlotsObjectPrerequisite",
		"HasMaximumSkillRankObjectPrerequisite", "HasQuestForCampaignObjectPrerequisite", "HasSkillRankObjectPrerequisite",
		"HasZoneFlagObjectPrerequisite", "HealthRatioObjectPrerequisite", "InventoryFullObjectPrerequisite",
		"InventorySlotsObjectPrerequisite", "IsInGuildObjectPrerequisite", "KillsObjectPrerequisite", "KillsPvpObjectPrerequisite",
		"KillsPvpCtfObjectPrerequisite", "KillsPvpDmObjectPrerequisite", "LevelObjectPrerequisite",
		"MeetsCampaignLevelRequirementObjectPrerequisite", "MeetsRequirementsForDungeonCategoryObjectPrerequisite",
		"MeetsRequirementsForDungeonObjectPrerequisite", "MeetsRequirementsForMissionObjectPrerequisite",
		"ObjectExistsWithinRangeObjectPrerequisite", "PlayerClassObjectPrerequisite", "QualifiesForQuestObjectPrerequisite",
		"UnspentAttributePointsObjectPrerequisite", "UnspentGoldObjectPrerequisite", "UnspentPlatinumObjectPrerequisite",
		"UnspentSkillPointsObjectPrerequisite",
		// Template lists, steps 221 to 232.
		"AbilityEffectTemplateList", "AbilityTimerTable", "AbilityTemplateList", "AdvancementTableList", "AttributeTableList",
		"ItemPackList", "ItemSetList", "ItemSetTable", "ItemTemplateList", "LootTableList", "LevelLootTableList", "MissionTemplateList",
		// Properties and property templates, steps 233 to 271.
		"AbilityEffectProperty", "AbilityEffectPropertyTemplate", "AbilityPropertyTemplate", "AbilityTargetProperty",
		"AbilityTargetPropertyTemplate", "DeprecatedActionOnDeathPropertyTemplate", "ActionOnEventPropertyTemplate",
		"DeprecatedActionOnSpawnPropertyTemplate", "AiPropertyTemplate", "BarkPropertyTemplate", "CollisionEdgePropertyTemplate",
		"ConversationPropertyTemplate", "CtfGoalPropertyTemplate", "DeathEffectPropertyTemplate", "GoalPropertyTemplate",
		"ImmunityPropertyTemplate", "InventoryPropertyTemplate", "IntendedForPlayerPropertyTemplate", "KillCreditPropertyTemplate",
		"LootCategoryPropertyTemplate", "MissionProgressPropertyTemplate", "MotionPropertyTemplate", "PlayerProperty",
		"PlayerPropertyTemplate", "PowerupPropertyTemplate", "QuesterPropertyTemplate", "QuestProviderPropertyTemplate",
		"QuestTagEmitOnDeathPropertyTemplate", "QuestTagEmitOnSpawnPropertyTemplate", "ScriptedMotionPropertyTemplate",
		"SkillPropertyTemplate", "SlotOcclusionPropertyTemplate", "SpawnerPropertyTemplate", "StatisticDerivationPropertyTemplate",
		"StatisticProperty", "StatisticPropertyTemplate", "TeamPropertyTemplate", "TriggerPropertyTemplate", "UsablePropertyTemplate",
		// Late tables, steps 272 to 280.
		"AchievementDisplayCategoryTable", "AchievementTable", "CharacterCreationTable", "LeaderboardTable", "PowerupTable",
		"TutorialEventMonitorTemplateFactory", "TutorialTable", "GuildRank", "DungeonCategoryMissionsTable",
		// Goals, steps 281 to 309.
		"GoalActionTemplateFactory", "GoToMissionGoalActionTemplate", "GoToNextCampaignMissionGoalActionTemplate",
		"MissingGoalActionTemplate", "QuickJoinDungeonGoalActionTemplate", "ShowStatusWindowGoalActionTemplate", "GoalTaskFactory",
		"FileResourceGoalSequenceList", "GoalTable", "AcceptedAsFriendGoalTask", "AccountRewardGoalTask", "BuyItemForSlotGoalTask",
		"CampaignCompletionGoalTask", "ConsecutiveDailyRewardsGoalTask", "EnterDungeonTypeGoalTask", "EnterSpecificDungeonGoalTask",
		"EquipItemInSlotGoalTask", "FindItemGoalTask", "InviteFriendGoalTask", "JoinGuildGoalTask", "KillTemplateGoalTask",
		"MissingGoalTask", "MissionChoiceGoalTask", "MissionCompletionGoalTask", "ReplayMissionGoalActionTemplate",
		"ReplayMissionGoalTask", "ServerTrackedEventGoalTask", "SetTitleGoalTask", "WinPvpTypeGoalTask",
		// The mission goal factory, step 310.
		"MissionGoalFactory",
		// The content event table, step 311.
		"ContentEventTable",
	};

	// Counts informations equal to text in full, so a message with more text around it is not
	// counted. This is how the tests see the code version logged exactly once per install.
	size_t countInformations(ScopedThrowingErrorHandler const & errors, std::string const & text)
	{
		return static_cast<size_t>(std::count(errors.informations().begin(), errors.informations().end(), text));
	}

	// Linear search by exact text.
	bool contains(std::vector<std::string> const & names, std::string const & name)
	{
		return std::find(names.begin(), names.end(), name) != names.end();
	}

	// The entries of the game's chain once the set-up is installed.
	std::vector<std::string> const cs_projectChainNames = {
		"SharedGameConfig", "AccountFlagTable", "CharacterFlagTable", "CharacterOptionTable", "ClassTable", "ContentFilter",
		"DungeonCategoryTable", "DungeonTable",
		"EquipmentSlotTable", "GameEventTable", "ItunesStore", "MissionItemRewardEffectTable", "MissionTypeTable", "OcclusionSlotTable",
		"QuestStatusCategoryTable", "QuestStatusTable", "QuestTagTable", "ServerTrackedEventTable", "StatisticTable",
		"TeamTable",
		"UsableConditionCategoryTable", "WearableTable", "ZoneFlagTable", "EmoteTable", "AbilityTimerTable", "ItemSetTable",
		"PlayerPropertyTemplate", "CharacterCreationTable", "LeaderboardTable", "PowerupTable", "TutorialTable", "GuildRank",
		"DungeonCategoryMissionsTable",
	};

	// The entries the set-up adds to the engine's chain.
	std::vector<std::string> const cs_initializeChainNames = {
		"AbilityEffectCategoryTable", "AccountFirstEventTable", "ClusterTable", "GoldTrackingCategoryTable", "ItemMarketingCategoryTable", "ItemRarityTable",
		"SubscriptionAccountFlagTable", "TitleTable",
		"AchievementDisplayCategoryTable", "AchievementTable",
	};

	// Runs each entry once in index order, starting with SharedGameConfig at index 0 and ending
	// with DungeonCategoryMissionsTable.
	void runProjectInitializeChain()
	{
		for (int index = 0; index < ProjectInitializeChain::getNumberOfEntries(); ++index)
			ProjectInitializeChain::runEntry(index);
	}

	// Counts "FileResourceChangedEvent" on one table's context.
	class ChangeCounter
	{
	public:
		// Subscribes on construction and unsubscribes on destruction, passing its own address both
		// times. A counter must therefore not move, and it must be destroyed while its context
		// still exists.
		explicit ChangeCounter(LocalEventContext & context) :
			m_context(context)
		{
			FileResource::getChangedEvent().subscribe(m_context, this, &ChangeCounter::onChanged);
		}

		~ChangeCounter()
		{
			FileResource::getChangedEvent().unsubscribe(m_context, this, &ChangeCounter::onChanged);
		}

		// Copying is deleted because the subscription was made with this object's address.
		ChangeCounter(ChangeCounter const &) = delete;
		ChangeCounter & operator=(ChangeCounter const &) = delete;

		int changes = 0;

	private:
		void onChanged() { ++changes; }

		// Only a reference is held, so the context must outlive the counter.
		LocalEventContext & m_context;
	};

	// How many rows each name table holds.
	std::vector<size_t> countRows()
	{
		// Seventeen counts in a fixed order, compared as a whole between loads. TitleTable and
		// ServerTrackedEventTable are probed by one known name each, giving 1 when the name is
		// found and 0 otherwise. The character creation and achievement totals are cast from their
		// own types.
		return {
			AccountFirstEventTable::getRows().size(), AccountFlagTable::getFlags().size(), CharacterFlagTable::getRows().size(),
			CharacterOptionTable::getRows().size(), ClassTable::getRows().size(), ClusterTable::getClusters().size(),
			GoldTrackingCategoryTable::getCategories().size(), EmoteTable::getEmotes().size(),
			static_cast<size_t>(CharacterCreationTable::getNumberOfEntries()), AchievementDisplayCategoryTable::getCategories().size(),
			static_cast<size_t>(AchievementTable::getTotalNumberOfAchievements()),
			TeamTable::getTeams().size(), static_cast<size_t>(TitleTable::getTitleName(Crc::calculate("title_newcomer")).isEmpty() ? 0 : 1),
			ServerTrackedEventTable::getEventName(Crc::calculate("opened_map")).isEmpty() ? 0u : 1u, ZoneFlagTable::getZoneFlags().size(),
			AbilityEffectCategoryTable::getCategories().size(), AbilityTimerTable::getTimerNames().size(),
		};
	}

	// The engine over a kit that holds the starter files.
	class SetupSharedProjectTest : public ::testing::Test
	{
	protected:
		// Only the engine is installed here, so each test decides when SetupSharedProject::install
		// runs.
		void SetUp() override
		{
			m_kit.installEngine();
		}

		void TearDown() override
		{
			// ExitChain empties the project's tables, as the tests below show, so the next test
			// starts again from the engine alone.
			ExitChain::run();
		}

		// Declared before the kit, so the handler is built first and destroyed last.
		ScopedThrowingErrorHandler m_errors;
		TestDataKit m_kit;
	};
}

using namespace SetupSharedProjectTestNamespace;

// There is no fixture here, because getSteps answers without any install.
TEST(SetupSharedProjectSteps, theStepsNameEveryClassInTheirOrderAndTheBuiltOnesInstallIt)
{
	// The hand-written list must itself hold 311 names, in line with the step ranges noted in its
	// comments.
	ASSERT_EQ(cs_stepClasses.size(), 311u);
	std::vector<std::string> classes;
	for (SetupSharedProject::Step const & step : SetupSharedProject::getSteps())
		classes.emplace_back(step.className);
	EXPECT_EQ(classes, cs_stepClasses);

	// Indexes start at 0, while the step numbers in cs_stepClasses's comments start at 1. For
	// example, step 23, GameEventTable, is steps[22].
	std::span<SetupSharedProject::Step const> const steps = SetupSharedProject::getSteps();
	ASSERT_EQ(steps.size(), 311u);
	// Install functions are compared by address. A step not listed below is checked only by its
	// class name.
	EXPECT_EQ(steps[0].install, &ProjectInitializeChain::install);
	// Step 2 installs nothing: its function is CodeVersion::log, which the install test sees as
	// one "CodeVersion: 62020" information.
	EXPECT_EQ(steps[1].install, &CodeVersion::log);
	EXPECT_EQ(steps[2].install, &SharedGameConfig::install);
	// Index 3 opens the tables and lists of steps 4 to 46.
	EXPECT_EQ(steps[3].install, &AbilityEffectCategoryTable::install);
	EXPECT_EQ(steps[4].install, &AccountFirstEventTable::install);
	EXPECT_EQ(steps[5].install, &AccountFlagTable::install);
	EXPECT_EQ(steps[6].install, &BarkTemplateList::install);
	EXPECT_EQ(steps[7].install, &CharacterFlagTable::install);
	EXPECT_EQ(steps[8].install, &CharacterOptionTable::install);
	EXPECT_EQ(steps[9].install, &ClassTable::install);
	EXPECT_EQ(steps[10].install, &ClusterTable::install);
	// Collision and Collision::Quadrant are two steps of their own, indexes 11 and 12.
	EXPECT_EQ(steps[11].install, &Collision::install);
	EXPECT_EQ(steps[12].install, &Collision::Quadrant::install);
	EXPECT_EQ(steps[13].install, &ContentFilter::install);
	// EquipmentSlotTable is at index 20, ahead of DeferredLootTable at 21. The steps follow
	// install order, not alphabetical order.
	EXPECT_EQ(steps[20].install, &EquipmentSlotTable::install);
	// GameEventTable, index 22, is one of the tables that the install puts on the game's chain.
	EXPECT_EQ(steps[22].install, &GameEventTable::install);
	EXPECT_EQ(steps[23].install, &GoldTrackingCategoryTable::install);
	EXPECT_EQ(steps[35].install, &ServerTrackedEventTable::install);
	EXPECT_EQ(steps[38].install, &SubscriptionAccountFlagTable::install);
	EXPECT_EQ(steps[39].install, &TeamTable::install);
	EXPECT_EQ(steps[40].install, &TitleTable::install);
	EXPECT_EQ(steps[44].install, &ZoneFlagTable::install);
	// The checks below are not in index order; each names its index explicitly.
	EXPECT_EQ(steps[24].install, &ItemMarketingCategoryTable::install);
	EXPECT_EQ(steps[25].install, &ItemRarityTable::install);
	EXPECT_EQ(steps[30].install, &OcclusionSlotTable::install);
	EXPECT_EQ(steps[31].install, &QuestStatusCategoryTable::install);
	EXPECT_EQ(steps[32].install, &QuestStatusTable::install);
	EXPECT_EQ(steps[33].install, &QuestTagTable::install);
	EXPECT_EQ(steps[34].install, &QuestTemplateList::install);
	EXPECT_EQ(steps[43].install, &WearableTable::install);
	EXPECT_EQ(steps[37].install, &StatisticTable::install);
	EXPECT_EQ(steps[41].install, &UsableConditionCategoryTable::install);
	EXPECT_EQ(steps[16].install, &DungeonCategoryTable::install);
	EXPECT_EQ(steps[18].install, &DungeonTable::install);
	EXPECT_EQ(steps[28].install, &MissionItemRewardEffectTable::install);
	EXPECT_EQ(steps[29].install, &MissionTypeTable::install);
	EXPECT_EQ(steps[45].install, &EmoteTable::install);
	// Index 46 opens the ability actions with their factory, ahead of the eleven action kinds.
	EXPECT_EQ(steps[46].install, &AbilityActionFactory::install);
	EXPECT_EQ(steps[47].install, &ComboAbilityAction::install);
	EXPECT_EQ(steps[48].install, &HealthDamageAbilityAction::install);
	EXPECT_EQ(steps[49].install, &HealthHealAbilityAction::install);
	EXPECT_EQ(steps[50].install, &ManaDamageAbilityAction::install);
	EXPECT_EQ(steps[51].install, &ManaHealAbilityAction::install);
	EXPECT_EQ(steps[52].install, &MoveToAbilityAction::install);
	EXPECT_EQ(steps[53].install, &PushAbilityAction::install);
	EXPECT_EQ(steps[54].install, &SetRevivePositionAbilityAction::install);
	EXPECT_EQ(steps[55].install, &SpawnObjectAbilityAction::install);
	EXPECT_EQ(steps[56].install, &TauntAbilityAction::install);
	EXPECT_EQ(steps[57].install, &UseObjectAbilityAction::install);
	// The activation strategies' factory comes first, then each strategy followed by its template.
	EXPECT_EQ(steps[58].install, &AbilityActivationStrategyTemplateFactory::install);
	EXPECT_EQ(steps[59].install, &ChargeAbilityActivationStrategy::install);
	EXPECT_EQ(steps[60].install, &ChargeAbilityActivationStrategyTemplate::install);
	EXPECT_EQ(steps[61].install, &ProjectileAbilityActivationStrategy::install);
	EXPECT_EQ(steps[62].install, &ProjectileAbilityActivationStrategyTemplate::install);
	EXPECT_EQ(steps[63].install, &UseAbilityActivationStrategy::install);
	EXPECT_EQ(steps[64].install, &UseAbilityActivationStrategyTemplate::install);
	EXPECT_EQ(steps[65].install, &WaitAbilityActivationStrategy::install);
	EXPECT_EQ(steps[66].install, &WaitAbilityActivationStrategyTemplate::install);
	// Index 125 is PlayClientEffectEventObjectAction, one of the object-action kinds in steps 77
	// to 168.
	EXPECT_EQ(steps[125].install, &PlayClientEffectEventObjectAction::install);
	EXPECT_EQ(steps[216].install, &UnspentAttributePointsObjectPrerequisite::install);
	// SkillList is among the early tables at index 36, well ahead of its prerequisites and its
	// property template.
	EXPECT_EQ(steps[36].install, &SkillList::install);
	EXPECT_EQ(steps[196].install, &HasMaximumSkillRankObjectPrerequisite::install);
	EXPECT_EQ(steps[198].install, &HasSkillRankObjectPrerequisite::install);
	EXPECT_EQ(steps[219].install, &UnspentSkillPointsObjectPrerequisite::install);
	// SkillPropertyTemplate is at index 262, among the properties of steps 233 to 271.
	EXPECT_EQ(steps[262].install, &SkillPropertyTemplate::install);
	// AbilityTimerTable is at index 221, the second of the template lists. It also has an entry on
	// the game's chain.
	EXPECT_EQ(steps[221].install, &AbilityTimerTable::install);
	EXPECT_EQ(steps[223].install, &AdvancementTableList::install);
	EXPECT_EQ(steps[224].install, &AttributeTableList::install);
	EXPECT_EQ(steps[231].install, &MissionTemplateList::install);
	EXPECT_EQ(steps[252].install, &MissionProgressPropertyTemplate::install);
	// DungeonCategoryMissionsTable closes the late tables at index 279 and is also the game
	// chain's last entry.
	EXPECT_EQ(steps[279].install, &DungeonCategoryMissionsTable::install);
	EXPECT_EQ(steps[235].install, &AbilityTargetProperty::install);
	EXPECT_EQ(steps[236].install, &AbilityTargetPropertyTemplate::install);
	EXPECT_EQ(steps[247].install, &ImmunityPropertyTemplate::install);
	EXPECT_EQ(steps[249].install, &IntendedForPlayerPropertyTemplate::install);
	EXPECT_EQ(steps[253].install, &MotionPropertyTemplate::install);
	EXPECT_EQ(steps[257].install, &QuesterPropertyTemplate::install);
	EXPECT_EQ(steps[258].install, &QuestProviderPropertyTemplate::install);
	EXPECT_EQ(steps[259].install, &QuestTagEmitOnDeathPropertyTemplate::install);
	EXPECT_EQ(steps[260].install, &QuestTagEmitOnSpawnPropertyTemplate::install);
	EXPECT_EQ(steps[261].install, &ScriptedMotionPropertyTemplate::install);
	EXPECT_EQ(steps[268].install, &TeamPropertyTemplate::install);
	EXPECT_EQ(steps[263].install, &SlotOcclusionPropertyTemplate::install);
	EXPECT_EQ(steps[265].install, &StatisticDerivationPropertyTemplate::install);
	EXPECT_EQ(steps[266].install, &StatisticProperty::install);
	EXPECT_EQ(steps[267].install, &StatisticPropertyTemplate::install);
	EXPECT_EQ(steps[241].install, &BarkPropertyTemplate::install);
	// ConversationPropertyTemplate's install, at index 243, is the one the conversation tests call
	// by hand after the engine.
	EXPECT_EQ(steps[243].install, &ConversationPropertyTemplate::install);
	EXPECT_EQ(steps[270].install, &UsablePropertyTemplate::install);
	// The late tables open at index 271 with the two achievement tables, which join the engine's
	// InitializeChain, then CharacterCreationTable, which joins the game's chain.
	EXPECT_EQ(steps[271].install, &AchievementDisplayCategoryTable::install);
	EXPECT_EQ(steps[272].install, &AchievementTable::install);
	EXPECT_EQ(steps[273].install, &CharacterCreationTable::install);
	// The last step, index 310, is the only one with a condition.
	EXPECT_EQ(steps[310].install, &ContentEventTable::install);
	// Only the content event table's step is taken by the kind of application, and never here.
	for (size_t i = 0; i < 310; ++i)
		EXPECT_FALSE(steps[i].condition) << steps[i].className;
	// Indexes 0 to 309 carry no condition. Step 310's condition exists and answers false in this
	// process, which matches the next test: ContentEventTable gets neither a chain entry nor a
	// context.
	ASSERT_TRUE(steps[310].condition);
	EXPECT_FALSE(steps[310].condition());
}

TEST_F(SetupSharedProjectTest, theInstallPutsTheBuiltTablesOnTheChainAndReportsTheCodeVersionOnce)
{
	// A snapshot of the engine's own entries, used to check that the project's entries are
	// appended after them and leave them unchanged.
	std::vector<std::string> const initializeNames = InitializeChain::getEntryNames();
	SetupSharedProject::install();
	// Exactly these 33 names, in this order. No other step adds an entry to the game's chain.
	EXPECT_EQ(ProjectInitializeChain::getEntryNames(), cs_projectChainNames);
	std::vector<std::string> expectedInitializeNames = initializeNames;
	// The engine's entries stay first, and the project's ten follow in install order, from index 3
	// up to 272.
	expectedInitializeNames.insert(expectedInitializeNames.end(), cs_initializeChainNames.begin(), cs_initializeChainNames.end());
	EXPECT_EQ(InitializeChain::getEntryNames(), expectedInitializeNames);
	// The conditional step was skipped, so ContentEventTable has no entry here and, further down,
	// no context.
	EXPECT_FALSE(contains(InitializeChain::getEntryNames(), "ContentEventTable"));
	// Logged exactly once, by step 2.
	EXPECT_EQ(countInformations(m_errors, "CodeVersion: 62020"), 1u);
	// Installing reads no file: the configuration is at its defaults until the chain runs.
	EXPECT_FALSE(SharedGameConfig::isNewbieDungeon(CrcString("dungeon/tutorial.dng").getCrc()));
	// The game event table's context exists from install onward, before any load.
	EXPECT_TRUE(GameEventTable::getLocalEventContext());
	EXPECT_FALSE(ContentEventTable::getLocalEventContext());

	// ClusterTable is an InitializeChain entry, so it stays empty until that chain runs.
	EXPECT_TRUE(ClusterTable::getClusters().empty());

	// The start-up's run and the loading window's read the starter kit's files.
	InitializeChain::run();
	// The game's chain runs after the engine's, starting with the configuration at entry 0.
	runProjectInitializeChain();
	EXPECT_TRUE(SharedGameConfig::isNewbieDungeon(CrcString("dungeon/tutorial.dng").getCrc()));
	EXPECT_FALSE(GameEventTable::getGameEvents().empty());
	// Every counted table holds rows after one run of each chain.
	for (size_t const rows : countRows())
		EXPECT_NE(rows, 0u);
	// Each option id that the code names as a constant must be a row of the starter option table.
	for (uint32 const optionId : {CharacterOptionTable::cms_disableXpGainOptionId, CharacterOptionTable::cms_regionalLocationOptionId,
			CharacterOptionTable::cms_autoAdvancementOptionId, CharacterOptionTable::cms_rejectGiftsOptionId,
			CharacterOptionTable::cms_rejectGuildInvitesOptionId, CharacterOptionTable::cms_disableGuildChatOptionId,
			CharacterOptionTable::cms_displayOverheadInfoSelfOptionId, CharacterOptionTable::cms_displayOverheadInfoOtherOptionId})
		EXPECT_TRUE(CharacterOptionTable::hasOption(optionId)) << optionId;
	// The editor's kinds of ability action, by name; the use-object kind after the others.
	std::vector<std::string> abilityActions;
	// The factory's names list the action kinds only; AbilityActionFactory itself is not among
	// them.
	for (CrcString const & name : AbilityActionFactory::getNames())
		abilityActions.push_back(name.getStdString());
	EXPECT_EQ(abilityActions, (std::vector<std::string>{"ComboAbilityAction", "HealthDamageAbilityAction", "HealthHealAbilityAction", "ManaDamageAbilityAction",
		"ManaHealAbilityAction", "MoveToAbilityAction", "PushAbilityAction", "SetRevivePositionAbilityAction", "SpawnObjectAbilityAction", "TauntAbilityAction",
		"UseObjectAbilityAction"}));
	// Loading all the starter files raises no warning.
	EXPECT_TRUE(m_errors.warnings().empty());
}

TEST_F(SetupSharedProjectTest, eachRunOfAChainReloadsItsTablesAndTheExitChainEmptiesThem)
{
	SetupSharedProject::install();
	InitializeChain::run();
	runProjectInitializeChain();
	// Baseline counts taken after the first load of both chains.
	std::vector<size_t> const rows = countRows();

	// The option table has a context but never fires on it.
	LocalEventContext * const contexts[] = {
		AccountFirstEventTable::getLocalEventContext(), AccountFlagTable::getLocalEventContext(), CharacterFlagTable::getLocalEventContext(),
		ClassTable::getLocalEventContext(), ClusterTable::getLocalEventContext(), GoldTrackingCategoryTable::getLocalEventContext(),
		EmoteTable::getLocalEventContext(), CharacterCreationTable::getLocalEventContext(), AchievementDisplayCategoryTable::getLocalEventContext(),
		AchievementTable::getLocalEventContext(), TeamTable::getLocalEventContext(), TitleTable::getLocalEventContext(),
		SubscriptionAccountFlagTable::getLocalEventContext(), ServerTrackedEventTable::getLocalEventContext(), ZoneFlagTable::getLocalEventContext(),
		AbilityEffectCategoryTable::getLocalEventContext(), AbilityTimerTable::getLocalEventContext(), CharacterOptionTable::getLocalEventContext(),
	};
	// Held through unique_ptr, so when the vector grows it moves pointers and never the counters
	// whose addresses the subscriptions hold.
	std::vector<std::unique_ptr<ChangeCounter>> counters;
	for (LocalEventContext * const context : contexts)
	{
		// Every listed table has a context once it is installed and loaded.
		ASSERT_TRUE(context);
		counters.push_back(std::make_unique<ChangeCounter>(*context));
	}
	// A second run of both chains reloads every table from the same files.
	InitializeChain::run();
	runProjectInitializeChain();
	// The counts are the same, so a reload replaces the rows rather than adding to them.
	EXPECT_EQ(countRows(), rows);
	// One changed event per reload for every context except the last, CharacterOptionTable's,
	// which stays at 0. That is why it is listed last in contexts.
	for (size_t i = 0; i < counters.size(); ++i)
		EXPECT_EQ(counters[i]->changes, i + 1 < counters.size() ? 1 : 0) << i;
	// Unsubscribes while the contexts still exist, since ExitChain below releases them.
	counters.clear();

	// ExitChain runs here inside the test; TearDown runs it again afterwards.
	ExitChain::run();
	// Every table is back to no rows.
	for (size_t const count : countRows())
		EXPECT_EQ(count, 0u);
	EXPECT_FALSE(AccountFirstEventTable::getLocalEventContext());
	EXPECT_FALSE(AccountFlagTable::getLocalEventContext());
	EXPECT_FALSE(CharacterFlagTable::getLocalEventContext());
	EXPECT_FALSE(CharacterOptionTable::getLocalEventContext());
	EXPECT_FALSE(ClassTable::getLocalEventContext());
	EXPECT_FALSE(ClusterTable::getLocalEventContext());
	EXPECT_FALSE(GoldTrackingCategoryTable::getLocalEventContext());
	EXPECT_FALSE(EmoteTable::getLocalEventContext());
	EXPECT_FALSE(CharacterCreationTable::getLocalEventContext());
	EXPECT_FALSE(AchievementDisplayCategoryTable::getLocalEventContext());
	EXPECT_FALSE(AchievementTable::getLocalEventContext());
	EXPECT_FALSE(TeamTable::getLocalEventContext());
	EXPECT_FALSE(TitleTable::getLocalEventContext());
	EXPECT_FALSE(SubscriptionAccountFlagTable::getLocalEventContext());
	EXPECT_FALSE(ServerTrackedEventTable::getLocalEventContext());
	EXPECT_FALSE(ZoneFlagTable::getLocalEventContext());
	EXPECT_FALSE(AbilityEffectCategoryTable::getLocalEventContext());
	EXPECT_FALSE(AbilityTimerTable::getLocalEventContext());
	// Any gold-tracking server category that is left after ExitChain is empty.
	for (CrcString const & slot : GoldTrackingCategoryTable::getServerCategories())
		EXPECT_TRUE(slot.isEmpty());
}

TEST_F(SetupSharedProjectTest, aSecondInstallIsFatalAndOneAfterTheExitChainStartsAfresh)
{
	SetupSharedProject::install();
	// The fatal comes from install itself, before any step runs again.
	EXPECT_FATAL(SetupSharedProject::install(), "SetupSharedProject::install: already installed");
	// The refused install adds no entry, so the chain still holds 33.
	EXPECT_EQ(ProjectInitializeChain::getNumberOfEntries(), static_cast<int>(cs_projectChainNames.size()));

	// A configuration unlike the defaults, read by the chain's first entry.
	DataFileBuilder tree;
	// A version "0044" configuration: three int8, then the int32 values 400 to 3000 in steps of
	// 100, then floats, flags and texts. After that come the "RCHP", "STGP", "AUCT", "REGN" and
	// "NOOB" chunks, the last of which lists dungeon/newbie.dng.
	tree.form("SHCF").form("0044").chunk("DATA").i8(0).i8(1).i8(0);
	for (int32 value = 4; value <= 30; ++value)
		tree.i32(value * 100);
	tree.f32(10.0f).f32(20.0f).f32(0.5f).i8(0).f32(0.25f).str("leash").f32(1.0f).str("hud").str("weapon").str("goal").f32(1.0f).f32(1.0f).i8(1).str("checkpoint");
	tree.end().chunk("RCHP").str("abcd").end().chunk("STGP").end().chunk("AUCT").i32(60).i32(1).end();
	tree.chunk("REGN").str("north").end().chunk("NOOB").str("key").str("").str("dungeon/newbie.dng").end().end().end();
	m_kit.writeFile(SharedGameConfig::cms_fileName, tree.toIff());
	// Entry 0 is SharedGameConfig, so this reads the file just written.
	ProjectInitializeChain::runEntry(0);
	// 600 is 6 × 100 from the loop, a value the defaults checked below do not have, so this shows
	// the file was read.
	ASSERT_EQ(SharedGameConfig::getJoinLevelRange(), 600);

	// The engine's removal runs the ExitChain.
	SetupSharedEngine::remove();
	// A fresh engine first, then the project again. The install is allowed now and logs the code
	// version a second time.
	m_kit.installEngine();
	SetupSharedProject::install();
	// Two informations in total: one from each install, none from the refused one.
	EXPECT_EQ(countInformations(m_errors, "CodeVersion: 62020"), 2u);
	EXPECT_EQ(ProjectInitializeChain::getEntryNames(), cs_projectChainNames);
	// No chain has run since the reinstall, so the configuration is back at its defaults and none
	// of the written values remain. The join level range is 5, there are no regions, and
	// dungeon/newbie.dng is not a newbie dungeon.
	EXPECT_TRUE(SharedGameConfig::isAccountVerificationSupported());
	EXPECT_EQ(SharedGameConfig::getJoinLevelRange(), 5);
	EXPECT_EQ(SharedGameConfig::getLastCheckpointName(), CrcString("last_checkpoint"));
	EXPECT_EQ(SharedGameConfig::getAuctionDurations(), (std::vector<SharedGameConfig::AuctionDuration>{{86400, 1000}}));
	EXPECT_TRUE(SharedGameConfig::getRegions().empty());
	EXPECT_TRUE(SharedGameConfig::getDungeonObjectPropertyTags().empty());
	EXPECT_FALSE(SharedGameConfig::isNewbieDungeon(CrcString("dungeon/newbie.dng").getCrc()));
}
