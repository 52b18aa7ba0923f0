#ifndef INCLUDED_MissionMessages_H
#define INCLUDED_MissionMessages_H

#include "shared/core/Types.h"
#include "shared/message/MessageBase.h"
#include "shared/time/Timestamp.h"

class MessageReader;
class MessageWriter;

// What the zone server says of the player's missions, and what the client asks of them.

// ======================================================================

// The progress of one mission. Only the time since the mission's timer started travels, so
// the two clocks never meet: reading turns it into a start on the local clock, packing back
// into the time since that start.
class MissionProgressMessage : public MessageBase
{
	MESSAGE_TYPE("MissionProgress")

public:
	// States above this read as 0 (idle).
	static int32 const cms_highestState = 4;

	MissionProgressMessage(uint32 missionCrc, int32 iterationsCompleted, int32 state, int32 iterationChoiceIndex, Timestamp const & timerStart, uint32 lootItemCrc);
	explicit MissionProgressMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getMissionCrc() const { return m_missionCrc; }
	int32 getNumberOfIterationsCompleted() const { return m_iterationsCompleted; }
	int32 getState() const { return m_state; }
	int32 getIterationChoiceIndex() const { return m_iterationChoiceIndex; }
	Timestamp const & getTimerStart() const { return m_timerStart; }
	uint32 getLootItemCrc() const { return m_lootItemCrc; }

	// The time that many seconds before the given one, held at the ends of the calendar's
	// range instead of wrapping round: a span the server got wrong cannot make a start far
	// in the future out of one far in the past.
	static Timestamp subtractSaturated(Timestamp const & time, int64 elapsedSeconds);
	// The seconds from the start to the time, held within the wire's signed range.
	static int64 secondsSinceSaturated(Timestamp const & start, Timestamp const & time);

private:
	uint32 m_missionCrc;
	int32 m_iterationsCompleted;
	int32 m_state;
	int32 m_iterationChoiceIndex;
	Timestamp m_timerStart;
	uint32 m_lootItemCrc;
};

// ======================================================================

// Asks the heads-up display to lead the player to the dungeon's mission; its one field carries
// nothing.
class DungeonMissionNavigationMessage : public MessageBase
{
	MESSAGE_TYPE("DungeonMissionNavigation")

public:
	DungeonMissionNavigationMessage();
	explicit DungeonMissionNavigationMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;
};

// ======================================================================

// Starts a mission with the iteration choice the player picked; the flag asks for a game of
// the player alone.
class ActivateMissionMessage : public MessageBase
{
	MESSAGE_TYPE("ActivateMission")

public:
	ActivateMissionMessage(uint32 missionCrc, int32 iterationChoiceIndex, bool singlePlayer);
	explicit ActivateMissionMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getMissionCrc() const { return m_missionCrc; }
	int32 getIterationChoiceIndex() const { return m_iterationChoiceIndex; }
	bool isSinglePlayer() const { return m_singlePlayer; }

private:
	uint32 m_missionCrc;
	int32 m_iterationChoiceIndex;
	bool m_singlePlayer;
};

// ======================================================================

// The requests that name only the mission (the CRC of its template's file name).
class MissionRequestMessage : public MessageBase
{
public:
	void pack(MessageWriter & writer) const override;

	uint32 getMissionCrc() const { return m_missionCrc; }

protected:
	explicit MissionRequestMessage(uint32 missionCrc);
	explicit MissionRequestMessage(MessageReader & reader);

private:
	uint32 m_missionCrc;
};

// Buys off a whole iteration of an idle mission with a dungeon.
class BuyOffMissionIterationMessage : public MissionRequestMessage
{
	MESSAGE_TYPE("BuyOffMissionIteration")

public:
	explicit BuyOffMissionIterationMessage(uint32 missionCrc) : MissionRequestMessage(missionCrc) {}
	explicit BuyOffMissionIterationMessage(MessageReader & reader) : MissionRequestMessage(reader) {}
};

// Buys off the running iteration's timer.
class BuyOffMissionTimerMessage : public MissionRequestMessage
{
	MESSAGE_TYPE("BuyOffMissionTimer")

public:
	explicit BuyOffMissionTimerMessage(uint32 missionCrc) : MissionRequestMessage(missionCrc) {}
	explicit BuyOffMissionTimerMessage(MessageReader & reader) : MissionRequestMessage(reader) {}
};

// Completes the iteration that is ready for completion.
class CompleteMissionIterationMessage : public MissionRequestMessage
{
	MESSAGE_TYPE("CompleteMissionIteration")

public:
	explicit CompleteMissionIterationMessage(uint32 missionCrc) : MissionRequestMessage(missionCrc) {}
	explicit CompleteMissionIterationMessage(MessageReader & reader) : MissionRequestMessage(reader) {}
};

#endif
