#ifndef INCLUDED_LocalNotifications_H
#define INCLUDED_LocalNotifications_H

#include "shared/core/ClientBridge.h"

#include "shared/core/Types.h"
#include "shared/time/Timestamp.h"

#include <string>
#include <vector>

// The phone's local-notification scheduler on Linux.
//
// Implemented: the game's notifications, scheduled with the badge each shows when it fires
// (how many of them have come due by then), are kept in memory, logged, and written to the
// file "localNotifications.txt" of the Caches directory, one line each: the fire date in
// local time, the badge and the text, with tabs, line ends and backslashes escaped. The
// file is written to a temporary name and renamed; cancelling removes it.
// Not available: nothing is shown when a notification comes due, and there are no remote
// notifications, no push token and no application badge.
class LocalNotifications
{
public:
	struct Notification
	{
		int32 id = 0;
		// Local time, as the phone's calendar builds the fire date.
		Timestamp fireDate;
		std::string text;
		int32 badge = 0;
	};

	static char const * const cms_fileName;

	// The notifications to schedule for the game's list (ordered by id): each one's badge
	// counts the entries due after now and no later than it, itself included.
	static std::vector<Notification> makeNotifications(ClientBridge::LocalNotifications const & list, Timestamp const & now);
	// One line of the file, without its line end.
	static std::string formatLine(Notification const & notification);

	void schedule(Notification const & notification);
	// Forgets every notification and removes the file from the directory.
	void cancelAll(std::string const & cachesDirectory);
	std::vector<Notification> const & getScheduled() const;
	// The scheduled notifications into the file of an absolute directory; false otherwise.
	bool write(std::string const & cachesDirectory) const;

private:
	std::vector<Notification> m_scheduled;
};

#endif
