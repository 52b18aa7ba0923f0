/*
 * Installs the game library's shared parts in one fixed pass. The install method walks the static
 * step table from top to bottom and calls each step's install function. It passes over steps whose
 * function is null and the single step whose condition returns false. A step is a class name, an
 * install function and an optional condition. The getSteps method hands out this same table, so
 * what a caller lists and what install runs come from one source. A flag set by install and
 * cleared by remove refuses a second install, and remove goes on the exit chain before any step
 * adds its own entries.
 */
#include "shared/core/SetupSharedProject.h"

#include "shared/ability/AbilityEffectCategoryTable.h"
#include "shared/ability/AbilityEffectProperty.h"
#include "shared/ability/AbilityEffectPropertyTemplate.h"
#include "shared/ability/AbilityEffectTemplateList.h"
#include "shared/ability/AbilityTemplateList.h"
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
#include "shared/conversation/ConversationPropertyTemplate.h"
#include "shared/core/GameEventTable.h"
#include "shared/core/ProjectInitializeChain.h"
#include "shared/core/SharedGameConfig.h"
#include "shared/guild/GuildRank.h"
#include "shared/inventory/EquipmentSlotTable.h"
#include "shared/inventory/ItemMarketingCategoryTable.h"
#include "shared/inventory/ItemRarityTable.h"
#include "shared/inventory/OcclusionSlotTable.h"
#include "shared/inventory/SlotOcclusionPropertyTemplate.h"
#include "shared/inventory/WearableTable.h"
#include "shared/leaderboard/LeaderboardTable.h"
#include "shared/message/CodeVersion.h"
#include "shared/motion/MotionPropertyTemplate.h"
#include "shared/motion/objectAction/AddSpeedMultiplierObjectAction.h"
#include "shared/motion/objectAction/AddTurnRateMultiplierObjectAction.h"
#include "shared/motion/objectAction/RemoveSpeedMultiplierObjectAction.h"
#include "shared/motion/objectAction/RemoveTurnRateMultiplierObjectAction.h"
#include "shared/motion/ScriptedMotionPropertyTemplate.h"
#include "shared/objectAction/AccountFirstEventRecordObjectAction.h"
#include "shared/objectAction/AddArmorMultiplierObjectAction.h"
#include "shared/objectAction/AddCheckpointObjectAction.h"
#include "shared/objectAction/AddDamageMultiplierObjectAction.h"
#include "shared/objectAction/AddExperienceMultiplierObjectAction.h"
#include "shared/objectAction/AddLootRerollChanceObjectAction.h"
#include "shared/objectAction/AddPreferredLootChanceObjectAction.h"
#include "shared/objectAction/AddZoneFlagObjectAction.h"
#include "shared/objectAction/AdjustCashObjectAction.h"
#include "shared/objectAction/GrantCharacterFlagObjectAction.h"
#include "shared/objectAction/IncrementGameEventObjectAction.h"
#include "shared/objectAction/RemoveArmorMultiplierObjectAction.h"
#include "shared/objectAction/RemoveCheckpointObjectAction.h"
#include "shared/objectAction/RemoveDamageMultiplierObjectAction.h"
#include "shared/objectAction/RemoveExperienceMultiplierObjectAction.h"
#include "shared/objectAction/RemoveLootRerollChanceObjectAction.h"
#include "shared/objectAction/RemovePreferredLootChanceObjectAction.h"
#include "shared/objectAction/RemoveZoneFlagObjectAction.h"
#include "shared/objectAction/ResetFreeElixirTimerObjectAction.h"
#include "shared/objectAction/RevokeCharacterFlagObjectAction.h"
#include "shared/objectAction/RewardLootObjectAction.h"
#include "shared/objectAction/SetArmorMultiplierObjectAction.h"
#include "shared/objectAction/SetDamageMultiplierObjectAction.h"
#include "shared/objectAction/SetSpeedMultiplierObjectAction.h"
#include "shared/objectPrerequisite/AchievementPointsObjectPrerequisite.h"
#include "shared/objectPrerequisite/AuctionSlotsInUseMaxedObjectPrerequisite.h"
#include "shared/objectPrerequisite/AuctionSlotsInUseObjectPrerequisite.h"
#include "shared/objectPrerequisite/AuctionSlotsObjectPrerequisite.h"
#include "shared/objectPrerequisite/ContentEventAccessibleObjectPrerequisite.h"
#include "shared/objectPrerequisite/CtfGoalsObjectPrerequisite.h"
#include "shared/objectPrerequisite/DeathsObjectPrerequisite.h"
#include "shared/objectPrerequisite/DeathsPvpCtfObjectPrerequisite.h"
#include "shared/objectPrerequisite/DeathsPvpDmObjectPrerequisite.h"
#include "shared/objectPrerequisite/DeathsPvpObjectPrerequisite.h"
#include "shared/objectPrerequisite/EligibleForFreeElixirObjectPrerequisite.h"
#include "shared/objectPrerequisite/HasAccountFlagObjectPrerequisite.h"
#include "shared/objectPrerequisite/HasAchievementObjectPrerequisite.h"
#include "shared/objectPrerequisite/HasCharacterFlagObjectPrerequisite.h"
#include "shared/objectPrerequisite/HasGuildHallObjectPrerequisite.h"
#include "shared/objectPrerequisite/HasMaximumAuctionSlotsObjectPrerequisite.h"
#include "shared/objectPrerequisite/HasZoneFlagObjectPrerequisite.h"
#include "shared/objectPrerequisite/HealthRatioObjectPrerequisite.h"
#include "shared/objectPrerequisite/IsInGuildObjectPrerequisite.h"
#include "shared/objectPrerequisite/KillsObjectPrerequisite.h"
#include "shared/objectPrerequisite/KillsPvpCtfObjectPrerequisite.h"
#include "shared/objectPrerequisite/KillsPvpDmObjectPrerequisite.h"
#include "shared/objectPrerequisite/KillsPvpObjectPrerequisite.h"
#include "shared/objectPrerequisite/LevelObjectPrerequisite.h"
#include "shared/objectPrerequisite/MeetsCampaignLevelRequirementObjectPrerequisite.h"
#include "shared/objectPrerequisite/ObjectExistsWithinRangeObjectPrerequisite.h"
#include "shared/objectPrerequisite/UnspentGoldObjectPrerequisite.h"
#include "shared/objectPrerequisite/UnspentPlatinumObjectPrerequisite.h"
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
#include "shared/player/PlayerProperty.h"
#include "shared/player/PlayerPropertyTemplate.h"
#include "shared/player/serverTrackedEvent/ServerTrackedEventTable.h"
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
#include "shared/core/ErrorReporter.h"
#include "shared/core/Os.h"
#include "shared/memory/MemoryTracker.h"

namespace SetupSharedProjectNamespace
{
	// A step as the table below spells it: the name of the class it installs, its install
	// function, and a condition checked before that call. Rows that give only two values leave the
	// condition empty, and install reads an empty condition as always true. A row with an empty
	// function is kept for its name and is never called, whatever its condition.
	typedef SetupSharedProject::Step Step;

	// True from the start of install until remove runs, and nothing else reads or writes it. It is
	// the only guard against the steps running twice in one process. Because remove is on the exit
	// chain, the flag is cleared when that chain runs, and install can then be called again.
	bool ms_installed = false;

	// The condition of the ContentEventTable step, the only row that has one. It is true in a
	// server or an auxiliary server process, so a client passes over that step and never installs
	// the content event table. It is called during install, once per install, not when the table
	// is built.
	bool isServerApplication()
	{
		// Either kind of server counts here.
		return Os::isServer() || Os::isAuxiliaryServer();
	}

	// One line per step, by the class it installs; no function while the class is not built.
	Step const cs_steps[] = {
		// Steps 1 to 3. Preliminaries: the game's chain, the code-version report, the shared configuration.
		{"ProjectInitializeChain", &ProjectInitializeChain::install},
		{"CodeVersion", &CodeVersion::log},
		{"SharedGameConfig", &SharedGameConfig::install},
		// Steps 4 to 46. Tables and lists.
		{"AbilityEffectCategoryTable", &AbilityEffectCategoryTable::install},
		{"AccountFirstEventTable", &AccountFirstEventTable::install},
		{"AccountFlagTable", &AccountFlagTable::install},
		{"BarkTemplateList", &BarkTemplateList::install},
		{"CharacterFlagTable", &CharacterFlagTable::install},
		{"CharacterOptionTable", &CharacterOptionTable::install},
		{"ClassTable", &ClassTable::install},
		{"ClusterTable", &ClusterTable::install},
		{"Collision", &Collision::install},
		{"Collision::Quadrant", &Collision::Quadrant::install},
		{"ContentFilter", &ContentFilter::install},
		{"CraftingProfessionList", nullptr},
		{"DailyRewardTable", nullptr},
		{"DungeonCategoryTable", nullptr},
		{"DungeonStyleTable", nullptr},
		{"DungeonTable", nullptr},
		{"DungeonTemplateList", nullptr},
		{"EquipmentSlotTable", &EquipmentSlotTable::install},
		{"DeferredLootTable", nullptr},
		{"GameEventTable", &GameEventTable::install},
		{"GoldTrackingCategoryTable", &GoldTrackingCategoryTable::install},
		{"ItemMarketingCategoryTable", &ItemMarketingCategoryTable::install},
		{"ItemRarityTable", &ItemRarityTable::install},
		{"ItunesStore", nullptr},
		{"LootCategoryTable", nullptr},
		{"MissionItemRewardEffectTable", nullptr},
		{"MissionTypeTable", nullptr},
		{"OcclusionSlotTable", &OcclusionSlotTable::install},
		{"QuestStatusCategoryTable", nullptr},
		{"QuestStatusTable", nullptr},
		{"QuestTagTable", nullptr},
		{"QuestTemplateList", nullptr},
		{"ServerTrackedEventTable", &ServerTrackedEventTable::install},
		{"SkillList", nullptr},
		{"StatisticTable", &StatisticTable::install},
		{"SubscriptionAccountFlagTable", &SubscriptionAccountFlagTable::install},
		{"TeamTable", &TeamTable::install},
		{"TitleTable", &TitleTable::install},
		{"UsableConditionCategoryTable", &UsableConditionCategoryTable::install},
		{"VendorList", nullptr},
		{"WearableTable", &WearableTable::install},
		{"ZoneFlagTable", &ZoneFlagTable::install},
		{"EmoteTable", &EmoteTable::install},
		// Steps 47 to 58. Ability actions: the factory, then its kinds.
		{"AbilityActionFactory", &AbilityActionFactory::install},
		{"ComboAbilityAction", &ComboAbilityAction::install},
		{"HealthDamageAbilityAction", &HealthDamageAbilityAction::install},
		{"HealthHealAbilityAction", &HealthHealAbilityAction::install},
		{"ManaDamageAbilityAction", &ManaDamageAbilityAction::install},
		{"ManaHealAbilityAction", &ManaHealAbilityAction::install},
		{"MoveToAbilityAction", &MoveToAbilityAction::install},
		{"PushAbilityAction", &PushAbilityAction::install},
		{"SetRevivePositionAbilityAction", &SetRevivePositionAbilityAction::install},
		{"SpawnObjectAbilityAction", &SpawnObjectAbilityAction::install},
		{"TauntAbilityAction", &TauntAbilityAction::install},
		{"UseObjectAbilityAction", &UseObjectAbilityAction::install},
		// Steps 59 to 67. Ability activation strategies: the factory, then each strategy's builder and its template kind.
		{"AbilityActivationStrategyTemplateFactory", &AbilityActivationStrategyTemplateFactory::install},
		{"ChargeAbilityActivationStrategy", &ChargeAbilityActivationStrategy::install},
		{"ChargeAbilityActivationStrategyTemplate", &ChargeAbilityActivationStrategyTemplate::install},
		{"ProjectileAbilityActivationStrategy", &ProjectileAbilityActivationStrategy::install},
		{"ProjectileAbilityActivationStrategyTemplate", &ProjectileAbilityActivationStrategyTemplate::install},
		{"UseAbilityActivationStrategy", &UseAbilityActivationStrategy::install},
		{"UseAbilityActivationStrategyTemplate", &UseAbilityActivationStrategyTemplate::install},
		{"WaitAbilityActivationStrategy", &WaitAbilityActivationStrategy::install},
		{"WaitAbilityActivationStrategyTemplate", &WaitAbilityActivationStrategyTemplate::install},
		// Steps 68 to 76. AI behaviours: the graph list, the factory, the status names, then the behaviour kinds.
		{"AiBehaviorGraphTemplateList", nullptr},
		{"AiBehaviorTemplateFactory", nullptr},
		{"AiBehaviorStatus", nullptr},
		{"AttackAiBehaviorTemplate", nullptr},
		{"ChaseAiBehaviorTemplate", nullptr},
		{"FleePlayersAiBehaviorTemplate", nullptr},
		{"IdleAiBehaviorTemplate", nullptr},
		{"MoveToHardpointAiBehaviorTemplate", nullptr},
		{"WanderAiBehaviorTemplate", nullptr},
		// Steps 77 to 168. Object-action kinds.
		{"AbilityActionObjectAction", nullptr},
		{"AbilityInterruptObjectAction", nullptr},
		{"AccountFirstEventRecordObjectAction", &AccountFirstEventRecordObjectAction::install},
		{"ActivateQuestTagObjectAction", nullptr},
		{"AddAbilityEffectObjectAction", nullptr},
		{"AddAnimationStateModifierObjectAction", nullptr},
		{"AddArmorMultiplierObjectAction", &AddArmorMultiplierObjectAction::install},
		{"AddCheckpointObjectAction", &AddCheckpointObjectAction::install},
		{"AddDamageMultiplierObjectAction", &AddDamageMultiplierObjectAction::install},
		{"AddExperienceMultiplierObjectAction", &AddExperienceMultiplierObjectAction::install},
		{"AddLootRerollChanceObjectAction", &AddLootRerollChanceObjectAction::install},
		{"AddPreferredLootChanceObjectAction", &AddPreferredLootChanceObjectAction::install},
		{"AddSpeedMultiplierObjectAction", &AddSpeedMultiplierObjectAction::install},
		{"AddTurnRateMultiplierObjectAction", &AddTurnRateMultiplierObjectAction::install},
		{"AddZoneFlagObjectAction", &AddZoneFlagObjectAction::install},
		{"AdjustCashObjectAction", &AdjustCashObjectAction::install},
		{"AllowAiAttackObjectAction", nullptr},
		{"AlterInventoryObjectAction", nullptr},
		{"ApplyAbilityEffectToClosestOfTemplateInRangeObjectAction", nullptr},
		{"BarkObjectAction", nullptr},
		{"CastAbilityObjectAction", nullptr},
		{"ChangeTargetabilityObjectAction", nullptr},
		{"CompleteDungeonMissionObjectAction", nullptr},
		{"CompleteNewbieQuestsObjectAction", nullptr},
		{"CompleteQuestObjectAction", nullptr},
		{"CompleteZoneObjectAction", nullptr},
		{"ConditionalObjectAction", nullptr},
		{"CutsceneObjectAction", nullptr},
		{"DeactivateQuestTagObjectAction", nullptr},
		{"DeadStateObjectAction", nullptr},
		{"DungeonMissionNavigationObjectAction", nullptr},
		{"EnterDungeonForQuestFromCampaignObjectAction", nullptr},
		{"EnterDungeonObjectAction", nullptr},
		{"EnterGuildHallObjectAction", nullptr},
		{"EnterGuildHallTourObjectAction", nullptr},
		{"EnterPveObjectAction", nullptr},
		{"EnterPvpObjectAction", nullptr},
		{"EnterTowneObjectAction", nullptr},
		{"ForceCompleteMissionObjectAction", nullptr},
		{"GameNotificationObjectAction", nullptr},
		{"GrantCharacterFlagObjectAction", &GrantCharacterFlagObjectAction::install},
		{"GrantQuestObjectAction", nullptr},
		{"IncrementGameEventObjectAction", &IncrementGameEventObjectAction::install},
		{"ItemPurchaseConfirmationWindowObjectAction", nullptr},
		{"ModifyAiCounterObjectAction", nullptr},
		{"ModifyHealthRatioObjectAction", nullptr},
		{"ModifyManaRatioObjectAction", nullptr},
		{"OfferQuestCompletionObjectAction", nullptr},
		{"OfferQuestObjectAction", nullptr},
		{"PlayClientEffectEventObjectAction", &PlayClientEffectEventObjectAction::install},
		{"RemoveAbilityEffectCategoryObjectAction", nullptr},
		{"RemoveAbilityEffectFromClosestOfTemplateInRangeObjectAction", nullptr},
		{"RemoveAbilityEffectObjectAction", nullptr},
		{"RemoveAnimationStateModifierObjectAction", nullptr},
		{"RemoveArmorMultiplierObjectAction", &RemoveArmorMultiplierObjectAction::install},
		{"RemoveCheckpointObjectAction", &RemoveCheckpointObjectAction::install},
		{"RemoveDamageMultiplierObjectAction", &RemoveDamageMultiplierObjectAction::install},
		{"RemoveExperienceMultiplierObjectAction", &RemoveExperienceMultiplierObjectAction::install},
		{"RemoveLootRerollChanceObjectAction", &RemoveLootRerollChanceObjectAction::install},
		{"RemovePreferredLootChanceObjectAction", &RemovePreferredLootChanceObjectAction::install},
		{"RemoveSpeedMultiplierObjectAction", &RemoveSpeedMultiplierObjectAction::install},
		{"RemoveTurnRateMultiplierObjectAction", &RemoveTurnRateMultiplierObjectAction::install},
		{"RemoveZoneFlagObjectAction", &RemoveZoneFlagObjectAction::install},
		{"ResetAiTimerObjectAction", nullptr},
		{"ResetFreeElixirTimerObjectAction", &ResetFreeElixirTimerObjectAction::install},
		{"RevokeCharacterFlagObjectAction", &RevokeCharacterFlagObjectAction::install},
		{"RewardLootObjectAction", &RewardLootObjectAction::install},
		{"SetAbilityTimerObjectAction", nullptr},
		{"SetAiCounterObjectAction", nullptr},
		{"SetArmorMultiplierObjectAction", &SetArmorMultiplierObjectAction::install},
		{"SetCharacterOptionObjectAction", nullptr},
		{"SetDamageMultiplierObjectAction", &SetDamageMultiplierObjectAction::install},
		{"SetDungeonMissionReadyToCompleteObjectAction", nullptr},
		{"SetExperienceMultiplierObjectAction", nullptr},
		{"SetHomePositionToCurrentPositionObjectAction", nullptr},
		{"SetIgnoreDamageObjectAction", nullptr},
		{"SetLootRerollChanceObjectAction", nullptr},
		{"SetManaShieldObjectAction", nullptr},
		{"SetSpeedMultiplierObjectAction", &SetSpeedMultiplierObjectAction::install},
		{"SetUiStateObjectAction", nullptr},
		{"ShowPlatinumPurchaseWindowObjectAction", nullptr},
		{"ShowPlatinumVendorWindowObjectAction", nullptr},
		{"ShowStatusWindowObjectAction", nullptr},
		{"SkipTutorialObjectAction", nullptr},
		{"SpawnerDisableObjectAction", nullptr},
		{"SpawnerEnableObjectAction", nullptr},
		{"SpawnerResetObjectAction", nullptr},
		{"SystemMessageObjectAction", nullptr},
		{"TargetedObjectAction", nullptr},
		{"TutorialAdvanceToNextStageObjectAction", nullptr},
		{"TutorialSkipObjectAction", nullptr},
		{"WeightedBranchObjectAction", nullptr},
		// Steps 169 to 220. Prerequisite kinds.
		{"AchievementPointsObjectPrerequisite", &AchievementPointsObjectPrerequisite::install},
		{"AiBehaviorStatusObjectPrerequisite", nullptr},
		{"AiCounterValueObjectPrerequisite", nullptr},
		{"AiHasTargetObjectPrerequisite", nullptr},
		{"AiTimerExpiredObjectPrerequisite", nullptr},
		{"AuctionSlotsInUseMaxedObjectPrerequisite", &AuctionSlotsInUseMaxedObjectPrerequisite::install},
		{"AuctionSlotsInUseObjectPrerequisite", &AuctionSlotsInUseObjectPrerequisite::install},
		{"AuctionSlotsObjectPrerequisite", &AuctionSlotsObjectPrerequisite::install},
		{"ContentEventAccessibleObjectPrerequisite", &ContentEventAccessibleObjectPrerequisite::install},
		{"CtfGoalsObjectPrerequisite", &CtfGoalsObjectPrerequisite::install},
		{"DeathsObjectPrerequisite", &DeathsObjectPrerequisite::install},
		{"DeathsPvpObjectPrerequisite", &DeathsPvpObjectPrerequisite::install},
		{"DeathsPvpCtfObjectPrerequisite", &DeathsPvpCtfObjectPrerequisite::install},
		{"DeathsPvpDmObjectPrerequisite", &DeathsPvpDmObjectPrerequisite::install},
		{"EligibleForFreeElixirObjectPrerequisite", &EligibleForFreeElixirObjectPrerequisite::install},
		{"HasAbilityEffectCategoryObjectPrerequisite", nullptr},
		{"HasAbilityEffectObjectPrerequisite", nullptr},
		{"HasAccountFlagObjectPrerequisite", &HasAccountFlagObjectPrerequisite::install},
		{"HasAchievementObjectPrerequisite", &HasAchievementObjectPrerequisite::install},
		{"HasActiveQuestObjectPrerequisite", nullptr},
		{"HasCharacterFlagObjectPrerequisite", &HasCharacterFlagObjectPrerequisite::install},
		{"HasCompletableQuestObjectPrerequisite", nullptr},
		{"HasCompletedMissionObjectPrerequisite", nullptr},
		{"HasCompletedQuestObjectPrerequisite", nullptr},
		{"HasGuildHallObjectPrerequisite", &HasGuildHallObjectPrerequisite::install},
		{"HasItemTemplateObjectPrerequisite", nullptr},
		{"HasMaximumAuctionSlotsObjectPrerequisite", &HasMaximumAuctionSlotsObjectPrerequisite::install},
		{"HasMaximumInventorySlotsObjectPrerequisite", nullptr},
		{"HasMaximumSkillRankObjectPrerequisite", nullptr},
		{"HasQuestForCampaignObjectPrerequisite", nullptr},
		{"HasSkillRankObjectPrerequisite", nullptr},
		{"HasZoneFlagObjectPrerequisite", &HasZoneFlagObjectPrerequisite::install},
		{"HealthRatioObjectPrerequisite", &HealthRatioObjectPrerequisite::install},
		{"InventoryFullObjectPrerequisite", nullptr},
		{"InventorySlotsObjectPrerequisite", nullptr},
		{"IsInGuildObjectPrerequisite", &IsInGuildObjectPrerequisite::install},
		{"KillsObjectPrerequisite", &KillsObjectPrerequisite::install},
		{"KillsPvpObjectPrerequisite", &KillsPvpObjectPrerequisite::install},
		{"KillsPvpCtfObjectPrerequisite", &KillsPvpCtfObjectPrerequisite::install},
		{"KillsPvpDmObjectPrerequisite", &KillsPvpDmObjectPrerequisite::install},
		{"LevelObjectPrerequisite", &LevelObjectPrerequisite::install},
		{"MeetsCampaignLevelRequirementObjectPrerequisite", &MeetsCampaignLevelRequirementObjectPrerequisite::install},
		{"MeetsRequirementsForDungeonCategoryObjectPrerequisite", nullptr},
		{"MeetsRequirementsForDungeonObjectPrerequisite", nullptr},
		{"MeetsRequirementsForMissionObjectPrerequisite", nullptr},
		{"ObjectExistsWithinRangeObjectPrerequisite", &ObjectExistsWithinRangeObjectPrerequisite::install},
		{"PlayerClassObjectPrerequisite", nullptr},
		{"QualifiesForQuestObjectPrerequisite", nullptr},
		{"UnspentAttributePointsObjectPrerequisite", &UnspentAttributePointsObjectPrerequisite::install},
		{"UnspentGoldObjectPrerequisite", &UnspentGoldObjectPrerequisite::install},
		{"UnspentPlatinumObjectPrerequisite", &UnspentPlatinumObjectPrerequisite::install},
		{"UnspentSkillPointsObjectPrerequisite", nullptr},
		// Steps 221 to 232. Template lists.
		{"AbilityEffectTemplateList", &AbilityEffectTemplateList::install},
		{"AbilityTimerTable", &AbilityTimerTable::install},
		{"AbilityTemplateList", &AbilityTemplateList::install},
		{"AdvancementTableList", &AdvancementTableList::install},
		{"AttributeTableList", &AttributeTableList::install},
		{"ItemPackList", nullptr},
		{"ItemSetList", nullptr},
		{"ItemSetTable", nullptr},
		{"ItemTemplateList", nullptr},
		{"LootTableList", nullptr},
		{"LevelLootTableList", nullptr},
		{"MissionTemplateList", nullptr},
		// Steps 233 to 271. Properties and property templates.
		{"AbilityEffectProperty", &AbilityEffectProperty::install},
		{"AbilityEffectPropertyTemplate", &AbilityEffectPropertyTemplate::install},
		{"AbilityPropertyTemplate", nullptr},
		{"AbilityTargetProperty", &AbilityTargetProperty::install},
		{"AbilityTargetPropertyTemplate", &AbilityTargetPropertyTemplate::install},
		{"DeprecatedActionOnDeathPropertyTemplate", nullptr},
		{"ActionOnEventPropertyTemplate", nullptr},
		{"DeprecatedActionOnSpawnPropertyTemplate", nullptr},
		{"AiPropertyTemplate", nullptr},
		{"BarkPropertyTemplate", &BarkPropertyTemplate::install},
		{"CollisionEdgePropertyTemplate", nullptr},
		{"ConversationPropertyTemplate", &ConversationPropertyTemplate::install},
		{"CtfGoalPropertyTemplate", nullptr},
		{"DeathEffectPropertyTemplate", nullptr},
		{"GoalPropertyTemplate", nullptr},
		{"ImmunityPropertyTemplate", &ImmunityPropertyTemplate::install},
		{"InventoryPropertyTemplate", nullptr},
		{"IntendedForPlayerPropertyTemplate", &IntendedForPlayerPropertyTemplate::install},
		{"KillCreditPropertyTemplate", nullptr},
		{"LootCategoryPropertyTemplate", nullptr},
		{"MissionProgressPropertyTemplate", nullptr},
		{"MotionPropertyTemplate", &MotionPropertyTemplate::install},
		{"PlayerProperty", &PlayerProperty::install},
		{"PlayerPropertyTemplate", &PlayerPropertyTemplate::install},
		{"PowerupPropertyTemplate", nullptr},
		{"QuesterPropertyTemplate", nullptr},
		{"QuestProviderPropertyTemplate", nullptr},
		{"QuestTagEmitOnDeathPropertyTemplate", nullptr},
		{"QuestTagEmitOnSpawnPropertyTemplate", nullptr},
		{"ScriptedMotionPropertyTemplate", &ScriptedMotionPropertyTemplate::install},
		{"SkillPropertyTemplate", nullptr},
		{"SlotOcclusionPropertyTemplate", &SlotOcclusionPropertyTemplate::install},
		{"SpawnerPropertyTemplate", nullptr},
		{"StatisticDerivationPropertyTemplate", &StatisticDerivationPropertyTemplate::install},
		{"StatisticProperty", &StatisticProperty::install},
		{"StatisticPropertyTemplate", &StatisticPropertyTemplate::install},
		{"TeamPropertyTemplate", &TeamPropertyTemplate::install},
		{"TriggerPropertyTemplate", nullptr},
		{"UsablePropertyTemplate", &UsablePropertyTemplate::install},
		// Steps 272 to 280. Late tables.
		{"AchievementDisplayCategoryTable", &AchievementDisplayCategoryTable::install},
		{"AchievementTable", &AchievementTable::install},
		{"CharacterCreationTable", &CharacterCreationTable::install},
		{"LeaderboardTable", &LeaderboardTable::install},
		{"PowerupTable", nullptr},
		{"TutorialEventMonitorTemplateFactory", nullptr},
		{"TutorialTable", nullptr},
		{"GuildRank", &GuildRank::install},
		{"DungeonCategoryMissionsTable", nullptr},
		// Steps 281 to 309. Goals: the action factory and its first kinds, the task factory, the
		// sequence list, the goal table, the task kinds, then the last action kind and task kinds.
		{"GoalActionTemplateFactory", nullptr},
		{"GoToMissionGoalActionTemplate", nullptr},
		{"GoToNextCampaignMissionGoalActionTemplate", nullptr},
		{"MissingGoalActionTemplate", nullptr},
		{"QuickJoinDungeonGoalActionTemplate", nullptr},
		{"ShowStatusWindowGoalActionTemplate", nullptr},
		{"GoalTaskFactory", nullptr},
		{"FileResourceGoalSequenceList", nullptr},
		{"GoalTable", nullptr},
		{"AcceptedAsFriendGoalTask", nullptr},
		{"AccountRewardGoalTask", nullptr},
		{"BuyItemForSlotGoalTask", nullptr},
		{"CampaignCompletionGoalTask", nullptr},
		{"ConsecutiveDailyRewardsGoalTask", nullptr},
		{"EnterDungeonTypeGoalTask", nullptr},
		{"EnterSpecificDungeonGoalTask", nullptr},
		{"EquipItemInSlotGoalTask", nullptr},
		{"FindItemGoalTask", nullptr},
		{"InviteFriendGoalTask", nullptr},
		{"JoinGuildGoalTask", nullptr},
		{"KillTemplateGoalTask", nullptr},
		{"MissingGoalTask", nullptr},
		{"MissionChoiceGoalTask", nullptr},
		{"MissionCompletionGoalTask", nullptr},
		{"ReplayMissionGoalActionTemplate", nullptr},
		{"ReplayMissionGoalTask", nullptr},
		{"ServerTrackedEventGoalTask", nullptr},
		{"SetTitleGoalTask", nullptr},
		{"WinPvpTypeGoalTask", nullptr},
		// Step 310. The mission goal factory.
		{"MissionGoalFactory", nullptr},
		// Step 311. The content event table, on servers only.
		{"ContentEventTable", &ContentEventTable::install, &isServerApplication},
	};
}

using namespace SetupSharedProjectNamespace;

// Takes no part down, because each part that needs teardown has its own exit-chain entry. It only
// clears the flag, so that after the exit chain has run, install can be called again in the same
// process and pass its check.
void SetupSharedProject::remove()
{
	ms_installed = false;
}

// Call this once per set-up. Its parts register their own teardown, so the matching removal is the
// exit chain, not a direct call. Steps run in the table's written order.
void SetupSharedProject::install()
{
	// A second call with no remove in between is fatal here, before any step runs. This keeps any
	// part from being installed twice and keeps the exit-chain entry below from being added again.
	FATAL(ms_installed, ("SetupSharedProject::install: already installed"));
	// Set before the first step runs, so it is already true while the steps run. Any step that led
	// back into install would meet the check above.
	ms_installed = true;
	// First on the chain, so that it runs after every part below has removed itself.
	ExitChain::add(remove, "SetupSharedProject");

	// Registers a memory system named "SetupSharedProject" on each install and holds it in scope
	// until install returns, so allocations made by the steps are counted there. Table loads run
	// later through ProjectInitializeChain::runEntry, which counts them under that chain's own
	// system instead.
	MemoryTracker::ScopedSystem const memorySystem(MemoryTracker::registerSystem("SetupSharedProject"));
	// Walks the table in its written order. A row runs only when it has a function and either has
	// no condition or its condition returns true. On a client, for example,
	// "CraftingProfessionList" is passed over because its function is empty, and
	// "ContentEventTable" is passed over because isServerApplication returns false.
	// "GameEventTable" does run, and it adds its load to the ProjectInitializeChain that the first
	// row installed. Moving a row changes when its class is installed relative to all the others,
	// such as a kind placed before its factory.
	for (Step const & step : cs_steps)
		if (step.install && (!step.condition || step.condition()))
			step.install();
}

// Returns the whole table in the order install uses, including the rows with no function and the
// row with a condition. The view points at the namespace's static array, so it stays valid for the
// life of the program and copies nothing. A caller must still check each row's function and
// condition to know whether install would run it.
std::span<SetupSharedProject::Step const> SetupSharedProject::getSteps()
{
	return cs_steps;
}
