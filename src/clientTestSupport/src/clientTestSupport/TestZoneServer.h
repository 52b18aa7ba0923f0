#ifndef INCLUDED_TestZoneServer_H
#define INCLUDED_TestZoneServer_H

#include "testSupport/LoopbackPeer.h"
#include "testSupport/WireBytes.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class RsaTestKeyPair;

// A zone server for tests, on 127.0.0.1, written from the protocol alone: its frames are laid
// out here field by field with WireBuilder and read with WireParser, never with the client's
// messages, readers, writers or CRC. It accepts one client, takes the clock request every
// connection sends first, reads the encrypted zone login with the test key pair and sends
// the zone's messages. The client runs on the test's own thread: every wait takes a step
// (the client connection's update) to call between its polls, and is bounded.

// One frame the server sends: the message's wire name and its payload.
struct ZoneFrame
{
	char const * wireName;
	std::string payload;
};

// The zone's messages, each written in its wire order. Ids (UniqueId) are 16 raw bytes,
// template and file names travel as the CRC-32C of the name (wireTypeId). Add a message as
// one more function here.
namespace ZoneFrames
{
	struct CharacterEntry
	{
		std::string id;
		uint32_t objectTemplateCrc = 0;
		std::string name;
		int32_t level = 0;
		int32_t lastValue = 0;
	};

	struct PlayerEntry
	{
		int32_t kills = 0;
		int32_t goals = 0;
		std::string name;
		std::string teamName;
	};

	// An IPv4 address as a number whose most significant byte is the first octet, and a port.
	typedef std::pair<uint32_t, uint16_t> Address;
	typedef std::vector<std::pair<std::string, std::string>> Pairs;

	// Sixteen bytes counting up from the first, for ids.
	std::string makeId(unsigned char first);

	ZoneFrame loginSuccess(bool baselineFencing, bool enterWorld);
	ZoneFrame characterList(int32_t listValue, std::string const & selectedCharacterId, std::vector<CharacterEntry> const & characters);
	ZoneFrame connectToZoneService(std::vector<Address> const & addresses);
	ZoneFrame characterNameResponse(std::string const & name);
	ZoneFrame zoneSetup(uint32_t dungeonTemplateCrc, uint32_t playerId, std::string const & instanceId, bool isHost, uint32_t dungeonEntryCrc, std::vector<uint32_t> const & zoneFlags, uint32_t missionTemplateCrc, bool zoneCompleted);
	ZoneFrame zoneStatus(int32_t killObjective, std::vector<std::pair<std::string, int32_t>> const & teamScores, std::vector<PlayerEntry> const & players);
	ZoneFrame zoneLoginFailure(uint32_t result, Pairs const & parameters);
	ZoneFrame zoneCompleted();
	// The lobby's two counts (players first); a host or join answer (result, parameter pairs);
	// the deal of the day (seconds since the epoch, the vendor's name CRC, the value; CRC 0: no deal).
	ZoneFrame globalMetricsResponse(int32_t playerCount, int32_t gameCount);
	ZoneFrame gameJoinResponse(uint32_t result, Pairs const & parameters);
	// A game of the join list: its name, where it is (dungeon and mission CRCs, the 16-byte
	// instance id, a password, its level, open to all), its population, completion ratio, a
	// further number and its region's CRC.
	struct JoinableGame
	{
		std::string name;
		uint32_t dungeonId = 0;
		uint32_t missionId = 0;
		std::string instanceId = std::string(16, '\0');
		bool hasPassword = false;
		uint8_t level = 0;
		bool openToAll = true;
		uint32_t population = 0;
		float completionRatio = 0.0f;
		uint32_t further = 0;
		uint32_t region = 0;
	};
	// The answer to the client's game search, under the request's own name.
	ZoneFrame joinableDungeons(std::vector<JoinableGame> const & games);
	ZoneFrame dealOfTheDayResponse(uint64_t time, uint32_t vendorCrc, int32_t value);
	// A listing of the auction house: its 16-byte id, the item's template CRC, the price, the
	// seller and the seconds left.
	struct AuctionListing
	{
		std::string auctionId = std::string(16, '\0');
		uint32_t itemTemplateCrc = 0;
		uint32_t price = 0;
		std::string seller;
		uint32_t secondsLeft = 0;
	};
	// The answer to the client's auction search (its "AuctionSearchRequest" frame) from the
	// whole list the test gives: the page the request asks, from its start index and as many
	// as its page size, numbered from 1 of the list's total. A request it cannot read gets
	// an empty page.
	ZoneFrame auctionSearchResponse(WireFrame const & request, std::vector<AuctionListing> const & listings);
	// The answer to a clock request: its time echoed, and the server's.
	ZoneFrame clockAnswer(uint32_t requestTime, uint32_t serverTime);
	// Position and a packed rotation (3: the identity), then the baselines as they are.
	ZoneFrame createObject(uint32_t id, uint32_t objectTemplateCrc, float x, float y, float z, uint32_t packedRotation, std::string const & baselines);
	ZoneFrame destroyObject(uint32_t id, int32_t removalMode);
	ZoneFrame serverWarning(std::string const & text);
	ZoneFrame systemMessage(std::string const & text, int8_t kind);
	ZoneFrame serverTrackedEvent(uint32_t eventCrc, uint32_t spare);
	ZoneFrame scheduleLocalNotification(uint32_t id, std::string const & text, int64_t delaySeconds);
	ZoneFrame setUiState(std::string const & stateName, int32_t value);
	// The icon and the sound template as the CRC-32C of their file names, 0 for no sound.
	ZoneFrame gameNotification(std::string const & text, uint32_t iconCrc, uint32_t soundTemplateCrc);

	// Fights, scores and a player's progress. Many messages are one object id, or an id and
	// one 32-bit value, under their own wire names. A health damage's amount is the 16 bits of
	// a half float.
	ZoneFrame objectId(char const * wireName, uint32_t id);
	ZoneFrame objectValue(char const * wireName, uint32_t id, uint32_t value);
	ZoneFrame objectFloat(char const * wireName, uint32_t id, float value);
	ZoneFrame objectIds(char const * wireName, uint32_t id, std::vector<uint32_t> const & ids);
	ZoneFrame applyHealthDamage(uint32_t targetId, uint16_t halfAmount, uint32_t sourceId, bool critical);
	ZoneFrame applyManaDamage(uint32_t targetId, float amount, uint32_t sourceId, bool critical);
	ZoneFrame setCurrentMana(uint32_t id, float mana, bool notify);
	ZoneFrame combo(uint32_t id, std::string const & text, uint32_t clientEffectEventId);
	ZoneFrame setKillContinuity(float continuity);
	ZoneFrame adjustCash(uint32_t id, int32_t amount, bool notify);
	ZoneFrame updateActionPoints(int32_t actionPoints, int64_t secondsUntilNext);
	ZoneFrame respecSkillPoints(bool flag);
	ZoneFrame skillRankChanged(uint32_t skillCrc, uint8_t rank);
	ZoneFrame setSkillSlot(uint32_t id, int32_t slot, uint32_t skillCrc);
	ZoneFrame respecAttributePoints(uint32_t id, bool respecSkills, int32_t strength, int32_t dexterity, int32_t intelligence);
	ZoneFrame saveAttributeBuild(int32_t buildIndex, int32_t strength, int32_t dexterity, int32_t intelligence);
	ZoneFrame setAttributeBuildName(int32_t buildIndex, std::string const & name);
	// The character, the option (the CRC-32C of its name) and the value.
	ZoneFrame setCharacterOption(uint32_t id, uint32_t optionId, uint32_t value);
	// Account flags (a list) and zone flags (one).
	ZoneFrame accountFlags(char const * wireName, std::vector<uint32_t> const & flags);
	ZoneFrame zoneFlag(char const * wireName, uint32_t flag);

	// Object state, effects, barks and AI. Busy and invulnerable carry a spare 32-bit field
	// after the flag; a client-effect message is the object, the other object and the CRC.
	ZoneFrame setTeam(uint32_t id, std::string const & teamName);
	ZoneFrame objectFlag(char const * wireName, uint32_t id, uint8_t flag, uint32_t spare);
	ZoneFrame playClientEffect(char const * wireName, uint32_t id, uint32_t otherId, uint32_t crc);
	ZoneFrame cutscene(std::string const & name);
	ZoneFrame bark(uint32_t barkNameCrc);
	ZoneFrame aiEngaged(uint32_t id, uint8_t engaged);
	ZoneFrame updateAiLevel(uint32_t id, uint32_t level, float value);
	// The drawables as their kinds write them (each its 4-byte tag, then its fields).
	ZoneFrame debugAiBehavior(uint32_t id, uint16_t count, std::string const & drawables);

	// Motion. Ground points are (x, z) float pairs; a facing point travels as two half floats'
	// 16 bits; a transform as its position and a packed rotation (3: the identity).
	typedef std::vector<std::pair<float, float>> Points;
	ZoneFrame motion(char const * wireName, uint32_t id, float x, float z, uint16_t facingX, uint16_t facingZ);
	ZoneFrame motionComplex(uint32_t id, Points const & path, uint16_t facingX, uint16_t facingZ);
	ZoneFrame moveTo(uint32_t id, uint32_t targetId, std::string const & hardpoint, float x, float y, float z, uint32_t packedRotation, float speed, uint32_t arrivalEffect, uint32_t targetArrivalEffect, float holdSeconds);
	ZoneFrame freeze(uint32_t id, float x, float z, float facingX, float facingZ, float velocityX, float velocityY, float velocityZ);
	ZoneFrame addExternalVelocity(uint32_t id, float velocityX, float velocityY, float velocityZ, float facingX, float facingY, float facingZ);
	ZoneFrame debugMotion(uint32_t id, float x, float y, float z, uint32_t packedRotation, Points const & path);

	// Quests, missions, goals, campaigns, conversations and use. A quester and a quest, a goal
	// (sequence, goal), a campaign and its progress and the navigation's one field go as
	// objectValue or objectId; names (of providers) as strings, counts in 16 bits.
	ZoneFrame questAvailability(std::vector<uint32_t> const & questIds, uint32_t furtherQuestId);
	ZoneFrame questOffer(uint32_t providerId, uint32_t questId, uint32_t iconId, std::string const & providerName);
	ZoneFrame questCompletionOffer(uint32_t questId, uint32_t iconId, std::string const & providerName);
	ZoneFrame questGrant(uint32_t providerId, uint32_t questerId, uint32_t questId);
	ZoneFrame questComplete(uint32_t providerId, uint32_t questerId, uint32_t questId, uint32_t rewardChoice);
	ZoneFrame completedQuestsResponse(uint32_t id, std::vector<std::pair<uint32_t, uint16_t>> const & counts);
	// The elapsed seconds since the mission's timer started.
	ZoneFrame missionProgress(uint32_t missionCrc, int32_t iterationsCompleted, uint32_t state, int32_t iterationChoice, int64_t elapsedSeconds, uint32_t lootItemCrc);
	// Per dungeon: its id, the notice's id (0: open) and the notice's placeholder pairs.
	struct DungeonAccess
	{
		uint32_t dungeonId = 0;
		uint32_t noticeId = 0;
		Pairs placeholders;
	};
	ZoneFrame dungeonAccessDataResponse(std::vector<DungeonAccess> const & entries);
	ZoneFrame conversationNpcRequest(uint32_t npcId, int32_t requestId, std::vector<int32_t> const & responseIds);
	// "UseObjectBeginMessage" or "UseObjectCompleteMessage".
	ZoneFrame useObject(char const * wireName, uint32_t userId, uint32_t usableId, uint32_t objectTemplateCrc, int32_t conditionIndex);

	// Secure trade. An offer is its item ids (16 bytes each) and, counted apart, their
	// templates' name CRCs, then gold, health and mana potions; begin and cancel carry a
	// reserved 32-bit field after the partner; a confirmation names whose it is.
	struct TradeOffer
	{
		std::vector<std::string> itemIds;
		std::vector<uint32_t> templateCrcs;
		int32_t gold = 0;
		int32_t healthPotions = 0;
		int32_t manaPotions = 0;
	};
	ZoneFrame tradeBegin(uint32_t partnerId);
	ZoneFrame tradeCancel(uint32_t partnerId);
	ZoneFrame tradeConfirm(uint32_t objectId, bool confirmed, TradeOffer const & offer);
	ZoneFrame tradeModify(uint32_t partnerId, TradeOffer const & offer);
	ZoneFrame tradeReconfirm(uint32_t partnerId, TradeOffer const & ownOffer, TradeOffer const & partnerOffer);
	// The stash: every entry (item id, template name CRC), one entry added, one removed; and
	// the account's data with the stash's slots and amounts (no flags, no referrals).
	ZoneFrame stashContents(std::vector<std::pair<std::string, uint32_t>> const & entries);
	ZoneFrame addItemToStash(std::string const & itemId, uint32_t templateCrc);
	ZoneFrame removeItemFromStash(std::string const & itemId);
	ZoneFrame accountData(int16_t stashSlots, int32_t stashGold, int16_t stashHealthPotions, int16_t stashManaPotions);

	// The platinum store: the answer to a purchase's pre-check (a 16-byte purchase token, all
	// zero for a refusal, and a text), and to a purchase record (the store's id, the
	// transaction, whether it was granted).
	ZoneFrame inAppPurchasePrecheckResponse(std::string const & token, std::string const & text);
	ZoneFrame inAppPurchaseResponse(uint32_t storeId, std::string const & transactionId, bool success);
	// The answer to a vendor purchase; the status screen opened on a page (or a window by its
	// command name) with its argument (a vendor's file name, say), an object template's name
	// CRC and a value.
	ZoneFrame itemPurchaseResponse(bool success);
	ZoneFrame showStatusWindow(std::string const & page, std::string const & subPage, uint32_t objectTemplateCrc, uint32_t value);

	// The friend list: a bracket around segments of entries (id, name, the class's index in
	// the character-creation table, level, whether it is a request), counted in 16 bits; a
	// friend's presence by the CRC-32C of its name, with its game (dungeon, mission, instance,
	// password flag, level, open to all).
	struct FriendEntry
	{
		std::string id;
		std::string name;
		uint8_t classIndex = 0;
		uint8_t level = 0;
		bool pending = false;
	};
	ZoneFrame friendListBegin();
	ZoneFrame friendList(std::vector<FriendEntry> const & entries);
	ZoneFrame friendListEnd();
	ZoneFrame friendStatus(uint32_t nameCrc, bool online, uint32_t dungeonId, uint32_t missionId, std::string const & instanceId, bool hasPassword, uint8_t level, bool openToAll);

	// People and progress: a guild's invitation by the guild's name; the daily reward's state
	// (available, rewards in a row, the next reward's time in seconds since the epoch) and its
	// grant (pinched, cash). Achievements and deaths are `objectIds("AddAchievements", ...)`
	// with the achievements' name CRCs and `objectId("AddDeath", ...)`.
	ZoneFrame guildAddInvite(std::string const & guildName);
	ZoneFrame dailyRewardData(bool available, uint32_t consecutiveRewards, uint64_t nextRewardSeconds);
	ZoneFrame dailyRewardGranted(bool pinched, uint32_t cash);
	// Chat: a tell (the sender, its colour, the line), a mute of the given seconds; and a
	// trade request by the requester's network id (with a reserved 32-bit field).
	ZoneFrame tell(std::string const & from, uint32_t fromColor, std::string const & message);
	ZoneFrame chatMuted(float seconds);
	ZoneFrame tradeRequest(uint32_t requesterId);
}

class TestZoneServer
{
public:
	typedef std::function<void()> Step;

	// The fields of the client's zone login, decrypted.
	struct ZoneLogin
	{
		uint32_t installId = 0;
		std::string deviceId;
		std::string firstIdentifier;
		std::string secondIdentifier;
	};

	// The keys' private half reads what the client encrypts with the public half.
	explicit TestZoneServer(RsaTestKeyPair const & keys);
	~TestZoneServer();
	TestZoneServer(TestZoneServer const &) = delete;
	TestZoneServer & operator=(TestZoneServer const &) = delete;

	uint16_t getPort() const;

	// Accepts the client, which must be connecting already, and takes its clock request.
	bool acceptClient(Step const & step);
	// The next frame from the client that is not a clock request.
	bool receiveFrame(WireFrame & frame, Step const & step);
	// The next frame must be the zone login, whole encrypted blocks that decrypt to its fields.
	bool receiveZoneLogin(ZoneLogin & login, Step const & step);

	bool send(ZoneFrame const & frame);
	// The frames back to back, as one write.
	static std::string encode(std::vector<ZoneFrame> const & frames);

	LoopbackPeer & getPeer();
	// The times of the clock requests that acceptClient and receiveFrame took, oldest first:
	// a server that answers the clock answers them.
	std::vector<uint32_t> const & getClockRequestTimes() const;

private:
	RsaTestKeyPair const & m_keys;
	LoopbackServer m_listener;
	std::unique_ptr<LoopbackPeer> m_peer;
	std::vector<uint32_t> m_clockRequestTimes;
};

#endif
