/*
 * Base for the full-screen windows: keeps the static data and session it was given, and its draw
 * only clears the frame.
 */
#include "shared/window/standIn/FullScreenStandIn.h"

FullScreenStandIn::FullScreenStandIn(char const * const name, std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session) :
	GameWindow(name, 0),
	m_staticData(staticData),
	m_session(session)
{
}

std::shared_ptr<GameSettings> const & FullScreenStandIn::getStaticData() const
{
	return m_staticData;
}

std::shared_ptr<DynamicData> const & FullScreenStandIn::getSession() const
{
	return m_session;
}

void FullScreenStandIn::draw(RenderInterface & renderInterface)
{
	// Derived draws call this first and then add their own rendering, as ClientGameServerWindow
	// does.
	clearFrame(renderInterface);
}
