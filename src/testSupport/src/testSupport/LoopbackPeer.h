#ifndef INCLUDED_LoopbackPeer_H
#define INCLUDED_LoopbackPeer_H

#include "testSupport/WireBytes.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// Fake servers for network tests: plain blocking-with-time-out sockets on 127.0.0.1 that
// speak the protocol through WireBytes, never through the client's network code. Every wait
// is bounded by a time-out in real milliseconds; tests that time the client inject its clock.

// 127.0.0.1 as a number whose most significant byte is the first octet.
uint32_t const cg_loopbackIpv4 = 0x7F000001u;

class LoopbackPeer;

// A listening socket on 127.0.0.1 with a port chosen by the system.
class LoopbackServer
{
public:
	LoopbackServer();
	~LoopbackServer();
	LoopbackServer(LoopbackServer const &) = delete;
	LoopbackServer & operator=(LoopbackServer const &) = delete;

	// How long a server waits for a program's first connection: its start-up, under the
	// sanitizers on a loaded machine, can take many seconds before it connects.
	static int const cms_startUpMilliseconds = 60000;

	uint16_t getPort() const { return m_port; }
	// The next connection, or null when none arrives in time.
	std::unique_ptr<LoopbackPeer> accept(int timeoutMilliseconds = 5000);
	// The same, calling step between looks: a client on this thread connects only as it runs.
	std::unique_ptr<LoopbackPeer> acceptWhile(std::function<void()> const & step, int timeoutMilliseconds = 5000);
	// Stops listening: later connects to the port are refused.
	void close();

	// A port on 127.0.0.1 where nothing listens (it was bound and released again).
	static uint16_t findRefusingPort();

private:
	int m_socket;
	uint16_t m_port;
};

// One connected stream socket.
class LoopbackPeer
{
public:
	explicit LoopbackPeer(int socket);
	~LoopbackPeer();
	LoopbackPeer(LoopbackPeer const &) = delete;
	LoopbackPeer & operator=(LoopbackPeer const &) = delete;

	// A pair of connected stream sockets (AF_UNIX): this peer holds one end and hands the
	// other out, for code that adopts an already connected descriptor.
	static std::unique_ptr<LoopbackPeer> makePair(int & otherEnd);

	// Sends every byte (false when the other side is gone or it takes too long).
	bool sendBytes(std::string const & bytes, int timeoutMilliseconds = 5000);
	bool sendFrame(uint32_t type, std::string const & payload);
	// For more bytes than the socket takes while the test's own thread is the reader: queue
	// them, then offer the queue between the reader's updates. True once all are sent.
	void queueBytes(std::string const & bytes);
	bool sendQueued();
	// What has arrived, waiting up to the time-out for the first byte.
	std::string receiveAvailable(int timeoutMilliseconds);
	// Waits for exactly count bytes; false on time-out or close.
	bool receiveExactly(size_t count, std::string & bytes, int timeoutMilliseconds = 5000);
	// Waits until the received bytes hold the marker; everything received is returned.
	bool receiveUntil(std::string const & marker, std::string & bytes, int timeoutMilliseconds = 5000);
	// The next whole frame, decoded by WireFrameDecoder; false on time-out or close.
	bool receiveFrame(WireFrame & frame, int timeoutMilliseconds = 5000);
	// True when the other side has closed within the time-out (pending bytes are discarded).
	bool waitForClose(int timeoutMilliseconds = 5000);

	// Closes with a reset instead of an orderly shutdown.
	void abort();
	void close();
	bool isOpen() const { return m_socket >= 0; }
	int getSocket() const { return m_socket; }

private:
	int m_socket;
	WireFrameDecoder m_decoder;
	std::string m_queue;
	size_t m_queueSent = 0;
};

// Calls step until done answers true or the time-out passes; short real pauses between
// calls let loopback traffic arrive. Answers done's last answer.
bool pumpUntil(std::function<bool()> const & done, std::function<void()> const & step, int timeoutMilliseconds = 5000);

#endif
