/*
 * Encodes and decodes the social messages. Each class has a value constructor for the sender, a
 * MessageReader constructor for the receiver, and a pack that writes the payload. In every class
 * the reader constructor reads the same fields, in the same order, as pack writes them, so that
 * order is the wire layout and both sides must change together. Lists go through
 * MessageContainer::readList and writeList, and scalar and record fields go through the reader and
 * writer stream operators. The begin and end friend-list messages have no payload at all.
 */
#include "shared/message/SocialMessages.h"

#include "shared/message/MessageContainer.h"
#include "shared/message/MessageReader.h"
#include "shared/message/MessageWireValues.h"
#include "shared/message/MessageWriter.h"

// ======================================================================

AddFriendMessage::AddFriendMessage(std::string const & name) :
	m_name(name)
{
}

AddFriendMessage::AddFriendMessage(MessageReader & reader)
{
	// m_name is default-constructed empty and then filled from the stream; nothing here checks its
	// length or content.
	reader >> m_name;
}

void AddFriendMessage::pack(MessageWriter & writer) const
{
	writer << m_name;
}

// ======================================================================

FriendListBeginMessage::FriendListBeginMessage()
{
}

// Reads nothing, because the message type alone marks the start; any payload added to pack must
// also be read here.
FriendListBeginMessage::FriendListBeginMessage(MessageReader & reader)
{
}

// Writes nothing to the payload.
void FriendListBeginMessage::pack(MessageWriter & writer) const
{
}

// ======================================================================

FriendListSegmentMessage::FriendListSegmentMessage(std::vector<FriendInfo> const & friends) :
	m_friends(friends)
{
}

FriendListSegmentMessage::FriendListSegmentMessage(MessageReader & reader)
{
	// Fills m_friends from the encoding that writeList produces in pack; the element type,
	// FriendInfo, decides how each entry is read.
	MessageContainer::readList(reader, m_friends);
}

void FriendListSegmentMessage::pack(MessageWriter & writer) const
{
	MessageContainer::writeList(writer, m_friends);
}

// ======================================================================

FriendListEndMessage::FriendListEndMessage()
{
}

// Reads nothing, mirroring the empty pack below.
FriendListEndMessage::FriendListEndMessage(MessageReader & reader)
{
}

void FriendListEndMessage::pack(MessageWriter & writer) const
{
}

// ======================================================================

FriendListAddMessage::FriendListAddMessage(FriendInfo const & friendInfo) :
	m_friendInfo(friendInfo)
{
}

FriendListAddMessage::FriendListAddMessage(MessageReader & reader)
{
	reader >> m_friendInfo;
}

void FriendListAddMessage::pack(MessageWriter & writer) const
{
	writer << m_friendInfo;
}

// ======================================================================

FriendStatusMessage::FriendStatusMessage(uint32 const friendNameCrc, bool const online, GameInstanceInfo const & game) :
	m_friendNameCrc(friendNameCrc),
	m_online(online),
	m_game(game)
{
}

// The CRC and the flag start at 0 and false so they hold defined values before the reads; m_game
// is default-constructed.
FriendStatusMessage::FriendStatusMessage(MessageReader & reader) :
	m_friendNameCrc(0),
	m_online(false)
{
	// The order is CRC, online flag, game info, matching pack; swapping any two would misread
	// every later field.
	reader >> m_friendNameCrc;
	reader >> m_online;
	reader >> m_game;
}

void FriendStatusMessage::pack(MessageWriter & writer) const
{
	writer << m_friendNameCrc;
	writer << m_online;
	writer << m_game;
}

// ======================================================================

InviteFriendMessage::InviteFriendMessage(UniqueId const & friendId) :
	m_friendId(friendId)
{
}

InviteFriendMessage::InviteFriendMessage(MessageReader & reader)
{
	reader >> m_friendId;
}

void InviteFriendMessage::pack(MessageWriter & writer) const
{
	writer << m_friendId;
}

// ======================================================================

RemoveFriendMessage::RemoveFriendMessage(UniqueId const & friendId) :
	m_friendId(friendId)
{
}

RemoveFriendMessage::RemoveFriendMessage(MessageReader & reader)
{
	reader >> m_friendId;
}

void RemoveFriendMessage::pack(MessageWriter & writer) const
{
	writer << m_friendId;
}

// ======================================================================

AddToIgnoreListMessage::AddToIgnoreListMessage(std::string const & name) :
	m_name(name)
{
}

AddToIgnoreListMessage::AddToIgnoreListMessage(MessageReader & reader)
{
	reader >> m_name;
}

void AddToIgnoreListMessage::pack(MessageWriter & writer) const
{
	writer << m_name;
}

// ======================================================================

AddToIgnoreListResponseMessage::AddToIgnoreListResponseMessage(std::string const & name) :
	m_name(name)
{
}

AddToIgnoreListResponseMessage::AddToIgnoreListResponseMessage(MessageReader & reader)
{
	reader >> m_name;
}

void AddToIgnoreListResponseMessage::pack(MessageWriter & writer) const
{
	writer << m_name;
}

// ======================================================================

IgnoreListMessage::IgnoreListMessage(std::vector<std::string> const & names) :
	m_names(names)
{
}

IgnoreListMessage::IgnoreListMessage(MessageReader & reader)
{
	// Uses the same list encoding as the friend segment, with std::string elements.
	MessageContainer::readList(reader, m_names);
}

void IgnoreListMessage::pack(MessageWriter & writer) const
{
	MessageContainer::writeList(writer, m_names);
}

// ======================================================================

RemoveFromIgnoreListMessage::RemoveFromIgnoreListMessage(std::string const & name) :
	m_name(name)
{
}

RemoveFromIgnoreListMessage::RemoveFromIgnoreListMessage(MessageReader & reader)
{
	reader >> m_name;
}

void RemoveFromIgnoreListMessage::pack(MessageWriter & writer) const
{
	writer << m_name;
}

// ======================================================================

GameInvitationMessage::GameInvitationMessage(UniqueId const & instanceId, uint32 const dungeonCrc) :
	m_instanceId(instanceId),
	m_dungeonCrc(dungeonCrc)
{
}

// Only the CRC needs an initializer; m_instanceId is a UniqueId and is default-constructed.
GameInvitationMessage::GameInvitationMessage(MessageReader & reader) :
	m_dungeonCrc(0)
{
	// Instance id first, then the dungeon CRC, as pack writes them.
	reader >> m_instanceId;
	reader >> m_dungeonCrc;
}

void GameInvitationMessage::pack(MessageWriter & writer) const
{
	writer << m_instanceId;
	writer << m_dungeonCrc;
}
