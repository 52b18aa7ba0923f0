#ifndef INCLUDED_StatusPagesTestKit_H
#define INCLUDED_StatusPagesTestKit_H

// The status screen's skill, stash and trade pages over the helpers' test session: the
// settings add the pages "skills", "stash" and "secure_trade", stash pages of three, trade
// pages of four and confirmation pages of three; the system messages are recorded.
#include "UiHelperTestKit.h"

#include "shared/game/SessionEvents.h"
#include "shared/window/TradeConfirmationWindow.h"

#include "shared/event/EventContext.h"

#include "shared/core/Os.h"
#include "shared/userInterface/ButtonUiControl.h"
#include "shared/userInterface/ImageUiControl.h"
#include "shared/userInterface/ListUiControl.h"
#include "shared/userInterface/TextUiControl.h"
#include "shared/userInterface/UiControl.h"
#include "shared/userInterface/UiControlFactory.h"
#include "shared/userInterface/UiImage.h"
#include "shared/userInterface/UiPage.h"
#include "shared/window/WindowEvent.h"

#include "starterDataKit/StarterDataKit.h"

#include "clientTestSupport/GameSettingsFile.h"
#include "clientTestSupport/UiPageTestKit.h"
#include "testSupport/WireBytes.h"

#include <string>
#include <string_view>
#include <vector>

namespace StatusPagesTestKitNamespace
{
	using namespace UiHelperTestKitNamespace;

	int32 const cs_stashPageSize = 3;
	int32 const cs_tradePageSize = 4;
	int32 const cs_confirmationPageSize = 3;

	// An icon whose image shows the label given.
	inline std::string iconFile(char const * const label)
	{
		DataFileBuilder icon;
		icon.form("ICON").form("0000").form("IMAG").form("0009").chunk("LABE").str(label).end().end().end().end().end();
		return icon.toIff();
	}

	// The label an image shows; empty for no image.
	inline std::string labelOf(std::shared_ptr<UiImage const> const & image)
	{
		return image ? image->getLabel().getStdString() : std::string();
	}

	struct ShownMessages
	{
		std::vector<std::string> texts;
		void onMessage(std::string const & text, bool const showNotice, bool const addToChat)
		{
			texts.push_back(text + (showNotice ? " [screen]" : "") + (addToChat ? " [chat]" : ""));
		}
	};

	class StatusPagesFixture : public UiHelperHostFixture
	{
	protected:
		void SetUp() override
		{
			DataFileBuilder page;
			UiPageTestKit::openPage(page, 480, 320, "");
			UiPageTestKit::closePage(page);
			m_data.writeFile(TradeConfirmationWindow::cms_pageName, page.toXml());
			UiHelperHostFixture::SetUp();
			// The data integers from the third: the inventory's page of eight at 5, the stash's
			// at 7, the trade's at 8, the confirmation's two at 18 and 19.
			std::vector<int32_t> integers(18, 0);
			integers[0] = 3;
			integers[1] = 4;
			integers[2] = 5;
			integers[3] = cs_pageSize;
			integers[5] = cs_stashPageSize;
			integers[6] = cs_tradePageSize;
			integers[16] = cs_confirmationPageSize;
			integers[17] = cs_confirmationPageSize;
			std::string const bytes = GameSettingsFile::make(0, true, {"menu", "inventory", "skills", "stash", "secure_trade"}, 0, {}, integers);
			std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory(GameSettings::cms_fileName, bytes.data(), static_cast<int32>(bytes.size()));
			m_settings = std::make_shared<GameSettings>(*reader, m_loader);
			SystemMessageEvent::get().subscribe(*m_session, &m_shown, &ShownMessages::onMessage);
		}

		void TearDown() override
		{
			SystemMessageEvent::get().unsubscribe(*m_session, &m_shown, &ShownMessages::onMessage);
			UiHelperHostFixture::TearDown();
			if (m_kitScreen)
				Os::setScreenSize(m_screenWidth, m_screenHeight);
		}

		// What opening sent stays for the test to read unless it is drained.
		StatusWindow & openStatusPage(std::shared_ptr<Object> const & object, char const * const page, bool const drainSent = true)
		{
			StatusWindow * const window = new StatusWindow(m_settings, m_model, object, std::string(), page, std::string(), CrcString());
			if (drainSent)
				drain();
			return *window;
		}

		template <typename Helper>
		static Helper & helperOf(UiParameterInterface & host)
		{
			for (std::shared_ptr<UiParameterInterfaceHelper> const & helper : host.getHelpers())
				if (Helper * const found = dynamic_cast<Helper *>(helper.get()))
					return *found;
			throw std::logic_error("no such helper");
		}

		// The kit's page files in the settings' status-page table, with those data integers
		// from the third; the page kinds the kit's pages use installed, and a screen to lay
		// them out on as they load (this session has none) until the test ends.
		void useKitPages(std::vector<GameSettingsFile::StatusPageFiles> const & pages, std::vector<int32_t> const & integers)
		{
			if (!m_kitScreen)
			{
				m_kitScreen = true;
				m_screenWidth = Os::getScreenWidth();
				m_screenHeight = Os::getScreenHeight();
				Os::setScreenSize(480, 320);
			}
			if (!UiControlFactory::isInstalled())
				UiControlFactory::install();
			ButtonUiControl::install();
			ImageUiControl::install();
			TextUiControl::install();
			ListUiControl::install();
			for (GameSettingsFile::StatusPageFiles const & page : pages)
				for (StarterDataKit::File const & file : StarterDataKit::getFiles())
					if (std::string_view(file.fileName) == page.mainPage || std::string_view(file.fileName) == page.overlayPage)
						m_data.writeFile(file.fileName, file.contents());
			std::string const bytes = GameSettingsFile::makeWithPages(0, true, pages, 0, {}, integers);
			std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory(GameSettings::cms_fileName, bytes.data(), static_cast<int32>(bytes.size()));
			m_settings = std::make_shared<GameSettings>(*reader, m_loader);
		}

		// A tap in the middle of the named control of the page shown.
		static void tapControl(StatusWindow & status, char const * const name)
		{
			ASSERT_TRUE(status.getPage());
			std::shared_ptr<UiControl> const control = status.getPage()->findControl(CrcString(name));
			ASSERT_TRUE(control) << name;
			IntRectangle const place = control->getPageRectangle();
			WindowEvent touch;
			touch.x = (place.getX0() + place.getX1()) / 2;
			touch.y = (place.getY0() + place.getY1()) / 2;
			for (int32 const kind : {WindowEvent::K_touchBegan, WindowEvent::K_touchEnded})
			{
				touch.kind = kind;
				status.getPage()->processInputEvent(touch, status, std::string());
			}
		}

		static bool isShown(StatusWindow & status, char const * const name)
		{
			std::shared_ptr<UiControl> const control = status.getPage() ? status.getPage()->findControl(CrcString(name)) : nullptr;
			return control && control->isVisible(status, std::string());
		}

		// The payloads of the frames of that name the zone received up to now.
		std::vector<std::string> payloadsNamed(char const * const wireName)
		{
			std::vector<std::string> payloads;
			for (WireFrame const & frame : receivedNamed(wireName))
				payloads.push_back(frame.payload);
			return payloads;
		}

		// The wire names of every frame the zone received up to now, in order.
		std::vector<std::string> namesReceived(std::vector<char const *> const & candidates)
		{
			std::vector<std::string> names;
			for (WireFrame const & frame : received())
				for (char const * const candidate : candidates)
					if (frame.type == wireTypeId(candidate))
						names.push_back(candidate);
			return names;
		}

		// The id of kit item number n (1 for the first), as the baselines carry it.
		static UniqueId kitItemId(uint32 const number)
		{
			std::string const bytes = itemId(number);
			uint8 raw[UniqueId::cms_size] = {};
			for (size_t i = 0; i < UniqueId::cms_size && i < bytes.size(); ++i)
				raw[i] = static_cast<uint8>(bytes[i]);
			return UniqueId::fromBytes(raw);
		}

		// An offer as the wire carries it, written by hand: the id count and ids, the CRC count
		// and CRCs, then gold, health potions and mana potions.
		static std::string offerBytes(std::vector<std::string> const & ids, std::vector<uint32> const & crcs, uint32 const gold = 0, uint32 const healthPotions = 0, uint32 const manaPotions = 0)
		{
			WireBuilder builder;
			builder.u16(static_cast<uint16_t>(ids.size()));
			for (std::string const & id : ids)
				builder.raw(id);
			builder.u16(static_cast<uint16_t>(crcs.size()));
			for (uint32 const crc : crcs)
				builder.u32(crc);
			return builder.u32(gold).u32(healthPotions).u32(manaPotions).bytes();
		}

		ShownMessages m_shown;
		bool m_kitScreen = false;
		int32 m_screenWidth = 0;
		int32 m_screenHeight = 0;
	};
}

#endif
