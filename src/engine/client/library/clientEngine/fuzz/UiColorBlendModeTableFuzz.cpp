// Reads any bytes as the colour table and as the blend-mode table over the kit's shaders on
// the fixed-function null renderer, then uses what was read: every colour and blend-mode name
// looked up and validated, every mode's shader asked for. A shader file name that the kit does
// not hold gives the default shader with a warning. Malformed input may raise the readers'
// exceptions or the fatal unknown-version report, never touch memory it should not.
#include "shared/graphics/Shader.h"
#include "shared/graphics/nullRenderer/NullRenderer.h"
#include "shared/userInterface/UiBlendModeTable.h"
#include "shared/userInterface/UiColorTable.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"

#include "clientTestSupport/GraphicsInstalls.h"
#include "testSupport/FuzzDataFile.h"
#include "testSupport/FuzzDataKit.h"

#include <cstdlib>

namespace UiColorBlendModeTableFuzzNamespace
{
	bool install()
	{
		FuzzDataKit::get();
		static NullRenderer renderer(320, 240, true);
		GraphicsInstalls::installShaders(&renderer);
		UiBlendModeTable::install();
		UiColorTable::install();
		InitializeChain::run();
		return true;
	}

	void useTables()
	{
		CrcString const owner("fuzz/page");
		for (UiColorTable::Entry const & entry : UiColorTable::getColors())
		{
			// The first entry of a name is the one found.
			if (UiColorTable::findColor(entry.name).name != entry.name)
				abort();
			UiColorTable::validateColor(entry.name, owner);
		}
		for (CrcString const & name : UiBlendModeTable::getImageBlendModeNames())
		{
			if (UiBlendModeTable::getImageBlendModeName(name.getCrc()).getCrc() != name.getCrc())
				abort();
			UiBlendModeTable::validateImageBlendMode(name.getCrc(), owner, name);
			static_cast<void>(UiBlendModeTable::getImageBlendModeShader(name.getCrc()));
		}
		for (CrcString const & name : UiBlendModeTable::getFontBlendModeNames())
			static_cast<void>(UiBlendModeTable::getFontBlendModeShader(name.getCrc()));
		static_cast<void>(UiBlendModeTable::getImageBlendModeShader(UiBlendModeTable::getDefaultImageBlendMode()));
		static_cast<void>(UiBlendModeTable::getFontBlendModeShader(UiBlendModeTable::getDefaultFontBlendMode()));
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace UiColorBlendModeTableFuzzNamespace;
	static bool const installed = install();
	static_cast<void>(installed);
	if (size > 1024 * 1024)
		return 0;

	readFuzzDataFile(data, size, [](DataFileReadInterface & reader) { UiColorTable::read(reader); });
	readFuzzDataFile(data, size, [](DataFileReadInterface & reader) { UiBlendModeTable::read(reader); });
	useTables();
	return 0;
}
