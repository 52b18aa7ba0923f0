// Any sequence of the patch server's answers (file responses and parts, with any names, sizes,
// indexes and bytes) handed to a patch window over a temporary Caches directory that lists one
// file. After each input nothing exists outside that directory, and no file in it is larger
// than the listed size.
#include "shared/core/ClientBridge.h"
#include "shared/core/ClientGameConfig.h"
#include "shared/core/NotifyTable.h"
#include "shared/core/ProjectInitializeChain.h"
#include "shared/network/PatchConnection.h"
#include "shared/network/UserAuthConnection.h"
#include "shared/window/GameWindow.h"
#include "shared/window/PatchWindow.h"

#include "shared/audio/Audio.h"
#include "shared/graphics/DiscardableVertexBuffer.h"
#include "shared/nullAudio/NullAudio.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/core/Os.h"
#include "shared/event/EventContext.h"
#include "shared/setup/SetupSharedEngine.h"
#include "shared/window/WindowManager.h"

#include "clientTestSupport/GraphicsInstalls.h"
#include "clientTestSupport/RecordingBridgeImplementation.h"
#include "clientTestSupport/RecordingRenderer.h"
#include "clientTestSupport/UiPageTestKit.h"
#include "testSupport/TemporaryDirectory.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace PatchStreamNamespace
{
	// The one listed file's length; checkDirectory aborts on any regular file under the root
	// larger than this.
	uint32 const cms_listedLength = 40;
	// Caps the events handed over per input, however long the bytes run.
	size_t const cms_maximumEvents = 64;

	// Gives the patch window the per-process Caches path, so its writes land under the watched
	// root.
	class CachesPlatform : public RecordingBridgeImplementation
	{
	public:
		std::string getCachesPath() override { return cachesPath; }
		std::string cachesPath;
	};

	// The window system as the program has it, once for the process; the Caches directory is
	// "root/Caches", its sibling "root/outside" stands for the rest of the disk.
	struct Setup
	{
		Setup()
		{
			ErrorReporter::setErrorHandler(new QuietThrowingErrorHandler);
			// The sibling is made once and never emptied; checkDirectory accepts it only as a bare
			// directory entry, so anything written inside it fails the check.
			std::filesystem::create_directory(root / "outside");
			caches = root / "Caches";
			kit.installEngine(SetupSharedEngine::Data(), "[ClientProject/GameWindow]\nauthServerAddress=127.0.0.1\nauthServerPort=1\nwebServerAddress=127.0.0.1\nwebServerPort=1\n");
			Os::setScreenSize(480, 320);
			renderer = std::make_unique<RecordingRenderer>(480, 320);
			GraphicsInstalls::installShaders(renderer.get());
			DiscardableVertexBuffer::install();
			UiPageTestKit::installUserInterface();
			ProjectInitializeChain::install();
			ClientGameConfig::install();
			NotifyTable::install();
			platform.documentsPath = documents.getPath();
			platform.cachesPath = caches;
			ClientBridge::install(&platform);
			Audio::setImplementation(&audio);
			GameWindow::install();
			InitializeChain::run();
		}

		// Windows are removed before the engine is taken down, as they use what the engine
		// installed.
		~Setup()
		{
			WindowManager::removeAllWindows();
			SetupSharedEngine::remove();
			Audio::setImplementation(nullptr);
		}

		TemporaryDirectory root;
		TemporaryDirectory documents;
		std::string caches;
		TestDataKit kit;
		std::unique_ptr<RecordingRenderer> renderer;
		CachesPlatform platform;
		NullAudio audio;
	};

	Setup & getSetup()
	{
		static Setup setup;
		return setup;
	}

	// A cursor over the input: reading past the end yields 0 and take stops short, so a truncated
	// event still completes with zeros.
	class Bytes
	{
	public:
		Bytes(uint8_t const * data, size_t size) : m_data(data), m_size(size) {}
		bool empty() const { return m_offset >= m_size; }
		uint8_t next() { return empty() ? 0 : m_data[m_offset++]; }
		std::vector<uint8> take(size_t count)
		{
			std::vector<uint8> bytes;
			while (count-- > 0 && !empty())
				bytes.push_back(next());
			return bytes;
		}

	private:
		uint8_t const * m_data;
		size_t m_size;
		size_t m_offset = 0;
	};

	CrcString pickName(uint8_t const choice)
	{
		// The listed name appears twice, so two of the eight choices name it; the rest name
		// another file, paths that climb out of Caches, an absolute path, a doubled slash and a
		// bare directory.
		static char const * const names[] = {"system/listed.tab", "system/listed.tab", "system/other.tab", "../outside/victim.tab", "/tmp/patch-stream-absolute.tab", "system/../../outside/x", "system//listed.tab", "system"};
		return CrcString(names[choice % (sizeof(names) / sizeof(names[0]))]);
	}

	void checkDirectory(std::string const & root)
	{
		for (auto const & entry : std::filesystem::recursive_directory_iterator(root))
		{
			std::string const relative = std::filesystem::relative(entry.path(), root).string();
			// The relative path must start with "Caches" or be exactly "outside"; for example
			// "outside/victim.tab" aborts.
			if (relative.rfind("Caches", 0) != 0 && relative != "outside")
				abort();
			if (entry.is_regular_file() && entry.file_size() > cms_listedLength)
				abort();
		}
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace PatchStreamNamespace;
	Setup & setup = getSetup();
	// Caches is wiped and remade each input, so files from an earlier input cannot be counted
	// against this one.
	std::filesystem::remove_all(setup.caches);
	std::filesystem::create_directory(setup.caches);

	std::shared_ptr<LocalEventContext> const context = std::make_shared<LocalEventContext>();
	std::shared_ptr<UserAuthConnection> const login = std::make_shared<UserAuthConnection>(context);
	AuthFileRecord listed;
	listed.fileName = CrcString("system/listed.tab");
	listed.crc = 0;
	listed.length = cms_listedLength;
	// The pointer is not kept; the removeAllWindows call at the end is the only teardown this
	// function does for it.
	new PatchWindow({listed}, context, login, NetworkAddress(), NetworkAddress());

	Bytes input(data, size);
	for (size_t events = 0; events < cms_maximumEvents && !input.empty(); ++events)
	{
		// Each event uses at least two bytes, a kind and a name choice; an odd kind makes a file
		// part, an even one a file response.
		uint8_t const kind = input.next();
		CrcString const name = pickName(input.next());
		if (kind % 2 == 0)
		{
			// Sizes near the listed one, and some far from it.
			int32 const size = static_cast<int32>(static_cast<int8_t>(input.next())) + static_cast<int32>(cms_listedLength) * (kind % 4 == 0 ? 1 : 100);
			PatchConnection::Events::receivedFile().fire(*context, name, size);
		}
		else
		{
			int32 const index = static_cast<int32>(input.next() % 4);
			// Up to 47 bytes, fewer when the input runs out.
			std::vector<uint8> const bytes = input.take(input.next() % 48);
			// The part carries the fired file index 0 to 3 and its byte count, so an empty part is
			// fired with an empty vector's data pointer.
			PatchConnection::Events::receivedFilePart().fire(*context, name, index, bytes.data(), static_cast<uint32>(bytes.size()));
		}
		// Checked after every event, so a stray file is caught even if a later event would remove
		// it.
		checkDirectory(setup.root.getPath());
	}
	WindowManager::removeAllWindows();
	// Checked once more after the window closes, catching anything written on teardown.
	checkDirectory(setup.root.getPath());
	return 0;
}
