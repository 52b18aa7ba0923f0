#ifndef INCLUDED_DynamicData_H
#define INCLUDED_DynamicData_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/game/DailyRewardManager.h"
#include "shared/game/DungeonAccessDataCache.h"
#include "shared/event/EventContext.h"
#include "shared/game/SessionCollaborators.h"
#include "shared/game/SessionEvents.h"
#include "shared/game/SessionAccountCollaborators.h"
#include "shared/game/ChatHistory.h"
#include "shared/quest/QuestManager.h"
#include "shared/message/TradeMessages.h"
#include "shared/math/PackedArgb.h"
#include "shared/math/Transform.h"
#include "shared/math/Vector.h"
#include "shared/message/MessageRecords.h"
#include "shared/network/NetworkAddress.h"
#include "shared/guild/GuildMember.h"
#include "shared/player/CharacterListEntry.h"
#include "shared/random/UniqueId.h"
#include "shared/time/Timer.h"
#include "shared/time/Timestamp.h"

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

class Ability;
class Collision;
class Cutscene;
class DestroyObjectMessage;
class GameInstanceInfo;
class DungeonTemplate;
class MessageBase;
class MessageReader;
class MoveToMessage;
class Object;
class SocialManager;
class UiImage;
class UiPage;
class UsablePropertyTemplate;
class World;
class WorldObjectNotification;
class ZoneConnection;
class TargetingAction;

namespace DynamicDataNamespace
{
	class ClientDataInterface;
	class IdNotification;
}

// The client's model of one signed-in session and of the zone world it shows. It owns the
// zone connection and the world of the objects the zone server creates, knows the local
// player and the account, turns the events the message handlers fire on the session context
// into changes, and answers the queries of properties, windows and helpers. Its event
// context is the session context it was made with; it is always held by a shared pointer.
// At most one exists at a time.
class DynamicData : public EventContextOwner
{
public:
	class Snapshot;

	// The tip shown while a zone loads: its icon's image (none without an icon) and text.
	class TipData
	{
	public:
		TipData(std::string const & text, CrcString const & iconName);
		std::shared_ptr<UiImage> const & getImage() const;
		std::string const & getText() const;

	private:
		std::shared_ptr<UiImage> m_image;
		std::string m_text;
	};

	typedef std::map<uint32, std::shared_ptr<Object>> ObjectsById;

	// One line of the minimap, in the horizontal plane.
	struct MinimapSegment
	{
		PackedArgb color;
		Vector start;
		Vector end;
	};
	typedef std::vector<MinimapSegment> MinimapSegments;

	// The reveal radius around the player.
	static float const cms_minimapRevealRadius;

	// The debug flag "renderTargetBox" and the remove step on the ExitChain.
	static void install();
	static void remove();
	// True while any session model lives.
	static bool isInstantiated();
	static bool getRenderTargetBox();

	explicit DynamicData(std::shared_ptr<LocalEventContext> const & sessionContext);
	~DynamicData() override;
	DynamicData(DynamicData const &) = delete;
	DynamicData & operator=(DynamicData const &) = delete;

	// Finishes the model from the game data; once, while the loading window runs.
	void initialize(GameData const & gameData);
	// Advances the session's world by one frame; windows that show the zone call it once per
	// frame from their update.
	void alterWorld(float elapsedSeconds);

	// Samples of the last 100 seconds, oldest first: frames per second, bytes sent and
	// received, and {period, update seconds, render seconds}.
	std::vector<uint64> const & getFrameRateHistory() const;
	std::vector<uint64> const & getBytesSentHistory() const;
	std::vector<uint64> const & getBytesReceivedHistory() const;
	std::vector<std::array<float, 3>> const & getFrameTimeHistory() const;
	static size_t const cms_historyLength = 100;

	// A message waiting for or under display, with the calendar time it was added.
	struct SystemMessage
	{
		bool shown = false;
		float remainingSeconds = 0.0f;
		Timestamp addedTime;
		std::string text;
	};
	std::deque<SystemMessage> const & getSystemMessages() const;

	EventContext *& getEventContext() override;

	std::shared_ptr<LocalEventContext> const & getSessionContext() const;
	std::shared_ptr<ZoneConnection> const & getZoneConnection() const;
	std::shared_ptr<World> const & getWorld() const;
	ObjectsById const & getObjectsById() const;
	std::shared_ptr<Object> const & getPlayer() const;
	std::shared_ptr<Object> getObjectById(uint32 id) const;
	SessionGraphics & getGraphics() const;
	std::shared_ptr<Object> const & getCamera() const;
	std::shared_ptr<Object> const & getTargetMarker() const;
	std::shared_ptr<SoundTemplate const> const & getChatSound() const;
	std::shared_ptr<SoundTemplate const> const & getSystemMessageSound() const;
	float getTargetBoxPadding() const;
	float getNameplateValueA() const;
	float getNameplateValueB() const;

	// Camera: the zone type is the current dungeon's (2 without one, and for a type outside 0
	// to 4); a distance not yet known reads 0.
	int32 getCameraZoneType() const;
	float getCameraDistance(uint32 zoneType) const;
	// Kept within the limits of the camera table's entry of that type.
	void setCameraDistance(uint32 zoneType, float distance);
	// The game camera's turn about the up axis and its pitch, in radians.
	float getCameraYaw() const;
	void setCameraYaw(float yaw);
	float getCameraPitch() const;
	void setCameraPitch(float pitch);
	// The zone's collision; empty without a collision map.
	std::shared_ptr<Collision> const & getCollision() const;
	// Places the camera behind the player; nothing without a player.
	void updateCameraTransform();
	// Takes the zone type's camera settings and the zone's fog.
	void setupZoneCamera();
	// The current dungeon template's player light; 0 without a template.
	float getPlayerLightIntensity() const;
	float getPlayerLightMaxRadius() const;
	float getPlayerLightFadeRadius() const;
	// The restrictions of client effects and of the playing cutscene; "CameraFlagsChangedEvent"
	// when they changed.
	void updateCameraFlags(float elapsedSeconds);
	CameraFlags const & getCameraFlags() const;
	// Whether the zone is drawn with fog, from the configuration and the quality preference.
	static bool isFogEnabled();

	// Account flags.
	bool hasAccountFlag(uint32 flag) const;
	bool hasAdminAccess() const;
	bool needsAccountVerification() const;
	// True unless verification is supported and the account holds the second service flag.
	bool lacksAccountFlag() const;
	bool hasSubscription() const;
	// Received less spent, held within the answer's range (GetPlatinumAvailableQuery::balance).
	int32 getPlatinumAvailable() const;
	uint32 getPlatinumTotalReceived() const;
	uint32 getPlatinumTotalSpent() const;
	// The flags the player holds; flag 0 always, otherwise asked of the player.
	bool hasCharacterFlag(uint32 flag) const;

	// Login values that the connecting windows store and later windows read.
	UniqueId const & getLoginId() const;
	void setLoginId(UniqueId const & loginId);
	NetworkAddress const & getWebServerAddress() const;
	void setWebServerAddress(NetworkAddress const & address);
	bool getAuthenticationFlag() const;
	void setAuthenticationFlag(bool flag);

	// Set while a window waits for the player object; cleared when a created object becomes
	// the player, after "PlayerChangedEvent", together with the world-drawing suspension.
	bool isAwaitingPlayer() const;
	void setAwaitingPlayer(bool awaiting);
	bool isWorldDrawingSuspended() const;
	void setWorldDrawingSuspended(bool suspended);

	UniqueId const & getAccountId() const;
	UniqueId const & getSelectedCharacterId() const;
	uint32 getLastAlterFrame() const;
	uint32 getCharacterSlotCount() const;
	bool isSinglePlayerMode() const;
	void setSinglePlayerMode(bool singlePlayerMode);
	bool hasZoneFlag(uint32 flag) const;

	// Zone state.
	UniqueId const & getZoneInstanceId() const;
	CrcString const & getMissionName() const;
	// The current dungeon's record and template; none in a zone without a dungeon.
	DungeonTable::Dungeon const * getDungeon() const;
	std::shared_ptr<DungeonTemplate const> const & getDungeonTemplate() const;
	CrcString const & getDungeonTemplateFileName() const;
	// Whether any zone setup has arrived.
	bool hasZoneSetup() const;
	bool isInDungeon() const;
	bool isInPveDungeon() const;
	// Whether the player may join or enter a dungeon, or join a game instance.
	bool canJoinDungeon(uint32 dungeonId) const;
	bool canEnterDungeon(uint32 dungeonId) const;
	bool canJoinGame(GameInstanceInfo const & game) const;
	bool canJoinGameIgnoringLevel(GameInstanceInfo const & game) const;
	bool hasFollowupDungeon() const;
	bool canContinueToFollowup() const;
	// The player names of each team, in id order (player-versus-player zones).
	void updateTeamRoster();
	std::map<CrcString, std::vector<std::string>> const & getTeamRoster() const;
	std::string const & getZoneColorText() const;
	PackedArgb getClearColor() const;
	std::shared_ptr<SoundTemplate const> const & getZoneSoundA() const;
	std::shared_ptr<SoundTemplate const> const & getZoneSoundB() const;
	std::shared_ptr<UiPage> const & getZoneUiPage() const;
	std::shared_ptr<void> const & getTutorialManager() const;
	std::shared_ptr<Object> const & getCameraAttachedObject() const;
	std::shared_ptr<Object> const & getPlayerAttachedObject() const;
	std::shared_ptr<Object> const & getShadowBlobObject() const;
	bool isHost() const;
	bool isZoneCompleted() const;
	// Asks the server to remove a flag the zone holds; it stays until the server says so.
	void removeZoneFlag(uint32 flag);
	std::vector<uint32> const & getZoneFlags() const;
	uint32 getZoneStatusValue() const;
	std::map<CrcString, int32> const & getTeamScores() const;
	std::vector<PlayerStatus> const & getZoneStatusEntries() const;
	std::string const & getLeadingTeamText() const;

	// Minimap: lines not yet and already seen. The opacity is the colour's alpha.
	MinimapSegments const & getHiddenMinimapSegments() const;
	MinimapSegments const & getRevealedMinimapSegments() const;
	void setMinimapOpacity(float opacity);
	PackedArgb getMinimapColor() const;

	// Tips: a new one at each zone setup while the feature is on.
	void chooseTip();
	bool hasTip() const;
	std::string getTipText() const;
	std::shared_ptr<UiImage> getTipImage() const;

	// Countdown of the session.
	float startCountdown();
	bool isCountdownElapsed() const;

	// Makes a client effect object and adds it to the world; empty when none was made.
	std::shared_ptr<Object> playClientEffect(CrcString const & effectTemplate, Transform const & transform, std::shared_ptr<Object> const & owner);

	// The cutscene that is playing and how long it has played.
	std::shared_ptr<Cutscene const> const & getCutscene() const;
	float getCutsceneElapsed() const;

	// The current zone's data, when the subsystem that owns it sets one: it supplies the three
	// values of the mesh world projection, which are zero while there is none.
	void setZoneData(std::optional<std::array<float, 3>> const & projectionValues);
	bool hasZoneData() const;
	// Leaves the current dungeon as a zone without one does (its template is kept for reuse).
	void clearDungeon();
	std::array<float, 3> getZoneProjectionValues() const;

	// The cutscene the world view draws over the screen, with its value; empty until set.
	void setScreenOverlay(std::shared_ptr<Cutscene const> const & overlay, float value);
	std::shared_ptr<Cutscene const> const & getScreenOverlay() const;
	float getScreenOverlayValue() const;

	// An empty name drops the snapshot; any other replaces it with a new one of that file.
	void setSnapshot(CrcString const & fileName);
	Snapshot const * getSnapshot() const;

	// The session's managers: dungeon-access verdicts and the friend lists.
	DungeonAccessDataCache & getDungeonAccessDataCache();
	std::shared_ptr<SocialManager> const & getSocialManager() const;
	QuestManager const & getQuestManager() const;

	// ------------------------------------------------------------------
	// Account, characters, guild and the server's other account news.

	struct StashEntry
	{
		UniqueId itemId;
		std::shared_ptr<Item> item;
	};
	typedef std::vector<StashEntry> Stash;
	typedef std::vector<GuildMember> GuildRoster;
	typedef std::vector<std::pair<std::string, std::string>> LeaderboardRows;

	bool getAccountDataFlag() const;
	bool hasAccountDataFlag(uint32 flag) const;
	std::vector<uint32> const & getAccountFlags() const;
	std::vector<uint32> const & getAccountDataFlags() const;
	int32 getRespecCountAvailable() const;
	int32 getStashSlotsMaximum() const;
	int32 getStashGold() const;
	int32 getStashHealthPotions() const;
	int32 getStashManaPotions() const;
	Stash const & getStash() const;
	// The first call asks the server to verify the account; later calls do nothing.
	void requestAccountVerification();
	std::string const & getAccountTimestampText() const;
	// The account's e-mail opt-in as the account helpers last sent it; off until then, since
	// the server does not tell it.
	bool getEmailOptIn() const;
	void setEmailOptIn(bool optIn);
	float getAccountAgeDays() const;
	std::vector<AccountReferralEntry> const & getReferrals() const;
	std::vector<std::string> const & getReferralTexts() const;
	std::vector<CharacterListEntry> const & getCharacters() const;
	std::string getSelectedCharacterName() const;
	uint32 getSelectedCharacterLevel() const;
	uint32 getSelectedCharacterRenameCost() const;
	std::string getPlayerName() const;
	int32 getHighestLevel() const;
	// False, and nothing sent, for an invalid name or without a zone connection.
	bool renameSelectedCharacter(std::string const & newName);
	bool hasAchievement(uint32 achievementId) const;
	std::vector<std::string> const & getGuildInvitations() const;
	// Emptied by the guild helper once it asked to join one ("/guildjoin"); nothing is fired.
	void clearGuildInvitations();
	GuildRoster const & getGuildRoster() const;
	bool isGuildRosterReceiving() const;
	// The roster's order: online first, then the rank's sort key (no rank first), then the names.
	static bool isGuildMemberBefore(GuildMember const & a, GuildMember const & b);
	// Whether the rows answer the last request: the leaderboard window clears it with each
	// request it sends, and the rows stay until the answer replaces them.
	bool isLeaderboardReceived() const;
	void setLeaderboardReceived(bool received);
	LeaderboardRows const & getLeaderboardRows() const;
	std::vector<PurchaseLogEntry> const & getPlatinumLog() const;
	int32 getPlatinumLogValue() const;
	bool isPlatinumLogPending() const;
	// Ignored while a request is pending.
	void requestPlatinumLog(uint32 a, int32 b);
	void requestCompletedQuests(uint32 owner);
	bool hasCompletedQuestsFor(uint32 owner) const;
	int32 getCompletedQuestTotal(uint32 owner) const;
	int32 getCompletedQuestCount(uint32 owner, CrcString const & quest) const;
	void requestDealOfTheDay();
	bool isDealOfTheDayPending() const;
	bool hasDealOfTheDay() const;
	Timestamp const & getDealOfTheDayTime() const;
	CrcString const & getDealOfTheDayName() const;
	int32 getDealOfTheDayValue() const;
	bool ownsItemTemplate(std::shared_ptr<ItemTemplate const> const & itemTemplate) const;
	// The window requests that the game window reads and clears.
	bool isPlatinumPurchaseWindowRequested() const;
	bool isPlatinumVendorWindowRequested() const;
	CrcString const & getPlatinumVendorName() const;
	CrcString const & getPlatinumVendorAlternateName() const;
	std::string const & getStatusWindowPage() const;
	std::string const & getStatusWindowSubPage() const;
	CrcString const & getStatusWindowTarget() const;
	int32 getStatusWindowValue() const;
	void clearWindowRequests();
	// One request each: the store, the vendor with its names, the command with its argument,
	// object template and inspect target.
	void clearPlatinumPurchaseWindowRequest();
	void clearPlatinumVendorWindowRequest();
	void clearStatusWindowRequest();
	std::set<CrcString> const & getServerTrackingRequests() const;
	std::set<CrcString> const & getServerTrackedEvents() const;

	// ------------------------------------------------------------------
	// Chat and system messages.

	// Appends one line to the history and both joined texts, trimmed to the limits.
	void addChatLine(std::string const & text);
	void addSystemMessage(std::string const & text, bool toScreen, bool toChat);
	std::string getCurrentSystemMessage() const;
	std::deque<std::string> const & getChatLines() const;
	std::string_view getVisibleChatText() const;
	std::string_view getScrollbackChatText() const;
	// The same texts as strings that live with the session, for answers by pointer.
	std::string const & getVisibleChatString() const;
	std::string const & getScrollbackChatString() const;
	// Fills a chat or tell template in one pass: the sender's name and the message go in
	// markup-safe, the colour as markup, and nothing put in is searched again.
	static std::string formatChatLine(std::string const & lineTemplate, std::string const & senderName, PackedArgb senderColor, std::string const & message);
	// Every placeholder of the list replaced in one left-to-right pass over the text; what was
	// put in is never searched again, and an unknown "%" stays as it is.
	static std::string fillPlaceholders(std::string const & text, std::initializer_list<std::pair<std::string_view, std::string_view>> replacements);

	// ------------------------------------------------------------------
	// Trade.

	struct Trade
	{
		bool active = false;
		uint32 partnerId = 0;
		TradeOffer partnerOffer;
		bool partnerConfirmed = false;
		TradeOffer ownOffer;
		bool ownConfirmed = false;
	};

	void resetTrade();
	// A new record for that partner, waiting, without a message.
	void resetTradeWith(uint32 partnerId);
	bool areTradeOffersEmpty() const;
	void requestTrade(uint32 partnerId);
	void cancelTrade();
	void confirmTrade(bool accept);
	// Any change of the own offer returns both sides to unconfirmed.
	void sendTradeOffer();
	Trade const & getTrade() const;
	// The trade helper edits the player's own offer in place.
	TradeOffer & getOwnTradeOffer();

	// ------------------------------------------------------------------
	// Motion and targeting.

	void resetMotionTimer();
	// The objects near the player within the squared distance that the action counts as
	// attackable (A) or interactable (B), appended in id order.
	void collectTargetsA(TargetingAction const & action, std::vector<std::shared_ptr<Object>> & out, float maximumDistanceSquared) const;
	void collectTargetsB(TargetingAction const & action, std::vector<std::shared_ptr<Object>> & out, float maximumDistanceSquared) const;
	// Of every object in the world with that template, the nearest to the point; the first
	// found on a tie.
	std::shared_ptr<Object> findNearestObjectByTemplate(CrcString const & templateName, Vector const & point) const;
	// The object under a screen point whose grown target box the camera's ray meets first.
	std::shared_ptr<Object> pickObject(int32 screenX, int32 screenY, TargetingAction const & action) const;
	bool canUseTarget() const;
	uint32 getUsableObjectId() const;
	int32 getUsableData() const;
	// The use ability that the object the player uses names, while the player's ability of that
	// name is activating; empty otherwise. The id and the use index answer 0 while it is empty.
	std::shared_ptr<Ability> getActivatingUseAbility() const;
	bool isUseAbilityActivating() const;
	uint32 getUseTargetId() const;
	int32 getUseIndex() const;
	// The object's usable property template ("USAP"), when it has a usable property; else null.
	static UsablePropertyTemplate const * findUsableTemplate(Object const & object);

protected:
	// For the zone setup, which names the player's id (and for tests until it exists).
	void setPlayerId(uint32 playerId);
	void setDungeon(DungeonTable::Dungeon const * dungeon);
	void setAccountFlags(std::vector<uint32> const & sortedFlags);
	void setPlatinumTotals(uint32 received, uint32 spent);
	void setCollision(std::shared_ptr<Collision> const & collision);
	void setZoneFlags(std::vector<uint32> const & sortedFlags);
	void setCameraPlacement(float yaw, float pitch, Vector const & offset, float fieldOfView);
	// The zone's colour for minimap lines made from now on; the opacity stays.
	void setMinimapRgb(PackedArgb color);
	void addSystemMessage(std::string const & text, float seconds);
	// The chat limits as the configuration gives them (read once, on the first line).
	void setChatLimits(int visible, int scrollback);
	// Empties both lists and builds them from the collision's boundaries, revealed at once
	// in a town.
	void buildMinimap(Collision const & collision, bool revealed);
	// Moves every hidden line within the reveal radius of the position to the revealed ones.
	void revealMinimap(Vector const & position_w);

private:
	void subscribe(bool on);
	void subscribePlayer(Object & player, bool on);
	// This model's handler on an event or query of an owner, subscribed or unsubscribed.
	template <typename Type, typename Handler, typename Owner>
	void subscribeHandler(bool const on, Type const & type, Handler const handler, Owner & owner)
	{
		if (on)
			type.subscribe(owner, this, handler);
		else
			type.unsubscribe(owner, this, handler);
	}
	// The model's answers on an object it has just made, and off again.
	void subscribeNewObject(Object & object);
	void unsubscribeObject(Object & object);
	bool isSubscribedOn(Object & object) const;
	// Drops the entries of objects that died or were taken off.
	void pruneSubscribedObjects();
	// Takes the model's answers off every object it subscribed them on.
	void unsubscribeAllObjects();
	// Takes the zone's attached objects out of the world and lets go of them.
	void releaseAttachedObjects();
	void makePlayer(std::shared_ptr<Object> const & object);
	void dropPlayer();

	// Session context.
	void onCreateObject(uint32 networkId, CrcString const & objectTemplateName, Transform const & transform, MessageReader & baselines);
	void onDestroyObject(DestroyObjectMessage const & message);
	void onDeleteCharacterResponse(UniqueId const & characterId);
	void onSendMessageToZoneService(MessageBase const & message);
	void onCutscene(CrcString const & cutsceneName);
	void onCutsceneStart(std::shared_ptr<Cutscene const> const & cutscene);
	void onCutsceneStop(Cutscene const & cutscene);
	void onZoneSetup(CrcString const & dungeonName, uint32 playerId, UniqueId const & instanceId, bool isHost, uint32 spawnLocationId, std::vector<uint32> const & zoneFlags, CrcString const & missionName, bool zoneCompleted);
	void setupDungeon(CrcString const & dungeonName, uint32 spawnLocationId);
	// The dungeon's pieces in the world and their children, depth first.
	std::vector<std::shared_ptr<Object>> collectPieceObjects() const;
	bool isDungeonOpen(uint32 dungeonId) const;
	int32 getPlayerLevel() const;
	bool canJoinGame(GameInstanceInfo const & game, bool ignoringLevel) const;
	void onZoneStatus(uint32 value, std::map<CrcString, int32> const & teamScores, std::vector<PlayerStatus> const & entries);
	void onZoneCompleted();
	void onAddZoneFlag(uint32 flag);
	void onRemoveZoneFlag(uint32 flag);
	void onShowStatusWindow(std::string const & page, std::string const & subPage, CrcString const & target, int32 value);
	std::shared_ptr<Object> answerGetPlayer();
	std::shared_ptr<Object> answerGetObjectById(uint32 id);
	std::shared_ptr<Collision const> answerGetCollision();
	std::shared_ptr<DungeonTemplate const> answerGetDungeonTemplate();
	bool answerHasZoneFlag(uint32 flag);
	// Player object.
	UniqueId const * answerGetAccountId();
	std::vector<std::string> const * answerGetGuildInvitations();
	int32 answerGetPlatinumAvailable();
	bool answerGetPlayerInPveDungeon();
	bool answerHasAdminAccess();

	// Account, chat, trade and motion handlers (in their own files).
	void onAccountData(uint32 platinumTotalReceived, uint32 platinumTotalSpent, bool accountDataFlag, int16 respecCountAvailable, int16 stashSlotsMaximum, uint32 stashGold, int16 stashHealthPotions, int16 stashManaPotions, Timestamp const & accountTimestamp, std::vector<AccountReferralEntry> const & referrals, std::vector<uint32> const & flags);
	void rebuildReferralTexts();
	void onAddAccountFlags(std::vector<uint32> const & flags);
	void onRemoveAccountFlags(std::vector<uint32> const & flags);
	void onAddItemToStash(UniqueId const & itemId, std::shared_ptr<ItemTemplate const> const & itemTemplate);
	void onRemoveItemFromStash(UniqueId const & itemId);
	void onStashContents(std::vector<std::pair<UniqueId, std::shared_ptr<Item>>> const & items);
	void onSetAccountId(UniqueId const & accountId);
	void onReceivedCharacterList(uint32 characterSlotCount, UniqueId const & selectedCharacterId, std::vector<CharacterListEntry> const & characters);
	void onCharacterNameChanged(std::string const & oldName, std::string const & newName);
	void onPlayerLeveled(Object & object);
	void onCompletedQuestsReceived(uint32 owner, std::map<uint32, int32> const & quests);
	void onGuildAddInvite(std::string const & guildName);
	void onGuildRemoveInvite(std::string const & guildName);
	void onGuildRosterBegin(UniqueId const & characterId);
	void onGuildRosterSegment(UniqueId const & characterId, std::vector<GuildMember> const & members);
	void onGuildRosterEnd(UniqueId const & characterId);
	void onGuildRosterClear(UniqueId const & characterId);
	void onGuildMemberStatus(UniqueId const & unused, GuildMember const & member, int8 change);
	void sortGuildRoster();
	void onReceivedLeaderboardData(LeaderboardRows const & rows);
	void onReceivedPlatinumLogData(std::vector<PurchaseLogEntry> const & entries, int32 value);
	void onSetDealOfTheDay(Timestamp const & time, CrcString const & name, int32 value);
	void onSetUsableData(int32 data, uint32 userId, uint32 usableObjectId);
	void onShowPlatinumPurchaseWindow();
	void onShowPlatinumVendorWindow(CrcString const & vendorName, CrcString const & alternateName);
	void onServerTrackingRequest(CrcString const & eventName);
	void onHandleServerTrackedEvent(CrcString const & eventName);
	void onHandleAccountFirstEvent(CrcString const & eventName);
	void onHandleGameEvent(CrcString const & eventName);
	void sendToZone(MessageBase const & message);
	void onChat(uint32 senderId, std::string const & senderName, PackedArgb senderColor, std::string const & message);
	void onTell(std::string const & senderName, PackedArgb senderColor, std::string const & message);
	void onSystemMessage(std::string const & text, bool toScreen, bool toChat);
	void onReceivedItem(std::shared_ptr<Object> const & receiver, std::shared_ptr<Item> const & item, bool received, bool gift, bool purchased, std::string const & giverName);
	void onGameEvent(CrcString const & kind, CrcString const & value);
	void readChatLimits();
	void onTradeBegin(uint32 partnerId);
	void onTradeCancel(uint32 partnerId);
	void onTradeConfirm(uint32 objectId, bool confirmed);
	void onTradeModify(uint32 partnerId, TradeOffer const & offer);
	void onReceivedMotion(uint32 objectId, MotionPath const & path, Vector2d const & velocity, bool isOverride);
	void onReceivedMoveTo(MoveToMessage const & message);
	void collectTargets(TargetingAction const & action, bool first, std::vector<std::shared_ptr<Object>> & out, float maximumDistanceSquared) const;

	std::shared_ptr<LocalEventContext> const m_sessionContext;
	std::shared_ptr<ZoneConnection> m_zoneConnection;
	uint32 m_lastAlterFrame;
	std::unique_ptr<SessionGraphics> m_graphics;
	std::vector<float> m_cameraDistances;
	float m_cameraYaw;
	float m_cameraPitch;
	float m_cameraFarPlane;
	float m_cameraFieldOfView;
	Vector m_cameraOffset;
	UniqueId m_zoneInstanceId;
	std::shared_ptr<Object> m_player;
	std::shared_ptr<Collision> m_collision;
	ObjectsById m_objectsById;
	uint32 m_characterSlotCount;
	int32 m_stashSlotsMaximum;
	int32 m_stashGold;
	int32 m_stashHealthPotions;
	int32 m_stashManaPotions;
	UniqueId m_accountId;
	UniqueId m_selectedCharacterId;
	std::vector<CharacterListEntry> m_characters;
	ChatHistory m_chatHistory;
	std::vector<uint32> m_accountFlags;
	int32 m_respecCountAvailable;
	uint32 m_zoneStatusValue;
	std::map<CrcString, int32> m_teamScores;
	std::vector<PlayerStatus> m_zoneStatusEntries;
	std::string m_leadingTeamText;
	std::string m_zoneColorText;
	PackedArgb m_clearColor;
	PackedArgb m_minimapColor;
	MinimapSegments m_hiddenMinimapSegments;
	MinimapSegments m_revealedMinimapSegments;
	std::shared_ptr<DungeonTemplate const> m_dungeonTemplate;
	DungeonTable::Dungeon const * m_dungeon;
	// The current dungeon's row, kept across reloads of the table; m_dungeon points at it.
	std::optional<DungeonTable::Dungeon> m_dungeonRow;
	CrcString m_missionName;
	bool m_followupRequested;
	std::shared_ptr<SoundTemplate const> m_zoneSoundA;
	std::shared_ptr<SoundTemplate const> m_zoneSoundB;
	bool m_platinumPurchaseWindowRequested;
	bool m_platinumVendorWindowRequested;
	CrcString m_platinumVendorName;
	CrcString m_platinumVendorAlternateName;
	std::string m_statusWindowPage;
	std::string m_statusWindowSubPage;
	CrcString m_statusWindowTarget;
	int32 m_statusWindowValue;
	bool m_isHost;
	std::shared_ptr<UiPage> m_zoneUiPage;
	std::map<CrcString, std::vector<std::string>> m_teamRoster;
	bool m_leaderboardReceived;
	std::vector<std::pair<std::string, std::string>> m_leaderboardRows;
	int32 m_platinumLogValue;
	bool m_platinumLogPending;
	std::vector<std::string> m_referralTexts;
	std::vector<std::string> m_guildInvitations;
	bool m_guildRosterReceiving;
	std::shared_ptr<DynamicDataNamespace::ClientDataInterface> m_clientDataInterface;
	uint32 m_playerId;
	std::shared_ptr<World> m_world;
	std::vector<std::shared_ptr<WorldObjectNotification>> m_worldListNotifications;
	Timer m_statisticsTimer;
	std::vector<uint64> m_frameRateHistory;
	std::vector<uint64> m_bytesSentHistory;
	std::vector<uint64> m_bytesReceivedHistory;
	std::vector<std::array<float, 3>> m_frameTimeHistory;
	std::shared_ptr<SoundTemplate const> m_chatSound;
	std::shared_ptr<SoundTemplate const> m_systemMessageSound;
	std::shared_ptr<Object> m_targetMarker;
	std::shared_ptr<Object> m_cameraAttachedObject;
	std::shared_ptr<Object> m_playerAttachedObject;
	std::shared_ptr<Object> m_shadowBlobObject;
	std::deque<SystemMessage> m_systemMessages;
	float m_countdown;
	float m_targetBoxPadding;
	Timer m_motionTimer;
	std::shared_ptr<Snapshot> m_snapshot;
	std::map<uint32, int32> m_completedQuests;
	uint32 m_completedQuestsOwner;
	uint32 m_platinumTotalReceived;
	uint32 m_platinumTotalSpent;
	bool m_accountDataFlag;
	bool m_accountVerificationRequested;
	std::vector<uint32> m_zoneFlags;
	std::string m_accountTimestampText;
	Timestamp m_accountTimestamp;
	std::shared_ptr<Cutscene const> m_cutscene;
	std::optional<std::array<float, 3>> m_zoneData;
	std::shared_ptr<Cutscene const> m_screenOverlay;
	float m_screenOverlayValue = 0.0f;
	float m_cutsceneElapsed;
	int32 m_usableData;
	uint32 m_usableObjectId;
	float m_nameplateValueA;
	float m_nameplateValueB;
	std::vector<uint32> m_accountDataFlags;
	std::shared_ptr<void> m_tutorialManager;
	QuestManager m_questManager;
	std::shared_ptr<TipData> m_tip;
	CameraFlags m_cameraFlags;
	bool m_zoneCompleted;
	std::shared_ptr<DynamicDataNamespace::IdNotification> m_idNotification;
	DungeonAccessDataCache m_dungeonAccessDataCache;
	DailyRewardManager m_dailyRewardManager;
	std::shared_ptr<SocialManager> m_socialManager;
	bool m_singlePlayerMode;
	std::shared_ptr<DungeonTemplate const> m_previousDungeonTemplate;
	std::shared_ptr<void const> m_zoneAbilityEffect;
	bool m_dealOfTheDayPending;
	Timestamp m_dealOfTheDayTime;
	CrcString m_dealOfTheDayName;
	int32 m_dealOfTheDayValue;
	float m_cameraYawSetting;
	std::set<CrcString> m_serverTrackingRequests;
	std::set<CrcString> m_serverTrackedEvents;
	std::shared_ptr<LocalEventContext> m_notificationContext;
	// Every object the model answers on, kept until it is found dead or without the answers.
	typedef std::vector<std::weak_ptr<Object>> SubscribedObjects;
	SubscribedObjects m_subscribedObjects;
	size_t m_subscribedObjectsPruneSize = 64;
	// Entries not yet known to be dead or taken off.
	size_t m_subscribedObjectsLive = 0;
	// Login values and waiting flags kept for the windows.
	UniqueId m_loginId;
	NetworkAddress m_webServerAddress;
	bool m_authenticationFlag;
	bool m_awaitingPlayer;
	bool m_worldDrawingSuspended;
	bool m_zoneSetupHeld = false;
	// Account, chat, trade and motion.
	std::vector<AccountReferralEntry> m_referrals;
	Stash m_stash;
	GuildRoster m_guildRoster;
	// The sort's scratch: each member's rank sort key and place.
	std::vector<std::pair<int32, size_t>> m_guildRosterSortOrder;
	std::vector<PurchaseLogEntry> m_platinumLog;
	Trade m_trade;
	bool m_chatLimitsRead = false;
	bool m_emailOptIn = false;
	std::shared_ptr<Object> m_gameEventCamera;
};

#endif
