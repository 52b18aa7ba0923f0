#ifndef INCLUDED_SocketLayer_H
#define INCLUDED_SocketLayer_H

#include "shared/network/NetworkAddress.h"

// Non-blocking TCP over a socket descriptor (-1 when closed). Nothing here reports or
// blocks: any error other than would-block closes the socket, and callers notice through isOpen.
class SocketLayer
{
public:
	static int const cms_closed = -1;

	// A non-blocking stream socket with the connect under way, or -1.
	static int connect(NetworkAddress const & address);
	// True when the connect has finished, successfully or not (a failure closes the socket).
	static bool checkConnect(int & socket, float waitSeconds);
	// Bytes taken (0 or more), or a negative would-block answer with the socket left open.
	static int send(int & socket, void const * data, int count);
	// Bytes received; 0 when the peer closed (the socket is closed); negative for would-block
	// (left open) or an error (closed).
	static int receive(int & socket, void * buffer, int capacity);
	static void close(int & socket);
	static bool isOpen(int socket);
	// The empty address for a closed descriptor or a peer that is not IPv4 or IPv6.
	static NetworkAddress getPeerAddress(int socket);
};

#endif
