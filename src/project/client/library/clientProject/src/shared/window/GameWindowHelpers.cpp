#include "shared/window/GameWindow.h"

#include "shared/core/ClientGameConfig.h"
#include "shared/game/DynamicData.h"
#include "shared/game/SessionAccountCollaborators.h"
#include "shared/game/SessionCollaborators.h"
#include "shared/game/SessionEvents.h"
#include "shared/network/ZoneConnection.h"
#include "shared/window/NotifyWindow.h"
#include "shared/window/standIn/LobbyHostWindow.h"
#include "shared/window/standIn/LobbyJoinWindow.h"
#include "shared/window/standIn/LobbyMainWindow.h"
#include "shared/window/standIn/QuickJoinWindow.h"
#include "shared/window/standIn/StatusWindow.h"

#include "shared/message/DungeonMessages.h"

#include "shared/event/EventContext.h"
#include "shared/object/Object.h"

// The window-opening helpers that several windows share. Each ends with the new window on
// the stack and this one transitioning.
namespace GameWindowHelpersNamespace
{
	char const * const cms_inventoryPage = "inventory";
	char const * const cms_inventoryFullNotice = "inventory_full";

	void leaveDungeon(DynamicData & session)
	{
		if (std::shared_ptr<ZoneConnection> const & connection = session.getZoneConnection())
			connection->send(LeaveDungeonMessage());
	}
}

using namespace GameWindowHelpersNamespace;

void GameWindow::openLobbyWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, std::string const & name)
{
	Window * next = nullptr;
	if (name == "lobby_host")
		next = new LobbyHostWindow(staticData, session, CrcString(), 0);
	else if (name == "lobby_join")
		next = new LobbyJoinWindow(staticData, session, 1, UniqueId(), std::string(), std::string());
	else
		next = new LobbyMainWindow(staticData, session);
	transition(next);
}

void GameWindow::openDefaultWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session)
{
	openLobbyWindow(staticData, session, ClientGameConfig::getDefaultWindowName());
}

bool GameWindow::checkInventoryFull(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, std::string const & returnWindowName)
{
	std::shared_ptr<Object> const player = session->getPlayer();
	if (!player)
		return true;
	int32 const items = InventoryInterface::getNumberOfInventoryItems(*player);
	int32 const slots = GetInventorySlotsQuery::query(*player);
	if (items < slots)
		return true;

	// The status screen opens on the inventory beneath the notice that says why.
	NotifyWindow::Substitutions const substitutions{{"%CURRENT%", std::to_string(items)}, {"%MAXIMUM%", std::to_string(slots)}};
	StatusWindow * const status = new StatusWindow(staticData, session, player, returnWindowName, cms_inventoryPage, std::string(), CrcString());
	transition(new NotifyWindow(CrcString(cms_inventoryFullNotice), status, substitutions));
	return false;
}

void GameWindow::quickJoin(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, int32 const joinKind, std::string const & dungeonName)
{
	if (!session->getPlayer() || !checkInventoryFull(staticData, session, getReturnWindowName()))
		return;
	// Also outside a dungeon: the server drops what it does not need.
	leaveDungeon(*session);
	transition(new QuickJoinWindow(staticData, session, joinKind, dungeonName));
}

void GameWindow::joinDungeon(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, std::string const & returnWindowName, CrcString const & dungeonName)
{
	if (isTransitioning())
		return;
	DungeonTable::Dungeon const & dungeon = DungeonTable::getDungeonByName(dungeonName);
	if (dungeon.getName().isEmpty())
		return;
	bool const inInstance = session->getZoneInstanceId().isValid();
	if (inInstance && session->getDungeonTemplateFileName() == dungeon.getName())
		return;
	if (dungeon.getInventoryCheck() != 0 && !checkInventoryFull(staticData, session, returnWindowName))
		return;
	std::shared_ptr<LocalEventContext> const & context = session->getSessionContext();
	if (!context || !HasDungeonAccessQuery::query(*context, dungeonName.getCrc(), false))
		return;
	if (inInstance)
		leaveDungeon(*session);
	transition(new QuickJoinWindow(staticData, session, JK_namedDungeon, dungeonName.getStdString()));
}
