/*
 * Tests the notification panel in a session. beforeModel writes one control-free 480 by 320 page
 * under both the panel's page name and the class's default name. The panels are created with new
 * and stack newest first, and each test reads the stack's names after frames. Tests cover how the
 * page is chosen, dismissal followed by removal on the next frame, closing on the release of key
 * 0, and the status-page command, which has ClientGameServerWindow replaced by a StatusWindow.
 */
#include "shared/window/GameNotificationInformationWindow.h"

#include "shared/core/GameSettings.h"
#include "shared/utility/AssetLoader.h"
#include "shared/window/StatusWindow.h"

#include "shared/data/DataFileReadInterface.h"
#include "shared/userInterface/UiPageList.h"

#include "clientTestSupport/GameSettingsFile.h"

#include "WorldViewSessionFixture.h"

#include <string>
#include <vector>

namespace GameNotificationInformationWindowTestNamespace
{
	using namespace WorldViewSessionFixtureNamespace;

	char const * const cs_panelPageName = "ui/notification/welcome.uip";

	class GameNotificationInformationWindowTest : public WorldViewSessionFixture
	{
	protected:
		// Pages without controls, so that the panel's page uses no event.
		void beforeModel() override
		{
			DataFileBuilder page;
			UiPageTestKit::openPage(page, 480, 320, "");
			UiPageTestKit::closePage(page);
			m_data.writeFile(cs_panelPageName, page.toXml());
			// The same page also goes under the default name, so the fallback test can compare
			// against that name's own fetch.
			m_data.writeFile(GameNotificationInformationWindow::cms_defaultPageName, page.toXml());
		}

		static std::vector<std::string> windowNames()
		{
			std::vector<std::string> names;
			for (Window const * window = WindowManager::getTopWindow(); window; window = window->getNext())
				names.push_back(window->getName());
			return names;
		}

		static WindowEvent event(int const kind, int const keyCode = 0)
		{
			WindowEvent made;
			made.kind = kind;
			made.keyCode = keyCode;
			return made;
		}
	};
}

using namespace GameNotificationInformationWindowTestNamespace;

TEST_F(GameNotificationInformationWindowTest, theRequestedPageOrTheDefaultOne)
{
	GameNotificationInformationWindow const & found = *new GameNotificationInformationWindow(m_model, cs_panelPageName);
	EXPECT_EQ(found.getPage(), UiPageList::fetch(CrcString(cs_panelPageName)));
	// A name with no file and an empty name both fall back to the default page.
	for (char const * const missing : {"ui/notification/missing.uip", ""})
	{
		GameNotificationInformationWindow const & fallen = *new GameNotificationInformationWindow(m_model, missing);
		ASSERT_TRUE(fallen.getPage()) << missing;
		EXPECT_EQ(fallen.getPage(), UiPageList::fetch(CrcString(GameNotificationInformationWindow::cms_defaultPageName))) << missing;
	}
	EXPECT_EQ(windowNames(), (std::vector<std::string>{"GameNotificationInformationWindow", "GameNotificationInformationWindow", "GameNotificationInformationWindow"}));
}

TEST_F(GameNotificationInformationWindowTest, aDismissedPanelDrawsUntilTheNextEventWhichGoesOn)
{
	TestGameWindow & below = *new TestGameWindow();
	GameNotificationInformationWindow & panel = *new GameNotificationInformationWindow(m_model, cs_panelPageName);
	// A touch the page leaves reaches the window beneath, which keeps it.
	WindowEvent touch = event(WindowEvent::K_touchBegan);
	// The panel lets a touch its page does not use pass with 0. The same touch sent through the
	// manager reaches the window below, which answers 1.
	EXPECT_EQ(panel.handleEvent(touch), 0);
	WindowManager::handleEvent(event(WindowEvent::K_touchBegan));
	EXPECT_EQ(below.lastAnswer, 1);

	// Dismissing only flags the panel. It stays in the stack until the next frame.
	panel.processUiEvent(CrcString("gameNotificationInformation|DismissInformationWindow"), 1.0f);
	EXPECT_TRUE(panel.isDismissed());
	EXPECT_EQ(windowNames(), (std::vector<std::string>{"GameNotificationInformationWindow", "TestGameWindow"}));
	below.lastAnswer = -1;
	frame();
	EXPECT_EQ(windowNames(), (std::vector<std::string>{"TestGameWindow"}));
	// The update that removed the panel still reached the window beneath.
	EXPECT_EQ(below.lastAnswer, 0);
}

TEST_F(GameNotificationInformationWindowTest, aKeyUpOfKeyZeroClosesThePanelAndOtherKeysPass)
{
	GameNotificationInformationWindow & panel = *new GameNotificationInformationWindow(m_model, cs_panelPageName);
	WindowEvent other = event(WindowEvent::K_keyUp, 7);
	// Only the release of key 0 closes the panel (3). The release of key 7 and the press of key 0
	// both pass with 0.
	EXPECT_EQ(panel.handleEvent(other), 0);
	WindowEvent press = event(WindowEvent::K_keyDown, 0);
	EXPECT_EQ(panel.handleEvent(press), 0);
	WindowEvent back = event(WindowEvent::K_keyUp, 0);
	EXPECT_EQ(panel.handleEvent(back), 3);
}

TEST_F(GameNotificationInformationWindowTest, theStatusPageCommandHasTheWorldViewOpenThatPageAtItsNextUpdate)
{
	makePlayer();
	// Settings read from memory list the status page "inventory", and the server window is built
	// from them.
	std::string const bytes = GameSettingsFile::make(0, false, {"inventory"});
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory(GameSettings::cms_fileName, bytes.data(), static_cast<int32>(bytes.size()));
	AssetLoader loader;
	std::shared_ptr<GameSettings> const settings = std::make_shared<GameSettings>(*reader, loader);
	new ClientGameServerWindow(settings, m_model);
	GameNotificationInformationWindow & panel = *new GameNotificationInformationWindow(m_model, cs_panelPageName);
	frame();
	ASSERT_EQ(windowNames(), (std::vector<std::string>{"GameNotificationInformationWindow", "ClientGameServerWindow"}));

	// The command leaves the panel open. Two frames later the window below it is a StatusWindow
	// for the player on that page.
	panel.processUiEvent(CrcString("gameNotificationInformation|SwitchToStatusPage_inventory"), 1.0f);
	EXPECT_FALSE(panel.isDismissed());
	frame();
	frame();
	ASSERT_EQ(windowNames(), (std::vector<std::string>{"GameNotificationInformationWindow", "StatusWindow"}));
	StatusWindow const & status = static_cast<StatusWindow const &>(*WindowManager::getTopWindow()->getNext());
	EXPECT_EQ(status.getPageName(), "inventory");
	EXPECT_EQ(status.getObject(), m_player);

	// Without a session the command does nothing.
	GameNotificationInformationWindow & alone = *new GameNotificationInformationWindow(std::shared_ptr<DynamicData>(), cs_panelPageName);
	alone.processUiEvent(CrcString("gameNotificationInformation|SwitchToStatusPage_inventory"), 1.0f);
	frame();
	EXPECT_EQ(windowNames(), (std::vector<std::string>{"GameNotificationInformationWindow", "GameNotificationInformationWindow", "StatusWindow"}));
}
