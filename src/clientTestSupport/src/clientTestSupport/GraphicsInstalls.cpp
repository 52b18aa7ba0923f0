/*
 * Installs the client's graphics subsystems in a fixed order over an already installed shared
 * engine. Textures come first, shaders build on them, and world drawing is added over the shaders.
 * installShaders calls installTextures itself, so a caller needs only one of the two.
 */
#include "clientTestSupport/GraphicsInstalls.h"

#include "shared/graphics/Camera.h"
#include "shared/graphics/DdsTextureTemplate.h"
#include "shared/graphics/DiscardableIndexBuffer.h"
#include "shared/graphics/DiscardableVertexBuffer.h"
#include "shared/graphics/FixedFunctionPixelShader.h"
#include "shared/graphics/FixedFunctionVertexShader.h"
#include "shared/graphics/FlipbookTextureTemplate.h"
#include "shared/graphics/GeometryList.h"
#include "shared/graphics/PvrTextureTemplate.h"
#include "shared/graphics/RenderInterface.h"
#include "shared/graphics/ShaderPrimitiveBatcher.h"
#include "shared/graphics/ShaderEffectList.h"
#include "shared/graphics/ShaderStageList.h"
#include "shared/graphics/ShaderTemplateList.h"
#include "shared/graphics/StaticShaderTemplate.h"
#include "shared/graphics/TextureTemplateList.h"

#include "shared/core/CallChain.h"
#include "shared/graphics/ShaderMaterialTemplate.h"
#include "shared/graphics/ShaderMaterialTemplateList.h"

void GraphicsInstalls::installTextures(Graphics::Implementation * const renderer)
{
	Graphics::install(renderer);
	RenderInterface::install();
	TextureTemplateList::install();
	DdsTextureTemplate::install();
	PvrTextureTemplate::install();
	FlipbookTextureTemplate::install();
	// Registers Graphics::clearTextures on the exit chain under that name, so the textures are
	// cleared when the chain runs.
	ExitChain::add(Graphics::clearTextures, "Graphics::clearTextures");
}

void GraphicsInstalls::installShaders(Graphics::Implementation * const renderer, bool const fixedFunctionKinds)
{
	installTextures(renderer);
	PixelShaderList::install();
	// The flag gates only the fixed-function kinds. Both shader lists are installed either way.
	if (fixedFunctionKinds)
		FixedFunctionPixelShader::install();
	VertexShaderList::install();
	if (fixedFunctionKinds)
		FixedFunctionVertexShader::install();
	ShaderEffectList::install();
	ShaderMaterialTemplateList::install();
	ShaderMaterialTemplate::install();
	ShaderTemplateList::install();
	StaticShaderTemplate::install();
	GeometryList::install();
}

// Does not call installShaders, so the shaders must already be installed by the caller.
void GraphicsInstalls::installWorldDrawing()
{
	DiscardableVertexBuffer::install();
	DiscardableIndexBuffer::install();
	Camera::install();
	ShaderPrimitiveBatcher::install();
}
