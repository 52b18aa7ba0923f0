// Reads any bytes as one image form "IMAG" (every version, layers included) and works the
// image: drawing at several sizes, measuring, colouring, validating and saving. Image names
// may fetch the kit's atlases, icons and textures. Malformed input may raise the readers'
// exceptions or fatal reports; layers nested without end must be refused, not recursed into.
#include "UiImageFuzzKit.h"

#include "testSupport/FuzzDataFile.h"

#include <cstdint>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	static TestDataKit & kit = UiImageFuzzKit::install();
	static_cast<void>(kit);
	if (size > 64 * 1024)
		return 0;

	readFuzzDataFile(data, size, [](DataFileReadInterface & reader) {
		UiImageFuzzKit::useImage(std::make_shared<UiImage>(reader));
	});
	return 0;
}
