/*
 * Carries mission state and requests as fixed sequences of fields between zone server and client.
 * Each reading constructor takes its fields in the order that pack writes them. Progress messages
 * turn the timer start into elapsed seconds when packing and back into a local start when reading.
 * They do this through two helpers that clamp at the ends of the uint64 and int64 ranges instead
 * of wrapping. The three request subclasses share MissionRequestMessage's single CRC field.
 */
#include "shared/message/MissionMessages.h"

#include "shared/message/MessageReader.h"
#include "shared/message/MessageWriter.h"

#include <limits>

MissionProgressMessage::MissionProgressMessage(uint32 const missionCrc, int32 const iterationsCompleted, int32 const state, int32 const iterationChoiceIndex, Timestamp const & timerStart, uint32 const lootItemCrc) :
	m_missionCrc(missionCrc),
	m_iterationsCompleted(iterationsCompleted),
	m_state(state),
	m_iterationChoiceIndex(iterationChoiceIndex),
	m_timerStart(timerStart),
	m_lootItemCrc(lootItemCrc)
{
}

MissionProgressMessage::MissionProgressMessage(MessageReader & reader) :
	m_missionCrc(0),
	m_iterationsCompleted(0),
	m_state(0),
	m_iterationChoiceIndex(0),
	m_timerStart(),
	m_lootItemCrc(0)
{
	uint32 state = 0;
	int64 elapsedSeconds = 0;
	// The state is read as unsigned, so a negative state that pack sent as uint32 (-1 becomes
	// 0xFFFFFFFF) fails the range check below and leaves m_state at 0.
	reader >> m_missionCrc >> m_iterationsCompleted >> state >> m_iterationChoiceIndex >> elapsedSeconds >> m_lootItemCrc;
	if (state <= static_cast<uint32>(cms_highestState))
		m_state = static_cast<int32>(state);
	// The start is rebuilt on the reader's clock: with now at 1000 and 30 seconds sent, the start
	// is 970.
	m_timerStart = subtractSaturated(Timestamp::now(), elapsedSeconds);
}

void MissionProgressMessage::pack(MessageWriter & writer) const
{
	writer << m_missionCrc << m_iterationsCompleted << static_cast<uint32>(m_state) << m_iterationChoiceIndex << secondsSinceSaturated(m_timerStart, Timestamp::now()) << m_lootItemCrc;
}

Timestamp MissionProgressMessage::subtractSaturated(Timestamp const & time, int64 const elapsedSeconds)
{
	uint64 const seconds = time.getSecondsSinceEpoch();
	if (elapsedSeconds >= 0)
	{
		uint64 const back = static_cast<uint64>(elapsedSeconds);
		// A span longer than the seconds since the epoch clamps to 0, so seconds 10 with elapsed
		// 25 gives 0 rather than a wrapped value.
		return Timestamp(back > seconds ? 0 : seconds - back);
	}
	// A start after the time; the magnitude of the most negative span fits only unsigned.
	uint64 const ahead = static_cast<uint64>(-(elapsedSeconds + 1)) + 1;
	// room is how far the time can step forward before uint64 overflows; any larger step clamps to
	// the maximum.
	uint64 const room = std::numeric_limits<uint64>::max() - seconds;
	return Timestamp(ahead > room ? std::numeric_limits<uint64>::max() : seconds + ahead);
}

int64 MissionProgressMessage::secondsSinceSaturated(Timestamp const & start, Timestamp const & time)
{
	uint64 const from = start.getSecondsSinceEpoch();
	uint64 const to = time.getSecondsSinceEpoch();
	uint64 const largest = static_cast<uint64>(std::numeric_limits<int64>::max());
	if (to >= from)
		return to - from > largest ? std::numeric_limits<int64>::max() : static_cast<int64>(to - from);
	// A start after the time gives a negative span: from 100 and to 40 return -60, and a gap above
	// the int64 maximum clamps to the int64 minimum.
	return from - to > largest ? std::numeric_limits<int64>::min() : -static_cast<int64>(from - to);
}

// ======================================================================

DungeonMissionNavigationMessage::DungeonMissionNavigationMessage() = default;

DungeonMissionNavigationMessage::DungeonMissionNavigationMessage(MessageReader & reader)
{
	uint32 unused = 0;
	// The field is read and discarded so the stream ends up where it would after pack's zero.
	reader >> unused;
}

void DungeonMissionNavigationMessage::pack(MessageWriter & writer) const
{
	writer << static_cast<uint32>(0);
}

// ======================================================================

ActivateMissionMessage::ActivateMissionMessage(uint32 const missionCrc, int32 const iterationChoiceIndex, bool const singlePlayer) :
	m_missionCrc(missionCrc),
	m_iterationChoiceIndex(iterationChoiceIndex),
	m_singlePlayer(singlePlayer)
{
}

ActivateMissionMessage::ActivateMissionMessage(MessageReader & reader) :
	m_missionCrc(0),
	m_iterationChoiceIndex(0),
	m_singlePlayer(false)
{
	reader >> m_missionCrc >> m_iterationChoiceIndex >> m_singlePlayer;
}

void ActivateMissionMessage::pack(MessageWriter & writer) const
{
	writer << m_missionCrc << m_iterationChoiceIndex << m_singlePlayer;
}

// ======================================================================

MissionRequestMessage::MissionRequestMessage(uint32 const missionCrc) :
	m_missionCrc(missionCrc)
{
}

MissionRequestMessage::MissionRequestMessage(MessageReader & reader) :
	m_missionCrc(0)
{
	reader >> m_missionCrc;
}

void MissionRequestMessage::pack(MessageWriter & writer) const
{
	writer << m_missionCrc;
}
