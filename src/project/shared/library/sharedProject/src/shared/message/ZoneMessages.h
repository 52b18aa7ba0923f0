/*
 * Declares the messages that set up a zone, report its team standings, and change its objects,
 * user-interface state and zone flags. Every class follows one pattern: a constructor from values
 * for the sender, an explicit constructor from a MessageReader for the receiver, pack to write the
 * body, and const getters. None has setters, so a message's fields stay as built. ZoneSetupMessage
 * alone holds a field, the template name, that is derived on read rather than sent.
 */
#ifndef INCLUDED_ZoneMessages_H
#define INCLUDED_ZoneMessages_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/message/MessageBase.h"
#include "shared/message/MessageContainer.h"
#include "shared/message/MessageRecords.h"
#include "shared/random/UniqueId.h"

#include <vector>

class MessageReader;

// The zone the client entered and the objects in its world.

// ======================================================================

// Describes the zone just entered.
class ZoneSetupMessage : public MessageBase
{
	MESSAGE_TYPE("ZoneSetup")

public:
	// The parameters come in wire order. The template name is not among them, so it stays empty on
	// a message built this way.
	ZoneSetupMessage(uint32 dungeonTemplateCrc, uint32 playerNetworkId, UniqueId const & instanceId, bool isHost, uint32 dungeonEntryCrc, std::vector<uint32> const & zoneFlags, uint32 missionTemplateCrc, bool followupDungeonAvailable);
	explicit ZoneSetupMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getDungeonTemplateCrc() const { return m_dungeonTemplateCrc; }
	// Found by CRC when read ("dng"); empty when the CRC is 0 or no such file is known.
	CrcString const & getDungeonTemplateName() const { return m_dungeonTemplateName; }
	uint32 getPlayerNetworkId() const { return m_playerNetworkId; }
	UniqueId const & getInstanceId() const { return m_instanceId; }
	bool isHost() const { return m_isHost; }
	uint32 getDungeonEntryCrc() const { return m_dungeonEntryCrc; }
	std::vector<uint32> const & getZoneFlags() const { return m_zoneFlags; }
	uint32 getMissionTemplateCrc() const { return m_missionTemplateCrc; }
	bool getFollowupDungeonAvailable() const { return m_followupDungeonAvailable; }

private:
	uint32 m_dungeonTemplateCrc;
	// This is not part of the wire form: pack skips it and only the reader constructor fills it.
	CrcString m_dungeonTemplateName;
	uint32 m_playerNetworkId;
	// The instance id is read and written whole as a UniqueId, between the player id and the host
	// flag.
	UniqueId m_instanceId;
	bool m_isHost;
	uint32 m_dungeonEntryCrc;
	std::vector<uint32> m_zoneFlags;
	uint32 m_missionTemplateCrc;
	bool m_followupDungeonAvailable;
};

// ======================================================================

// The standings of a team match.
class ZoneStatusMessage : public MessageBase
{
	MESSAGE_TYPE("ZoneStatus")

public:
	// teamScores is a MessageMap, sent in MessageContainer's map form before the player list.
	ZoneStatusMessage(int32 killObjectiveCount, MessageMap const & teamScores, std::vector<PlayerStatus> const & players);
	explicit ZoneStatusMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	int32 getKillObjectiveCount() const { return m_killObjectiveCount; }
	MessageMap const & getTeamScores() const { return m_teamScores; }
	std::vector<PlayerStatus> const & getPlayers() const { return m_players; }

private:
	// The kill count is read and written first, ahead of the map and the list.
	int32 m_killObjectiveCount;
	MessageMap m_teamScores;
	std::vector<PlayerStatus> m_players;
};

// ======================================================================

// Removes an object from the world, at once when useExitEffect is 0.
class DestroyObjectMessage : public MessageBase
{
	MESSAGE_TYPE("DestroyObject")

public:
	// useExitEffect is a full int32 on the wire, not a bool, so values other than 0 and 1 pass
	// through unchanged.
	DestroyObjectMessage(uint32 networkId, int32 useExitEffect);
	explicit DestroyObjectMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getNetworkId() const { return m_networkId; }
	int32 getUseExitEffect() const { return m_useExitEffect; }

private:
	uint32 m_networkId;
	int32 m_useExitEffect;
};

// ======================================================================

// An object, or the client's own player, busy or not.
class SetBusyMessage : public MessageBase
{
	MESSAGE_TYPE("SetBusy")

public:
	// The body is the id, the flag and a reserved slot; only the first two are stored.
	SetBusyMessage(uint32 networkId, bool busy);
	explicit SetBusyMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getNetworkId() const { return m_networkId; }
	bool getBusy() const { return m_busy; }

private:
	uint32 m_networkId;
	bool m_busy;
};

// ======================================================================

// The player's answer in the respawn window.
class RespawnMessage : public MessageBase
{
	MESSAGE_TYPE("Respawn")

public:
	// The three flags are sent as separate bools after the id, in parameter order.
	RespawnMessage(uint32 networkId, bool atEntrance, bool purchase, bool revenge);
	explicit RespawnMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getNetworkId() const { return m_networkId; }
	bool getAtEntrance() const { return m_atEntrance; }
	bool getPurchase() const { return m_purchase; }
	bool getRevenge() const { return m_revenge; }

private:
	uint32 m_networkId;
	bool m_atEntrance;
	bool m_purchase;
	bool m_revenge;
};

// ======================================================================

// Plays the named cutscene.
class CutsceneMessage : public MessageBase
{
	MESSAGE_TYPE("Cutscene")

public:
	// Only the CrcString is sent, in CrcString's own wire form.
	explicit CutsceneMessage(CrcString const & cutsceneName);
	explicit CutsceneMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	CrcString const & getCutsceneName() const { return m_cutsceneName; }

private:
	CrcString m_cutsceneName;
};

// ======================================================================

// Sets the index of a named user-interface state; -1 pulses it to 1 and back to 0.
class SetUiStateMessage : public MessageBase
{
	MESSAGE_TYPE("SetUiState")

public:
	// stateName is sent before stateIndex, and both constructors take them in that order.
	SetUiStateMessage(CrcString const & stateName, int32 stateIndex);
	explicit SetUiStateMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	CrcString const & getStateName() const { return m_stateName; }
	int32 getStateIndex() const { return m_stateIndex; }

private:
	CrcString m_stateName;
	int32 m_stateIndex;
};

// ======================================================================

// Adds a zone flag to the session.
class AddZoneFlagMessage : public MessageBase
{
	MESSAGE_TYPE("AddZoneFlag")

public:
	// Explicit, so a bare uint32 never converts implicitly into this message.
	explicit AddZoneFlagMessage(uint32 zoneFlag);
	explicit AddZoneFlagMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getZoneFlag() const { return m_zoneFlag; }

private:
	uint32 m_zoneFlag;
};

// ======================================================================

// Removes a zone flag; the client sends it too.
class RemoveZoneFlagMessage : public MessageBase
{
	MESSAGE_TYPE("RemoveZoneFlag")

public:
	// Explicit, so a bare uint32 never converts implicitly into this message.
	explicit RemoveZoneFlagMessage(uint32 zoneFlag);
	explicit RemoveZoneFlagMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getZoneFlag() const { return m_zoneFlag; }

private:
	uint32 m_zoneFlag;
};

#endif
