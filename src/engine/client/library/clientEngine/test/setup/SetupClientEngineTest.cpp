#include "shared/graphics/Graphics.h"
#include "shared/graphics/RenderInterface.h"
#include "shared/setup/SetupClientEngine.h"

#include "shared/core/Os.h"
#include "shared/setup/SetupSharedEngine.h"

#include "testSupport/TestEngine.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <string>

namespace SetupClientEngineTestNamespace
{
	struct RendererCase
	{
		char const * renderer;
		char const * device;
		ShaderCapability capability;
	};
}

using namespace SetupClientEngineTestNamespace;

TEST(SetupClientEngine, everyRendererValueGivesTheNullRendererWhichIsFixedFunctionExceptOnNaclAndFlash)
{
	ScopedThrowingErrorHandler errors;
	Os::setScreenSize(800, 480);
	// Null device and renderer values leave the keys out.
	RendererCase const cases[] =
	{
		{nullptr, nullptr, ShaderCapability(0, 2)},
		{"OpenGL_FF", "iPhone", ShaderCapability(0, 2)},
		{"null", nullptr, ShaderCapability(0, 2)},
		{"anything else", "ipad", ShaderCapability(0, 2)},
		{"null", "NaCl", ShaderCapability(3, 0)},
		{"opengl_ff", "flash", ShaderCapability(3, 0)},
		{"null", "FLASH", ShaderCapability(3, 0)},
		{"null", "nacl2", ShaderCapability(0, 2)}
	};
	for (RendererCase const & entry : cases)
	{
		std::string configuration;
		if (entry.renderer)
			configuration += std::string("[ClientEngine/SetupClientEngine]\nrenderer=") + entry.renderer + "\n";
		if (entry.device)
			configuration += std::string("[Config]\ndevice=") + entry.device + "\n";
		TestEngine::installWithoutObjectSystems(configuration);
		EXPECT_EQ(Graphics::getShaderCapability(), ShaderCapability(-1, -1));

		SetupClientEngine::install(SetupClientEngine::Data());
		EXPECT_EQ(Graphics::getShaderCapability(), entry.capability) << configuration;
		EXPECT_EQ(Graphics::getWindowWidth(), 800);
		EXPECT_EQ(Graphics::getWindowHeight(), 480);
		EXPECT_EQ(Graphics::getViewport(), Viewport(0, 0, 800, 480));
		// The command pools are there.
		Graphics::getRenderInterface().setFillMode(0);

		// The exit chain forgets the renderer before the set-up deletes it.
		SetupSharedEngine::remove();
		EXPECT_EQ(Graphics::getShaderCapability(), ShaderCapability(-1, -1));
	}
	EXPECT_TRUE(errors->fatals.empty());
}
