#ifndef INCLUDED_DefaultFontTestKit_H
#define INCLUDED_DefaultFontTestKit_H

#include "shared/core/ClientEngineConfig.h"
#include "shared/graphics/ClientDebugRenderer.h"
#include "shared/graphics/DiscardableVertexBuffer.h"
#include "shared/graphics/FontList.h"
#include "shared/graphics/Graphics.h"
#include "shared/graphics/RenderInterface.h"

#include "shared/core/CallChain.h"
#include "shared/core/Os.h"
#include "shared/math/Transform.h"
#include "shared/setup/SetupSharedEngine.h"

#include "clientTestSupport/CapturingRenderer.h"
#include "starterDataKit/FontKitFiles.h"
#include "testSupport/ClientEngineConfigFiles.h"
#include "testSupport/InjectedClock.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

namespace DefaultFontTestKit
{
	int const cms_width = 320;
	int const cms_height = 240;

	// The engine over a kit with the kit's fonts, the graphics facade on a capturing renderer
	// and the debug renderer installed as the set-up installs it.
	class DefaultFontTest : public ::testing::Test
	{
	protected:
		// The configuration text goes to the engine's configuration.
		void install(std::string const & configuration = std::string())
		{
			Os::setScreenSize(cms_width, cms_height);
			ClientEngineConfigFiles::Platform platform;
			platform.uiReferenceHeight = cms_height;
			kit.writeFile(ClientEngineConfig::cms_sharedFileName, ClientEngineConfigFiles::shared().toXml());
			kit.writeFile(ClientEngineConfig::cms_platformFileName, ClientEngineConfigFiles::platform(platform).toXml());
			kit.writeFile(FontKitFiles::cms_fontTableName, FontKitFiles::makeFontTable());
			kit.writeFile(FontKitFiles::cms_faceName, FontKitFiles::makeFace());
			kit.installEngine(SetupSharedEngine::Data(), configuration);
			Graphics::install(&renderer);
			DiscardableVertexBuffer::install();
			RenderInterface::install();
			ClientEngineConfig::install();
			FontList::install();
			ClientDebugRenderer::install();
			InitializeChain::run();
		}

		void TearDown() override
		{
			if (SetupSharedEngine::isInstalled())
				SetupSharedEngine::remove();
		}

		// One frame: the viewport of the window, a camera at the origin looking along +z, the
		// drawing, a debug draw; answers the vertex locks of the drawing and the debug draw.
		template <typename Drawing>
		std::vector<CapturingRenderer::Vertices> frame(Drawing const & drawing, int const debugDraws = 1)
		{
			RenderInterface & renderInterface = Graphics::getRenderInterface();
			Graphics::beginFrame();
			renderInterface.beginScene(nullptr);
			renderInterface.pushViewport(Viewport(0, 0, cms_width, cms_height));
			Graphics::setCameraData(Transform::identity, Transform::identity, 1.0f, 100.0f, std::numbers::pi_v<float> / 2.0f, std::numbers::pi_v<float> / 2.0f);
			renderer.clearLocks();
			drawing();
			for (int draw = 0; draw < debugDraws; ++draw)
				ClientDebugRenderer::draw(renderInterface);
			std::vector<CapturingRenderer::Vertices> const locks = renderer.getVertexLocks();
			renderInterface.popViewport();
			renderInterface.endScene();
			renderInterface.present(nullptr);
			return locks;
		}

		ScopedThrowingErrorHandler errors;
		TestDataKit kit;
		InjectedClock clock;
		CapturingRenderer renderer{cms_width, cms_height};
	};

	inline int countVertices(std::vector<CapturingRenderer::Vertices> const & locks)
	{
		int count = 0;
		for (CapturingRenderer::Vertices const & lock : locks)
			count += lock.getCount();
		return count;
	}
}

#endif
