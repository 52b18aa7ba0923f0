#ifndef INCLUDED_WebServerHostKit_H
#define INCLUDED_WebServerHostKit_H

// The helpers' hosts with a game web server named "web.test": its look-up answers 127.0.0.1
// while the test lets it, and a fixture that expects requests makes the HTTP responder that
// answers them before the engine reads the configuration.
#include "UiHelperTestKit.h"

#include "clientTestSupport/TestHttpResponder.h"

#include "shared/network/AsyncDnsResolver.h"

#include <chrono>
#include <functional>
#include <memory>

namespace WebServerHostKitNamespace
{
	using namespace UiHelperTestKitNamespace;

	char const * const cs_webHost = "web.test";

	inline bool & lookUpsAnswer()
	{
		static bool s_answer = true;
		return s_answer;
	}

	inline void lookUp(std::string const & hostName, AsyncDnsResolver::Result & result)
	{
		if (lookUpsAnswer() && hostName == cs_webHost)
			result.ipv4Addresses.push_back(0x7F000001u);
	}

	// Frames of the helper, the look-ups' answers delivered between them, until done holds;
	// false after ten seconds.
	inline bool pumpHelperUntil(UiParameterInterfaceHelper & helper, std::function<bool()> const & done)
	{
		std::chrono::steady_clock::time_point const end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
		while (std::chrono::steady_clock::now() < end)
		{
			AsyncDnsResolver::waitForLookUps(100);
			AsyncDnsResolver::deliverAnswers();
			helper.alter(0.01f);
			if (done())
				return true;
		}
		return false;
	}

	// The request lines a web server received, once it has finished.
	inline std::vector<std::string> requestLinesOf(TestHttpResponder & web)
	{
		std::vector<std::string> lines;
		for (std::string const & request : web.finish())
			lines.push_back(request.substr(0, request.find("\r\n")));
		return lines;
	}

	class WebServerHostFixture : public UiHelperHostFixture
	{
	protected:
		// The number of requests the web server will answer (none: no server at all).
		explicit WebServerHostFixture(int const requests = 0) :
			m_web(requests > 0 ? std::make_unique<TestHttpResponder>("200 OK", "counted", requests) : nullptr),
			m_port(m_web ? m_web->getPort() : LoopbackServer::findRefusingPort())
		{
		}

		std::string getExtraConfiguration() const override
		{
			return std::string("[ClientProject/GameWindow]\nwebServerAddress=") + cs_webHost + "\nwebServerPort=" + std::to_string(m_port) + "\n";
		}

		void SetUp() override
		{
			lookUpsAnswer() = true;
			AsyncDnsResolver::setLookUpFunction(&lookUp);
			UiHelperHostFixture::SetUp();
		}

		void TearDown() override
		{
			UiHelperHostFixture::TearDown();
			AsyncDnsResolver::waitForLookUps(5000);
			AsyncDnsResolver::setLookUpFunction(nullptr);
		}

		// Frames of the helper, the look-ups' answers delivered between them, until done
		// holds; false after ten seconds.
		static bool pumpUntil(UiParameterInterfaceHelper & helper, std::function<bool()> const & done)
		{
			return pumpHelperUntil(helper, done);
		}

		// The request lines the web server received.
		std::vector<std::string> requestLines()
		{
			return requestLinesOf(*m_web);
		}

		std::unique_ptr<TestHttpResponder> const m_web;
		uint16_t const m_port;
	};
}

#endif
