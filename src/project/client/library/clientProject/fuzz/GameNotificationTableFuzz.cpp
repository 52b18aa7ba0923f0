// Reads any bytes as "system/game_notification_controller_table.xml", with the tests' two
// controller kinds registered, through the ProjectInitializeChain as the loading window runs
// it, then has the table make a player's controllers. A broken table may raise the readers'
// exceptions or the table's fatal reports, as the game's data errors do; whatever it holds,
// nothing else goes wrong: the controllers made are of registered kinds, one per kind, in
// the tags' order, each with its template.
#include "../test/gameNotification/GameNotificationTestKit.h"

#include "shared/gameNotification/GameNotificationControllerTable.h"

#include "shared/core/ProjectInitializeChain.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/core/Exception.h"
#include "shared/core/Os.h"

#include "shared/icon/IconList.h"
#include "shared/imageAtlas/ImageAtlasList.h"

#include "clientTestSupport/GraphicsInstalls.h"
#include "clientTestSupport/UiPageTestKit.h"

#include "FuzzProjectChain.h"

#include "testSupport/FuzzFrameFeeder.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace GameNotificationTableFuzzNamespace
{
	TestDataKit & getKit()
	{
		static TestDataKit kit;
		return kit;
	}

	bool install()
	{
		ErrorReporter::setErrorHandler(new QuietThrowingErrorHandler);
		Os::setScreenSize(1136, 640);
		getKit().installEngine();
		// The templates fetch icons and sounds.
		UiPageTestKit::installUserInterface();
		IconList::install();
		GraphicsInstalls::installTextures(nullptr);
		ImageAtlasList::install();
		ProjectInitializeChain::install();
		GameNotificationControllerTable::install();
		GameNotificationTestKit::installTestKinds();
		return true;
	}

	void makeControllers()
	{
		std::shared_ptr<Object> const player = std::make_shared<Object>();
		std::vector<std::shared_ptr<GameNotificationController>> controllers;
		try
		{
			GameNotificationControllerTable::createControllers(player, nullptr, controllers);
		}
		catch (FatalReport const &)
		{
			return;
		}
		Tag previous = 0;
		for (std::shared_ptr<GameNotificationController> const & controller : controllers)
		{
			FuzzFrameFeeder::check(controller != nullptr);
			Tag const tag = controller->getTag();
			FuzzFrameFeeder::check(tag == GameNotificationTestKit::cs_alphaTag || tag == GameNotificationTestKit::cs_betaTag);
			FuzzFrameFeeder::check(tag > previous);
			previous = tag;
			GameNotificationTestKit::TestController const & made = static_cast<GameNotificationTestKit::TestController const &>(*controller);
			FuzzFrameFeeder::check(made.notificationTemplate() != nullptr && made.player() == player);
			std::shared_ptr<GameNotificationController> const byName = GameNotificationControllerTable::createController(player, controller->getName(), nullptr);
			FuzzFrameFeeder::check(byName != nullptr && byName->getTag() == tag);
		}
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace GameNotificationTableFuzzNamespace;
	static bool const installed = install();
	static_cast<void>(installed);
	if (size > 4 * 1024 * 1024)
		return 0;

	getKit().writeFile(GameNotificationControllerTable::cms_fileName, std::string(reinterpret_cast<char const *>(data), size));
	runProjectInitializeChainRefusingNothing();
	makeControllers();
	// The next input is read afresh.
	ResetChain::run();
	GameNotificationTestKit::takeLog();
	return 0;
}
