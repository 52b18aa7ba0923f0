/*
 * Builds the story window: the constructor first clears the record of effects played once per zone
 * entry, and then hands the window to WindowManager::addWindow.
 */
#include "shared/window/standIn/StoryWindow.h"

#include "shared/clientEffect/ClientEffectObject.h"

#include "shared/window/WindowManager.h"

StoryWindow::StoryWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session) :
	InGameStandIn("StoryWindow", staticData, session, false)
{
	// Entering a zone plays its once-per-entry effects again.
	ClientEffectObject::clearPlayedOncePerZoneEntry();
	WindowManager::addWindow(this);
}
