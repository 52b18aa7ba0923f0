// The two tutorial messages, sent through the session's "SendMessageToZoneServiceEvent", as
// the zone server receives them on the loopback connection: each field in wire order, written
// out by hand.
#include "InitializedSessionFixture.h"

#include "shared/player/tutorial/TutorialMessages.h"

using namespace SessionTestKitNamespace;

TEST_F(InitializedSessionFixture, theTutorialMessagesReachTheZoneServerFieldByField)
{
	makeModel();
	connect();
	SendMessageToZoneServiceEvent::fire(*m_session, TutorialAdvanceToNextStageMessage(CrcString("combat").getCrc(), CrcString("look").getCrc(), 1));
	SendMessageToZoneServiceEvent::fire(*m_session, TutorialEventOccurredMessage(0x80000001u));

	WireFrame frame;
	ASSERT_TRUE(m_peer->receiveFrame(frame));
	EXPECT_EQ(frame.type, wireTypeId("TutorialAdvanceToNextStage"));
	EXPECT_EQ(frame.payload, WireBuilder().u32(wireTypeId("combat")).u32(wireTypeId("look")).u32(1).bytes());
	ASSERT_TRUE(m_peer->receiveFrame(frame));
	EXPECT_EQ(frame.type, wireTypeId("TutorialEventOccurred"));
	EXPECT_EQ(frame.payload, WireBuilder().u32(0x80000001u).bytes());
}
