// Reads any bytes as a colour table, a theme, a customizable mesh, its reference mesh and the
// mesh's geometry: the input holds five files as FuzzFileSet splits them, written as
// "system/color_table.xml", "theme/fuzz.thm", "appearance/fuzz.cmsh", "appearance/fuzz.msh"
// and "geometry/fuzz.geo" (an empty one is left out). The table is loaded, the theme fetched
// and validated, and the customizable mesh fetched (built over its reference, its theme or
// its own entries), validated, made into an appearance whose vertices are written and which
// is hit by three segments.
#include "AppearanceFuzzKit.h"

#include "shared/appearance/AppearanceTheme.h"
#include "shared/appearance/AppearanceThemeList.h"
#include "shared/appearance/ColorTable.h"
#include "shared/appearance/CustomizableMeshAppearanceTemplate.h"
#include "shared/appearance/MeshAppearanceTemplate.h"
#include "shared/graphics/nullRenderer/NullRenderer.h"
#include "shared/imageAtlas/ImageAtlasList.h"

#include "shared/appearance/AppearanceTemplate.h"
#include "shared/appearance/AppearanceTemplateList.h"
#include "shared/core/CrcString.h"
#include "shared/core/Exception.h"

#include "clientTestSupport/GraphicsInstalls.h"
#include "testSupport/FuzzDataKit.h"
#include "testSupport/FuzzFileSet.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <cstdint>
#include <memory>
#include <string>

namespace CustomizableMeshFuzzNamespace
{
	int const cms_numberOfFiles = 5;

	std::string getFileName(int const index)
	{
		static char const * const names[cms_numberOfFiles] = {"system/color_table.xml", "theme/fuzz.thm", "appearance/fuzz.cmsh", "appearance/fuzz.msh", "geometry/fuzz.geo"};
		return names[index];
	}

	TestDataKit & install()
	{
		TestDataKit & kit = FuzzDataKit::get();
		static NullRenderer renderer(320, 240, true);
		GraphicsInstalls::installShaders(&renderer);
		ImageAtlasList::install();
		ColorTable::install();
		AppearanceThemeList::install();
		MeshAppearanceTemplate::install();
		CustomizableMeshAppearanceTemplate::install();
		return kit;
	}

	template <typename Step>
	void attempt(Step const & step)
	{
		try
		{
			step();
		}
		catch (NonFatalException const &)
		{
		}
		catch (FatalReport const &)
		{
		}
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace CustomizableMeshFuzzNamespace;
	static TestDataKit & kit = install();
	if (size > 64 * 1024)
		return 0;

	FuzzFileSet::writeInto(kit, data, size, cms_numberOfFiles, getFileName);
	AppearanceTemplateList::clearRedirects();

	attempt([] { ColorTable::load(); });
	attempt([] { AppearanceThemeList::fetch(CrcString("theme/fuzz.thm"))->validate(); });
	attempt([] {
		std::shared_ptr<AppearanceTemplate const> const appearanceTemplate = AppearanceTemplateList::fetch(CrcString("appearance/fuzz.cmsh"));
		appearanceTemplate->validate();
		if (std::shared_ptr<Appearance> const appearance = appearanceTemplate->createAppearance(nullptr))
			AppearanceFuzzKit::useAppearance(*appearance);
	});
	return 0;
}
