/*
 * Decides how a zone connection picks the handler for each incoming message. One handler table, a
 * function-local static, is shared by every zone connection and by the game's set-up. Each
 * constructor runs the same list of registerHandler calls into that table and then sets the server
 * encrypter. findHandler asks the table for the message type first and falls back to the engine's
 * lookup. onConnected finishes the base connection's work before it hands a shared pointer to
 * itself to the client bridge.
 */
#include "shared/network/ZoneConnection.h"

#include "shared/core/ClientBridge.h"
#include "shared/ability/message/AddAbilityMessageHandler.h"
#include "shared/ability/message/RemoveAbilityMessageHandler.h"
#include "shared/network/DailyRewardMessageHandlers.h"
#include "shared/network/zone/message/AddAchievementPointsMessageHandler.h"
#include "shared/network/zone/message/AddAchievementsMessageHandler.h"
#include "shared/network/zone/message/AddAnimationStateModifierMessageHandler.h"
#include "shared/network/zone/message/AddItemToStashMessageHandler.h"
#include "shared/network/zone/message/AddTitlesMessageHandler.h"
#include "shared/network/zone/message/AuctionCompleteListResponseMessageHandler.h"
#include "shared/network/zone/message/AuctionPendingListResponseMessageHandler.h"
#include "shared/network/zone/message/AuctionSearchResponseMessageHandler.h"
#include "shared/network/zone/message/AuctionStatisticsResponseMessageHandler.h"
#include "shared/network/zone/message/BarkMessageHandler.h"
#include "shared/network/zone/message/CharacterCreateFailureMessageHandler.h"
#include "shared/network/zone/message/CharacterFlagGrantMessageHandler.h"
#include "shared/network/zone/message/CharacterFlagRevokeMessageHandler.h"
#include "shared/network/zone/message/CharacterNameResponseMessageHandler.h"
#include "shared/network/zone/message/ClientAccountModifyResponseMessageHandler.h"
#include "shared/network/zone/message/ClientAccountRegisterResponseMessageHandler.h"
#include "shared/network/zone/message/CompletedQuestsResponseMessageHandler.h"
#include "shared/network/zone/message/CraftingCombineResponseMessageHandler.h"
#include "shared/network/zone/message/CtfAddDeathMessageHandler.h"
#include "shared/network/zone/message/CtfAddGoalMessageHandler.h"
#include "shared/network/zone/message/CtfAddKillMessageHandler.h"
#include "shared/network/zone/message/CustomizeCharacterResponseMessageHandler.h"
#include "shared/network/zone/message/CutsceneMessageHandler.h"
#include "shared/network/zone/message/DeleteCharacterResponseMessageHandler.h"
#include "shared/network/zone/message/DmAddDeathMessageHandler.h"
#include "shared/network/zone/message/DmAddKillMessageHandler.h"
#include "shared/network/zone/message/DungeonAccessDataResponseMessageHandler.h"
#include "shared/network/zone/message/DungeonCategoryProgressMessageHandler.h"
#include "shared/network/zone/message/DungeonMissionNavigationMessageHandler.h"
#include "shared/network/zone/message/FriendListAddMessageHandler.h"
#include "shared/network/zone/message/FriendListBeginMessageHandler.h"
#include "shared/network/zone/message/FriendListEndMessageHandler.h"
#include "shared/network/zone/message/FriendListSegmentMessageHandler.h"
#include "shared/network/zone/message/FriendStatusUpdateMessageHandler.h"
#include "shared/network/zone/message/GlobalMetricsResponseMessageHandler.h"
#include "shared/network/zone/message/GoalCompletedMessageHandler.h"
#include "shared/network/zone/message/GoalSelectedMessageHandler.h"
#include "shared/network/zone/message/IgnoreListMessageHandler.h"
#include "shared/network/zone/message/InAppPurchasePrecheckResponseMessageHandler.h"
#include "shared/network/zone/message/InAppPurchaseResponseMessageHandler.h"
#include "shared/network/zone/message/MissionProgressMessageHandler.h"
#include "shared/network/zone/message/QuestAbandonMessageHandler.h"
#include "shared/network/zone/message/QuestAdvanceMessageHandler.h"
#include "shared/network/zone/message/QuestAvailabilityMessageHandler.h"
#include "shared/network/zone/message/QuestCompleteMessageHandler.h"
#include "shared/network/zone/message/QuestGrantMessageHandler.h"
#include "shared/network/zone/message/QuestOfferMessageHandler.h"
#include "shared/network/zone/message/RemoveAnimationStateModifierMessageHandler.h"
#include "shared/network/zone/message/RemoveFriendMessageHandler.h"
#include "shared/network/zone/message/RemoveItemFromStashMessageHandler.h"
#include "shared/network/zone/message/RenameCharacterResponseMessageHandler.h"
#include "shared/network/zone/message/ServerTrackedEventMessageHandler.h"
#include "shared/network/zone/message/ServerWarningMessageHandler.h"
#include "shared/network/zone/message/SetCharacterNameMessageHandler.h"
#include "shared/network/zone/message/SetCharacterOptionMessageHandler.h"
#include "shared/network/zone/message/SetUiStateMessageHandler.h"
#include "shared/network/zone/message/ShowPlatinumPurchaseWindowMessageHandler.h"
#include "shared/network/zone/message/ShowPlatinumVendorWindowMessageHandler.h"
#include "shared/network/zone/message/ShowStatusWindowMessageHandler.h"
#include "shared/network/zone/message/SkillRankChangedMessageHandler.h"
#include "shared/network/zone/message/StashContentsMessageHandler.h"
#include "shared/network/zone/message/TradeBeginMessageHandler.h"
#include "shared/network/zone/message/TradeCancelMessageHandler.h"
#include "shared/network/zone/message/TradeConfirmMessageHandler.h"
#include "shared/network/zone/message/TradeModifyMessageHandler.h"
#include "shared/network/zone/message/TradeReconfirmMessageHandler.h"
#include "shared/network/zone/message/TradeRequestMessageHandler.h"
#include "shared/network/zone/message/UpdateActionPointsMessageHandler.h"
#include "shared/network/zone/message/ZoneCompletedMessageHandler.h"
#include "shared/network/zone/message/ZoneLoginFailureMessageHandler.h"

// The constructor and findHandler reach the table only through here, as does set-up code that
// registers handlers before any zone connection exists.
MessageHandlerMap & ZoneConnection::getHandlerMap()
{
	// A function-local static is built on its first use, so set-up registrations can never run
	// against a table that does not exist yet, whatever the order of static initialisation across
	// files. It lives until the program ends and nothing here ever clears it.
	static MessageHandlerMap s_handlers;
	return s_handlers;
}

// The owner is handed to GameConnection unchanged; this constructor adds only the shared table
// entries and the encrypter.
ZoneConnection::ZoneConnection(std::shared_ptr<EventContextOwner> const & owner) :
	GameConnection(owner)
{
	// The zone's own handlers, in their fixed order. The first construction fills them in;
	// later ones find every id present and change nothing, so every connection shares the
	// handlers, and one the game's set-up registered first for an id keeps it.
	MessageHandlerMap & handlers = getHandlerMap();
	// For handlers built on ZoneMessageHandler, registerHandler makes a new handler before the
	// table is checked. Every construction after the first therefore makes one object per line
	// here and then lets it go. If two lines here had the same message id, the one nearer the top
	// would keep it.
	AddAbilityMessageHandler::registerHandler(handlers);
	AddAchievementPointsMessageHandler::registerHandler(handlers);
	AddAchievementsMessageHandler::registerHandler(handlers);
	AddAnimationStateModifierMessageHandler::registerHandler(handlers);
	AddItemToStashMessageHandler::registerHandler(handlers);
	AddTitlesMessageHandler::registerHandler(handlers);
	AuctionCompleteListResponseMessageHandler::registerHandler(handlers);
	AuctionPendingListResponseMessageHandler::registerHandler(handlers);
	AuctionSearchResponseMessageHandler::registerHandler(handlers);
	AuctionStatisticsResponseMessageHandler::registerHandler(handlers);
	BarkMessageHandler::registerHandler(handlers);
	CharacterCreateFailureMessageHandler::registerHandler(handlers);
	CharacterFlagGrantMessageHandler::registerHandler(handlers);
	CharacterFlagRevokeMessageHandler::registerHandler(handlers);
	CharacterNameResponseMessageHandler::registerHandler(handlers);
	ClientAccountModifyResponseMessageHandler::registerHandler(handlers);
	ClientAccountRegisterResponseMessageHandler::registerHandler(handlers);
	CompletedQuestsResponseMessageHandler::registerHandler(handlers);
	CraftingCombineResponseMessageHandler::registerHandler(handlers);
	CtfAddDeathMessageHandler::registerHandler(handlers);
	CtfAddGoalMessageHandler::registerHandler(handlers);
	CtfAddKillMessageHandler::registerHandler(handlers);
	CustomizeCharacterResponseMessageHandler::registerHandler(handlers);
	CutsceneMessageHandler::registerHandler(handlers);
	// Both daily-reward handlers come from the one header DailyRewardMessageHandlers.h and are
	// registered with the same call as the rest.
	DailyRewardDataMessageHandler::registerHandler(handlers);
	DailyRewardGrantedMessageHandler::registerHandler(handlers);
	DeleteCharacterResponseMessageHandler::registerHandler(handlers);
	DmAddDeathMessageHandler::registerHandler(handlers);
	DmAddKillMessageHandler::registerHandler(handlers);
	DungeonAccessDataResponseMessageHandler::registerHandler(handlers);
	DungeonCategoryProgressMessageHandler::registerHandler(handlers);
	DungeonMissionNavigationMessageHandler::registerHandler(handlers);
	// Registration order does not decide the order in which messages are handled. findHandler
	// looks each message up by its type, so the begin, segment and end messages of a friend list
	// each reach their own entry.
	FriendListAddMessageHandler::registerHandler(handlers);
	FriendListBeginMessageHandler::registerHandler(handlers);
	FriendListEndMessageHandler::registerHandler(handlers);
	FriendListSegmentMessageHandler::registerHandler(handlers);
	FriendStatusUpdateMessageHandler::registerHandler(handlers);
	GlobalMetricsResponseMessageHandler::registerHandler(handlers);
	GoalCompletedMessageHandler::registerHandler(handlers);
	GoalSelectedMessageHandler::registerHandler(handlers);
	IgnoreListMessageHandler::registerHandler(handlers);
	InAppPurchasePrecheckResponseMessageHandler::registerHandler(handlers);
	InAppPurchaseResponseMessageHandler::registerHandler(handlers);
	MissionProgressMessageHandler::registerHandler(handlers);
	QuestAbandonMessageHandler::registerHandler(handlers);
	QuestAdvanceMessageHandler::registerHandler(handlers);
	QuestAvailabilityMessageHandler::registerHandler(handlers);
	QuestCompleteMessageHandler::registerHandler(handlers);
	QuestGrantMessageHandler::registerHandler(handlers);
	QuestOfferMessageHandler::registerHandler(handlers);
	RemoveAbilityMessageHandler::registerHandler(handlers);
	RemoveAnimationStateModifierMessageHandler::registerHandler(handlers);
	RemoveFriendMessageHandler::registerHandler(handlers);
	RemoveItemFromStashMessageHandler::registerHandler(handlers);
	RenameCharacterResponseMessageHandler::registerHandler(handlers);
	ServerTrackedEventMessageHandler::registerHandler(handlers);
	ServerWarningMessageHandler::registerHandler(handlers);
	SetCharacterNameMessageHandler::registerHandler(handlers);
	SetCharacterOptionMessageHandler::registerHandler(handlers);
	SetUiStateMessageHandler::registerHandler(handlers);
	ShowPlatinumPurchaseWindowMessageHandler::registerHandler(handlers);
	ShowPlatinumVendorWindowMessageHandler::registerHandler(handlers);
	ShowStatusWindowMessageHandler::registerHandler(handlers);
	SkillRankChangedMessageHandler::registerHandler(handlers);
	StashContentsMessageHandler::registerHandler(handlers);
	TradeBeginMessageHandler::registerHandler(handlers);
	TradeCancelMessageHandler::registerHandler(handlers);
	TradeConfirmMessageHandler::registerHandler(handlers);
	TradeModifyMessageHandler::registerHandler(handlers);
	TradeReconfirmMessageHandler::registerHandler(handlers);
	TradeRequestMessageHandler::registerHandler(handlers);
	UpdateActionPointsMessageHandler::registerHandler(handlers);
	ZoneCompletedMessageHandler::registerHandler(handlers);
	// To handle a new zone message, add its handler's header to the includes and a line here. A
	// type with no entry still reaches the engine's table through findHandler, and set-up code can
	// add one with install() before any connection is made.
	ZoneLoginFailureMessageHandler::registerHandler(handlers);

	// This runs on every construction, after the table entries. The table work itself only changes
	// anything on the first construction.
	setServerEncrypter();
}

// Destroying a connection leaves the shared table as it is, so the next zone connection finds
// every handler already in place.
ZoneConnection::~ZoneConnection() = default;

MessageHandler * ZoneConnection::findHandler(uint32 const type) const
{
	// A type found in the zone table hides any engine handler registered for the same number.
	if (MessageHandler * const handler = MessageHandler::findHandler(getHandlerMap(), type))
		return handler;
	// The call is qualified, so it runs NetworkConnection's own lookup and skips any
	// GameConnection override.
	return NetworkConnection::findHandler(type);
}

void ZoneConnection::onConnected()
{
	// The base work comes first, so the bridge is told only after GameConnection has finished its
	// own connect steps.
	GameConnection::onConnected();
	// shared_from_this needs this connection to be owned by a std::shared_ptr already. The static
	// cast holds because the object is a ZoneConnection.
	ClientBridge::onZoneConnected(std::static_pointer_cast<ZoneConnection>(shared_from_this()));
}
