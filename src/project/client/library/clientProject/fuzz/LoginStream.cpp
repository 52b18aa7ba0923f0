// Any bytes from the login server into the sign-in windows: the first byte picks the window
// (the account window's check, the connecting window's login, a submitted creation form or a
// recovery), the rest is what the server sends once the window has connected to it on
// 127.0.0.1, after which the server closes. Each input runs a bounded number of frames; the
// windows must neither hang (a notice's substitutions included) nor fail, whatever arrives.
#include "shared/core/ClientBridge.h"
#include "shared/core/ClientGameConfig.h"
#include "shared/core/NotifyTable.h"
#include "shared/core/ProjectInitializeChain.h"
#include "shared/window/AccountConnectingWindow.h"
#include "shared/window/AccountCreateWindow.h"
#include "shared/window/AccountRecoverWindow.h"
#include "shared/window/AccountWindow.h"
#include "shared/window/GameWindow.h"
#include "shared/window/standIn/CutsceneWindow.h"

#include "shared/audio/Audio.h"
#include "shared/audio/NullAudio.h"
#include "shared/graphics/DiscardableVertexBuffer.h"
#include "shared/graphics/Graphics.h"

#include "shared/core/CallChain.h"
#include "shared/core/Os.h"
#include "shared/network/AsyncDnsResolver.h"
#include "shared/setup/SetupSharedEngine.h"
#include "shared/window/WindowManager.h"

#include "clientTestSupport/GraphicsInstalls.h"
#include "clientTestSupport/RecordingBridgeImplementation.h"
#include "clientTestSupport/RecordingRenderer.h"
#include "clientTestSupport/UiPageTestKit.h"
#include "testSupport/FuzzFrameFeeder.h"
#include "testSupport/LoopbackPeer.h"
#include "testSupport/RsaTestKeyPair.h"
#include "testSupport/TemporaryDirectory.h"
#include "testSupport/TestDataKit.h"

#include <cstdint>
#include <memory>
#include <string>

namespace LoginStreamNamespace
{
	int const cms_frames = 60;
	int const cms_screenWidth = 480;
	int const cms_screenHeight = 320;

	class NoCutscenes : public CutsceneWindow::Implementation
	{
	public:
		void open(CrcString const &) override {}
	};

	// The window system over a kit with the test's public key, made once for the process;
	// the windows' servers are a listener on 127.0.0.1.
	struct World
	{
		World()
		{
			FuzzFrameFeeder::installQuietErrorHandler();
			RsaTestKeyPair const keys(2048);
			kit.writeFile(RsaTestKeyPair::getPublicKeyFileName(62020), keys.getPublicKeyDer());
			std::string const port = std::to_string(server.getPort());
			kit.installEngine(SetupSharedEngine::Data(), "[ClientProject/GameWindow]\nauthServerAddress=127.0.0.1\nauthServerPort=" + port + "\nwebServerAddress=127.0.0.1\nwebServerPort=" + std::to_string(LoopbackServer::findRefusingPort()) + "\nsupportDebugOptions=true\n");
			Os::setScreenSize(cms_screenWidth, cms_screenHeight);
			renderer = std::make_unique<RecordingRenderer>(cms_screenWidth, cms_screenHeight);
			GraphicsInstalls::installShaders(renderer.get());
			DiscardableVertexBuffer::install();
			UiPageTestKit::installUserInterface();
			ProjectInitializeChain::install();
			ClientGameConfig::install();
			NotifyTable::install();
			platform.documentsPath = documents.getPath();
			ClientBridge::install(&platform);
			Audio::install(&audio);
			GameWindow::install();
			InitializeChain::run();
			CutsceneWindow::install(&cutscenes);
			GameWindow::setAccountName("fuzz@example.com");
			GameWindow::setPassword("pass");
		}

		// Taken down as a test takes it down, before the members the engine points at go.
		~World()
		{
			WindowManager::removeAllWindows();
			CutsceneWindow::install(nullptr);
			SetupSharedEngine::remove();
			Audio::install(nullptr);
		}

		TestDataKit kit;
		TemporaryDirectory documents;
		LoopbackServer server;
		RecordingBridgeImplementation platform;
		NullAudio audio;
		NoCutscenes cutscenes;
		std::unique_ptr<RecordingRenderer> renderer;
	};

	void frame()
	{
		AsyncDnsResolver::deliverAnswers();
		WindowManager::alter(0.01f);
	}

	NetworkAddress getServerAddress(World const & world)
	{
		return NetworkAddress(cg_loopbackIpv4, world.server.getPort());
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * data, size_t size)
{
	using namespace LoginStreamNamespace;
	static World world;
	if (size < 1)
		return 0;

	WindowManager::removeAllWindows();
	NetworkAddress const address = getServerAddress(world);
	switch (data[0] % 4)
	{
	case 0:
		new AccountWindow(false);
		break;
	case 1:
		new AccountConnectingWindow(address, address);
		break;
	case 2:
	{
		AccountCreateWindow * const create = new AccountCreateWindow(address, address, "First", "Last", false);
		create->processUiEvent(CrcString("accountCreate|EnterPassword"), 1.0f);
		world.platform.answerTextInput("password");
		create->processUiEvent(CrcString("accountCreate|EnterVerifyPassword"), 1.0f);
		world.platform.answerTextInput("password");
		create->processUiEvent(CrcString("accountCreate|Submit"), 1.0f);
		break;
	}
	default:
		new AccountRecoverWindow(address);
		break;
	}

	// Every connection the window makes gets the bytes, then the server's close.
	std::string const bytes(reinterpret_cast<char const *>(data + 1), size - 1);
	for (int i = 0; i < cms_frames; ++i)
	{
		frame();
		while (std::unique_ptr<LoopbackPeer> const peer = world.server.accept(0))
		{
			peer->queueBytes(bytes);
			for (int attempt = 0; attempt < cms_frames && !peer->sendQueued(); ++attempt)
				frame();
			peer->close();
		}
	}
	WindowManager::removeAllWindows();
	return 0;
}
