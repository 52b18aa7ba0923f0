// Reads any bytes as the frame-style table (every version; the older ones derive their edges
// from the pictures) and draws every style at several sizes, the degenerate ones included.
// Malformed input may raise the readers' exceptions or fatal reports; no tile size, edge or
// picture size may make drawing loop without end or divide by zero.
#include "UiImageFuzzKit.h"

#include "testSupport/FuzzDataFile.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	static TestDataKit & kit = UiImageFuzzKit::install();
	static_cast<void>(kit);
	if (size > 64 * 1024)
		return 0;

	readFuzzDataFile(data, size, [](DataFileReadInterface & reader) {
		UiFrameStyleTable::read(reader);
		UiRenderer renderer;
		for (CrcString const & name : UiFrameStyleTable::getFrameStyleNames())
		{
			for (int const extent : {0, 1, 33, 300})
				UiFrameStyleTable::renderFrame(name, renderer, -5, 7, extent, extent / 2 + 1, 0.5f);
			UiImage image;
			image.setImageType(UiImage::IT_frameStyle);
			image.setFrameStyleName(name);
			image.validate(CrcString(), CrcString("fuzz"), CrcString("frame"), false);
		}
	});
	return 0;
}
