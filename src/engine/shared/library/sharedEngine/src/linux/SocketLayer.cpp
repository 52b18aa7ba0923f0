/*
 * Wraps non-blocking TCP client sockets as plain descriptors, with cms_closed marking a shut one.
 * connect starts a connection and returns at once; checkConnect is then polled until it reports
 * the attempt finished, and isOpen tells success from failure. Send and receive never block, and
 * any method that meets a hard error closes the socket through the reference it was given, so the
 * caller's own variable shows the change.
 */
#include "shared/network/SocketLayer.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace SocketLayerNamespace
{
	// Seconds a connection stays idle before the first keep-alive probe.
	int const cms_keepAliveIdleSeconds = 30;

	bool isWouldBlock(int const error)
	{
		return error == EAGAIN || error == EWOULDBLOCK;
	}
}

int SocketLayer::connect(NetworkAddress const & address)
{
	int domain;
	// Only these two address families map to a socket domain; any other gives a closed socket
	// without opening one.
	if (address.getFamily() == NetworkAddress::F_ipv6)
		domain = AF_INET6;
	else if (address.getFamily() == NetworkAddress::F_ipv4)
		domain = AF_INET;
	else
		return cms_closed;

	int descriptor = ::socket(domain, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
	if (descriptor < 0)
		return cms_closed;

	// Results are not checked: each only tunes the connection. Broken pipes are handled per
	// send (MSG_NOSIGNAL) as well as by the ignored signal.
	int on = 1;
	// Non-blocking mode makes the connect below return EINPROGRESS instead of waiting.
	ioctl(descriptor, FIONBIO, &on);
	setsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
	setsockopt(descriptor, SOL_SOCKET, SO_KEEPALIVE, &on, sizeof(on));
	int idle = SocketLayerNamespace::cms_keepAliveIdleSeconds;
	setsockopt(descriptor, IPPROTO_TCP, TCP_KEEPIDLE, &idle, sizeof(idle));

	sockaddr_storage storage;
	// Zeroing leaves every field not set below, such as the IPv6 flow and scope, at zero.
	memset(&storage, 0, sizeof(storage));
	socklen_t length;
	if (domain == AF_INET6)
	{
		sockaddr_in6 & ipv6 = reinterpret_cast<sockaddr_in6 &>(storage);
		ipv6.sin6_family = AF_INET6;
		ipv6.sin6_port = htons(address.getPort());
		memcpy(&ipv6.sin6_addr, address.getAddressBytes(), 16);
		length = sizeof(ipv6);
	}
	else
	{
		sockaddr_in & ipv4 = reinterpret_cast<sockaddr_in &>(storage);
		ipv4.sin_family = AF_INET;
		ipv4.sin_port = htons(address.getPort());
		memcpy(&ipv4.sin_addr, address.getAddressBytes(), 4);
		length = sizeof(ipv4);
	}

	// A connection still in progress counts as started; checkConnect finishes it.
	if (::connect(descriptor, reinterpret_cast<sockaddr const *>(&storage), length) == 0 || errno == EINPROGRESS)
		return descriptor;
	close(descriptor);
	return cms_closed;
}

bool SocketLayer::checkConnect(int & socket, float const waitSeconds)
{
	if (!isOpen(socket))
		return true;

	pollfd poller;
	poller.fd = socket;
	poller.events = POLLOUT;
	poller.revents = 0;
	// Milliseconds for poll, e.g. 0.25 s gives 250; zero or negative does not wait.
	int const timeout = waitSeconds > 0.0f ? static_cast<int>(waitSeconds * 1000.0f) : 0;
	// Nothing ready yet, or poll failing, means not finished, and the socket stays open.
	if (::poll(&poller, 1, timeout) <= 0)
		return false;

	if (poller.revents & POLLOUT)
	{
		int error = 0;
		socklen_t length = sizeof(error);
		// Writable with no pending socket error means connected; otherwise the socket is closed.
		// Both cases report finished.
		if (getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0)
			return true;
		close(socket);
		return true;
	}
	if (poller.revents & (POLLERR | POLLHUP | POLLNVAL))
	{
		close(socket);
		return true;
	}
	return false;
}

int SocketLayer::send(int & socket, void const * const data, int const count)
{
	if (!isOpen(socket))
		return -1;
	// A negative count sends nothing; MSG_NOSIGNAL keeps a broken pipe from raising a signal.
	ssize_t const sent = ::send(socket, data, static_cast<size_t>(count > 0 ? count : 0), MSG_DONTWAIT | MSG_NOSIGNAL);
	// Would-block returns -1 with the socket still open; any other error closes it.
	if (sent < 0 && !SocketLayerNamespace::isWouldBlock(errno))
		close(socket);
	return static_cast<int>(sent);
}

int SocketLayer::receive(int & socket, void * const buffer, int const capacity)
{
	if (!isOpen(socket))
		return -1;
	ssize_t const received = ::recv(socket, buffer, static_cast<size_t>(capacity > 0 ? capacity : 0), MSG_DONTWAIT);
	if (received > 0)
		return static_cast<int>(received);
	// Zero bytes read into a non-empty buffer means the peer closed.
	if (received == 0)
	{
		// A zero-byte buffer reads 0 without the peer closing.
		if (capacity > 0)
			close(socket);
		return 0;
	}
	if (!SocketLayerNamespace::isWouldBlock(errno))
		close(socket);
	return static_cast<int>(received);
}

void SocketLayer::close(int & socket)
{
	if (!isOpen(socket))
		return;
	::close(socket);
	// Marking it closed makes later calls on the same variable do nothing.
	socket = cms_closed;
}

bool SocketLayer::isOpen(int const socket)
{
	return socket != cms_closed;
}

NetworkAddress SocketLayer::getPeerAddress(int const socket)
{
	// A default address comes back for a closed socket, a failed lookup or any other family.
	if (!isOpen(socket))
		return NetworkAddress();
	sockaddr_storage storage;
	memset(&storage, 0, sizeof(storage));
	socklen_t length = sizeof(storage);
	if (getpeername(socket, reinterpret_cast<sockaddr *>(&storage), &length) != 0)
		return NetworkAddress();
	if (storage.ss_family == AF_INET6)
	{
		sockaddr_in6 const & ipv6 = reinterpret_cast<sockaddr_in6 const &>(storage);
		unsigned char bytes[NetworkAddress::cms_addressSize];
		memcpy(bytes, &ipv6.sin6_addr, sizeof(bytes));
		return NetworkAddress(bytes, ntohs(ipv6.sin6_port));
	}
	if (storage.ss_family == AF_INET)
	{
		sockaddr_in const & ipv4 = reinterpret_cast<sockaddr_in const &>(storage);
		return NetworkAddress(ntohl(ipv4.sin_addr.s_addr), ntohs(ipv4.sin_port));
	}
	return NetworkAddress();
}
