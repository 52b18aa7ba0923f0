#ifndef INCLUDED_SessionEvents_H
#define INCLUDED_SessionEvents_H

#include "shared/ability/GetAbilityTargetQuery.h"
#include "shared/clientEffect/CameraFlags.h"
#include "shared/collision/CollisionEvents.h"
#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/event/Event.h"
#include "shared/game/SessionCollaborators.h"
#include "shared/math/Transform.h"
#include "shared/math/Vector2d.h"
#include "shared/motion/MotionEvents.h"
#include "shared/player/PlayerEvents.h"
#include "shared/player/ZoneFlagEvents.h"
#include "shared/random/UniqueId.h"

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

class Camera;
class DestroyObjectMessage;
class RenderInterface;
class UiRenderer;
class GameJoinResponseMessage;
class JoinableDungeon;
class DungeonTemplate;
class Item;
class ItemTemplate;
class MissionTemplate;
class Timestamp;
class MessageBase;
class MessageReader;
class MoveToMessage;
class NetworkAddress;
struct ParameterPair;
struct DungeonAccessData;
struct PlayerStatus;
class Object;

// The events and queries that the session model fires, asks and answers, and the helpers
// that fire and ask them. Each one is declared once here, so every subscriber and firer
// agrees on its name and arguments. Queries that answer by reference carry a pointer, which
// the helpers turn back into the asker's default when nobody answers.

// ----------------------------------------------------------------------
// Events fired by the session model or through its helpers.

struct PlayerChangedEvent
{
	static EventType<std::shared_ptr<Object> const &> const & get();
	static void fire(EventContextOwner & owner, std::shared_ptr<Object> const & player);
};

struct SetChatBubbleTextEvent
{
	static EventType<std::string const &> const & get();
	static void fire(EventContextOwner & object, std::string const & text);
};

struct ClientMoveToEvent
{
	static EventType<int32, CrcString const &, Transform const &, float, int32, int32, float> const & get();
	static void fire(EventContextOwner & object, int32 value, CrcString const & name, Transform const & transform, float valueA, int32 valueB, int32 valueC, float valueD);
};

struct CameraFlagsChangedEvent
{
	static EventType<CameraFlags const &, CameraFlags const &> const & get();
	static void fire(EventContextOwner & owner, CameraFlags const & current, CameraFlags const & previous);
};

struct GameEventEvent
{
	static EventType<CrcString const &, CrcString const &> const & get();
	static void fire(EventContextOwner & object, CrcString const & kind, CrcString const & value);
};

struct TutorialGameEvent
{
	static EventType<CrcString const &> const & get();
	static void fire(EventContextOwner & owner, CrcString const & value);
};

struct UnpackBaselinesEvent
{
	static EventType<MessageReader &> const & get();
	static void fire(EventContextOwner & object, MessageReader & reader);
};

// A request for the zone server from code that does not hold the zone connection.
struct SendMessageToZoneServiceEvent
{
	static EventType<MessageBase const &> const & get();
	static void fire(EventContextOwner & owner, MessageBase const & message);
};

// ----------------------------------------------------------------------
// Events the message handlers fire on the session context for the model.

struct CreateObjectEvent
{
	// The network id, the template's file name, the transform and the reader at the first
	// property baseline.
	static EventType<uint32, CrcString const &, Transform const &, MessageReader &> const & get();
	static void fire(EventContextOwner & owner, uint32 networkId, CrcString const & objectTemplateName, Transform const & transform, MessageReader & baselines);
};

struct DestroyObjectEvent
{
	static EventType<DestroyObjectMessage const &> const & get();
	static void fire(EventContextOwner & owner, DestroyObjectMessage const & message);
};

struct DeleteCharacterResponseEvent
{
	static EventType<UniqueId const &> const & get();
	static void fire(EventContextOwner & owner, UniqueId const & characterId);
};

// A request to show the status window: page, sub-page, target and value.
struct ShowStatusWindowEvent
{
	static EventType<std::string const &, std::string const &, CrcString const &, int32> const & get();
	static void fire(EventContextOwner & owner, std::string const & page, std::string const & subPage, CrcString const & target, int32 value);
};

// The zone entered: dungeon template file name (empty for none), the player's id, the
// instance, whether the player hosts it, the spawn location's CRC, the zone flags, the
// mission's file name and whether the zone is completed.
struct ZoneSetupEvent
{
	static EventType<CrcString const &, uint32, UniqueId const &, bool, uint32, std::vector<uint32> const &, CrcString const &, bool> const & get();
	static void fire(EventContextOwner & owner, CrcString const & dungeonName, uint32 playerId, UniqueId const & instanceId, bool isHost, uint32 spawnLocationId, std::vector<uint32> const & zoneFlags, CrcString const & missionName, bool zoneCompleted);
};

// The zone's standings: a value, each team's score and one entry per player.
struct ZoneStatusEvent
{
	static EventType<uint32, std::map<CrcString, int32> const &, std::vector<PlayerStatus> const &> const & get();
	static void fire(EventContextOwner & owner, uint32 value, std::map<CrcString, int32> const & teamScores, std::vector<PlayerStatus> const & entries);
};

struct ZoneCompletedEvent
{
	static EventType<> const & get();
	static void fire(EventContextOwner & owner);
};

struct CutsceneEvent
{
	static EventType<CrcString const &> const & get();
	static void fire(EventContextOwner & owner, CrcString const & cutsceneName);
};

// ----------------------------------------------------------------------
// Queries asked through helpers.

struct HasDungeonAccessQuery
{
	static QueryType<bool, uint32> const & get();
	static bool query(EventContextOwner & owner, uint32 dungeonId, bool defaultAnswer);
};

// ----------------------------------------------------------------------
// Queries the session model answers.

struct GetPlayerQuery
{
	static QueryType<std::shared_ptr<Object>> const & get();
	static std::shared_ptr<Object> ask(EventContextOwner & owner, std::shared_ptr<Object> const & defaultAnswer = std::shared_ptr<Object>());
};

struct GetObjectByIdQuery
{
	static QueryType<std::shared_ptr<Object>, uint32> const & get();
	static std::shared_ptr<Object> ask(EventContextOwner & owner, uint32 id, std::shared_ptr<Object> const & defaultAnswer = std::shared_ptr<Object>());
};

struct GetDungeonTemplateQuery
{
	static QueryType<std::shared_ptr<DungeonTemplate const>> const & get();
	static std::shared_ptr<DungeonTemplate const> ask(EventContextOwner & owner);
};

struct GetAccountIdQuery
{
	static QueryType<UniqueId const *> const & get();
	static UniqueId const & ask(EventContextOwner & player, UniqueId const & defaultAnswer);
};

struct GetGuildInvitationsQuery
{
	static QueryType<std::vector<std::string> const *> const & get();
	static std::vector<std::string> const & ask(EventContextOwner & player, std::vector<std::string> const & defaultAnswer);
};

struct GetPlatinumAvailableQuery
{
	static QueryType<int32> const & get();
	static int32 ask(EventContextOwner & player, int32 defaultAnswer);
	// The balance that the answer and the account data's notice both take: received less
	// spent, in 64 bits, held to the answer's range so that neither wraps.
	static int32 balance(uint32 received, uint32 spent);
};

struct GetPlayerInPveDungeonQuery
{
	static QueryType<bool> const & get();
	static bool ask(EventContextOwner & player, bool defaultAnswer);
};

struct HasAdminAccessQuery
{
	static QueryType<bool> const & get();
	static bool ask(EventContextOwner & player, bool defaultAnswer);
};

// ----------------------------------------------------------------------
// Events the managers hear: the zone handlers fire them on the session context, or on an
// object's context where noted.

#define SESSION_EVENT_DECLARATION(Name, ...) \
	struct Name \
	{ \
		static EventType<__VA_ARGS__> const & get(); \
	};

SESSION_EVENT_DECLARATION(AddAccountFlagsEvent, std::vector<uint32> const &)
SESSION_EVENT_DECLARATION(RemoveAccountFlagsEvent, std::vector<uint32> const &)
// The item id and its template.
SESSION_EVENT_DECLARATION(AddItemToStashEvent, UniqueId const &, std::shared_ptr<ItemTemplate const> const &)
SESSION_EVENT_DECLARATION(RemoveItemFromStashEvent, UniqueId const &)
// The verdicts of a dungeon-access response, by dungeon id.
SESSION_EVENT_DECLARATION(DungeonAccessDataUpdateEvent, std::map<uint32, DungeonAccessData> const &)
// The network id of the object whose equipment changed.
SESSION_EVENT_DECLARATION(EquipmentChangedEvent, uint32)
SESSION_EVENT_DECLARATION(ItemDestroyedEvent)
SESSION_EVENT_DECLARATION(PlayerLeveledEvent, Object &)
// The object, the item, received, given by another player, purchased, the giver's name.
SESSION_EVENT_DECLARATION(ReceivedItemEvent, std::shared_ptr<Object> const &, std::shared_ptr<Item> const &, bool, bool, bool, std::string const &)
// Old name, new name.
SESSION_EVENT_DECLARATION(CharacterNameChangedEvent, std::string const &, std::string const &)

// On an object's context: the mission progress; the selected mission.
SESSION_EVENT_DECLARATION(MissionProgressEvent, std::shared_ptr<MissionTemplate const> const &, int32, int32, int32, Timestamp const &, uint32)

struct MissionSelectedEvent
{
	static EventType<CrcString const &> const & get();
	static void fire(EventContextOwner & player, CrcString const & missionName);
};

#undef SESSION_EVENT_DECLARATION

// ----------------------------------------------------------------------
// Events of the account, characters, guild, chat, trade and motion: the zone handlers fire
// them on the session context, the windows and helpers where noted.

struct AccountReferralEntry;
class GuildMember;
struct PurchaseLogEntry;
class CharacterListEntry;
class PackedArgb;
class TradeOffer;

#define SESSION_EVENT_DECLARATION(Name, ...) \
	struct Name \
	{ \
		static EventType<__VA_ARGS__> const & get(); \
	};

// Platinum received and spent, the account-data flag, respecs, stash slots, stash gold,
// health and mana potions, the account's time, the referrals and the account-data flags.
// The zone server's answer to a join of a game; its handler fires it on the session context.
SESSION_EVENT_DECLARATION(GameJoinResponseEvent, GameJoinResponseMessage const &)
// The lobby's joinable games; the two global player counts.
SESSION_EVENT_DECLARATION(GameListReceivedEvent, std::vector<JoinableDungeon> const &)
SESSION_EVENT_DECLARATION(GlobalMetricsResponseEvent, uint32, uint32)
// On the local player's object: an invitation into the game instance of that dungeon row.
SESSION_EVENT_DECLARATION(GameInvitationEvent, UniqueId const &, DungeonTable::Dungeon const &)
SESSION_EVENT_DECLARATION(AccountDataEvent, uint32, uint32, bool, int16, int16, uint32, int16, int16, Timestamp const &, std::vector<AccountReferralEntry> const &, std::vector<uint32> const &)
// The stash's items in order, each beside its id.
SESSION_EVENT_DECLARATION(StashContentsEvent, std::vector<std::pair<UniqueId, std::shared_ptr<Item>>> const &)
// Fired by the account-connecting window.
SESSION_EVENT_DECLARATION(SetAccountIdEvent, UniqueId const &)
// Owner and quest id to count.
SESSION_EVENT_DECLARATION(CompletedQuestsReceivedEvent, uint32, std::map<uint32, int32> const &)
SESSION_EVENT_DECLARATION(GuildAddInviteEvent, std::string const &)
// On a character's object: its guild's name and its rank (a GuildRank value).
SESSION_EVENT_DECLARATION(GuildStatusUpdateEvent, std::string const &, int32)
// Fired by the guild helper.
SESSION_EVENT_DECLARATION(GuildRemoveInviteEvent, std::string const &)
SESSION_EVENT_DECLARATION(GuildRosterBeginEvent, UniqueId const &)
SESSION_EVENT_DECLARATION(GuildRosterSegmentEvent, UniqueId const &, std::vector<GuildMember> const &)
SESSION_EVENT_DECLARATION(GuildRosterEndEvent, UniqueId const &)
SESSION_EVENT_DECLARATION(GuildRosterClearEvent, UniqueId const &)
// Not used, the member, the change (1 joined, 0 changed, -1 left).
SESSION_EVENT_DECLARATION(GuildMemberStatusEvent, UniqueId const &, GuildMember const &, int8)
SESSION_EVENT_DECLARATION(ReceivedLeaderboardDataEvent, std::vector<std::pair<std::string, std::string>> const &)
SESSION_EVENT_DECLARATION(ReceivedPlatinumLogDataEvent, std::vector<PurchaseLogEntry> const &, int32)
SESSION_EVENT_DECLARATION(SetDealOfTheDayEvent, Timestamp const &, CrcString const &, int32)
// Data, the user's id, the usable object's id.
SESSION_EVENT_DECLARATION(SetUsableDataEvent, int32, uint32, uint32)
SESSION_EVENT_DECLARATION(ShowPlatinumPurchaseWindowEvent)
SESSION_EVENT_DECLARATION(ShowPlatinumVendorWindowEvent, CrcString const &, CrcString const &)
// On the user interface's context: a tracked event happened, an account's first event, a game event.
SESSION_EVENT_DECLARATION(HandleServerTrackedEvent, CrcString const &)
SESSION_EVENT_DECLARATION(HandleAccountFirstEventEvent, CrcString const &)
SESSION_EVENT_DECLARATION(HandleGameEventEvent, CrcString const &)

// Sender's id, name and colour, the message.
SESSION_EVENT_DECLARATION(ChatEvent, uint32, std::string const &, PackedArgb, std::string const &)
// Sender's name and colour, the message.
SESSION_EVENT_DECLARATION(TellEvent, std::string const &, PackedArgb, std::string const &)
// On the game notifications' context: the seconds the player may not chat.
SESSION_EVENT_DECLARATION(ChatMutedEvent, float)

// The partner's network id (and the confirmation, the partner's new offer).
SESSION_EVENT_DECLARATION(TradeBeginEvent, uint32)
SESSION_EVENT_DECLARATION(TradeCancelEvent, uint32)
SESSION_EVENT_DECLARATION(TradeConfirmEvent, uint32, bool)
SESSION_EVENT_DECLARATION(TradeModifyEvent, uint32, TradeOffer const &)

// The answers of the items, trade, auction, crafting and store the zone handlers pass on for
// the client's helpers and windows: a give's and a purchase's success; the item template and
// the vendor of a purchase to confirm and whether it is paid in platinum; the requesting
// player (on the game notifications' context); the partner with the player's own offer and
// the partner's; the auction answers whole; a combine's success; a purchase token (all zero
// when refused) and its text.
class AuctionCompleteListResponseMessage;
class AuctionPendingListResponseMessage;
class AuctionSearchResponseMessage;
class AuctionStatisticsResponseMessage;
SESSION_EVENT_DECLARATION(ItemGiveResponseEvent, bool)
SESSION_EVENT_DECLARATION(ItemPurchaseResponseEvent, bool)
SESSION_EVENT_DECLARATION(ItemPurchaseConfirmationWindowMessageEvent, CrcString const &, CrcString const &, bool)
SESSION_EVENT_DECLARATION(TradeRequestEvent, uint32)
SESSION_EVENT_DECLARATION(TradeReconfirmEvent, uint32, TradeOffer const &, TradeOffer const &)
SESSION_EVENT_DECLARATION(AuctionCompleteListResponseEvent, AuctionCompleteListResponseMessage const &)
SESSION_EVENT_DECLARATION(AuctionPendingListResponseEvent, AuctionPendingListResponseMessage const &)
SESSION_EVENT_DECLARATION(AuctionSearchResponseEvent, AuctionSearchResponseMessage const &)
SESSION_EVENT_DECLARATION(AuctionStatisticsResponseEvent, AuctionStatisticsResponseMessage const &)
SESSION_EVENT_DECLARATION(CraftingCombineResponseEvent, bool)
SESSION_EVENT_DECLARATION(InAppPurchasePrecheckResponseEvent, UniqueId const &, std::string const &)

// Object id, path, velocity, override.
SESSION_EVENT_DECLARATION(ReceivedMotionEvent, uint32, MotionPath const &, Vector2d const &, bool)
SESSION_EVENT_DECLARATION(ReceivedMoveToEvent, MoveToMessage const &)

// The world view's input, fired on the session context: a key's code at every key-down; the
// yaw change of a rotating drag in radians; a zoom change (new minus old); the ground point
// (x, z) the player was steered or tapped towards.
SESSION_EVENT_DECLARATION(KeyPressedEvent, int32)
SESSION_EVENT_DECLARATION(CameraRotatedBySwipeEvent, float)
SESSION_EVENT_DECLARATION(CameraZoomedEvent, float)
SESSION_EVENT_DECLARATION(JoystickMovedEvent, Vector2d const &)
// The world view's draw events on each object, every drawn frame while the heads-up display
// shows: the display's renderer, the game camera, and for the target interface the player's
// ability target id, level and team; the chat bubbles of players, farthest first, with the
// frame's render interface.
SESSION_EVENT_DECLARATION(DrawTargetUiEvent, UiRenderer &, Camera const &, uint32, int32, CrcString const &)
SESSION_EVENT_DECLARATION(DrawChatBubbleEvent, UiRenderer &, RenderInterface &)

#undef SESSION_EVENT_DECLARATION

// ----------------------------------------------------------------------
// Events of the zone login and the server's notices, fired by the zone handlers on the
// session context (the owner of the login connection and of the zone connection alike).

// The zone login succeeded; the flag chooses the world view (set) over the lobby.
struct LoginSuccessEvent
{
	static EventType<bool> const & get();
	static void fire(EventContextOwner & owner, bool enterWorld);
};

// The zone servers to connect to, rewritten for the receiving connection's address prefix.
struct ConnectToZoneServiceEvent
{
	static EventType<std::vector<NetworkAddress> const &> const & get();
	static void fire(EventContextOwner & owner, std::vector<NetworkAddress> const & addresses);
};

// Slot count, selected character, characters.
struct ReceivedCharacterListEvent
{
	static EventType<uint32, UniqueId const &, std::vector<CharacterListEntry> const &> const & get();
	static void fire(EventContextOwner & owner, uint32 slotCount, UniqueId const & selectedCharacterId, std::vector<CharacterListEntry> const & characters);
};

// The name of an event the server wants reported; empty when the table does not know it.
struct ServerTrackingRequestEvent
{
	static EventType<CrcString const &> const & get();
	static void fire(EventContextOwner & owner, CrcString const & eventName);
};

// A line of system text in its final form: shown as an on-screen notice, added to the chat.
struct SystemMessageEvent
{
	static EventType<std::string const &, bool, bool> const & get();
	static void fire(EventContextOwner & owner, std::string const & text, bool showNotice, bool addToChat);
};

// ----------------------------------------------------------------------
// Answers about the account and its characters, fired by the zone handlers on the session
// context (and, where noted, on the object). A notice name is the notify-table entry of a
// refusal, empty for success; the pairs are substituted into the notice's texts.

struct CharacterCreateFailureEvent
{
	static EventType<CrcString const &, std::vector<ParameterPair> const &> const & get();
	static void fire(EventContextOwner & owner, CrcString const & noticeName, std::vector<ParameterPair> const & parameters);
};

// A name the server generated.
struct CharacterNameReceivedEvent
{
	static EventType<std::string const &> const & get();
	static void fire(EventContextOwner & owner, std::string const & name);
};

struct CustomizeCharacterResponseEvent
{
	static EventType<CrcString const &, std::vector<ParameterPair> const &> const & get();
	static void fire(EventContextOwner & owner, CrcString const & noticeName, std::vector<ParameterPair> const & parameters);
};

struct RenameCharacterResponseEvent
{
	static EventType<CrcString const &, std::vector<ParameterPair> const &> const & get();
	static void fire(EventContextOwner & owner, CrcString const & noticeName, std::vector<ParameterPair> const & parameters);
};

// Success, the notice name, the pairs.
struct AccountModifyResponseEvent
{
	static EventType<bool, CrcString const &, std::vector<ParameterPair> const &> const & get();
	static void fire(EventContextOwner & owner, bool success, CrcString const & noticeName, std::vector<ParameterPair> const & parameters);
};

// Success, the notice name, the pairs and the account kind (0 the game's own, 1 Facebook,
// 2 Google); a success also on the game-notification manager's context.
struct AccountRegisterResponseEvent
{
	static EventType<bool, CrcString const &, std::vector<ParameterPair> const &, int32> const & get();
	static void fire(EventContextOwner & owner, bool success, CrcString const & noticeName, std::vector<ParameterPair> const & parameters, int32 accountKind);
};

#endif
