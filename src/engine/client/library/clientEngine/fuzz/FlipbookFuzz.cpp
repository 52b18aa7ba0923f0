// Reads any bytes as flipbook files fetched through the texture list: the input holds up to
// four files as FuzzFileSet splits them, written as "texture/fuzz0.flp", "texture/fuzz1.flp"
// and so on (an empty one is left out), whose frames may name one another (and any file at all). The
// first is fetched as a texture of the null renderer, altered over a long time, measured and
// saved. Malformed input may raise the readers' exceptions or fatal reports; frames that
// last no time must not hang the book, and books that name each other must not recurse
// without bound.
#include "shared/graphics/DdsTextureTemplate.h"
#include "shared/graphics/FlipbookTexture.h"
#include "shared/graphics/FlipbookTextureTemplate.h"
#include "shared/graphics/Graphics.h"
#include "shared/graphics/PvrTextureTemplate.h"
#include "shared/graphics/TextureTemplateList.h"
#include "shared/graphics/nullRenderer/NullRenderer.h"

#include "shared/core/CrcString.h"
#include "shared/core/Exception.h"

#include "clientTestSupport/GraphicsInstalls.h"
#include "testSupport/DataFileBuilderWriter.h"
#include "testSupport/FuzzDataKit.h"
#include "testSupport/FuzzFileSet.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace FlipbookFuzzNamespace
{
	int const cms_maximumFiles = 4;

	std::string getFileName(int const index)
	{
		return "texture/fuzz" + std::to_string(index) + ".flp";
	}

	TestDataKit & installTextures()
	{
		TestDataKit & kit = FuzzDataKit::get();
		static NullRenderer renderer(320, 240, true);
		GraphicsInstalls::installTextures(&renderer);
		return kit;
	}

	void useTexture(Texture & texture)
	{
		if (GeneratedTexture * const generated = dynamic_cast<GeneratedTexture *>(&texture))
			for (float const step : {0.0f, 0.016f, 1.0f, 1.0e6f})
				generated->alter(step);
		static_cast<void>(texture.getWidth());
		static_cast<void>(texture.getHeight());
		static_cast<void>(texture.getMemorySize());
		DataFileBuilderWriter writer;
		texture.getTemplate()->save(writer);
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace FlipbookFuzzNamespace;
	static TestDataKit & kit = installTextures();
	if (size > 64 * 1024)
		return 0;

	FuzzFileSet::writeInto(kit, data, size, cms_maximumFiles, getFileName);

	try
	{
		std::shared_ptr<Texture> const texture = TextureTemplateList::fetchTexture(CrcString(getFileName(0).c_str()));
		if (texture)
			useTexture(*texture);
	}
	catch (NonFatalException const &)
	{
	}
	catch (FatalReport const &)
	{
	}
	return 0;
}
