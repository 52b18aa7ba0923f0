// Opens the lobby's join window in the state the first byte names (list requested, idle, join
// sent, connecting to another zone server), then hands the zone's handlers of the join list
// ("GetJoinableDungeons"), the join answer ("GameJoinResponse") and the zone switch
// ("ConnectToZoneService") any bytes, each message a kind byte, a two-byte length and that
// many bytes. After every message the list is sorted in every order and each page's slot
// labels are read. Whatever arrives, a sort keeps the games and orders their levels, the page
// and the selection stay within the list, each slot shows its own game's name as plain text,
// the cached id texts are only those of the list, and the window stays in one of its states.
// No frame runs, so no address is ever connected to.
#include "shared/window/lobby/LobbyJoinWindow.h"

#include "shared/core/ClientBridge.h"
#include "shared/core/ClientGameConfig.h"
#include "shared/core/GameSettings.h"
#include "shared/core/NotifyTable.h"
#include "shared/core/ProjectInitializeChain.h"
#include "shared/game/DynamicData.h"
#include "shared/game/SessionEvents.h"
#include "shared/network/ZoneConnection.h"
#include "shared/setup/SetupClientProject.h"
#include "shared/window/GameWindow.h"
#include "shared/window/NotifyWindow.h"
#include "shared/window/lobby/LobbyGameWindow.h"
#include "shared/window/lobby/LobbyMainWindow.h"

#include "shared/ConnectToZoneServiceMessage.h"
#include "shared/inventory/ItemTemplateList.h"
#include "shared/message/DungeonMessages.h"

#include "shared/audio/Audio.h"
#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/event/EventContext.h"
#include "shared/icon/IconList.h"
#include "shared/imageAtlas/ImageAtlasList.h"
#include "shared/message/MessageHandler.h"
#include "shared/message/MessageReader.h"
#include "shared/nullAudio/NullAudio.h"
#include "shared/utility/AssetLoader.h"
#include "shared/window/WindowManager.h"

#include "../test/game/DungeonTablesTestKit.h"
#include "../test/window/LobbyWindowsTestKit.h"
#include "clientTestSupport/GraphicsInstalls.h"
#include "clientTestSupport/RecordingBridgeImplementation.h"
#include "clientTestSupport/UiPageTestKit.h"
#include "testSupport/FuzzFrameFeeder.h"
#include "testSupport/TemporaryDirectory.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace LobbyJoinAnswersFuzzNamespace
{
	int32 const cs_pageSize = 3;

	struct Environment
	{
		TestDataKit kit;
		TemporaryDirectory documents;
		RecordingBridgeImplementation platform;
		NullAudio audio;
		AssetLoader loader;
		std::shared_ptr<GameSettings> settings;
	};

	Environment & getEnvironment()
	{
		static Environment environment;
		return environment;
	}

	bool install()
	{
		Environment & e = getEnvironment();
		ErrorReporter::setErrorHandler(new QuietThrowingErrorHandler);
		DataFileBuilder page;
		UiPageTestKit::openPage(page, 480, 320, "");
		UiPageTestKit::closePage(page);
		for (char const * const name : {LobbyJoinWindow::cms_pageName, LobbyGameWindow::cms_pageName, LobbyMainWindow::cms_pageName, NotifyWindow::cms_defaultPageName})
			e.kit.writeFile(name, page.toXml());
		e.kit.installEngine();
		GraphicsInstalls::installShaders(nullptr);
		// A selected game's icon is read through the atlases.
		ImageAtlasList::install();
		UiPageTestKit::installUserInterface();
		IconList::install();
		ItemTemplateList::install();
		ProjectInitializeChain::install();
		ClientGameConfig::install();
		NotifyTable::install();
		e.platform.documentsPath = e.documents.getPath();
		ClientBridge::install(&e.platform);
		Audio::setImplementation(&e.audio);
		GameWindow::install();
		InitializeChain::run();
		for (int index = 0; index < ProjectInitializeChain::getNumberOfEntries(); ++index)
			ProjectInitializeChain::runEntry(index);
		LobbyWindowsTestKit::writeNoticesAndPages(e.kit);
		// The seeds' games lie in a campaign, in one with an access item, in a town and nowhere.
		LobbyWindowsTestKit::loadJoinDungeons(e.kit);
		e.settings = LobbyWindowsTestKit::makeSettings(e.loader, GameSettings::DI_joinListPageSize, cs_pageSize);
		SetupClientProject::installZoneMessageHandlers();
		return true;
	}

	uint32 const cs_types[] = {JoinableDungeonsMessage::getStaticType(), GameJoinResponseMessage::getStaticType(), ConnectToZoneServiceMessage::getStaticType()};
	char const * const cs_sorts[] = {"join|sortNameAscending", "join|sortNameDescending", "join|sortLevelAscending", "join|sortLevelDescending", "join|sortCampaignAscending",
		"join|sortCampaignDescending"};
	char const * const cs_labels[] = {"join|gameCanPageDown", "join|gameCanPageUp", "join|gameCount", "join|gameIndex", "join|gameSelected", "join|selectedCampaignName",
		"join|selectedDungeonIcon", "join|selectedDungeonName", "join|showPassword", "join|password", "join|isCreateAccessCategory", "join|isCreateTurnstileAccessCategory",
		"join|isPurchaseIgnoreLevelRestrictionAccessCategory", "join|isPurchasePermanentAccessCategory", "join|isPurchaseTurnstileAccessCategory", "join|nameFilter",
		"join|minLevelFilter", "join|maxLevelFilter", "join|campaignFilter", "join|ignoreLocked", "join|gameTypeAll"};
	char const * const cs_slotLabels[] = {"join|gameAvailable_", "join|gameCampaign_", "join|gameCompletionRatio_", "join|gameDungeon_", "join|gameExists_", "join|gameHasPassword_",
		"join|gameId_", "join|gameIsPurchasable_", "join|gameLevel_", "join|gameName_", "join|gamePopulation_", "join|gameRegionalLocation_", "join|gameSelected_",
		"join|selectedDungeonDescription_"};

	void askEveryKind(UiParameterInterface & window, CrcString const & label)
	{
		static_cast<void>(window.getBoolean(label));
		static_cast<void>(window.getInteger(label));
		static_cast<void>(window.getFloat(label));
		static_cast<void>(window.getString(label).size());
		static_cast<void>(window.getImage(label));
	}

	std::vector<std::string> idsOf(std::vector<JoinableDungeon> const & games)
	{
		std::vector<std::string> ids;
		for (JoinableDungeon const & game : games)
			ids.push_back(game.getInstance().getInstanceId().getString(true));
		std::sort(ids.begin(), ids.end());
		return ids;
	}

	void checkPlace(LobbyJoinWindow const & window)
	{
		int32 const count = static_cast<int32>(window.getGames().size());
		FuzzFrameFeeder::check(window.getState() >= LobbyJoinWindow::S_listRequested && window.getState() <= LobbyJoinWindow::S_loginSent);
		FuzzFrameFeeder::check(window.getPageNumber() >= 0 && window.getPageNumber() <= std::max(count - 1, 0) / cs_pageSize);
		// A pick outside the list selects nothing (-1).
		FuzzFrameFeeder::check(window.getSelectedIndex() >= -1 && window.getSelectedIndex() <= std::max(count - 1, 0));
		FuzzFrameFeeder::check(window.getGameIdTextCount() <= window.getGames().size());
	}

	// Every page's slots, and one past them on each side.
	void readPages(LobbyJoinWindow & window)
	{
		for (char const * const label : cs_labels)
			askEveryKind(window, CrcString(label));
		int32 const pages = static_cast<int32>(window.getGames().size() + cs_pageSize - 1) / cs_pageSize;
		for (int32 page = 0; page < std::max(pages, 1); ++page)
		{
			for (char const * const family : cs_slotLabels)
				for (int32 slot = -1; slot <= cs_pageSize; ++slot)
					askEveryKind(window, CrcString(family + std::to_string(slot)));
			for (int32 slot = 0; slot < cs_pageSize; ++slot)
			{
				int32 const index = window.getPageNumber() * cs_pageSize + slot;
				bool const exists = index < static_cast<int32>(window.getGames().size());
				FuzzFrameFeeder::check(window.getBoolean(CrcString("join|gameExists_" + std::to_string(slot))) == exists);
				// Another player's name is shown as plain text, never as markup.
				std::string const name = exists ? window.getGames()[static_cast<size_t>(index)].getName() : std::string();
				FuzzFrameFeeder::check(window.getString(CrcString("join|gameName_" + std::to_string(slot))) == UiRenderer::makeMarkupSafe(name));
			}
			window.processUiEvent(CrcString("join|SelectGame_" + std::to_string(page % cs_pageSize)), 1.0f);
			checkPlace(window);
			window.processUiEvent(CrcString("join|GamePageDown"), 1.0f);
			checkPlace(window);
		}
		window.processUiEvent(CrcString("join|GamePageUp"), 1.0f);
		checkPlace(window);
	}

	void sortEveryWay(LobbyJoinWindow & window)
	{
		std::vector<std::string> const ids = idsOf(window.getGames());
		for (int32 order = 0; order < static_cast<int32>(std::size(cs_sorts)); ++order)
		{
			window.processUiEvent(CrcString(cs_sorts[order]), 1.0f);
			// A window on its way to the next takes no more commands.
			bool const sorted = !window.isTransitioning();
			FuzzFrameFeeder::check(!sorted || window.getSortOrder() == order);
			std::vector<JoinableDungeon> const & games = window.getGames();
			FuzzFrameFeeder::check(idsOf(games) == ids);
			if (sorted && (order == LobbyJoinWindow::SO_levelAscending || order == LobbyJoinWindow::SO_levelDescending))
				for (size_t i = 1; i < games.size(); ++i)
				{
					uint32 const before = games[i - 1].getInstance().getLevel();
					uint32 const after = games[i].getInstance().getLevel();
					FuzzFrameFeeder::check(order == LobbyJoinWindow::SO_levelAscending ? before <= after : before >= after);
				}
			readPages(window);
		}
	}

	void handle(ZoneConnection & connection, uint32 const type, unsigned char const * const payload, size_t const length)
	{
		MessageHandler * const handler = connection.findHandler(type);
		FuzzFrameFeeder::check(handler != nullptr);
		MessageReader reader("fuzz", payload, static_cast<uint32>(length));
		handler->handle(connection, reader);
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * data, size_t size)
{
	using namespace LobbyJoinAnswersFuzzNamespace;
	static bool const installed = install();
	static_cast<void>(installed);
	Environment & e = getEnvironment();
	{
		std::shared_ptr<LocalEventContext> const session = std::make_shared<LocalEventContext>();
		std::shared_ptr<DynamicData> const model = std::make_shared<DynamicData>(session);
		ZoneConnection & connection = *model->getZoneConnection();
		uint8_t const state = size > 0 ? data[0] % 4 : 0;
		uint8 idBytes[UniqueId::cms_size] = {0x40, 1};
		UniqueId const gameId = state >= 2 ? UniqueId::fromBytes(idBytes) : UniqueId();
		// The window adds itself to the window manager, which owns it.
		LobbyJoinWindow & window = *new LobbyJoinWindow(e.settings, model, LobbyJoinWindow::O_lobby, gameId, "pass", "text");
		if (state == 1)
			GameListReceivedEvent::get().fire(*session, std::vector<JoinableDungeon>());
		else if (state == 3)
		{
			// One unroutable address: the switch only begins, as no frame runs.
			unsigned char const addresses[] = {1, 0, 0, 0, 0, 0, 0, 0};
			handle(connection, ConnectToZoneServiceMessage::getStaticType(), addresses, sizeof(addresses));
		}
		int32 const expected[] = {LobbyJoinWindow::S_listRequested, LobbyJoinWindow::S_idle, LobbyJoinWindow::S_joinSent, LobbyJoinWindow::S_connecting};
		FuzzFrameFeeder::check(window.getState() == expected[state]);
		checkPlace(window);

		size_t offset = 1;
		for (int messages = 0; messages < 32 && offset + 3 <= size; ++messages)
		{
			uint32 const type = cs_types[data[offset] % std::size(cs_types)];
			size_t const length = std::min<size_t>(static_cast<size_t>(data[offset + 1]) | static_cast<size_t>(data[offset + 2]) << 8, size - offset - 3);
			unsigned char const * const payload = data + offset + 3;
			offset += 3 + length;
			handle(connection, type, payload, length);
			checkPlace(window);
			sortEveryWay(window);
		}
		WindowManager::removeAllWindows();
	}
	e.platform.calls.clear();
	return 0;
}
