/*
 * Test peers for socket code. LoopbackServer listens on a loopback TCP port chosen by the kernel
 * and hands out each accepted connection as a LoopbackPeer that owns its descriptor. Peer sends
 * and receives use non-blocking calls, waiting in poll until a deadline set per call. Frames are
 * encoded by encodeWireFrame and decoded through m_decoder, which keeps surplus bytes between
 * calls. pumpUntil steps the code under test on the same thread while a condition is awaited.
 */
#include "testSupport/LoopbackPeer.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace LoopbackPeerNamespace
{
	typedef std::chrono::steady_clock SteadyClock;

	// Clamped at 0, so a passed deadline polls without waiting.
	int remainingMilliseconds(SteadyClock::time_point const deadline)
	{
		auto const left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now()).count();
		return left > 0 ? static_cast<int>(left) : 0;
	}

	// Retries poll after EINTR with the full timeout. Any returned event counts, including error
	// or hang-up.
	bool waitFor(int const socket, short const events, int const timeoutMilliseconds)
	{
		pollfd poller;
		poller.fd = socket;
		poller.events = events;
		poller.revents = 0;
		int result;
		do
			result = ::poll(&poller, 1, timeoutMilliseconds);
		while (result < 0 && errno == EINTR);
		return result > 0;
	}

	int listenOnLoopback(uint16_t & port)
	{
		// SOCK_CLOEXEC keeps the descriptor out of child processes.
		int const descriptor = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
		if (descriptor < 0)
			return -1;
		int on = 1;
		setsockopt(descriptor, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
		sockaddr_in address;
		memset(&address, 0, sizeof(address));
		address.sin_family = AF_INET;
		address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
		// Port 0 lets the kernel pick a port, which getsockname then reads back.
		address.sin_port = 0;
		socklen_t length = sizeof(address);
		if (::bind(descriptor, reinterpret_cast<sockaddr *>(&address), sizeof(address)) != 0
			|| ::listen(descriptor, 16) != 0
			|| getsockname(descriptor, reinterpret_cast<sockaddr *>(&address), &length) != 0)
		{
			::close(descriptor);
			return -1;
		}
		port = ntohs(address.sin_port);
		return descriptor;
	}
}

using namespace LoopbackPeerNamespace;

LoopbackServer::LoopbackServer() :
	m_socket(-1),
	m_port(0)
{
	// On failure the socket stays -1 and the port stays 0, so accept returns null.
	m_socket = listenOnLoopback(m_port);
}

LoopbackServer::~LoopbackServer()
{
	close();
}

std::unique_ptr<LoopbackPeer> LoopbackServer::accept(int const timeoutMilliseconds)
{
	if (m_socket < 0 || !waitFor(m_socket, POLLIN, timeoutMilliseconds))
		return nullptr;
	int const descriptor = ::accept4(m_socket, nullptr, nullptr, SOCK_CLOEXEC);
	if (descriptor < 0)
		return nullptr;
	return std::make_unique<LoopbackPeer>(descriptor);
}

void LoopbackServer::close()
{
	if (m_socket >= 0)
		::close(m_socket);
	m_socket = -1;
}

// Binds a free port and closes it at once, so connecting there is refused until something else
// takes it. Returns 0 if listening failed.
uint16_t LoopbackServer::findRefusingPort()
{
	uint16_t port = 0;
	int const descriptor = listenOnLoopback(port);
	if (descriptor >= 0)
		::close(descriptor);
	return port;
}

LoopbackPeer::LoopbackPeer(int const socket) :
	m_socket(socket),
	m_decoder()
{
}

LoopbackPeer::~LoopbackPeer()
{
	close();
}

// The caller owns otherEnd and must close it; it is -1 when the pair could not be made.
std::unique_ptr<LoopbackPeer> LoopbackPeer::makePair(int & otherEnd)
{
	int descriptors[2];
	otherEnd = -1;
	if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, descriptors) != 0)
		return nullptr;
	otherEnd = descriptors[1];
	return std::make_unique<LoopbackPeer>(descriptors[0]);
}

bool LoopbackPeer::sendBytes(std::string const & bytes, int const timeoutMilliseconds)
{
	// The deadline covers the whole send, not each call.
	SteadyClock::time_point const deadline = SteadyClock::now() + std::chrono::milliseconds(timeoutMilliseconds);
	size_t sent = 0;
	while (m_socket >= 0 && sent < bytes.size())
	{
		ssize_t const result = ::send(m_socket, bytes.data() + sent, bytes.size() - sent, MSG_DONTWAIT | MSG_NOSIGNAL);
		if (result > 0)
		{
			sent += static_cast<size_t>(result);
			continue;
		}
		// A real error fails at once; a would-block (or a 0 result) waits for the socket to be
		// writable.
		if (result < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
			return false;
		if (!waitFor(m_socket, POLLOUT, remainingMilliseconds(deadline)))
			return false;
	}
	return sent == bytes.size();
}

bool LoopbackPeer::sendFrame(uint32_t const type, std::string const & payload)
{
	return sendBytes(encodeWireFrame(type, payload));
}

void LoopbackPeer::queueBytes(std::string const & bytes)
{
	m_queue += bytes;
}

// Never waits. It sends what the kernel takes now, and on false the unsent rest stays queued for
// the next call.
bool LoopbackPeer::sendQueued()
{
	while (m_socket >= 0 && m_queueSent < m_queue.size())
	{
		ssize_t const result = ::send(m_socket, m_queue.data() + m_queueSent, m_queue.size() - m_queueSent, MSG_DONTWAIT | MSG_NOSIGNAL);
		if (result <= 0)
			break;
		m_queueSent += static_cast<size_t>(result);
	}
	if (m_queueSent < m_queue.size())
		return false;
	m_queue.clear();
	m_queueSent = 0;
	return true;
}

std::string LoopbackPeer::receiveAvailable(int const timeoutMilliseconds)
{
	std::string bytes;
	// Waits only for the first bytes, then drains what is already there. The result can be part of
	// a message.
	if (m_socket < 0 || !waitFor(m_socket, POLLIN, timeoutMilliseconds))
		return bytes;
	char buffer[65536];
	for (;;)
	{
		ssize_t const result = ::recv(m_socket, buffer, sizeof(buffer), MSG_DONTWAIT);
		if (result <= 0)
			break;
		bytes.append(buffer, static_cast<size_t>(result));
	}
	return bytes;
}

bool LoopbackPeer::receiveExactly(size_t const count, std::string & bytes, int const timeoutMilliseconds)
{
	SteadyClock::time_point const deadline = SteadyClock::now() + std::chrono::milliseconds(timeoutMilliseconds);
	bytes.clear();
	char buffer[65536];
	while (m_socket >= 0 && bytes.size() < count)
	{
		if (!waitFor(m_socket, POLLIN, remainingMilliseconds(deadline)))
			return false;
		// Never reads past count, so any later bytes stay in the socket.
		size_t const wanted = count - bytes.size() < sizeof(buffer) ? count - bytes.size() : sizeof(buffer);
		ssize_t const result = ::recv(m_socket, buffer, wanted, MSG_DONTWAIT);
		// A 0 result means the other end closed. A negative result loops back to poll.
		if (result == 0)
			return false;
		if (result > 0)
			bytes.append(buffer, static_cast<size_t>(result));
	}
	return bytes.size() == count;
}

bool LoopbackPeer::receiveUntil(std::string const & marker, std::string & bytes, int const timeoutMilliseconds)
{
	SteadyClock::time_point const deadline = SteadyClock::now() + std::chrono::milliseconds(timeoutMilliseconds);
	bytes.clear();
	char buffer[4096];
	// Bytes after the marker stay in bytes and are not kept for the next call.
	while (m_socket >= 0 && bytes.find(marker) == std::string::npos)
	{
		if (!waitFor(m_socket, POLLIN, remainingMilliseconds(deadline)))
			return false;
		ssize_t const result = ::recv(m_socket, buffer, sizeof(buffer), MSG_DONTWAIT);
		if (result == 0)
			return false;
		if (result > 0)
			bytes.append(buffer, static_cast<size_t>(result));
	}
	return bytes.find(marker) != std::string::npos;
}

bool LoopbackPeer::receiveFrame(WireFrame & frame, int const timeoutMilliseconds)
{
	SteadyClock::time_point const deadline = SteadyClock::now() + std::chrono::milliseconds(timeoutMilliseconds);
	char buffer[65536];
	// The decoder is asked first, so a frame already buffered is returned without touching the
	// socket.
	while (!m_decoder.next(frame))
	{
		if (m_socket < 0 || !waitFor(m_socket, POLLIN, remainingMilliseconds(deadline)))
			return false;
		ssize_t const result = ::recv(m_socket, buffer, sizeof(buffer), MSG_DONTWAIT);
		if (result == 0)
			return false;
		if (result > 0)
			m_decoder.append(std::string(buffer, static_cast<size_t>(result)));
	}
	return true;
}

bool LoopbackPeer::waitForClose(int const timeoutMilliseconds)
{
	SteadyClock::time_point const deadline = SteadyClock::now() + std::chrono::milliseconds(timeoutMilliseconds);
	char buffer[65536];
	while (m_socket >= 0)
	{
		if (!waitFor(m_socket, POLLIN, remainingMilliseconds(deadline)))
			return false;
		ssize_t const result = ::recv(m_socket, buffer, sizeof(buffer), MSG_DONTWAIT);
		// End of stream or a hard error counts as closed. Any data still arriving is read and
		// discarded.
		if (result == 0 || (result < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR))
			return true;
	}
	return true;
}

void LoopbackPeer::abort()
{
	if (m_socket < 0)
		return;
	linger option;
	option.l_onoff = 1;
	option.l_linger = 0;
	// A zero linger makes close reset the connection rather than end it in order.
	setsockopt(m_socket, SOL_SOCKET, SO_LINGER, &option, sizeof(option));
	close();
}

void LoopbackPeer::close()
{
	if (m_socket >= 0)
		::close(m_socket);
	m_socket = -1;
}

// done is checked before each step and once more when the deadline passes. The 1 ms sleep happens
// only when the step did not finish the wait.
bool pumpUntil(std::function<bool()> const & done, std::function<void()> const & step, int const timeoutMilliseconds)
{
	SteadyClock::time_point const deadline = SteadyClock::now() + std::chrono::milliseconds(timeoutMilliseconds);
	for (;;)
	{
		if (done())
			return true;
		if (SteadyClock::now() >= deadline)
			return done();
		step();
		if (!done())
			std::this_thread::sleep_for(std::chrono::milliseconds(1));
	}
}

std::unique_ptr<LoopbackPeer> LoopbackServer::acceptWhile(std::function<void()> const & step, int const timeoutMilliseconds)
{
	std::unique_ptr<LoopbackPeer> peer;
	pumpUntil([&] {
		// accept(0) polls without waiting. Once a peer is accepted it is kept, and done stays
		// true.
		if (!peer)
			peer = accept(0);
		return peer != nullptr;
	}, step, timeoutMilliseconds);
	return peer;
}
