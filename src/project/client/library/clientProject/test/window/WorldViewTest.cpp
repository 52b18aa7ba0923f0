#include "WindowTestKit.h"

#include "shared/game/DynamicData.h"
#include "shared/window/ClientGameServerWindow.h"

#include "shared/cutscene/CutsceneList.h"
#include "shared/event/EventContext.h"
#include "shared/setup/SetupClientEngine.h"

#include "clientTestSupport/CutsceneFiles.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace WindowTestKit;

namespace WorldViewTestNamespace
{
	class WorldViewTest : public WindowFixture
	{
	protected:
		void TearDown() override
		{
			// The window holds the session model: it goes first.
			WindowManager::removeAllWindows();
			m_session.reset();
			WindowFixture::TearDown();
		}

		// The index of the first recorded call that begins with the name; the count without one.
		size_t firstCall(std::string const & name) const
		{
			std::vector<std::string> const & calls = m_renderer->getCalls();
			return static_cast<size_t>(std::find_if(calls.begin(), calls.end(), [&name](std::string const & call) { return call.rfind(name, 0) == 0; }) - calls.begin());
		}

		std::shared_ptr<LocalEventContext> const m_context = std::make_shared<LocalEventContext>();
		std::shared_ptr<DynamicData> m_session;
	};
}

using namespace WorldViewTestNamespace;

// The world view clears the frame, then draws the session's graphics world through the
// session's camera, which sets its camera data.
TEST_F(WorldViewTest, theWorldViewClearsThenDrawsTheSessionsGraphicsWorldThroughItsCamera)
{
	DynamicData::install();
	m_session = std::make_shared<DynamicData>(m_context);
	new ClientGameServerWindow(nullptr, m_session);
	m_renderer->clearCalls();
	WindowManager::draw(Graphics::getRenderInterface());
	size_t const clear = firstCall("clearViewport");
	size_t const camera = firstCall("setCameraData");
	ASSERT_LT(clear, m_renderer->getCalls().size());
	ASSERT_LT(camera, m_renderer->getCalls().size());
	EXPECT_LT(clear, camera);
}

// While the client waits to leave its game for another, the world is not drawn.
TEST_F(WorldViewTest, whileTheGameChangeIsPendingTheWorldIsNotDrawn)
{
	DynamicData::install();
	m_session = std::make_shared<DynamicData>(m_context);
	new ClientGameServerWindow(nullptr, m_session);
	m_session->setAwaitingPlayer(true);
	m_renderer->clearCalls();
	WindowManager::draw(Graphics::getRenderInterface());
	EXPECT_EQ(firstCall("setCameraData"), m_renderer->getCalls().size());
	EXPECT_LT(firstCall("clearViewport"), m_renderer->getCalls().size());

	m_session->setAwaitingPlayer(false);
	m_renderer->clearCalls();
	WindowManager::draw(Graphics::getRenderInterface());
	EXPECT_LT(firstCall("setCameraData"), m_renderer->getCalls().size());
}

// A screen overlay the session holds is drawn over the world at its value: the cutscene's
// clear comes after the world's camera.
TEST_F(WorldViewTest, theSessionsScreenOverlayIsDrawnOverTheWorld)
{
	CutsceneFiles::Canvas canvas;
	canvas.clearColor = 0xff123456u;
	m_kit.writeFile("cutscene/overlay.cut", CutsceneFiles::lasting(1.5f, canvas));
	SetupClientEngine::installCutscenes();
	InitializeChain::run();
	DynamicData::install();
	m_session = std::make_shared<DynamicData>(m_context);
	new ClientGameServerWindow(nullptr, m_session);
	m_renderer->clearCalls();
	WindowManager::draw(Graphics::getRenderInterface());
	EXPECT_EQ(firstCall("clearViewport 1 ff123456"), m_renderer->getCalls().size());

	m_session->setScreenOverlay(CutsceneList::fetch(CrcString("cutscene/overlay.cut")), 0.5f);
	m_renderer->clearCalls();
	WindowManager::draw(Graphics::getRenderInterface());
	size_t const overlay = firstCall("clearViewport 1 ff123456");
	ASSERT_LT(overlay, m_renderer->getCalls().size());
	EXPECT_LT(firstCall("setCameraData"), overlay);
	m_session->setScreenOverlay(nullptr, 0.0f);
}
