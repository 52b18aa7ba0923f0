#ifndef INCLUDED_AsyncDnsResolver_H
#define INCLUDED_AsyncDnsResolver_H

#include "shared/core/Types.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

// Turns a host name into IPv4 and IPv6 addresses without blocking the main loop. Look-ups wait
// in a queue for one of a few worker threads (never more than cms_maximumWorkerThreads, however
// many are asked for); each answer waits in turn until the main loop hands it over with
// deliverAnswers, between frames, so the result is only ever touched on the main thread. A
// resolver destroyed before its answer never receives it, and its queued look-up is dropped.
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

	// The blocking look-up a worker runs: fills the two lists (not done).
	typedef void (*LookUpFunction)(std::string const & hostName, Result & result);

	static constexpr int cms_maximumWorkerThreads = 4;

	// Called by the main loop once a frame, between frames: fills the results of finished
	// look-ups whose resolvers still want them. Answers how many were handed over.
	static int deliverAnswers();
	// Waits, in real time, until no started look-up is still running; for tests and shut-down.
	static bool waitForLookUps(int timeoutMilliseconds);
	// Worker threads started so far; they stay for the life of the process.
	static int getWorkerThreadCount();
	// For tests: the look-up of later resolve calls; null puts back the system's (getaddrinfo).
	static void setLookUpFunction(LookUpFunction function);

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
