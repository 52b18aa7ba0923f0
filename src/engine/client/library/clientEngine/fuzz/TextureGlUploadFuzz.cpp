// Hands any bytes, as a texture file, to the OpenGL ES back end on Mesa's surfaceless context:
// the real loaders (DDS first, then PVR) and the real GL upload. Files the loaders refuse end
// in a warning, cube maps and unknown formats in a fatal report; nothing may read or write
// memory it should not, and no GL error may be left behind (a level GL refuses, as Mesa does
// PVRTC, is read and logged by the back end).
#include "opengl_ff/OpenGl_FF.h"
#include "shared/graphics/Texture.h"
#include "shared/graphics/TextureTemplateList.h"

#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"
#include "shared/core/Os.h"
#include "shared/setup/SetupSharedEngine.h"

#include "clientTestSupport/GraphicsInstalls.h"
#include "clientTestSupport/SurfacelessGl.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <GLES/gl.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace
{
	// The context, the engine over a kit the inputs are written into, and the renderer, made
	// once for the process and taken down in the reverse order.
	struct GlUpload
	{
		GlUpload() :
			gl(16, 16)
		{
			ErrorReporter::setErrorHandler(new QuietThrowingErrorHandler);
			std::string error;
			if (!gl.create(error))
			{
				fprintf(stderr, "TextureGlUploadFuzz: no GL context: %s\n", error.c_str());
				abort();
			}
			Os::setScreenSize(gl.getWidth(), gl.getHeight());
			SetupSharedEngine::Data data;
			data.installObjectSystems = false;
			kit.installEngine(data);
			renderer = std::make_unique<OpenGl_FF>(gl.getProcAddressLoader());
			GraphicsInstalls::installTextures(renderer.get());
		}

		~GlUpload()
		{
			SetupSharedEngine::remove();
			renderer.reset();
		}

		SurfacelessGl gl;
		TestDataKit kit;
		std::unique_ptr<OpenGl_FF> renderer;
		int files = 0;
	};
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	static GlUpload upload;
	if (size > 1024 * 1024)
		return 0;

	// A name of its own for each input: the texture list keeps what it has read by name.
	std::string const name = "texture/upload" + std::to_string(++upload.files) + ".dds";
	upload.kit.writeFile(name, std::string(reinterpret_cast<char const *>(data), size));
	try
	{
		std::shared_ptr<Texture> const texture = TextureTemplateList::fetchTexture(CrcString(name.c_str()));
	}
	catch (FatalReport const &)
	{
	}
	static_cast<void>(upload.kit.removeFile(name));

	GLenum const error = glGetError();
	if (error != GL_NO_ERROR)
	{
		fprintf(stderr, "TextureGlUploadFuzz: GL error 0x%04x left behind\n", static_cast<unsigned>(error));
		abort();
	}
	return 0;
}
