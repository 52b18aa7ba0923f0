#ifndef INCLUDED_GameConnectionServices_H
#define INCLUDED_GameConnectionServices_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"

#include <memory>

class ZoneConnection;

// What the handlers of the game's connections need of the windows and the platform: the
// window system's install id and one-shot force-patch switch, the platform bridge's launch
// reason and zone-connected call, and the names of the notification table's entries. The
// game's set-up installs the implementation that forwards to them; tests install their own.
// Without one nothing is stored, the switch is off and every notice is the empty name.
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
		// How the application was last started: 0 by the user, 1 a local, 2 a remote notification.
		virtual void setLaunchReason(int reason) = 0;
		// The name of the notification-table entry whose name has that CRC-32C; empty when none.
		virtual CrcString getNotifyEntryName(uint32 id) = 0;
		virtual void onZoneConnected(std::shared_ptr<ZoneConnection> const & connection) = 0;
	};

	// Takes ownership; the ExitChain deletes it.
	static void install(Implementation * implementation);
	static bool isInstalled();

	static void setClientInstallId(uint32 installId);
	static bool takeForcePatch();
	static void setLaunchReason(int reason);
	static CrcString getNotifyEntryName(uint32 id);
	static void onZoneConnected(std::shared_ptr<ZoneConnection> const & connection);

private:
	static void remove();
};

#endif
