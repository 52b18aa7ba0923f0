// Reads any bytes as icon files fetched through the icon list: the input holds up to three
// files as FuzzFileSet splits them, written as "icon/fuzz0.icn" to "icon/fuzz2.icn" (an empty
// one is left out), whose images may name one another. The first is fetched, its image worked,
// and it is reloaded. Icons that lead back to themselves must end in the cycle report instead
// of recursing without bound, at load and at reload.
#include "UiImageFuzzKit.h"

#include "shared/core/CrcString.h"
#include "shared/core/Exception.h"
#include "shared/icon/Icon.h"

#include "testSupport/FuzzFileSet.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace IconFuzzNamespace
{
	int const cms_maximumFiles = 3;

	std::string getFileName(int const index)
	{
		return "icon/fuzz" + std::to_string(index) + ".icn";
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace IconFuzzNamespace;
	static TestDataKit & kit = UiImageFuzzKit::install();
	if (size > 64 * 1024)
		return 0;

	FuzzFileSet::writeInto(kit, data, size, cms_maximumFiles, getFileName);

	try
	{
		std::shared_ptr<Icon const> const icon = IconList::fetch(CrcString(getFileName(0).c_str()));
		icon->validate();
		if (std::shared_ptr<UiImage> const image = icon->getImage())
			UiImageFuzzKit::useImage(image);
		const_cast<Icon &>(*icon).reload();
		if (std::shared_ptr<UiImage> const image = icon->getImage())
			UiImageFuzzKit::useImage(image);
	}
	catch (NonFatalException const &)
	{
	}
	catch (FatalReport const &)
	{
	}
	return 0;
}
