// Reads any bytes as mesh and composite appearance files and a geometry file, fetched through
// the appearance template list: the input holds three files as FuzzFileSet splits them,
// written as "appearance/fuzz.msh", "appearance/fuzz.apt" and "geometry/fuzz.geo" (an empty
// one is left out). The mesh and the composite may name each other, the geometry and any
// shader of the kit. Each appearance file is fetched, made into an appearance, brought up to
// date, its primitives collected and written into streams of their counts, and hit by three
// segments. Composites that name themselves must end in the cycle report.
#include "AppearanceFuzzKit.h"

#include "shared/appearance/MeshAppearanceTemplate.h"
#include "shared/graphics/nullRenderer/NullRenderer.h"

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
#include <vector>

namespace MeshAppearanceFuzzNamespace
{
	int const cms_numberOfFiles = 3;

	std::string getFileName(int const index)
	{
		static char const * const names[cms_numberOfFiles] = {"appearance/fuzz.msh", "appearance/fuzz.apt", "geometry/fuzz.geo"};
		return names[index];
	}

	TestDataKit & install()
	{
		TestDataKit & kit = FuzzDataKit::get();
		static NullRenderer renderer(320, 240, true);
		GraphicsInstalls::installShaders(&renderer);
		MeshAppearanceTemplate::install();
		return kit;
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace MeshAppearanceFuzzNamespace;
	using AppearanceFuzzKit::useAppearance;
	static TestDataKit & kit = install();
	if (size > 64 * 1024)
		return 0;

	FuzzFileSet::writeInto(kit, data, size, cms_numberOfFiles, getFileName);
	AppearanceTemplateList::clearRedirects();

	for (int index = 0; index < 2; ++index)
	{
		try
		{
			std::shared_ptr<AppearanceTemplate const> const appearanceTemplate = AppearanceTemplateList::fetch(CrcString(getFileName(index).c_str()));
			if (std::shared_ptr<Appearance> const appearance = appearanceTemplate->createAppearance(nullptr))
				useAppearance(*appearance);
		}
		catch (NonFatalException const &)
		{
		}
		catch (FatalReport const &)
		{
		}
	}
	return 0;
}
