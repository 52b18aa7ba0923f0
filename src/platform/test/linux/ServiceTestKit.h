#ifndef INCLUDED_ServiceTestKit_H
#define INCLUDED_ServiceTestKit_H

#include "shared/core/ClientBridge.h"
#include "shared/core/ClientGameConfig.h"
#include "shared/service/ContactsInterface.h"
#include "shared/service/FacebookInterface.h"
#include "shared/service/GoogleAuthInterface.h"
#include "shared/service/NativeX.h"
#include "shared/service/TrialpayInterface.h"

#include "clientTestSupport/RecordingBridgeImplementation.h"

#include "shared/core/ProjectInitializeChain.h"

#include "shared/core/CallChain.h"

#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Whether any report holds the text anywhere in it: secrets must be in none.
inline bool anyReportHolds(ScopedThrowingErrorHandler const & errors, std::string const & text)
{
	for (auto const * reports : {&errors.informations(), &errors.warnings()})
		for (std::string const & line : *reports)
			if (line.find(text) != std::string::npos)
				return true;
	return false;
}

// The engine over the starter kit with the client game's configuration loaded (the ad and
// offer-wall switches on), the recording platform in the bridge, and every service facade
// empty before and after. The stand-ins answer at the start of the next frame:
//
//   GoogleAuthImplementation google(settings);
//   GoogleAuthInterface::install(&google);
//   GoogleAuthInterface::login();
//   nextFrame();
class ServiceTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		m_kit.installEngine(SetupSharedEngine::Data(), "[ClientProject/ClientGameConfig]\ntrialpayEnabledOverride=true\nnativeXEnabledOverride=true\n");
		ProjectInitializeChain::install();
		ClientGameConfig::install();
		ClientBridge::install(&m_platform);
	}

	void TearDown() override
	{
		uninstallServices();
		ClientBridge::remove();
		ExitChain::run();
	}

	static void uninstallServices()
	{
		ContactsInterface::install(nullptr);
		FacebookInterface::install(nullptr);
		GoogleAuthInterface::install(nullptr);
		NativeX::install(nullptr);
		TrialpayInterface::install(nullptr);
	}

	static void nextFrame()
	{
		ClientBridge::Events::runMainLoopBegin().fire(ClientBridge::getLocalEventContext());
	}

	bool logged(std::string const & text) const
	{
		for (std::string const & line : m_errors.informations())
			if (line == text)
				return true;
		return false;
	}

	bool reportsHold(std::string const & text) const
	{
		return anyReportHolds(m_errors, text);
	}

	ScopedThrowingErrorHandler m_errors;
	TestDataKit m_kit;
	RecordingBridgeImplementation m_platform;
};

// What the game hears of the services on the bridge's event context, in order.
class ServiceListener
{
public:
	ServiceListener()
	{
		FacebookInterface::Events::login().subscribe(ClientBridge::getLocalEventContext(), this, &ServiceListener::facebookLogin);
		FacebookInterface::Events::logout().subscribe(ClientBridge::getLocalEventContext(), this, &ServiceListener::facebookLogout);
		GoogleAuthInterface::Events::login().subscribe(ClientBridge::getLocalEventContext(), this, &ServiceListener::googleLogin);
	}
	~ServiceListener()
	{
		FacebookInterface::Events::login().unsubscribe(ClientBridge::getLocalEventContext(), this, &ServiceListener::facebookLogin);
		FacebookInterface::Events::logout().unsubscribe(ClientBridge::getLocalEventContext(), this, &ServiceListener::facebookLogout);
		GoogleAuthInterface::Events::login().unsubscribe(ClientBridge::getLocalEventContext(), this, &ServiceListener::googleLogin);
	}
	ServiceListener(ServiceListener const &) = delete;
	ServiceListener & operator=(ServiceListener const &) = delete;

	void facebookLogin(std::string const & userId) { log.push_back("FacebookLoginEvent " + userId); }
	void facebookLogout() { log.push_back("FacebookLogoutEvent"); }
	void googleLogin() { log.push_back("GoogleAuthLoginEvent token '" + GoogleAuthInterface::getAccessToken() + "'"); }

	std::vector<std::string> log;
};

#endif
