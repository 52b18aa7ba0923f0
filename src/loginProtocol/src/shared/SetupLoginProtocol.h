#ifndef INCLUDED_SetupLoginProtocol_H
#define INCLUDED_SetupLoginProtocol_H

#include "shared/core/Types.h"

// Installs the login protocol's tables, after the engine's set-up and before the game's.
// The tables load when the InitializeChain runs.
class SetupLoginProtocol
{
public:
	struct Data
	{
		// 0 when not set.
		int32 codeVersion = 0;
	};

	static void install(Data const & data);
	static int32 getCodeVersion();
};

#endif
