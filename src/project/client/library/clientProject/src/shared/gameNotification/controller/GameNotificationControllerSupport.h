#ifndef INCLUDED_GameNotificationControllerSupport_H
#define INCLUDED_GameNotificationControllerSupport_H

#include "shared/gameNotification/GameNotificationControllerSerializer.h"
#include "shared/gameNotification/GameNotificationManagementInterface.h"
#include "shared/gameNotification/action/ShowStatusWindowGameNotificationAction.h"

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/data/Tag.h"

#include <memory>
#include <optional>
#include <string>

class GameNotification;
class GameNotificationAction;
class GameNotificationTemplate;
class Object;

// What most controller kinds share: the settings of a status page their notices open, kept in
// the kind's block of the controller table
//
//   FORM the kind's tag > FORM version > FORM "SSWA" (the page's window name, context and
//   object template)
//
// (a kind may keep its own blocks in the version form before "SSWA"), and the per-character
// flags a kind keeps in the session preferences. Another version tag
// ends the program, as a broken controller table would everywhere (kept on purpose).
class ShowStatusWindowControllerSerializer : public GameNotificationControllerSerializer
{
public:
	ShowStatusWindowControllerSerializer(Tag tag, char const * name, Tag version);

	void read(DataFileReadInterface & reader) override;
	void write(DataFileWriteInterface & writer) const override;
	void decodeData(DataEncoder const & encoder) override;
	void encodeData(DataEncoder & encoder) const override;
	void validate() const override;

	ShowStatusWindowGameNotificationActionSerializer::Settings const & getSettings() const { return m_settings; }
	// A notice's action for the player; an empty context override keeps the settings' context.
	std::shared_ptr<GameNotificationAction> createAction(std::shared_ptr<Object> const & player, std::string const & contextOverride, int32 value) const;

protected:
	// A kind whose version form holds its own blocks before the settings reads and writes
	// them here.
	virtual void readOwnData(DataFileReadInterface & reader);
	virtual void writeOwnData(DataFileWriteInterface & writer) const;
	// A kind that still accepts an older version of its block reads it here, positioned at the
	// version form, and answers true; false makes the version fatal.
	virtual bool readOlderVersion(DataFileReadInterface & reader);

private:
	Tag const m_tag;
	char const * const m_name;
	Tag const m_version;
	ShowStatusWindowGameNotificationActionSerializer::Settings m_settings;
};

namespace GameNotificationControllerSupport
{
	// A boolean of the player's character ("GetCharacterIdQuery") in the session preferences;
	// absent answers true.
	bool getCharacterFlag(Object & player, char const * key);
	void setCharacterFlag(Object & player, char const * key, bool value);

	// The one notice of a count ("%QUANTITY%", "%d"): above 0 it re-texts the held notice, or
	// makes one with the settings' status page and posts it under the tag; otherwise it
	// withdraws the held one.
	void showCount(GameNotificationManagementInterface & manager, Tag tag, std::shared_ptr<GameNotification> & held, int64 count, std::shared_ptr<GameNotificationTemplate const> const & notificationTemplate, ShowStatusWindowControllerSerializer const & settings, std::shared_ptr<Object> const & player);

	// Withdraws the held notice, if any, and forgets it.
	void withdraw(GameNotificationManagementInterface & manager, std::shared_ptr<GameNotification> & held);

	// Withdraws and erases the entry of a map of notices under that key, if any.
	template <class Map>
	void withdrawEntry(GameNotificationManagementInterface & manager, Map & notifications, typename Map::key_type const & key)
	{
		typename Map::iterator const held = notifications.find(key);
		if (held == notifications.end())
			return;
		std::shared_ptr<GameNotification> const withdrawn = held->second;
		notifications.erase(held);
		manager.remove(withdrawn);
	}

	// Erases the entry of a map of notices that holds this one (compared by address); answers
	// the erased entry's key, none when no entry held it.
	template <class Map>
	std::optional<typename Map::key_type> eraseNotification(Map & notifications, std::shared_ptr<GameNotification> const & notification)
	{
		for (typename Map::iterator i = notifications.begin(); i != notifications.end(); ++i)
			if (i->second == notification)
			{
				typename Map::key_type key = i->first;
				notifications.erase(i);
				return key;
			}
		return std::nullopt;
	}
}

#endif
