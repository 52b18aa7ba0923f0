#ifndef INCLUDED_TitleUiHelper_H
#define INCLUDED_TitleUiHelper_H

#include "shared/ui/UiHelper.h"

#include "shared/core/Types.h"

#include <memory>
#include <string>

class DynamicData;
class Object;
class PlayerProperty;
class UiParameterInterface;

// The status screen's title labels, domain "status": whether the shown character displays a
// title and its text, and the list it may choose from (no title, the guild's name while in a
// guild, then every title earned). Applying the chosen row sends it as the character's
// title-display option; the labels read the option from the character each time, so they
// follow the server's answer.
class TitleUiHelper : public UiHelper
{
public:
	// The window is the status screen that asks the helper. The selection starts on the row the player's option names (the first earned title for a
	// title no longer held).
	TitleUiHelper(UiParameterInterface & window, std::shared_ptr<DynamicData> const & session, std::shared_ptr<Object> const & object);
	~TitleUiHelper() override;

	bool getBoolean(CrcString const & label, bool & out) override;
	bool getInteger(CrcString const & label, int32 & out) override;
	bool getString(CrcString const & label, std::string const * & out) override;
	bool processUiEvent(CrcString const & label, float value) override;

	int32 getSelectedIndex() const;

private:
	TitleUiHelper(TitleUiHelper const &) = delete;
	TitleUiHelper & operator=(TitleUiHelper const &) = delete;

	PlayerProperty * getPlayerProperty() const;
	uint32 getOptionValue(Object * object) const;
	int32 getNumberOfEntries(PlayerProperty const & property) const;
	// 0 and an empty text outside the list.
	uint32 getEntryId(PlayerProperty const & property, int32 index) const;
	std::string const & getEntryText(PlayerProperty const & property, int32 index) const;
	void apply();

	std::shared_ptr<DynamicData> const m_session;
	std::shared_ptr<Object> const m_object;
	int32 m_selectedIndex;
};

#endif
