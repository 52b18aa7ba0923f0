/*
 * Installs the client project's systems at start-up in a fixed order. Validators come first, then
 * tables and configuration, then object prerequisites and property templates, then game
 * notification controllers and tutorial monitors. Only clients go on to the zone message handlers
 * and the windows. install may run once until remove, which it puts on the exit chain, clears the
 * flag. A non-client stops after the tutorial monitors, and a process that is also a server skips
 * the zone message handlers but still installs the windows.
 */
#include "shared/window/AccountWindow.h"
#include "shared/ability/ClientAbilityEffectInterface.h"
#include "shared/ability/ClientAbilityInterface.h"
#include "shared/ability/ClientProjectileAbilityActivationStrategy.h"
#include "shared/ability/message/ActivateAbilityMessageHandler.h"
#include "shared/ability/message/AddAbilityEffectMessageHandler.h"
#include "shared/ability/message/AddPersistedAbilityEffectsMessageHandler.h"
#include "shared/ability/message/CancelChargeAbilityMessageHandler.h"
#include "shared/ability/message/CastAbilityConfirmMessageHandler.h"
#include "shared/ability/message/ChargeAbilityMessageHandler.h"
#include "shared/ability/message/PerformAbilityOnTargetMessageHandler.h"
#include "shared/ability/message/PersistentAbilityEffectExpiredMessageHandler.h"
#include "shared/ability/message/RemoveAbilityEffectMessageHandler.h"
#include "shared/ability/message/ResetAbilitiesMessageHandler.h"
#include "shared/ability/message/SetAbilityTargetMessageHandler.h"
#include "shared/ability/message/SetAbilityTimerMessageHandler.h"
#include "shared/ability/message/SetAutoAttackMessageHandler.h"
#include "shared/setup/SetupClientProject.h"

#include "shared/ai/AiEngagedMessageHandler.h"
#include "shared/ai/ClientAiBehaviorProperty.h"
#include "shared/ai/ClientAiBehaviorPropertyTemplate.h"
#include "shared/ai/ClientAiProperty.h"
#include "shared/ai/ClientAiPropertyTemplate.h"
#include "shared/ai/ConTable.h"
#include "shared/ai/DebugAiBehaviorMessageHandler.h"
#include "shared/ai/UpdateAiLevelMessageHandler.h"
#include "shared/clientEffect/HideEquipmentSlotSubEffect.h"
#include "shared/clientEffect/HideEquipmentSlotSubEffectTemplate.h"
#include "shared/core/AlertTable.h"
#include "shared/core/CameraTable.h"
#include "shared/core/ClientGameConfig.h"
#include "shared/core/EmailTable.h"
#include "shared/core/GestureTable.h"
#include "shared/core/NotifyTable.h"
#include "shared/game/DynamicData.h"
#include "shared/game/SessionCollaborators.h"
#include "shared/game/SocialManager.h"
#include "shared/gameNotification/GameNotificationControllerTable.h"
#include "shared/gameNotification/GameNotificationManager.h"
#include "shared/gameNotification/controller/AchievementAddedGameNotificationController.h"
#include "shared/gameNotification/controller/AutoAdvancementGameNotificationController.h"
#include "shared/gameNotification/controller/ChatMutedGameNotificationController.h"
#include "shared/gameNotification/controller/DailyRewardAvailableGameNotificationController.h"
#include "shared/gameNotification/controller/FirstDeathGameNotificationController.h"
#include "shared/gameNotification/controller/FriendOnlineGameNotificationController.h"
#include "shared/gameNotification/controller/GameInvitationGameNotificationController.h"
#include "shared/gameNotification/controller/GuildInvitationGameNotificationController.h"
#include "shared/gameNotification/controller/MissionReadyForCompletionGameNotificationController.h"
#include "shared/gameNotification/controller/PendingFriendRequestGameNotificationController.h"
#include "shared/gameNotification/controller/PlatinumChangedGameNotificationController.h"
#include "shared/gameNotification/controller/PurchasedAbilityEffectExpiredGameNotificationController.h"
#include "shared/gameNotification/controller/QuestCompletedGameNotificationController.h"
#include "shared/gameNotification/controller/QuestGrantedGameNotificationController.h"
#include "shared/gameNotification/controller/RareItemGameNotificationController.h"
#include "shared/gameNotification/controller/RegisterAccountGameNotificationController.h"
#include "shared/gameNotification/controller/TellGameNotificationController.h"
#include "shared/gameNotification/controller/TradeRequestGameNotificationController.h"
#include "shared/gameNotification/controller/UnspentAttributePointsGameNotificationController.h"
#include "shared/gameNotification/controller/UnspentSkillPointsGameNotificationController.h"
#include "shared/interaction/ClientBarkPropertyTemplate.h"
#include "shared/interaction/ClientConversationPropertyTemplate.h"
#include "shared/interaction/ClientUsablePropertyTemplate.h"
#include "shared/interaction/ConversationEndMessageHandler.h"
#include "shared/interaction/ConversationNpcRequestMessageHandler.h"
#include "shared/interaction/UseObjectBeginMessageHandler.h"
#include "shared/interaction/UseObjectCompleteMessageHandler.h"
#include "shared/message/AccountDataMessageHandler.h"
#include "shared/message/AddAccountFlagsMessageHandler.h"
#include "shared/message/AddDeathMessageHandler.h"
#include "shared/message/AddKillMessageHandler.h"
#include "shared/message/AddToIgnoreListResponseMessageHandler.h"
#include "shared/message/AddZoneFlagMessageHandler.h"
#include "shared/message/AdjustAuctionSlotsInUseMessageHandler.h"
#include "shared/message/AdjustAuctionSlotsTotalMessageHandler.h"
#include "shared/message/AdjustCashMessageHandler.h"
#include "shared/message/AdjustHealthPotionsMessageHandler.h"
#include "shared/message/AdjustInventorySlotsMessageHandler.h"
#include "shared/message/AdjustManaPotionsMessageHandler.h"
#include "shared/message/ApplyHealthDamageMessageHandler.h"
#include "shared/message/ApplyHealthHealMessageHandler.h"
#include "shared/message/ApplyManaDamageMessageHandler.h"
#include "shared/message/ApplyManaHealMessageHandler.h"
#include "shared/message/CharacterListMessageHandler.h"
#include "shared/message/ChatFromServerMessageHandler.h"
#include "shared/message/ChatMutedMessageHandler.h"
#include "shared/message/ComboMessageHandler.h"
#include "shared/message/ConnectToZoneServiceMessageHandler.h"
#include "shared/message/CreateObjectMessageHandler.h"
#include "shared/message/DestroyObjectMessageHandler.h"
#include "shared/message/DodgeMessageHandler.h"
#include "shared/message/GameInvitationMessageHandler.h"
#include "shared/message/GameJoinResponseMessageHandler.h"
#include "shared/message/GameNotificationMessageHandler.h"
#include "shared/message/GrantExperienceMessageHandler.h"
#include "shared/message/GuildAddInviteMessageHandler.h"
#include "shared/message/GuildMemberStatusMessageHandler.h"
#include "shared/message/GuildNameMessageHandler.h"
#include "shared/message/GuildRosterBeginMessageHandler.h"
#include "shared/message/GuildRosterClearMessageHandler.h"
#include "shared/message/GuildRosterEndMessageHandler.h"
#include "shared/message/GuildRosterSegmentMessageHandler.h"
#include "shared/message/GuildSetRankMessageHandler.h"
#include "shared/message/JoinableDungeonsMessageHandler.h"
#include "shared/message/LeaderboardResponseMessageHandler.h"
#include "shared/message/LoginSuccessMessageHandler.h"
#include "shared/message/MissMessageHandler.h"
#include "shared/message/PlayClientEffectEventMessageHandler.h"
#include "shared/message/PlayClientEffectMessageHandler.h"
#include "shared/message/QuestCompletionOfferMessageHandler.h"
#include "shared/message/RemoveAccountFlagsMessageHandler.h"
#include "shared/message/RemoveZoneFlagMessageHandler.h"
#include "shared/message/RespecAttributePointsMessageHandler.h"
#include "shared/message/RespecMessageHandler.h"
#include "shared/message/RespecSkillPointsMessageHandler.h"
#include "shared/message/SaveAttributeBuildMessageHandler.h"
#include "shared/message/ScheduleLocalNotificationMessageHandler.h"
#include "shared/message/SetAttributeBuildNameMessageHandler.h"
#include "shared/message/SetAvatarPageCustomizationMessageHandler.h"
#include "shared/message/SetBusyMessageHandler.h"
#include "shared/message/SetCurrentHealthMessageHandler.h"
#include "shared/message/SetCurrentManaMessageHandler.h"
#include "shared/message/SetInvulnerableMessageHandler.h"
#include "shared/message/SetKillContinuityMessageHandler.h"
#include "shared/message/SetSkillSlotMessageHandler.h"
#include "shared/message/SetTeamMessageHandler.h"
#include "shared/message/SpendAttributePointMessageHandler.h"
#include "shared/message/SystemMessageMessageHandler.h"
#include "shared/message/TargetAcquiredMessageHandler.h"
#include "shared/message/TellMessageHandler.h"
#include "shared/message/ZoneSetupMessageHandler.h"
#include "shared/message/ZoneStatusMessageHandler.h"
#include "shared/motion/AddExternalVelocityMessageHandler.h"
#include "shared/motion/ClientMotionPropertyTemplate.h"
#include "shared/motion/ClientScriptedMotionPropertyTemplate.h"
#include "shared/motion/DebugMotionMessageHandler.h"
#include "shared/motion/FreezeMessageHandler.h"
#include "shared/motion/MotionComplexMessageHandler.h"
#include "shared/motion/MotionOverrideMessageHandler.h"
#include "shared/motion/MotionSimpleMessageHandler.h"
#include "shared/motion/MoveToMessageHandler.h"
#include "shared/motion/SetSpeedMultiplierMessageHandler.h"
#include "shared/tutorial/CameraRotatedBySwipeTutorialEventMonitorTemplate.h"
#include "shared/tutorial/CameraZoomedTutorialEventMonitorTemplate.h"
#include "shared/tutorial/TutorialGameEventTutorialEventMonitorTemplate.h"
#include "shared/ui/ActionPointUiHelper.h"
#include "shared/ui/scene/UiSceneTemplateList.h"
#include "shared/ui/table/CaptionedIconTableList.h"
#include "shared/ui/table/PopUpTable.h"
#include "shared/utility/CharacterCustomization.h"
#include "shared/utility/ClientAvatarPageCustomizationTable.h"
#include "shared/utility/ClientPlatinumVendorValidator.h"
#include "shared/utility/ClientTextDisplayWidthValidator.h"
#include "shared/utility/ClientVendorCategoryValidator.h"
#include "shared/utility/ClientWearableImageAtlasValidator.h"
#include "shared/utility/PlatinumVendorTable.h"
#include "shared/utility/VendorCategoryTable.h"
#include "shared/utility/WearableImageAtlasTable.h"
#include "shared/window/DealOfTheDayWindow.h"
#include "shared/window/GameWindow.h"
#include "shared/window/HudWindow.h"
#include "shared/window/MouseTranslateWindow.h"
#include "shared/window/ClientGameServerWindow.h"
#include "shared/window/targeting/WorldTargetingServices.h"
#include "shared/property/MinimapDisplayPropertyTemplate.h"
#include "shared/property/TargetPropertyTemplate.h"
#include "shared/objectPrerequisite/ClientObjectPrerequisites.h"
#include "shared/player/ClientPlayerPropertyTemplate.h"
#include "shared/player/ClientTeamPropertyTemplate.h"
#include "shared/player/PlayerNamePropertyTemplate.h"
#include "shared/skill/ClientSkillPropertyTemplate.h"
#include "shared/goal/ClientGoalPropertyTemplate.h"
#include "shared/goal/GoToMissionGoalAction.h"
#include "shared/goal/GoToNextCampaignMissionGoalAction.h"
#include "shared/goal/MissingGoalAction.h"
#include "shared/goal/QuickJoinDungeonGoalAction.h"
#include "shared/goal/ReplayMissionGoalAction.h"
#include "shared/goal/ShowStatusWindowGoalAction.h"
#include "shared/mission/ClientMissionProgressPropertyTemplate.h"
#include "shared/player/SessionPreferences.h"
#include "shared/property/ShadowBlobPropertyTemplate.h"
#include "shared/property/ClientDeathEffectPropertyTemplate.h"
#include "shared/property/DeprecatedDeathEffectPropertyTemplate.h"
#include "shared/appearance/QualityAppearanceTemplate.h"
#include "shared/game/ClientZoneServices.h"
#include "shared/quest/ClientQuestProviderPropertyTemplate.h"
#include "shared/quest/ClientQuesterPropertyTemplate.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/core/Os.h"
#include "shared/inventory/ClientInventoryPropertyTemplate.h"
#include "shared/inventory/ItemCreateMessageHandler.h"
#include "shared/inventory/ItemDestroyMessageHandler.h"
#include "shared/inventory/ItemEquipMessageHandler.h"
#include "shared/inventory/ItemGiveResponseMessageHandler.h"
#include "shared/inventory/ItemPurchaseConfirmationWindowMessageHandler.h"
#include "shared/inventory/ItemPurchaseResponseMessageHandler.h"
#include "shared/inventory/ItemUnequipMessageHandler.h"
#include "shared/inventory/LoadoutNameMessageHandler.h"
#include "shared/memory/MemoryTracker.h"
#include "shared/message/DealOfTheDayResponseMessageHandler.h"
#include "shared/message/PlatinumLogDataResponseMessageHandler.h"

namespace SetupClientProjectNamespace
{
	// Set by install and cleared only by remove; while it is set, a second install trips the check
	// in install.
	bool ms_installed = false;
}

using namespace SetupClientProjectNamespace;

void SetupClientProject::remove()
{
	// Clears only the flag; once the exit chain has called this, install may run again.
	ms_installed = false;
}

void SetupClientProject::install()
{
	// A repeated install before remove hits this check ahead of the exit-chain registration and
	// every part below.
	FATAL(ms_installed, ("SetupClientProject::install: already installed"));
	ms_installed = true;
	// First on the chain, so that it runs after every part below has removed itself.
	ExitChain::add(remove, "SetupClientProject");

	// Held until install returns, including the early return for non-clients, so its scope spans
	// every install below.
	MemoryTracker::ScopedSystem const memorySystem(MemoryTracker::registerSystem("SetupClientProject"));

	// The client's checks behind the game library's validation hooks, by class name.
	ClientPlatinumVendorValidator::install();
	ClientTextDisplayWidthValidator::install();
	ClientVendorCategoryValidator::install();
	ClientWearableImageAtlasValidator::install();

	// Tables and configuration, in the order of their step (by class name); the configuration
	// still comes before every table and window that reads it when it loads.
	AlertTable::install();
	CameraTable::install();
	CaptionedIconTableList::install();
	ClientAbilityEffectInterface::install();
	ClientAbilityInterface::install();
	// The five installs above run before the configuration, so they must not read it while
	// installing; anything that does belongs below this line.
	ClientGameConfig::install();
	// Placed after the configuration, outside the alphabetical run that the other tables follow.
	ClientAvatarPageCustomizationTable::install();
	DynamicData::install();
	EmailTable::install();
	GestureTable::install();
	NotifyTable::install();
	PlatinumVendorTable::install();
	PopUpTable::install();
	SocialManager::install();
	UiSceneTemplateList::install();
	VendorCategoryTable::install();
	WearableImageAtlasTable::install();
	// These three follow the alphabetical table run instead of joining it, so they install after
	// every table above.
	MinimapDisplayPropertyTemplate::install();
	TargetPropertyTemplate::install();
	WorldTargetingServices::install();

	// The client's own prerequisite kinds, the name tags, the quality appearance, the blob
	// shadows, the deaths, the zone setup's services, the motions and the flags kept per
	// character for the run.
	ClientCheckLocalPlayerObjectPrerequisite::install();
	QualityObjectPrerequisite::install();
	IntendedForLocalPlayerObjectPrerequisite::install();
	PlayerNamePropertyTemplate::install();
	QualityAppearanceTemplate::install();
	ShadowBlobPropertyTemplate::install();
	ClientDeathEffectPropertyTemplate::install();
	DeprecatedDeathEffectPropertyTemplate::install();
	ClientZoneServices::install();
	// The client's own player, team and skill properties under the game library's tags.
	ClientPlayerPropertyTemplate::install();
	ClientTeamPropertyTemplate::install();
	ClientSkillPropertyTemplate::install();
	// The graph-driven creatures' debug flags and template, and the con table they colour
	// their level with.
	ClientAiBehaviorProperty::install();
	ClientAiBehaviorPropertyTemplate::install();
	ConTable::install();
	// Worn equipment: the client's inventory template in place of the game library's, then
	// the hide-equipment-slot track kind, its modifier kind and its sub-effects' pool.
	ClientInventoryPropertyTemplate::install();
	HideEquipmentSlotSubEffectTemplate::install();
	HideEquipmentSlotSubEffectModifier::install();
	HideEquipmentSlotSubEffect::install();
	// The goal actions, the plain creatures' debug flags and template, the goal property.
	GoToMissionGoalAction::install();
	GoToNextCampaignMissionGoalAction::install();
	MissingGoalAction::install();
	QuickJoinDungeonGoalAction::install();
	ReplayMissionGoalAction::install();
	ShowStatusWindowGoalAction::install();
	ClientAiProperty::install();
	ClientAiPropertyTemplate::install();
	ClientGoalPropertyTemplate::install();
	ClientConversationPropertyTemplate::install();
	ClientBarkPropertyTemplate::install();
	ClientUsablePropertyTemplate::install();
	// The quest, mission and motion properties, scripted motion last, then the flags kept per
	// character for the run.
	ClientMissionProgressPropertyTemplate::install();
	ClientMotionPropertyTemplate::install();
	ClientQuesterPropertyTemplate::install();
	ClientQuestProviderPropertyTemplate::install();
	ClientScriptedMotionPropertyTemplate::install();
	SessionPreferences::install();
	// The load window's creation-data requests warm what the creation windows show.
	CharacterCustomization::installCreationDataPreload();

	// The client's builder of projectile activations in place of the game library's.
	ClientProjectileAbilityActivationStrategy::install();

	// The game notifications' controller table, then its kinds by name; the manager comes
	// later, when they are all registered.
	GameNotificationControllerTable::install();
	// The controller kinds are kept in alphabetical order; a new kind belongs between the table
	// above and the tutorial monitors.
	AchievementAddedGameNotificationController::install();
	AutoAdvancementGameNotificationController::install();
	ChatMutedGameNotificationController::install();
	DailyRewardAvailableGameNotificationController::install();
	FirstDeathGameNotificationController::install();
	FriendOnlineGameNotificationController::install();
	GameInvitationGameNotificationController::install();
	GuildInvitationGameNotificationController::install();
	MissionReadyForCompletionGameNotificationController::install();
	PendingFriendRequestGameNotificationController::install();
	PlatinumChangedGameNotificationController::install();
	PurchasedAbilityEffectExpiredGameNotificationController::install();
	QuestCompletedGameNotificationController::install();
	QuestGrantedGameNotificationController::install();
	RareItemGameNotificationController::install();
	RegisterAccountGameNotificationController::install();
	TellGameNotificationController::install();
	TradeRequestGameNotificationController::install();
	UnspentAttributePointsGameNotificationController::install();
	UnspentSkillPointsGameNotificationController::install();

	// The tutorial's event monitor kinds, after the controllers.
	CameraRotatedBySwipeTutorialEventMonitorTemplate::install();
	CameraZoomedTutorialEventMonitorTemplate::install();
	TutorialGameEventTutorialEventMonitorTemplate::install();

	// Only a client handles the zone's messages and opens windows; one that is no server
	// installs the zone handlers.
	if (!Os::isClient())
		return;
	// Reached only by clients; a client that is also a server skips just the handlers, and still
	// installs the windows below.
	if (!Os::isServer())
		installZoneMessageHandlers();

	// The user interface's helpers and windows, by class name.
	AccountWindow::install();
	ActionPointUiHelper::install();
	ClientGameServerWindow::install();
	DealOfTheDayWindow::install();
	// Before the window system, which answers on its context.
	GameNotificationManager::install();
	// The alphabetical order already puts GameNotificationManager before this line; any reordering
	// of the list must keep it that way.
	GameWindow::install();
	HudWindow::install();
	MouseTranslateWindow::install();
}

// By class name.
void SetupClientProject::installZoneMessageHandlers()
{
	// Called only from install, for a client that is not a server. It has no guard of its own, so
	// a second caller would install every handler again.
	AccountDataMessageHandler::install();
	ActivateAbilityMessageHandler::install();
	AddAbilityEffectMessageHandler::install();
	AddAccountFlagsMessageHandler::install();
	AddDeathMessageHandler::install();
	AddExternalVelocityMessageHandler::install();
	AddKillMessageHandler::install();
	AddPersistedAbilityEffectsMessageHandler::install();
	AddToIgnoreListResponseMessageHandler::install();
	AddZoneFlagMessageHandler::install();
	AdjustAuctionSlotsInUseMessageHandler::install();
	AdjustAuctionSlotsTotalMessageHandler::install();
	AdjustCashMessageHandler::install();
	AdjustHealthPotionsMessageHandler::install();
	AdjustInventorySlotsMessageHandler::install();
	AdjustManaPotionsMessageHandler::install();
	AiEngagedMessageHandler::install();
	ApplyHealthDamageMessageHandler::install();
	ApplyHealthHealMessageHandler::install();
	ApplyManaDamageMessageHandler::install();
	ApplyManaHealMessageHandler::install();
	CancelChargeAbilityMessageHandler::install();
	CastAbilityConfirmMessageHandler::install();
	CharacterListMessageHandler::install();
	ChargeAbilityMessageHandler::install();
	ChatFromServerMessageHandler::install();
	ChatMutedMessageHandler::install();
	ComboMessageHandler::install();
	ConnectToZoneServiceMessageHandler::install();
	ConversationEndMessageHandler::install();
	ConversationNpcRequestMessageHandler::install();
	CreateObjectMessageHandler::install();
	DealOfTheDayResponseMessageHandler::install();
	DebugAiBehaviorMessageHandler::install();
	DebugMotionMessageHandler::install();
	DestroyObjectMessageHandler::install();
	DodgeMessageHandler::install();
	FreezeMessageHandler::install();
	GameInvitationMessageHandler::install();
	GameJoinResponseMessageHandler::install();
	GameNotificationMessageHandler::install();
	GrantExperienceMessageHandler::install();
	GuildAddInviteMessageHandler::install();
	GuildMemberStatusMessageHandler::install();
	GuildNameMessageHandler::install();
	GuildRosterBeginMessageHandler::install();
	GuildRosterClearMessageHandler::install();
	GuildRosterEndMessageHandler::install();
	GuildRosterSegmentMessageHandler::install();
	GuildSetRankMessageHandler::install();
	ItemCreateMessageHandler::install();
	ItemDestroyMessageHandler::install();
	ItemEquipMessageHandler::install();
	ItemGiveResponseMessageHandler::install();
	ItemPurchaseConfirmationWindowMessageHandler::install();
	ItemPurchaseResponseMessageHandler::install();
	ItemUnequipMessageHandler::install();
	JoinableDungeonsMessageHandler::install();
	LeaderboardResponseMessageHandler::install();
	LoadoutNameMessageHandler::install();
	LoginSuccessMessageHandler::install();
	MissMessageHandler::install();
	MotionComplexMessageHandler::install();
	MotionOverrideMessageHandler::install();
	MotionSimpleMessageHandler::install();
	MoveToMessageHandler::install();
	PerformAbilityOnTargetMessageHandler::install();
	PersistentAbilityEffectExpiredMessageHandler::install();
	PlatinumLogDataResponseMessageHandler::install();
	PlayClientEffectEventMessageHandler::install();
	PlayClientEffectMessageHandler::install();
	QuestCompletionOfferMessageHandler::install();
	RemoveAbilityEffectMessageHandler::install();
	RemoveAccountFlagsMessageHandler::install();
	RemoveZoneFlagMessageHandler::install();
	ResetAbilitiesMessageHandler::install();
	RespecAttributePointsMessageHandler::install();
	RespecMessageHandler::install();
	RespecSkillPointsMessageHandler::install();
	SaveAttributeBuildMessageHandler::install();
	ScheduleLocalNotificationMessageHandler::install();
	SetAbilityTargetMessageHandler::install();
	SetAbilityTimerMessageHandler::install();
	SetAttributeBuildNameMessageHandler::install();
	SetAutoAttackMessageHandler::install();
	SetAvatarPageCustomizationMessageHandler::install();
	SetBusyMessageHandler::install();
	SetCurrentHealthMessageHandler::install();
	SetCurrentManaMessageHandler::install();
	SetInvulnerableMessageHandler::install();
	SetKillContinuityMessageHandler::install();
	SetSkillSlotMessageHandler::install();
	SetSpeedMultiplierMessageHandler::install();
	SetTeamMessageHandler::install();
	SpendAttributePointMessageHandler::install();
	SystemMessageMessageHandler::install();
	TargetAcquiredMessageHandler::install();
	TellMessageHandler::install();
	UpdateAiLevelMessageHandler::install();
	UseObjectBeginMessageHandler::install();
	UseObjectCompleteMessageHandler::install();
	ZoneSetupMessageHandler::install();
	ZoneStatusMessageHandler::install();
}
