#ifndef INCLUDED_CharacterWindowsTestKit_H
#define INCLUDED_CharacterWindowsTestKit_H

#include "../game/InitializedSessionFixture.h"
#include "shared/ui/table/CaptionedIconTableList.h"
#include "shared/imageAtlas/ImageAtlasList.h"
#include "clientTestSupport/GraphicsInstalls.h"
#include "../ui/UiSceneTestKit.h"
#include "CreateCharacterWindowTestKit.h"

#include "shared/core/GameSettings.h"
#include "shared/game/SessionEvents.h"
#include "shared/network/ZoneConnection.h"
#include "shared/ui/scene/UiSceneTemplateList.h"
#include "shared/utility/AssetLoader.h"
#include "shared/window/CreateCharacterWindow.h"
#include "shared/window/CustomizeCharacterWindow.h"
#include "shared/window/DeleteCharacterWindow.h"
#include "shared/window/RenameCharacterWindow.h"
#include "shared/window/SelectCharacterWindow.h"

#include "shared/message/ChatMessages.h"

#include "shared/data/DataFileReadInterface.h"
#include "shared/graphics/Camera.h"
#include "shared/window/WindowEvent.h"
#include "shared/window/WindowManager.h"

#include "clientTestSupport/TestZoneServer.h"
#include "clientTestSupport/UiPageTestKit.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

// The character windows over a session connected to the test zone server with the real zone
// handlers: the window system, plain pages, a creation table whose one class plays
// "object/avatar.obt" (shown as "object/shown.obt", class "warrior", which moves and plays
// client-effect events) and the scene
// "uiscene/character.ust" (yaw scale 0.4) for selection, customization and renaming.
namespace CharacterWindowsTestKit
{
	uint32 const cs_playerId = 9;

	// Display copies drop a property of this kind, which the kit's kinds lack.
	SessionTestKitNamespace::PropertyKind const cs_effectEventKind{"CEEP", "ClientEffectEventProperty"};

	inline std::shared_ptr<PropertyTemplate> createEffectEventTemplate(CrcString const & fileName, DataFileReadInterface & reader)
	{
		reader.enterForm(tagFromText(cs_effectEventKind.tag));
		reader.enterChunk(makeTag("DATA"));
		reader.readInt32();
		reader.exitChunk();
		reader.exitForm();
		return std::make_shared<SessionTestKitNamespace::KitPropertyTemplate>(fileName, cs_effectEventKind);
	}

	class CharacterWindowsFixture : public SessionTestKitNamespace::InitializedSessionFixture
	{
	protected:
		void installConnectionServices() override
		{
			GameWindow::install();
		}

		void SetUp() override
		{
			InitializedSessionFixture::SetUp();
			// The shop windows' icons draw from image atlases.
			GraphicsInstalls::installTextures(nullptr);
			ImageAtlasList::install();
			setNotices({{"rename_fail", "Taken."}, {"customize_fail", "No."}, {"disconnect", "Lost."}});
			Camera::install();
			UiSceneTemplateList::install();
			// The status screen's community page reads its table.
			CaptionedIconTableList::install();
			DataFileBuilder page;
			UiPageTestKit::openPage(page, 480, 320, "");
			UiPageTestKit::closePage(page);
			for (char const * const name : {SelectCharacterWindow::cms_pageName, DeleteCharacterWindow::cms_pageName, RenameCharacterWindow::cms_pageName, CustomizeCharacterWindow::cms_pageName, "ui/notify.uip", "ui/account.uip", CreateCharacterWindow::cms_backgroundPageName, CreateCharacterWindow::cms_foregroundPageName})
				m_data.writeFile(name, page.toXml());
			PropertyTemplateList::assignBinding(tagFromText(cs_effectEventKind.tag), cs_effectEventKind.className, nullptr, createEffectEventTemplate, false);
			writeTemplate("object/shown.obt", {"MOTN", "CEEP"});
			UiSceneTestKit::Fields scene;
			scene.yawScale = 0.4f;
			m_data.writeFile("uiscene/character.ust", UiSceneTestKit::makeTemplate(scene));
			loadCreationTable(CreateCharacterWindowTestKit::creationTable({{"object/shown.obt", "warrior", {{"hair", 3}}, {}}}));
			makeModel().initialize(makeGameData());
			ZoneConnection & connection = *m_model->getZoneConnection();
			ASSERT_TRUE(connection.connect(NetworkAddress(cg_loopbackIpv4, m_zone.getPort())));
			ASSERT_TRUE(m_zone.acceptClient([&] { connection.update(0.0f); }));
		}

		void TearDown() override
		{
			WindowManager::removeAllWindows();
			m_staticData.reset();
			InitializedSessionFixture::TearDown();
		}

		// The character-creation table from its bytes, read through the table's entry of the
		// game's chain (put there first).
		void loadCreationTable(std::string const & table)
		{
			SessionTestKitNamespace::loadCharacterCreationTable(m_data, {});
			m_data.writeFile(CharacterCreationTable::cms_fileName, table);
			std::vector<std::string> const names = ProjectInitializeChain::getEntryNames();
			ProjectInitializeChain::runEntry(static_cast<int>(std::find(names.begin(), names.end(), "CharacterCreationTable") - names.begin()));
		}

		// The lobby scene is the character scene too, its preview hardpoints "hp_left" and "hp_right".
		std::shared_ptr<GameSettings> staticData(int32 const charactersPerPage = 2, bool const pageRelative = false)
		{
			std::string const bytes = CreateCharacterWindowTestKit::gameSettings(0.0f, charactersPerPage, pageRelative, "uiscene/character.ust", "uiscene/character.ust", "hp_left", "hp_right");
			std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory(GameSettings::cms_fileName, bytes.data(), static_cast<int32>(bytes.size()));
			m_staticData = std::make_shared<GameSettings>(*reader, m_loader);
			return m_staticData;
		}

		static std::string idOf(int const character)
		{
			return ZoneFrames::makeId(static_cast<unsigned char>(0x20 + 0x10 * character));
		}

		static UniqueId uniqueIdOf(int const character)
		{
			std::string const text = idOf(character);
			uint8 bytes[UniqueId::cms_size];
			std::memcpy(bytes, text.data(), sizeof(bytes));
			return UniqueId::fromBytes(bytes);
		}

		// Characters "C0", "C1", ... of "object/avatar.obt" at levels 10, 11, ..., the current
		// one given (-1: none), through the server.
		void listCharacters(uint32_t const slots, int const characters, int const current)
		{
			std::vector<ZoneFrames::CharacterEntry> entries;
			for (int character = 0; character < characters; ++character)
				entries.push_back(ZoneFrames::CharacterEntry{idOf(character), wireTypeId("object/avatar.obt"), "C" + std::to_string(character), 10 + character, 0});
			serverSends({ZoneFrames::characterList(static_cast<int32_t>(slots), current >= 0 ? idOf(current) : std::string(UniqueId::cms_size, '\0'), entries)},
				[&] { return m_model->getCharacters().size() == entries.size() && m_model->getCharacterSlotCount() == slots; });
		}

		// The zone's new player, as a selection or a login ends.
		void sendPlayer(uint32 const id = cs_playerId)
		{
			serverSends({ZoneFrames::zoneSetup(0, id, ZoneFrames::makeId(0x90), false, 0, {}, 0, false),
				ZoneFrames::createObject(id, wireTypeId("object/avatar.obt"), 0.0f, 0.0f, 0.0f, 3, std::string(12, '\0'))},
				[&] { return m_model->getPlayer() != nullptr && m_model->getPlayer()->getNetworkId() == static_cast<int32>(id); });
		}

		void serverSends(std::vector<ZoneFrame> const & frames, std::function<bool()> const & done)
		{
			ASSERT_TRUE(m_zone.getPeer().sendBytes(TestZoneServer::encode(frames)));
			ZoneConnection & connection = *m_model->getZoneConnection();
			ASSERT_TRUE(pumpUntil(done, [&] { connection.update(0.0f); }));
		}

		// The frames the client sent before a marker of the test's own, by wire name CRC.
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

		// The payloads of the frames of that name among those the client sent.
		std::vector<std::string> sent(char const * const wireName)
		{
			std::vector<std::string> payloads;
			for (WireFrame const & frame : sentFrames())
				if (frame.type == wireTypeId(wireName))
					payloads.push_back(frame.payload);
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

		static void touch(int32 const kind, int32 const x)
		{
			WindowEvent event;
			event.kind = kind;
			event.touchId = 1;
			event.x = x;
			event.y = 160;
			WindowManager::getTopWindow()->handleEvent(event);
		}

		AssetLoader m_loader;
		std::shared_ptr<GameSettings> m_staticData;
		TestZoneServer m_zone{ConnectionTestSupportNamespace::getKeys()};
	};
}

#endif
