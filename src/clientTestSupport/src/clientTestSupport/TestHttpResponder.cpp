/*
 * Serves a set number of loopback HTTP connections on a thread that the constructor starts. Each
 * connection is answered either with one fixed status and body or with a body chosen by request
 * path. The thread records each request head and how long it took to arrive, under m_mutex. finish
 * joins the thread before reading the records, so the results are complete only once every
 * connection has been served or the thread has stopped waiting.
 */
#include "clientTestSupport/TestHttpResponder.h"

#include <chrono>

TestHttpResponder::TestHttpResponder(std::string const & status, std::string const & body, int const connections) :
	m_listener(),
	m_mutex(),
	m_requests(),
	m_delaysMilliseconds(),
	m_thread(&TestHttpResponder::serve, this, status, body, std::map<std::string, std::string>(), connections)
{
}

// Path mode: the status comes from the lookup, 200 or 404, instead of from the caller.
TestHttpResponder::TestHttpResponder(std::map<std::string, std::string> const & bodiesByPath, int const connections) :
	m_listener(),
	m_mutex(),
	m_requests(),
	m_delaysMilliseconds(),
	m_thread(&TestHttpResponder::serve, this, std::string(), std::string(), bodiesByPath, connections)
{
}

TestHttpResponder::~TestHttpResponder()
{
	// Joining here keeps the thread from outliving the members it uses.
	finish();
}

uint16_t TestHttpResponder::getPort() const
{
	return m_listener.getPort();
}

std::vector<std::string> TestHttpResponder::finish()
{
	if (m_thread.joinable())
		m_thread.join();
	std::lock_guard<std::mutex> const lock(m_mutex);
	return m_requests;
}

std::vector<double> TestHttpResponder::getDelaysMilliseconds()
{
	finish();
	std::lock_guard<std::mutex> const lock(m_mutex);
	return m_delaysMilliseconds;
}

bool TestHttpResponder::isWaitingForRequest() const
{
	return m_waitingForRequest;
}

void TestHttpResponder::serve(std::string const & status, std::string const & body, std::map<std::string, std::string> const & bodiesByPath, int const connections)
{
	for (int i = 0; i < connections; ++i)
	{
		// The first request comes once the program has started.
		std::unique_ptr<LoopbackPeer> const peer = m_listener.accept(i == 0 ? LoopbackServer::cms_startUpMilliseconds : 10000);
		// An accept that times out ends serving, and no later connection is taken.
		if (!peer)
			return;
		std::chrono::steady_clock::time_point const accepted = std::chrono::steady_clock::now();
		m_waitingForRequest = true;
		std::string request;
		bool const received = peer->receiveUntil("\r\n\r\n", request, 5000);
		m_waitingForRequest = false;
		// A head not complete within 5000 ms gets no record and no reply; serving moves on to the
		// next connection.
		if (!received)
			continue;
		std::chrono::duration<double, std::milli> const delay = std::chrono::steady_clock::now() - accepted;
		{
			std::lock_guard<std::mutex> const lock(m_mutex);
			m_requests.push_back(request);
			m_delaysMilliseconds.push_back(delay.count());
		}
		std::string answerStatus = status;
		std::string answerBody = body;
		if (!bodiesByPath.empty())
		{
			// "GET <path> HTTP/1.0".
			size_t const start = request.find(' ');
			size_t const end = start == std::string::npos ? std::string::npos : request.find(' ', start + 1);
			// Example: "GET /a HTTP/1.0" gives start 3, end 6 and path "/a". An unknown path, or a
			// head with no second space, gets 404 and an empty body.
			auto const found = end == std::string::npos ? bodiesByPath.end() : bodiesByPath.find(request.substr(start + 1, end - start - 1));
			answerStatus = found != bodiesByPath.end() ? "200 OK" : "404 Not Found";
			answerBody = found != bodiesByPath.end() ? found->second : std::string();
		}
		peer->sendBytes("HTTP/1.0 " + answerStatus + "\r\nContent-Type: text/plain\r\n\r\n" + answerBody);
		peer->close();
	}
}
