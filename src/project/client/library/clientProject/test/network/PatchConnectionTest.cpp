/*
 * Tests of the patch connection against the fixture's loopback server. A Recorder subscribes to
 * the patch events through the fixture's owner and turns each event into a log line. The first
 * test sends a file request, feeds back a response and three parts, and checks that the events
 * arrive in wire order with their bytes. The second test sends frames with no subscriber attached
 * and checks that every byte is still read without a warning. It also checks that a connection
 * with no owner has the same two handlers.
 */
#include "ConnectionTestSupport.h"

#include "shared/message/FileTransferMessages.h"
#include "shared/network/PatchConnection.h"

using namespace ConnectionTestSupportNamespace;

namespace PatchConnectionTestNamespace
{
	// Writes down the patch events as lines, with the bytes of every part.
	class Recorder
	{
	public:
		explicit Recorder(EventContextOwner & owner)
		{
			PatchConnection::Events::receivedFile().subscribe(owner, this, &Recorder::onReceivedFile);
			PatchConnection::Events::receivedFilePart().subscribe(owner, this, &Recorder::onReceivedFilePart);
		}

		void onReceivedFile(CrcString const & fileName, int32 const fileSize)
		{
			log.push_back("ReceivedFileEvent(" + fileName.getStdString() + "," + std::to_string(fileSize) + ")");
		}

		void onReceivedFilePart(CrcString const & fileName, int32 const partIndex, uint8 const * const data, uint32 const byteCount)
		{
			log.push_back("ReceivedFilePartEvent(" + fileName.getStdString() + "," + std::to_string(partIndex) + "," + std::to_string(byteCount) + ")");
			// A zero byte count stores an empty string without reading data, so parts stays one to
			// one with the part lines in log.
			parts.push_back(byteCount ? std::string(reinterpret_cast<char const *>(data), byteCount) : std::string());
		}

		std::vector<std::string> log;
		std::vector<std::string> parts;
	};

	std::string filePart(std::string const & name, int32 const index, std::string const & bytes)
	{
		// Payload layout: name, 32-bit index, 16-bit length, then the raw bytes. The length is
		// cast to 16 bits, so keep bytes under 65536.
		return WireBuilder().str(name).u32(static_cast<uint32_t>(index)).u16(static_cast<uint16_t>(bytes.size())).raw(bytes).bytes();
	}
}

using namespace PatchConnectionTestNamespace;

TEST_F(ConnectionFixture, aFileRequestIsAnsweredByTheFileAndItsPartsInOrder)
{
	// The subscriptions exist before any frame can arrive, so no event is missed.
	Recorder recorder(*m_owner);
	std::shared_ptr<PatchConnection> const connection = std::make_shared<PatchConnection>(m_owner);
	EXPECT_FALSE(connection->getEncrypter());
	connect(*connection);

	connection->send(FileRequestMessage(CrcString("ios002.pak")));
	WireFrame request;
	ASSERT_TRUE(m_peer->receiveFrame(request));
	EXPECT_EQ(request.type, wireTypeId("FileRequest"));
	EXPECT_EQ(request.payload, WireBuilder().str("ios002.pak").bytes());

	std::string const first(300, 'a');
	std::string const last = "tail";
	// All four frames go out in one write, so the connection must split them itself. The 304 in
	// the response is 300 + 0 + 4, the sum of the parts.
	ASSERT_TRUE(m_peer->sendBytes(
		encodeWireFrame(wireTypeId("FileResponse"), WireBuilder().str("ios002.pak").u32(304).bytes())
		+ encodeWireFrame(wireTypeId("FilePart"), filePart("ios002.pak", 0, first))
		+ encodeWireFrame(wireTypeId("FilePart"), filePart("ios002.pak", 1, ""))
		+ encodeWireFrame(wireTypeId("FilePart"), filePart("ios002.pak", 2, last))));
	// Four entries means the file event plus all three parts.
	EXPECT_TRUE(pumpUntil([&] { return recorder.log.size() >= 4; }, [&] { connection->update(0.0f); }));

	EXPECT_EQ(recorder.log, (std::vector<std::string>{
		"ReceivedFileEvent(ios002.pak,304)",
		"ReceivedFilePartEvent(ios002.pak,0,300)",
		"ReceivedFilePartEvent(ios002.pak,1,0)",
		"ReceivedFilePartEvent(ios002.pak,2,4)",
	}));
	EXPECT_EQ(recorder.parts, (std::vector<std::string>{first, "", last}));
	EXPECT_TRUE(m_errors.warnings().empty());
}

TEST_F(ConnectionFixture, anOwnerThatNobodyListensToStillHasItsMessagesRead)
{
	std::shared_ptr<PatchConnection> const connection = std::make_shared<PatchConnection>(m_owner);
	connect(*connection);
	// The part is sent before its response, and nothing is subscribed to either.
	ASSERT_TRUE(m_peer->sendFrame(wireTypeId("FilePart"), filePart("x.pak", 0, "abc")));
	ASSERT_TRUE(m_peer->sendFrame(wireTypeId("FileResponse"), WireBuilder().str("x.pak").u32(3).bytes()));
	// 27 is the expected count of received bytes for both frames as encoded, so reaching it means
	// both were consumed.
	EXPECT_TRUE(pumpUntil([&] { return connection->getTrafficCounters(false).bytesReceived >= 27u; }, [&] { connection->update(0.0f); }));
	EXPECT_EQ(connection->getTrafficCounters(false).bytesReceived, 27u);
	// Every byte was read and nothing was reported.
	EXPECT_TRUE(m_errors.warnings().empty());
	EXPECT_TRUE(connection->isConnected());

	// A connection without any owner behaves the same.
	std::shared_ptr<PatchConnection> const ownerless = std::make_shared<PatchConnection>(std::shared_ptr<EventContextOwner>());
	EXPECT_FALSE(ownerless->getOwner());
	// Only the two file messages have handlers, so a user-auth message type is not found.
	EXPECT_EQ(PatchConnection::getHandlerMap().size(), 2u);
	EXPECT_TRUE(ownerless->findHandler(wireTypeId("FilePart")));
	EXPECT_TRUE(ownerless->findHandler(wireTypeId("FileResponse")));
	EXPECT_FALSE(ownerless->findHandler(wireTypeId("UserAuthenticateSuccess_0001")));
}
