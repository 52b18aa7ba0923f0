#include "shared/window/AccountWindow.h"
#include "shared/setup/SetupClientProject.h"

#include "shared/core/CameraTable.h"
#include "shared/core/ClientGameConfig.h"
#include "shared/core/EmailTable.h"
#include "shared/core/GestureTable.h"
#include "shared/core/NotifyTable.h"
#include "shared/game/DynamicData.h"
#include "shared/game/SessionCollaborators.h"
#include "shared/game/SocialManager.h"
#include "shared/message/CharacterListMessageHandler.h"
#include "shared/message/ConnectToZoneServiceMessageHandler.h"
#include "shared/message/CreateObjectMessageHandler.h"
#include "shared/message/DestroyObjectMessageHandler.h"
#include "shared/message/LoginSuccessMessageHandler.h"
#include "shared/message/ScheduleLocalNotificationMessageHandler.h"
#include "shared/message/SystemMessageMessageHandler.h"
#include "shared/message/ZoneSetupMessageHandler.h"
#include "shared/message/ZoneStatusMessageHandler.h"
#include "shared/ui/ActionPointUiHelper.h"
#include "shared/window/GameWindow.h"
#include "shared/window/standIn/ClientGameServerWindow.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/core/Os.h"
#include "shared/memory/MemoryTracker.h"

namespace SetupClientProjectNamespace
{
	bool ms_installed = false;
}

using namespace SetupClientProjectNamespace;

void SetupClientProject::remove()
{
	ms_installed = false;
}

void SetupClientProject::install()
{
	FATAL(ms_installed, ("SetupClientProject::install: already installed"));
	ms_installed = true;
	// First on the chain, so that it runs after every part below has removed itself.
	ExitChain::add(remove, "SetupClientProject");

	MemoryTracker::ScopedSystem const memorySystem(MemoryTracker::registerSystem("SetupClientProject"));

	// Tables and configuration, in the order of their step (by class name); the configuration
	// still comes before every table and window that reads it when it loads.
	CameraTable::install();
	ClientGameConfig::install();
	DynamicData::install();
	EmailTable::install();
	GestureTable::install();
	NotifyTable::install();
	SocialManager::install();

	// Only a client handles the zone's messages and opens windows; one that is no server
	// installs the zone handlers.
	if (!Os::isClient())
		return;
	if (!Os::isServer())
		installZoneMessageHandlers();

	// The user interface's helpers and windows, by class name.
	AccountWindow::install();
	ActionPointUiHelper::install();
	ClientGameServerWindow::install();
	GameWindow::install();
}

// By class name.
void SetupClientProject::installZoneMessageHandlers()
{
	CharacterListMessageHandler::install();
	ConnectToZoneServiceMessageHandler::install();
	CreateObjectMessageHandler::install();
	DestroyObjectMessageHandler::install();
	LoginSuccessMessageHandler::install();
	ScheduleLocalNotificationMessageHandler::install();
	SystemMessageMessageHandler::install();
	ZoneSetupMessageHandler::install();
	ZoneStatusMessageHandler::install();
}
