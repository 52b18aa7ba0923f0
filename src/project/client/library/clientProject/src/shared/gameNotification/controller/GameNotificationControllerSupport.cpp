/*
 * Gives controller kinds a shared serializer for their status-page settings, plus helpers for the
 * notices they hold. The serializer reads and writes the nested forms: tag, then version, then the
 * kind's own blocks, then the settings. A kind overrides hooks to add its own blocks or to accept
 * an older version. The helpers read and write per-character flags in the session preferences,
 * keep a single count notice posted, re-texted or withdrawn, and drop held notices.
 */
#include "shared/gameNotification/controller/GameNotificationControllerSupport.h"

#include "shared/gameNotification/GameNotification.h"
#include "shared/player/SessionPreferences.h"

#include "shared/player/PlayerEvents.h"

#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/object/Object.h"
#include "shared/random/UniqueId.h"

ShowStatusWindowControllerSerializer::ShowStatusWindowControllerSerializer(Tag const tag, char const * const name, Tag const version) :
	GameNotificationControllerSerializer(),
	m_tag(tag),
	m_name(name),
	m_version(version),
	m_settings()
{
}

void ShowStatusWindowControllerSerializer::read(DataFileReadInterface & reader)
{
	reader.enterForm(m_tag);
	// Only the current version is entered here. Any other tag goes to readOlderVersion and, if
	// that declines, to reportUnknownVersionTag; the outer form is left either way.
	if (reader.getCurrentTag() == m_version)
	{
		reader.enterForm(m_version);
		// A kind's own blocks are read before the settings, in the same order write() puts them.
		readOwnData(reader);
		ShowStatusWindowGameNotificationActionSerializer::read(m_settings, reader);
		reader.exitForm();
	}
	else if (!readOlderVersion(reader))
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.exitForm();
}

void ShowStatusWindowControllerSerializer::readOwnData(DataFileReadInterface &)
{
}

void ShowStatusWindowControllerSerializer::writeOwnData(DataFileWriteInterface &) const
{
}

bool ShowStatusWindowControllerSerializer::readOlderVersion(DataFileReadInterface &)
{
	// By default no older version is accepted.
	return false;
}

void ShowStatusWindowControllerSerializer::write(DataFileWriteInterface & writer) const
{
	writer.insertForm(m_tag);
	writer.insertForm(m_version);
	// Must mirror read(): own blocks first, then the settings, with the forms closed innermost
	// first.
	writeOwnData(writer);
	ShowStatusWindowGameNotificationActionSerializer::write(m_settings, writer);
	writer.exitForm();
	writer.exitForm();
}

void ShowStatusWindowControllerSerializer::decodeData(DataEncoder const & encoder)
{
	ShowStatusWindowGameNotificationActionSerializer::decodeData(m_settings, encoder);
}

void ShowStatusWindowControllerSerializer::encodeData(DataEncoder & encoder) const
{
	ShowStatusWindowGameNotificationActionSerializer::encodeData(m_settings, encoder);
}

void ShowStatusWindowControllerSerializer::validate() const
{
	ShowStatusWindowGameNotificationActionSerializer::validate(m_settings, CrcString(m_name));
}

std::shared_ptr<GameNotificationAction> ShowStatusWindowControllerSerializer::createAction(std::shared_ptr<Object> const & player, std::string const & contextOverride, int32 const value) const
{
	return ShowStatusWindowGameNotificationActionSerializer::create(m_settings, player, contextOverride, value);
}

// ======================================================================

bool GameNotificationControllerSupport::getCharacterFlag(Object & player, char const * const key)
{
	// A copy: the default answer is a temporary.
	UniqueId const characterId = GetCharacterIdQuery::query(player, UniqueId());
	bool value = true;
	SessionPreferences::getBoolean(characterId, key, value);
	return value;
}

void GameNotificationControllerSupport::setCharacterFlag(Object & player, char const * const key, bool const value)
{
	// When the query has no answer, the character id falls back to a default UniqueId, and the
	// flag is stored under that id.
	SessionPreferences::setBoolean(GetCharacterIdQuery::query(player, UniqueId()), key, value);
}

void GameNotificationControllerSupport::withdraw(GameNotificationManagementInterface & manager, std::shared_ptr<GameNotification> & held)
{
	if (!held)
		return;
	// Forgotten first: the withdrawal may come back to the controller through the notices' events.
	std::shared_ptr<GameNotification> const withdrawn = held;
	held.reset();
	manager.remove(withdrawn);
}

void GameNotificationControllerSupport::showCount(GameNotificationManagementInterface & manager, Tag const tag, std::shared_ptr<GameNotification> & held, int64 const count, std::shared_ptr<GameNotificationTemplate const> const & notificationTemplate, ShowStatusWindowControllerSerializer const & settings, std::shared_ptr<Object> const & player)
{
	// Zero and negative counts both withdraw; with nothing held, nothing happens.
	if (count <= 0)
	{
		withdraw(manager, held);
		return;
	}
	// For example, a count of 12 gives "%QUANTITY%" = "12".
	GameNotification::Placeholders const placeholders{{CrcString("%QUANTITY%"), CrcString(std::to_string(count))}};
	// A notice that is already held is re-texted in place rather than posted again, so a changing
	// count never makes a second notice.
	if (held)
	{
		held->setPlaceholders(placeholders);
		return;
	}
	// Stored in the caller's pointer before posting, so that pointer already names the notice the
	// manager receives.
	held = std::make_shared<GameNotification>(notificationTemplate, settings.createAction(player, std::string(), 0), placeholders, Timestamp());
	manager.post(tag, held);
}
