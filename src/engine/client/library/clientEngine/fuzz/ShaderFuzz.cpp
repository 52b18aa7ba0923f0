// Reads any bytes as one shader-side file: the first byte picks the kind (pixel shader,
// vertex shader, effect, shader template or geometry, by its value modulo five) and the rest
// is the file, written into the data kit and fetched through its list on the fixed-function
// null renderer. The kit's own shaders, effects, materials and textures answer the names the
// file refers to. A shader template's shaders are made, compared, cloned and applied. Malformed
// input may raise the readers' exceptions or fatal reports; nothing may read or write out of
// bounds or allocate by a size it claims.
#include "shared/graphics/DdsTextureTemplate.h"
#include "shared/graphics/FixedFunctionPixelShader.h"
#include "shared/graphics/FixedFunctionVertexShader.h"
#include "shared/graphics/FlipbookTextureTemplate.h"
#include "shared/graphics/GeometryList.h"
#include "shared/graphics/Graphics.h"
#include "shared/graphics/MeshGeometry.h"
#include "shared/graphics/PvrTextureTemplate.h"
#include "shared/graphics/RenderInterface.h"
#include "shared/graphics/ShaderEffect.h"
#include "shared/graphics/ShaderEffectList.h"
#include "shared/graphics/ShaderStageList.h"
#include "shared/graphics/ShaderTemplate.h"
#include "shared/graphics/ShaderTemplateList.h"
#include "shared/graphics/StaticShader.h"
#include "shared/graphics/StaticShaderTemplate.h"
#include "shared/graphics/TextureTemplateList.h"
#include "shared/graphics/nullRenderer/NullRenderer.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/core/Exception.h"
#include "shared/graphics/ShaderMaterialTemplate.h"
#include "shared/graphics/ShaderMaterialTemplateList.h"

#include "clientTestSupport/GraphicsInstalls.h"
#include "testSupport/FuzzDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <cstdint>
#include <memory>
#include <string>

namespace ShaderFuzzNamespace
{
	char const * const cms_fileNames[] = {"pixelshader/fuzz.psh", "vertexshader/fuzz.vsh", "effect/fuzz.eft", "shader/fuzz.sht", "geometry/fuzz.geo"};

	TestDataKit & installShaders()
	{
		TestDataKit & kit = FuzzDataKit::get();
		static NullRenderer renderer(320, 240, true);
		GraphicsInstalls::installShaders(&renderer);
		InitializeChain::run();
		return kit;
	}

	void useShaderTemplate(ShaderTemplate const & shaderTemplate)
	{
		std::shared_ptr<Shader> const shader = shaderTemplate.createModifiableShader();
		StaticShader * const staticShader = shader->asStaticShader();
		std::shared_ptr<StaticShader> const clone = staticShader->clone();
		static_cast<void>(staticShader->isEquivalent(*clone));
		static_cast<void>(staticShader->isEquivalent(*shaderTemplate.createShader()->asStaticShader()));
		shaderTemplate.validate();
		// Placeholders and tags no one supplies are fatal here, as in a draw.
		for (int pass = 0; pass < shader->getEffect().getNumberOfPasses(); ++pass)
			shader->applyPass(pass);
	}

	void fetch(int const kind, CrcString const & name)
	{
		switch (kind)
		{
		case 0:
			PixelShaderList::fetch(name);
			break;
		case 1:
			VertexShaderList::fetch(name);
			break;
		case 2:
			ShaderEffectList::fetch(name);
			break;
		case 3:
			useShaderTemplate(*ShaderTemplateList::fetch(name));
			break;
		default:
		{
			std::shared_ptr<MeshGeometry const> const geometry = GeometryList::fetch(name);
			static_cast<void>(geometry->getPrimitive(CrcString("shader/none.sht")));
			break;
		}
		}
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace ShaderFuzzNamespace;
	static TestDataKit & kit = installShaders();
	if (size < 1 || size > 256 * 1024)
		return 0;

	int const kind = data[0] % 5;
	kit.writeFile(cms_fileNames[kind], std::string(reinterpret_cast<char const *>(data) + 1, size - 1));
	try
	{
		fetch(kind, CrcString(cms_fileNames[kind]));
	}
	catch (NonFatalException const &)
	{
	}
	catch (FatalReport const &)
	{
	}
	return 0;
}
