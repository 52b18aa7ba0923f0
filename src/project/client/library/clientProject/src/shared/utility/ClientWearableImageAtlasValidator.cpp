/*
 * Checks the image atlases that a wearable's object template fetches against the wearable image
 * atlas table. begin starts the ImageAtlasList's tracking of fetched file names, and end checks
 * each tracked name and then stops the tracking. end must therefore follow a begin. install puts
 * the Implementation into the game library's hook, and the ExitChain's remove installs null.
 */
#include "shared/utility/ClientWearableImageAtlasValidator.h"

#include "shared/utility/WearableImageAtlasTable.h"
#include "shared/validation/WearableImageAtlasValidator.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/imageAtlas/ImageAtlasList.h"

namespace ClientWearableImageAtlasValidatorNamespace
{
	class Implementation : public WearableImageAtlasValidator::Implementation
	{
	public:
		void begin() override
		{
			ImageAtlasList::fetchedFileNamesTrackingBegin();
		}

		void end(CrcString const & objectTemplateName) override
		{
			// Each name fetched since begin is looked up in the table's sorted list, with one
			// warning for each name that is missing.
			for (CrcString const & imageAtlasName : ImageAtlasList::getFetchedFileNames())
				WearableImageAtlasTable::validateImageAtlas(imageAtlasName, objectTemplateName);
			// Tracking stops only after the check, so fetches made while checking are still noted.
			ImageAtlasList::fetchedFileNamesTrackingEnd();
		}
	};
}

void ClientWearableImageAtlasValidator::install()
{
	WearableImageAtlasValidator::install(std::make_shared<ClientWearableImageAtlasValidatorNamespace::Implementation>());
	ExitChain::add(remove, "ClientWearableImageAtlasValidator");
}

void ClientWearableImageAtlasValidator::remove()
{
	WearableImageAtlasValidator::install(nullptr);
}
