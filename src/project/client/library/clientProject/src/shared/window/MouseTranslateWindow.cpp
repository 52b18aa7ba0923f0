/*
 * Handles the debug flag for mouse-translating windows. install registers the small-cursor flag
 * and queues remove on the exit chain, and isActive reads a live count that nothing here raises.
 */
#include "shared/window/MouseTranslateWindow.h"

#include "shared/core/DebugFlags.h"
#include "shared/core/CallChain.h"

namespace MouseTranslateWindowNamespace
{
	bool s_renderSmallMouseCursor = false;
	// The live mouse-translating windows: none is made.
	int s_liveCount = 0;
}

using namespace MouseTranslateWindowNamespace;

void MouseTranslateWindow::install()
{
	DebugFlags::registerFlag(s_renderSmallMouseCursor, "ClientProject/MouseTranslateWindow", "renderSmallMouseCursor");
	ExitChain::add(remove, "MouseTranslateWindow");
}

void MouseTranslateWindow::remove()
{
	// This check lets remove run without effect when install never registered the flag.
	if (DebugFlags::isRegistered(s_renderSmallMouseCursor))
		DebugFlags::unregisterFlag(s_renderSmallMouseCursor);
}

bool MouseTranslateWindow::isActive()
{
	return s_liveCount > 0;
}

bool MouseTranslateWindow::getRenderSmallMouseCursor()
{
	return s_renderSmallMouseCursor;
}
