// Builds the character selection window over a fuzzed character list (ids, templates, names,
// levels), slot count, current character, characters per page, page-relative flag, page and
// selection, then asks it a fuzzed run of numbered labels and commands. Whatever the numbers,
// the window never reads outside the character list and never divides by the page size.
#include "shared/window/SelectCharacterWindow.h"

#include "shared/core/ClientBridge.h"
#include "shared/core/ClientGameConfig.h"
#include "shared/core/GameSettings.h"
#include "shared/core/NotifyTable.h"
#include "shared/core/ProjectInitializeChain.h"
#include "shared/game/DynamicData.h"
#include "shared/game/SessionEvents.h"
#include "shared/ui/scene/UiSceneTemplateList.h"
#include "shared/utility/AssetLoader.h"
#include "shared/window/GameWindow.h"

#include "shared/inventory/ItemTemplateList.h"
#include "shared/player/CharacterCreationTable.h"
#include "shared/player/CharacterListEntry.h"
#include "shared/player/ClassTable.h"

#include "../test/window/CreateCharacterWindowTestKit.h"

#include "shared/audio/Audio.h"
#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/core/Exception.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/event/EventContext.h"
#include "shared/graphics/Camera.h"
#include "shared/icon/IconList.h"
#include "shared/nullAudio/NullAudio.h"
#include "shared/window/WindowManager.h"

#include "clientTestSupport/GameSettingsFile.h"
#include "clientTestSupport/GraphicsInstalls.h"
#include "clientTestSupport/RecordingBridgeImplementation.h"
#include "clientTestSupport/UiPageTestKit.h"
#include "testSupport/TemporaryDirectory.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace SelectCharacterWindowFuzzNamespace
{
	char const * const cs_templates[] = {"object/avatar.obt", "object/other.obt", ""};
	// The asking loop picks a label by a byte mod the table's 23 entries; labels ending in '_' get
	// a number or a text appended before use.
	char const * const cs_labels[] = {
		"selectCharacter|available_", "selectCharacter|create_", "selectCharacter|occupied_", "selectCharacter|purchase_",
		"selectCharacter|selected_", "selectCharacter|level_", "selectCharacter|name_", "selectCharacter|class_",
		"selectCharacter|portrait_", "selectCharacter|SelectCharacter_", "selectCharacter|PageUp", "selectCharacter|PageDown",
		"selectCharacter|canPageDown", "selectCharacter|canPageUp", "selectCharacter|characterCount",
		"selectCharacter|selectedCharacterName", "selectCharacter|Delete", "selectCharacter|Back",
		"selectCharacter|SwitchToStatusPage_", "selectCharacter|ShowPlatinumVendor_", "selectCharacter|RegisterAccount",
		"playerRename|canRename", "playerRename|Rename"};

	// The bytes in order; zero once they run out.
	class Bytes
	{
	public:
		Bytes(uint8_t const * const data, size_t const size) : m_data(data), m_size(size), m_offset(0) {}
		// Past the end each read gives 0 without moving the offset, so the builders below can
		// always ask for more fields; a count byte read past the end, for example, yields no
		// characters.
		uint8_t next() { return m_offset < m_size ? m_data[m_offset++] : 0; }
		// Four bytes big-endian: 01 02 03 04 give 0x01020304. The shift goes through uint32, so a
		// first byte of 0x80 or more wraps to a negative int32. With only 0x05 left the result is
		// 0x05000000.
		int32 number()
		{
			int32 value = 0;
			for (int i = 0; i < 4; ++i)
				value = static_cast<int32>(static_cast<uint32>(value) << 8 | next());
			return value;
		}
		bool atEnd() const { return m_offset >= m_size; }
		// The length is the next byte mod 12, so 0 to 11 characters. A text cut off by the end of
		// the input is padded with NUL characters up to that length.
		std::string text()
		{
			std::string result;
			for (int length = next() % 12; length > 0; --length)
				result.push_back(static_cast<char>(next()));
			return result;
		}

	private:
		uint8_t const * const m_data;
		size_t const m_size;
		size_t m_offset;
	};

	// Built once by getEnvironment and shared by every input; the loader serves each input's
	// GameSettings.
	struct Environment
	{
		TestDataKit kit;
		TemporaryDirectory documents;
		RecordingBridgeImplementation platform;
		NullAudio audio;
		AssetLoader loader;
	};

	Environment & getEnvironment()
	{
		static Environment environment;
		return environment;
	}

	bool install()
	{
		Environment & e = getEnvironment();
		// Reported errors arrive as exceptions, which the entry point catches for each input.
		ErrorReporter::setErrorHandler(new QuietThrowingErrorHandler);
		DataFileBuilder page;
		UiPageTestKit::openPage(page, 480, 320, "");
		UiPageTestKit::closePage(page);
		e.kit.writeFile(SelectCharacterWindow::cms_pageName, page.toXml());
		e.kit.writeFile("object/avatar.obt", DataFileBuilder().form("OBJT").form("0003").end().end().toIff());
		e.kit.writeFile("object/other.obt", DataFileBuilder().form("OBJT").form("0003").end().end().toIff());
		// The creation table holds one class, "warrior", on the second object template.
		e.kit.writeFile(CharacterCreationTable::cms_fileName, CreateCharacterWindowTestKit::creationTable({{"object/other.obt", "warrior", {}, {}}}));
		e.kit.installEngine();
		GraphicsInstalls::installShaders(nullptr);
		UiPageTestKit::installUserInterface();
		IconList::install();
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
		for (int index = 0; index < ProjectInitializeChain::getNumberOfEntries(); ++index)
			ProjectInitializeChain::runEntry(index);
		Camera::install();
		UiSceneTemplateList::install();
		// The classes' items are fetched.
		ItemTemplateList::install();
		return true;
	}

	// Every byte of the id equals first. Callers pass a byte mod 4, so at most four distinct ids
	// occur, and duplicate characters or a current id that matches one of them are common.
	UniqueId idOf(uint8_t const first)
	{
		uint8 bytes[UniqueId::cms_size];
		std::memset(bytes, first, sizeof(bytes));
		return UniqueId::fromBytes(bytes);
	}

	void ask(SelectCharacterWindow & window, Bytes & bytes)
	{
		// At most 64 questions, and fewer once the bytes run out, so each input does bounded work.
		for (int asked = 0; asked < 64 && !bytes.atEnd(); ++asked)
		{
			uint8_t const kind = bytes.next();
			std::string label = cs_labels[kind % (sizeof(cs_labels) / sizeof(cs_labels[0]))];
			// An odd byte appends a number, which may be negative or far past the list, e.g. -1;
			// an even one appends up to 11 arbitrary bytes.
			if (label.back() == '_')
				label += (bytes.next() & 1) ? std::to_string(bytes.number()) : bytes.text();
			CrcString const name(label);
			// The next byte mod 5 picks the query; 4 sends the label as a UI event instead.
			switch (bytes.next() % 5)
			{
			case 0: static_cast<void>(window.getBoolean(name)); break;
			case 1: static_cast<void>(window.getInteger(name)); break;
			case 2: static_cast<void>(window.getString(name)); break;
			case 3: static_cast<void>(window.getImage(name)); break;
			default: window.processUiEvent(name, 1.0f); break;
			}
		}
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace SelectCharacterWindowFuzzNamespace;
	static bool const installed = install();
	static_cast<void>(installed);
	if (size > 64 * 1024)
		return 0;
	Bytes bytes(data, size);

	std::vector<CharacterListEntry> characters;
	// Up to 9 characters, each read as id byte, template byte, name text, then a 4-byte level.
	for (int count = bytes.next() % 10; count > 0; --count)
		characters.emplace_back(idOf(bytes.next() % 4), CrcString(cs_templates[bytes.next() % 3]), bytes.text(), static_cast<uint32>(bytes.number()), 0u);
	uint32 const slots = static_cast<uint32>(bytes.number());
	// An odd flag byte picks one of the four ids; an even one leaves the default UniqueId.
	UniqueId const current = (bytes.next() & 1) ? idOf(bytes.next() % 4) : UniqueId();
	// Page size, current page and selection are raw int32 values, so zero, negative and huge ones
	// reach the window.
	int32 const perPage = bytes.number();
	bool const pageRelative = (bytes.next() & 1) != 0;
	int32 const pageIndex = bytes.number();
	int32 const selectedIndex = bytes.number();

	try
	{
		// The settings come from a generated file, so the page size and page-relative flag reach
		// the window through the normal reader.
		std::string const file = GameSettingsFile::make(0, pageRelative, {}, perPage);
		std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory(GameSettings::cms_fileName, file.data(), static_cast<int32>(file.size()));
		std::shared_ptr<GameSettings> const settings = std::make_shared<GameSettings>(*reader, getEnvironment().loader);
		std::shared_ptr<LocalEventContext> const context = std::make_shared<LocalEventContext>();
		std::shared_ptr<DynamicData> const session = std::make_shared<DynamicData>(context);
		// The list is fired into the same context the session is built on before the window is
		// constructed.
		ReceivedCharacterListEvent::fire(*context, slots, current, characters);
		// Held by a raw pointer and not deleted here; every path below calls removeAllWindows.
		SelectCharacterWindow * const window = new SelectCharacterWindow(settings, session, pageIndex, selectedIndex);
		ask(*window, bytes);
		WindowManager::removeAllWindows();
	}
	catch (NonFatalException const &)
	{
		// A thrown report ends the input normally, after the same window removal as the success
		// path.
		WindowManager::removeAllWindows();
	}
	catch (FatalReport const &)
	{
		WindowManager::removeAllWindows();
	}
	return 0;
}
