/*
 * A waiting window that sends one quick-join request when built and reacts to the zone server's
 * join answer. The constructor registers the window, subscribes onGameJoinResponse on the
 * session's event context and sends the request; the destructor unsubscribes, so no answer reaches
 * a destroyed window. handleEvent pumps the zone connection on each update and leaves for the
 * account window once the connection is gone. A refused join tries the town once, tracked by
 * m_townFallbackSent, and the next refusal shows the server's notice with the lobby behind it.
 */
#include "shared/window/lobby/QuickJoinWindow.h"

#include "shared/core/GameSettings.h"
#include "shared/core/NotifyTable.h"
#include "shared/game/DynamicData.h"
#include "shared/game/SessionEvents.h"
#include "shared/network/ZoneConnection.h"
#include "shared/ui/WaitUiHelper.h"
#include "shared/window/NotifyWindow.h"
#include "shared/window/WindowPages.h"
#include "shared/window/lobby/LobbyGameWindow.h"
#include "shared/window/lobby/LobbyMainWindow.h"

#include "shared/message/DungeonMessages.h"

#include "shared/core/StringUtilities.h"
#include "shared/event/EventContext.h"
#include "shared/userInterface/UiPage.h"
#include "shared/window/WindowEvent.h"
#include "shared/window/WindowManager.h"

#include <vector>

namespace QuickJoinWindowNamespace
{
	// The zone server's arena kinds.
	int32 const cs_quickJoinCaptureTheFlagArena = 4;
	// The same values as the lobby main window's quick-join constants; both must change together.
	int32 const cs_quickJoinTeamDeathmatchArena = 1;
}

using namespace QuickJoinWindowNamespace;

QuickJoinWindow::QuickJoinWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, int32 const joinKind, std::string const & dungeonName) :
	GameWindow("QuickJoinWindow", 0),
	UiParameterInterface(),
	m_staticData(staticData),
	m_session(session),
	m_joinKind(joinKind),
	m_dungeonName(dungeonName),
	m_renderer(),
	m_townFallbackSent(false)
{
	// The default page may be the waiting page (the kit's is), which asks the wait helper's
	// labels.
	addHelper(std::make_shared<WaitUiHelper>(m_session));
	WindowManager::addWindow(this);
	GameJoinResponseEvent::get().subscribe(*m_session->getSessionContext(), this, &QuickJoinWindow::onGameJoinResponse);
	// The request goes out last, after the subscription is in place.
	sendRequest();
}

QuickJoinWindow::~QuickJoinWindow()
{
	GameJoinResponseEvent::get().unsubscribe(*m_session->getSessionContext(), this, &QuickJoinWindow::onGameJoinResponse);
}

void QuickJoinWindow::sendRequest()
{
	switch (m_joinKind)
	{
	case JK_namedDungeon:
	{
		// "dungeon" or "dungeon:spawn location"; a missing field is sent as 0, further ones are dropped.
		std::vector<std::string> fields;
		StringUtilities::split(m_dungeonName, ":", fields);
		CrcString const dungeon(fields.empty() ? std::string() : fields[0]);
		CrcString const spawnLocation(fields.size() < 2 ? std::string() : fields[1]);
		send(QuickJoinSpecificDungeonMessage(dungeon, spawnLocation));
		break;
	}
	case JK_captureTheFlag:
		send(QuickJoinArenaMessage(cs_quickJoinCaptureTheFlagArena));
		break;
	case JK_teamDeathmatch:
		send(QuickJoinArenaMessage(cs_quickJoinTeamDeathmatchArena));
		break;
	// Any other kind asks for any game, with an empty name and id.
	default:
		send(JoinDungeonMessage(std::string(), UniqueId(), std::string()));
		break;
	}
}

void QuickJoinWindow::send(MessageBase const & message)
{
	// Without a zone connection the message is dropped without notice.
	if (std::shared_ptr<ZoneConnection> const & connection = m_session->getZoneConnection())
		connection->send(message);
}

int QuickJoinWindow::handleEvent(WindowEvent & event)
{
	// When handleWindowCommand takes the event, handling goes straight to the base, before the
	// pages or the connection see it.
	if (!isTransitioning() && handleWindowCommand(m_staticData, m_session))
		return GameWindow::handleEvent(event);
	// Pages get the event next; one they consume skips the connection update below.
	if (WindowPages::offer(event, *this, {getDefaultPage()}))
		return A_consumed;
	if (event.kind == WindowEvent::K_update && !isTransitioning())
	{
		std::shared_ptr<ZoneConnection> const & connection = m_session->getZoneConnection();
		if (connection)
			connection->update(event.elapsedSeconds);
		// Checked again because the connection update may have led to a transition.
		if (!isTransitioning())
		{
			// World time advances only while connected; a lost or missing connection leaves with
			// the "disconnect" notice.
			if (connection && connection->isConnected())
				m_session->alterWorld(event.elapsedSeconds);
			else
				leaveForAccountWindow(CrcString("disconnect"));
		}
	}
	return GameWindow::handleEvent(event);
}

void QuickJoinWindow::draw(RenderInterface & renderInterface)
{
	clearFrame(renderInterface);
	WindowPages::render(getDefaultPage(), m_renderer, *this);
}

// Null when no settings were given.
UiPage * QuickJoinWindow::getDefaultPage() const
{
	// The settings' second page, which the story window also shows when it has none.
	return m_staticData ? m_staticData->getSecondUiPage().get() : nullptr;
}

void QuickJoinWindow::onGameJoinResponse(GameJoinResponseMessage const & message)
{
	if (isTransitioning())
		return;
	// A result of 0 means the join succeeded.
	if (message.getResult() == 0)
	{
		transition(new LobbyGameWindow(m_staticData, m_session));
		return;
	}
	// The flag lets the town fallback happen once; the next refusal, whatever its request, falls
	// through to the notice below.
	if (!m_townFallbackSent)
	{
		// The answer to the town entry comes as another join answer.
		m_townFallbackSent = true;
		send(EnterTowneMessage(CrcString(getLastMapCategory())));
		return;
	}
	// The result code picks the notice entry, and the lobby built here is handed to the notice
	// window together with the server's parameters.
	Window const * const lobby = new LobbyMainWindow(m_staticData, m_session);
	transition(new NotifyWindow(NotifyTable::getEntry(message.getResult()).name, lobby, NotifyWindow::substitutionsOf(message.getParameters())));
}
