// Reads any bytes as appearance files fetched through the appearance template list: the input
// holds three files as FuzzFileSet splits them, written as "appearance/f0.apt",
// "appearance/f1.apt" and "appearance/f2.tap" (an empty one is left out). The ".apt" files may
// be redirects that name one another, or templates; the test kind bound to "TAPP" reads the
// shared form "APPR". Each file is fetched, an appearance made, the template validated and its
// extents and hardpoints asked. Redirects that lead back to themselves must end in the cycle
// report instead of recursing without bound.
#include "shared/appearance/Appearance.h"
#include "shared/appearance/AppearanceTemplate.h"
#include "shared/appearance/AppearanceTemplateList.h"
#include "shared/core/CrcString.h"
#include "shared/core/Exception.h"
#include "shared/math/Transform.h"

#include "testSupport/FuzzDataKit.h"
#include "testSupport/FuzzFileSet.h"
#include "testSupport/TestAppearances.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace AppearanceTemplateListFuzzNamespace
{
	int const cms_numberOfFiles = 3;

	std::string getFileName(int const index)
	{
		return index < 2 ? "appearance/f" + std::to_string(index) + ".apt" : "appearance/f2.tap";
	}

	TestDataKit & install()
	{
		TestDataKit & kit = FuzzDataKit::get();
		SharedFormTestAppearanceTemplate::bind();
		return kit;
	}

	void useTemplate(AppearanceTemplate const & appearanceTemplate)
	{
		appearanceTemplate.validate();
		static_cast<void>(appearanceTemplate.getRenderExtent());
		static_cast<void>(appearanceTemplate.getCollisionExtent());
		static_cast<void>(appearanceTemplate.getOcclusionExtent());
		std::vector<CrcString> names;
		appearanceTemplate.getHardpointNames(names);
		names.push_back(CrcString("missing"));
		std::shared_ptr<Appearance> const appearance = appearanceTemplate.createAppearance(nullptr);
		for (CrcString const & name : names)
		{
			static_cast<void>(appearanceTemplate.findHardpoint(name));
			Transform transform;
			bool dynamic = false;
			if (appearance)
				static_cast<void>(appearance->findHardpoint(name, transform, dynamic));
		}
		if (appearance)
		{
			std::vector<CrcString> appearanceNames;
			appearance->getHardpointNames(appearanceNames);
		}
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace AppearanceTemplateListFuzzNamespace;
	static TestDataKit & kit = install();
	if (size > 64 * 1024)
		return 0;

	FuzzFileSet::writeInto(kit, data, size, cms_numberOfFiles, getFileName);
	// The files change with every input: what an earlier one redirected to is forgotten.
	AppearanceTemplateList::clearRedirects();

	for (int index = 0; index < cms_numberOfFiles; ++index)
	{
		try
		{
			std::shared_ptr<AppearanceTemplate const> const appearanceTemplate = AppearanceTemplateList::fetch(CrcString(getFileName(index).c_str()));
			useTemplate(*appearanceTemplate);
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
