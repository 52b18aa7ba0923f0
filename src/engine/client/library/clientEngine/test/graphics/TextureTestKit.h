#ifndef INCLUDED_TextureTestKit_H
#define INCLUDED_TextureTestKit_H

#include "shared/graphics/DdsTextureTemplate.h"
#include "shared/graphics/FlipbookTextureTemplate.h"
#include "shared/graphics/Graphics.h"
#include "shared/graphics/PvrTextureTemplate.h"
#include "shared/graphics/RenderInterface.h"
#include "shared/graphics/TextureTemplateList.h"
#include "shared/graphics/nullRenderer/NullRenderer.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/setup/SetupSharedEngine.h"

#include "clientTestSupport/GraphicsInstalls.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// The engine over a data kit (which holds the kinds' default files), the graphics facade on a
// null renderer or on none, and the texture list with its three kinds, installed in the
// set-up's order. Removing the engine runs the exit chain, which takes them down.
class TextureTest : public ::testing::Test
{
protected:
	enum Renderer
	{
		R_none,
		R_fixedFunction,
		R_programmable
	};

	void install(Renderer const rendererKind = R_fixedFunction)
	{
		kit.installEngine();
		if (rendererKind != R_none)
			renderer = std::make_unique<NullRenderer>(320, 240, rendererKind == R_fixedFunction);
		GraphicsInstalls::installTextures(renderer.get());
	}

	void TearDown() override
	{
		if (SetupSharedEngine::isInstalled())
			SetupSharedEngine::remove();
	}

	std::shared_ptr<Texture> fetchTexture(char const * const name)
	{
		return TextureTemplateList::fetchTexture(CrcString(name));
	}

	ScopedThrowingErrorHandler errors;
	TestDataKit kit;
	std::unique_ptr<NullRenderer> renderer;
};

#endif
