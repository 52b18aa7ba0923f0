// Any bytes from the login server into the sign-in windows: the first byte picks the window
// (the account window's check, the connecting window's login, a submitted creation form or a
// recovery), the rest is what the server sends once the window has connected to it on
// 127.0.0.1, after which the server closes. Each input runs a bounded number of frames; the
// windows must neither hang (a notice's substitutions included) nor fail, whatever arrives,
// and after each input nothing outside the user's Documents and Caches directories may have
// changed: neither the data kit nor the directories around the user's.
#include "shared/core/ClientBridge.h"
#include "shared/core/ClientGameConfig.h"
#include "shared/core/NotifyTable.h"
#include "shared/core/ProjectInitializeChain.h"
#include "shared/window/AccountConnectingWindow.h"
#include "shared/window/AccountCreateWindow.h"
#include "shared/window/AccountRecoverWindow.h"
#include "shared/window/AccountWindow.h"
#include "shared/window/GameWindow.h"

#include "shared/audio/Audio.h"
#include "shared/cutscene/CutsceneWindow.h"
#include "shared/graphics/DiscardableVertexBuffer.h"
#include "shared/graphics/Graphics.h"
#include "shared/nullAudio/NullAudio.h"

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

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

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

	// Every file and directory under a path with its size and time of change, but for the
	// subtrees left out.
	typedef std::map<std::string, std::pair<uintmax_t, std::filesystem::file_time_type>> Listing;

	Listing list(std::string const & path, std::vector<std::string> const & leftOut = std::vector<std::string>())
	{
		namespace fs = std::filesystem;
		Listing listing;
		std::error_code error;
		for (fs::recursive_directory_iterator entry(path, error), end; !error && entry != end; entry.increment(error))
		{
			std::string const name = entry->path().string();
			if (std::find(leftOut.begin(), leftOut.end(), name) != leftOut.end())
			{
				entry.disable_recursion_pending();
				continue;
			}
			std::error_code ignored;
			uintmax_t const size = entry->is_regular_file(ignored) ? entry->file_size(ignored) : 0;
			listing[name] = std::make_pair(size, entry->last_write_time(ignored));
		}
		return listing;
	}

	std::string makeDirectory(std::string const & path)
	{
		std::filesystem::create_directories(path);
		return path;
	}

	// The window system over a kit with the test's public key, made once for the process;
	// the windows' servers are a listener on 127.0.0.1. The user's Documents and Caches
	// directories sit two levels down in a watched directory of their own, so that a path
	// leaving them lands where it is seen.
	struct World
	{
		World() :
			documentsPath(makeDirectory(home / "user/Documents")),
			cachesPath(makeDirectory(home / "user/Caches"))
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
			platform.documentsPath = documentsPath;
			platform.cachesPath = cachesPath;
			ClientBridge::install(&platform);
			Audio::setImplementation(&audio);
			GameWindow::install();
			InitializeChain::run();
			CutsceneWindow::install(&cutscenes);
			GameWindow::setAccountName("fuzz@example.com");
			GameWindow::setPassword("pass");
			homeListing = listOutside();
			kitListing = list(kit.getPath());
		}

		Listing listOutside() const
		{
			return list(home.getPath(), {documentsPath, cachesPath});
		}

		// Nothing but the user's directories changed.
		bool isUnchangedOutside() const
		{
			return listOutside() == homeListing && list(kit.getPath()) == kitListing;
		}

		// Taken down as a test takes it down, before the members the engine points at go.
		~World()
		{
			WindowManager::removeAllWindows();
			CutsceneWindow::install(nullptr);
			SetupSharedEngine::remove();
			Audio::setImplementation(nullptr);
		}

		TestDataKit kit;
		TemporaryDirectory home;
		std::string const documentsPath;
		std::string const cachesPath;
		Listing homeListing;
		Listing kitListing;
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
	static LoginStreamNamespace::World world;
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
	FuzzFrameFeeder::check(world.isUnchangedOutside());
	return 0;
}
