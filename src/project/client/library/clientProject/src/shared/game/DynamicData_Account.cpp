/*
 * Stores the account-facing data the server sends to DynamicData and reads it back for the client.
 * Each on-handler copies a message's contents into fields, and getters return them. Request
 * methods send messages to the zone through sendToZone, and several set a pending flag that the
 * matching on-handler clears. Account flags and account data flags are kept sorted for binary
 * search, guild invitations are kept sorted and unique, and the guild roster is re-sorted after
 * most changes. Several handlers act only for the selected character, the local player or the
 * player id.
 */
#include "shared/game/DynamicData.h"

#include "shared/game/SocialManager.h"
#include "shared/game/SocialManagerFriendsViews.h"
#include "shared/core/ClientGameConfig.h"
#include "shared/network/ZoneConnection.h"
#include "shared/service/NativeX.h"
#include "shared/clientEffect/PlayClientEffectEventEvent.h"
#include "shared/userInterface/UiRenderer.h"

#include "shared/core/GameEventTable.h"
#include "shared/guild/GuildRank.h"
#include "shared/inventory/Item.h"
#include "shared/inventory/ItemTemplate.h"
#include "shared/player/PlayerEvents.h"
#include "shared/player/PlayerProperty.h"

#include "shared/core/Crc.h"
#include "shared/core/ErrorReporter.h"
#include "shared/message/AccountMessages.h"
#include "shared/message/CharacterMessages.h"
#include "shared/message/QuestMessages.h"
#include "shared/message/ServerTrackedEventMessage.h"
#include "shared/message/StoreMessages.h"
#include "shared/object/Object.h"
#include "shared/object/ObjectTemplate.h"
#include "shared/time/TimeSpan.h"

#include "shared/AuthAccountFlagTable.h"

#include <algorithm>

namespace DynamicDataAccountNamespace
{
	// This is a linear search that returns the first match, or nullptr when there is none; callers
	// then fall back to a default.
	CharacterListEntry const * findCharacter(std::vector<CharacterListEntry> const & characters, UniqueId const & id)
	{
		for (CharacterListEntry const & character : characters)
			if (character.getCharacterId() == id)
				return &character;
		return nullptr;
	}
}

using namespace DynamicDataAccountNamespace;

// ======================================================================

void DynamicData::sendToZone(MessageBase const & message)
{
	// With no zone connection the message is dropped silently.
	if (m_zoneConnection)
		m_zoneConnection->send(message);
}

// ======================================================================
// Account data, flags and the stash.

void DynamicData::onAccountData(uint32 const platinumTotalReceived, uint32 const platinumTotalSpent, bool const accountDataFlag, int16 const respecCountAvailable, int16 const stashSlotsMaximum, uint32 const stashGold, int16 const stashHealthPotions, int16 const stashManaPotions, Timestamp const & accountTimestamp, std::vector<AccountReferralEntry> const & referrals, std::vector<uint32> const & flags)
{
	m_platinumTotalReceived = platinumTotalReceived;
	m_platinumTotalSpent = platinumTotalSpent;
	m_accountDataFlag = accountDataFlag;
	m_respecCountAvailable = respecCountAvailable;
	m_stashSlotsMaximum = stashSlotsMaximum;
	m_stashGold = static_cast<int32>(stashGold);
	m_stashHealthPotions = stashHealthPotions;
	m_stashManaPotions = stashManaPotions;
	m_accountTimestamp = accountTimestamp;
	// The text is formatted once, on arrival, so the getter does no formatting.
	m_accountTimestampText = accountTimestamp.toString();
	m_accountDataFlags = flags;
	// The list is sorted so that hasAccountDataFlag can use a binary search.
	std::sort(m_accountDataFlags.begin(), m_accountDataFlags.end());
	m_referrals = referrals;
	// The texts are rebuilt from the replaced list so the two stay index-aligned.
	rebuildReferralTexts();
}

void DynamicData::rebuildReferralTexts()
{
	// The referral's status picks the text (what the account screen shows); names and
	// addresses come from the server and go in markup-safe.
	m_referralTexts.clear();
	for (AccountReferralEntry const & entry : m_referrals)
	{
		AccountReferral const & referral = entry.referral;
		std::string const name = UiRenderer::makeMarkupSafe(referral.name);
		std::string const email = UiRenderer::makeMarkupSafe(referral.emailAddress);
		std::string text;
		// Status 0: the e-mail alone when there is no name, otherwise both filled into the format.
		// Status 1: the name only. Any other status leaves the text empty.
		if (referral.status == 0)
			text = name.empty() ? email : DynamicData::fillPlaceholders(ClientGameConfig::getContactNameWithEmailFormat(), {{"%NAME%", name}, {"%EMAIL%", email}});
		else if (referral.status == 1)
			text = DynamicData::fillPlaceholders(ClientGameConfig::getContactNameFormat(), {{"%NAME%", name}});
		// Empty texts are pushed too, so text i always belongs to referral i.
		m_referralTexts.push_back(text);
	}
}

void DynamicData::onAddAccountFlags(std::vector<uint32> const & flags)
{
	// New flags are appended and the list re-sorted, and duplicates are kept. Adding 5 twice gives
	// 5, 5.
	m_accountFlags.insert(m_accountFlags.end(), flags.begin(), flags.end());
	std::sort(m_accountFlags.begin(), m_accountFlags.end());
	GameWindowAccount::setAdminAccount(hasAdminAccess());
}

void DynamicData::onRemoveAccountFlags(std::vector<uint32> const & flags)
{
	for (uint32 const flag : flags)
	{
		// This relies on the sort. lower_bound finds the first copy, so one copy is removed for
		// each listed flag.
		auto const found = std::lower_bound(m_accountFlags.begin(), m_accountFlags.end(), flag);
		if (found != m_accountFlags.end() && *found == flag)
			m_accountFlags.erase(found);
	}
}

void DynamicData::onAddItemToStash(UniqueId const & itemId, std::shared_ptr<ItemTemplate const> const & itemTemplate)
{
	// Invalid ids are ignored; an id already in the stash is not checked for.
	if (itemId.isValid())
		m_stash.push_back(StashEntry{itemId, std::make_shared<Item>(itemId, itemTemplate)});
}

void DynamicData::onRemoveItemFromStash(UniqueId const & itemId)
{
	if (itemId.isValid())
		std::erase_if(m_stash, [&](StashEntry const & entry) { return entry.itemId == itemId; });
}

void DynamicData::onStashContents(std::vector<std::pair<UniqueId, std::shared_ptr<Item>>> const & items)
{
	// The whole stash is replaced, not merged.
	m_stash.clear();
	for (auto const & item : items)
		m_stash.push_back(StashEntry{item.first, item.second});
}

void DynamicData::onSetAccountId(UniqueId const & accountId)
{
	m_accountId = accountId;
}

// ======================================================================
// Characters.

void DynamicData::onReceivedCharacterList(uint32 const characterSlotCount, UniqueId const & selectedCharacterId, std::vector<CharacterListEntry> const & characters)
{
	m_characterSlotCount = characterSlotCount;
	m_selectedCharacterId = selectedCharacterId;
	m_characters = characters;
	// The count is saved under the account name and the last cluster preference.
	GameWindowAccount::setSavedCharacterCount(GameWindowAccount::getAccountName(), GameWindowAccount::getLastClusterPreference(), static_cast<int32>(m_characters.size()));
	// NativeX starts only once both the account id and the selected character id are valid.
	if (m_accountId.isValid() && m_selectedCharacterId.isValid())
		NativeX::start(m_accountId.getString(true), m_selectedCharacterId.getString(true));
}

void DynamicData::onCharacterNameChanged(std::string const & oldName, std::string const & newName)
{
	// Every matching entry is renamed, in the character list and in the guild roster.
	for (CharacterListEntry & character : m_characters)
		if (character.getName() == oldName)
			character.setName(newName);
	for (GuildMember & member : m_guildRoster)
		if (member.getName() == oldName)
			member.setName(newName);
}

void DynamicData::onPlayerLeveled(Object & object)
{
	// The effect fires for any object that levels up; the character list is updated only for the
	// local player.
	PlayClientEffectEventEvent::fire(object, std::shared_ptr<Object>(), Crc::calculate("_level"));
	if (!m_player || &object != m_player.get())
		return;
	int32 const level = GetLevelQuery::query(object, 0);
	// A level of 0 is treated as unknown, and the list is left unchanged.
	if (level == 0)
		return;
	UniqueId const & characterId = GetCharacterIdQuery::query(object, UniqueId::cms_invalid);
	for (CharacterListEntry & character : m_characters)
		if (character.getCharacterId() == characterId)
			character.setLevel(static_cast<uint32>(level));
}

std::vector<CharacterListEntry> const & DynamicData::getCharacters() const { return m_characters; }

std::string DynamicData::getSelectedCharacterName() const
{
	CharacterListEntry const * const selected = findCharacter(m_characters, m_selectedCharacterId);
	return selected ? selected->getName() : std::string();
}

uint32 DynamicData::getSelectedCharacterLevel() const
{
	CharacterListEntry const * const selected = findCharacter(m_characters, m_selectedCharacterId);
	// With no selected character in the list, the level reads as 1.
	return selected ? selected->getLevel() : 1;
}

uint32 DynamicData::getSelectedCharacterRenameCost() const
{
	CharacterListEntry const * const selected = findCharacter(m_characters, m_selectedCharacterId);
	return selected ? selected->getRenameCost() : 0;
}

std::string DynamicData::getPlayerName() const
{
	// The live player's name takes precedence; without a player, the name comes from the character
	// list.
	if (m_player)
		return GetNameQuery::query(*m_player, std::string());
	return getSelectedCharacterName();
}

int32 DynamicData::getHighestLevel() const
{
	// Returns the highest of the live player's level and every level in the list.
	int32 highest = m_player ? GetLevelQuery::query(*m_player, 0) : 0;
	for (CharacterListEntry const & character : m_characters)
		highest = std::max(highest, static_cast<int32>(character.getLevel()));
	return highest;
}

bool DynamicData::renameSelectedCharacter(std::string const & newName)
{
	// Returns false, sending nothing, for an invalid name or a missing or disconnected zone
	// connection. True means only that the request was sent.
	if (!PlayerProperty::isValidName(newName) || !m_zoneConnection || !m_zoneConnection->isConnected())
		return false;
	m_zoneConnection->send(RenameCharacterMessage(m_selectedCharacterId, newName));
	return true;
}

bool DynamicData::hasAchievement(uint32 const achievementId) const
{
	return m_player && HasAchievementQuery::ask(*m_player, false, achievementId);
}

// ======================================================================
// Completed quests, platinum log, deal of the day.

void DynamicData::onCompletedQuestsReceived(uint32 const owner, std::map<uint32, int32> const & quests)
{
	// A guard for when the stored map itself is passed back in.
	if (&quests != &m_completedQuests)
		m_completedQuests = quests;
	m_completedQuestsOwner = owner;
}

void DynamicData::requestCompletedQuests(uint32 const owner)
{
	// The owner is reset to 0, so hasCompletedQuestsFor is false for any other owner until the
	// reply sets it. An owner of 0 reads as answered at once, with an empty map.
	m_completedQuestsOwner = 0;
	m_completedQuests.clear();
	sendToZone(CompletedQuestsRequestMessage(owner));
}

bool DynamicData::hasCompletedQuestsFor(uint32 const owner) const { return m_completedQuestsOwner == owner; }

int32 DynamicData::getCompletedQuestTotal(uint32 const owner) const
{
	// Counts asked for any owner other than the stored one read as 0.
	if (owner != m_completedQuestsOwner)
		return 0;
	int32 total = 0;
	// This sums the completion counts, not the number of quests: {a: 2, b: 3} gives 5.
	for (auto const & quest : m_completedQuests)
		total += quest.second;
	return total;
}

int32 DynamicData::getCompletedQuestCount(uint32 const owner, CrcString const & quest) const
{
	if (owner != m_completedQuestsOwner)
		return 0;
	auto const found = m_completedQuests.find(quest.getCrc());
	return found != m_completedQuests.end() ? found->second : 0;
}

void DynamicData::onReceivedPlatinumLogData(std::vector<PurchaseLogEntry> const & entries, int32 const value)
{
	m_platinumLogPending = false;
	m_platinumLogValue = value;
	m_platinumLog = entries;
}

void DynamicData::requestPlatinumLog(uint32 const a, int32 const b)
{
	// Only one request runs at a time. A call while one is pending is ignored, even with different
	// arguments.
	if (m_platinumLogPending)
		return;
	m_platinumLogPending = true;
	m_platinumLogValue = 0;
	m_platinumLog.clear();
	sendToZone(PlatinumLogDataRequestMessage(a, b));
}

std::vector<PurchaseLogEntry> const & DynamicData::getPlatinumLog() const { return m_platinumLog; }
int32 DynamicData::getPlatinumLogValue() const { return m_platinumLogValue; }
bool DynamicData::isPlatinumLogPending() const { return m_platinumLogPending; }

void DynamicData::onSetDealOfTheDay(Timestamp const & time, CrcString const & name, int32 const value)
{
	m_dealOfTheDayPending = false;
	m_dealOfTheDayTime = time;
	m_dealOfTheDayName = name;
	m_dealOfTheDayValue = value;
}

void DynamicData::requestDealOfTheDay()
{
	// Clearing the name makes hasDealOfTheDay false until the reply arrives.
	m_dealOfTheDayPending = true;
	m_dealOfTheDayName = CrcString();
	m_dealOfTheDayValue = 0;
	sendToZone(DealOfTheDayRequestMessage());
}

bool DynamicData::isDealOfTheDayPending() const { return m_dealOfTheDayPending; }
bool DynamicData::hasDealOfTheDay() const { return !m_dealOfTheDayName.isEmpty(); }
Timestamp const & DynamicData::getDealOfTheDayTime() const { return m_dealOfTheDayTime; }
CrcString const & DynamicData::getDealOfTheDayName() const { return m_dealOfTheDayName; }
int32 DynamicData::getDealOfTheDayValue() const { return m_dealOfTheDayValue; }

bool DynamicData::ownsItemTemplate(std::shared_ptr<ItemTemplate const> const & itemTemplate) const
{
	if (!m_player || !itemTemplate)
		return false;
	// The inventory is matched by resource name, while the stash is matched by template pointer.
	if (InventoryInterface::holdsItemOfTemplate(*m_player, itemTemplate->getResourceName()))
		return true;
	for (StashEntry const & entry : m_stash)
		if (entry.item && entry.item->getItemTemplate() == itemTemplate)
			return true;
	return false;
}

// ======================================================================
// Guild.

void DynamicData::onGuildAddInvite(std::string const & guildName)
{
	// Insertion keeps the list sorted and unique. ["A", "C"] plus "B" gives ["A", "B", "C"];
	// adding "B" again changes nothing.
	auto const place = std::lower_bound(m_guildInvitations.begin(), m_guildInvitations.end(), guildName);
	if (place == m_guildInvitations.end() || *place != guildName)
		m_guildInvitations.insert(place, guildName);
}

void DynamicData::onGuildRemoveInvite(std::string const & guildName)
{
	auto const found = std::find(m_guildInvitations.begin(), m_guildInvitations.end(), guildName);
	if (found != m_guildInvitations.end())
		m_guildInvitations.erase(found);
}

void DynamicData::onGuildRosterBegin(UniqueId const & characterId)
{
	// Roster messages for any other character are ignored.
	if (characterId != m_selectedCharacterId)
		return;
	m_guildRosterReceiving = true;
	m_guildRoster.clear();
}

void DynamicData::onGuildRosterSegment(UniqueId const & characterId, std::vector<GuildMember> const & members)
{
	if (!m_guildRosterReceiving || characterId != m_selectedCharacterId)
		return;
	// Each segment is appended, and then the whole roster is re-sorted.
	m_guildRoster.insert(m_guildRoster.end(), members.begin(), members.end());
	sortGuildRoster();
}

void DynamicData::onGuildRosterEnd(UniqueId const & characterId)
{
	// End only stops receiving; Clear also empties the roster.
	if (characterId == m_selectedCharacterId)
		m_guildRosterReceiving = false;
}

void DynamicData::onGuildRosterClear(UniqueId const & characterId)
{
	if (characterId != m_selectedCharacterId)
		return;
	m_guildRosterReceiving = false;
	m_guildRoster.clear();
}

// Change 1 appends with no duplicate check, 0 replaces every same-named entry, -1 removes every
// same-named entry, and other values do nothing. Removal keeps the order, so it needs no sort.
void DynamicData::onGuildMemberStatus(UniqueId const &, GuildMember const & member, int8 const change)
{
	auto const sameName = [&](GuildMember const & entry) { return entry.getName() == member.getName(); };
	switch (change)
	{
	case 1:
		m_guildRoster.push_back(member);
		sortGuildRoster();
		break;
	case 0:
		std::replace_if(m_guildRoster.begin(), m_guildRoster.end(), sameName, member);
		sortGuildRoster();
		break;
	case -1:
		std::erase_if(m_guildRoster, sameName);
		break;
	default:
		break;
	}
}

namespace DynamicDataAccountNamespace
{
	// Online first, then by rank sort key (no rank, -1, before the leader), then by name in
	// byte order, the shorter first on a common prefix.
	bool isGuildMemberBefore(GuildMember const & a, int32 const sortKeyA, GuildMember const & b, int32 const sortKeyB)
	{
		// An online member comes before an offline one.
		if (a.isOnline() != b.isOnline())
			return a.isOnline();
		// The lower sort key comes first.
		if (sortKeyA != sortKeyB)
			return sortKeyA < sortKeyB;
		return a.getName() < b.getName();
	}
}

void DynamicData::sortGuildRoster()
{
	// One rank look-up per member, not per comparison: a rank outside the table is warned of
	// once per sort.
	size_t const count = m_guildRoster.size();
	m_guildRosterSortOrder.resize(count);
	for (size_t i = 0; i < count; ++i)
		m_guildRosterSortOrder[i] = std::make_pair(GuildRank::getSortKey(m_guildRoster[i].getRank()), i);
	// std::sort is not stable, so members equal in all three keys may come out in any order.
	std::sort(m_guildRosterSortOrder.begin(), m_guildRosterSortOrder.end(), [this](std::pair<int32, size_t> const & a, std::pair<int32, size_t> const & b) {
		return DynamicDataAccountNamespace::isGuildMemberBefore(m_guildRoster[a.second], a.first, m_guildRoster[b.second], b.first);
	});
	GuildRoster sorted;
	sorted.reserve(count);
	for (std::pair<int32, size_t> const & entry : m_guildRosterSortOrder)
		sorted.push_back(std::move(m_guildRoster[entry.second]));
	m_guildRoster.swap(sorted);
}

bool DynamicData::isGuildMemberBefore(GuildMember const & a, GuildMember const & b)
{
	// The public form looks up both ranks on each call, for single comparisons made outside a
	// sort.
	return DynamicDataAccountNamespace::isGuildMemberBefore(a, GuildRank::getSortKey(a.getRank()), b, GuildRank::getSortKey(b.getRank()));
}

bool DynamicData::getEmailOptIn() const { return m_emailOptIn; }
void DynamicData::setEmailOptIn(bool const optIn) { m_emailOptIn = optIn; }
std::vector<std::string> const & DynamicData::getGuildInvitations() const { return m_guildInvitations; }
void DynamicData::clearGuildInvitations() { m_guildInvitations.clear(); }
DynamicData::GuildRoster const & DynamicData::getGuildRoster() const { return m_guildRoster; }
bool DynamicData::isGuildRosterReceiving() const { return m_guildRosterReceiving; }

// ======================================================================
// Leaderboard.

void DynamicData::onReceivedLeaderboardData(LeaderboardRows const & rows)
{
	m_leaderboardRows = rows;
	m_leaderboardReceived = true;

	// The player's name, if any, marks the player's own row.
	std::string const playerName = m_player ? GetNameQuery::query(*m_player, std::string()) : std::string();
	SocialManager::AllFriendsView const friends(*m_socialManager);
	for (auto & row : m_leaderboardRows)
	{
		// The names come from the server: they go markup-safe before the colour is put in front.
		bool const isFriend = friends.hasFriend(row.first);
		// The friend check takes precedence, so a row is never marked as both friend and own.
		bool const isOwn = !isFriend && row.first == playerName;
		// Both checks run before escaping, because the friend list and the player name are
		// unescaped.
		row.first = UiRenderer::makeMarkupSafe(row.first);
		row.second = UiRenderer::makeMarkupSafe(row.second);
		if (isFriend || isOwn)
		{
			std::string const & markup = isFriend ? SessionTexts::getLeaderboardFriendMarkup() : SessionTexts::getLeaderboardOwnMarkup();
			// The same markup goes in front of both columns.
			row.first.insert(0, markup);
			row.second.insert(0, markup);
		}
	}
}

bool DynamicData::isLeaderboardReceived() const { return m_leaderboardReceived; }
void DynamicData::setLeaderboardReceived(bool const received) { m_leaderboardReceived = received; }
DynamicData::LeaderboardRows const & DynamicData::getLeaderboardRows() const { return m_leaderboardRows; }

// ======================================================================
// Usable data, window requests.

void DynamicData::onSetUsableData(int32 const data, uint32 const userId, uint32 const usableObjectId)
{
	// Only updates for the local player's id are kept.
	if (userId != m_playerId)
		return;
	m_usableData = data;
	m_usableObjectId = usableObjectId;
}

void DynamicData::onShowPlatinumPurchaseWindow()
{
	// Without a player the request is ignored.
	if (m_player)
		m_platinumPurchaseWindowRequested = true;
}

void DynamicData::onShowPlatinumVendorWindow(CrcString const & vendorName, CrcString const & alternateName)
{
	if (!m_player)
		return;
	m_platinumVendorWindowRequested = true;
	m_platinumVendorName = vendorName;
	m_platinumVendorAlternateName = alternateName;
}

bool DynamicData::isPlatinumPurchaseWindowRequested() const { return m_platinumPurchaseWindowRequested; }
bool DynamicData::isPlatinumVendorWindowRequested() const { return m_platinumVendorWindowRequested; }
CrcString const & DynamicData::getPlatinumVendorName() const { return m_platinumVendorName; }
CrcString const & DynamicData::getPlatinumVendorAlternateName() const { return m_platinumVendorAlternateName; }
std::string const & DynamicData::getStatusWindowPage() const { return m_statusWindowPage; }
std::string const & DynamicData::getStatusWindowSubPage() const { return m_statusWindowSubPage; }
CrcString const & DynamicData::getStatusWindowTarget() const { return m_statusWindowTarget; }
int32 DynamicData::getStatusWindowValue() const { return m_statusWindowValue; }

// Clears all three pending window requests at once.
void DynamicData::clearWindowRequests()
{
	clearPlatinumPurchaseWindowRequest();
	clearPlatinumVendorWindowRequest();
	clearStatusWindowRequest();
}

void DynamicData::clearPlatinumPurchaseWindowRequest()
{
	m_platinumPurchaseWindowRequested = false;
}

void DynamicData::clearPlatinumVendorWindowRequest()
{
	m_platinumVendorWindowRequested = false;
	m_platinumVendorName = CrcString();
	m_platinumVendorAlternateName = CrcString();
}

void DynamicData::clearStatusWindowRequest()
{
	m_statusWindowPage.clear();
	m_statusWindowSubPage.clear();
	m_statusWindowTarget = CrcString();
	m_statusWindowValue = 0;
}

// ======================================================================
// Server tracking, first events and game events.

void DynamicData::onServerTrackingRequest(CrcString const & eventName)
{
	// Whichever arrives second, the request or the event, triggers the send. A repeated request
	// for an event already seen sends again.
	m_serverTrackingRequests.insert(eventName);
	if (m_serverTrackedEvents.count(eventName) != 0)
		sendToZone(ServerTrackedEventMessage(eventName.getCrc()));
}

void DynamicData::onHandleServerTrackedEvent(CrcString const & eventName)
{
	// insert().second is true only the first time the event is seen, so repeated events send
	// nothing more.
	bool const isNew = m_serverTrackedEvents.insert(eventName).second;
	if (isNew && m_serverTrackingRequests.count(eventName) != 0)
		sendToZone(ServerTrackedEventMessage(eventName.getCrc()));
}

void DynamicData::onHandleAccountFirstEvent(CrcString const & eventName)
{
	sendToZone(AccountFirstEventMessage(eventName.getCrc()));
}

void DynamicData::onHandleGameEvent(CrcString const & eventName)
{
	// Only non-empty names that the game event table knows are sent.
	if (!eventName.isEmpty() && !GameEventTable::findGameEvent(eventName.getCrc()).isEmpty())
		sendToZone(IncrementGameEventMessage(eventName.getCrc()));
}

std::set<CrcString> const & DynamicData::getServerTrackingRequests() const { return m_serverTrackingRequests; }
std::set<CrcString> const & DynamicData::getServerTrackedEvents() const { return m_serverTrackedEvents; }

// ======================================================================
// Plain answers.

bool DynamicData::getAccountDataFlag() const { return m_accountDataFlag; }

bool DynamicData::hasAccountDataFlag(uint32 const flag) const
{
	// This relies on the sort done in onAccountData.
	return std::binary_search(m_accountDataFlags.begin(), m_accountDataFlags.end(), flag);
}

std::vector<uint32> const & DynamicData::getAccountFlags() const { return m_accountFlags; }
std::vector<uint32> const & DynamicData::getAccountDataFlags() const { return m_accountDataFlags; }
int32 DynamicData::getRespecCountAvailable() const { return m_respecCountAvailable; }
int32 DynamicData::getStashSlotsMaximum() const { return m_stashSlotsMaximum; }
int32 DynamicData::getStashGold() const { return m_stashGold; }
int32 DynamicData::getStashHealthPotions() const { return m_stashHealthPotions; }
int32 DynamicData::getStashManaPotions() const { return m_stashManaPotions; }
DynamicData::Stash const & DynamicData::getStash() const { return m_stash; }

void DynamicData::requestAccountVerification()
{
	// The request is sent once, since nothing shown here resets the flag.
	if (m_accountVerificationRequested)
		return;
	m_accountVerificationRequested = true;
	sendToZone(AccountVerifiedClientRequestMessage());
}

std::string const & DynamicData::getAccountTimestampText() const { return m_accountTimestampText; }

float DynamicData::getAccountAgeDays() const
{
	// The days from the account timestamp to now, as returned by getDays.
	return static_cast<float>((Timestamp::now() - m_accountTimestamp).getDays());
}

std::vector<AccountReferralEntry> const & DynamicData::getReferrals() const { return m_referrals; }
std::vector<std::string> const & DynamicData::getReferralTexts() const { return m_referralTexts; }
