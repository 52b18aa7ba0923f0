// The four mission requests, sent through the session's "SendMessageToZoneServiceEvent", as
// the zone server receives them on the loopback connection: each field in wire order, written
// out by hand.
#include "InitializedSessionFixture.h"

#include "shared/message/MissionMessages.h"

using namespace SessionTestKitNamespace;

TEST_F(InitializedSessionFixture, theMissionRequestsReachTheZoneServerFieldByField)
{
	makeModel();
	connect();
	uint32 const mission = wireTypeId("mission/hunt.mis");
	SendMessageToZoneServiceEvent::fire(*m_session, ActivateMissionMessage(mission, -2, true));
	SendMessageToZoneServiceEvent::fire(*m_session, BuyOffMissionIterationMessage(mission));
	SendMessageToZoneServiceEvent::fire(*m_session, BuyOffMissionTimerMessage(mission));
	SendMessageToZoneServiceEvent::fire(*m_session, CompleteMissionIterationMessage(mission));

	WireFrame frame;
	ASSERT_TRUE(m_peer->receiveFrame(frame));
	EXPECT_EQ(frame.type, wireTypeId("ActivateMission"));
	// Nine bytes: the mission, the choice, the single-player flag.
	EXPECT_EQ(frame.payload, WireBuilder().u32(mission).u32(0xFFFFFFFEu).u8(1).bytes());
	EXPECT_EQ(frame.payload.size(), 9u);
	for (char const * const name : {"BuyOffMissionIteration", "BuyOffMissionTimer", "CompleteMissionIteration"})
	{
		ASSERT_TRUE(m_peer->receiveFrame(frame)) << name;
		EXPECT_EQ(frame.type, wireTypeId(name));
		EXPECT_EQ(frame.payload, WireBuilder().u32(mission).bytes());
	}
}
