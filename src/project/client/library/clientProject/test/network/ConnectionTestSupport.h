#ifndef INCLUDED_ConnectionTestSupport_H
#define INCLUDED_ConnectionTestSupport_H

#include "shared/core/ClientBridge.h"
#include "shared/core/NotifyTable.h"
#include "shared/network/UserAuthConnection.h"
#include "shared/network/ZoneConnection.h"

#include "shared/core/ProjectInitializeChain.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/event/EventContext.h"
#include "shared/network/GameConnection.h"
#include "shared/network/GameConnectionServices.h"
#include "shared/setup/SetupSharedEngine.h"

#include "clientTestSupport/RecordingBridgeImplementation.h"

#include "testSupport/DataFileBuilder.h"
#include "testSupport/LoopbackPeer.h"
#include "testSupport/RsaTestKeyPair.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"
#include "testSupport/WireBytes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ConnectionTestSupportNamespace
{
	int const cs_codeVersion = 62020;

	inline RsaTestKeyPair const & getKeys()
	{
		return RsaTestKeyPair::getShared();
	}

	// Connects to the loopback server and takes the clock request that follows.
	inline void connectToLoopback(GameConnection & connection, LoopbackServer & server, std::unique_ptr<LoopbackPeer> & peer)
	{
		ASSERT_TRUE(connection.connect(NetworkAddress(cg_loopbackIpv4, server.getPort())));
		peer = server.accept();
		ASSERT_TRUE(peer);
		ASSERT_TRUE(pumpUntil([&] { return connection.isConnected() && !connection.isConnecting(); }, [&] { connection.update(0.0f); }));
		WireFrame request;
		ASSERT_TRUE(peer->receiveFrame(request));
		ASSERT_EQ(request.type, wireTypeId("TimeSyncRequest"));
	}

	// Stands in for the windows.
	class TestServices : public GameConnectionServices::Implementation
	{
	public:
		void setClientInstallId(uint32 const installId) override { installIds.push_back(installId); }
		bool takeForcePatch() override
		{
			bool const forced = forcePatch;
			forcePatch = false;
			return forced;
		}
		std::vector<uint32> installIds;
		bool forcePatch = false;
	};

	// The engine over a data directory that holds the servers' public key, the test's own
	// services, the notification table, an owner for the connection's events and a loopback
	// server to connect to.
	class ConnectionFixture : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			// The connections' handler tables live for the whole process: each test starts
			// from empty ones, as in a process of its own, and leaves them as it found them.
			m_zoneHandlers.swap(ZoneConnection::getHandlerMap());
			m_userAuthHandlers.swap(UserAuthConnection::getHandlerMap());
			m_data.writeFile(RsaTestKeyPair::getPublicKeyFileName(cs_codeVersion), getKeys().getPublicKeyDer());
			SetupSharedEngine::Data data;
			data.installObjectSystems = false;
			m_data.installEngine(data);
			m_services = new TestServices;
			GameConnectionServices::install(m_services);
			ClientBridge::install(&m_platform);
			ProjectInitializeChain::install();
			NotifyTable::install();
		}

		// Replaces the notification table with a default entry and entries of these names,
		// and reads it again as the loading window does.
		void setNotifyTable(char const * const defaultName, std::vector<char const *> const & names)
		{
			DataFileBuilder table;
			table.form("NOTT").form("0002").chunk("DFLT").str(defaultName).str("Notice").str("Something happened.").end();
			for (char const * const name : names)
				table.chunk("DATA").str(name).str(name).str(name).end();
			table.end().end();
			m_data.writeFile("system/notify_table.xml", table.toIff());
			for (int index = 0; index < ProjectInitializeChain::getNumberOfEntries(); ++index)
				ProjectInitializeChain::runEntry(index);
		}

		void TearDown() override
		{
			m_peer.reset();
			ExitChain::run();
			// The handlers a test registered (some over its own locals) go with it.
			ZoneConnection::getHandlerMap() = std::move(m_zoneHandlers);
			UserAuthConnection::getHandlerMap() = std::move(m_userAuthHandlers);
		}

		MessageHandlerMap m_zoneHandlers;
		MessageHandlerMap m_userAuthHandlers;

		void connect(GameConnection & connection)
		{
			connectToLoopback(connection, m_server, m_peer);
		}

		// The server's reply, then updates until the log holds count entries.
		void reply(GameConnection & connection, char const * const wireName, std::string const & payload, std::vector<std::string> const & log, size_t const count)
		{
			ASSERT_TRUE(m_peer->sendFrame(wireTypeId(wireName), payload));
			EXPECT_TRUE(pumpUntil([&] { return log.size() >= count; }, [&] { connection.update(0.0f); })) << wireName << ": " << log.size() << " of " << count;
		}

		ScopedThrowingErrorHandler m_errors;
		TestDataKit m_data;
		TestServices * m_services = nullptr;
		RecordingBridgeImplementation m_platform;
		std::shared_ptr<LocalEventContext> const m_owner = std::make_shared<LocalEventContext>();
		LoopbackServer m_server;
		std::unique_ptr<LoopbackPeer> m_peer;
	};

	inline std::string pairsBytes(std::vector<std::pair<std::string, std::string>> const & pairs)
	{
		WireBuilder bytes;
		bytes.u16(static_cast<uint16_t>(pairs.size()));
		for (auto const & pair : pairs)
			bytes.str(pair.first).str(pair.second);
		return bytes.bytes();
	}
}

#endif
