/*
 * Declares the friend, ignore-list and game-invitation messages. Each is a MessageBase subclass
 * with a MESSAGE_TYPE string, two explicit or multi-argument constructors and a const pack
 * override. A sender builds one from values and calls pack; a receiver constructs one from a
 * MessageReader and reads it back through const getters. Getters return either references to
 * members or plain copies, so a returned reference stays valid only while the message lives. Names
 * travel as plain strings, the invite and remove messages address friends by UniqueId, and friend
 * status uses a name CRC.
 */
#ifndef INCLUDED_SocialMessages_H
#define INCLUDED_SocialMessages_H

#include "shared/core/Types.h"
#include "shared/core/GameInstanceInfo.h"
#include "shared/message/MessageBase.h"
#include "shared/message/MessageRecords.h"
#include "shared/random/UniqueId.h"

#include <string>
#include <vector>

// pack takes a MessageWriter by reference, yet only MessageReader is declared here, so a
// declaration of MessageWriter must arrive through one of the includes above.
class MessageReader;

// Friends, the ignore list and game invitations.

// ======================================================================

// Adds the named player as a friend or accepts a request.
class AddFriendMessage : public MessageBase
{
	MESSAGE_TYPE("AddFriend")

public:
	explicit AddFriendMessage(std::string const & name);
	// explicit stops a MessageReader from turning into a message by implicit conversion; this
	// constructor is the decoding path.
	explicit AddFriendMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	// The reference points into the message, so copy the name if it must outlive the message.
	std::string const & getName() const { return m_name; }

private:
	std::string m_name;
};

// ======================================================================

// The friend list follows.
class FriendListBeginMessage : public MessageBase
{
	MESSAGE_TYPE("FriendListBegin")

public:
	FriendListBeginMessage();
	// Takes a reader like every other message, though the payload is empty and nothing is read.
	explicit FriendListBeginMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;
};

// ======================================================================

// Part of the friend list.
class FriendListSegmentMessage : public MessageBase
{
	// The MESSAGE_TYPE string here is "FriendList", which differs from the class name.
	MESSAGE_TYPE("FriendList")

public:
	// The vector is copied into m_friends, so the caller's vector can change afterwards without
	// affecting the message.
	explicit FriendListSegmentMessage(std::vector<FriendInfo> const & friends);
	explicit FriendListSegmentMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	std::vector<FriendInfo> const & getFriends() const { return m_friends; }

private:
	std::vector<FriendInfo> m_friends;
};

// ======================================================================

// The friend list is complete.
class FriendListEndMessage : public MessageBase
{
	MESSAGE_TYPE("FriendListEnd")

public:
	FriendListEndMessage();
	explicit FriendListEndMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;
};

// ======================================================================

// One friend or friend request to add.
class FriendListAddMessage : public MessageBase
{
	MESSAGE_TYPE("FriendListAdd")

public:
	explicit FriendListAddMessage(FriendInfo const & friendInfo);
	explicit FriendListAddMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	FriendInfo const & getFriendInfo() const { return m_friendInfo; }

private:
	// Held by value; the reader and writer operators for FriendInfo define its wire form.
	FriendInfo m_friendInfo;
};

// ======================================================================

// Presence of a friend and the game it is in.
class FriendStatusMessage : public MessageBase
{
	MESSAGE_TYPE("FriendStatus")

public:
	// Not explicit, since it takes three arguments and cannot act as an implicit conversion.
	FriendStatusMessage(uint32 friendNameCrc, bool online, GameInstanceInfo const & game);
	explicit FriendStatusMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getFriendNameCrc() const { return m_friendNameCrc; }
	bool getOnline() const { return m_online; }
	GameInstanceInfo const & getGame() const { return m_game; }

private:
	// A CRC of the friend's name, not the name itself; matching it to a friend is left to the
	// receiver.
	uint32 m_friendNameCrc;
	bool m_online;
	GameInstanceInfo m_game;
};

// ======================================================================

// Invites a friend into the player's game.
class InviteFriendMessage : public MessageBase
{
	MESSAGE_TYPE("InviteFriend")

public:
	explicit InviteFriendMessage(UniqueId const & friendId);
	explicit InviteFriendMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	UniqueId const & getFriendId() const { return m_friendId; }

private:
	// Friends are addressed by id here but by name in AddFriendMessage.
	UniqueId m_friendId;
};

// ======================================================================

// Removes a friend or rejects a request; the server confirms with the same message.
class RemoveFriendMessage : public MessageBase
{
	MESSAGE_TYPE("RemoveFriend")

public:
	explicit RemoveFriendMessage(UniqueId const & friendId);
	explicit RemoveFriendMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	UniqueId const & getFriendId() const { return m_friendId; }

private:
	UniqueId m_friendId;
};

// ======================================================================

// Ignores the named player.
class AddToIgnoreListMessage : public MessageBase
{
	MESSAGE_TYPE("AddToIgnoreList")

public:
	explicit AddToIgnoreListMessage(std::string const & name);
	explicit AddToIgnoreListMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	std::string const & getName() const { return m_name; }

private:
	std::string m_name;
};

// ======================================================================

// The named player is now ignored.
class AddToIgnoreListResponseMessage : public MessageBase
{
	// Same layout as AddToIgnoreListMessage: one string.
	MESSAGE_TYPE("AddToIgnoreListResponse")

public:
	explicit AddToIgnoreListResponseMessage(std::string const & name);
	explicit AddToIgnoreListResponseMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	std::string const & getName() const { return m_name; }

private:
	std::string m_name;
};

// ======================================================================

// The whole ignore list.
class IgnoreListMessage : public MessageBase
{
	MESSAGE_TYPE("IgnoreList")

public:
	// Carries the whole list at once, unlike the friend list, which is split into begin, segment
	// and end messages.
	explicit IgnoreListMessage(std::vector<std::string> const & names);
	explicit IgnoreListMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	std::vector<std::string> const & getNames() const { return m_names; }

private:
	std::vector<std::string> m_names;
};

// ======================================================================

// Stops ignoring the named player.
class RemoveFromIgnoreListMessage : public MessageBase
{
	MESSAGE_TYPE("RemoveFromIgnoreList")

public:
	explicit RemoveFromIgnoreListMessage(std::string const & name);
	explicit RemoveFromIgnoreListMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	std::string const & getName() const { return m_name; }

private:
	std::string m_name;
};

// ======================================================================

// An invitation into a game instance of a dungeon.
class GameInvitationMessage : public MessageBase
{
	MESSAGE_TYPE("GameInvitation")

public:
	GameInvitationMessage(UniqueId const & instanceId, uint32 dungeonCrc);
	explicit GameInvitationMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	UniqueId const & getInstanceId() const { return m_instanceId; }
	// A CRC, so the dungeon's name itself is not on the wire.
	uint32 getDungeonCrc() const { return m_dungeonCrc; }

private:
	UniqueId m_instanceId;
	uint32 m_dungeonCrc;
};

#endif
