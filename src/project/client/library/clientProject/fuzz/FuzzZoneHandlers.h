#ifndef INCLUDED_FuzzZoneHandlers_H
#define INCLUDED_FuzzZoneHandlers_H

#include "shared/core/ClientBridge.h"
#include "shared/message/CharacterListMessageHandler.h"
#include "shared/message/ConnectToZoneServiceMessageHandler.h"
#include "shared/message/CreateObjectMessageHandler.h"
#include "shared/message/DestroyObjectMessageHandler.h"
#include "shared/message/LoginSuccessMessageHandler.h"
#include "shared/message/ScheduleLocalNotificationMessageHandler.h"
#include "shared/message/SystemMessageMessageHandler.h"
#include "shared/message/ZoneSetupMessageHandler.h"
#include "shared/message/ZoneStatusMessageHandler.h"

#include "shared/core/ClientEngineMainLoop.h"
#include "shared/userInterface/UiStateRegistry.h"

#include "shared/data/DataFileReadInterface.h"
#include "shared/property/Property.h"

#include "testSupport/DataFileBuilder.h"

#include <memory>
#include <string>

// The zone handlers the game's set-up installs (a zone connection registers its own), the
// on-screen warnings and the platform bridge they reach, for the fuzz targets that feed zone
// messages; and the reset between runs of what the handlers leave in process-wide state, so
// that a long run does not pile it up.
inline void installFuzzZoneHandlers()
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
	ClientEngineMainLoop::install();
	ClientBridge::install(nullptr);
}

inline void resetFuzzZoneHandlerState()
{
	// The user interface's states: an empty set replaces them all and calls no listener.
	DataFileBuilder empty;
	empty.form("PREF").chunk("0000").end().end();
	std::string const bytes = empty.toIff();
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("fuzz/nostates.iff", bytes.data(), static_cast<int32>(bytes.size()));
	reader->enterForm(makeTag("PREF"));
	UiStateRegistry::load(*reader);
	// The local notifications go with the bridge.
	ClientBridge::remove();
	ClientBridge::install(nullptr);
	Property::setBaselineFencing(false);
}

#endif
