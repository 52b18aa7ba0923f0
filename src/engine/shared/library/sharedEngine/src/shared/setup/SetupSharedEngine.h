/*
 * Declares the settings record and the static entry points that bring the shared engine up and
 * down; every Data field has a default, so callers set only what differs, and pointer fields start
 * null.
 */
#ifndef INCLUDED_SetupSharedEngine_H
#define INCLUDED_SetupSharedEngine_H

#include "shared/core/Types.h"

class MessageProcessor;

// The single entry through which the application brings up the shared engine.
class SetupSharedEngine
{
public:
	struct Data
	{
		int32 screenRotation = 0;
		char const * commandLine = nullptr;
		char const * configurationText = nullptr;
		char const * configFile = nullptr;
		bool fileSystemOption = false;
		bool installObjectSystems = true;
		bool reportFileAndLine = true;
		MessageProcessor * messageProcessor = nullptr;
		bool allowResourceFetch = true;
		bool reinstall = false;
	};

	static void install(Data const & data);
	static void remove();
	static bool isInstalled();
	static void runInitializeChainAndCall(void (*function)());
};

#endif
