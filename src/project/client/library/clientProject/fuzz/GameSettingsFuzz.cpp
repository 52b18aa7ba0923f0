// Reads any bytes as the presentation record "system/game.xml" with an asset loader, then
// drains the loader, as the loading window does. Malformed input may raise the data-file
// reader's exceptions or fatal reports, never touch memory it should not or grow without the
// bytes to show for it.
#include "shared/core/GameSettings.h"
#include "shared/game/SessionCollaborators.h"
#include "shared/utility/AssetLoader.h"

#include "shared/core/ErrorReporter.h"
#include "shared/core/Exception.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/imageAtlas/ImageAtlasList.h"

#include "clientTestSupport/GraphicsInstalls.h"
#include "clientTestSupport/UiPageTestKit.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <cstdint>
#include <memory>

namespace GameSettingsFuzzNamespace
{
	TestDataKit & getKit()
	{
		static TestDataKit kit;
		return kit;
	}

	bool install()
	{
		ErrorReporter::setErrorHandler(new QuietThrowingErrorHandler);
		getKit().installEngine();
		GraphicsInstalls::installShaders(nullptr);
		ImageAtlasList::install();
		UiPageTestKit::installUserInterface();
		return true;
	}

	void drain(AssetLoader & loader)
	{
		while (loader.getNumberOfPendingRequests() > 0)
		{
			try
			{
				loader.processNextRequest();
			}
			catch (NonFatalException const &)
			{
			}
			catch (FatalReport const &)
			{
			}
		}
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace GameSettingsFuzzNamespace;
	static bool const installed = install();
	static_cast<void>(installed);
	if (size > 4 * 1024 * 1024)
		return 0;

	AssetLoader loader;
	std::shared_ptr<GameSettings> settings;
	try
	{
		std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory(GameSettings::cms_fileName, data, static_cast<int32>(size));
		settings = std::make_shared<GameSettings>(*reader, loader);
	}
	catch (NonFatalException const &)
	{
	}
	catch (FatalReport const &)
	{
	}
	drain(loader);
	if (settings)
	{
		static_cast<void>(settings->getGameData().targetBoxPadding);
		static_cast<void>(settings->getStatusPages().size());
		static_cast<void>(settings->getObjectTemplates().size());
	}
	return 0;
}
