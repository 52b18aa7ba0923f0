#ifndef INCLUDED_FuzzZoneHandlers_H
#define INCLUDED_FuzzZoneHandlers_H

#include "shared/core/ClientBridge.h"
#include "shared/setup/SetupClientProject.h"

#include "shared/core/ClientEngineMainLoop.h"
#include "shared/userInterface/UiStateRegistry.h"

#include "shared/data/DataFileReadInterface.h"
#include "shared/mission/MissionTemplateList.h"
#include "shared/property/Property.h"

#include "testSupport/EmptyUiStateSet.h"

// The zone handlers the game's set-up installs (a zone connection registers its own), the
// on-screen warnings and the platform bridge they reach, for the fuzz targets that feed zone
// messages; and the reset between runs of what the handlers leave in process-wide state, so
// that a long run does not pile it up.
inline void installFuzzZoneHandlers()
{
	SetupClientProject::installZoneMessageHandlers();
	ClientEngineMainLoop::install();
	ClientBridge::install(nullptr);
	// The mission progress handler fetches the template a message names.
	MissionTemplateList::install();
}

inline void resetFuzzZoneHandlerState()
{
	UiStateRegistry::load(*openEmptyUiStateSet());
	// The local notifications go with the bridge.
	ClientBridge::remove();
	ClientBridge::install(nullptr);
	Property::setBaselineFencing(false);
}

#endif
