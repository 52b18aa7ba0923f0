/*
 * Puts a client implementation behind IconValidator that checks an icon reference in two steps:
 * the image set must exist as a file, then the atlas fetched for it must hold the icon id. Each
 * failure only warns. The remove function, registered on the ExitChain, installs nullptr in its
 * place.
 */
#include "shared/validation/ClientIconValidator.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/IconValidator.h"
#include "shared/file/FileSystem.h"
#include "shared/imageAtlas/ImageAtlas.h"
#include "shared/imageAtlas/ImageAtlasList.h"

#include <memory>
#include <string>

namespace ClientIconValidatorNamespace
{
	class Implementation : public IconValidator::Implementation
	{
	public:
		void validate(std::string const & imageSet, std::string const & iconId, CrcString const & referencedBy) override
		{
			// A missing atlas is reported once and not fetched.
			if (!FileSystem::exists(CrcString(imageSet), true))
			{
				WARNING(true, ("%s specifies invalid image atlas %s", referencedBy.getString(), imageSet.c_str()));
				return;
			}
			// The image set name serves as the atlas's file name for both the existence check and
			// the fetch, so the list is only asked for atlases whose file was found.
			std::shared_ptr<ImageAtlas const> const atlas = ImageAtlasList::fetch(CrcString(imageSet));
			ImageAtlas::Images const & images = atlas->getImages();
			// The icon is looked up by the CRC string of iconId in the atlas's image map.
			WARNING(images.find(CrcString(iconId)) == images.end(), ("%s specifies invalid iconId %s for imageSet %s", referencedBy.getString(), iconId.c_str(), imageSet.c_str()));
		}
	};
}

void ClientIconValidator::install()
{
	IconValidator::install(std::make_shared<ClientIconValidatorNamespace::Implementation>());
	ExitChain::add(remove, "ClientIconValidator");
}

void ClientIconValidator::remove()
{
	IconValidator::install(nullptr);
}
