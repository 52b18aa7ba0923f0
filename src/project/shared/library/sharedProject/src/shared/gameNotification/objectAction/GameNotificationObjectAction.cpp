/*
 * Carries a notification's text, icon and sound template and moves them between the data file
 * (write, load), the editing encoder (encodeData, decodeData) and validation warnings. The same
 * three key strings name the fields in the file and in the encoder, so the two stay in step.
 * perform has an empty body, so the action only carries data for others to read through the
 * getters.
 */
#include "shared/gameNotification/objectAction/GameNotificationObjectAction.h"

#include "shared/core/ErrorReporter.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/data/FileResourceExistsValidator.h"

namespace GameNotificationObjectActionNamespace
{
	Tag const cms_withoutSoundVersion = makeTag("0000");
	Tag const cms_currentVersion = makeTag("0001");
	char const * const cms_textKey = "notificationText";
	char const * const cms_iconKey = "icon";
	char const * const cms_soundKey = "soundTemplate";
}

using namespace GameNotificationObjectActionNamespace;

Tag const GameNotificationObjectAction::cms_tag = makeTag("GNOA");
char const * const GameNotificationObjectAction::cms_name = "GameNotificationObjectAction";

std::string const & GameNotificationObjectAction::getNotificationText() const
{
	return m_notificationText;
}

CrcString const & GameNotificationObjectAction::getIcon() const
{
	return m_icon;
}

CrcString const & GameNotificationObjectAction::getSoundTemplate() const
{
	return m_soundTemplate;
}

void GameNotificationObjectAction::perform(Object &) const
{
}

void GameNotificationObjectAction::write(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_tag);
	// Writing always uses the current version, so the sound string is written even when it is
	// empty.
	writer.insertChunk(cms_currentVersion);
	writer.writeString(m_notificationText, cms_textKey);
	writer.writeString(m_icon, cms_iconKey);
	writer.writeString(m_soundTemplate, cms_soundKey);
	writer.exitChunk();
	writer.exitForm();
}

void GameNotificationObjectAction::load(DataFileReadInterface & reader)
{
	reader.enterForm(cms_tag);
	Tag const version = reader.getCurrentTag();
	// Both known versions pass; any other tag goes to the unknown-version report, and then the
	// chunk is entered under that same tag.
	if (version != cms_currentVersion && version != cms_withoutSoundVersion)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterChunk(version);
	reader.readString(m_notificationText);
	reader.readString(m_icon);
	// Only a "0001" chunk holds the sound; loading a "0000" chunk does not touch m_soundTemplate,
	// so it keeps whatever it held before load, which is empty on a fresh action.
	if (version == cms_currentVersion)
		reader.readString(m_soundTemplate);
	reader.exitChunk();
	reader.exitForm();
}

void GameNotificationObjectAction::decodeData(DataEncoder const & encoder, void *)
{
	// The text is read as a plain string; the icon and the sound are read as file-name entries,
	// matching how encodeData stores them.
	encoder.getString(cms_textKey, m_notificationText);
	encoder.getFileName(cms_iconKey, m_icon);
	encoder.getFileName(cms_soundKey, m_soundTemplate);
}

void GameNotificationObjectAction::encodeData(DataEncoder & encoder, void *) const
{
	encoder.setString(cms_textKey, m_notificationText);
	encoder.setFileName(cms_iconKey, "Select Icon", "icon", m_icon, false);
	encoder.setFileName(cms_soundKey, "Select SoundTemplate", "sound", m_soundTemplate, false);
}

std::string GameNotificationObjectAction::describe() const
{
	return cms_name;
}

void GameNotificationObjectAction::validate(CrcString const & ownerName, void *) const
{
	WARNING(m_notificationText.empty(), ("GameNotificationObjectAction (%s):  Notification text is empty.", ownerName.getString()));
	FileResourceExistsValidator::validate(m_icon, ownerName);
	// The icon is always checked, the sound only when set, since an empty template means no sound.
	if (!m_soundTemplate.isEmpty())
		FileResourceExistsValidator::validate(m_soundTemplate, ownerName);
}
