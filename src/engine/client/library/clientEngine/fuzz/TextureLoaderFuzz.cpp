// Hands any bytes to the texture loaders as the GL back end registers them (DDS first, then
// PVR), with an upload that copies every level whole. Files the loaders refuse end in a
// warning, cube maps and unknown formats in a fatal report; nothing may read or write
// memory it should not, and no level may claim more bytes than its buffer holds.
#include "linux/OpenGl_FF_TextureLoader_PVR.h"
#include "shared/graphics/textureLoader/OpenGl_FF_TextureLoader.h"
#include "shared/graphics/textureLoader/OpenGl_FF_TextureLoader_DDS.h"

#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"

#include "clientTestSupport/CapturingTextureUpload.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	static bool const installed = [] {
		ErrorReporter::setErrorHandler(new QuietThrowingErrorHandler);
		OpenGl_FF_TextureLoader_DDS::install();
		OpenGl_FF_TextureLoader_PVR::install();
		return true;
	}();
	static_cast<void>(installed);
	if (size > 1024 * 1024)
		return 0;

	CapturingTextureUpload upload;
	OpenGl_FF_TextureLoader::Image image;
	try
	{
		OpenGl_FF_TextureLoader::load(CrcString("texture/fuzz.dds"), data, static_cast<int>(size), upload, image);
	}
	catch (FatalReport const &)
	{
	}
	return 0;
}
