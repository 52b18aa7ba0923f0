#ifndef INCLUDED_AsyncDnsResolver_H
#define INCLUDED_AsyncDnsResolver_H

#include "shared/core/Types.h"

#include <array>
#include <memory>
#include <vector>

// Turns a host name into IPv4 and IPv6 addresses without blocking the main loop. The look-up
// runs on a worker thread; its answer waits in a queue until the main loop hands it over with
// deliverAnswers, between frames, so the result is only ever touched on the main thread. A
// resolver destroyed before its answer never receives it.
class AsyncDnsResolver
{
public:
	struct Result
	{
		// Host order: the first octet in the most significant byte, ready for NetworkAddress.
		std::vector<uint32> ipv4Addresses;
		// Network order.
		std::vector<std::array<unsigned char, 16>> ipv6Addresses;
		// Set when the look-up has finished, also when it failed (both lists then empty).
		bool done = false;
	};

	class Implementation;

	// Called by the main loop once a frame, between frames: fills the results of finished
	// look-ups whose resolvers still want them. Answers how many were handed over.
	static int deliverAnswers();
	// Waits, in real time, until no started look-up is still running; for tests and shut-down.
	static bool waitForLookUps(int timeoutMilliseconds);

	AsyncDnsResolver();
	~AsyncDnsResolver();
	AsyncDnsResolver(AsyncDnsResolver const &) = delete;
	AsyncDnsResolver & operator=(AsyncDnsResolver const &) = delete;

	// Starts one look-up; a look-up already running for this resolver is forgotten.
	void resolve(char const * hostName);
	Result const & getResult() const;

private:
	std::shared_ptr<Implementation> m_implementation;
};

#endif
