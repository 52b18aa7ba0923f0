#ifndef INCLUDED_ShopWindowsTestKit_H
#define INCLUDED_ShopWindowsTestKit_H

#include "CharacterWindowsTestKit.h"
#include "../game/DungeonTablesTestKit.h"

#include "shared/core/ClientBridge.h"
#include "shared/core/NotifyTable.h"
#include "shared/game/SessionEvents.h"
#include "shared/network/ZoneConnection.h"
#include "shared/utility/PlatinumVendorTable.h"
#include "shared/window/ItemPurchaseConfirmationWindow.h"
#include "shared/window/PlatinumPurchaseWindow.h"
#include "shared/window/PlatinumVendorWindow.h"
#include "shared/window/SellConfirmationWindow.h"

#include "shared/message/ChatMessages.h"
#include "shared/store/ItunesStore.h"

#include "shared/window/WindowEvent.h"
#include "shared/window/WindowManager.h"

#include "clientTestSupport/TestZoneServer.h"
#include "clientTestSupport/UiPageTestKit.h"

#include "starterDataKit/StoreKitFiles.h"

#include <string>
#include <vector>

// The shop's windows over the character windows' session, connected to the test zone server
// with the real zone handlers: plain pages, the kit's store table (its two products priced by
// the platform), the kit's platinum vendor and the notice of a failed payment.
namespace ShopWindowsTestKit
{
	using CharacterWindowsTestKit::cs_playerId;

	// Records what the session context shows as system text.
	struct SystemMessages
	{
		void on(std::string const & text, bool const notice, bool const chat)
		{
			lines.push_back(text + (notice ? " notice" : "") + (chat ? " chat" : ""));
		}

		std::vector<std::string> lines;
	};

	class ShopWindowsFixture : public CharacterWindowsTestKit::CharacterWindowsFixture
	{
	protected:
		void SetUp() override
		{
			CharacterWindowsFixture::SetUp();
			// The notice of a failed payment, read again in place of the character windows' notices.
			DataFileBuilder notices;
			notices.form("NOTT").form("0002").chunk("DFLT").str("default").str("Notice").str("Something happened.").end();
			notices.chunk("DATA").str("in_app_purchase_fail").str("Title").str("Could not pay: %ERROR%").end();
			notices.end().end();
			m_data.writeFile("system/notify_table.xml", notices.toIff());
			DungeonTablesTestKitNamespace::runEntry("NotifyTable");
			DataFileBuilder page;
			UiPageTestKit::openPage(page, 480, 320, "");
			UiPageTestKit::closePage(page);
			for (char const * const name : {PlatinumPurchaseWindow::cms_pageName, ItemPurchaseConfirmationWindow::cms_pageName, SellConfirmationWindow::cms_pageName, "ui/vendor.uip"})
				m_data.writeFile(name, page.toXml());
			ItunesStore::install();
			ItunesStore::initialize();
			ItunesStore::setPlatformProducts({{"platinum100", "$0.99"}, {"platinum500", "$4.99"}});
			SystemMessageEvent::get().subscribe(*m_model->getSessionContext(), &m_systemMessages, &SystemMessages::on);
		}

		void TearDown() override
		{
			SystemMessageEvent::get().unsubscribe(*m_model->getSessionContext(), &m_systemMessages, &SystemMessages::on);
			GameWindow::setAdmin(false);
			CharacterWindowsFixture::TearDown();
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

		SystemMessages m_systemMessages;
	};
}

#endif
