#ifndef INCLUDED_ClientGameServerWindow_H
#define INCLUDED_ClientGameServerWindow_H

#include "shared/window/standIn/InGameStandIn.h"

#include <memory>

// Stand-in for the world view of the in-game view, still to come, which the zone-connecting window
// opens. It keeps what it was opened with, keeps the zone connection going, serves the session's
// window requests and updates the session's world, and draws the common clear and then the
// session's graphics world through the session's camera. The issue that builds the window
// replaces it.
//
// Already real: its debug switch that the session model reads, "debugFlythroughCamera" of section
// "ClientProject/ClientGameServerWindow", registered by install (the exit chain unregisters it
// under "ClientGameServerWindow"). While it is on the camera keeps its own position and only turns
// by the session's yaw and pitch.
class ClientGameServerWindow : public InGameStandIn
{
public:
	static void install();
	static bool isFlythroughCamera();

	ClientGameServerWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session);

	void draw(RenderInterface & renderInterface) override;

private:
	static void remove();
};

#endif
