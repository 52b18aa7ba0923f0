#include "clientTestSupport/TestHttpResponder.h"

TestHttpResponder::TestHttpResponder(std::string const & status, std::string const & body, int const connections) :
	m_listener(),
	m_mutex(),
	m_requests(),
	m_thread(&TestHttpResponder::serve, this, status, body, connections)
{
}

TestHttpResponder::~TestHttpResponder()
{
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

void TestHttpResponder::serve(std::string const & status, std::string const & body, int const connections)
{
	for (int i = 0; i < connections; ++i)
	{
		std::unique_ptr<LoopbackPeer> const peer = m_listener.accept(10000);
		if (!peer)
			return;
		std::string request;
		if (!peer->receiveUntil("\r\n\r\n", request, 5000))
			continue;
		{
			std::lock_guard<std::mutex> const lock(m_mutex);
			m_requests.push_back(request);
		}
		peer->sendBytes("HTTP/1.0 " + status + "\r\nContent-Type: text/plain\r\n\r\n" + body);
		peer->close();
	}
}
