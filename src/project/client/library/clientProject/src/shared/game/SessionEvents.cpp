/*
 * Defines the single type object behind each session event and query and the typed wrappers that
 * raise them. Each SESSION_EVENT or SESSION_QUERY line below defines Name::get, which builds one
 * function-local EventType or QueryType named after the stringised class name and returns it by
 * reference. The fire and ask wrappers only forward the owner and their arguments to that object,
 * so listeners and askers meet on the same type object. Queries carry an answer used when none is
 * given; the queries that answer by reference go through askReference, and
 * GetPlatinumAvailableQuery adds a clamped balance calculation.
 */
#include "shared/game/SessionEvents.h"

#include "shared/message/MessageReader.h"
#include "shared/message/ParameterPair.h"
#include "shared/message/MessageRecords.h"
#include "shared/time/Timestamp.h"
#include "shared/game/SessionAccountCollaborators.h"
#include "shared/math/PackedArgb.h"
#include "shared/core/JoinableDungeon.h"
#include "shared/message/DungeonMessages.h"
#include "shared/message/TradeMessages.h"
#include "shared/network/NetworkAddress.h"
#include "shared/player/CharacterListEntry.h"

#include <algorithm>
#include <limits>

// Each declaration is built on first use, so its id is computed once and no static order matters.
#define SESSION_EVENT(Name, ...) \
	EventType<__VA_ARGS__> const & Name::get() \
	{ \
		static EventType<__VA_ARGS__> const s_type(#Name); \
		return s_type; \
	}

// The first type after the name is the answer and the rest are the query's arguments:
// SESSION_QUERY(HasDungeonAccessQuery, bool, uint32) defines a get() returning QueryType<bool,
// uint32>, a yes or no for one uint32 dungeon id. The stringised class name is what the type is
// constructed with, so renaming a class also changes that name.
#define SESSION_QUERY(Name, ...) \
	QueryType<__VA_ARGS__> const & Name::get() \
	{ \
		static QueryType<__VA_ARGS__> const s_type(#Name); \
		return s_type; \
	}

// ======================================================================

SESSION_EVENT(PlayerChangedEvent, std::shared_ptr<Object> const &)
SESSION_EVENT(SetChatBubbleTextEvent, std::string const &)
SESSION_EVENT(ClientMoveToEvent, int32, CrcString const &, Transform const &, float, int32, int32, float)
SESSION_EVENT(CameraFlagsChangedEvent, CameraFlags const &, CameraFlags const &)
SESSION_EVENT(GameEventEvent, CrcString const &, CrcString const &)
SESSION_EVENT(TutorialGameEvent, CrcString const &)
SESSION_EVENT(UnpackBaselinesEvent, MessageReader &)
SESSION_EVENT(SendMessageToZoneServiceEvent, MessageBase const &)
SESSION_EVENT(ShowStatusWindowEvent, std::string const &, std::string const &, CrcString const &, int32)
SESSION_EVENT(CreateObjectEvent, uint32, CrcString const &, Transform const &, MessageReader &)
SESSION_EVENT(DestroyObjectEvent, DestroyObjectMessage const &)
SESSION_EVENT(DeleteCharacterResponseEvent, UniqueId const &)
SESSION_EVENT(ZoneSetupEvent, CrcString const &, uint32, UniqueId const &, bool, uint32, std::vector<uint32> const &, CrcString const &, bool)
SESSION_EVENT(ZoneStatusEvent, uint32, std::map<CrcString, int32> const &, std::vector<PlayerStatus> const &)
SESSION_EVENT(ZoneCompletedEvent)
SESSION_EVENT(CutsceneEvent, CrcString const &)

SESSION_EVENT(AddAccountFlagsEvent, std::vector<uint32> const &)
SESSION_EVENT(RemoveAccountFlagsEvent, std::vector<uint32> const &)
SESSION_EVENT(AddItemToStashEvent, UniqueId const &, std::shared_ptr<ItemTemplate const> const &)
SESSION_EVENT(RemoveItemFromStashEvent, UniqueId const &)
SESSION_EVENT(DungeonAccessDataUpdateEvent, std::map<uint32, DungeonAccessData> const &)
SESSION_EVENT(EquipmentChangedEvent, uint32)
SESSION_EVENT(ItemDestroyedEvent)
SESSION_EVENT(PlayerLeveledEvent, Object &)
SESSION_EVENT(ReceivedItemEvent, std::shared_ptr<Object> const &, std::shared_ptr<Item> const &, bool, bool, bool, std::string const &)
SESSION_EVENT(CharacterNameChangedEvent, std::string const &, std::string const &)
SESSION_EVENT(MissionProgressEvent, std::shared_ptr<MissionTemplate const> const &, int32, int32, int32, Timestamp const &, uint32)
SESSION_EVENT(MissionSelectedEvent, CrcString const &)

SESSION_QUERY(HasDungeonAccessQuery, bool, uint32)
SESSION_QUERY(GetPlayerQuery, std::shared_ptr<Object>)
SESSION_QUERY(GetObjectByIdQuery, std::shared_ptr<Object>, uint32)
SESSION_QUERY(GetDungeonTemplateQuery, std::shared_ptr<DungeonTemplate const>)
SESSION_QUERY(GetAccountIdQuery, UniqueId const *)
SESSION_QUERY(GetGuildInvitationsQuery, std::vector<std::string> const *)
SESSION_QUERY(GetPlatinumAvailableQuery, int32)
SESSION_QUERY(GetPlayerInPveDungeonQuery, bool)
SESSION_QUERY(HasAdminAccessQuery, bool)

// Account, chat, trade and motion.
SESSION_EVENT(AccountDataEvent, uint32, uint32, bool, int16, int16, uint32, int16, int16, Timestamp const &, std::vector<AccountReferralEntry> const &, std::vector<uint32> const &)
SESSION_EVENT(StashContentsEvent, std::vector<std::pair<UniqueId, std::shared_ptr<Item>>> const &)
SESSION_EVENT(SetAccountIdEvent, UniqueId const &)
SESSION_EVENT(GameJoinResponseEvent, GameJoinResponseMessage const &)
SESSION_EVENT(GameListReceivedEvent, std::vector<JoinableDungeon> const &)
SESSION_EVENT(GlobalMetricsResponseEvent, uint32, uint32)
SESSION_EVENT(GameInvitationEvent, UniqueId const &, DungeonTable::Dungeon const &)
SESSION_EVENT(CompletedQuestsReceivedEvent, uint32, std::map<uint32, int32> const &)
SESSION_EVENT(GuildAddInviteEvent, std::string const &)
SESSION_EVENT(GuildStatusUpdateEvent, std::string const &, int32)
SESSION_EVENT(GuildRemoveInviteEvent, std::string const &)
SESSION_EVENT(GuildRosterBeginEvent, UniqueId const &)
SESSION_EVENT(GuildRosterSegmentEvent, UniqueId const &, std::vector<GuildMember> const &)
SESSION_EVENT(GuildRosterEndEvent, UniqueId const &)
SESSION_EVENT(GuildRosterClearEvent, UniqueId const &)
SESSION_EVENT(GuildMemberStatusEvent, UniqueId const &, GuildMember const &, int8)
SESSION_EVENT(ReceivedLeaderboardDataEvent, std::vector<std::pair<std::string, std::string>> const &)
SESSION_EVENT(ReceivedPlatinumLogDataEvent, std::vector<PurchaseLogEntry> const &, int32)
SESSION_EVENT(SetDealOfTheDayEvent, Timestamp const &, CrcString const &, int32)
SESSION_EVENT(SetUsableDataEvent, int32, uint32, uint32)
SESSION_EVENT(ShowPlatinumPurchaseWindowEvent)
SESSION_EVENT(ShowPlatinumVendorWindowEvent, CrcString const &, CrcString const &)
SESSION_EVENT(HandleServerTrackedEvent, CrcString const &)
SESSION_EVENT(HandleAccountFirstEventEvent, CrcString const &)
SESSION_EVENT(HandleGameEventEvent, CrcString const &)
SESSION_EVENT(ChatEvent, uint32, std::string const &, PackedArgb, std::string const &)
SESSION_EVENT(TellEvent, std::string const &, PackedArgb, std::string const &)
SESSION_EVENT(ChatMutedEvent, float)
SESSION_EVENT(TradeBeginEvent, uint32)
SESSION_EVENT(TradeCancelEvent, uint32)
SESSION_EVENT(TradeConfirmEvent, uint32, bool)
SESSION_EVENT(TradeModifyEvent, uint32, TradeOffer const &)
SESSION_EVENT(ItemGiveResponseEvent, bool)
SESSION_EVENT(ItemPurchaseResponseEvent, bool)
SESSION_EVENT(ItemPurchaseConfirmationWindowMessageEvent, CrcString const &, CrcString const &, bool)
SESSION_EVENT(TradeRequestEvent, uint32)
SESSION_EVENT(TradeReconfirmEvent, uint32, TradeOffer const &, TradeOffer const &)
SESSION_EVENT(AuctionCompleteListResponseEvent, AuctionCompleteListResponseMessage const &)
SESSION_EVENT(AuctionPendingListResponseEvent, AuctionPendingListResponseMessage const &)
SESSION_EVENT(AuctionSearchResponseEvent, AuctionSearchResponseMessage const &)
SESSION_EVENT(AuctionStatisticsResponseEvent, AuctionStatisticsResponseMessage const &)
SESSION_EVENT(CraftingCombineResponseEvent, bool)
SESSION_EVENT(InAppPurchasePrecheckResponseEvent, UniqueId const &, std::string const &)
SESSION_EVENT(ReceivedMotionEvent, uint32, MotionPath const &, Vector2d const &, bool)
SESSION_EVENT(ReceivedMoveToEvent, MoveToMessage const &)
SESSION_EVENT(KeyPressedEvent, int32)
SESSION_EVENT(CameraRotatedBySwipeEvent, float)
SESSION_EVENT(CameraZoomedEvent, float)
SESSION_EVENT(JoystickMovedEvent, Vector2d const &)
SESSION_EVENT(DrawTargetUiEvent, UiRenderer &, Camera const &, uint32, int32, CrcString const &)
SESSION_EVENT(DrawChatBubbleEvent, UiRenderer &, RenderInterface &)
SESSION_EVENT(LoginSuccessEvent, bool)
SESSION_EVENT(ConnectToZoneServiceEvent, std::vector<NetworkAddress> const &)
SESSION_EVENT(ReceivedCharacterListEvent, uint32, UniqueId const &, std::vector<CharacterListEntry> const &)
SESSION_EVENT(ServerTrackingRequestEvent, CrcString const &)
SESSION_EVENT(SystemMessageEvent, std::string const &, bool, bool)

SESSION_EVENT(CharacterCreateFailureEvent, CrcString const &, std::vector<ParameterPair> const &)
SESSION_EVENT(CharacterNameReceivedEvent, std::string const &)
SESSION_EVENT(CustomizeCharacterResponseEvent, CrcString const &, std::vector<ParameterPair> const &)
SESSION_EVENT(RenameCharacterResponseEvent, CrcString const &, std::vector<ParameterPair> const &)
SESSION_EVENT(AccountModifyResponseEvent, bool, CrcString const &, std::vector<ParameterPair> const &)
SESSION_EVENT(AccountRegisterResponseEvent, bool, CrcString const &, std::vector<ParameterPair> const &, int32)

#undef SESSION_EVENT
#undef SESSION_QUERY

namespace SessionEventsNamespace
{
	// A by-reference answer: the answerer's object, or the asker's default.
	template <typename Value, typename... Arguments>
	Value const & askReference(QueryType<Value const *, Arguments...> const & query, EventContextOwner & owner, Value const & defaultAnswer, Arguments... arguments)
	{
		// Passing nullptr as the default makes a null result mean nothing answered, since an
		// answering listener hands back the address of an object it keeps.
		Value const * const answer = query.ask(owner, nullptr, arguments...);
		// The returned reference points either at the answerer's object or at the caller's
		// defaultAnswer, so whichever it is has to stay alive while the caller holds the
		// reference; a temporary passed as the default lasts only to the end of the calling
		// expression.
		return answer ? *answer : defaultAnswer;
	}
}

using namespace SessionEventsNamespace;

// ======================================================================

void PlayerChangedEvent::fire(EventContextOwner & owner, std::shared_ptr<Object> const & player) { get().fire(owner, player); }
void SetChatBubbleTextEvent::fire(EventContextOwner & object, std::string const & text) { get().fire(object, text); }

// The seven values go on in the order of the ClientMoveToEvent declaration above; listeners
// receive them by position, so swapping two of the same type, such as valueB and valueC, would
// still compile and mislead every listener.
void ClientMoveToEvent::fire(EventContextOwner & object, int32 const value, CrcString const & name, Transform const & transform, float const valueA, int32 const valueB, int32 const valueC, float const valueD)
{
	get().fire(object, value, name, transform, valueA, valueB, valueC, valueD);
}

// Listeners get the new flags first and the old ones second, matching the declared pair of
// CameraFlags references; both share a type, so only this call keeps them apart.
void CameraFlagsChangedEvent::fire(EventContextOwner & owner, CameraFlags const & current, CameraFlags const & previous) { get().fire(owner, current, previous); }
void GameEventEvent::fire(EventContextOwner & object, CrcString const & kind, CrcString const & value) { get().fire(object, kind, value); }
void TutorialGameEvent::fire(EventContextOwner & owner, CrcString const & value) { get().fire(owner, value); }
// The event type holds MessageReader by non-const reference, so listeners work on the caller's
// reader itself rather than a copy; the same holds for the baselines reader of CreateObjectEvent.
void UnpackBaselinesEvent::fire(EventContextOwner & object, MessageReader & reader) { get().fire(object, reader); }
// The message is passed by const reference to its base type, so listeners see a MessageBase and
// not the caller's derived message type.
void SendMessageToZoneServiceEvent::fire(EventContextOwner & owner, MessageBase const & message) { get().fire(owner, message); }

void ShowStatusWindowEvent::fire(EventContextOwner & owner, std::string const & page, std::string const & subPage, CrcString const & target, int32 const value)
{
	get().fire(owner, page, subPage, target, value);
}

// The network id, template name and transform come first and the baselines reader last, matching
// the declared argument list of CreateObjectEvent.
void CreateObjectEvent::fire(EventContextOwner & owner, uint32 const networkId, CrcString const & objectTemplateName, Transform const & transform, MessageReader & baselines)
{
	get().fire(owner, networkId, objectTemplateName, transform, baselines);
}

void DestroyObjectEvent::fire(EventContextOwner & owner, DestroyObjectMessage const & message) { get().fire(owner, message); }
void DeleteCharacterResponseEvent::fire(EventContextOwner & owner, UniqueId const & characterId) { get().fire(owner, characterId); }
void CutsceneEvent::fire(EventContextOwner & owner, CrcString const & cutsceneName) { get().fire(owner, cutsceneName); }
void MissionSelectedEvent::fire(EventContextOwner & player, CrcString const & missionName) { get().fire(player, missionName); }

// ======================================================================

bool HasDungeonAccessQuery::query(EventContextOwner & owner, uint32 const dungeonId, bool const defaultAnswer) { return get().ask(owner, defaultAnswer, dungeonId); }

// Each ask wrapper takes its default last, while QueryType::ask wants it straight after the owner
// and before the query's own arguments; GetObjectByIdQuery below reorders them, passing
// defaultAnswer before id.
std::shared_ptr<Object> GetPlayerQuery::ask(EventContextOwner & owner, std::shared_ptr<Object> const & defaultAnswer) { return get().ask(owner, defaultAnswer); }
std::shared_ptr<Object> GetObjectByIdQuery::ask(EventContextOwner & owner, uint32 const id, std::shared_ptr<Object> const & defaultAnswer) { return get().ask(owner, defaultAnswer, id); }
// No default is offered here: the query is asked with nullptr, so a caller gets an empty pointer
// when nothing answers and has to check for it.
std::shared_ptr<DungeonTemplate const> GetDungeonTemplateQuery::ask(EventContextOwner & owner) { return get().ask(owner, nullptr); }
// These queries are declared with a pointer answer, UniqueId const * and std::vector<std::string>
// const *, and askReference turns that into a reference to either the answer or the given default.
UniqueId const & GetAccountIdQuery::ask(EventContextOwner & player, UniqueId const & defaultAnswer) { return askReference(get(), player, defaultAnswer); }
std::vector<std::string> const & GetGuildInvitationsQuery::ask(EventContextOwner & player, std::vector<std::string> const & defaultAnswer) { return askReference(get(), player, defaultAnswer); }
// The default is the answer used when none is given; balance below is a separate helper that asks
// nothing.
int32 GetPlatinumAvailableQuery::ask(EventContextOwner & player, int32 const defaultAnswer) { return get().ask(player, defaultAnswer); }

// Computes received minus spent as a signed int32 that never wraps.
int32 GetPlatinumAvailableQuery::balance(uint32 const received, uint32 const spent)
{
	// Both counts are widened to int64 first because a uint32 subtraction would wrap: received 5
	// and spent 8 give -3 here, where plain uint32 arithmetic would give 4294967293.
	int64 const available = static_cast<int64>(received) - static_cast<int64>(spent);
	// The difference of two uint32 values lies between -4294967295 and 4294967295, so it is
	// clamped to the int32 range: received 4000000000 and spent 0 give 2147483647, and received 0
	// and spent 3000000000 give -2147483648.
	return static_cast<int32>(std::clamp<int64>(available, std::numeric_limits<int32>::min(), std::numeric_limits<int32>::max()));
}

// Like the other value queries, the answer comes back by value, so none of the lifetime rules of
// the reference queries above apply.
bool GetPlayerInPveDungeonQuery::ask(EventContextOwner & player, bool const defaultAnswer) { return get().ask(player, defaultAnswer); }
bool HasAdminAccessQuery::ask(EventContextOwner & player, bool const defaultAnswer) { return get().ask(player, defaultAnswer); }

void ZoneStatusEvent::fire(EventContextOwner & owner, uint32 const value, std::map<CrcString, int32> const & teamScores, std::vector<PlayerStatus> const & entries)
{
	get().fire(owner, value, teamScores, entries);
}

// ZoneCompletedEvent carries no arguments: its SESSION_EVENT line names no types, so get() yields
// an EventType<> and fire passes only the owner.
void ZoneCompletedEvent::fire(EventContextOwner & owner) { get().fire(owner); }

// The eight arguments follow the ZoneSetupEvent declaration exactly; isHost and zoneCompleted are
// both bool and playerId and spawnLocationId both uint32, so only this call keeps each pair in
// order.
void ZoneSetupEvent::fire(EventContextOwner & owner, CrcString const & dungeonName, uint32 const playerId, UniqueId const & instanceId, bool const isHost, uint32 const spawnLocationId, std::vector<uint32> const & zoneFlags, CrcString const & missionName, bool const zoneCompleted)
{
	get().fire(owner, dungeonName, playerId, instanceId, isHost, spawnLocationId, zoneFlags, missionName, zoneCompleted);
}

void LoginSuccessEvent::fire(EventContextOwner & owner, bool const enterWorld) { get().fire(owner, enterWorld); }
void ConnectToZoneServiceEvent::fire(EventContextOwner & owner, std::vector<NetworkAddress> const & addresses) { get().fire(owner, addresses); }

// The slot count, the selected character's id and the list go on in declared order; the event
// fires even for an empty list, since nothing here checks it.
void ReceivedCharacterListEvent::fire(EventContextOwner & owner, uint32 const slotCount, UniqueId const & selectedCharacterId, std::vector<CharacterListEntry> const & characters)
{
	get().fire(owner, slotCount, selectedCharacterId, characters);
}

void ServerTrackingRequestEvent::fire(EventContextOwner & owner, CrcString const & eventName) { get().fire(owner, eventName); }
// showNotice and addToChat are passed through as given, so a message can be raised for a notice,
// for chat, both or neither; this wrapper makes no choice between them.
void SystemMessageEvent::fire(EventContextOwner & owner, std::string const & text, bool const showNotice, bool const addToChat) { get().fire(owner, text, showNotice, addToChat); }

// The character and account response wrappers here all hand on a notice name and its parameter
// list unchanged; the account ones put a success flag in front, and registration adds an int32
// account kind at the end.
void CharacterCreateFailureEvent::fire(EventContextOwner & owner, CrcString const & noticeName, std::vector<ParameterPair> const & parameters) { get().fire(owner, noticeName, parameters); }
void CharacterNameReceivedEvent::fire(EventContextOwner & owner, std::string const & name) { get().fire(owner, name); }
void CustomizeCharacterResponseEvent::fire(EventContextOwner & owner, CrcString const & noticeName, std::vector<ParameterPair> const & parameters) { get().fire(owner, noticeName, parameters); }
void RenameCharacterResponseEvent::fire(EventContextOwner & owner, CrcString const & noticeName, std::vector<ParameterPair> const & parameters) { get().fire(owner, noticeName, parameters); }
void AccountModifyResponseEvent::fire(EventContextOwner & owner, bool const success, CrcString const & noticeName, std::vector<ParameterPair> const & parameters) { get().fire(owner, success, noticeName, parameters); }
void AccountRegisterResponseEvent::fire(EventContextOwner & owner, bool const success, CrcString const & noticeName, std::vector<ParameterPair> const & parameters, int32 const accountKind) { get().fire(owner, success, noticeName, parameters, accountKind); }
