// Reads any bytes as one of the client's data tables: the first byte chooses the file
// (modulo 8: the platinum vendor, vendor category, wearable atlas and avatar-page tables, the
// two deal-of-the-day files, the alert table, or a captioned icon table that arrived by
// download), the rest is its content; no content leaves the file missing. The tables load as
// the ProjectInitializeChain loads them, then answer what the windows ask. Malformed input may
// raise the readers' exceptions or fatal reports, never touch memory it should not or grow
// without the bytes to show for it.
#include "shared/core/AlertTable.h"
#include "shared/ui/table/CaptionedIconTable.h"
#include "shared/ui/table/CaptionedIconTableList.h"
#include "shared/utility/ClientAvatarPageCustomizationTable.h"
#include "shared/utility/PlatinumVendorTable.h"
#include "shared/utility/VendorCategoryTable.h"
#include "shared/utility/WearableImageAtlasTable.h"
#include "shared/window/DealOfTheDayWindow.h"

#include "shared/core/ProjectInitializeChain.h"

#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"
#include "shared/core/Exception.h"
#include "shared/file/FileSystem.h"
#include "shared/icon/IconList.h"
#include "shared/imageAtlas/ImageAtlasList.h"

#include "clientTestSupport/GraphicsInstalls.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace ClientDataTablesFuzzNamespace
{
	char const * const cs_downloadName = "download/table.cit";

	struct Table
	{
		char const * fileName;
		std::function<void()> load;
	};

	Table const cs_tables[] = {
		{PlatinumVendorTable::cms_fileName, &PlatinumVendorTable::load},
		{VendorCategoryTable::cms_fileName, &VendorCategoryTable::load},
		{WearableImageAtlasTable::cms_fileName, &WearableImageAtlasTable::load},
		{ClientAvatarPageCustomizationTable::cms_fileName, &ClientAvatarPageCustomizationTable::load},
		{DealOfTheDayWindow::cms_fileName, &DealOfTheDayWindow::load},
		{DealOfTheDayWindow::cms_secondFileName, &DealOfTheDayWindow::load},
		{AlertTable::cms_fileName, &AlertTable::load},
		{cs_downloadName, [] { CaptionedIconTableList::fetchModifiable(CrcString("captionedicontable/default.cit"))->readFromFile(FileSystem::open(cs_downloadName)); }},
	};

	TestDataKit & getKit()
	{
		static TestDataKit kit;
		return kit;
	}

	bool install()
	{
		ErrorReporter::setErrorHandler(new QuietThrowingErrorHandler);
		getKit().installEngine();
		GraphicsInstalls::installTextures(nullptr);
		ImageAtlasList::install();
		IconList::install();
		ProjectInitializeChain::install();
		AlertTable::install();
		CaptionedIconTableList::install();
		ClientAvatarPageCustomizationTable::install();
		PlatinumVendorTable::install();
		VendorCategoryTable::install();
		WearableImageAtlasTable::install();
		DealOfTheDayWindow::install();
		return true;
	}

	void askTables()
	{
		for (char const * const key : {"", "gems", "a"})
		{
			static_cast<void>(PlatinumVendorTable::find(CrcString(key)).name.size());
			static_cast<void>(VendorCategoryTable::find(CrcString(key)).description.size());
			WearableImageAtlasTable::validateImageAtlas(CrcString(key), CrcString("object/fuzz.obt"));
			for (int const index : {-1, 0, 1, 1000})
				static_cast<void>(ClientAvatarPageCustomizationTable::getImage(CrcString(key), index).name.getStdString().size());
			static_cast<void>(ClientAvatarPageCustomizationTable::getImageIndex(CrcString(key), CrcString(key).getCrc()));
		}
		for (int index = 0; index < WearableImageAtlasTable::getNumberOfImageAtlases() && index < 4; ++index)
			WearableImageAtlasTable::preloadImageAtlas(index);
		static_cast<void>(DealOfTheDayWindow::getLobbyDelay());
		static_cast<void>(AlertTable::getNumberOfAlerts());
		std::shared_ptr<CaptionedIconTable const> const table = CaptionedIconTableList::fetch(CrcString("captionedicontable/default.cit"));
		for (int const index : {-1, 0, table->getNumberOfEntries() - 1, table->getNumberOfEntries()})
			static_cast<void>(table->getEntry(index).caption.getStdString().size());
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace ClientDataTablesFuzzNamespace;
	static bool const installed = install();
	static_cast<void>(installed);
	if (size == 0 || size > 4 * 1024 * 1024)
		return 0;

	Table const & table = cs_tables[data[0] % (sizeof(cs_tables) / sizeof(cs_tables[0]))];
	if (size > 1)
		getKit().writeFile(table.fileName, std::string(reinterpret_cast<char const *>(data + 1), size - 1));
	else
		getKit().removeFile(table.fileName);
	try
	{
		table.load();
	}
	catch (NonFatalException const &)
	{
	}
	catch (FatalReport const &)
	{
	}
	askTables();
	return 0;
}
