/*
 * Turns the game's notification list into notifications with badges, keeps the scheduled ones in
 * memory, and writes them as one escaped, tab-separated line each to a file in the Caches
 * directory. makeNotifications() and schedule() fill the list, write() saves it whole, and
 * cancelAll() empties it and deletes the file. Both file operations first require
 * UserDirectories::isDirectoryOfOurs to accept the directory.
 */
#include "linux/LocalNotifications.h"

#include "linux/UserDirectories.h"

#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileSaver.h"

#include <cstdio>
#include <unistd.h>

namespace LocalNotificationsNamespace
{
	// The text stays on its line and in its column whatever it holds.
	std::string escape(std::string const & text)
	{
		std::string escaped;
		escaped.reserve(text.size());
		for (char const c : text)
		{
			// The byte is unsigned so that the range test below works where char is signed.
			unsigned char const byte = static_cast<unsigned char>(c);
			switch (c)
			{
			case '\\': escaped += "\\\\"; break;
			case '\t': escaped += "\\t"; break;
			case '\n': escaped += "\\n"; break;
			case '\r': escaped += "\\r"; break;
			default:
				// Other control bytes and DEL become \xNN with two lower-case hex digits.
				if (byte < 0x20 || byte == 0x7F)
				{
					// Five bytes: the backslash, the x, two digits and the terminator.
					char code[5];
					snprintf(code, sizeof(code), "\\x%02x", byte);
					escaped += code;
				}
				else
					escaped += c;
				break;
			}
		}
		return escaped;
	}
}

using namespace LocalNotificationsNamespace;

char const * const LocalNotifications::cms_fileName = "localNotifications.txt";

std::vector<LocalNotifications::Notification> LocalNotifications::makeNotifications(ClientBridge::LocalNotifications const & list, Timestamp const & now)
{
	std::vector<Notification> notifications;
	for (auto const & entry : list)
	{
		Notification notification;
		notification.id = entry.first;
		notification.fireDate = entry.second.fireTime;
		notification.text = entry.second.text;
		// Example: with now at 10 and fire times of 5, 20 and 30, the badges are 0, 1 and 2; an
		// entry that is already due counts nothing.
		for (auto const & other : list)
			if (now < other.second.fireTime && other.second.fireTime <= entry.second.fireTime)
				++notification.badge;
		notifications.push_back(notification);
	}
	return notifications;
}

std::string LocalNotifications::formatLine(Notification const & notification)
{
	// Tabs in the text are escaped, so the two tabs here are the only column breaks.
	return notification.fireDate.toString() + "\t" + std::to_string(notification.badge) + "\t" + escape(notification.text);
}

void LocalNotifications::schedule(Notification const & notification)
{
	REPORT_INFORMATION(("local notification %d scheduled for %s, badge %d: %s", static_cast<int>(notification.id), notification.fireDate.toString().c_str(), static_cast<int>(notification.badge), notification.text.c_str()));
	m_scheduled.push_back(notification);
}

void LocalNotifications::cancelAll(std::string const & cachesDirectory)
{
	// The in-memory list is cleared even when the directory is refused; a failed unlink, such as
	// for a missing file, is silent.
	m_scheduled.clear();
	if (!UserDirectories::isDirectoryOfOurs(cachesDirectory))
		return;
	std::string const path = cachesDirectory + "/" + cms_fileName;
	if (unlink(path.c_str()) == 0)
		REPORT_INFORMATION(("local notifications cancelled: %s removed", path.c_str()));
}

std::vector<LocalNotifications::Notification> const & LocalNotifications::getScheduled() const
{
	return m_scheduled;
}

bool LocalNotifications::write(std::string const & cachesDirectory) const
{
	if (!UserDirectories::isDirectoryOfOurs(cachesDirectory))
	{
		WARNING(true, ("LocalNotifications: no Caches directory; the notifications are not written"));
		return false;
	}
	std::string text;
	for (Notification const & notification : m_scheduled)
		text += formatLine(notification) + "\n";
	std::string const path = cachesDirectory + "/" + cms_fileName;
	// A temporary file beside it replaces it: a reader never sees half a list, and a link
	// planted at the name is replaced, never followed.
	bool const written = DataFileSaver::save(path.c_str(), text.data(), text.size());
	WARNING(!written, ("LocalNotifications: %s NOT written", path.c_str()));
	return written;
}
