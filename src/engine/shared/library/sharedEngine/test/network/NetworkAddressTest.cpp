/*
 * Checks how NetworkAddress turns into text and into its six-byte wire form, which MessageReader
 * reads and BufferedMessageWriter writes. It also checks how SocketLayer's non-blocking calls
 * behave against loopback peers. In the socket cases, receive, send, checkConnect and isOpen are
 * read together to tell a pending, finished, refused or closed socket apart. Polling goes through
 * pumpUntil, with checkConnect given a zero-second wait.
 */
#include "shared/message/BufferedMessageWriter.h"
#include "shared/message/MessageReader.h"
#include "shared/network/NetworkAddress.h"
#include "shared/network/SocketLayer.h"

#include "testSupport/LoopbackPeer.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <sys/socket.h>

TEST(NetworkAddress, texts)
{
	NetworkAddress const ipv4(0x0A010203u, 4050);
	EXPECT_EQ(ipv4.getFamily(), NetworkAddress::F_ipv4);
	EXPECT_EQ(ipv4.getAddressText(), "10.1.2.3");
	EXPECT_EQ(ipv4.getText(), "10.1.2.3:4050");
	EXPECT_EQ(ipv4.getAddressBytes()[0], 10);
	EXPECT_EQ(ipv4.getAddressBytes()[4], 0);

	unsigned char loopback[16] = {};
	loopback[15] = 1;
	// Sixteen bytes make an IPv6 address. Its text is eight zero-padded four-digit groups, and the
	// port follows after a plain colon, with no brackets.
	NetworkAddress const ipv6(loopback, 80);
	EXPECT_EQ(ipv6.getAddressText(), "0000:0000:0000:0000:0000:0000:0000:0001");
	EXPECT_EQ(ipv6.getText(), "0000:0000:0000:0000:0000:0000:0000:0001:80");

	// A default address has no family, yet it still prints as the all-zero IPv4 form with port 0.
	NetworkAddress const none;
	EXPECT_EQ(none.getFamily(), NetworkAddress::F_none);
	EXPECT_EQ(none.getAddressText(), "0.0.0.0");
	EXPECT_EQ(none.getText(), "0.0.0.0:0");
}

TEST(NetworkAddress, wireFormIsTheIpv4NumberAndThePort)
{
	ScopedThrowingErrorHandler errors;
	// The address number comes low byte first: 04 03 02 01 is 0x01020304, whose text is 1.2.3.4.
	// The port bytes 50 00 are 0x0050, which is 80.
	unsigned char const bytes[] = {0x04, 0x03, 0x02, 0x01, 0x50, 0x00};
	MessageReader reader("address", bytes, sizeof(bytes));
	NetworkAddress address;
	reader >> address;
	EXPECT_EQ(address.getFamily(), NetworkAddress::F_ipv4);
	EXPECT_EQ(address.getText(), "1.2.3.4:80");

	BufferedMessageWriter writer;
	writer << address;
	ASSERT_EQ(writer.getSize(), sizeof(bytes));
	EXPECT_EQ(memcmp(writer.getData(), bytes, sizeof(bytes)), 0);

	// Whatever the family, the first four address bytes travel.
	unsigned char mapped[16] = {10, 0, 0, 7};
	BufferedMessageWriter ipv6Writer;
	ipv6Writer << NetworkAddress(mapped, 9);
	// The first four bytes, 10, 0, 0, 7, go out reversed, as an IPv4 number would. The port 9
	// follows, low byte first.
	unsigned char const expected[] = {7, 0, 0, 10, 9, 0};
	ASSERT_EQ(ipv6Writer.getSize(), sizeof(expected));
	EXPECT_EQ(memcmp(ipv6Writer.getData(), expected, sizeof(expected)), 0);
}

TEST(SocketLayer, receiveClosesOnlyWhenThePeerHasClosed)
{
	int socket = -1;
	std::unique_ptr<LoopbackPeer> const peer = LoopbackPeer::makePair(socket);
	ASSERT_TRUE(peer);

	char buffer[16];
	// With nothing sent yet, receive gives a negative count but leaves the socket open, unlike the
	// zero count further on.
	EXPECT_LT(SocketLayer::receive(socket, buffer, sizeof(buffer)), 0);
	EXPECT_TRUE(SocketLayer::isOpen(socket));

	ASSERT_TRUE(peer->sendBytes("abc"));
	EXPECT_EQ(SocketLayer::receive(socket, buffer, sizeof(buffer)), 3);
	EXPECT_EQ(SocketLayer::send(socket, "xy", 2), 2);
	std::string echoed;
	EXPECT_TRUE(peer->receiveExactly(2, echoed));
	EXPECT_EQ(echoed, "xy");

	peer->close();
	// A zero count means the peer has closed, and receive then closes this side as well.
	EXPECT_EQ(SocketLayer::receive(socket, buffer, sizeof(buffer)), 0);
	EXPECT_FALSE(SocketLayer::isOpen(socket));
	// A closed socket finishes any check at once and has no peer.
	EXPECT_TRUE(SocketLayer::checkConnect(socket, 0.0f));
	EXPECT_EQ(SocketLayer::getPeerAddress(socket).getFamily(), NetworkAddress::F_none);
}

TEST(SocketLayer, connectsToALoopbackServerWithoutBlocking)
{
	LoopbackServer server;
	int socket = SocketLayer::connect(NetworkAddress(cg_loopbackIpv4, server.getPort()));
	ASSERT_TRUE(SocketLayer::isOpen(socket));
	std::unique_ptr<LoopbackPeer> const peer = server.accept();
	ASSERT_TRUE(peer);
	EXPECT_TRUE(pumpUntil([&] { return SocketLayer::checkConnect(socket, 0.0f); }, [] {}));
	EXPECT_TRUE(SocketLayer::isOpen(socket));
	EXPECT_EQ(SocketLayer::getPeerAddress(socket).getText(), "127.0.0.1:" + std::to_string(server.getPort()));

	// The peer goes away: sending ends in an error that closes the socket, never in a signal.
	peer->abort();
	std::string const block(65536, 'x');
	// Sends are repeated until the socket reports closed, because the failure shows on a send only
	// after the abort has reached this side.
	EXPECT_TRUE(pumpUntil([&] { return !SocketLayer::isOpen(socket); }, [&] { SocketLayer::send(socket, block.data(), static_cast<int>(block.size())); }));

	EXPECT_EQ(SocketLayer::connect(NetworkAddress()), -1);
}

TEST(SocketLayer, aRefusedConnectFinishesWithTheSocketClosed)
{
	int socket = SocketLayer::connect(NetworkAddress(cg_loopbackIpv4, LoopbackServer::findRefusingPort()));
	// A refused connect may already fail inside connect itself; then there is nothing left to
	// poll.
	if (!SocketLayer::isOpen(socket))
		return;
	// When checkConnect returns true, the attempt has finished, not necessarily succeeded; here it
	// finishes with the socket closed.
	EXPECT_TRUE(pumpUntil([&] { return SocketLayer::checkConnect(socket, 0.0f); }, [] {}));
	EXPECT_FALSE(SocketLayer::isOpen(socket));
}
