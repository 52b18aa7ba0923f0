#ifndef INCLUDED_GameNotificationTemplate_H
#define INCLUDED_GameNotificationTemplate_H

#include <memory>
#include <string>

class DataFileReadInterface;
class Icon;
class SoundTemplate;

// The look of one kind of game notification, read from the controller table and never
// changed: the text (with the placeholders its controller fills), the button's caption,
// whether using the button ends the notice, the icon and the sound played when it shows.
//
//   FORM "GNOT" > CHUNK "0001": string text, string buttonText, int8 dismissOnActivate,
//                               string icon, string soundTemplate
//               > CHUNK "0000": the same without the sound
//
// In "0001" an empty icon or sound name leaves it null; "0000" fetches its icon whatever the
// name (an empty one gives the icon list's default).
class GameNotificationTemplate
{
public:
	// Reads the form at the reader's position; another version is fatal.
	static std::shared_ptr<GameNotificationTemplate const> read(DataFileReadInterface & reader);

	GameNotificationTemplate(std::string const & text, std::string const & buttonText, bool dismissOnActivate, std::shared_ptr<Icon const> const & icon, std::shared_ptr<SoundTemplate const> const & soundTemplate);

	std::string const & getText() const { return m_text; }
	std::string const & getButtonText() const { return m_buttonText; }
	bool getDismissOnActivate() const { return m_dismissOnActivate; }
	std::shared_ptr<Icon const> const & getIcon() const { return m_icon; }
	std::shared_ptr<SoundTemplate const> const & getSoundTemplate() const { return m_soundTemplate; }

private:
	std::string const m_text;
	std::string const m_buttonText;
	bool const m_dismissOnActivate;
	std::shared_ptr<Icon const> const m_icon;
	std::shared_ptr<SoundTemplate const> const m_soundTemplate;
};

#endif
