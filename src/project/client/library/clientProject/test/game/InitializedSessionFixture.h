#ifndef INCLUDED_InitializedSessionFixture_H
#define INCLUDED_InitializedSessionFixture_H

#include "SessionFixture.h"

#include "../core/CameraTableTestKit.h"
#include "../core/ClientGameConfigTestKit.h"
#include "../core/ProjectChainTestKit.h"

#include "shared/core/CameraTable.h"
#include "shared/core/ClientGameConfig.h"
#include "shared/core/Os.h"
#include "shared/window/GameWindow.h"

#include "shared/audio/Sample.h"
#include "shared/audio/SoundTemplate.h"

namespace SessionTestKitNamespace
{
	// The camera table: free entries of zone types 0 to 4 with bases 100 to 500, locked ones
	// with bases 1100 to 1500 (default distance base + 9, limits base + 10 and base + 11).
	// The configuration names "object/plain.obt" as the target marker and "Lead: %TEAM% (100%)"
	// as the zone-status template.
	class InitializedSessionFixture : public SessionFixture
	{
	protected:
		void SetUp() override
		{
			SessionFixture::SetUp();
			Os::setScreenSize(1136, 640);
			using namespace CameraTableTestKitNamespace;
			m_data.writeFile("system/camera_table.xml", makeTable(
				{{0, 100.0f}, {1, 200.0f}, {2, 300.0f}, {3, 400.0f}, {4, 500.0f}},
				{{0, 1100.0f}, {1, 1200.0f}, {2, 1300.0f}, {3, 1400.0f}, {4, 1500.0f}}));
			writeConfig({});
			ClientGameConfig::install();
			ProjectInitializeChain::install();
			CameraTable::install();
			runProjectInitializeChain();
		}

		void TearDown() override
		{
			SessionFixture::TearDown();
			// The preferences the tests change, as they were.
			GameWindow::setCameraLocked(false);
			GameWindow::setCameraDisableEffects(false);
			GameWindow::setHighQuality(false);
			SessionGraphics::setFactory(nullptr);
			Os::setScreenSize(0, 0);
		}

		// The configuration's switches given replace the kit's; the chain's next run reads them.
		void writeConfig(std::map<int, int8> const & switches)
		{
			m_data.writeFile(ClientGameConfigTestKit::cms_sharedName,
				ClientGameConfigTestKit::makeSharedFile(ClientGameConfigTestKit::makeFullLists(), "0088", switches, {{77, "object/plain.obt"}, {87, "Lead: %TEAM% (100%)"}}).toIff());
			m_data.writeFile(ClientGameConfigTestKit::cms_platformName, ClientGameConfigTestKit::makePlatformFile(0).toIff());
		}

		// A 2-D sound of one sample, made outside the lists.
		static std::shared_ptr<SoundTemplate const> makeSound(char const * const name)
		{
			std::shared_ptr<SoundTemplate> const sound = std::make_shared<SoundTemplate>(CrcString(name), false, false);
			sound->addSample(std::make_shared<Sample const>(CrcString("sample/chime.ogg")), 1.0f);
			return sound;
		}

		static GameData makeGameData()
		{
			GameData gameData;
			gameData.chatSound = makeSound("sound/chat.snd");
			gameData.systemMessageSound = makeSound("sound/system.snd");
			gameData.targetBoxPadding = 12.5f;
			gameData.nameplateValueA = 0.25f;
			gameData.nameplateValueB = 3.0f;
			return gameData;
		}
	};
}

#endif
