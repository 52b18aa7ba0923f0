/*
 * Tests clock synchronisation between a NetworkConnection and a loopback peer, with local time
 * driven by an InjectedClock. The fixture installs the engine around a counting message processor,
 * connects, and pumps updates until connected; tests then read and write raw frames on the peer
 * and check latency, offset and drops. The RemoteTimeSource tests call its methods directly with
 * chosen local times to check offset blending, stall handling, latency growth and clock wrap. The
 * last test checks that engine setup installs the processor and both time-sync handlers, and that
 * a reinstall adds no more handlers.
 */
#include "shared/core/CallChain.h"
#include "shared/message/MessageProcessor.h"
#include "shared/network/NetworkConnection.h"
#include "shared/network/RemoteTimeSource.h"
#include "shared/network/TimeSyncRequestMessage.h"
#include "shared/network/TimeSyncResponseMessage.h"
#include "shared/setup/SetupSharedEngine.h"

#include "testSupport/InjectedClock.h"
#include "testSupport/LoopbackPeer.h"
#include "testSupport/TestEngine.h"
#include "testSupport/ThrowingErrorHandler.h"
#include "testSupport/WireBytes.h"

#include <gtest/gtest.h>

namespace ClockSynchronisationTestNamespace
{
	// Frames read from the peer are checked against these type ids, derived from the message
	// names.
	uint32 const cs_request = wireTypeId("TimeSyncRequest");
	uint32 const cs_response = wireTypeId("TimeSyncResponse");

	// Counts each message before passing it on, so it is still handled; tests pump until the count
	// moves to know a frame was processed.
	class RecordingProcessor : public DefaultMessageProcessor
	{
	public:
		void process(std::shared_ptr<NetworkConnection> const & connection, MessageHandler * handler, unsigned char const * data, uint32 length) override
		{
			++calls;
			DefaultMessageProcessor::process(connection, handler, data, length);
		}

		int calls = 0;
	};

	// A connected connection and its peer, with the engine set up as the application sets it up.
	class ClockSynchronisationFixture : public ::testing::Test
	{
	protected:
		// The processor must exist before the install that takes it, and the engine is installed
		// before the connection is made.
		void SetUp() override
		{
			processor = new RecordingProcessor;
			SetupSharedEngine::Data data;
			data.messageProcessor = processor;
			TestEngine::installWithoutObjectSystems("", data);
			connection = std::make_shared<NetworkConnection>(settings);
			ASSERT_TRUE(connection->connect(NetworkAddress(cg_loopbackIpv4, server.getPort())));
			peer = server.accept();
			ASSERT_TRUE(peer);
			ASSERT_TRUE(pumpUntil([&] { return connection->isConnected(); }, [&] { connection->update(0.0f); }));
		}

		void TearDown() override
		{
			// The connection goes before the engine it was built on is removed, the reverse of
			// SetUp.
			connection.reset();
			SetupSharedEngine::remove();
		}

		// Moves the local clock in steps that do not count as a stall of the main loop.
		void advance(uint32 milliseconds)
		{
			while (milliseconds > 0)
			{
				// A step is at most 400 ms, so advance(1001) runs updates of 400, 400 and 201 ms.
				uint32 const step = milliseconds < 400 ? milliseconds : 400;
				clock.advanceMilliseconds(step);
				connection->update(step / 1000.0f);
				milliseconds -= step;
			}
		}

		WireFrame expectFrame(uint32 const type)
		{
			WireFrame frame;
			// Failures are recorded but not fatal, so the frame is returned even when empty or of
			// another type.
			EXPECT_TRUE(peer->receiveFrame(frame));
			EXPECT_EQ(frame.type, type);
			return frame;
		}

		ScopedThrowingErrorHandler errors;
		InjectedClock clock;
		RecordingProcessor * processor = nullptr;
		NetworkConnection::Settings settings;
		std::shared_ptr<NetworkConnection> connection;
		LoopbackServer server;
		std::unique_ptr<LoopbackPeer> peer;
	};
}

using namespace ClockSynchronisationTestNamespace;

TEST_F(ClockSynchronisationFixture, thePeerAnswersTheClientsRequest)
{
	// The injected clock starts at 1,000 ms.
	EXPECT_EQ(RemoteTimeSource::getLocalTime(), 1000u);
	WireFrame const request = expectFrame(cs_request);
	EXPECT_EQ(request.payload, WireBuilder().u32(1000).bytes());

	advance(200);
	// The response echoes client time 1000 with server time 51000; at local 1200 the round trip is
	// 200 and the offset is 51000 + 200 / 2 - 1200 = 49900.
	ASSERT_TRUE(peer->sendFrame(cs_response, WireBuilder().u32(1000).u32(51000).bytes()));
	EXPECT_TRUE(pumpUntil([&] { return connection->getRemoteTimeSource().isSynchronized(); }, [&] { connection->update(0.0f); }));
	EXPECT_EQ(connection->getLatency(), 200);
	EXPECT_EQ(connection->getRemoteTimeSource().getOffset(RemoteTimeSource::getLocalTime()), 49900);
	EXPECT_EQ(processor->calls, 1);

	// The next request follows once more than ten seconds have passed since the answer.
	advance(10000);
	WireFrame none;
	EXPECT_FALSE(peer->receiveFrame(none, 20));
	advance(1);
	WireFrame const second = expectFrame(cs_request);
	// 11201 is the local time: 1000 at start, then 200, 10000 and 1 ms of advances.
	EXPECT_EQ(second.payload, WireBuilder().u32(11201).bytes());
}

TEST_F(ClockSynchronisationFixture, theClientAnswersThePeersRequest)
{
	expectFrame(cs_request);
	advance(300);
	ASSERT_TRUE(peer->sendFrame(cs_request, WireBuilder().u32(777).bytes()));
	EXPECT_TRUE(pumpUntil([&] { return processor->calls == 1; }, [&] { connection->update(0.0f); }));
	WireFrame const response = expectFrame(cs_response);
	// The answer echoes the peer's 777 and adds the local time, 1000 + 300 = 1300.
	EXPECT_EQ(response.payload, WireBuilder().u32(777).u32(1300).bytes());
	EXPECT_TRUE(errors.warnings().empty());
}

TEST_F(ClockSynchronisationFixture, aSilentPeerIsDroppedAfterTwoMinutes)
{
	expectFrame(cs_request);
	clock.advanceMilliseconds(120000);
	connection->update(120.0f);
	// With the request unanswered, latency is the 120000 ms since it was sent; the connection
	// survives exactly two minutes and is dropped one millisecond later.
	EXPECT_EQ(connection->getLatency(), 120000);
	EXPECT_TRUE(connection->isConnected());
	clock.advanceMilliseconds(1);
	connection->update(0.001f);
	EXPECT_FALSE(connection->isConnected());
	EXPECT_TRUE(peer->waitForClose());
}

TEST_F(ClockSynchronisationFixture, aResponseThatEndsEarlyIsNotTaken)
{
	expectFrame(cs_request);
	advance(100);
	// Six payload bytes instead of eight: the handler warns, takes nothing and leaves the request
	// pending.
	ASSERT_TRUE(peer->sendFrame(cs_response, WireBuilder().u32(1000).u16(5).bytes()));
	EXPECT_TRUE(pumpUntil([&] { return processor->calls == 1; }, [&] { connection->update(0.0f); }));
	EXPECT_FALSE(connection->getRemoteTimeSource().isSynchronized());
	EXPECT_TRUE(connection->getRemoteTimeSource().isRequestPending());
	ASSERT_EQ(errors.warnings().size(), 1u);
	EXPECT_NE(errors.warnings()[0].find("MessageHandlerTimeSyncResponse: read past end of message"), std::string::npos) << errors.warnings()[0];
}

TEST(RemoteTimeSource, firstResponseSetsTheOffsetAtOnce)
{
	InjectedClock clock;
	RemoteTimeSource source;
	EXPECT_TRUE(source.isRequestDue(1000));
	source.onRequestSent(1000);
	EXPECT_FALSE(source.isRequestDue(1000));
	source.update(1200);
	source.onResponse(1000, 51000, 1200);
	// The same arithmetic as the connected test: round trip 1200 - 1000, offset 51000 + 100 -
	// 1200.
	EXPECT_EQ(source.getRoundTripTime(), 200);
	EXPECT_EQ(source.getOffset(1200), 49900);
	EXPECT_FALSE(source.isRequestPending());
}

TEST(RemoteTimeSource, aNewMeasurementBlendsInOverFiveSeconds)
{
	InjectedClock clock;
	RemoteTimeSource source;
	uint32 const start = RemoteTimeSource::getLocalTime();
	source.onRequestSent(start);
	source.onResponse(start, start, start);
	EXPECT_EQ(source.getOffset(start), 0);

	uint32 const later = start + 100;
	source.onRequestSent(later);
	// Round trip 0, measured offset 1,000.
	source.onResponse(later, later + 1000, later);
	EXPECT_EQ(source.getOffset(later), 0);
	// The estimate moves linearly from the old offset 0 to the new 1000 over 5000 ms, so halfway
	// it is 500, and it holds at 1000 afterwards.
	EXPECT_EQ(source.getOffset(later + 2500), 500);
	EXPECT_EQ(source.getOffset(later + 5000), 1000);
	EXPECT_EQ(source.getOffset(later + 9000), 1000);
}

TEST(RemoteTimeSource, aStallDiscardsTheNextResponse)
{
	InjectedClock clock;
	RemoteTimeSource source;
	uint32 const start = RemoteTimeSource::getLocalTime();
	source.update(start);
	source.onRequestSent(start);
	source.onResponse(start, start + 10, start + 80);
	source.onRequestSent(start + 100);
	// The 700 ms gap since the last update counts as a stall, so the response that follows is
	// dropped: round trip stays 80 and no blend starts, hence equal offsets at 9000 and 9001.
	source.update(start + 700);
	source.onResponse(start + 100, start + 99999, start + 700);
	EXPECT_EQ(source.getRoundTripTime(), 80);
	EXPECT_EQ(source.getOffset(start + 9000), source.getOffset(start + 9001));
	EXPECT_FALSE(source.isRequestPending());
}

TEST(RemoteTimeSource, latencyGrowsWithAnUnansweredRequestAndTheClockNeverReadsZero)
{
	InjectedClock clock;
	RemoteTimeSource source;
	source.onRequestSent(1000);
	source.onResponse(1000, 1000, 1080);
	source.onRequestSent(2000);
	// Latency is the larger of the last round trip, 80, and the time the pending request has
	// waited: 32000 - 2000 = 30000, but at 2010 only 10.
	EXPECT_EQ(source.getLatency(32000), 30000);
	EXPECT_EQ(source.getLatency(2010), 80);

	// Ticks here are millionths of a millisecond; a reading of zero is reported as 1.
	clock.setTicks(0);
	EXPECT_EQ(RemoteTimeSource::getLocalTime(), 1u);
	// Milliseconds wrap after about 49.7 days.
	clock.setTicks((0x100000000ull + 5) * 1000000ull);
	EXPECT_EQ(RemoteTimeSource::getLocalTime(), 5u);
}

TEST(RemoteTimeSource, hostileOffsetsStayDefined)
{
	RemoteTimeSource source;
	source.onRequestSent(0);
	// Offsets at both ends of the int32 range, so the blend between them must not overflow.
	source.onResponse(0, 0x80000000u, 0);
	source.onRequestSent(10);
	source.onResponse(10, 0x7FFFFFF0u, 10);
	// Halfway through the blend the estimate lies between the two ends.
	int32 const offset = source.getOffset(2510);
	EXPECT_LE(offset, 0x7FFFFFE6);
	EXPECT_GE(offset, INT32_MIN);
}

TEST(SetupSharedEngine, installsTheMessageProcessorAndTheClockHandlers)
{
	ScopedThrowingErrorHandler errors;
	TestEngine::installWithoutObjectSystems();
	EXPECT_NE(dynamic_cast<DefaultMessageProcessor *>(MessageProcessor::getInstance()), nullptr);
	NetworkConnection::Settings const settings;
	auto const connection = std::make_shared<NetworkConnection>(settings);
	ASSERT_NE(connection->findHandler(TimeSyncRequestMessage::getStaticType()), nullptr);
	EXPECT_STREQ(connection->findHandler(TimeSyncRequestMessage::getStaticType())->getName(), "MessageHandlerTimeSyncRequest");
	EXPECT_STREQ(connection->findHandler(TimeSyncResponseMessage::getStaticType())->getName(), "MessageHandlerTimeSyncResponse");
	SetupSharedEngine::remove();
	EXPECT_EQ(MessageProcessor::getInstance(), nullptr);

	// A reinstall keeps the handlers it already has.
	TestEngine::installWithoutObjectSystems();
	// Two entries, one per time-sync message, as before the reinstall.
	EXPECT_EQ(NetworkConnection::getHandlerMap().size(), 2u);
	SetupSharedEngine::remove();
}
