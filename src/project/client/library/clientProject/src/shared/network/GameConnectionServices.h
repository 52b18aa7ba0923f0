#ifndef INCLUDED_GameConnectionServices_H
#define INCLUDED_GameConnectionServices_H

#include "shared/core/Types.h"

// What the handlers of the game's connections need of the windows: the window system's
// install id and one-shot force-patch switch. The game's set-up installs the implementation
// that forwards to them; tests install their own. Without one nothing is stored and the switch
// is off. The platform is reached through ClientBridge, the notices through NotifyTable.
class GameConnectionServices
{
public:
	class Implementation
	{
	public:
		virtual ~Implementation();

		// Stores the id, and saves the preferences, when it differs from the stored one.
		virtual void setClientInstallId(uint32 installId) = 0;
		// Answers the account window's force-patch switch and clears it.
		virtual bool takeForcePatch() = 0;
	};

	// Takes ownership; the ExitChain deletes it.
	static void install(Implementation * implementation);
	static bool isInstalled();

	static void setClientInstallId(uint32 installId);
	static bool takeForcePatch();

private:
	static void remove();
};

#endif
