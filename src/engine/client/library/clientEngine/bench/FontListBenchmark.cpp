#include "shared/graphics/FontList.h"

#include "shared/core/ClientEngineConfig.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/core/Os.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/file/File.h"
#include "shared/file/FileSystem.h"
#include "shared/setup/SetupSharedEngine.h"

#include "starterDataKit/FontKitFiles.h"

#include "testSupport/ClientEngineConfigFiles.h"
#include "testSupport/TestDataKit.h"

#include <benchmark/benchmark.h>

#include <ft2build.h>
#include FT_FREETYPE_H

// Building every font of the starter kit's table (DejaVu Sans, the 95 printable characters at
// three sizes, on the default 1136 × 640 window): reading the table, rasterising, kerning,
// packing and the atlas image; beside FreeType alone opening the same face from the file
// system and rendering the same glyphs at the same sizes.

namespace FontListBenchmarkNamespace
{
	int const cms_kitPixelSizes[] = {12, 16, 24};

	struct InstalledKit
	{
		InstalledKit()
		{
			// Benchmarks share one process: take down whatever an earlier one left installed.
			ExitChain::run();
			Os::setScreenSize(1136, 640);
			kit.writeFile(ClientEngineConfig::cms_sharedFileName, ClientEngineConfigFiles::shared().toXml());
			kit.writeFile(ClientEngineConfig::cms_platformFileName, ClientEngineConfigFiles::platform().toXml());
			kit.installEngine();
			// Each time: the engine's removal takes the configuration's values back.
			ClientEngineConfig::install();
		}

		~InstalledKit()
		{
			SetupSharedEngine::remove();
		}

		TestDataKit kit;
	};
}

using namespace FontListBenchmarkNamespace;

static void FontList_buildTheKitsFonts(benchmark::State & state)
{
	InstalledKit const installed;
	CrcString const table(FontList::cms_fontTableName);
	for (auto _ : state)
	{
		FontList::load(*DataFileReadInterface::open(table));
		benchmark::DoNotOptimize(FontList::getDefaultFont().get());
	}
}
BENCHMARK(FontList_buildTheKitsFonts)->Unit(benchmark::kMillisecond);

static void FontList_referenceFreeTypeRenderingTheSameGlyphs(benchmark::State & state)
{
	InstalledKit const installed;
	CrcString const face(FontKitFiles::cms_faceName);
	for (auto _ : state)
	{
		FileContents const contents = FileSystem::open(face)->readEntireFileAndClose();
		FT_Library library;
		FT_Init_FreeType(&library);
		FT_Face ftFace;
		FT_New_Memory_Face(library, contents.data.get(), contents.length, 0, &ftFace);
		for (int const pixelSize : cms_kitPixelSizes)
		{
			FT_Set_Pixel_Sizes(ftFace, 0, static_cast<FT_UInt>(pixelSize));
			for (char character = ' '; character <= '~'; ++character)
			{
				FT_Load_Glyph(ftFace, FT_Get_Char_Index(ftFace, static_cast<FT_ULong>(character)), FT_LOAD_RENDER);
				benchmark::DoNotOptimize(ftFace->glyph->bitmap.buffer);
			}
		}
		FT_Done_Face(ftFace);
		FT_Done_FreeType(library);
	}
}
BENCHMARK(FontList_referenceFreeTypeRenderingTheSameGlyphs)->Unit(benchmark::kMillisecond);
