#include "shared/window/standIn/StoryWindow.h"

#include "shared/window/WindowManager.h"

StoryWindow::StoryWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session) :
	InGameStandIn("StoryWindow", staticData, session, false)
{
	WindowManager::addWindow(this);
}
