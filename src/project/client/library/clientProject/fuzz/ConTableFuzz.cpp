// Reads any bytes as a con table ("CONT"), once straight through the form-fuzzing helper and
// once as "system/con_table.xml" through the ProjectInitializeChain as the loading window runs
// it. A broken table may raise the readers' exceptions, as the game's data errors do; whatever
// it holds, every entry has an image, and the table answers the smallest key's image at and
// below it, the largest key's at and above it, and each key's own image between.
#include "shared/ai/ConTable.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"
#include "shared/core/Os.h"
#include "shared/core/ProjectInitializeChain.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/icon/IconList.h"
#include "shared/imageAtlas/ImageAtlasList.h"

#include "clientTestSupport/GraphicsInstalls.h"
#include "clientTestSupport/UiPageTestKit.h"

#include "../../../../shared/library/sharedProject/fuzz/FormFuzzing.h"
#include "FuzzProjectChain.h"

#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

namespace ConTableFuzzNamespace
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
		// Images name icons, atlases and textures.
		UiPageTestKit::installUserInterface();
		IconList::install();
		GraphicsInstalls::installTextures(nullptr);
		ImageAtlasList::install();
		ProjectInitializeChain::install();
		ConTable::install();
		return true;
	}

	void checkTable(ConTable::Images const & images)
	{
		for (auto const & entry : images)
			FormFuzzing::check(entry.second != nullptr, "an entry without an image");
	}

	// What the loaded table answers against its own entries.
	void checkAnswers()
	{
		ConTable::Images const & images = ConTable::getImages();
		checkTable(images);
		if (images.empty())
		{
			FormFuzzing::check(!ConTable::getImage(0), "an empty table gave an image");
			return;
		}
		FormFuzzing::check(ConTable::getImage(std::numeric_limits<int32>::min()) == images.begin()->second, "the smallest difference is not the smallest key's");
		FormFuzzing::check(ConTable::getImage(std::numeric_limits<int32>::max()) == images.rbegin()->second, "the largest difference is not the largest key's");
		for (auto const & [levelDifference, image] : images)
		{
			FormFuzzing::check(ConTable::getImage(levelDifference) == image, "a key does not give its own image");
			if (levelDifference > images.begin()->first && levelDifference < images.rbegin()->first && images.count(levelDifference + 1) == 0)
				FormFuzzing::check(!ConTable::getImage(levelDifference + 1), "a missing key between the ends gave an image");
		}
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace ConTableFuzzNamespace;
	static bool const installed = install();
	static_cast<void>(installed);
	if (size > 1024 * 1024)
		return 0;

	std::shared_ptr<ConTable::Images> const read = FormFuzzing::tryRead(data, size, [](void const * const bytes, size_t const length) {
		std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory(ConTable::cms_fileName, bytes, static_cast<int32>(length));
		return reader ? std::make_shared<ConTable::Images>(ConTable::read(*reader)) : std::shared_ptr<ConTable::Images>();
	});
	if (read)
		checkTable(*read);

	getKit().writeFile(ConTable::cms_fileName, std::string(reinterpret_cast<char const *>(data), size));
	runProjectInitializeChainRefusingNothing();
	checkAnswers();
	// The next input is read afresh.
	ResetChain::run();
	return 0;
}
