/*
 * Owns one debug flag: install registers it and adds remove to the exit chain, and remove
 * unregisters it and resets it to false. The window adds itself to the window manager when built,
 * and each frame draws the common clear before the session's graphics.
 */
#include "shared/window/standIn/ClientGameServerWindow.h"

#include "shared/core/CallChain.h"
#include "shared/core/DebugFlags.h"
#include "shared/game/DynamicData.h"
#include "shared/game/SessionCollaborators.h"
#include "shared/window/WindowManager.h"

namespace ClientGameServerWindowNamespace
{
	bool ms_flythroughCamera = false;
}

using namespace ClientGameServerWindowNamespace;

void ClientGameServerWindow::install()
{
	DebugFlags::registerFlag(ms_flythroughCamera, "ClientProject/ClientGameServerWindow", "debugFlythroughCamera");
	ExitChain::add(&ClientGameServerWindow::remove, "ClientGameServerWindow");
}

void ClientGameServerWindow::remove()
{
	DebugFlags::unregisterFlag(ms_flythroughCamera);
	// Resetting means a later isFlythroughCamera reads false once the flag is no longer
	// registered.
	ms_flythroughCamera = false;
}

bool ClientGameServerWindow::isFlythroughCamera()
{
	return ms_flythroughCamera;
}

ClientGameServerWindow::ClientGameServerWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session) :
	InGameStandIn("ClientGameServerWindow", staticData, session, true)
{
	WindowManager::addWindow(this);
}

void ClientGameServerWindow::draw(RenderInterface & renderInterface)
{
	FullScreenStandIn::draw(renderInterface);
	// With a null session the world render is skipped and only the cleared frame remains.
	if (getSession())
		getSession()->getGraphics().render(renderInterface);
}
