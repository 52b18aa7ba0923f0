// Builds the cluster window from a fuzzed login answer (cluster names, categories, properties),
// a fuzzed cluster table, clusters per page and the page-relative flag, then asks it a fuzzed
// run of numbered labels and commands. Whatever the numbers, the window never reads outside
// its cluster list.
#include "shared/core/ClientGameConfig.h"
#include "shared/core/GameSettings.h"
#include "shared/game/DynamicData.h"
#include "shared/network/UserAuthConnection.h"
#include "shared/utility/AssetLoader.h"
#include "shared/window/GameWindow.h"
#include "shared/window/SelectClusterWindow.h"

#include "shared/UserAuthenticateSuccessMessage_0001.h"
#include "shared/cluster/ClusterTable.h"
#include "shared/core/ProjectInitializeChain.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/core/Exception.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/event/EventContext.h"
#include "shared/imageAtlas/ImageAtlasList.h"
#include "shared/window/WindowManager.h"

#include "clientTestSupport/GameSettingsFile.h"
#include "clientTestSupport/GraphicsInstalls.h"
#include "clientTestSupport/UiPageTestKit.h"
#include "testSupport/DataFileBuilder.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace SelectClusterFuzzNamespace
{
	// Made once, but the cluster table in it is rewritten for each input.
	TestDataKit & getKit()
	{
		static TestDataKit kit;
		return kit;
	}

	// Runs once from the entry point's static. InitializeChain runs here and again inside each
	// input's try block.
	bool install()
	{
		ErrorReporter::setErrorHandler(new QuietThrowingErrorHandler);
		DataFileBuilder page;
		UiPageTestKit::openPage(page, 480, 320, "");
		UiPageTestKit::closePage(page);
		getKit().writeFile(SelectClusterWindow::cms_pageName, page.toXml());
		getKit().installEngine();
		GraphicsInstalls::installShaders(nullptr);
		ImageAtlasList::install();
		UiPageTestKit::installUserInterface();
		ProjectInitializeChain::install();
		ClientGameConfig::install();
		GameWindow::install();
		ClusterTable::install();
		InitializeChain::run();
		return true;
	}

	// Reads the input front to back; past its end every read gives 0 or the empty text.
	class Input
	{
	public:
		Input(uint8_t const * const data, size_t const size) : m_data(data), m_size(size) {}

		uint8_t byte() { return m_offset < m_size ? m_data[m_offset++] : 0; }

		// Length is the next byte mod 12. Unlike the other readers, the text simply stops at the
		// end of the input, so a cut-off text is shorter and never padded.
		std::string text()
		{
			size_t const length = byte() % 12;
			std::string result;
			while (result.size() < length && m_offset < m_size)
				result.push_back(static_cast<char>(m_data[m_offset++]));
			return result;
		}

		bool atEnd() const { return m_offset >= m_size; }

	private:
		uint8_t const * const m_data;
		size_t const m_size;
		size_t m_offset = 0;
	};

	// All 16 prefixes get a text appended, so even "Continue" can arrive with trailing bytes.
	char const * const cms_prefixes[] = {
		"selectCluster|available_", "selectCluster|selected_", "selectCluster|characters_", "selectCluster|name_",
		"selectCluster|status_", "selectCluster|property:", "selectCluster|label_", "selectCluster|image_",
		"selectCluster|Select_", "selectCluster|Continue", "selectCluster|UseLowestPopulation", "selectCluster|PageUp",
		"selectCluster|PageDown", "selectCluster|canPageDown", "selectCluster|canContinue", "selectCluster|selectedClusterName"};

	void ask(SelectClusterWindow & window, Input & input)
	{
		for (int asked = 0; asked < 64 && !input.atEnd(); ++asked)
		{
			// One byte picks both. kind % 16 is the low nibble and picks the prefix; the high
			// nibble mod 5 picks the query. For 0x23 that is prefix 3 and query 2, getString.
			uint8_t const kind = input.byte();
			std::string const prefix = cms_prefixes[kind % (sizeof(cms_prefixes) / sizeof(cms_prefixes[0]))];
			CrcString const label(prefix + input.text());
			switch ((kind >> 4) % 5)
			{
			case 0: static_cast<void>(window.getBoolean(label)); break;
			case 1: static_cast<void>(window.getInteger(label)); break;
			case 2: static_cast<void>(window.getString(label)); break;
			case 3: static_cast<void>(window.getImage(label)); break;
			default: window.processUiEvent(label, 1.0f); break;
			}
		}
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace SelectClusterFuzzNamespace;
	static bool const installed = install();
	static_cast<void>(installed);
	if (size > 64 * 1024)
		return 0;
	Input input(data, size);

	DataFileBuilder table;
	table.form("CLUT").form("0001");
	// 0 to 5 table clusters; each holds a DATA chunk (name, number), an IMAG chunk of three texts
	// and a LABL chunk of two.
	for (int count = input.byte() % 6, i = 0; i < count; ++i)
	{
		// The cast through int8_t makes byte 0xFF become -1, so negative numbers are stored.
		table.form("CLUS").chunk("DATA").str(input.text()).i32(static_cast<int8_t>(input.byte())).end();
		table.chunk("IMAG").str(input.text()).str(input.text()).str(input.text()).end();
		table.chunk("LABL").str(input.text()).str(input.text()).end();
		table.end();
	}
	table.end().end();
	// The new table replaces the previous input's; the InitializeChain run inside the try comes
	// after this write.
	getKit().writeFile(ClusterTable::cms_fileName, table.toIff());

	// 0 to 5 served clusters, counted apart from the table, so served names may or may not match
	// table entries.
	std::vector<AuthCluster> served(input.byte() % 6);
	for (AuthCluster & cluster : served)
	{
		cluster.name = input.text();
		cluster.status = input.byte() % 4;
		// 0 to 2 properties; a repeated key overwrites the earlier value.
		for (int count = input.byte() % 3, i = 0; i < count; ++i)
			cluster.properties[input.text()] = input.text();
	}
	// A signed byte, -128 to 127, so zero and negative page sizes reach the settings.
	int32_t const perPage = static_cast<int8_t>(input.byte());
	bool const pageRelative = (input.byte() & 1) != 0;
	// The last cluster is an arbitrary text that may name any served cluster or none.
	GameWindow::setLastCluster(input.text());

	try
	{
		InitializeChain::run();
		AssetLoader loader;
		std::string const bytes = GameSettingsFile::make(perPage, pageRelative, {});
		std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory(GameSettings::cms_fileName, bytes.data(), static_cast<int32>(bytes.size()));
		std::shared_ptr<GameSettings> const settings = std::make_shared<GameSettings>(*reader, loader);
		std::shared_ptr<DynamicData> const session = std::make_shared<DynamicData>(std::make_shared<LocalEventContext>());
		std::shared_ptr<UserAuthConnection> const login = std::make_shared<UserAuthConnection>(session);
		// The login answer carries the served clusters; the window is held by a raw pointer and
		// not deleted here.
		SelectClusterWindow * const window = new SelectClusterWindow(settings, session, login, UserAuthenticateSuccessMessage_0001(62020, 0, {}, UniqueId(), served, false));
		ask(*window, input);
	}
	catch (NonFatalException const &)
	{
	}
	catch (FatalReport const &)
	{
	}
	// Reached after success and after either caught exception, so each input ends with its windows
	// removed.
	WindowManager::removeAllWindows();
	return 0;
}
