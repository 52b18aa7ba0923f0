/*
 * Adds per-update work to the full-screen window base, then passes every event on to it.
 */
#include "shared/window/standIn/InGameStandIn.h"

#include "shared/game/DynamicData.h"
#include "shared/network/ZoneConnection.h"

#include "shared/window/WindowEvent.h"

InGameStandIn::InGameStandIn(char const * const name, std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, bool const altersWorld) :
	FullScreenStandIn(name, staticData, session),
	m_altersWorld(altersWorld)
{
}

int InGameStandIn::handleEvent(WindowEvent & event)
{
	// Only update events do work, and only while no transition is under way and a session exists.
	if (event.kind == WindowEvent::K_update && !isTransitioning() && getSession())
	{
		DynamicData & session = *getSession();
		// The zone connection is advanced first.
		if (session.getZoneConnection())
			session.getZoneConnection()->update(event.elapsedSeconds);
		// isTransitioning is checked again so nothing more runs if a transition began during the
		// connection update. The world is altered only when no window command was handled and the
		// subclass asked for it.
		if (!isTransitioning() && !handleWindowCommand(getStaticData(), getSession()) && m_altersWorld)
			session.alterWorld(event.elapsedSeconds);
	}
	return FullScreenStandIn::handleEvent(event);
}
