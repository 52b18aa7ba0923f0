/*
 * Reads one notification template from the controller table's data and builds the unchanging
 * object that the notices share. read walks FORM "GNOT" and its version chunk field by field, in
 * the order they are stored. Only after leaving the form does it resolve the icon and sound names
 * through their lists, and it hands the results to the constructor, which just stores them.
 */
#include "shared/gameNotification/GameNotificationTemplate.h"

#include "shared/audio/SoundTemplate.h"
#include "shared/audio/SoundTemplateList.h"
#include "shared/icon/Icon.h"
#include "shared/icon/IconList.h"

#include "shared/core/CrcString.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"

namespace GameNotificationTemplateNamespace
{
	Tag const cs_templateFormTag = makeTag("GNOT");
	Tag const cs_templateWithoutSoundVersion = makeTag("0000");
	Tag const cs_templateCurrentVersion = makeTag("0001");
}

using namespace GameNotificationTemplateNamespace;

std::shared_ptr<GameNotificationTemplate const> GameNotificationTemplate::read(DataFileReadInterface & reader)
{
	reader.enterForm(cs_templateFormTag);
	// The tag of the version chunk picks the layout; an unknown tag is reported before the chunk
	// is entered.
	Tag const version = reader.getCurrentTag();
	if (version != cs_templateCurrentVersion && version != cs_templateWithoutSoundVersion)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterChunk(version);
	std::string text;
	reader.readString(text);
	std::string buttonText;
	reader.readString(buttonText);
	bool const dismissOnActivate = reader.readInt8() != 0;
	CrcString iconName;
	reader.readString(iconName);
	CrcString soundName;
	// Only "0001" stores a sound name; for "0000" soundName stays empty, so no sound is fetched.
	if (version == cs_templateCurrentVersion)
		reader.readString(soundName);
	reader.exitChunk();
	reader.exitForm();

	// The older version always had an icon.
	std::shared_ptr<Icon const> const icon = version == cs_templateWithoutSoundVersion || !iconName.isEmpty() ? IconList::fetch(iconName) : std::shared_ptr<Icon const>();
	std::shared_ptr<SoundTemplate const> const sound = !soundName.isEmpty() ? SoundTemplateList::fetch(soundName) : std::shared_ptr<SoundTemplate const>();
	return std::make_shared<GameNotificationTemplate const>(text, buttonText, dismissOnActivate, icon, sound);
}

GameNotificationTemplate::GameNotificationTemplate(std::string const & text, std::string const & buttonText, bool const dismissOnActivate, std::shared_ptr<Icon const> const & icon, std::shared_ptr<SoundTemplate const> const & soundTemplate) :
	m_text(text),
	m_buttonText(buttonText),
	m_dismissOnActivate(dismissOnActivate),
	m_icon(icon),
	m_soundTemplate(soundTemplate)
{
}
