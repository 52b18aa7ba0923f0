#ifndef INCLUDED_TestHttpResponder_H
#define INCLUDED_TestHttpResponder_H

#include "testSupport/LoopbackPeer.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// An HTTP/1.0 server for tests on 127.0.0.1, serving from a thread of its own: each of the
// first given number of connections gets the status line and body the test set, after its
// request's header arrived, and is closed; every wait is bounded. The requests are kept, each
// with the time from its connection's acceptance to its header's arrival.
class TestHttpResponder
{
public:
	// "200 OK" answers with the body; any other status line refuses.
	TestHttpResponder(std::string const & status, std::string const & body, int connections);
	// Each request gets the body of its path ("200 OK"); a path not listed is refused.
	TestHttpResponder(std::map<std::string, std::string> const & bodiesByPath, int connections);
	~TestHttpResponder();
	TestHttpResponder(TestHttpResponder const &) = delete;
	TestHttpResponder & operator=(TestHttpResponder const &) = delete;

	uint16_t getPort() const;
	// Waits for the thread's end (bounded by its own waits); the requests received.
	std::vector<std::string> finish();
	// After finish: per request, in order, the milliseconds from the acceptance of its
	// connection to the arrival of its whole header.
	std::vector<double> getDelaysMilliseconds();
	// True while a connection is accepted and its request has not arrived yet.
	bool isWaitingForRequest() const;

private:
	void serve(std::string const & status, std::string const & body, std::map<std::string, std::string> const & bodiesByPath, int connections);

	LoopbackServer m_listener;
	std::mutex m_mutex;
	std::vector<std::string> m_requests;
	std::vector<double> m_delaysMilliseconds;
	std::atomic<bool> m_waitingForRequest{false};
	std::thread m_thread;
};

#endif
