/*
 * Holds the single installed implementation behind static forwarders, so handlers can ask the
 * windows for services without depending on them. Install it once, before use; the exit chain
 * deletes it.
 */
#include "shared/network/GameConnectionServices.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"

namespace GameConnectionServicesNamespace
{
	GameConnectionServices::Implementation * ms_implementation = nullptr;
}

GameConnectionServices::Implementation::~Implementation() = default;

void GameConnectionServices::install(Implementation * const implementation)
{
	// A second install or a null implementation is fatal, so at most one implementation is held at
	// a time.
	FATAL(GameConnectionServicesNamespace::ms_implementation, ("GameConnectionServices already installed"));
	FATAL(!implementation, ("GameConnectionServices: null implementation"));
	GameConnectionServicesNamespace::ms_implementation = implementation;
	ExitChain::add(remove, "GameConnectionServices");
}

void GameConnectionServices::remove()
{
	delete GameConnectionServicesNamespace::ms_implementation;
	GameConnectionServicesNamespace::ms_implementation = nullptr;
}

bool GameConnectionServices::isInstalled()
{
	return GameConnectionServicesNamespace::ms_implementation != nullptr;
}

void GameConnectionServices::setClientInstallId(uint32 const installId)
{
	// Before anything is installed, the id is dropped.
	if (GameConnectionServicesNamespace::ms_implementation)
		GameConnectionServicesNamespace::ms_implementation->setClientInstallId(installId);
}

bool GameConnectionServices::takeForcePatch()
{
	// This short-circuits: with nothing installed the answer is false.
	return GameConnectionServicesNamespace::ms_implementation && GameConnectionServicesNamespace::ms_implementation->takeForcePatch();
}
