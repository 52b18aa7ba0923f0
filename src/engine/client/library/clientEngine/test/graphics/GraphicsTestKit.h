#ifndef INCLUDED_GraphicsTestKit_H
#define INCLUDED_GraphicsTestKit_H

#include "clientTestSupport/CapturingRenderer.h"

#include "shared/graphics/Graphics.h"
#include "shared/graphics/RenderInterface.h"

#include "shared/setup/SetupSharedEngine.h"
#include "shared/time/DebugOutput.h"

#include "testSupport/TestEngine.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// The engine with the graphics facade on a recording (and capturing) renderer, installed as the client
// engine's set-up installs it, and the debug output written down. Removing the engine runs
// the exit chain, which takes the facade and the command pools down.
class GraphicsTest : public ::testing::Test
{
protected:
	static constexpr int cms_width = 320;
	static constexpr int cms_height = 240;

	class RecordingSink : public DebugOutput::Sink
	{
	public:
		void beginFrame() override {}
		void write(char const * const text) override { lines.push_back(text); }
		std::vector<std::string> lines;
	};

	// Without recording, the renderer is a plain null renderer, which allocates nothing.
	void installGraphics(std::string const & configuration = std::string(), bool const record = true)
	{
		TestEngine::installWithoutObjectSystems(configuration);
		if (record)
		{
			std::unique_ptr<CapturingRenderer> recordingRenderer = std::make_unique<CapturingRenderer>(cms_width, cms_height);
			recorder = recordingRenderer.get();
			capturer = recordingRenderer.get();
			renderer = std::move(recordingRenderer);
		}
		else
			renderer = std::make_unique<NullRenderer>(cms_width, cms_height, true);
		Graphics::install(renderer.get());
		RenderInterface::install();
		DebugOutput::setSink(sink);
	}

	void TearDown() override
	{
		DebugOutput::setSink(nullptr);
		if (SetupSharedEngine::isInstalled())
			SetupSharedEngine::remove();
	}

	// One game frame as the render step draws it, with the windows' drawing in the middle.
	template <typename Draw>
	void renderFrame(Draw const & draw)
	{
		RenderInterface & renderInterface = Graphics::getRenderInterface();
		Graphics::beginFrame();
		renderInterface.beginScene(nullptr);
		renderInterface.pushViewport(Viewport(0, 0, cms_width, cms_height));
		draw(renderInterface);
		renderInterface.popViewport();
		renderInterface.endScene();
		renderInterface.present(nullptr);
		renderInterface.checkDrawCommands(Graphics::getDrawInterface());
	}

	void renderFrame()
	{
		renderFrame([](RenderInterface &) {});
	}

	ScopedThrowingErrorHandler errors;
	std::unique_ptr<NullRenderer> renderer;
	RecordingRenderer * recorder = nullptr;
	// The same renderer, with what each discardable buffer lock held.
	CapturingRenderer * capturer = nullptr;
	std::shared_ptr<RecordingSink> sink = std::make_shared<RecordingSink>();
};

#endif
