/*
 * Lists each message class together with the name it carries on the wire, a function returning its
 * type id, and a function that builds it from a reader. Two function templates produce the table
 * rows. entry<M> takes the two names and fills the type and read slots from M itself, pointing the
 * read slot at read<M>. The rows live in one constant array in a private namespace. The two public
 * functions hand out the array's first row and its length, so callers walk it as a plain array.
 * The table holds only pointers, and nothing here modifies it once it is built.
 */
#include "shared/message/MessageCatalogue.h"

#include "shared/message/CreateObjectMessage.h"
#include "shared/message/ZoneMessages.h"
#include "shared/message/AbilityMessages.h"
#include "shared/message/CombatMessages.h"
#include "shared/message/AiMessages.h"
#include "shared/message/ClientEffectMessages.h"
#include "shared/message/InteractionMessages.h"
#include "shared/message/MotionMessages.h"
#include "shared/message/AccountMessages.h"
#include "shared/message/CharacterMessages.h"
#include "shared/message/ChatMessages.h"
#include "shared/message/SocialMessages.h"
#include "shared/message/DungeonMessages.h"
#include "shared/message/DungeonAccessMessages.h"
#include "shared/message/GoalMessages.h"
#include "shared/message/MissionMessages.h"
#include "shared/message/QuestMessages.h"
#include "shared/message/DailyRewardMessages.h"
#include "shared/message/AuctionMessages.h"
#include "shared/message/StashMessages.h"
#include "shared/message/ItemMessages.h"
#include "shared/message/TradeMessages.h"
#include "shared/message/CraftingMessages.h"
#include "shared/message/StoreMessages.h"
#include "shared/message/FileTransferMessages.h"
#include "shared/guild/GuildMessages.h"
#include "shared/guild/GuildRosterMessages.h"
#include "shared/leaderboard/LeaderboardMessages.h"
#include "shared/player/PlayerMessages.h"
#include "shared/player/skill/SkillMessages.h"
#include "shared/player/statistic/StatisticMessages.h"
#include "shared/player/tutorial/TutorialMessages.h"

namespace MessageCatalogueNamespace
{
	// Each instantiation is an ordinary free function with no captures, so its address fits the
	// read slot of Entry exactly. To compile, Message must have a constructor taking a
	// MessageReader by reference. It must also derive publicly from MessageBase, because the
	// unique_ptr<Message> made below is converted to unique_ptr<MessageBase> on return. One
	// instantiation exists for each class named in the table. A row for a class lacking such a
	// constructor or base fails when the program is built, not when a message arrives.
	template <typename Message>
	std::unique_ptr<MessageBase> read(MessageReader & reader)
	{
		// The constructor does all the decoding; how far it advances the reader and what it does
		// with short or malformed input is up to that class. The new object is owned by the
		// returned pointer, so the caller takes ownership, and the object is deleted through
		// MessageBase when that pointer goes away. Deleting through MessageBase is only well
		// defined if MessageBase has a virtual destructor. make_unique reports allocation failure
		// by throwing std::bad_alloc, so this function never returns a null pointer.
		return std::make_unique<Message>(reader);
	}

	// Builds one row from a class and its two names. The type slot holds the address of
	// Message::getStaticType, so each class needs a static member function that takes no arguments
	// and returns uint32. The id is fetched each time a caller invokes that slot and is not stored
	// in the row. Both names are kept as raw pointers and are not copied, so they must outlive the
	// table. The string literals used in every row below have static storage and last for the
	// whole run.
	template <typename Message>
	MessageCatalogue::Entry entry(char const * const className, char const * const wireName)
	{
		// Braced aggregate initialization fills the members in declaration order: className,
		// wireName, getType, read. Both strings are char const pointers, so swapping them in a row
		// would still compile. The first string of a row must therefore stay the class name and
		// the second the wire name. For example,
		// entry<EnterCheckpointMessage>("EnterCheckpointMessage", "EnterDungeon") gives a row
		// whose className is "EnterCheckpointMessage", whose wireName is "EnterDungeon", and whose
		// read slot is read<EnterCheckpointMessage>.
		return MessageCatalogue::Entry{className, wireName, &Message::getStaticType, &read<Message>};
	}

	// There is one row per class, kept in array order; nothing here sorts or indexes the rows, so
	// a lookup by name or type has to scan or build its own index. The wire name cannot be derived
	// from the class name. Most drop the Message suffix, some keep it as ConversationStartMessage
	// does, and some use another stem, as EnterCheckpointMessage becomes EnterDungeon. Wire names
	// are not unique either: GetJoinableDungeonsMessage and JoinableDungeonsMessage both use
	// GetJoinableDungeons, so code mapping a wire name to a class must expect more than one match.
	MessageCatalogue::Entry const cms_entries[] =
	{
		entry<CreateObjectMessage>("CreateObjectMessage", "CreateObject"),
		entry<ZoneSetupMessage>("ZoneSetupMessage", "ZoneSetup"),
		entry<ZoneStatusMessage>("ZoneStatusMessage", "ZoneStatus"),
		entry<DestroyObjectMessage>("DestroyObjectMessage", "DestroyObject"),
		entry<SetBusyMessage>("SetBusyMessage", "SetBusy"),
		entry<RespawnMessage>("RespawnMessage", "Respawn"),
		entry<CutsceneMessage>("CutsceneMessage", "Cutscene"),
		entry<SetUiStateMessage>("SetUiStateMessage", "SetUiState"),
		entry<AddZoneFlagMessage>("AddZoneFlagMessage", "AddZoneFlag"),
		entry<RemoveZoneFlagMessage>("RemoveZoneFlagMessage", "RemoveZoneFlag"),
		entry<ActivateAbilityMessage>("ActivateAbilityMessage", "ActivateAbility"),
		entry<AddAbilityEffectMessage>("AddAbilityEffectMessage", "AddAbilityEffect"),
		entry<AddAbilityMessage>("AddAbilityMessage", "AddAbility"),
		entry<AddPersistedAbilityEffectsMessage>("AddPersistedAbilityEffectsMessage", "AddPersistedAbilityEffects"),
		entry<CancelChargeAbilityMessage>("CancelChargeAbilityMessage", "CancelChargeAbility"),
		entry<CastAbilityConfirmMessage>("CastAbilityConfirmMessage", "CastAbilityConfirm"),
		entry<ChargeAbilityMessage>("ChargeAbilityMessage", "ChargeAbility"),
		entry<PerformAbilityOnTargetMessage>("PerformAbilityOnTargetMessage", "PerformAbility"),
		entry<PersistentAbilityEffectExpiredMessage>("PersistentAbilityEffectExpiredMessage", "PersistentAbilityEffectExpired"),
		entry<RemoveAbilityEffectMessage>("RemoveAbilityEffectMessage", "RemoveAbilityEffect"),
		entry<RemoveAbilityMessage>("RemoveAbilityMessage", "RemoveAbility"),
		entry<ResetAbilitiesMessage>("ResetAbilitiesMessage", "ResetAbilities"),
		entry<SetAbilityTargetMessage>("SetAbilityTargetMessage", "SetAbilityTarget"),
		entry<SetAbilityTimerMessage>("SetAbilityTimerMessage", "SetAbilityTimer"),
		entry<SetAutoAttackMessage>("SetAutoAttackMessage", "SetAutoAttack"),
		entry<ApplyHealthDamageMessage>("ApplyHealthDamageMessage", "ApplyHealthDamage"),
		entry<ApplyHealthHealMessage>("ApplyHealthHealMessage", "ApplyHealthHeal"),
		entry<ApplyManaDamageMessage>("ApplyManaDamageMessage", "ApplyManaDamage"),
		entry<ApplyManaHealMessage>("ApplyManaHealMessage", "ApplyManaHeal"),
		entry<DodgeMessage>("DodgeMessage", "Dodge"),
		entry<MissMessage>("MissMessage", "Miss"),
		entry<ComboMessage>("ComboMessage", "Combo"),
		entry<TargetAcquiredMessage>("TargetAcquiredMessage", "TargetAcquired"),
		entry<SetInvulnerableMessage>("SetInvulnerableMessage", "SetInvulnerable"),
		entry<RespecMessage>("RespecMessage", "Respec"),
		entry<SetTeamMessage>("SetTeamMessage", "SetTeam"),
		entry<SetCharacterOptionMessage>("SetCharacterOptionMessage", "SetCharacterOption"),
		entry<SetAvatarPageCustomizationMessage>("SetAvatarPageCustomizationMessage", "SetAvatarPageCustomization"),
		entry<TutorialAdvanceToNextStageMessage>("TutorialAdvanceToNextStageMessage", "TutorialAdvanceToNextStage"),
		entry<TutorialEventOccurredMessage>("TutorialEventOccurredMessage", "TutorialEventOccurred"),
		entry<PlayClientEffectEventMessage>("PlayClientEffectEventMessage", "PlayClientEffectEventEvent"),
		entry<PlayClientEffectMessage>("PlayClientEffectMessage", "PlayClientEffectObject"),
		entry<BarkMessage>("BarkMessage", "Bark"),
		entry<BarkClosedMessage>("BarkClosedMessage", "BarkClosed"),
		entry<ConversationStartMessage>("ConversationStartMessage", "ConversationStartMessage"),
		entry<ConversationNpcRequestMessage>("ConversationNpcRequestMessage", "ConversationNpcRequestMessage"),
		entry<ConversationPlayerResponseMessage>("ConversationPlayerResponseMessage", "ConversationPlayerResponseMessage"),
		entry<ConversationEndMessage>("ConversationEndMessage", "ConversationEndMessage"),
		entry<UseObjectRequestMessage>("UseObjectRequestMessage", "UseObjectRequestMessage"),
		entry<UseObjectBeginMessage>("UseObjectBeginMessage", "UseObjectBeginMessage"),
		entry<UseObjectCompleteMessage>("UseObjectCompleteMessage", "UseObjectCompleteMessage"),
		entry<AiEngagedMessage>("AiEngagedMessage", "AiEngaged"),
		entry<DebugAiBehaviorMessage>("DebugAiBehaviorMessage", "DebugAiBehavior"),
		entry<UpdateAiLevelMessage>("UpdateAiLevelMessage", "UpdateAiLevel"),
		entry<AddAnimationStateModifierMessage>("AddAnimationStateModifierMessage", "AddAnimationStateModifier"),
		entry<RemoveAnimationStateModifierMessage>("RemoveAnimationStateModifierMessage", "RemoveAnimationStateModifier"),
		entry<MotionOverrideMessage>("MotionOverrideMessage", "MotionOverride"),
		entry<FreezeMessage>("FreezeMessage", "Freeze"),
		entry<SetSpeedMultiplierMessage>("SetSpeedMultiplierMessage", "SetSpeedMultiplier"),
		entry<AddExternalVelocityMessage>("AddExternalVelocityMessage", "AddExternalVelocity"),
		entry<DebugMotionMessage>("DebugMotionMessage", "DebugMotion"),
		entry<AddKillMessage>("AddKillMessage", "AddKill"),
		entry<AddDeathMessage>("AddDeathMessage", "AddDeath"),
		entry<CtfAddDeathMessage>("CtfAddDeathMessage", "CtfAddDeath"),
		entry<CtfAddGoalMessage>("CtfAddGoalMessage", "CtfAddGoal"),
		entry<CtfAddKillMessage>("CtfAddKillMessage", "CtfAddKill"),
		entry<DmAddDeathMessage>("DmAddDeathMessage", "DmAddDeath"),
		entry<DmAddKillMessage>("DmAddKillMessage", "DmAddKill"),
		entry<SetCurrentHealthMessage>("SetCurrentHealthMessage", "SetCurrentHealth"),
		entry<SetCurrentManaMessage>("SetCurrentManaMessage", "SetCurrentMana"),
		entry<SetKillContinuityMessage>("SetKillContinuityMessage", "SetKillContinuityMessage"),
		entry<GrantExperienceMessage>("GrantExperienceMessage", "GrantExperience"),
		entry<AdjustCashMessage>("AdjustCashMessage", "AdjustCash"),
		entry<AdjustHealthPotionsMessage>("AdjustHealthPotionsMessage", "AdjustHealthPotions"),
		entry<AdjustManaPotionsMessage>("AdjustManaPotionsMessage", "AdjustManaPotions"),
		entry<AdjustInventorySlotsMessage>("AdjustInventorySlotsMessage", "AdjustInventorySlots"),
		entry<AdjustAuctionSlotsInUseMessage>("AdjustAuctionSlotsInUseMessage", "AdjustAuctionSlotsInUse"),
		entry<AdjustAuctionSlotsTotalMessage>("AdjustAuctionSlotsTotalMessage", "AdjustAuctionSlotsTotal"),
		entry<UpdateActionPointsMessage>("UpdateActionPointsMessage", "UpdateActionPoints"),
		entry<AddAchievementsMessage>("AddAchievementsMessage", "AddAchievements"),
		entry<AddAchievementPointsMessage>("AddAchievementPointsMessage", "AddAchievementPoints"),
		entry<AddTitlesMessage>("AddTitlesMessage", "AddTitles"),
		entry<CharacterFlagGrantMessage>("CharacterFlagGrantMessage", "CharacterFlagGrant"),
		entry<CharacterFlagRevokeMessage>("CharacterFlagRevokeMessage", "CharacterFlagRevoke"),
		entry<EmoteMessage>("EmoteMessage", "Emote"),
		entry<SetTitleDisplayCharacterOptionMessage>("SetTitleDisplayCharacterOptionMessage", "SetTitleDisplayCharacterOption"),
		entry<UseHealthPotionMessage>("UseHealthPotionMessage", "UseHealthPotion"),
		entry<UseManaPotionMessage>("UseManaPotionMessage", "UseManaPotion"),
		entry<RespecSkillPointsMessage>("RespecSkillPointsMessage", "RespecSkillPoints"),
		entry<SkillRankChangedMessage>("SkillRankChangedMessage", "SkillRankChanged"),
		entry<SetSkillSlotMessage>("SetSkillSlotMessage", "SetSkillSlot"),
		entry<RespecAttributePointsMessage>("RespecAttributePointsMessage", "RespecAttributePoints"),
		entry<SpendAttributePointMessage>("SpendAttributePointMessage", "SpendAttributePoint"),
		entry<SaveAttributeBuildMessage>("SaveAttributeBuildMessage", "SaveAttributeBuild"),
		entry<SetAttributeBuildNameMessage>("SetAttributeBuildNameMessage", "SetAttributeBuildName"),
		entry<ZoneServiceLoginMessage>("ZoneServiceLoginMessage", "ZoneServiceLogin"),
		entry<LoginSuccessMessage>("LoginSuccessMessage", "LoginSuccess"),
		entry<ZoneLoginFailureMessage>("ZoneLoginFailureMessage", "ZoneLoginFailure"),
		entry<AccountDataMessage>("AccountDataMessage", "AccountData"),
		entry<AddAccountFlagsMessage>("AddAccountFlagsMessage", "AddAccountFlags"),
		entry<RemoveAccountFlagsMessage>("RemoveAccountFlagsMessage", "RemoveAccountFlags"),
		entry<AccountFirstEventMessage>("AccountFirstEventMessage", "AccountFirstEvent"),
		entry<AccountVerifiedClientRequestMessage>("AccountVerifiedClientRequestMessage", "AccountVerifiedClientRequest"),
		entry<ZoneAccountModifyRequestMessage>("ZoneAccountModifyRequestMessage", "ZoneAccountModifyRequest"),
		entry<ZoneAccountModifyResponseMessage>("ZoneAccountModifyResponseMessage", "ZoneAccountModifyResponse"),
		entry<ZoneAccountRegisterRequestMessage>("ZoneAccountRegisterRequestMessage", "ZoneAccountRegisterRequest_0001"),
		entry<ZoneAccountRegisterResponseMessage>("ZoneAccountRegisterResponseMessage", "ZoneAccountRegisterResponse"),
		entry<ZoneReferralAddRequestMessage>("ZoneReferralAddRequestMessage", "ZoneReferralAddRequest"),
		entry<ZoneReferralCancelRequestMessage>("ZoneReferralCancelRequestMessage", "ZoneReferralCancelRequest"),
		entry<AdProviderMessage>("AdProviderMessage", "AdProvider"),
		entry<IncrementGameEventMessage>("IncrementGameEventMessage", "IncrementGameEvent"),
		entry<CharacterListMessage>("CharacterListMessage", "CharacterList"),
		entry<CharacterCreateFailureMessage>("CharacterCreateFailureMessage", "CharacterCreateFailure"),
		entry<CharacterNameRequestMessage>("CharacterNameRequestMessage", "CharacterNameRequest"),
		entry<CharacterNameResponseMessage>("CharacterNameResponseMessage", "CharacterNameResponse"),
		entry<CreateCharacterMessage>("CreateCharacterMessage", "CreateCharacter"),
		entry<CustomizeCharacterMessage>("CustomizeCharacterMessage", "CustomizeCharacter"),
		entry<CustomizeCharacterResponseMessage>("CustomizeCharacterResponseMessage", "CustomizeCharacterResponse"),
		entry<DeleteCharacterMessage>("DeleteCharacterMessage", "DeleteCharacter"),
		entry<RenameCharacterMessage>("RenameCharacterMessage", "RenameCharacter"),
		entry<RenameCharacterResponseMessage>("RenameCharacterResponseMessage", "RenameCharacterResponse"),
		entry<SelectCharacterMessage>("SelectCharacterMessage", "SelectCharacter"),
		entry<SetCharacterNameMessage>("SetCharacterNameMessage", "SetCharacterName"),
		entry<ChatFromClientMessage>("ChatFromClientMessage", "ChatFromClient"),
		entry<ChatFromServerMessage>("ChatFromServerMessage", "ChatFromServer"),
		entry<TellMessage>("TellMessage", "Tell"),
		entry<ChatMutedMessage>("ChatMutedMessage", "ChatMuted"),
		entry<ServerWarningMessage>("ServerWarningMessage", "ServerWarning"),
		entry<SystemMessageMessage>("SystemMessageMessage", "SystemMessage"),
		entry<AddFriendMessage>("AddFriendMessage", "AddFriend"),
		entry<FriendListBeginMessage>("FriendListBeginMessage", "FriendListBegin"),
		entry<FriendListSegmentMessage>("FriendListSegmentMessage", "FriendList"),
		entry<FriendListEndMessage>("FriendListEndMessage", "FriendListEnd"),
		entry<FriendListAddMessage>("FriendListAddMessage", "FriendListAdd"),
		entry<FriendStatusMessage>("FriendStatusMessage", "FriendStatus"),
		entry<InviteFriendMessage>("InviteFriendMessage", "InviteFriend"),
		entry<RemoveFriendMessage>("RemoveFriendMessage", "RemoveFriend"),
		entry<AddToIgnoreListMessage>("AddToIgnoreListMessage", "AddToIgnoreList"),
		entry<AddToIgnoreListResponseMessage>("AddToIgnoreListResponseMessage", "AddToIgnoreListResponse"),
		entry<IgnoreListMessage>("IgnoreListMessage", "IgnoreList"),
		entry<RemoveFromIgnoreListMessage>("RemoveFromIgnoreListMessage", "RemoveFromIgnoreList"),
		entry<GameInvitationMessage>("GameInvitationMessage", "GameInvitation"),
		entry<GuildRosterBeginMessage>("GuildRosterBeginMessage", "GuildRosterBegin"),
		entry<GuildRosterSegmentMessage>("GuildRosterSegmentMessage", "GuildRosterSegment"),
		entry<GuildRosterEndMessage>("GuildRosterEndMessage", "GuildRosterEnd"),
		entry<GuildRosterClearMessage>("GuildRosterClearMessage", "GuildRosterClear"),
		entry<GuildMemberStatusMessage>("GuildMemberStatusMessage", "GuildMemberStatus"),
		entry<GuildAddInviteMessage>("GuildAddInviteMessage", "GuildAddInvite"),
		entry<GuildNameMessage>("GuildNameMessage", "GuildName"),
		entry<GuildSetRankMessage>("GuildSetRankMessage", "GuildSetRank"),
		entry<EnterCheckpointMessage>("EnterCheckpointMessage", "EnterDungeon"),
		entry<EnterTowneMessage>("EnterTowneMessage", "EnterTowne"),
		entry<ContinueToFollowupDungeonMessage>("ContinueToFollowupDungeonMessage", "ContinueToFollowupDungeon"),
		entry<HostDungeonMessage>("HostDungeonMessage", "HostDungeon"),
		entry<PreHostDungeonMessage>("PreHostDungeonMessage", "PreHostDungeon"),
		entry<GetJoinableDungeonsMessage>("GetJoinableDungeonsMessage", "GetJoinableDungeons"),
		entry<JoinableDungeonsMessage>("JoinableDungeonsMessage", "GetJoinableDungeons"),
		entry<JoinDungeonMessage>("JoinDungeonMessage", "JoinDungeon"),
		entry<QuickJoinArenaMessage>("QuickJoinArenaMessage", "QuickJoinArena"),
		entry<QuickJoinSpecificDungeonMessage>("QuickJoinSpecificDungeonMessage", "QuickJoinSpecificDungeon"),
		entry<GameJoinResponseMessage>("GameJoinResponseMessage", "GameJoinResponse"),
		entry<LeaveDungeonMessage>("LeaveDungeonMessage", "LeaveDungeon"),
		entry<DungeonAccessDataRequestMessage>("DungeonAccessDataRequestMessage", "DungeonAccessDataRequest"),
		entry<DungeonAccessDataResponseMessage>("DungeonAccessDataResponseMessage", "DungeonAccessDataResponse"),
		entry<DungeonCategoryProgressMessage>("DungeonCategoryProgressMessage", "DungeonCategoryProgress"),
		entry<MissionProgressMessage>("MissionProgressMessage", "MissionProgress"),
		entry<DungeonMissionNavigationMessage>("DungeonMissionNavigationMessage", "DungeonMissionNavigation"),
		entry<GoalCompletedMessage>("GoalCompletedMessage", "GoalCompleted"),
		entry<GoalSelectedMessage>("GoalSelectedMessage", "GoalSelected"),
		entry<CompletedQuestsResponseMessage>("CompletedQuestsResponseMessage", "CompletedQuestsResponse"),
		entry<QuestAvailabilityMessage>("QuestAvailabilityMessage", "QuestAvailability"),
		entry<QuestOfferMessage>("QuestOfferMessage", "QuestOffer"),
		entry<QuestGrantMessage>("QuestGrantMessage", "QuestGrant"),
		entry<QuestAdvanceMessage>("QuestAdvanceMessage", "QuestAdvance"),
		entry<QuestCompletionOfferMessage>("QuestCompletionOfferMessage", "QuestCompletionOffer"),
		entry<QuestCompleteMessage>("QuestCompleteMessage", "QuestComplete"),
		entry<QuestAbandonMessage>("QuestAbandonMessage", "QuestAbandon"),
		entry<DailyRewardDataMessage>("DailyRewardDataMessage", "DailyRewardDataMessage"),
		entry<DailyRewardGrantedMessage>("DailyRewardGrantedMessage", "DailyRewardGrantedMessage"),
		entry<GlobalMetricsRequestMessage>("GlobalMetricsRequestMessage", "GlobalMetricsRequest"),
		entry<GlobalMetricsResponseMessage>("GlobalMetricsResponseMessage", "GlobalMetricsResponse"),
		entry<LeaderboardRequestMessage>("LeaderboardRequestMessage", "LeaderboardRequest"),
		entry<LeaderboardResponseMessage>("LeaderboardResponseMessage", "LeaderboardResponse"),
		entry<AuctionCreateRequestMessage>("AuctionCreateRequestMessage", "AuctionCreateRequest"),
		entry<AuctionCancelRequestMessage>("AuctionCancelRequestMessage", "AuctionCancelRequest"),
		entry<AuctionRetrieveRequestMessage>("AuctionRetrieveRequestMessage", "AuctionRetrieveRequest"),
		entry<AuctionPurchaseRequestMessage>("AuctionPurchaseRequestMessage", "AuctionPurchaseRequest"),
		entry<AuctionSearchRequestMessage>("AuctionSearchRequestMessage", "AuctionSearchRequest"),
		entry<AuctionSearchResponseMessage>("AuctionSearchResponseMessage", "AuctionSearchResponse"),
		entry<AuctionPendingListRequestMessage>("AuctionPendingListRequestMessage", "AuctionPendingListRequest"),
		entry<AuctionPendingListResponseMessage>("AuctionPendingListResponseMessage", "AuctionPendingListResponse"),
		entry<AuctionCompleteListRequestMessage>("AuctionCompleteListRequestMessage", "AuctionCompleteListRequest"),
		entry<AuctionCompleteListResponseMessage>("AuctionCompleteListResponseMessage", "AuctionCompleteListResponse"),
		entry<AuctionStatisticsRequestMessage>("AuctionStatisticsRequestMessage", "AuctionStatisticsRequest"),
		entry<AuctionStatisticsResponseMessage>("AuctionStatisticsResponseMessage", "AuctionStatisticsResponse"),
		entry<AddItemToStashMessage>("AddItemToStashMessage", "AddItemToStash"),
		entry<RemoveItemFromStashMessage>("RemoveItemFromStashMessage", "RemoveItemFromStash"),
		entry<StashContentsMessage>("StashContentsMessage", "StashContents"),
		entry<StashGoldMessage>("StashGoldMessage", "StashGold"),
		entry<StashHealthPotionsMessage>("StashHealthPotionsMessage", "StashHealthPotions"),
		entry<StashManaPotionsMessage>("StashManaPotionsMessage", "StashManaPotions"),
		entry<ItemCreateMessage>("ItemCreateMessage", "ItemCreate"),
		entry<ItemDestroyMessage>("ItemDestroyMessage", "ItemDestroy"),
		entry<ItemEquipMessage>("ItemEquipMessage", "ItemEquip"),
		entry<ItemUnequipMessage>("ItemUnequipMessage", "ItemUnequip"),
		entry<ItemGiveResponseMessage>("ItemGiveResponseMessage", "ItemTradeResponse"),
		entry<ItemPurchaseConfirmationWindowMessage>("ItemPurchaseConfirmationWindowMessage", "ItemPurchaseConfirmationWindow"),
		entry<ItemPurchaseResponseMessage>("ItemPurchaseResponseMessage", "ItemPurchaseResponse"),
		entry<LoadoutNameMessage>("LoadoutNameMessage", "LoadoutName"),
		entry<TradeRequestMessage>("TradeRequestMessage", "TradeRequest"),
		entry<TradeReconfirmMessage>("TradeReconfirmMessage", "TradeReconfirm"),
		entry<CraftingCombineResponseMessage>("CraftingCombineResponseMessage", "CraftingCombineResponse"),
		entry<DealOfTheDayRequestMessage>("DealOfTheDayRequestMessage", "DealOfTheDayRequest"),
		entry<DealOfTheDayResponseMessage>("DealOfTheDayResponseMessage", "DealOfTheDayResponse"),
		entry<PlatinumLogDataRequestMessage>("PlatinumLogDataRequestMessage", "PlatinumLogDataRequest"),
		entry<PlatinumLogDataResponseMessage>("PlatinumLogDataResponseMessage", "PlatinumLogDataResponse"),
		entry<ShowPlatinumPurchaseWindowMessage>("ShowPlatinumPurchaseWindowMessage", "ShowPlatinumPurchaseWindow"),
		entry<ShowPlatinumVendorWindowMessage>("ShowPlatinumVendorWindowMessage", "ShowPlatinumVendorWindow"),
		entry<ShowStatusWindowMessage>("ShowStatusWindowMessage", "ShowStatusWindow"),
		entry<ScheduleLocalNotificationMessage>("ScheduleLocalNotificationMessage", "ScheduleLocalNotification"),
		entry<InAppPurchasePrecheckRequestMessage>("InAppPurchasePrecheckRequestMessage", "InAppPurchasePrecheckRequest"),
		entry<InAppPurchasePrecheckResponseMessage>("InAppPurchasePrecheckResponseMessage", "InAppPurchasePrecheckResponse"),
		entry<InAppPurchaseRequestMessage>("InAppPurchaseRequestMessage", "InAppPurchaseRequest"),
		entry<InAppPurchaseResponseMessage>("InAppPurchaseResponseMessage", "InAppPurchaseResponse"),
		entry<FileRequestMessage>("FileRequestMessage", "FileRequest"),
		entry<FileResponseMessage>("FileResponseMessage", "FileResponse"),
		entry<FilePartRequestMessage>("FilePartRequestMessage", "FilePartRequest"),
		entry<FilePartMessage>("FilePartMessage", "FilePart"),
	};
}

using namespace MessageCatalogueNamespace;

// ======================================================================

MessageCatalogue::Entry const * MessageCatalogue::getEntries()
{
	// The array decays to a pointer to its first row, which stays valid for the whole run because
	// the array has static storage. The pointer is never null, but it carries no length. Callers
	// must stop before getNumberOfEntries() rows, since reading past the last row is undefined
	// behaviour. The rows are const, so callers can read every slot and call the type and read
	// functions, but cannot change the catalogue.
	return cms_entries;
}

// Returns the row count of the same array getEntries exposes. The pair bounds a loop that reads
// getEntries()[i] for i from zero up to, but not including, this value. The count is fixed when
// the program is built and does not change while it runs.
size_t MessageCatalogue::getNumberOfEntries()
{
	// Dividing the array's total size by one row's size gives the number of rows at compile time.
	// It stays correct as rows are added or removed, with no separate count to keep in step. It
	// works only because cms_entries is seen here as an array; applied to the pointer from
	// getEntries it would divide a pointer's size instead. With 8-byte data and function pointers,
	// each Entry holds four pointers and is 32 bytes, so a 320-byte array gives 320 / 32 = 10
	// rows.
	return sizeof(cms_entries) / sizeof(cms_entries[0]);
}
