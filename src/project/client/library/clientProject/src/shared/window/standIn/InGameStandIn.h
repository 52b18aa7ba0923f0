#ifndef INCLUDED_InGameStandIn_H
#define INCLUDED_InGameStandIn_H

#include "shared/window/standIn/FullScreenStandIn.h"

#include <memory>

// What the in-game stand-ins share while their windows are still to come: on each update they
// keep the zone connection going, serve the session's window requests (a lost connection
// included), and, for the world view, update the session's world.
class InGameStandIn : public FullScreenStandIn
{
public:
	int handleEvent(WindowEvent & event) override;

protected:
	InGameStandIn(char const * name, std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, bool altersWorld);

private:
	bool const m_altersWorld;
};

#endif
