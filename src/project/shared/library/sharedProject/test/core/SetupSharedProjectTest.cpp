#include "shared/core/SetupSharedProject.h"

#include "shared/contentEvent/ContentEventTable.h"
#include "shared/core/GameEventTable.h"
#include "shared/core/ProjectInitializeChain.h"
#include "shared/core/SharedGameConfig.h"
#include "shared/message/CodeVersion.h"

#include "shared/core/CallChain.h"
#include "shared/setup/SetupSharedEngine.h"

#include "testSupport/DataFileBuilder.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <algorithm>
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

	size_t countInformations(ScopedThrowingErrorHandler const & errors, std::string const & text)
	{
		return static_cast<size_t>(std::count(errors.informations().begin(), errors.informations().end(), text));
	}

	bool contains(std::vector<std::string> const & names, std::string const & name)
	{
		return std::find(names.begin(), names.end(), name) != names.end();
	}

	// The engine over a kit that holds the starter files.
	class SetupSharedProjectTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			m_kit.installEngine();
		}

		void TearDown() override
		{
			ExitChain::run();
		}

		ScopedThrowingErrorHandler m_errors;
		TestDataKit m_kit;
	};
}

using namespace SetupSharedProjectTestNamespace;

TEST(SetupSharedProjectSteps, theStepsNameEveryClassInTheirOrderAndTheBuiltOnesInstallIt)
{
	ASSERT_EQ(cs_stepClasses.size(), 311u);
	std::vector<std::string> classes;
	for (SetupSharedProject::Step const & step : SetupSharedProject::getSteps())
		classes.emplace_back(step.className);
	EXPECT_EQ(classes, cs_stepClasses);

	std::span<SetupSharedProject::Step const> const steps = SetupSharedProject::getSteps();
	ASSERT_EQ(steps.size(), 311u);
	EXPECT_EQ(steps[0].install, &ProjectInitializeChain::install);
	EXPECT_EQ(steps[1].install, &CodeVersion::log);
	EXPECT_EQ(steps[2].install, &SharedGameConfig::install);
	EXPECT_EQ(steps[22].install, &GameEventTable::install);
	EXPECT_EQ(steps[310].install, &ContentEventTable::install);
	// Only the content event table's step is taken by the kind of application, and never here.
	for (size_t i = 0; i < 310; ++i)
		EXPECT_FALSE(steps[i].condition) << steps[i].className;
	ASSERT_TRUE(steps[310].condition);
	EXPECT_FALSE(steps[310].condition());
}

TEST_F(SetupSharedProjectTest, theInstallPutsTheBuiltTablesOnTheChainAndReportsTheCodeVersionOnce)
{
	std::vector<std::string> const initializeNames = InitializeChain::getEntryNames();
	SetupSharedProject::install();
	EXPECT_EQ(ProjectInitializeChain::getEntryNames(), (std::vector<std::string>{"SharedGameConfig", "GameEventTable"}));
	// None of the tables of the engine's chain is built yet.
	EXPECT_EQ(InitializeChain::getEntryNames(), initializeNames);
	EXPECT_FALSE(contains(InitializeChain::getEntryNames(), "ContentEventTable"));
	EXPECT_EQ(countInformations(m_errors, "CodeVersion: 62020"), 1u);
	// Installing reads no file: the configuration is at its defaults until the chain runs.
	EXPECT_FALSE(SharedGameConfig::isNewbieDungeon(CrcString("dungeon/tutorial.dng").getCrc()));
	EXPECT_TRUE(GameEventTable::getLocalEventContext());
	EXPECT_FALSE(ContentEventTable::getLocalEventContext());

	// The loading window's run reads the starter kit's files.
	for (int index = 0; index < ProjectInitializeChain::getNumberOfEntries(); ++index)
		ProjectInitializeChain::runEntry(index);
	EXPECT_TRUE(SharedGameConfig::isNewbieDungeon(CrcString("dungeon/tutorial.dng").getCrc()));
	EXPECT_FALSE(GameEventTable::getGameEvents().empty());
	EXPECT_TRUE(m_errors.warnings().empty());
}

TEST_F(SetupSharedProjectTest, aSecondInstallIsFatalAndOneAfterTheExitChainStartsAfresh)
{
	SetupSharedProject::install();
	EXPECT_FATAL(SetupSharedProject::install(), "SetupSharedProject::install: already installed");
	EXPECT_EQ(ProjectInitializeChain::getNumberOfEntries(), 2);

	// A configuration unlike the defaults, read by the chain's first entry.
	DataFileBuilder tree;
	tree.form("SHCF").form("0044").chunk("DATA").i8(0).i8(1).i8(0);
	for (int32 value = 4; value <= 30; ++value)
		tree.i32(value * 100);
	tree.f32(10.0f).f32(20.0f).f32(0.5f).i8(0).f32(0.25f).str("leash").f32(1.0f).str("hud").str("weapon").str("goal").f32(1.0f).f32(1.0f).i8(1).str("checkpoint");
	tree.end().chunk("RCHP").str("abcd").end().chunk("STGP").end().chunk("AUCT").i32(60).i32(1).end();
	tree.chunk("REGN").str("north").end().chunk("NOOB").str("key").str("").str("dungeon/newbie.dng").end().end().end();
	m_kit.writeFile(SharedGameConfig::cms_fileName, tree.toIff());
	ProjectInitializeChain::runEntry(0);
	ASSERT_EQ(SharedGameConfig::getJoinLevelRange(), 600);

	// The engine's removal runs the ExitChain.
	SetupSharedEngine::remove();
	m_kit.installEngine();
	SetupSharedProject::install();
	EXPECT_EQ(countInformations(m_errors, "CodeVersion: 62020"), 2u);
	EXPECT_EQ(ProjectInitializeChain::getEntryNames(), (std::vector<std::string>{"SharedGameConfig", "GameEventTable"}));
	EXPECT_TRUE(SharedGameConfig::isAccountVerificationSupported());
	EXPECT_EQ(SharedGameConfig::getJoinLevelRange(), 5);
	EXPECT_EQ(SharedGameConfig::getLastCheckpointName(), CrcString("last_checkpoint"));
	EXPECT_EQ(SharedGameConfig::getAuctionDurations(), (std::vector<SharedGameConfig::AuctionDuration>{{86400, 1000}}));
	EXPECT_TRUE(SharedGameConfig::getRegions().empty());
	EXPECT_TRUE(SharedGameConfig::getDungeonObjectPropertyTags().empty());
	EXPECT_FALSE(SharedGameConfig::isNewbieDungeon(CrcString("dungeon/newbie.dng").getCrc()));
}
