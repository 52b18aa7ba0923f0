// Builds the character creation window over a creation table and selection records drawn
// from the bytes, then plays the rest as a run of touches, frames, page commands, names and
// server answers. Whatever the records hold (no places, classes without categories, places
// without a class, far places), nothing is divided by zero, read out of bounds or left
// growing.
#include "shared/window/CreateCharacterWindow.h"

#include "shared/core/ClientBridge.h"
#include "shared/core/ClientGameConfig.h"
#include "shared/core/GameSettings.h"
#include "shared/core/NotifyTable.h"
#include "shared/core/ProjectInitializeChain.h"
#include "shared/game/DynamicData.h"
#include "shared/game/SessionEvents.h"
#include "shared/network/ZoneConnection.h"
#include "shared/ui/scene/UiSceneTemplateList.h"
#include "shared/utility/AssetLoader.h"
#include "shared/window/GameWindow.h"

#include "shared/inventory/ItemTemplateList.h"
#include "shared/player/CharacterCreationTable.h"
#include "shared/player/ClassTable.h"

#include "../test/core/ClientGameConfigTestKit.h"
#include "../test/window/CreateCharacterWindowTestKit.h"
#include "FuzzProjectChain.h"

#include "shared/audio/Audio.h"
#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/core/Exception.h"
#include "shared/core/Os.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/event/EventContext.h"
#include "shared/graphics/Camera.h"
#include "shared/graphics/DiscardableVertexBuffer.h"
#include "shared/network/NetworkAddress.h"
#include "shared/nullAudio/NullAudio.h"
#include "shared/object/Object.h"
#include "shared/object/ObjectTemplateList.h"
#include "shared/window/WindowEvent.h"
#include "shared/window/WindowManager.h"

#include "clientTestSupport/GraphicsInstalls.h"
#include "clientTestSupport/RecordingBridgeImplementation.h"
#include "clientTestSupport/RecordingRenderer.h"
#include "clientTestSupport/UiPageTestKit.h"
#include "testSupport/LoopbackPeer.h"
#include "testSupport/TemporaryDirectory.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <cstdint>
#include <memory>
#include <string>

namespace CreateCharacterWindowFuzzNamespace
{
	using namespace CreateCharacterWindowTestKit;

	char const * const cs_displayTemplates[] = {"object/ui_a.obt", "object/ui_b.obt", "object/ui_c.obt", "object/ui_d.obt", "object/ui_none.obt"};
	char const * const cs_classNames[] = {"warrior", "mage", "ranger", "unlisted"};
	char const * const cs_categories[] = {"hair", "face", "mark"};
	char const * const cs_labels[] = {
		"charcreate|Create", "charcreate|EnterName", "charcreate|GenerateName", "charcreate|SelectFemale", "charcreate|SelectMale",
		"charcreate|RandomizeCustomizations", "charcreate|PreviousCustomization_hair", "charcreate|NextCustomization_face",
		"charcreate|NextCustomization_none", "charcreate|Back"};
	char const * const cs_queries[] = {
		"charcreate|showCustomizationButtons", "charcreate|templateIndexSelected_0", "charcreate|selectedCharacterDescription_0",
		"charcreate|selectedCharacterDescription_-1", "charcreate|playerName"};

	// The bytes in order; zero once they run out.
	class Bytes
	{
	public:
		// Keeps a cursor into the input that only moves forward; every reader in this file shares
		// one such cursor, so the order of reads fixes which byte means what.
		Bytes(uint8_t const * const data, size_t const size) : m_data(data), m_size(size), m_offset(0) {}
		// Past the end this yields zero forever, so with a three-byte input every later read
		// returns 0 and picks the first choice of each list.
		uint8_t next() { return m_offset < m_size ? m_data[m_offset++] : 0; }
		bool atEnd() const { return m_offset >= m_size; }
		// Reads a length byte mod 16, then that many raw bytes, so the text has 0 to 15
		// characters; bytes 2, 'a', 'b' give "ab". Characters may be NUL or any byte value.
		std::string text()
		{
			std::string result;
			for (int length = next() % 16; length > 0; --length)
				result.push_back(static_cast<char>(next()));
			return result;
		}

	private:
		uint8_t const * const m_data;
		size_t const m_size;
		size_t m_offset;
	};

	// Process-wide state built once and reused by every run; members are built in declaration
	// order and destroyed in reverse.
	struct Environment
	{
		ScopedThrowingErrorHandler errors;
		TestDataKit kit;
		TemporaryDirectory documents;
		RecordingBridgeImplementation platform;
		NullAudio audio;
		// Created in install only after the screen size is set, so it is held by pointer.
		std::unique_ptr<RecordingRenderer> renderer;
		// The event context the session is built over; step kinds 6 to 8 fire their session events
		// on it.
		std::shared_ptr<LocalEventContext> sessionContext = std::make_shared<LocalEventContext>();
		std::shared_ptr<DynamicData> session;
		AssetLoader loader;
		LoopbackServer server;
		// The server's end of the session's zone connection; drained after each run.
		std::unique_ptr<LoopbackPeer> peer;
	};

	Environment & getEnvironment()
	{
		// Function-local static, built on the first call and shared by every later run.
		static Environment environment;
		return environment;
	}

	// Runs once per process through the static in the entry point; its result only initialises
	// that static.
	bool install()
	{
		Environment & e = getEnvironment();
		// Errors become quiet throws, which the entry point catches per run.
		ErrorReporter::setErrorHandler(new QuietThrowingErrorHandler);
		// Every display template is written as a minimal object template, so any template a class
		// row or selection record picks names a file that exists.
		for (char const * const name : cs_displayTemplates)
			e.kit.writeFile(name, DataFileBuilder().form("OBJT").form("0003").end().end().toIff());
		e.kit.writeFile("object/avatar.obt", DataFileBuilder().form("OBJT").form("0003").end().end().toIff());
		e.kit.writeFile("object/stage.obt", DataFileBuilder().form("OBJT").form("0003").end().end().toIff());
		e.kit.writeFile("uiscene/create.ust", stageScene("object/stage.obt"));
		e.kit.installEngine();
		// The screen size matches the recording renderer's 480 by 320.
		Os::setScreenSize(480, 320);
		Os::setScreenDpi(96.0f);
		e.renderer = std::make_unique<RecordingRenderer>(480, 320);
		GraphicsInstalls::installShaders(e.renderer.get());
		DiscardableVertexBuffer::install();
		UiPageTestKit::installUserInterface();
		ProjectInitializeChain::install();
		ClientGameConfig::install();
		NotifyTable::install();
		ClassTable::install();
		CharacterCreationTable::install();
		e.platform.documentsPath = e.documents.getPath();
		ClientBridge::install(&e.platform);
		Audio::setImplementation(&e.audio);
		GameWindow::install();
		InitializeChain::run();
		Camera::install();
		UiSceneTemplateList::install();
		// The classes' items are fetched.
		ItemTemplateList::install();

		// One session, built here and shared by all runs, whose zone connection is opened to the
		// loopback server.
		e.session = std::make_shared<DynamicData>(e.sessionContext);
		ZoneConnection & connection = *e.session->getZoneConnection();
		connection.connect(NetworkAddress(0x7f000001u, e.server.getPort()));
		e.peer = e.server.accept();
		// Updates the connection until it is connected and no longer connecting, so every run
		// starts on an open connection.
		pumpUntil([&] { return connection.isConnected() && !connection.isConnecting(); }, [&] { connection.update(0.0f); });
		return true;
	}

	// The creation table's classes and the configuration's selection records from the bytes;
	// every other value of the configuration is the test kit's.
	void writeRecords(Bytes & bytes)
	{
		Environment & e = getEnvironment();
		std::vector<ClassRow> classes;
		// Zero to four class rows; a zero byte leaves the creation table with no classes.
		for (int count = bytes.next() % 5; count > 0; --count)
		{
			ClassRow & row = classes.emplace_back();
			// Trace: bytes 1, 2, 7, 1, 0, 3 give one row with "object/ui_c.obt", class "unlisted"
			// (7 % 4 = 3) and one category, "hair" with value 3.
			row.displayTemplate = cs_displayTemplates[bytes.next() % 5];
			row.className = cs_classNames[bytes.next() % 4];
			for (int categories = bytes.next() % 4; categories > 0; --categories)
				row.categories.push_back({cs_categories[bytes.next() % 3], bytes.next() % 4});
			row.description.push_back("Line.");
		}
		// The creation table file is overwritten each run before the chain reloads it.
		e.kit.writeFile(CharacterCreationTable::cms_fileName, creationTable(classes));

		ClientGameConfigTestKit::Lists lists = ClientGameConfigTestKit::makeFullLists();
		// The kit's selections are dropped so only the zero to five records drawn below exist.
		lists.selections.clear();
		for (int count = bytes.next() % 6; count > 0; --count)
			lists.selections.push_back({cs_displayTemplates[bytes.next() % 5], bytes.next(), static_cast<int8>(bytes.next())});
		e.kit.writeFile(ClientGameConfigTestKit::cms_sharedName, ClientGameConfigTestKit::makeSharedFile(lists).toIff());
		e.kit.writeFile(ClientGameConfigTestKit::cms_platformName, ClientGameConfigTestKit::makePlatformFile(0).toIff());
		// Reruns the game's chain so the tables reload from the files just written; an entry that
		// refuses its file does not stop the rest.
		runProjectInitializeChainRefusingNothing();
	}

	std::shared_ptr<GameSettings> makeStaticData(float const introSpinDegrees)
	{
		std::string const bytes = gameSettings(introSpinDegrees);
		// Reads the settings from memory; the byte count is narrowed to int32.
		std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory(GameSettings::cms_fileName, bytes.data(), static_cast<int32>(bytes.size()));
		return std::make_shared<GameSettings>(*reader, getEnvironment().loader);
	}

	// Touch id is 0 or 1, x and y run from 0 to 510 in steps of 2 (past the 480-wide screen), and
	// elapsed time from 0 to 255/16 seconds; the event goes only to a window on top.
	void offer(int32 const kind, Bytes & bytes)
	{
		WindowEvent event;
		event.kind = kind;
		event.touchId = bytes.next() % 2;
		event.x = bytes.next() * 2;
		event.y = bytes.next() * 2;
		event.elapsedSeconds = static_cast<float>(bytes.next()) / 16.0f;
		if (Window * const top = WindowManager::getTopWindow())
			top->handleEvent(event);
	}

	void play(Bytes & bytes)
	{
		Environment & e = getEnvironment();
		// At most 256 steps, ending early once the bytes run out; each step's first byte picks one
		// of eleven actions.
		for (int step = 0; step < 256 && !bytes.atEnd(); ++step)
		{
			// Looked up each step because an earlier step can change the top window; null when the
			// top window is not a creation window.
			CreateCharacterWindow * const window = dynamic_cast<CreateCharacterWindow *>(WindowManager::getTopWindow());
			switch (bytes.next() % 11)
			{
			case 0:
				offer(WindowEvent::K_touchBegan, bytes);
				break;
			case 1:
				offer(WindowEvent::K_touchMoved, bytes);
				break;
			case 2:
				offer(WindowEvent::K_touchEnded, bytes);
				break;
			case 3:
				// Advances the windows by 0 to about 15.9 seconds.
				WindowManager::alter(static_cast<float>(bytes.next()) / 16.0f);
				break;
			case 4:
				if (window)
					window->processUiEvent(CrcString(cs_labels[bytes.next() % (sizeof(cs_labels) / sizeof(cs_labels[0]))]), 1.0f);
				break;
			case 5:
				// Answers text only while the recording platform holds a text callback.
				if (e.platform.activeTextCallback)
					e.platform.activeTextCallback(bytes.text());
				break;
			case 6:
				CharacterNameReceivedEvent::fire(*e.sessionContext, bytes.text());
				break;
			case 7:
				// The CRC's text ends at the first NUL its bytes hold.
				CharacterCreateFailureEvent::fire(*e.sessionContext, CrcString(bytes.text().c_str()), {{bytes.text(), bytes.text()}});
				break;
			case 8:
				// An odd byte gives a new avatar object; an even byte gives a null player.
				PlayerChangedEvent::fire(*e.sessionContext, bytes.next() % 2 ? ObjectTemplateList::createObject(CrcString("object/avatar.obt")) : nullptr);
				break;
			case 9:
				if (window)
				{
					// Indices 0 and 1 are the boolean queries, and 2 to 4 the string ones, so the
					// order of the query list matters.
					static_cast<void>(window->getBoolean(CrcString(cs_queries[bytes.next() % 2])));
					static_cast<void>(window->getString(CrcString(cs_queries[2 + bytes.next() % 3])));
				}
				break;
			// Reached only for the value 10.
			default:
			{
				WindowEvent event;
				event.kind = WindowEvent::K_keyUp;
				event.keyCode = bytes.next() % 2;
				if (Window * const top = WindowManager::getTopWindow())
					top->handleEvent(event);
				break;
			}
			}
		}
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace CreateCharacterWindowFuzzNamespace;
	// Installs once per process; later calls reuse the stored result.
	static bool const installed = install();
	static_cast<void>(installed);
	// Inputs over 4096 bytes are skipped.
	if (size > 4096)
		return 0;
	Environment & e = getEnvironment();
	Bytes bytes(data, size);
	try
	{
		writeRecords(bytes);
		// Reads in order the records, then a spin of 45 or 0 degrees, then place, gender and name,
		// all from the one cursor.
		CreateCharacterWindow::CreationContext context(makeStaticData(bytes.next() % 2 ? 45.0f : 0.0f), e.session, -1, -1);
		// The place can be any value from -128 to 127, so it can lie beyond every record.
		context.place = static_cast<int8>(bytes.next());
		// The int8 keeps its sign through %, so the result is -3 to 1: byte 4 gives 4 % 3 - 1 = 0,
		// and byte 200 (-56) gives -2 - 1 = -3.
		context.gender = static_cast<int8>(bytes.next()) % 3 - 1;
		context.name = bytes.text();
		// No pointer is kept; removeAllWindows after the run clears it.
		new CreateCharacterWindow(context);
		play(bytes);
	}
	catch (NonFatalException const &)
	{
	}
	catch (FatalReport const &)
	{
	}
	// Reached after a throw too, so each run starts with no windows.
	WindowManager::removeAllWindows();
	// What the window sent is of no interest; the server side must not fill up.
	if (e.peer)
		static_cast<void>(e.peer->receiveAvailable(0));
	return 0;
}
