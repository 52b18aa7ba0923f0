#ifndef INCLUDED_UiParameterInterface_H
#define INCLUDED_UiParameterInterface_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Cutscene;
class IntRectangle;
class RenderInterface;
class TimeSpan;
class UiImage;
class UiPage;
class UiParameter;
class UiParameterInterfaceHelper;

// Answers the labels of one window. A label is a domain, a vertical bar and a key
// ("inventory|EquipSelected"); controls ask for its value (boolean, float, image, integer,
// interval or text) and fire labels as UI events when the player acts and as render events
// when they are drawn. Every request goes first to the window's helpers, in the order they
// were added, and the first that answers wins; then to the built-in labels of the domains
// "system", "prefs", "config", "url", "accountFirstEvent", "userAuthFirstEvent", "gameEvent"
// and "slashCommand", which turn requests into queries and events on the user interface's
// event context (UiParameterTable::getLocalEventContext). A label nobody handles gets the
// neutral answer and one warning for the whole run, whichever window asked.
//
// Built-in labels are matched whole or by a prefix at their start; a label is never split at
// its bar. Events and queries raised, with their arguments:
//   "UiParameterInterfacePreparingToProcessUiEventEvent" (CrcString const & label,
//       std::string const & suffix, bool & cancel, float value), before every UI event fired
//       with a suffix; setting cancel drops the event
//   "IsAdminQuery", "IsKeyboardVisibleQuery", "IsTouchpadOpenQuery" () -> bool, default false
//   "CanHandleUrlQuery" (std::string const & url) -> bool, default false
//   "HandlePreferenceGetEvent" (std::string const & name, bool & value), value starting false
//   "HandleUrlEvent", "HandleSlashCommandEvent", "HandlePreferenceSetEvent",
//       "HandlePreferenceClearEvent", "HandlePreferenceToggleEvent" (std::string const &)
//   "HandleAccountFirstEventEvent", "HandleUserAuthFirstEventEvent", "HandleGameEventEvent",
//       "HandleServerTrackedEvent" (CrcString const &)
//
// Windows derive from this class and override the requests to answer labels of their own,
// calling the base for the rest.
class UiParameterInterface
{
public:
	virtual ~UiParameterInterface() = 0;

	// Each helper's activate, deactivate or alter, in order. alter also ages the cutscenes
	// shown over the window and drops those that have run their length.
	virtual void activate(CrcString const & name, std::shared_ptr<UiPage> const & first, std::shared_ptr<UiPage> const & second);
	virtual void deactivate();
	virtual void alter(float elapsedTime);

	virtual bool getBoolean(CrcString const & label);
	virtual float getFloat(CrcString const & label);
	virtual std::shared_ptr<UiImage const> getImage(CrcString const & label);
	virtual int32 getInteger(CrcString const & label);
	virtual TimeSpan getInterval(CrcString const & label);
	// The text lives until the next request of this interface.
	virtual std::string const & getString(CrcString const & label);
	// The value goes to the helpers only.
	virtual void processUiEvent(CrcString const & label, float value);
	// The rectangle goes to the helpers only.
	virtual void processUiRenderEvent(CrcString const & label, IntRectangle const & rectangle);

	void addHelper(std::shared_ptr<UiParameterInterfaceHelper> const & helper);
	// Removes every entry of the helper, keeping the order of the others.
	void removeHelper(UiParameterInterfaceHelper const * helper);

	// The requests as controls make them, with the suffix their walk hands down: a label
	// ending in ":", "_" or "|" is asked with the suffix appended when there is one. The
	// integer form answers "system|uiStateIndex_" and a state name at once, with the state's
	// index, whatever the suffix.
	bool getBooleanWithSuffix(CrcString const & label, std::string const & suffix);
	float getFloatWithSuffix(CrcString const & label, std::string const & suffix);
	std::shared_ptr<UiImage const> getImageWithSuffix(CrcString const & label, std::string const & suffix);
	int32 getIntegerWithSuffix(CrcString const & label, std::string const & suffix);
	TimeSpan getIntervalWithSuffix(CrcString const & label, std::string const & suffix);
	std::string const & getStringWithSuffix(CrcString const & label, std::string const & suffix);
	// Raises "UiParameterInterfacePreparingToProcessUiEventEvent" first; unless a subscriber
	// cancels, the completed label goes to processUiEvent.
	void processUiEventWithSuffix(CrcString const & label, std::string const & suffix, float value);
	// Render events are never completed.
	void processUiRenderEventDirect(CrcString const & label, IntRectangle const & rectangle);

	// Replaces out with the parameters' values in order: floats rounded to whole numbers,
	// integers, intervals in the configured formats, texts of labels, literal texts.
	void formatParameters(std::vector<UiParameter> const & parameters, std::string const & suffix, std::string & out);

	// Shows a cutscene over the window from its start; alter ages it and drops it at its end.
	void showCutscene(std::shared_ptr<Cutscene const> const & cutscene);
	// Draws the shown cutscenes, first to last, at their elapsed times.
	void renderCutscenes(RenderInterface & renderInterface) const;

private:
	// Compared on every integer request, inline at the caller: a constant of known length.
	static constexpr std::string_view cms_uiStateIndexPrefix = "system|uiStateIndex_";

	// The rare paths of getIntegerWithSuffix build texts and labels, out of line.
	[[gnu::cold]] static int32 getStateIndexOfLabel(CrcString const & label);
	int32 getIntegerCompleted(CrcString const & label, std::string const & suffix);

	struct CutsceneEntry
	{
		std::shared_ptr<Cutscene const> cutscene;
		float elapsedTime;
	};

	std::vector<std::shared_ptr<UiParameterInterfaceHelper>> m_helpers;
	std::vector<CutsceneEntry> m_cutscenes;
	// The answer of the last "config|string:" label.
	std::string m_scratchText;
};

// Inline: controls ask integers on every drawing, and the common path is then a test and the
// window's own call.
inline int32 UiParameterInterface::getIntegerWithSuffix(CrcString const & label, std::string const & suffix)
{
	// The state index is answered before anyone is asked, and never takes the suffix.
	if (std::string_view(label.getStdString()).starts_with(cms_uiStateIndexPrefix)) [[unlikely]]
		return getStateIndexOfLabel(label);
	if (!suffix.empty()) [[unlikely]]
		return getIntegerCompleted(label, suffix);
	return getInteger(label);
}

#endif
