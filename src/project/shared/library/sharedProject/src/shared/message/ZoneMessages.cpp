/*
 * Implements the wire form of the zone messages. Each reader constructor first sets its numbers
 * and flags to zero or false, then reads fields in exactly the order pack writes them, so the two
 * must change together. Lists and maps go through MessageContainer and names through CrcString,
 * and SetBusy follows its fields with a reserved slot on both sides. Only ZoneSetup does more than
 * copy: after reading, it looks up the dungeon template's name from its CRC, a value it never
 * writes back.
 */
#include "shared/message/ZoneMessages.h"

#include "shared/message/AssetName.h"
#include "shared/message/MessageContainer.h"
#include "shared/message/MessageReader.h"
#include "shared/message/MessageWireValues.h"
#include "shared/message/MessageWriter.h"

// ======================================================================

ZoneSetupMessage::ZoneSetupMessage(uint32 const dungeonTemplateCrc, uint32 const playerNetworkId, UniqueId const & instanceId, bool const isHost, uint32 const dungeonEntryCrc, std::vector<uint32> const & zoneFlags, uint32 const missionTemplateCrc, bool const followupDungeonAvailable) :
	m_dungeonTemplateCrc(dungeonTemplateCrc),
	m_playerNetworkId(playerNetworkId),
	m_instanceId(instanceId),
	m_isHost(isHost),
	m_dungeonEntryCrc(dungeonEntryCrc),
	m_zoneFlags(zoneFlags),
	m_missionTemplateCrc(missionTemplateCrc),
	m_followupDungeonAvailable(followupDungeonAvailable)
{
}

// Every number and flag starts at 0 or false before the reads below; the instance id, flag list
// and name rely on their own default constructors.
ZoneSetupMessage::ZoneSetupMessage(MessageReader & reader) :
	m_dungeonTemplateCrc(0),
	m_playerNetworkId(0),
	m_isHost(false),
	m_dungeonEntryCrc(0),
	m_missionTemplateCrc(0),
	m_followupDungeonAvailable(false)
{
	reader >> m_dungeonTemplateCrc;
	reader >> m_playerNetworkId;
	reader >> m_instanceId;
	reader >> m_isHost;
	reader >> m_dungeonEntryCrc;
	// The flag list sits between the entry CRC and the mission CRC, the same point where pack
	// writes it.
	MessageContainer::readList(reader, m_zoneFlags);
	reader >> m_missionTemplateCrc;
	reader >> m_followupDungeonAvailable;
	// The lookup runs only for a nonzero CRC and passes a context string for its warning. The name
	// is never packed, so it is filled only on messages built from a reader.
	if (m_dungeonTemplateCrc != 0)
		m_dungeonTemplateName = AssetName::findOrWarn(m_dungeonTemplateCrc, "dng", "dungeon template, ZoneSetupMessage");
}

void ZoneSetupMessage::pack(MessageWriter & writer) const
{
	// The order matches the reader: template CRC, player id, instance id, host flag, entry CRC,
	// flag list, mission CRC, follow-up flag.
	writer << m_dungeonTemplateCrc;
	writer << m_playerNetworkId;
	writer << m_instanceId;
	writer << m_isHost;
	writer << m_dungeonEntryCrc;
	MessageContainer::writeList(writer, m_zoneFlags);
	writer << m_missionTemplateCrc;
	writer << m_followupDungeonAvailable;
}

// ======================================================================

ZoneStatusMessage::ZoneStatusMessage(int32 const killObjectiveCount, MessageMap const & teamScores, std::vector<PlayerStatus> const & players) :
	m_killObjectiveCount(killObjectiveCount),
	m_teamScores(teamScores),
	m_players(players)
{
}

ZoneStatusMessage::ZoneStatusMessage(MessageReader & reader) :
	m_killObjectiveCount(0)
{
	reader >> m_killObjectiveCount;
	// Team scores come as a map before the player list; swapping these two calls on one side only
	// would misread both.
	MessageContainer::readMap(reader, m_teamScores);
	MessageContainer::readList(reader, m_players);
}

void ZoneStatusMessage::pack(MessageWriter & writer) const
{
	writer << m_killObjectiveCount;
	MessageContainer::writeMap(writer, m_teamScores);
	MessageContainer::writeList(writer, m_players);
}

// ======================================================================

DestroyObjectMessage::DestroyObjectMessage(uint32 const networkId, int32 const useExitEffect) :
	m_networkId(networkId),
	m_useExitEffect(useExitEffect)
{
}

DestroyObjectMessage::DestroyObjectMessage(MessageReader & reader) :
	m_networkId(0),
	m_useExitEffect(1)
{
	reader >> m_networkId;
	reader >> m_useExitEffect;
}

void DestroyObjectMessage::pack(MessageWriter & writer) const
{
	writer << m_networkId;
	writer << m_useExitEffect;
}

// ======================================================================

SetBusyMessage::SetBusyMessage(uint32 const networkId, bool const busy) :
	m_networkId(networkId),
	m_busy(busy)
{
}

SetBusyMessage::SetBusyMessage(MessageReader & reader) :
	m_networkId(0),
	m_busy(false)
{
	reader >> m_networkId;
	reader >> m_busy;
	// A reserved slot follows the busy flag, paired with writeReserved in pack.
	MessageWireValues::readReserved(reader);
}

void SetBusyMessage::pack(MessageWriter & writer) const
{
	writer << m_networkId;
	writer << m_busy;
	MessageWireValues::writeReserved(writer);
}

// ======================================================================

RespawnMessage::RespawnMessage(uint32 const networkId, bool const atEntrance, bool const purchase, bool const revenge) :
	m_networkId(networkId),
	m_atEntrance(atEntrance),
	m_purchase(purchase),
	m_revenge(revenge)
{
}

RespawnMessage::RespawnMessage(MessageReader & reader) :
	m_networkId(0),
	m_atEntrance(false),
	m_purchase(false),
	m_revenge(false)
{
	// Three flags follow the id in constructor order: entrance, purchase, revenge.
	reader >> m_networkId;
	reader >> m_atEntrance;
	reader >> m_purchase;
	reader >> m_revenge;
}

void RespawnMessage::pack(MessageWriter & writer) const
{
	writer << m_networkId;
	writer << m_atEntrance;
	writer << m_purchase;
	writer << m_revenge;
}

// ======================================================================

CutsceneMessage::CutsceneMessage(CrcString const & cutsceneName) :
	m_cutsceneName(cutsceneName)
{
}

// The name starts default-constructed, so this constructor needs no initializer list.
CutsceneMessage::CutsceneMessage(MessageReader & reader)
{
	reader >> m_cutsceneName;
}

void CutsceneMessage::pack(MessageWriter & writer) const
{
	writer << m_cutsceneName;
}

// ======================================================================

SetUiStateMessage::SetUiStateMessage(CrcString const & stateName, int32 const stateIndex) :
	m_stateName(stateName),
	m_stateIndex(stateIndex)
{
}

SetUiStateMessage::SetUiStateMessage(MessageReader & reader) :
	m_stateIndex(0)
{
	// The name is read before the index; only the index needs zeroing first, since CrcString has
	// its own default.
	reader >> m_stateName;
	reader >> m_stateIndex;
}

void SetUiStateMessage::pack(MessageWriter & writer) const
{
	writer << m_stateName;
	writer << m_stateIndex;
}

// ======================================================================

AddZoneFlagMessage::AddZoneFlagMessage(uint32 const zoneFlag) :
	m_zoneFlag(zoneFlag)
{
}

// This message and RemoveZoneFlagMessage share one body, a single uint32 flag, so their bytes are
// alike.
AddZoneFlagMessage::AddZoneFlagMessage(MessageReader & reader) :
	m_zoneFlag(0)
{
	reader >> m_zoneFlag;
}

void AddZoneFlagMessage::pack(MessageWriter & writer) const
{
	writer << m_zoneFlag;
}

// ======================================================================

RemoveZoneFlagMessage::RemoveZoneFlagMessage(uint32 const zoneFlag) :
	m_zoneFlag(zoneFlag)
{
}

RemoveZoneFlagMessage::RemoveZoneFlagMessage(MessageReader & reader) :
	m_zoneFlag(0)
{
	reader >> m_zoneFlag;
}

void RemoveZoneFlagMessage::pack(MessageWriter & writer) const
{
	writer << m_zoneFlag;
}
