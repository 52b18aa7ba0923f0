// Reads any bytes as an image atlas ".iat" fetched through the atlas list (its texture is the
// kit's default one, as the file's own is missing), validates it, and draws an image of each of
// its pictures and of an unknown one. Malformed input may raise the readers' exceptions or
// fatal reports; no picture may be measured against a texture without size.
#include "UiImageFuzzKit.h"

#include "shared/core/CrcString.h"
#include "shared/core/Exception.h"
#include "shared/imageAtlas/ImageAtlas.h"
#include "shared/resource/ResourceListManager.h"

#include "testSupport/ThrowingErrorHandler.h"

#include <cstdint>
#include <memory>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	static TestDataKit & kit = UiImageFuzzKit::install();
	if (size > 64 * 1024)
		return 0;
	kit.writeFile("ui/fuzz.iat", std::string(reinterpret_cast<char const *>(data), size));

	try
	{
		std::shared_ptr<ImageAtlas const> const atlas = ImageAtlasList::fetch(CrcString("ui/fuzz.iat"));
		atlas->validate();
		for (auto const & entry : atlas->getImages())
			UiImageFuzzKit::useImage(std::make_shared<UiImage>(atlas, entry.first, PackedArgb::white));
		UiImageFuzzKit::useImage(std::make_shared<UiImage>(atlas, CrcString("fuzz/unknown"), PackedArgb::white));
	}
	catch (NonFatalException const &)
	{
	}
	catch (FatalReport const &)
	{
	}
	return 0;
}
