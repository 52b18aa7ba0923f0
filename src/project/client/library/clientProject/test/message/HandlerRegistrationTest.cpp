// The two tables the zone's handlers are registered in: the game's set-up fills its list, every
// zone connection its own, the first handler of an id stays, and the connection-to-zone
// handler also answers on the login connection.
#include "ZoneHandlersTestKit.h"

#include "shared/network/DailyRewardMessageHandlers.h"
#include "shared/network/zone/message/SetUiStateMessageHandler.h"
#include "shared/setup/SetupClientProject.h"

#include "shared/core/ProjectInitializeChain.h"

#include "clientTestSupport/ClientSetUpInstalls.h"

using namespace ConnectionTestSupportNamespace;
using namespace ZoneHandlersTestKitNamespace;

namespace HandlerRegistrationTestNamespace
{
	// Pairs a wire name with the getName() of the handler its id must find.
	struct Registration
	{
		// Hashed by wireTypeId into the id the tables are keyed on; a wire name need not match the
		// handler's class name, for example "ItemTradeResponse" finds
		// ItemGiveResponseMessageHandler.
		char const * wireName;
		// Compared as a string against getName() of the handler found, so a different handler
		// class under the same id fails the check.
		char const * handlerName;
	};

	// Registered by the game's set-up.
	std::vector<Registration> const cms_setUpHandlers = {
		{"AccountData", "AccountDataMessageHandler"},
		{"ActivateAbility", "ActivateAbilityMessageHandler"},
		{"AddAbilityEffect", "AddAbilityEffectMessageHandler"},
		{"AddAccountFlags", "AddAccountFlagsMessageHandler"},
		{"AddDeath", "AddDeathMessageHandler"},
		{"AddExternalVelocity", "AddExternalVelocityMessageHandler"},
		{"AddKill", "AddKillMessageHandler"},
		{"AddPersistedAbilityEffects", "AddPersistedAbilityEffectsMessageHandler"},
		{"AddToIgnoreListResponse", "AddToIgnoreListResponseMessageHandler"},
		{"AddZoneFlag", "AddZoneFlagMessageHandler"},
		{"AdjustAuctionSlotsInUse", "AdjustAuctionSlotsInUseMessageHandler"},
		{"AdjustAuctionSlotsTotal", "AdjustAuctionSlotsTotalMessageHandler"},
		{"AdjustCash", "AdjustCashMessageHandler"},
		{"AdjustHealthPotions", "AdjustHealthPotionsMessageHandler"},
		{"AdjustInventorySlots", "AdjustInventorySlotsMessageHandler"},
		{"AdjustManaPotions", "AdjustManaPotionsMessageHandler"},
		{"AiEngaged", "AiEngagedMessageHandler"},
		{"ApplyHealthDamage", "ApplyHealthDamageMessageHandler"},
		{"ApplyHealthHeal", "ApplyHealthHealMessageHandler"},
		{"ApplyManaDamage", "ApplyManaDamageMessageHandler"},
		{"ApplyManaHeal", "ApplyManaHealMessageHandler"},
		{"CancelChargeAbility", "CancelChargeAbilityMessageHandler"},
		{"CastAbilityConfirm", "CastAbilityConfirmMessageHandler"},
		{"CharacterList", "CharacterListMessageHandler"},
		{"ChargeAbility", "ChargeAbilityMessageHandler"},
		{"ChatFromServer", "ChatFromServerMessageHandler"},
		{"ChatMuted", "ChatMutedMessageHandler"},
		{"Combo", "ComboMessageHandler"},
		{"ConnectToZoneService", "ConnectToZoneServiceMessageHandler"},
		{"ConversationEndMessage", "ConversationEndMessageHandler"},
		{"ConversationNpcRequestMessage", "ConversationNpcRequestMessageHandler"},
		{"CreateObject", "CreateObjectMessageHandler"},
		{"DealOfTheDayResponse", "DealOfTheDayResponseMessageHandler"},
		{"DebugAiBehavior", "DebugAiBehaviorMessageHandler"},
		{"DebugMotion", "DebugMotionMessageHandler"},
		{"DestroyObject", "DestroyObjectMessageHandler"},
		{"Dodge", "DodgeMessageHandler"},
		{"Freeze", "FreezeMessageHandler"},
		{"GameInvitation", "GameInvitationMessageHandler"},
		{"GameJoinResponse", "GameJoinResponseMessageHandler"},
		{"ItemCreate", "ItemCreateMessageHandler"},
		{"ItemDestroy", "ItemDestroyMessageHandler"},
		{"ItemEquip", "ItemEquipMessageHandler"},
		{"ItemTradeResponse", "ItemGiveResponseMessageHandler"},
		{"ItemPurchaseConfirmationWindow", "ItemPurchaseConfirmationWindowMessageHandler"},
		{"ItemPurchaseResponse", "ItemPurchaseResponseMessageHandler"},
		{"ItemUnequip", "ItemUnequipMessageHandler"},
		{"GetJoinableDungeons", "JoinableDungeonsMessageHandler"},
		{"GrantExperience", "GrantExperienceMessageHandler"},
		{"GuildAddInvite", "GuildAddInviteMessageHandler"},
		{"GuildMemberStatus", "GuildMemberStatusMessageHandler"},
		{"GuildName", "GuildNameMessageHandler"},
		{"GuildRosterBegin", "GuildRosterBeginMessageHandler"},
		{"GuildRosterClear", "GuildRosterClearMessageHandler"},
		{"GuildRosterEnd", "GuildRosterEndMessageHandler"},
		{"GuildRosterSegment", "GuildRosterSegmentMessageHandler"},
		{"GuildSetRank", "GuildSetRankMessageHandler"},
		{"LeaderboardResponse", "LeaderboardResponseMessageHandler"},
		{"LoadoutName", "LoadoutNameMessageHandler"},
		{"LoginSuccess", "LoginSuccessMessageHandler"},
		{"Miss", "MissMessageHandler"},
		{"MotionComplex", "MotionComplexMessageHandler"},
		{"MotionOverride", "MotionOverrideMessageHandler"},
		{"MotionSimple", "MotionSimpleMessageHandler"},
		{"MoveTo", "MoveToMessageHandler"},
		{"PerformAbility", "PerformAbilityOnTargetMessageHandler"},
		{"PersistentAbilityEffectExpired", "PersistentAbilityEffectExpiredMessageHandler"},
		{"PlatinumLogDataResponse", "PlatinumLogDataResponseMessageHandler"},
		{"PlayClientEffectEventEvent", "PlayClientEffectEventMessageHandler"},
		{"PlayClientEffectObject", "PlayClientEffectMessageHandler"},
		{"QuestCompletionOffer", "QuestCompletionOfferMessageHandler"},
		{"RemoveAbilityEffect", "RemoveAbilityEffectMessageHandler"},
		{"RemoveAccountFlags", "RemoveAccountFlagsMessageHandler"},
		{"RemoveZoneFlag", "RemoveZoneFlagMessageHandler"},
		{"ResetAbilities", "ResetAbilitiesMessageHandler"},
		{"Respec", "RespecMessageHandler"},
		{"RespecAttributePoints", "RespecAttributePointsMessageHandler"},
		{"RespecSkillPoints", "RespecSkillPointsMessageHandler"},
		{"SaveAttributeBuild", "SaveAttributeBuildMessageHandler"},
		{"ScheduleLocalNotification", "ScheduleLocalNotificationMessageHandler"},
		{"SetAbilityTarget", "SetAbilityTargetMessageHandler"},
		{"SetAbilityTimer", "SetAbilityTimerMessageHandler"},
		{"SetAttributeBuildName", "SetAttributeBuildNameMessageHandler"},
		{"SetAutoAttack", "SetAutoAttackMessageHandler"},
		{"SetAvatarPageCustomization", "SetAvatarPageCustomizationMessageHandler"},
		{"SetBusy", "SetBusyMessageHandler"},
		{"SetCurrentHealth", "SetCurrentHealthMessageHandler"},
		{"SetCurrentMana", "SetCurrentManaMessageHandler"},
		{"SetInvulnerable", "SetInvulnerableMessageHandler"},
		{"SetKillContinuityMessage", "SetKillContinuityMessageHandler"},
		{"SetSkillSlot", "SetSkillSlotMessageHandler"},
		{"SetSpeedMultiplier", "SetSpeedMultiplierMessageHandler"},
		{"SetTeam", "SetTeamMessageHandler"},
		{"SpendAttributePoint", "SpendAttributePointMessageHandler"},
		{"SystemMessage", "SystemMessageMessageHandler"},
		{"TargetAcquired", "TargetAcquiredMessageHandler"},
		{"Tell", "TellMessageHandler"},
		{"UpdateAiLevel", "UpdateAiLevelMessageHandler"},
		{"UseObjectBeginMessage", "UseObjectBeginMessageHandler"},
		{"UseObjectCompleteMessage", "UseObjectCompleteMessageHandler"},
		{"ZoneSetup", "ZoneSetupMessageHandler"},
		{"ZoneStatus", "ZoneStatusMessageHandler"},
	};

	// Registered by every zone connection.
	std::vector<Registration> const cms_connectionHandlers = {
		{"AddAbility", "AddAbilityMessageHandler"},
		{"AddAchievementPoints", "AddAchievementPointsMessageHandler"},
		{"AddAchievements", "AddAchievementsMessageHandler"},
		{"AddAnimationStateModifier", "AddAnimationStateModifierMessageHandler"},
		{"AddItemToStash", "AddItemToStashMessageHandler"},
		{"AddTitles", "AddTitlesMessageHandler"},
		{"AuctionCompleteListResponse", "AuctionCompleteListResponseMessageHandler"},
		{"AuctionPendingListResponse", "AuctionPendingListResponseMessageHandler"},
		{"AuctionSearchResponse", "AuctionSearchResponseMessageHandler"},
		{"AuctionStatisticsResponse", "AuctionStatisticsResponseMessageHandler"},
		{"Bark", "BarkMessageHandler"},
		{"CharacterCreateFailure", "CharacterCreateFailureMessageHandler"},
		{"CharacterFlagGrant", "CharacterFlagGrantMessageHandler"},
		{"CharacterFlagRevoke", "CharacterFlagRevokeMessageHandler"},
		{"CharacterNameResponse", "CharacterNameResponseMessageHandler"},
		{"ZoneAccountModifyResponse", "ClientAccountModifyResponseMessageHandler"},
		{"ZoneAccountRegisterResponse", "ClientAccountRegisterResponseMessageHandler"},
		{"CompletedQuestsResponse", "CompletedQuestsResponseMessageHandler"},
		{"CraftingCombineResponse", "CraftingCombineResponseMessageHandler"},
		{"CtfAddDeath", "CtfAddDeathMessageHandler"},
		{"CtfAddGoal", "CtfAddGoalMessageHandler"},
		{"CtfAddKill", "CtfAddKillMessageHandler"},
		{"CustomizeCharacterResponse", "CustomizeCharacterResponseMessageHandler"},
		{"Cutscene", "CutsceneMessageHandler"},
		{"DailyRewardDataMessage", "DailyRewardDataMessageHandler"},
		{"DailyRewardGrantedMessage", "DailyRewardGrantedMessageHandler"},
		{"DeleteCharacter", "DeleteCharacterResponseMessageHandler"},
		{"DmAddDeath", "DmAddDeathMessageHandler"},
		{"DmAddKill", "DmAddKillMessageHandler"},
		{"DungeonAccessDataResponse", "DungeonAccessDataResponseMessageHandler"},
		{"DungeonCategoryProgress", "DungeonCategoryProgressMessageHandler"},
		{"DungeonMissionNavigation", "DungeonMissionNavigationMessageHandler"},
		{"FriendList", "FriendListSegmentMessageHandler"},
		{"FriendListAdd", "FriendListAddMessageHandler"},
		{"FriendListBegin", "FriendListBeginMessageHandler"},
		{"FriendListEnd", "FriendListEndMessageHandler"},
		{"FriendStatus", "FriendStatusUpdateMessageHandler"},
		{"GlobalMetricsResponse", "GlobalMetricsResponseMessageHandler"},
		{"GoalCompleted", "GoalCompletedMessageHandler"},
		{"GoalSelected", "GoalSelectedMessageHandler"},
		{"IgnoreList", "IgnoreListMessageHandler"},
		{"InAppPurchasePrecheckResponse", "InAppPurchasePrecheckResponseMessageHandler"},
		{"InAppPurchaseResponse", "InAppPurchaseResponseMessageHandler"},
		{"MissionProgress", "MissionProgressMessageHandler"},
		{"QuestAbandon", "QuestAbandonMessageHandler"},
		{"QuestAdvance", "QuestAdvanceMessageHandler"},
		{"QuestAvailability", "QuestAvailabilityMessageHandler"},
		{"QuestComplete", "QuestCompleteMessageHandler"},
		{"QuestGrant", "QuestGrantMessageHandler"},
		{"QuestOffer", "QuestOfferMessageHandler"},
		{"RemoveAbility", "RemoveAbilityMessageHandler"},
		{"RemoveAnimationStateModifier", "RemoveAnimationStateModifierMessageHandler"},
		{"RemoveFriend", "RemoveFriendMessageHandler"},
		{"RemoveItemFromStash", "RemoveItemFromStashMessageHandler"},
		{"RenameCharacterResponse", "RenameCharacterResponseMessageHandler"},
		{"ServerTrackedEvent", "ServerTrackedEventMessageHandler"},
		{"ServerWarning", "ServerWarningMessageHandler"},
		{"SetCharacterName", "SetCharacterNameMessageHandler"},
		{"SetCharacterOption", "SetCharacterOptionMessageHandler"},
		{"SetUiState", "SetUiStateMessageHandler"},
		{"ShowPlatinumPurchaseWindow", "ShowPlatinumPurchaseWindowMessageHandler"},
		{"ShowPlatinumVendorWindow", "ShowPlatinumVendorWindowMessageHandler"},
		{"ShowStatusWindow", "ShowStatusWindowMessageHandler"},
		{"SkillRankChanged", "SkillRankChangedMessageHandler"},
		{"StashContents", "StashContentsMessageHandler"},
		{"TradeBegin", "TradeBeginMessageHandler"},
		{"TradeCancel", "TradeCancelMessageHandler"},
		{"TradeConfirm", "TradeConfirmMessageHandler"},
		{"TradeModify", "TradeModifyMessageHandler"},
		{"TradeReconfirm", "TradeReconfirmMessageHandler"},
		{"TradeRequest", "TradeRequestMessageHandler"},
		{"UpdateActionPoints", "UpdateActionPointsMessageHandler"},
		{"ZoneCompleted", "ZoneCompletedMessageHandler"},
		{"ZoneLoginFailure", "ZoneLoginFailureMessageHandler"},
	};

	// Looks the wire name's id up in the given table and gives "(none)" when nothing is
	// registered, so EXPECT_STREQ reports a readable mismatch instead of comparing a null pointer.
	char const * findName(MessageHandlerMap const & handlers, char const * const wireName)
	{
		MessageHandler const * const handler = MessageHandler::findHandler(handlers, wireTypeId(wireName));
		return handler ? handler->getName() : "(none)";
	}

	// The engine over a kit with the servers' key and the game's chain; both tables start
	// empty, as in a fresh process, and are given back afterwards.
	class HandlerRegistrationTest : public ::testing::Test
	{
	protected:
		// Swaps the process's two tables out so each test starts from empty ones; TearDown swaps
		// them back, restoring the entries held before the test.
		void SetUp() override
		{
			m_zoneHandlers.swap(ZoneConnection::getHandlerMap());
			m_loginHandlers.swap(UserAuthConnection::getHandlerMap());
			// The public key file is written into the kit before installEngine, which sets the
			// engine up over the kit.
			m_kit.writeFile(RsaTestKeyPair::getPublicKeyFileName(cs_codeVersion), getKeys().getPublicKeyDer());
			m_kit.installEngine();
			// Installs the game's initialize chain, which the ExitChain run in TearDown pairs
			// with.
			ProjectInitializeChain::install();
		}

		void TearDown() override
		{
			// Runs the exit chain while the test's tables are still in place, and only then swaps
			// the saved ones back.
			ExitChain::run();
			m_zoneHandlers.swap(ZoneConnection::getHandlerMap());
			m_loginHandlers.swap(UserAuthConnection::getHandlerMap());
		}

		ScopedThrowingErrorHandler m_errors;
		TestDataKit m_kit;
		// The one event context every connection in a test is made with; the connections register
		// into static tables, so sharing it does not make their tables separate.
		std::shared_ptr<LocalEventContext> const m_owner = std::make_shared<LocalEventContext>();
		// Holds the zone connection's table during the test, and what the test filled after
		// TearDown.
		MessageHandlerMap m_zoneHandlers;
		// The login connection's table, swapped and restored the same way as the zone table.
		MessageHandlerMap m_loginHandlers;
	};
}

using namespace HandlerRegistrationTestNamespace;

TEST_F(HandlerRegistrationTest, everyIdFindsTheHandlerNamedAfterItsClassInItsTables)
{
	// The game library's kinds that the set-up replaces.
	ClientSetUpInstalls::installReplacedGameKinds();
	// Must follow installReplacedGameKinds so the set-up finds those kinds already installed; the
	// set-up then fills the zone table.
	SetupClientProject::install();
	for (Registration const & registration : cms_setUpHandlers)
		EXPECT_STREQ(findName(ZoneConnection::getHandlerMap(), registration.wireName), registration.handlerName);
	// Every listed name found and an equal size together mean the set-up registered exactly these
	// handlers and nothing more.
	EXPECT_EQ(ZoneConnection::getHandlerMap().size(), cms_setUpHandlers.size());
	// The login connection's table holds its own handlers and this one.
	EXPECT_STREQ(findName(UserAuthConnection::getHandlerMap(), "ConnectToZoneService"), "ConnectToZoneServiceMessageHandler");

	// Making a zone connection adds its handlers to the same static table the set-up filled, which
	// is why the size below grows by the second list's length.
	std::shared_ptr<ZoneConnection> const connection = std::make_shared<ZoneConnection>(m_owner);
	// The connection's own lookup must find both lists' handlers; the wire name is streamed on
	// failure to show which id went wrong.
	for (std::vector<Registration> const * const list : {&cms_setUpHandlers, &cms_connectionHandlers})
		for (Registration const & registration : *list)
			EXPECT_STREQ(connection->findHandler(wireTypeId(registration.wireName))->getName(), registration.handlerName) << registration.wireName;
	EXPECT_EQ(ZoneConnection::getHandlerMap().size(), cms_setUpHandlers.size() + cms_connectionHandlers.size());
	// The id already has its handler, so a second install reports false and adds nothing.
	EXPECT_FALSE(DailyRewardDataMessageHandler::install());
}

TEST_F(HandlerRegistrationTest, aSecondConnectionLeavesEveryEntryAsItWas)
{
	// Made with no set-up run, so only the connection's own handlers are in the table.
	std::shared_ptr<ZoneConnection> const first = std::make_shared<ZoneConnection>(m_owner);
	// Without the game's set-up, a connection still finds its own handlers.
	for (Registration const & registration : cms_connectionHandlers)
		EXPECT_STREQ(first->findHandler(wireTypeId(registration.wireName))->getName(), registration.handlerName) << registration.wireName;

	// Records the handler objects' addresses by id, so a comparison catches an entry replaced by a
	// new instance of the same class, which comparing names would miss.
	std::map<uint32, MessageHandler const *> before;
	for (auto const & entry : ZoneConnection::getHandlerMap())
		before[entry.first] = entry.second.get();
	// Making a second connection registers the same ids again, and every one of them is already
	// taken.
	std::shared_ptr<ZoneConnection> const second = std::make_shared<ZoneConnection>(m_owner);
	std::map<uint32, MessageHandler const *> after;
	for (auto const & entry : ZoneConnection::getHandlerMap())
		after[entry.first] = entry.second.get();
	// Same ids with the same objects: the second connection added, removed and replaced nothing.
	EXPECT_EQ(after, before);
}

TEST_F(HandlerRegistrationTest, theFirstHandlerOfAnIdStays)
{
	// What the game's set-up registered first keeps its id when a connection comes.
	std::shared_ptr<MessageHandler> const earlier = std::make_shared<RowEndHandler>();
	// Occupies the SetUiState id before any connection exists, with a handler of another class.
	MessageHandler::registerHandler(ZoneConnection::getHandlerMap(), wireTypeId("SetUiState"), earlier);
	std::shared_ptr<ZoneConnection> const connection = std::make_shared<ZoneConnection>(m_owner);
	// The connection's own SetUiState handler did not take the id.
	EXPECT_EQ(connection->findHandler(wireTypeId("SetUiState")), earlier.get());
	// Registering into an occupied id returns false and leaves the table as it was, which the next
	// lookup confirms.
	EXPECT_FALSE(SetUiStateMessageHandler::registerHandler(ZoneConnection::getHandlerMap()));
	EXPECT_EQ(connection->findHandler(wireTypeId("SetUiState")), earlier.get());
}
