#ifndef INCLUDED_UiParameterInterface_H
#define INCLUDED_UiParameterInterface_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/event/Event.h"
#include "shared/userInterface/UiParameterInterfaceHelper.h"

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
	// The queries asked and events raised for the window system, which answers them.
	struct Events
	{
		static QueryType<bool> const & isKeyboardVisible();
		static QueryType<bool> const & isTouchpadOpen();
		static EventType<std::string const &, bool &> const & handlePreferenceGet();
		static EventType<std::string const &> const & handlePreferenceSet();
		static EventType<std::string const &> const & handlePreferenceClear();
		static EventType<std::string const &> const & handlePreferenceToggle();
	};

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
	// In the order they are asked.
	std::vector<std::shared_ptr<UiParameterInterfaceHelper>> const & getHelpers() const { return m_helpers; }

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
	typedef std::vector<std::shared_ptr<UiParameterInterfaceHelper>> Helpers;

	// The helpers in order; the first that answers gives the value. The list is walked by
	// position so that a helper removed meanwhile ends the walk cleanly.
	// The first helpers are asked each from a call of its own: a window's helpers keep their
	// order, so each call always reaches the same helper and the processor predicts it.
	template <typename Value, typename Ask>
	static bool askHelpers(Helpers const & helpers, Value & out, Ask const & ask)
	{
		if (helpers.size() > 0 && ask(*helpers[0], out))
			return true;
		if (helpers.size() > 1 && ask(*helpers[1], out))
			return true;
		// An answer from the third falls through to the caller's return.
		if (helpers.size() <= 2 || !ask(*helpers[2], out)) [[unlikely]]
			return helpers.size() > 3 && askLaterHelpers(helpers, out, ask);
		return true;
	}

	// The fourth helper on: few windows have more than three.
	template <typename Value, typename Ask>
	[[gnu::noinline]] static bool askLaterHelpers(Helpers const & helpers, Value & out, Ask const ask)
	{
		for (size_t i = 3; i < helpers.size(); ++i)
			if (ask(*helpers[i], out))
				return true;
		return false;
	}

	// What the base's getInteger answers: the helpers, else 0 with the warning.
	int32 getIntegerOfHelpers(CrcString const & label)
	{
		int32 value = 0;
		if (askHelpers(m_helpers, value, [&](UiParameterInterfaceHelper & helper, int32 & out) { return helper.getInteger(label, out); }))
			return value;
		return getIntegerNotHandled(label);
	}

	[[gnu::cold]] static int32 getIntegerNotHandled(CrcString const & label);

	// False when the window keeps the base's getInteger: integer requests then walk the
	// helpers at once instead of making the window's virtual call first.
	bool answersIntegersItself();

	typedef int32 (*IntegerRequest)(UiParameterInterface *, CrcString const &);
	// The base's getInteger as the virtual tables hold it; null until set at start-up, and
	// while it is null every request makes the virtual call.
	static IntegerRequest const ms_baseIntegerRequest;
#if defined(__GNUC__) && !defined(__clang__)
	// The getInteger that the type of the interface calls.
	static IntegerRequest getIntegerRequestOf(UiParameterInterface & parameterInterface);
#endif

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

	Helpers m_helpers;
	std::vector<CutsceneEntry> m_cutscenes;
	// The answer of the last "config|string:" label.
	std::string m_scratchText;
};

// Inline: controls ask integers on every drawing, and the common path then costs a few tests
// and the helpers' own calls.
inline int32 UiParameterInterface::getIntegerWithSuffix(CrcString const & label, std::string const & suffix)
{
	// The state index is answered before anyone is asked, and never takes the suffix.
	if (std::string_view(label.getStdString()).starts_with(cms_uiStateIndexPrefix)) [[unlikely]]
		return getStateIndexOfLabel(label);
	if (!suffix.empty()) [[unlikely]]
		return getIntegerCompleted(label, suffix);
	if (!answersIntegersItself()) [[likely]]
		return getIntegerOfHelpers(label);
	return getInteger(label);
}

#if defined(__GNUC__) && !defined(__clang__)
inline UiParameterInterface::IntegerRequest UiParameterInterface::getIntegerRequestOf(UiParameterInterface & parameterInterface)
{
	// GCC turns a pointer to a virtual member, bound to an object, into the function that the
	// object's type calls.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
#pragma GCC diagnostic ignored "-Wpedantic"
	return reinterpret_cast<IntegerRequest>(parameterInterface.*(&UiParameterInterface::getInteger));
#pragma GCC diagnostic pop
}
#endif

inline bool UiParameterInterface::answersIntegersItself()
{
#if defined(__GNUC__) && !defined(__clang__)
	return getIntegerRequestOf(*this) != ms_baseIntegerRequest;
#else
	// Other compilers make the virtual call.
	return true;
#endif
}

#endif
