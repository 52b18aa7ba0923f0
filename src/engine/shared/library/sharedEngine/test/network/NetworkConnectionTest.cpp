/*
 * Drives NetworkConnection over real loopback sockets. A LoopbackPeer writes frames, each a type
 * id and a length-counted payload, and the traffic counts show 8 header bytes per frame. update()
 * dispatches the frames to RecordingHandlers that append to one shared log. The fixture installs a
 * DefaultMessageProcessor and the time sync handlers and builds a TestConnection with two
 * recording handlers. connectToPeer then brings the connection up, takes its clock request off the
 * peer and zeroes the counters, so each test starts connected and silent. The tests cover partial
 * and oversized frames, unknown types, the send limit, connect timing, handlers that disconnect or
 * free the connection, and encryption with a toy encrypter.
 */
#include "RawMessage.h"

#include "shared/core/CallChain.h"
#include "shared/message/MessageBase.h"
#include "shared/message/MessageHandler.h"
#include "shared/message/MessageProcessor.h"
#include "shared/message/MessageReader.h"
#include "shared/message/MessageValidator.h"
#include "shared/message/MessageWriter.h"
#include "shared/network/Encrypter.h"
#include "shared/network/MessageHandlerTimeSyncRequest.h"
#include "shared/network/MessageHandlerTimeSyncResponse.h"
#include "shared/network/NetworkConnection.h"

#include "testSupport/LoopbackPeer.h"
#include "testSupport/ThrowingErrorHandler.h"
#include "testSupport/WireBytes.h"

#include <gtest/gtest.h>

#include <functional>

namespace NetworkConnectionTestNamespace
{
	// Type id of the first frame a connection sends once connected; tests take it off the peer
	// before they look at anything else.
	uint32 const cs_timeSyncRequest = 0x0350DD62u;

	// One dispatch as a handler saw it: the handler's own type and every payload byte left in the
	// reader.
	struct Received
	{
		uint32 type;
		std::string payload;
	};

	MessageValidatorTrue ms_validator;

	// Records every payload it gets, then runs the test's action.
	class RecordingHandler : public MessageHandler
	{
	public:
		// The log is held by reference, so it must outlive every dispatch. In the fixture, all
		// handlers share one log, which keeps the order in which frames arrived.
		RecordingHandler(uint32 type, std::vector<Received> & log, bool encrypted = false) :
			MessageHandler("RecordingHandler", &ms_validator),
			m_type(type),
			m_log(log),
			m_encrypted(encrypted)
		{
		}

		bool isEncrypted() const override { return m_encrypted; }

		// Reads everything that remains, so the payload is the whole frame body. The entry is
		// logged before the action runs, so an action that disconnects or frees the connection
		// still leaves its record.
		void handle(NetworkConnection & connection, MessageReader & reader) override
		{
			std::string payload(reader.getBytesRemaining(), '\0');
			reader.read(payload.data(), payload.size());
			m_log.push_back(Received{m_type, payload});
			if (action)
				action(connection);
		}

		// Optional hook; when it is empty, handle only logs.
		std::function<void(NetworkConnection &)> action;

	private:
		uint32 const m_type;
		std::vector<Received> & m_log;
		bool const m_encrypted;
	};

	class TestConnection : public NetworkConnection
	{
	public:
		explicit TestConnection(Settings const & settings) : NetworkConnection(settings) {}

		// Handlers registered on this connection come first; any other type falls back to
		// NetworkConnection's own lookup.
		MessageHandler * findHandler(uint32 const type) const override
		{
			if (MessageHandler * const handler = MessageHandler::findHandler(handlers, type))
				return handler;
			return NetworkConnection::findHandler(type);
		}

		// These counts show how often each callback ran, which several tests require to stay at 0
		// or 1.
		void onConnected() override { ++connected; }
		void onConnectFailed() override { ++failed; }

		MessageHandlerMap handlers;
		int connected = 0;
		int failed = 0;
	};

	// Flips every bit and adds a marker byte, so the ciphertext's length differs from the plain one.
	class FlippingEncrypter : public Encrypter
	{
	public:
		// For example, "ab" becomes ~'a', ~'b', '#': three bytes from two.
		void encryptWithPublicKey(std::vector<unsigned char> const & source, std::vector<unsigned char> & destination) override
		{
			destination.clear();
			for (unsigned char const byte : source)
				destination.push_back(static_cast<unsigned char>(~byte));
			destination.push_back('#');
		}

		// Drops the last byte, whatever it holds, and flips the rest. An empty source gives an
		// empty result, since i + 1 < 0 never holds for size_t.
		void decryptWithPrivateKey(std::vector<unsigned char> const & source, std::vector<unsigned char> & destination) override
		{
			destination.clear();
			for (size_t i = 0; i + 1 < source.size(); ++i)
				destination.push_back(static_cast<unsigned char>(~source[i]));
		}
	};

	// A connection that handles "TestKnown" into the log, on one end of a socket pair whose
	// other end the peer holds, updated once so that it has connected.
	std::shared_ptr<TestConnection> makePairedConnection(NetworkConnection::Settings const & settings, std::vector<Received> & log, std::unique_ptr<LoopbackPeer> & peer)
	{
		// The connection gets its own handler map. If the socket pair cannot be made, peer stays
		// null and the connection is returned unattached, so callers must check peer.
		std::shared_ptr<TestConnection> const connection = std::make_shared<TestConnection>(settings);
		MessageHandler::registerHandler(connection->handlers, wireTypeId("TestKnown"), std::make_shared<RecordingHandler>(wireTypeId("TestKnown"), log));
		int otherEnd = -1;
		peer = LoopbackPeer::makePair(otherEnd);
		if (peer)
		{
			connection->attachConnectedSocket(otherEnd);
			// One update is enough for an adopted socket to count as connected.
			connection->update(0.0f);
		}
		return connection;
	}

	// Applies the same flip as FlippingEncrypter but adds no marker byte, for building and
	// checking ciphertext by hand.
	std::string flipped(std::string text)
	{
		for (char & byte : text)
			byte = static_cast<char>(~byte);
		return text;
	}

	class NetworkConnectionFixture : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			// A processor must be installed before frames can be dispatched; without one, they are
			// dropped with a warning.
			MessageProcessor::install(new DefaultMessageProcessor);
			MessageHandlerTimeSyncRequest::install();
			MessageHandlerTimeSyncResponse::install();
			// The connection is made before the handlers, because addHandler registers into the
			// connection's map.
			connection = std::make_shared<TestConnection>(settings);
			known = &addHandler(wireTypeId("TestKnown"));
			other = &addHandler(wireTypeId("TestOther"));
		}

		void TearDown() override
		{
			// The connection and its handlers are released first, while the installs from SetUp
			// are still in place. ExitChain::run then takes those installs down, so the next test
			// starts with no processor.
			connection.reset();
			ExitChain::run();
		}

		RecordingHandler & addHandler(uint32 const type, bool const encrypted = false)
		{
			auto const handler = std::make_shared<RecordingHandler>(type, received, encrypted);
			MessageHandler::registerHandler(connection->handlers, type, handler);
			return *handler;
		}

		// Connects to the loopback server, takes the clock request that follows and zeroes the counters.
		void connectToPeer()
		{
			ASSERT_TRUE(connection->connect(NetworkAddress(cg_loopbackIpv4, server.getPort())));
			peer = server.accept();
			ASSERT_TRUE(peer);
			// Updates are pumped until onConnected has run exactly once.
			ASSERT_TRUE(pumpUntil([&] { return connection->connected == 1; }, [&] { connection->update(0.0f); }));
			WireFrame request;
			ASSERT_TRUE(peer->receiveFrame(request));
			ASSERT_EQ(request.type, cs_timeSyncRequest);
			// Passing true zeroes the counters, so the clock request's bytes are counted in no
			// test.
			connection->getTrafficCounters(true);
		}

		void pumpUntilReceived(size_t const count)
		{
			// On failure, the message shows how many entries the log reached.
			EXPECT_TRUE(pumpUntil([&] { return received.size() >= count; }, [&] { connection->update(0.0f); })) << received.size() << " of " << count;
		}

		ScopedThrowingErrorHandler errors;
		NetworkConnection::Settings settings;
		std::shared_ptr<TestConnection> connection;
		std::vector<Received> received;
		RecordingHandler * known = nullptr;
		RecordingHandler * other = nullptr;
		LoopbackServer server;
		std::unique_ptr<LoopbackPeer> peer;
	};
}

using namespace NetworkConnectionTestNamespace;

TEST_F(NetworkConnectionFixture, twoFramesInOneWriteAreDispatchedInOrder)
{
	connectToPeer();
	// Both frames go out in a single write, so the connection must split them by their length
	// fields.
	ASSERT_TRUE(peer->sendBytes(encodeWireFrame(wireTypeId("TestKnown"), "first") + encodeWireFrame(wireTypeId("TestOther"), "second!")));
	pumpUntilReceived(2);
	// The received count checked further on is 12: 5 bytes for "first" plus 7 for "second!", with
	// no header bytes.
	ASSERT_EQ(received.size(), 2u);
	EXPECT_EQ(received[0].type, wireTypeId("TestKnown"));
	EXPECT_EQ(received[0].payload, "first");
	EXPECT_EQ(received[1].type, wireTypeId("TestOther"));
	EXPECT_EQ(received[1].payload, "second!");
	// Received counters count payloads only.
	EXPECT_EQ(connection->getTrafficCounters(false).bytesReceived, 12u);
	EXPECT_TRUE(errors.warnings().empty());
}

TEST_F(NetworkConnectionFixture, aFrameWrittenByteByByteIsDispatchedOnceComplete)
{
	connectToPeer();
	std::string const frame = encodeWireFrame(wireTypeId("TestKnown"), "slowly");
	// Each byte goes out in its own write, with updates in between, so the connection sees every
	// partial length of the frame before the last byte arrives.
	for (size_t i = 0; i < frame.size(); ++i)
	{
		ASSERT_TRUE(peer->sendBytes(frame.substr(i, 1)));
		if (i + 1 < frame.size())
		{
			// Give the byte time to arrive; nothing may be dispatched from a partial frame.
			pumpUntil([] { return false; }, [&] { connection->update(0.0f); }, 2);
			ASSERT_TRUE(received.empty()) << "dispatched after byte " << i;
		}
	}
	// Only the last byte completes the frame.
	pumpUntilReceived(1);
	ASSERT_EQ(received.size(), 1u);
	EXPECT_EQ(received[0].payload, "slowly");
}

TEST_F(NetworkConnectionFixture, anEmptyPayloadFrameIsDispatchedWithoutWaitingForMoreBytes)
{
	connectToPeer();
	// A zero-length payload is complete with its header alone, so the connection must not wait for
	// body bytes.
	ASSERT_TRUE(peer->sendBytes(encodeWireFrame(wireTypeId("TestKnown"), "")));
	pumpUntilReceived(1);
	ASSERT_EQ(received.size(), 1u);
	EXPECT_EQ(received[0].payload, "");

	// An empty frame followed by a non-empty one in the same write checks that the empty frame
	// does not swallow the next header.
	ASSERT_TRUE(peer->sendBytes(encodeWireFrame(wireTypeId("TestOther"), "") + encodeWireFrame(wireTypeId("TestKnown"), "x")));
	pumpUntilReceived(3);
	ASSERT_EQ(received.size(), 3u);
	EXPECT_EQ(received[1].type, wireTypeId("TestOther"));
	EXPECT_EQ(received[2].payload, "x");
	EXPECT_TRUE(errors.warnings().empty());
}

TEST_F(NetworkConnectionFixture, theLargestFrameThatFitsTheReceiveBufferIsDispatched)
{
	connectToPeer();
	// 262136 payload bytes plus 8 header bytes make 262144, which just fits the receive buffer.
	std::string const payload(262136, 'p');
	peer->queueBytes(encodeWireFrame(wireTypeId("TestKnown"), payload) + encodeWireFrame(wireTypeId("TestOther"), "after"));
	// The bytes are queued and pushed out between updates, so the connection drains the socket
	// while the peer is still writing.
	EXPECT_TRUE(pumpUntil([&] { return received.size() == 2; }, [&] { peer->sendQueued(); connection->update(0.0f); }));
	ASSERT_EQ(received.size(), 2u);
	EXPECT_EQ(received[0].payload.size(), 262136u);
	EXPECT_EQ(received[0].payload, payload);
	EXPECT_EQ(received[1].payload, "after");
	// A frame that exactly fills the buffer is not an error, and the frame after it is still read.
	EXPECT_TRUE(connection->isConnected());
}

TEST_F(NetworkConnectionFixture, oneByteMoreThanTheReceiveBufferDisconnects)
{
	connectToPeer();
	// 262137 + 8 is 262145 bytes, one more than the buffer holds, so this frame can never
	// complete.
	peer->queueBytes(encodeWireFrame(wireTypeId("TestKnown"), std::string(262137, 'p')));
	EXPECT_TRUE(pumpUntil([&] { return !connection->isConnected(); }, [&] { peer->sendQueued(); connection->update(0.0f); }));
	EXPECT_TRUE(received.empty());
	// The connection has closed its socket, and the peer sees the close.
	EXPECT_TRUE(peer->waitForClose());
	// No callback: owners poll.
	EXPECT_EQ(connection->failed, 0);
	// The drop leaves the connection neither connected nor connecting.
	EXPECT_FALSE(connection->isConnecting());
}

TEST_F(NetworkConnectionFixture, anUnknownTypeIsReportedWithThePeerAndTheNextFrameStillHandled)
{
	connectToPeer();
	// The unknown type goes ahead of a known one in the same write; the known frame being handled
	// shows the parser skips exactly the unknown frame and goes on.
	ASSERT_TRUE(peer->sendBytes(encodeWireFrame(0xDEADBEEFu, "who") + encodeWireFrame(wireTypeId("TestKnown"), "known")));
	pumpUntilReceived(1);
	ASSERT_EQ(received.size(), 1u);
	EXPECT_EQ(received[0].payload, "known");
	// Only "known", 5 bytes, counts as received; the 3 bytes of "who" do not.
	ASSERT_EQ(errors.warnings().size(), 1u);
	// The warning prints the type in lowercase hex, followed by the peer's address and port.
	std::string const expected = "NetworkConnection: received unknown message type 0xdeadbeef from address 127.0.0.1:" + std::to_string(server.getPort()) + ".";
	EXPECT_NE(errors.warnings()[0].find(expected), std::string::npos) << errors.warnings()[0];
	// The dropped frame is not counted.
	EXPECT_EQ(connection->getTrafficCounters(false).bytesReceived, 5u);
}

TEST_F(NetworkConnectionFixture, sendFramesMessagesAndCountsWholeFrames)
{
	connectToPeer();
	connection->send(RawMessage(wireTypeId("Outgoing"), "payload"));
	connection->send(RawMessage(wireTypeId("Empty"), ""));
	WireFrame frame;
	ASSERT_TRUE(peer->receiveFrame(frame));
	EXPECT_EQ(frame.type, wireTypeId("Outgoing"));
	EXPECT_EQ(frame.payload, "payload");
	ASSERT_TRUE(peer->receiveFrame(frame));
	EXPECT_EQ(frame.type, wireTypeId("Empty"));
	EXPECT_EQ(frame.payload, "");
	// Sent counts include whole frames: 7 + 8 for "Outgoing" and 8 for the empty frame, 23 in all.
	// The reset leaves 0.
	NetworkConnection::TrafficCounters const counters = connection->getTrafficCounters(true);
	EXPECT_EQ(counters.bytesSent, 15u + 8u);
	EXPECT_EQ(connection->getTrafficCounters(false).bytesSent, 0u);
}

TEST_F(NetworkConnectionFixture, aPeerThatNeverReadsIsDroppedWhenTheSendBufferPassesItsLimit)
{
	// With 16 KiB payloads, the 64 KiB limit is four messages' worth of unsent bytes.
	settings.sendBufferLimit = 64 * 1024;
	connectToPeer();
	std::string const payload(16 * 1024, 's');

	// A peer that reads takes far more than the limit, message by message.
	for (int i = 0; i < 32; ++i)
	{
		connection->send(RawMessage(wireTypeId("Outgoing"), payload));
		WireFrame frame;
		// Each message is read before the next one is sent, so all 32, 512 KiB in all, pass
		// without the buffer ever nearing the limit.
		EXPECT_TRUE(pumpUntil([&] { return peer->receiveFrame(frame, 0); }, [&] { connection->update(0.0f); }));
		EXPECT_EQ(frame.payload.size(), payload.size());
	}
	EXPECT_TRUE(connection->isConnected());
	EXPECT_TRUE(errors.warnings().empty());

	// One that stops reading fills the socket, then the buffer, then is dropped; the kernel's
	// own buffers take some megabytes first, so the bound is generous.
	int sends = 0;
	// The cap of 8192 sends, 128 MiB of payload, only stops the loop if the drop never comes; the
	// expectation that follows then fails.
	while (connection->isConnected() && sends < 8192)
	{
		connection->send(RawMessage(wireTypeId("Outgoing"), payload));
		++sends;
	}
	EXPECT_FALSE(connection->isConnected());
	ASSERT_EQ(errors.warnings().size(), 1u);
	// The warning names the peer and the configured limit.
	std::string const expected = "to address 127.0.0.1:" + std::to_string(server.getPort()) + ", more than the limit of 65536; disconnecting.";
	EXPECT_NE(errors.warnings()[0].find(expected), std::string::npos) << errors.warnings()[0];
	EXPECT_TRUE(peer->waitForClose());
}

TEST_F(NetworkConnectionFixture, aMessageSentWhileConnectingIsDroppedForGood)
{
	// connect returns true at once but only starts the attempt; the connection is connecting, not
	// connected.
	ASSERT_TRUE(connection->connect(NetworkAddress(cg_loopbackIpv4, server.getPort())));
	EXPECT_TRUE(connection->isConnecting());
	EXPECT_FALSE(connection->isConnected());
	// A message sent in this state is discarded, not queued for later.
	connection->send(RawMessage(wireTypeId("Early"), "too soon"));
	peer = server.accept();
	ASSERT_TRUE(peer);
	ASSERT_TRUE(pumpUntil([&] { return connection->connected == 1; }, [&] { connection->update(0.0f); }));
	EXPECT_FALSE(connection->isConnecting());

	WireFrame frame;
	// The first frame after connecting is the clock request, and nothing follows it, even after
	// another update.
	ASSERT_TRUE(peer->receiveFrame(frame));
	EXPECT_EQ(frame.type, cs_timeSyncRequest);
	connection->update(0.0f);
	EXPECT_FALSE(peer->receiveFrame(frame, 50));
	// The discard raises no information message either.
	EXPECT_TRUE(errors.informations().empty());
}

TEST_F(NetworkConnectionFixture, aRefusedConnectionIsReportedOnlyAfterTenSecondsOfUpdates)
{
	ASSERT_TRUE(connection->connect(NetworkAddress(cg_loopbackIpv4, LoopbackServer::findRefusingPort())));
	// Nine updates of one second each leave the failure unreported and the attempt still
	// connecting, even though the port refused at once.
	for (int second = 1; second < 10; ++second)
	{
		connection->update(1.0f);
		EXPECT_EQ(connection->failed, 0) << "after " << second << " s";
		EXPECT_TRUE(connection->isConnecting());
		EXPECT_FALSE(connection->isConnected());
	}
	// The tenth second reports the failure once; a further update does not report it again.
	connection->update(1.0f);
	EXPECT_EQ(connection->failed, 1);
	EXPECT_EQ(connection->connected, 0);
	EXPECT_FALSE(connection->isConnecting());
	connection->update(1.0f);
	EXPECT_EQ(connection->failed, 1);
}

TEST_F(NetworkConnectionFixture, aPeerThatClosesLeavesTheConnectionClosedWithoutCallbacks)
{
	connectToPeer();
	// A close by the peer ends the connection without calling onConnectFailed, and onConnected
	// stays at its single call.
	peer->close();
	EXPECT_TRUE(pumpUntil([&] { return !connection->isConnected(); }, [&] { connection->update(0.0f); }));
	EXPECT_EQ(connection->failed, 0);
	EXPECT_EQ(connection->connected, 1);

	// A later connect starts over.
	ASSERT_TRUE(connection->connect(NetworkAddress(cg_loopbackIpv4, server.getPort())));
	// The same object connects again, and onConnected runs a second time.
	peer = server.accept();
	ASSERT_TRUE(peer);
	EXPECT_TRUE(pumpUntil([&] { return connection->connected == 2; }, [&] { connection->update(0.0f); }));
}

TEST_F(NetworkConnectionFixture, aHandlerThatDisconnectsStopsThePump)
{
	connectToPeer();
	// The second frame arrives in the same write, yet disconnecting inside the first handler stops
	// dispatch; the extra update shows nothing was left pending.
	known->action = [](NetworkConnection & owner) { owner.disconnect(); };
	ASSERT_TRUE(peer->sendBytes(encodeWireFrame(wireTypeId("TestKnown"), "1") + encodeWireFrame(wireTypeId("TestOther"), "2")));
	pumpUntilReceived(1);
	connection->update(0.0f);
	ASSERT_EQ(received.size(), 1u);
	EXPECT_FALSE(connection->isConnected());
}

TEST_F(NetworkConnectionFixture, aHandlerThatReleasesItsConnectionDoesNotLeaveThePumpOnFreedMemory)
{
	connectToPeer();
	std::weak_ptr<TestConnection> const watcher = connection;
	// The fixture's pointer is the only owner, so resetting it inside handle destroys the
	// connection while its update is still running.
	known->action = [this](NetworkConnection &) { connection.reset(); };
	ASSERT_TRUE(peer->sendBytes(encodeWireFrame(wireTypeId("TestKnown"), "bye") + encodeWireFrame(wireTypeId("TestOther"), "still here")));
	// The update runs on the last owner's object; the handler lets that owner go mid-loop.
	EXPECT_TRUE(pumpUntil([&] { return !connection; }, [&] { connection->update(0.0f); }));
	// The expired weak pointer shows the object really is gone and was not kept alive by the
	// update.
	EXPECT_TRUE(watcher.expired());
	// The second frame may or may not be dispatched before the release, so only the first one is
	// checked.
	ASSERT_GE(received.size(), 1u);
	EXPECT_EQ(received[0].payload, "bye");
	// Destroying the connection closed its socket.
	EXPECT_TRUE(peer->waitForClose());
}

TEST_F(NetworkConnectionFixture, encryptedMessagesNeedAnEncrypterBothWays)
{
	connectToPeer();
	uint32 const secretType = wireTypeId("Secret");
	// This handler is marked encrypted, so frames of its type are expected to arrive encrypted.
	addHandler(secretType, true);

	// With no encrypter set, an encrypted send is refused with an information message. The marker
	// sent afterwards is the first frame the peer gets, which shows nothing went out for the
	// refused send.
	connection->send(RawMessage(secretType, "plain", true));
	ASSERT_EQ(errors.informations().size(), 1u);
	EXPECT_NE(errors.informations()[0].find("Tried to send encrypted message without an assigned encrypter."), std::string::npos);
	// The peer sends a ciphertext in the FlippingEncrypter form, which must not be dispatched
	// while there is no encrypter.
	ASSERT_TRUE(peer->sendFrame(secretType, flipped("hidden") + "#"));
	connection->send(RawMessage(wireTypeId("Marker"), ""));
	WireFrame frame;
	ASSERT_TRUE(peer->receiveFrame(frame));
	EXPECT_EQ(frame.type, wireTypeId("Marker"));
	// The second information message records that the incoming encrypted frame was refused.
	EXPECT_TRUE(pumpUntil([&] { return errors.informations().size() == 2; }, [&] { connection->update(0.0f); }));
	EXPECT_TRUE(received.empty());
	ASSERT_EQ(errors.informations().size(), 2u);
	char expected[128];
	snprintf(expected, sizeof(expected), "NetworkConnection: received encrypted message type 0x%08x with no encrypter set", secretType);
	EXPECT_NE(errors.informations()[1].find(expected), std::string::npos) << errors.informations()[1];

	connection->setEncrypter(std::make_shared<FlippingEncrypter>());
	// The counters are zeroed so the next figure covers only the encrypted send.
	connection->getTrafficCounters(true);
	connection->send(RawMessage(secretType, "plain", true));
	ASSERT_TRUE(peer->receiveFrame(frame));
	EXPECT_EQ(frame.type, secretType);
	// The length field holds the ciphertext's length.
	EXPECT_EQ(frame.payload, flipped("plain") + "#");
	// 8 header bytes plus 6 bytes of ciphertext: the five flipped bytes of "plain" and the '#'
	// marker.
	EXPECT_EQ(connection->getTrafficCounters(false).bytesSent, 8u + 6u);

	// The same ciphertext as before is now decrypted and reaches the handler as plain text.
	ASSERT_TRUE(peer->sendFrame(secretType, flipped("hidden") + "#"));
	pumpUntilReceived(1);
	ASSERT_EQ(received.size(), 1u);
	EXPECT_EQ(received[0].payload, "hidden");
}

TEST_F(NetworkConnectionFixture, aConnectionAdoptsOneEndOfASocketPair)
{
	int otherEnd = -1;
	std::unique_ptr<LoopbackPeer> const pairPeer = LoopbackPeer::makePair(otherEnd);
	ASSERT_TRUE(pairPeer);
	// An adopted socket skips connecting: the first update calls onConnected and sends the clock
	// request.
	connection->attachConnectedSocket(otherEnd);
	connection->update(0.0f);
	EXPECT_EQ(connection->connected, 1);
	WireFrame frame;
	ASSERT_TRUE(pairPeer->receiveFrame(frame));
	EXPECT_EQ(frame.type, cs_timeSyncRequest);
	ASSERT_TRUE(pairPeer->sendFrame(wireTypeId("TestKnown"), "paired"));
	pumpUntilReceived(1);
	ASSERT_EQ(received.size(), 1u);
	EXPECT_EQ(received[0].payload, "paired");
}

TEST_F(NetworkConnectionFixture, oneUpdateReceivesAtMost64TimesAndLeavesTheRestForTheNext)
{
	// A receive buffer that holds one empty frame, so that every frame takes a receive of its own.
	NetworkConnection::Settings oneFrame;
	oneFrame.receiveBufferSize = 8;
	std::unique_ptr<LoopbackPeer> pairPeer;
	std::shared_ptr<TestConnection> const small = makePairedConnection(oneFrame, received, pairPeer);
	ASSERT_TRUE(pairPeer);
	ASSERT_EQ(small->connected, 1);

	std::string frames;
	for (int i = 0; i < 100; ++i)
		frames += encodeWireFrame(wireTypeId("TestKnown"), "");
	// All 100 frames are written at once. The first update stops after 64 receives and 64
	// dispatches, and the second update takes the other 36.
	ASSERT_TRUE(pairPeer->sendBytes(frames));
	small->update(0.0f);
	EXPECT_EQ(received.size(), 64u);
	small->update(0.0f);
	EXPECT_EQ(received.size(), 100u);
	EXPECT_TRUE(small->isConnected());
}

TEST(NetworkConnection, withoutAMessageProcessorAFrameIsDroppedWithAWarning)
{
	ScopedThrowingErrorHandler errors;
	// ExitChain::run in earlier tests removed any processor, so none is installed here.
	ASSERT_EQ(MessageProcessor::getInstance(), nullptr);
	NetworkConnection::Settings const settings;
	std::vector<Received> received;
	std::unique_ptr<LoopbackPeer> pairPeer;
	std::shared_ptr<TestConnection> const connection = makePairedConnection(settings, received, pairPeer);
	ASSERT_TRUE(pairPeer);

	ASSERT_TRUE(pairPeer->sendFrame(wireTypeId("TestKnown"), "lost"));
	// The frame is read and dropped with a warning, and the connection stays up.
	EXPECT_TRUE(pumpUntil([&] { return !errors.warnings().empty(); }, [&] { connection->update(0.0f); }));
	char expected[128];
	snprintf(expected, sizeof(expected), "NetworkConnection: no MessageProcessor installed, message type 0x%08x dropped", wireTypeId("TestKnown"));
	EXPECT_TRUE(errors.hasWarningContaining(expected)) << (errors.warnings().empty() ? std::string() : errors.warnings()[0]);
	EXPECT_TRUE(received.empty());

	// The connection goes on: once a processor is installed, frames arrive.
	MessageProcessor::install(new DefaultMessageProcessor);
	// Only one entry arrives afterwards, so the dropped frame is gone for good and was not held
	// until a processor appeared.
	ASSERT_TRUE(pairPeer->sendFrame(wireTypeId("TestKnown"), "kept"));
	EXPECT_TRUE(pumpUntil([&] { return !received.empty(); }, [&] { connection->update(0.0f); }));
	ASSERT_EQ(received.size(), 1u);
	EXPECT_EQ(received[0].payload, "kept");
	// Takes the processor down again so later tests start without one.
	ExitChain::run();
}

TEST(NetworkConnection, mustBeOwnedByASharedPointer)
{
	ScopedThrowingErrorHandler errors;
	NetworkConnection::Settings const settings;
	// The connection is built on the stack, not through a shared pointer, so update's ownership
	// check ends with a fatal error.
	NetworkConnection connection(settings);
	EXPECT_FATAL(connection.update(0.0f), "NetworkConnection must be owned by a shared pointer");
}
