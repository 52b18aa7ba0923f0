#ifndef INCLUDED_ShopWindowsTestKit_H
#define INCLUDED_ShopWindowsTestKit_H

#include "../game/InitializedSessionFixture.h"

#include "shared/core/ClientBridge.h"
#include "shared/game/SessionEvents.h"
#include "shared/network/ZoneConnection.h"
#include "shared/utility/PlatinumVendorTable.h"
#include "shared/window/ItemPurchaseConfirmationWindow.h"
#include "shared/window/PlatinumPurchaseWindow.h"
#include "shared/window/PlatinumVendorWindow.h"
#include "shared/window/SellConfirmationWindow.h"

#include "shared/message/ChatMessages.h"
#include "shared/store/ItunesStore.h"
#include "shared/store/VendorList.h"

#include "shared/window/WindowEvent.h"
#include "shared/window/WindowManager.h"

#include "clientTestSupport/TestZoneServer.h"
#include "clientTestSupport/UiPageTestKit.h"

#include "starterDataKit/StoreKitFiles.h"

#include <string>
#include <vector>

// The shop's windows over a session connected to the test zone server with the real zone
// handlers: the window system, plain pages, the kit's store table (its two products priced
// by the platform), the kit's platinum vendor and the notice of a failed payment.
namespace ShopWindowsTestKit
{
	uint32 const cs_playerId = 9;

	// Records what the session context shows as system text.
	struct SystemMessages
	{
		void on(std::string const & text, bool const notice, bool const chat)
		{
			lines.push_back(text + (notice ? " notice" : "") + (chat ? " chat" : ""));
		}

		std::vector<std::string> lines;
	};

	class ShopWindowsFixture : public SessionTestKitNamespace::InitializedSessionFixture
	{
	protected:
		void installConnectionServices() override
		{
			GameWindow::install();
		}

		void SetUp() override
		{
			InitializedSessionFixture::SetUp();
			setNotices({{"in_app_purchase_fail", "Could not pay: %ERROR%"}});
			DataFileBuilder page;
			UiPageTestKit::openPage(page, 480, 320, "");
			UiPageTestKit::closePage(page);
			for (char const * const name : {PlatinumPurchaseWindow::cms_pageName, ItemPurchaseConfirmationWindow::cms_pageName, SellConfirmationWindow::cms_pageName, "ui/vendor.uip", "ui/under.uip"})
				m_data.writeFile(name, page.toXml());
			ItunesStore::install();
			ItunesStore::initialize();
			ItunesStore::setPlatformProducts({{"platinum100", "$0.99"}, {"platinum500", "$4.99"}});
			VendorList::install();
			makeModel().initialize(makeGameData());
			ZoneConnection & connection = *m_model->getZoneConnection();
			ASSERT_TRUE(connection.connect(NetworkAddress(cg_loopbackIpv4, m_zone.getPort())));
			ASSERT_TRUE(m_zone.acceptClient([&] { connection.update(0.0f); }));
			SystemMessageEvent::get().subscribe(*m_model->getSessionContext(), &m_systemMessages, &SystemMessages::on);
		}

		void TearDown() override
		{
			SystemMessageEvent::get().unsubscribe(*m_model->getSessionContext(), &m_systemMessages, &SystemMessages::on);
			WindowManager::removeAllWindows();
			GameWindow::setAdmin(false);
			InitializedSessionFixture::TearDown();
		}

		// The zone's player, created by the server.
		void sendPlayer()
		{
			serverSends({ZoneFrames::zoneSetup(0, cs_playerId, ZoneFrames::makeId(0x90), false, 0, {}, 0, false),
				ZoneFrames::createObject(cs_playerId, wireTypeId("object/avatar.obt"), 0.0f, 0.0f, 0.0f, 3, std::string(12, '\0'))},
				[&] { return m_model->getPlayer() != nullptr; });
		}

		void serverSends(std::vector<ZoneFrame> const & frames, std::function<bool()> const & done)
		{
			ASSERT_TRUE(m_zone.getPeer().sendBytes(TestZoneServer::encode(frames)));
			ZoneConnection & connection = *m_model->getZoneConnection();
			ASSERT_TRUE(pumpUntil(done, [&] { connection.update(0.0f); }));
		}

		// The frames the client sent before a marker of the test's own.
		std::vector<WireFrame> sentFrames()
		{
			ZoneConnection & connection = *m_model->getZoneConnection();
			connection.send(ChatFromClientMessage("marker"));
			connection.update(0.0f);
			std::vector<WireFrame> frames;
			WireFrame received;
			while (m_zone.receiveFrame(received, [&] { connection.update(0.0f); }) && received.type != wireTypeId("ChatFromClient"))
				frames.push_back(received);
			return frames;
		}

		// The payloads of the frames of that name among those the client sent; every frame the
		// client sent must be of that name.
		std::vector<std::string> sent(char const * const wireName)
		{
			std::vector<std::string> payloads;
			for (WireFrame const & frame : sentFrames())
			{
				EXPECT_EQ(frame.type, wireTypeId(wireName));
				payloads.push_back(frame.payload);
			}
			return payloads;
		}

		static void frame()
		{
			WindowManager::alter(0.01f);
		}

		static std::vector<std::string> windowNames()
		{
			std::vector<std::string> names;
			for (Window const * window = WindowManager::getTopWindow(); window; window = window->getNext())
				names.push_back(window->getName());
			return names;
		}

		static int send(Window & window, int32 const kind, int32 const keyCode = 0)
		{
			WindowEvent event;
			event.kind = kind;
			event.keyCode = keyCode;
			event.touchId = 1;
			event.x = 5;
			event.y = 5;
			return window.handleEvent(event);
		}

		static void command(UiParameterInterface & window, std::string const & label)
		{
			window.processUiEvent(CrcString(label), 1.0f);
		}

		std::shared_ptr<GameSettings> m_staticData;
		SystemMessages m_systemMessages;
		TestZoneServer m_zone{ConnectionTestSupportNamespace::getKeys()};
	};
}

#endif
