/*
 * Serves one window's label requests and its UI and render events. Each request goes through
 * askHelpers to the helpers first. What they leave goes to the built-ins: labels matched whole
 * through ExactLabels, labels matched by prefix through cms_prefixEvents or the prefix constants,
 * and answers read from the config file. The built-ins turn labels into queries and events on
 * getContext(). A label no one answers is recorded by CRC in one of two run-wide sets and warned
 * about once. Separately, alter and renderCutscenes age and draw the cutscenes queued by
 * showCutscene.
 */
#include "shared/userInterface/UiParameterInterface.h"

#include "shared/core/ClientEngineConfig.h"
#include "shared/cutscene/Cutscene.h"
#include "shared/cutscene/CutsceneHelper.h"
#include "shared/userInterface/IsAdminQuery.h"
#include "shared/userInterface/UiParameter.h"
#include "shared/userInterface/UiParameterInterfaceHelper.h"
#include "shared/userInterface/UiParameterTable.h"
#include "shared/userInterface/UiStateRegistry.h"

#include "shared/core/ConfigFile.h"
#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"
#include "shared/core/Os.h"
#include "shared/core/StringUtilities.h"
#include "shared/event/Event.h"
#include "shared/math/IntRectangle.h"
#include "shared/time/TimeSpan.h"

#include <algorithm>
#include <unordered_set>

namespace UiParameterInterfaceNamespace
{
	// processUiEventWithSuffix fires this with the label before completion and the suffix still
	// apart, so a subscriber sees both halves.
	EventType<CrcString const &, std::string const &, bool &, float> const s_preparingToProcessUiEvent("UiParameterInterfacePreparingToProcessUiEventEvent");
	QueryType<bool> const s_isKeyboardVisibleQuery("IsKeyboardVisibleQuery");
	QueryType<bool> const s_isTouchpadOpenQuery("IsTouchpadOpenQuery");
	QueryType<bool, std::string const &> const s_canHandleUrlQuery("CanHandleUrlQuery");
	// getBoolean fires this with the preference starting false, so with no subscriber the answer
	// stays false.
	EventType<std::string const &, bool &> const s_handlePreferenceGetEvent("HandlePreferenceGetEvent");
	EventType<std::string const &> const s_handleUrlEvent("HandleUrlEvent");
	EventType<CrcString const &> const s_handleAccountFirstEventEvent("HandleAccountFirstEventEvent");
	EventType<CrcString const &> const s_handleUserAuthFirstEventEvent("HandleUserAuthFirstEventEvent");
	EventType<CrcString const &> const s_handleGameEventEvent("HandleGameEventEvent");
	EventType<CrcString const &> const s_handleServerTrackedEvent("HandleServerTrackedEvent");
	EventType<std::string const &> const s_handleSlashCommandEvent("HandleSlashCommandEvent");
	EventType<std::string const &> const s_handlePreferenceSetEvent("HandlePreferenceSetEvent");
	EventType<std::string const &> const s_handlePreferenceClearEvent("HandlePreferenceClearEvent");
	EventType<std::string const &> const s_handlePreferenceToggleEvent("HandlePreferenceToggleEvent");

	// Checked with starts_with, and the rest after the prefix is passed on. The config prefixes
	// end in ":", so splitting "config|bool:S:K" at ":" gives "config|bool", "S", "K", with the
	// section at piece 1.
	std::string const cms_urlPrefix = "url|";
	std::string const cms_prefsPrefix = "prefs|";
	std::string const cms_configBoolPrefix = "config|bool:";
	std::string const cms_configStringMatchPrefix = "config|stringMatch:";
	std::string const cms_configStringPrefix = "config|string:";
	std::string const cms_serverTrackedEventPrefix = "system|ServerTrackedEvent:";

	// The built-in labels matched whole; made on first use, after the CRC tables exist.
	struct ExactLabels
	{
		CrcString admin{"system|admin"};
		CrcString keyboardVisible{"system|keyboardVisible"};
		CrcString touchpadOpen{"system|touchpadOpen"};
		CrcString screenHeightInches{"system|screenHeightInches"};
		CrcString block{"system|Block"};
	};

	ExactLabels const & getExactLabels()
	{
		// Built on the first call, then shared by every interface for the rest of the run.
		static ExactLabels const labels;
		return labels;
	}

	// The UI events that begin with a prefix, in the order they are tried: "prefs|Set:" and
	// "prefs|Clear:" come before "prefs|", which toggles only the other names.
	typedef void (*PrefixEventFunction)(std::string const & rest);

	// The first entry whose prefix begins the label takes it, and no later entry is tried.
	struct PrefixEvent
	{
		char const * prefix;
		PrefixEventFunction function;
	};

	// Every built-in query and event in this file is raised on this one context.
	LocalEventContext & getContext()
	{
		return UiParameterTable::getLocalEventContext();
	}

	// "Door;2;Lamp" sets Door to 2 and drops Lamp, which has no index.
	void affectStates(std::string const & rest)
	{
		std::vector<std::string> pieces;
		StringUtilities::split(rest, ";", pieces);
		// An odd piece at the end has no index and is dropped.
		for (size_t i = 0; i + 1 < pieces.size(); i += 2)
			UiStateRegistry::setStateIndex(CrcString(pieces[i]), StringUtilities::toInt(pieces[i + 1].c_str()));
	}

	// Any nonzero index becomes 0 and 0 becomes 1: index 3 turns to 0. "A;A" flips A twice, back
	// to where it was.
	void toggleStates(std::string const & rest)
	{
		std::vector<std::string> pieces;
		StringUtilities::split(rest, ";", pieces);
		for (std::string const & piece : pieces)
		{
			CrcString const name(piece);
			UiStateRegistry::setStateIndex(name, UiStateRegistry::getStateIndex(name) == 0 ? 1 : 0);
		}
	}

	// processUiEvent walks these in this order. "system|Block" is tested before the table and
	// never reaches it. A bare prefix such as "url|" passes an empty rest.
	PrefixEvent const cms_prefixEvents[] = {
		{"url|", [](std::string const & rest) { s_handleUrlEvent.fire(getContext(), rest); }},
		{"accountFirstEvent|", [](std::string const & rest) { s_handleAccountFirstEventEvent.fire(getContext(), CrcString(rest)); }},
		{"userAuthFirstEvent|", [](std::string const & rest) { s_handleUserAuthFirstEventEvent.fire(getContext(), CrcString(rest)); }},
		{"gameEvent|", [](std::string const & rest) { s_handleGameEventEvent.fire(getContext(), CrcString(rest)); }},
		{"system|ServerTrackedEvent:", [](std::string const & rest) { s_handleServerTrackedEvent.fire(getContext(), CrcString(rest)); }},
		{"slashCommand|", [](std::string const & rest) { s_handleSlashCommandEvent.fire(getContext(), rest); }},
		{"prefs|Set:", [](std::string const & rest) { s_handlePreferenceSetEvent.fire(getContext(), rest); }},
		{"prefs|Clear:", [](std::string const & rest) { s_handlePreferenceClearEvent.fire(getContext(), rest); }},
		{"prefs|", [](std::string const & rest) { s_handlePreferenceToggleEvent.fire(getContext(), rest); }},
		{"system|AffectState:", &affectStates},
		{"system|ToggleState:", &toggleStates},
	};

	// Labels already reported as not handled, for the whole run: one set for the six value
	// requests, one for UI and render events.
	std::unordered_set<uint32> & getReportedRequestLabels()
	{
		// Static for the run and keyed by CRC, so every window shares it. Two labels with the same
		// CRC get only one warning between them.
		static std::unordered_set<uint32> labels;
		return labels;
	}

	std::unordered_set<uint32> & getReportedEventLabels()
	{
		static std::unordered_set<uint32> labels;
		return labels;
	}

	// insert reports true only the first time a CRC enters the set, and that is the only time the
	// warning's condition holds.
	bool firstReport(std::unordered_set<uint32> & reported, CrcString const & label)
	{
		return reported.insert(label.getCrc()).second;
	}


	// "config|...:section:key[:value]" split at every ":"; the prefix without its colon is
	// the first piece.
	std::vector<std::string> splitConfigLabel(CrcString const & label)
	{
		// Every ":" splits, including any inside a value. "config|stringMatch:S:K:a:b" compares
		// against "a" alone.
		std::vector<std::string> pieces;
		StringUtilities::split(label.getStdString(), ":", pieces);
		return pieces;
	}

	// Label "inv|slot_" with suffix "3" becomes "inv|slot_3", a new CrcString built from the
	// joined text.
	CrcString completeLabel(CrcString const & label, std::string const & suffix)
	{
		return CrcString(label.getStdString() + suffix);
	}

	bool needsCompletion(CrcString const & label, std::string const & suffix)
	{
		// An empty suffix never completes a label; otherwise the table decides whether the label
		// takes one.
		return !suffix.empty() && UiParameterTable::takesSuffix(label);
	}

	// Warns about a label that no one answered, once for the whole run; out of the requests'
	// own code, which then keeps fewer registers.
	[[gnu::noinline, gnu::cold]] void reportRequestNotHandled(char const * const request, CrcString const & label)
	{
		// All six request kinds share one set. A label first warned about by getBoolean is
		// therefore not warned about again by getFloat.
		WARNING(firstReport(getReportedRequestLabels(), label), ("UiParameterInterface::%s: Label %s not handled", request, label.getString()));
	}

	std::string const & getEmptyText()
	{
		// A static object, so the reference returned by getString stays valid after the call.
		static std::string const empty;
		return empty;
	}

	void appendNumber(std::string & out, char const * const format, auto... values)
	{
		// Each number is formatted into this stack buffer and then appended, so out grows once per
		// value.
		char buffer[StringUtilities::cms_smallBufferSize];
		out += StringUtilities::formatSmall(buffer, format, values...);
	}

	// Days and hours, else hours and minutes, else minutes and seconds, in the configured
	// formats (which hold exactly two integer conversions).
	void appendInterval(std::string & out, TimeSpan const & interval)
	{
		// getDays() 0, getHours() 2, getMinutes() 5 pick the hour-minute format with 2 and 5. An
		// empty TimeSpan falls to the minute-second format with 0 and 0.
		int const days = static_cast<int>(interval.getDays());
		int const hours = interval.getHours();
		int const minutes = interval.getMinutes();
		if (days != 0)
			appendNumber(out, ClientEngineConfig::getDayHourFormat().c_str(), days, hours);
		else if (hours != 0)
			appendNumber(out, ClientEngineConfig::getHourMinuteFormat().c_str(), hours, minutes);
		else
			appendNumber(out, ClientEngineConfig::getMinuteSecondFormat().c_str(), minutes, interval.getSeconds());
	}
}

using namespace UiParameterInterfaceNamespace;

// ======================================================================

QueryType<bool> const & UiParameterInterface::Events::isKeyboardVisible() { return s_isKeyboardVisibleQuery; }
// These return references to the namespace objects themselves, so subscribers attach to the same
// objects this file fires.
QueryType<bool> const & UiParameterInterface::Events::isTouchpadOpen() { return s_isTouchpadOpenQuery; }
EventType<std::string const &, bool &> const & UiParameterInterface::Events::handlePreferenceGet() { return s_handlePreferenceGetEvent; }
EventType<std::string const &> const & UiParameterInterface::Events::handlePreferenceSet() { return s_handlePreferenceSetEvent; }
EventType<std::string const &> const & UiParameterInterface::Events::handlePreferenceClear() { return s_handlePreferenceClearEvent; }
EventType<std::string const &> const & UiParameterInterface::Events::handlePreferenceToggle() { return s_handlePreferenceToggleEvent; }

#if defined(__GNUC__) && !defined(__clang__)
namespace
{
	// Overrides nothing: its table holds the base's requests.
	class PlainInterface final : public UiParameterInterface
	{
	};
}

// Runs during static initialisation. It builds a PlainInterface, whose getInteger is the base's,
// and keeps that function. answersIntegersItself compares each window's resolved getInteger
// against it.
UiParameterInterface::IntegerRequest const UiParameterInterface::ms_baseIntegerRequest = [] {
	PlainInterface plain;
	return getIntegerRequestOf(plain);
}();
#endif

// Defined although declared pure, because every derived destructor calls it; the class stays
// abstract.
UiParameterInterface::~UiParameterInterface() = default;

// ----------------------------------------------------------------------

void UiParameterInterface::activate(CrcString const & name, std::shared_ptr<UiPage> const & first, std::shared_ptr<UiPage> const & second)
{
	// Walked by index with the size read again on each pass. Each helper gets *this as its owner.
	for (size_t i = 0; i < m_helpers.size(); ++i)
		m_helpers[i]->activate(name, first, second, *this);
}

void UiParameterInterface::deactivate()
{
	for (size_t i = 0; i < m_helpers.size(); ++i)
		m_helpers[i]->deactivate();
}

void UiParameterInterface::alter(float const elapsedTime)
{
	for (size_t i = 0; i < m_helpers.size(); ++i)
		m_helpers[i]->alter(elapsedTime);

	// Erasing returns the next entry, so the loop advances only when nothing was erased.
	for (auto entry = m_cutscenes.begin(); entry != m_cutscenes.end();)
	{
		entry->elapsedTime += elapsedTime;
		// The test is strict: with duration 2.0 and frames of 1.0, the entry is kept at 2.0 and
		// erased at 3.0, so it is drawn once at exactly its length.
		if (entry->elapsedTime > entry->cutscene->getDuration())
			entry = m_cutscenes.erase(entry);
		else
			++entry;
	}
}

// ----------------------------------------------------------------------

bool UiParameterInterface::getBoolean(CrcString const & label)
{
	// Stays false unless an answering helper writes it.
	bool value = false;
	if (askHelpers(m_helpers, value, [&](UiParameterInterfaceHelper & helper, bool & out) { return helper.getBoolean(label, out); }))
		return value;

	// Exact labels are tested before any prefix, and none of them begins with a prefix tested
	// below.
	ExactLabels const & exact = getExactLabels();
	if (label == exact.admin)
		return IsAdminQuery::query(getContext(), false);
	if (label == exact.keyboardVisible)
		return s_isKeyboardVisibleQuery.ask(getContext(), false);
	if (label == exact.touchpadOpen)
		return s_isTouchpadOpenQuery.ask(getContext(), false);

	std::string const & text = label.getStdString();
	if (text.starts_with(cms_urlPrefix))
		return s_canHandleUrlQuery.ask(getContext(), false, text.substr(cms_urlPrefix.size()));
	if (text.starts_with(cms_prefsPrefix))
	{
		bool preference = false;
		s_handlePreferenceGetEvent.fire(getContext(), text.substr(cms_prefsPrefix.size()), preference);
		return preference;
	}
	// A config label with too few pieces drops out of this chain to the warning below.
	if (text.starts_with(cms_configBoolPrefix))
	{
		std::vector<std::string> const pieces = splitConfigLabel(label);
		if (pieces.size() >= 3)
			return ConfigFile::getKeyBool(pieces[1].c_str(), pieces[2].c_str(), false);
	}
	else if (text.starts_with(cms_configStringMatchPrefix))
	{
		std::vector<std::string> const pieces = splitConfigLabel(label);
		// "config|stringMatch:S:K:V" is true when the key's text, "" if absent, equals V.
		if (pieces.size() >= 4)
			return ConfigFile::getKeyString(pieces[1].c_str(), pieces[2].c_str(), "") == pieces[3];
	}

	reportRequestNotHandled("getBoolean", label);
	return false;
}

float UiParameterInterface::getFloat(CrcString const & label)
{
	float value = 0.0f;
	if (askHelpers(m_helpers, value, [&](UiParameterInterfaceHelper & helper, float & out) { return helper.getFloat(label, out); }))
		return value;

	// The cast makes the division floating point: 1440 pixels at 320 dpi gives 4.5.
	if (label == getExactLabels().screenHeightInches)
		return static_cast<float>(Os::getScreenHeight()) / Os::getScreenDpi();

	reportRequestNotHandled("getFloat", label);
	return 0.0f;
}

std::shared_ptr<UiImage const> UiParameterInterface::getImage(CrcString const & label)
{
	std::shared_ptr<UiImage const> value;
	if (askHelpers(m_helpers, value, [&](UiParameterInterfaceHelper & helper, std::shared_ptr<UiImage const> & out) { return helper.getImage(label, out); }))
		return value;

	reportRequestNotHandled("getImage", label);
	return std::shared_ptr<UiImage const>();
}

// The same path getIntegerWithSuffix takes directly when the window keeps this method, so both
// routes give one answer.
int32 UiParameterInterface::getInteger(CrcString const & label)
{
	return getIntegerOfHelpers(label);
}

// Kept out of line as the cold tail of every unanswered integer request.
int32 UiParameterInterface::getIntegerNotHandled(CrcString const & label)
{
	reportRequestNotHandled("getInteger", label);
	return 0;
}

TimeSpan UiParameterInterface::getInterval(CrcString const & label)
{
	TimeSpan value;
	if (askHelpers(m_helpers, value, [&](UiParameterInterfaceHelper & helper, TimeSpan & out) { return helper.getInterval(label, out); }))
		return value;

	reportRequestNotHandled("getInterval", label);
	return TimeSpan();
}

std::string const & UiParameterInterface::getString(CrcString const & label)
{
	// Starts at the empty text, and a helper that answers with null also yields the empty text.
	std::string const * value = &getEmptyText();
	if (askHelpers(m_helpers, value, [&](UiParameterInterfaceHelper & helper, std::string const * & out) { return helper.getString(label, out); }))
		return value ? *value : getEmptyText();

	if (label.getStdString().starts_with(cms_configStringPrefix))
	{
		std::vector<std::string> const pieces = splitConfigLabel(label);
		if (pieces.size() >= 3)
		{
			// Each "config|string:" request overwrites this member, so a reference taken from the
			// previous one now reads the new text.
			m_scratchText = ConfigFile::getKeyString(pieces[1].c_str(), pieces[2].c_str(), "");
			return m_scratchText;
		}
	}

	reportRequestNotHandled("getString", label);
	return getEmptyText();
}

// ----------------------------------------------------------------------

void UiParameterInterface::processUiEvent(CrcString const & label, float const value)
{
	// The first helper that returns true consumes the event; later helpers and the built-ins never
	// see it.
	for (size_t i = 0; i < m_helpers.size(); ++i)
		if (m_helpers[i]->processUiEvent(label, value))
			return;

	// Consumed with no action and no warning.
	if (label == getExactLabels().block)
		return;

	std::string const & text = label.getStdString();
	for (PrefixEvent const & event : cms_prefixEvents)
	{
		if (text.starts_with(event.prefix))
		{
			// char_traits gives the prefix length at run time, since the table holds plain C
			// strings.
			event.function(text.substr(std::char_traits<char>::length(event.prefix)));
			return;
		}
	}

	// Shares its set with render events, so a label is warned about once across both kinds.
	WARNING(firstReport(getReportedEventLabels(), label), ("UiParameterInterface::processUiEvent: %s not handled", label.getString()));
}

void UiParameterInterface::processUiRenderEvent(CrcString const & label, IntRectangle const & rectangle)
{
	for (size_t i = 0; i < m_helpers.size(); ++i)
		if (m_helpers[i]->processUiRenderEvent(label, rectangle))
			return;

	std::string const & text = label.getStdString();
	// Render events reach only this one built-in prefix; the table's other prefixes go unanswered
	// here.
	if (text.starts_with(cms_serverTrackedEventPrefix))
	{
		s_handleServerTrackedEvent.fire(getContext(), CrcString(text.substr(cms_serverTrackedEventPrefix.size())));
		return;
	}

	WARNING(firstReport(getReportedEventLabels(), label), ("UiParameterInterface::processUiRenderEvent: %s not handled", label.getString()));
}

// ----------------------------------------------------------------------

void UiParameterInterface::addHelper(std::shared_ptr<UiParameterInterfaceHelper> const & helper)
{
	// Not checked for duplicates: a helper added twice is asked twice, and removeHelper takes out
	// both entries.
	m_helpers.push_back(helper);
}

void UiParameterInterface::removeHelper(UiParameterInterfaceHelper const * const helper)
{
	// Matches by raw address, so a shared_ptr held elsewhere keeps the removed helper alive.
	m_helpers.erase(std::remove_if(m_helpers.begin(), m_helpers.end(), [helper](std::shared_ptr<UiParameterInterfaceHelper> const & entry) { return entry.get() == helper; }), m_helpers.end());
}

bool UiParameterInterface::getBooleanWithSuffix(CrcString const & label, std::string const & suffix)
{
	// The same pattern runs through every suffix form: complete the label when needsCompletion
	// holds, else ask with the label unchanged.
	return needsCompletion(label, suffix) ? getBoolean(completeLabel(label, suffix)) : getBoolean(label);
}

float UiParameterInterface::getFloatWithSuffix(CrcString const & label, std::string const & suffix)
{
	return needsCompletion(label, suffix) ? getFloat(completeLabel(label, suffix)) : getFloat(label);
}

std::shared_ptr<UiImage const> UiParameterInterface::getImageWithSuffix(CrcString const & label, std::string const & suffix)
{
	return needsCompletion(label, suffix) ? getImage(completeLabel(label, suffix)) : getImage(label);
}

int32 UiParameterInterface::getStateIndexOfLabel(CrcString const & label)
{
	// "system|uiStateIndex_Door" asks for the index of the state "Door".
	return UiStateRegistry::getStateIndex(CrcString(label.getStdString().substr(cms_uiStateIndexPrefix.size())));
}

int32 UiParameterInterface::getIntegerCompleted(CrcString const & label, std::string const & suffix)
{
	// getIntegerWithSuffix calls this only with a nonempty suffix, so the table's test is enough
	// here. The call to getInteger is virtual.
	return UiParameterTable::takesSuffix(label) ? getInteger(completeLabel(label, suffix)) : getInteger(label);
}

TimeSpan UiParameterInterface::getIntervalWithSuffix(CrcString const & label, std::string const & suffix)
{
	return needsCompletion(label, suffix) ? getInterval(completeLabel(label, suffix)) : getInterval(label);
}

std::string const & UiParameterInterface::getStringWithSuffix(CrcString const & label, std::string const & suffix)
{
	return needsCompletion(label, suffix) ? getString(completeLabel(label, suffix)) : getString(label);
}

void UiParameterInterface::processUiEventWithSuffix(CrcString const & label, std::string const & suffix, float const value)
{
	bool cancel = false;
	// Fired before completion and even when no completion happens; a canceled event reaches no
	// helper.
	s_preparingToProcessUiEvent.fire(getContext(), label, suffix, cancel, value);
	if (cancel)
		return;
	if (needsCompletion(label, suffix))
		processUiEvent(completeLabel(label, suffix), value);
	else
		processUiEvent(label, value);
}

void UiParameterInterface::processUiRenderEventDirect(CrcString const & label, IntRectangle const & rectangle)
{
	// No completion and no prepare event, unlike UI events.
	processUiRenderEvent(label, rectangle);
}

// ----------------------------------------------------------------------

void UiParameterInterface::formatParameters(std::vector<UiParameter> const & parameters, std::string const & suffix, std::string & out)
{
	// out is cleared first, so a reused buffer holds only this call's text.
	out.clear();
	for (UiParameter const & parameter : parameters)
	{
		CrcString const & label = parameter.getLabel();
		switch (parameter.getType())
		{
		case UiParameterTable::T_float:
			// "%0.0f" prints no decimals: 3.7 becomes "4".
			appendNumber(out, "%0.0f", static_cast<double>(getFloatWithSuffix(label, suffix)));
			break;
		case UiParameterTable::T_integer:
			// Goes through the suffix form, so "system|uiStateIndex_" labels print their state
			// index.
			appendNumber(out, "%d", static_cast<int>(getIntegerWithSuffix(label, suffix)));
			break;
		case UiParameterTable::T_interval:
			appendInterval(out, getIntervalWithSuffix(label, suffix));
			break;
		case UiParameterTable::T_string:
			out += getStringWithSuffix(label, suffix);
			break;
		case UiParameterTable::T_text:
			// The label's own text is emitted as literal text.
			out += label.getStdString();
			break;
		default:
			// Boolean and image parameters add nothing.
			break;
		}
	}
}

// ----------------------------------------------------------------------

void UiParameterInterface::showCutscene(std::shared_ptr<Cutscene const> const & cutscene)
{
	// A null cutscene is ignored. The same cutscene shown twice gets two entries that age
	// separately.
	if (cutscene)
		m_cutscenes.push_back(CutsceneEntry{cutscene, 0.0f});
}

void UiParameterInterface::renderCutscenes(RenderInterface & renderInterface) const
{
	// Each entry is drawn at its own elapsed time, so two entries of one cutscene play out of
	// step.
	for (CutsceneEntry const & entry : m_cutscenes)
		CutsceneHelper::render(renderInterface, *entry.cutscene, entry.elapsedTime);
}
