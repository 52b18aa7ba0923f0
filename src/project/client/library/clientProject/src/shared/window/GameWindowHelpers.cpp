/*
 * Opens the next window for a GameWindow, such as lobby, status, map, quick-join, account or
 * character screens, by building it and handing it to transition. handleWindowCommand is the
 * dispatcher. It polls the DynamicData session for pending requests in a fixed order (lost zone
 * connection, platinum purchase, platinum vendor, status command) and handles only the first one
 * it finds. Paths that join a game first go through checkInventoryFull, which can divert to a
 * notice over the inventory page. They also send LeaveDungeonMessage over the zone connection
 * before the quick-join window opens. sendPreparedEmail and playFrontEndMusic use the session and
 * settings without opening a window.
 */
#include "shared/window/GameWindow.h"

#include "shared/core/ClientBridge.h"
#include "shared/core/ClientGameConfig.h"
#include "shared/core/EmailTable.h"
#include "shared/core/GameSettings.h"
#include "shared/game/DynamicData.h"
#include "shared/game/SessionAccountCollaborators.h"
#include "shared/game/SessionCollaborators.h"
#include "shared/game/SessionEvents.h"
#include "shared/network/ZoneConnection.h"
#include "shared/utility/PlatinumVendorTable.h"
#include "shared/window/AccountWindow.h"
#include "shared/window/NotifyWindow.h"
#include "shared/window/CustomizeCharacterWindow.h"
#include "shared/window/lobby/LobbyMainWindow.h"
#include "shared/window/PlatinumPurchaseWindow.h"
#include "shared/window/PlatinumVendorWindow.h"
#include "shared/window/lobby/LobbyHostWindow.h"
#include "shared/window/lobby/LobbyJoinWindow.h"
#include "shared/window/PurchasePremiumCharacterWindow.h"
#include "shared/window/MapWindow.h"
#include "shared/window/lobby/QuickJoinWindow.h"
#include "shared/window/RenameCharacterWindow.h"
#include "shared/window/StatusWindow.h"

#include "shared/dungeon/DungeonCategoryTable.h"
#include "shared/message/DungeonMessages.h"

#include "shared/audio/SoundTemplateList.h"
#include "shared/core/StringUtilities.h"
#include "shared/event/EventContext.h"
#include "shared/object/Object.h"

// The window-opening helpers that several windows share. Each ends with the new window on
// the stack and this one transitioning.
namespace GameWindowHelpersNamespace
{
	// Names handed to StatusWindow and NotifyWindow. cms_verifyAccountEmail is also the EmailTable
	// key whose sending triggers requestAccountVerification.
	char const * const cms_inventoryPage = "inventory";
	char const * const cms_inventoryFullNotice = "inventory_full";
	char const * const cms_disconnectNotice = "disconnect";
	char const * const cms_accountRegisterPage = "accountregister";
	char const * const cms_verifyAccountEmail = "verify_account";

	// Sends only when the session holds a zone connection; with none, the call does nothing and
	// reports nothing.
	void leaveDungeon(DynamicData & session)
	{
		if (std::shared_ptr<ZoneConnection> const & connection = session.getZoneConnection())
			connection->send(LeaveDungeonMessage());
	}

	// "id" or "id:text"; any other number of pieces leaves the id invalid and the text empty.
	void splitJoinArgument(std::string const & argument, UniqueId & gameId, std::string & text)
	{
		// For example "abc:hi" finds first = 3, builds the id from "abc" and sets text to "hi",
		// and "abc:" gives an empty text. "abc" alone goes whole into UniqueId. "a:b:c" finds a
		// second colon and returns without touching either output.
		std::string::size_type const first = argument.find(':');
		if (first == std::string::npos)
		{
			gameId = UniqueId(argument);
			return;
		}
		if (argument.find(':', first + 1) != std::string::npos)
			return;
		gameId = UniqueId(argument.substr(0, first));
		text = argument.substr(first + 1);
	}
}

using namespace GameWindowHelpersNamespace;

void GameWindow::openLobbyWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, std::string const & name)
{
	// Only "lobby_host" and "lobby_join" are matched; any other name, empty included, opens
	// LobbyMainWindow.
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
	// A configured name that openLobbyWindow does not match falls back to the lobby main window.
	openLobbyWindow(staticData, session, ClientGameConfig::getDefaultWindowName());
}

// Returns true when the caller may go on: there is no player, or there are fewer items than slots.
// With 20 items in 20 slots it transitions to a notice filled with %CURRENT% = 20 and %MAXIMUM% =
// 20 and returns false, so the caller must not transition again.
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
	// The StatusWindow is built first and passed to the NotifyWindow, which is the window actually
	// transitioned to.
	StatusWindow * const status = new StatusWindow(staticData, session, player, returnWindowName, cms_inventoryPage, std::string(), CrcString());
	transition(new NotifyWindow(CrcString(cms_inventoryFullNotice), status, substitutions));
	return false;
}

void GameWindow::quickJoin(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, int32 const joinKind, std::string const & dungeonName)
{
	// A false from checkInventoryFull means the notice is already transitioning, so this returns
	// before starting a second transition.
	if (!session->getPlayer() || !checkInventoryFull(staticData, session, getReturnWindowName()))
		return;
	// Also outside a dungeon: the server drops what it does not need.
	leaveDungeon(*session);
	transition(new QuickJoinWindow(staticData, session, joinKind, dungeonName));
}

void GameWindow::joinDungeon(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, std::string const & returnWindowName, CrcString const & dungeonName)
{
	// While a transition is under way a repeated request is ignored, so it cannot start another
	// one.
	if (isTransitioning())
		return;
	// An unknown name yields a dungeon with an empty name, which ends the call.
	DungeonTable::Dungeon const & dungeon = DungeonTable::getDungeonByName(dungeonName);
	if (dungeon.getName().isEmpty())
		return;
	bool const inInstance = session->getZoneInstanceId().isValid();
	// Already inside an instance of this same dungeon: nothing to do.
	if (inInstance && session->getDungeonTemplateFileName() == dungeon.getName())
		return;
	// The inventory check runs only for dungeons whose table entry asks for it.
	if (dungeon.getInventoryCheck() != 0 && !checkInventoryFull(staticData, session, returnWindowName))
		return;
	std::shared_ptr<LocalEventContext> const & context = session->getSessionContext();
	// Access is asked of the session's event context by the name's CRC; no context counts as no
	// access.
	if (!context || !HasDungeonAccessQuery::query(*context, dungeonName.getCrc(), false))
		return;
	// Unlike quickJoin, the leave message goes out only when already inside an instance.
	if (inInstance)
		leaveDungeon(*session);
	transition(new QuickJoinWindow(staticData, session, JK_namedDungeon, dungeonName.getStdString()));
}

void GameWindow::leaveForAccountWindow(CrcString const & notice, NotifyWindow::Substitutions const & substitutions)
{
	// The notice is shown first and leads on to the account window.
	AccountWindow * const account = new AccountWindow(false);
	transition(new NotifyWindow(notice, account, substitutions));
}

void GameWindow::openStatusPage(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, std::string const & text, std::string const & returnWindowName)
{
	std::shared_ptr<Object> const & player = session->getPlayer();
	if (!player || isTransitioning())
		return;
	std::vector<std::string> fields;
	// Text is "page" or "page:arg…". For "inventory:bag:2" the page is "inventory" and the rest is
	// rejoined as "bag:2". If split yields no pieces, nothing opens.
	StringUtilities::split(text, ":", fields);
	if (fields.empty())
		return;
	std::string const page = fields.front();
	fields.erase(fields.begin());
	transition(new StatusWindow(staticData, session, player, returnWindowName, page, StringUtilities::join(fields, ":"), CrcString()));
}

void GameWindow::sendPreparedEmail(DynamicData & session, CrcString const & key, std::string const & targetName)
{
	// Both subject and body are expanded with the account name, selected character name and level,
	// and the target name. Then address, subject and body go to ClientBridge::sendMail, and the
	// entry's success text is fired as a system message.
	EmailTable::Entry const & entry = EmailTable::getEmail(key);
	std::string subject = entry.subject.getString();
	std::string body = entry.body.getString();
	std::string const characterName = session.getSelectedCharacterName();
	int const level = static_cast<int>(session.getSelectedCharacterLevel());
	EmailTable::expandText(subject, GameWindow::getAccountName(), characterName, level, targetName);
	EmailTable::expandText(body, GameWindow::getAccountName(), characterName, level, targetName);
	ClientBridge::sendMail(entry.emailAddress.getString(), subject, body);
	SystemMessageEvent::fire(session, entry.successMessage.getString(), true, false);
	if (key == CrcString(cms_verifyAccountEmail))
		session.requestAccountVerification();
}

void GameWindow::playFrontEndMusic(GameSettings const * const staticData)
{
	// A null staticData or an empty music name leaves the primary track empty; the secondary track
	// is cleared in every case.
	CrcString const music = staticData ? staticData->getFrontEndMusicName() : CrcString();
	setPrimaryTrack(music.isEmpty() ? std::shared_ptr<SoundTemplate const>() : SoundTemplateList::fetch(music));
	setSecondaryTrack(std::shared_ptr<SoundTemplate const>());
}

bool GameWindow::handleWindowCommand(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session)
{
	// Returns false only when the connection is up and no request is pending; every other path
	// returns true, even when nothing opens.
	std::shared_ptr<ZoneConnection> const & connection = session->getZoneConnection();
	if (!connection || !connection->isConnected())
	{
		// The requests stay; the new sign-in window does not look at them.
		leaveForAccountWindow(CrcString(cms_disconnectNotice));
		return true;
	}

	if (session->isPlatinumPurchaseWindowRequested())
	{
		// Each request is cleared before its window opens, so the next call does not open it
		// again.
		session->clearPlatinumPurchaseWindowRequest();
		PlatinumPurchaseWindow::open(staticData, session);
		return true;
	}

	if (session->isPlatinumVendorWindowRequested())
	{
		CrcString const vendorName = session->getPlatinumVendorName();
		CrcString const categoryName = session->getPlatinumVendorAlternateName();
		session->clearPlatinumVendorWindowRequest();
		// A vendor name takes precedence over a category name. A category opens only when the
		// table knows it; with neither, the request is consumed and nothing opens.
		if (!vendorName.isEmpty())
			new PlatinumVendorWindow(staticData, session, PlatinumVendorTable::find(vendorName));
		else if (!categoryName.isEmpty() && !DungeonCategoryTable::getCategory(categoryName).name.isEmpty())
			new PlatinumVendorWindow(staticData, session, DungeonCategoryTable::getCategory(categoryName));
		return true;
	}

	if (session->getStatusWindowPage().empty())
		return false;

	// Copied out before clearStatusWindowRequest, which runs before any transition so the command
	// is handled once.
	std::string const command = session->getStatusWindowPage();
	std::string const argument = session->getStatusWindowSubPage();
	CrcString const objectTemplate = session->getStatusWindowTarget();
	uint32 const inspectTarget = static_cast<uint32>(session->getStatusWindowValue());
	session->clearStatusWindowRequest();

	std::string const returnWindowName = getReturnWindowName();
	std::shared_ptr<Object> const & player = session->getPlayer();
	// Commands listed among the settings' status pages open a StatusWindow. A nonzero value names
	// another object to show; if it is not found, or is the player itself, the request is dropped.
	if (staticData && staticData->getStatusPages().count(CrcString(command)) != 0)
	{
		if (!player)
			return true;
		std::shared_ptr<Object> shown = player;
		if (inspectTarget != 0)
		{
			shown = session->getObjectById(inspectTarget);
			if (!shown || shown == player)
				return true;
		}
		transition(new StatusWindow(staticData, session, shown, returnWindowName, command, argument, objectTemplate));
		return true;
	}

	// The other commands are fixed names. An unknown one is consumed without opening anything.
	if (command == "map")
		transition(new MapWindow(staticData, session, std::string()));
	else if (command == "lobby_host")
	{
		// When a zone is set up, the session is marked as awaiting a player before the dungeon is
		// left. The argument becomes the host window's name.
		if (session->hasZoneSetup())
			session->setAwaitingPlayer(true);
		leaveDungeon(*session);
		transition(new LobbyHostWindow(staticData, session, CrcString(argument), 0));
	}
	else if (command == "lobby_join")
	{
		leaveDungeon(*session);
		UniqueId gameId;
		std::string text;
		// A malformed argument such as "a:b:c" leaves gameId default-built and text empty.
		splitJoinArgument(argument, gameId, text);
		transition(new LobbyJoinWindow(staticData, session, 1, gameId, std::string(), text));
	}
	else if (command == "lobby_main")
	{
		leaveDungeon(*session);
		transition(new LobbyMainWindow(staticData, session));
	}
	else if (command == "quickjoin")
		quickJoin(staticData, session, JK_anyGame, std::string());
	else if (command == "quickjoin_specific")
		quickJoin(staticData, session, JK_namedDungeon, argument);
	else if (command == "quickjoin_pvp_capture_the_flag")
		quickJoin(staticData, session, JK_captureTheFlag, std::string());
	else if (command == "quickjoin_pvp_team_deathmatch")
		quickJoin(staticData, session, JK_teamDeathmatch, std::string());
	else if (command == "account_register")
	{
		// Only trial accounts with a player get the register page; otherwise the command is
		// consumed silently.
		if (isTrialAccount() && player)
			transition(new StatusWindow(staticData, session, player, returnWindowName, cms_accountRegisterPage, std::string(), CrcString()));
	}
	else if (command == "rename_character")
		transition(new RenameCharacterWindow(staticData, session, returnWindowName));
	else if (command == "customize_character")
		transition(new CustomizeCharacterWindow(staticData, session, returnWindowName));
	else if (command == "purchase_premium_character")
		transition(new PurchasePremiumCharacterWindow(staticData, session, returnWindowName));
	return true;
}
