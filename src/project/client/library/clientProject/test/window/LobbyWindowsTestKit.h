#ifndef INCLUDED_LobbyWindowsTestKit_H
#define INCLUDED_LobbyWindowsTestKit_H

#include "shared/core/GameSettings.h"
#include "shared/utility/AssetLoader.h"

#include "shared/data/DataFileReadInterface.h"

#include "clientTestSupport/GameSettingsFile.h"
#include "testSupport/DataFileBuilder.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include "../game/DungeonTablesTestKit.h"
#include "clientTestSupport/UiPageTestKit.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// What the host and join windows' tests share: the notices of the zone switch, the pages the
// windows lead to, settings with one data integer set, and the switch's information lines.
namespace LobbyWindowsTestKit
{
	// The notices "join_refused", "disconnect", "connect_fail" and "zone_refused", read again,
	// and empty pages for the sign-in, the game and the map windows.
	inline void writeNoticesAndPages(TestDataKit & data)
	{
		DataFileBuilder notices;
		notices.form("NOTT").form("0002").chunk("DFLT").str("default").str("Notice").str("Something happened.").end();
		for (auto const & [name, text] : {std::pair<char const *, char const *>{"join_refused", "No room."}, {"disconnect", "Connection lost."}, {"connect_fail", "No zone."}, {"zone_refused", "Refused."}})
			notices.chunk("DATA").str(name).str("Title").str(text).end();
		notices.end().end();
		data.writeFile("system/notify_table.xml", notices.toIff());
		DungeonTablesTestKitNamespace::runEntry("NotifyTable");
		DataFileBuilder page;
		UiPageTestKit::openPage(page, 480, 320, "");
		UiPageTestKit::closePage(page);
		for (char const * const name : {"ui/account.uip", "ui/lobby/game.uip", "ui/map.uip"})
			data.writeFile(name, page.toXml());
	}

	// Settings with page-relative slots and one data integer set.
	inline std::shared_ptr<GameSettings> makeSettings(AssetLoader & loader, int const which, int32 const value)
	{
		std::vector<int32_t> integers(GameSettings::DI_count - 2, 0);
		integers[static_cast<size_t>(which - 2)] = value;
		std::string const bytes = GameSettingsFile::make(0, true, {}, 0, {}, integers);
		std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory(GameSettings::cms_fileName, bytes.data(), static_cast<int32>(bytes.size()));
		return std::make_shared<GameSettings>(*reader, loader);
	}

	// The join list's dungeons: the crypt in the highlands, the barrow in the marsh (a campaign
	// bought by an access item) and a town.
	inline void loadJoinDungeons(TestDataKit & data)
	{
		DungeonTableFiles::Row crypt = DungeonTableFiles::row("dungeon/crypt", 2, "highlands");
		crypt.displayName = "The Crypt";
		crypt.lobbyDescription = {"first line", "second line"};
		DungeonTableFiles::Row barrow = DungeonTableFiles::row("dungeon/barrow", 2, "marsh");
		barrow.displayName = "The Barrow";
		DungeonTableFiles::Category highlands{"highlands"};
		highlands.displayName = "Highlands";
		DungeonTableFiles::Category marsh{"marsh"};
		marsh.displayName = "Marsh";
		marsh.accessItemTemplate = "item/unlock_marsh.itm";
		loadDungeonTables(data, {crypt, barrow, DungeonTableFiles::row("town/harbour", 0)}, {highlands, marsh});
	}

	// The zone switch's lines "connecting to zone service" of the owner window so far.
	inline size_t countConnectingLines(ScopedThrowingErrorHandler const & errors, std::string const & owner)
	{
		std::string const prefix = "[ClientProject/" + owner + "] connecting to zone service: 127.0.0.1:";
		return static_cast<size_t>(std::count_if(errors.informations().begin(), errors.informations().end(), [&](std::string const & line) { return line.find(prefix) != std::string::npos; }));
	}
}

#endif
