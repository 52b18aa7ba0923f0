/*
 * Tests how a UiParameterInterface answers value requests and UI events. It asks its helpers in
 * the order they were added and stops at the first that answers. Built-in labels (config, system,
 * url, prefs, state indices) are answered from the config, the state registry, and the events and
 * queries on the UI's local event context. State indices are read before any helper. A label
 * nobody handles is warned about once per process. RecordingHelper writes each question into one
 * shared log, so tests can check who was asked and in what order. Listener subscribes to the
 * built-in events and queries and must unsubscribe before it goes away.
 */
#include "UiTestKit.h"

#include "shared/core/ClientEngineConfig.h"
#include "shared/core/ErrorReporter.h"
#include "shared/core/Os.h"
#include "shared/core/WarningCollector.h"
#include "shared/event/Event.h"
#include "shared/math/IntRectangle.h"
#include "shared/time/TimeSpan.h"
#include "shared/userInterface/IsAdminQuery.h"
#include "shared/userInterface/UiParameter.h"
#include "shared/userInterface/UiStateRegistry.h"

#include "testSupport/ClientEngineConfigFiles.h"
#include "testSupport/FreshProcess.h"

#include <map>

using namespace UiTestKit;

namespace UiParameterInterfaceTestNamespace
{
	// Answers as the kit's helper does, and also handles the events it was given and notes
	// activation, alteration and every event with its value or rectangle width.
	class RecordingHelper : public AnsweringHelper
	{
	public:
		// The log and name are passed on to AnsweringHelper, whose note writes entries such as
		// "A:label ". m_name is kept for the activation entries.
		RecordingHelper(char const * name, std::string & log) :
			AnsweringHelper(log, name),
			m_name(name)
		{
		}

		// Logs the label, then the value truncated to an integer. Membership in m_events alone,
		// not the mapped bool, makes the event handled. A handled event is not passed on to the
		// built-in handling, as "prefs|Set:handled" shows.
		bool processUiEvent(CrcString const & label, float value) override
		{
			note(label);
			m_log += "(" + std::to_string(static_cast<int>(value)) + ")";
			return m_events.count(label.getStdString()) != 0;
		}

		// Logs the rectangle's width, so 40 for a 40 × 10 rectangle.
		bool processUiRenderEvent(CrcString const & label, IntRectangle const & rectangle) override
		{
			note(label);
			m_log += "(" + std::to_string(rectangle.getWidth()) + ")";
			return m_events.count(label.getStdString()) != 0;
		}

		void activate(CrcString const & name, std::shared_ptr<UiPage> const &, std::shared_ptr<UiPage> const &, UiParameterInterface &) override
		{
			m_log += m_name + ".activate(" + name.getStdString() + ") ";
		}

		void deactivate() override
		{
			m_log += m_name + ".deactivate ";
		}

		void alter(float elapsedTime) override
		{
			// The elapsed time is scaled by 10 and truncated, so 0.5 is logged as 5.
			m_log += m_name + ".alter(" + std::to_string(static_cast<int>(elapsedTime * 10.0f)) + ") ";
		}

		// Labels this helper reports as handled.
		std::map<std::string, bool> m_events;

	private:
		std::string m_name;
	};

	// Hears every built-in event and answers the built-in queries on the user interface's context.
	class Listener
	{
	public:
		// All subscriptions go to UiParameterTable's local event context. The five text events
		// share onText and the four name events share onName.
		Listener()
		{
			LocalEventContext & context = UiParameterTable::getLocalEventContext();
			s_preparing.subscribe(context, this, &Listener::onPreparing);
			s_preferenceGet.subscribe(context, this, &Listener::onPreferenceGet);
			for (auto const * event : {&s_url, &s_slashCommand, &s_preferenceSet, &s_preferenceClear, &s_preferenceToggle})
				event->subscribe(context, this, &Listener::onText);
			for (auto const * event : {&s_accountFirstEvent, &s_userAuthFirstEvent, &s_gameEvent, &s_serverTracked})
				event->subscribe(context, this, &Listener::onName);
			s_keyboardVisible.subscribe(context, this, &Listener::isKeyboardVisible);
			s_touchpadOpen.subscribe(context, this, &Listener::isTouchpadOpen);
			s_admin.subscribe(context, this, &Listener::isAdmin);
			s_canHandleUrl.subscribe(context, this, &Listener::canHandleUrl);
		}

		// The context outlives the test: leave it, so that no later test calls a gone listener.
		~Listener()
		{
			LocalEventContext & context = UiParameterTable::getLocalEventContext();
			s_preparing.unsubscribe(context, this, &Listener::onPreparing);
			s_preferenceGet.unsubscribe(context, this, &Listener::onPreferenceGet);
			for (auto const * event : {&s_url, &s_slashCommand, &s_preferenceSet, &s_preferenceClear, &s_preferenceToggle})
				event->unsubscribe(context, this, &Listener::onText);
			for (auto const * event : {&s_accountFirstEvent, &s_userAuthFirstEvent, &s_gameEvent, &s_serverTracked})
				event->unsubscribe(context, this, &Listener::onName);
			s_keyboardVisible.unsubscribe(context, this, &Listener::isKeyboardVisible);
			s_touchpadOpen.unsubscribe(context, this, &Listener::isTouchpadOpen);
			s_admin.unsubscribe(context, this, &Listener::isAdmin);
			s_canHandleUrl.unsubscribe(context, this, &Listener::canHandleUrl);
		}
		// Subscriptions are keyed by this pointer, so a copy would unsubscribe entries it never
		// made.
		Listener(Listener const &) = delete;
		Listener & operator=(Listener const &) = delete;

		// Logs the unsuffixed label, the suffix and the value. Setting cancel stops the event
		// before any helper is asked.
		void onPreparing(CrcString const & label, std::string const & suffix, bool & cancel, float value)
		{
			log += "preparing(" + label.getStdString() + "," + suffix + "," + std::to_string(static_cast<int>(value)) + ") ";
			cancel = label.getStdString() == cancelLabel;
		}

		// operator[] inserts false for a name not set, so an unset preference reads as false and
		// stays in the map.
		void onPreferenceGet(std::string const & name, bool & value)
		{
			log += "get(" + name + ") ";
			value = preferences[name];
		}

		void onText(std::string const & text)
		{
			log += "text(" + text + ") ";
		}

		void onName(CrcString const & name)
		{
			log += "name(" + name.getStdString() + ") ";
		}

		bool isKeyboardVisible()
		{
			return keyboardVisible;
		}

		bool isTouchpadOpen()
		{
			return touchpadOpen;
		}

		bool isAdmin()
		{
			return admin;
		}

		// Logs each URL asked about. Only the one URL the tests use is reported as handled.
		bool canHandleUrl(std::string const & url)
		{
			log += "can(" + url + ") ";
			return url == "http://quillmarch.example";
		}

		// Each is built with the name of a built-in event or query. The tests rely on these
		// reaching what the interface raises.
		static EventType<CrcString const &, std::string const &, bool &, float> const s_preparing;
		static EventType<std::string const &, bool &> const s_preferenceGet;
		static EventType<std::string const &> const s_url;
		static EventType<std::string const &> const s_slashCommand;
		static EventType<std::string const &> const s_preferenceSet;
		static EventType<std::string const &> const s_preferenceClear;
		static EventType<std::string const &> const s_preferenceToggle;
		static EventType<CrcString const &> const s_accountFirstEvent;
		static EventType<CrcString const &> const s_userAuthFirstEvent;
		static EventType<CrcString const &> const s_gameEvent;
		static EventType<CrcString const &> const s_serverTracked;
		static QueryType<bool> const s_keyboardVisible;
		static QueryType<bool> const s_touchpadOpen;
		static QueryType<bool> const s_admin;
		static QueryType<bool, std::string const &> const s_canHandleUrl;

		// The listener's own log of everything it heard, separate from the helpers' log.
		std::string log;
		std::string cancelLabel;
		std::map<std::string, bool> preferences;
		bool keyboardVisible = false;
		bool touchpadOpen = false;
		bool admin = false;
	};

	EventType<CrcString const &, std::string const &, bool &, float> const Listener::s_preparing("UiParameterInterfacePreparingToProcessUiEventEvent");
	EventType<std::string const &, bool &> const Listener::s_preferenceGet("HandlePreferenceGetEvent");
	EventType<std::string const &> const Listener::s_url("HandleUrlEvent");
	EventType<std::string const &> const Listener::s_slashCommand("HandleSlashCommandEvent");
	EventType<std::string const &> const Listener::s_preferenceSet("HandlePreferenceSetEvent");
	EventType<std::string const &> const Listener::s_preferenceClear("HandlePreferenceClearEvent");
	EventType<std::string const &> const Listener::s_preferenceToggle("HandlePreferenceToggleEvent");
	EventType<CrcString const &> const Listener::s_accountFirstEvent("HandleAccountFirstEventEvent");
	EventType<CrcString const &> const Listener::s_userAuthFirstEvent("HandleUserAuthFirstEventEvent");
	EventType<CrcString const &> const Listener::s_gameEvent("HandleGameEventEvent");
	EventType<CrcString const &> const Listener::s_serverTracked("HandleServerTrackedEvent");
	QueryType<bool> const Listener::s_keyboardVisible("IsKeyboardVisibleQuery");
	QueryType<bool> const Listener::s_touchpadOpen("IsTouchpadOpenQuery");
	QueryType<bool> const Listener::s_admin("IsAdminQuery");
	QueryType<bool, std::string const &> const Listener::s_canHandleUrl("CanHandleUrlQuery");

	class UiParameterInterfaceTest : public UiTestKit::Fixture
	{
	protected:
		// Writes the parameter tables with the default labels and no extra entries.
		void SetUp() override
		{
			writeTables(ParameterLabels(), {});
		}

		// Helpers are asked in the order of these calls, and all of them write to m_log.
		std::shared_ptr<RecordingHelper> addHelper(char const * name)
		{
			std::shared_ptr<RecordingHelper> const helper = std::make_shared<RecordingHelper>(name, m_log);
			m_interface.addHelper(helper);
			return helper;
		}

		TestInterface m_interface;
		std::string m_log;
	};

	// Copies the queued warnings through a visitor. Each text is a full line beginning with
	// "WARNING".
	std::vector<std::string> collectedWarnings()
	{
		class Collect : public WarningCollector::Callback
		{
		public:
			void visit(WarningCollector::Queue const & warnings) override
			{
				texts.assign(warnings.begin(), warnings.end());
			}

			std::vector<std::string> texts;
		};
		Collect collect;
		ErrorReporter::getWarningCollector()->visit(collect);
		return collect.texts;
	}
}

using namespace UiParameterInterfaceTestNamespace;

TEST_F(UiParameterInterfaceTest, theFirstHelperThatAnswersWinsAndHidesTheBuiltInLabel)
{
	installAndLoad();
	Listener listener;
	listener.admin = false;
	std::shared_ptr<RecordingHelper> const first = addHelper("A");
	std::shared_ptr<RecordingHelper> const second = addHelper("B");
	std::shared_ptr<RecordingHelper> const third = addHelper("C");
	second->booleans["system|admin"] = true;
	second->integers["shop|gold"] = 2;
	third->integers["shop|gold"] = 3;
	third->floats["shop|rate"] = 0.5f;

	// A answers nothing, B answers true, and C is never asked. The built-in answer (false here) is
	// not reached.
	EXPECT_TRUE(m_interface.getBoolean(CrcString("system|admin")));
	EXPECT_EQ(m_log, "A:system|admin B:system|admin ");
	m_log.clear();
	// B's 2 wins over C's 3 because B was added first.
	EXPECT_EQ(m_interface.getInteger(CrcString("shop|gold")), 2);
	EXPECT_EQ(m_log, "A:shop|gold B:shop|gold ");
	m_log.clear();
	EXPECT_EQ(m_interface.getFloat(CrcString("shop|rate")), 0.5f);
	EXPECT_EQ(m_log, "A:shop|rate B:shop|rate C:shop|rate ");

	// With the answering helper gone the next one, and the built-in, answer.
	m_interface.removeHelper(second.get());
	// With B removed, C answers 3. The admin label falls through to the built-in query, which
	// follows listener.admin.
	EXPECT_EQ(m_interface.getInteger(CrcString("shop|gold")), 3);
	EXPECT_FALSE(m_interface.getBoolean(CrcString("system|admin")));
	listener.admin = true;
	EXPECT_TRUE(m_interface.getBoolean(CrcString("system|admin")));
	EXPECT_TRUE(IsAdminQuery::query(UiParameterTable::getLocalEventContext(), false));
	EXPECT_TRUE(m_errors.warnings().empty());

	m_log.clear();
	// Activation, alteration and deactivation go to every remaining helper in order: A and C.
	m_interface.activate(CrcString("inventory"), nullptr, nullptr);
	m_interface.alter(0.5f);
	m_interface.deactivate();
	EXPECT_EQ(m_log, "A.activate(inventory) C.activate(inventory) A.alter(5) C.alter(5) A.deactivate C.deactivate ");
}

TEST_F(UiParameterInterfaceTest, builtInLabelsOfEveryRequestType)
{
	// Screen dpi 160 with a height of 640 gives 4 inches.
	installAndLoad("[Game/Options]\nshowFps=true\nmode=Hard\nname=Quill\n[SharedEngine/Os]\nscreenDpi=160\n");
	Os::setScreenSize(1136, 640);
	UiStateRegistry::setStateIndex(CrcString("tab"), 3);
	Listener listener;
	listener.keyboardVisible = true;
	listener.preferences["sound"] = true;
	std::shared_ptr<RecordingHelper> const helper = addHelper("H");
	helper->integers["system|uiStateIndex_tab"] = 99;
	helper->integers["system|uiStateIndex_tab3"] = 99;

	struct BooleanCase
	{
		char const * label;
		bool value;
	};
	// stringMatch compares case by case and ignores pieces after the value. url asks canHandleUrl,
	// and prefs reads the preference-get event.
	BooleanCase const booleans[] = {
		{"config|bool:Game/Options:showFps", true},
		{"config|bool:Game/Options:missing", false},
		{"config|stringMatch:Game/Options:mode:Hard", true},
		{"config|stringMatch:Game/Options:mode:hard", false},
		{"config|stringMatch:Game/Options:mode:Hard:ignored", true},
		{"system|keyboardVisible", true},
		{"system|touchpadOpen", false},
		{"url|http://quillmarch.example", true},
		{"url|ftp://elsewhere", false},
		{"prefs|sound", true},
		{"prefs|music", false},
	};
	for (BooleanCase const & test : booleans)
		EXPECT_EQ(m_interface.getBoolean(CrcString(test.label)), test.value) << test.label;
	EXPECT_NE(listener.log.find("can(http://quillmarch.example) "), std::string::npos);
	EXPECT_NE(listener.log.find("get(music) "), std::string::npos);

	EXPECT_FLOAT_EQ(m_interface.getFloat(CrcString("system|screenHeightInches")), 4.0f);
	EXPECT_EQ(m_interface.getString(CrcString("config|string:Game/Options:mode")), "Hard");
	EXPECT_EQ(m_interface.getString(CrcString("config|string:Game/Options:absent")), "");
	// The state index comes before the helpers and takes no suffix.
	EXPECT_EQ(m_interface.getIntegerWithSuffix(CrcString("system|uiStateIndex_tab"), "3"), 3);
	// An unknown state reads as 0 without a warning.
	EXPECT_EQ(m_interface.getIntegerWithSuffix(CrcString("system|uiStateIndex_never"), ""), 0);
	EXPECT_EQ(m_errors.warnings().size(), 0u);

	// Too few pieces: not handled, so warned about and neutral.
	EXPECT_FALSE(m_interface.getBoolean(CrcString("config|bool:Game/Options")));
	EXPECT_FALSE(m_interface.getBoolean(CrcString("config|stringMatch:Game/Options:mode")));
	EXPECT_EQ(m_interface.getString(CrcString("config|string:Game/Options")), "");
	// Plain getInteger skips the state index, so the helper's 99 answers.
	EXPECT_EQ(m_interface.getInteger(CrcString("system|uiStateIndex_tab")), 99);
	// screenHeightInches is answered only as a float; as an integer it is unhandled and warned
	// about.
	EXPECT_EQ(m_interface.getInteger(CrcString("system|screenHeightInches")), 0);
	ASSERT_EQ(m_errors.warnings().size(), 4u);
	EXPECT_TRUE(m_errors.hasWarningContaining("UiParameterInterface::getBoolean: Label config|bool:Game/Options not handled"));
	EXPECT_TRUE(m_errors.hasWarningContaining("UiParameterInterface::getBoolean: Label config|stringMatch:Game/Options:mode not handled"));
	EXPECT_TRUE(m_errors.hasWarningContaining("UiParameterInterface::getString: Label config|string:Game/Options not handled"));
	EXPECT_TRUE(m_errors.hasWarningContaining("UiParameterInterface::getInteger: Label system|screenHeightInches not handled"));
}

TEST_F(UiParameterInterfaceTest, builtInEventsAndQueriesReachTheirSubscribersWithTheirArguments)
{
	installAndLoad();
	Listener listener;
	std::shared_ptr<RecordingHelper> const helper = addHelper("H");
	helper->m_events["prefs|Set:handled"] = true;

	struct Case
	{
		char const * label;
		char const * heard;
	};
	// The listener hears the label with its prefix and the "Set:" or "Clear:" part stripped.
	// "system|Block" reaches no listener, and a label the helper handles reaches nothing more.
	Case const cases[] = {
		{"prefs|Set:sound", "text(sound) "},
		{"prefs|Clear:sound", "text(sound) "},
		{"prefs|sound", "text(sound) "},
		{"url|http://quillmarch.example/help", "text(http://quillmarch.example/help) "},
		{"slashCommand|/who", "text(/who) "},
		{"accountFirstEvent|firstLogin", "name(firstLogin) "},
		{"userAuthFirstEvent|firstAuth", "name(firstAuth) "},
		{"gameEvent|dungeonDone", "name(dungeonDone) "},
		{"system|ServerTrackedEvent:opened", "name(opened) "},
		{"system|Block", ""},
		{"prefs|Set:handled", ""},
	};
	for (Case const & test : cases)
	{
		listener.log.clear();
		m_log.clear();
		// The helper is asked first for every label, even a built-in one, and logs "H:label (7)".
		m_interface.processUiEvent(CrcString(test.label), 7.0f);
		EXPECT_EQ(listener.log, test.heard) << test.label;
		// The value goes to the helpers only.
		EXPECT_EQ(m_log, std::string("H:") + test.label + " (7)") << test.label;
	}

	// Which of the three preference events: set and clear are tried before the toggle.
	struct PreferenceCounter
	{
		void onSet(std::string const & name) { log += "set:" + name + " "; }
		void onClear(std::string const & name) { log += "clear:" + name + " "; }
		void onToggle(std::string const & name) { log += "toggle:" + name + " "; }
		std::string log;
	};
	PreferenceCounter preferences;
	Listener::s_preferenceSet.subscribe(UiParameterTable::getLocalEventContext(), &preferences, &PreferenceCounter::onSet);
	Listener::s_preferenceClear.subscribe(UiParameterTable::getLocalEventContext(), &preferences, &PreferenceCounter::onClear);
	Listener::s_preferenceToggle.subscribe(UiParameterTable::getLocalEventContext(), &preferences, &PreferenceCounter::onToggle);
	// Only "Set:" and "Clear:" with the colon pick set and clear, so "prefs|Settings" toggles
	// "Settings".
	for (char const * label : {"prefs|Set:music", "prefs|Clear:music", "prefs|music", "prefs|Settings"})
		m_interface.processUiEvent(CrcString(label), 0.0f);
	EXPECT_EQ(preferences.log, "set:music clear:music toggle:music toggle:Settings ");
	Listener::s_preferenceSet.unsubscribe(UiParameterTable::getLocalEventContext(), &preferences, &PreferenceCounter::onSet);
	Listener::s_preferenceClear.unsubscribe(UiParameterTable::getLocalEventContext(), &preferences, &PreferenceCounter::onClear);
	Listener::s_preferenceToggle.unsubscribe(UiParameterTable::getLocalEventContext(), &preferences, &PreferenceCounter::onToggle);

	// States: pairs in order, an odd piece at the end dropped; toggles between 0 and 1.
	m_interface.processUiEvent(CrcString("system|AffectState:tab;2;mode;5;orphan"), 0.0f);
	EXPECT_EQ(UiStateRegistry::getStateIndex(CrcString("tab")), 2);
	EXPECT_EQ(UiStateRegistry::getStateIndex(CrcString("mode")), 5);
	EXPECT_EQ(UiStateRegistry::getStateIndex(CrcString("orphan")), 0);
	// tab goes from 2 to 0 and fresh from 0 to 1, so any non-zero index toggles to 0.
	m_interface.processUiEvent(CrcString("system|ToggleState:tab;fresh"), 0.0f);
	EXPECT_EQ(UiStateRegistry::getStateIndex(CrcString("tab")), 0);
	EXPECT_EQ(UiStateRegistry::getStateIndex(CrcString("fresh")), 1);

	// A render event raises the tracked event every time the control is drawn.
	listener.log.clear();
	m_log.clear();
	for (int drawing = 0; drawing < 3; ++drawing)
		m_interface.processUiRenderEventDirect(CrcString("system|ServerTrackedEvent:shopSeen"), IntRectangle(0, 0, 40, 10));
	EXPECT_EQ(listener.log, "name(shopSeen) name(shopSeen) name(shopSeen) ");
	EXPECT_EQ(m_log, "H:system|ServerTrackedEvent:shopSeen (40)H:system|ServerTrackedEvent:shopSeen (40)H:system|ServerTrackedEvent:shopSeen (40)");
	EXPECT_TRUE(m_errors.warnings().empty());

	// The render event with the same label is warned about once, though it is raised twice, so two
	// warnings in all.
	m_interface.processUiEvent(CrcString("shop|Buy"), 0.0f);
	m_interface.processUiRenderEventDirect(CrcString("shop|Seen"), IntRectangle());
	m_interface.processUiRenderEventDirect(CrcString("shop|Seen"), IntRectangle());
	ASSERT_EQ(m_errors.warnings().size(), 2u);
	EXPECT_TRUE(m_errors.hasWarningContaining("UiParameterInterface::processUiEvent: shop|Buy not handled"));
	EXPECT_TRUE(m_errors.hasWarningContaining("UiParameterInterface::processUiRenderEvent: shop|Seen not handled"));
}

TEST_F(UiParameterInterfaceTest, labelsEndingInAColonUnderscoreOrBarTakeTheSuffix)
{
	installAndLoad();
	Listener listener;
	std::shared_ptr<RecordingHelper> const helper = addHelper("H");
	helper->integers["inventory|slot_3"] = 30;
	helper->integers["inventory|count"] = 4;
	helper->strings["inventory|name:3"] = "Sword";
	helper->booleans["inventory|equipped|3"] = true;
	helper->m_events["inventory|Use_3"] = true;

	// The suffix is added only after a colon, underscore or bar: "slot_" becomes "slot_3", while
	// "count" stays as it is.
	EXPECT_EQ(m_interface.getIntegerWithSuffix(CrcString("inventory|slot_"), "3"), 30);
	EXPECT_EQ(m_interface.getIntegerWithSuffix(CrcString("inventory|count"), "3"), 4);
	EXPECT_EQ(m_interface.getStringWithSuffix(CrcString("inventory|name:"), "3"), "Sword");
	EXPECT_TRUE(m_interface.getBooleanWithSuffix(CrcString("inventory|equipped|"), "3"));
	EXPECT_EQ(m_log, "H:inventory|slot_3 H:inventory|count H:inventory|name:3 H:inventory|equipped|3 ");
	m_log.clear();
	// An empty suffix asks for the bare label, which the helper lacks, so the result is 0.
	EXPECT_EQ(m_interface.getIntegerWithSuffix(CrcString("inventory|slot_"), ""), 0);
	EXPECT_EQ(m_log, "H:inventory|slot_ ");

	// UI events: the subscribers hear the label before completion, and may cancel it.
	m_log.clear();
	// The preparing event gets the label and suffix separately, with the value truncated. The
	// helper gets the joined label.
	m_interface.processUiEventWithSuffix(CrcString("inventory|Use_"), "3", 1.0f);
	EXPECT_EQ(listener.log, "preparing(inventory|Use_,3,1) ");
	EXPECT_EQ(m_log, "H:inventory|Use_3 (1)");
	listener.log.clear();
	m_log.clear();
	listener.cancelLabel = "inventory|Use_";
	// Cancelling in the preparing event keeps the helper from being asked at all.
	m_interface.processUiEventWithSuffix(CrcString("inventory|Use_"), "3", 1.0f);
	EXPECT_EQ(listener.log, "preparing(inventory|Use_,3,1) ");
	EXPECT_EQ(m_log, "");
}

// Integer requests of a window that keeps the base's getInteger go to the helpers without the
// window's own call; a window that answers integers itself must still be asked first.
TEST_F(UiParameterInterfaceTest, integerRequestsAskTheWindowsOwnAnswersBeforeItsHelpers)
{
	class OwnIntegers : public UiParameterInterface
	{
	public:
		int32 getInteger(CrcString const & label) override
		{
			log += "own:" + label.getStdString() + " ";
			if (label.getStdString() == "shop|gold")
				return 7;
			return UiParameterInterface::getInteger(label);
		}

		std::string log;
	};

	installAndLoad();
	// A state name may itself contain a bar.
	UiStateRegistry::setStateIndex(CrcString("shop|open"), 2);
	OwnIntegers window;
	std::shared_ptr<RecordingHelper> const helper = std::make_shared<RecordingHelper>("H", m_log);
	helper->integers["shop|gold"] = 1;
	helper->integers["shop|slot_3"] = 3;
	window.addHelper(helper);
	// One helper serves both interfaces and writes to the same log.
	m_interface.addHelper(helper);

	EXPECT_EQ(window.getIntegerWithSuffix(CrcString("shop|gold"), ""), 7);
	EXPECT_EQ(window.getIntegerWithSuffix(CrcString("shop|slot_"), "3"), 3);
	EXPECT_EQ(window.getIntegerWithSuffix(CrcString("system|uiStateIndex_shop|open"), ""), 2);
	// The state index was read before the window's own getInteger, so it is not logged.
	// "shop|gold" is answered by the window and never reaches the helper.
	EXPECT_EQ(window.log, "own:shop|gold own:shop|slot_3 ");
	EXPECT_EQ(m_log, "H:shop|slot_3 ");

	m_log.clear();
	// TestInterface answers integers through the helpers, so the helper's 1 is returned. The state
	// index ignores the suffix "3".
	EXPECT_EQ(m_interface.getIntegerWithSuffix(CrcString("shop|gold"), ""), 1);
	EXPECT_EQ(m_interface.getIntegerWithSuffix(CrcString("system|uiStateIndex_shop|open"), "3"), 2);
	EXPECT_EQ(m_log, "H:shop|gold ");
}

// A helper that removes a later one while it is asked: the walk goes on over the helpers left.
TEST_F(UiParameterInterfaceTest, aHelperRemovedDuringAnIntegerRequestIsNotAsked)
{
	class RemovingHelper : public UiParameterInterfaceHelper
	{
	public:
		RemovingHelper(UiParameterInterface & owner, std::string & log) :
			m_owner(owner),
			m_log(log)
		{
		}

		// Removes the chosen helper while the walk is under way, then declines to answer.
		bool getInteger(CrcString const &, int32 &) override
		{
			m_log += "removing ";
			m_owner.removeHelper(removed);
			return false;
		}

		UiParameterInterfaceHelper const * removed = nullptr;

	private:
		UiParameterInterface & m_owner;
		std::string & m_log;
	};

	installAndLoad();
	std::shared_ptr<RemovingHelper> const first = std::make_shared<RemovingHelper>(m_interface, m_log);
	m_interface.addHelper(first);
	std::vector<std::shared_ptr<RecordingHelper>> const others = {addHelper("B"), addHelper("C"), addHelper("D")};
	for (std::shared_ptr<RecordingHelper> const & helper : others)
		helper->integers["shop|gold"] = 5;

	// The third of four goes while the first is asked; the second answers.
	first->removed = others[1].get();
	// Helpers are first, B, C and D. C goes, B answers 5, and only B is logged.
	EXPECT_EQ(m_interface.getIntegerWithSuffix(CrcString("shop|gold"), ""), 5);
	EXPECT_EQ(m_log, "removing B:shop|gold ");

	// Removing the second leaves the last to answer, which is now second.
	m_log.clear();
	first->removed = others[0].get();
	// Now first, B and D remain. B goes while first is asked, and D is asked next.
	EXPECT_EQ(m_interface.getIntegerWithSuffix(CrcString("shop|gold"), ""), 5);
	EXPECT_EQ(m_log, "removing D:shop|gold ");

	// With only the first left, nobody answers and the walk ends cleanly.
	m_log.clear();
	first->removed = others[2].get();
	// D goes and only first remains, so nothing answers and 0 is returned.
	EXPECT_EQ(m_interface.getIntegerWithSuffix(CrcString("shop|gold"), ""), 0);
	EXPECT_EQ(m_log, "removing ");
}

// The warned labels are kept for the whole process and shared by every interface, so a fresh
// process is needed to see the first warnings.
TEST_F(UiParameterInterfaceTest, aLabelNobodyHandlesIsWarnedAboutOnceForTheWholeRun)
{
	// The whole run is the process: run whole, earlier tests have warned already.
	EXPECT_IN_FRESH_PROCESS(
		installAndLoad();
		ErrorReporter::setCollectWarnings(true);
		TestInterface other;
		EXPECT_FALSE(m_interface.getBoolean(CrcString("shop|open")));
		EXPECT_FALSE(other.getBoolean(CrcString("shop|open")));
		// The six value requests share one set: the same label as another type is not warned again.
		EXPECT_EQ(other.getInteger(CrcString("shop|open")), 0);
		EXPECT_EQ(m_interface.getString(CrcString("shop|title")), "");
		EXPECT_EQ(other.getString(CrcString("shop|title")), "");
		EXPECT_EQ(m_interface.getInterval(CrcString("shop|title")), TimeSpan());
		EXPECT_EQ(m_interface.getImage(CrcString("shop|icon")), nullptr);
		// Events have a set of their own.
		m_interface.processUiEvent(CrcString("shop|open"), 0.0f);
		other.processUiRenderEventDirect(CrcString("shop|open"), IntRectangle());

		std::vector<std::string> const warnings = collectedWarnings();
		EXPECT_EQ(warnings, (std::vector<std::string>{
			"WARNING UiParameterInterface::getBoolean: Label shop|open not handled",
			"WARNING UiParameterInterface::getString: Label shop|title not handled",
			"WARNING UiParameterInterface::getImage: Label shop|icon not handled",
			"WARNING UiParameterInterface::processUiEvent: shop|open not handled",
		}));
		ErrorReporter::setCollectWarnings(false);
	);
}

TEST_F(UiParameterInterfaceTest, parametersFormatWithTheConfiguredIntervalFormats)
{
	// Three interval formats: one for days and hours, one for hours and minutes, one for minutes
	// and seconds.
	ClientEngineConfigFiles::Shared formats;
	formats.dayHourFormat = "%d days, %d h";
	formats.hourMinuteFormat = "%d:%02d h";
	formats.minuteSecondFormat = "%d:%02d";
	m_kit.writeFile(ClientEngineConfig::cms_sharedFileName, ClientEngineConfigFiles::shared(formats).toXml());
	m_kit.writeFile(ClientEngineConfig::cms_platformFileName, ClientEngineConfigFiles::platform().toXml());
	installAndLoad();
	// The formats are read when the config is installed; the test later reloads them with
	// InitializeChain::run.
	ClientEngineConfig::install();

	std::shared_ptr<RecordingHelper> const helper = addHelper("H");
	helper->floats["hero|health"] = 41.6f;
	helper->integers["hero|level"] = 12;
	helper->strings["hero|name"] = "Quill";
	// 2 days, 5 hours and 59 seconds shows as "2 days, 5 h", so the seconds are dropped.
	helper->intervals["shop|saleEnds"] = TimeSpan(2 * 86400 + 5 * 3600 + 59);
	// Read as "shop|restock_3" through the suffix. The negative 3 h 7 min 30 s shows as "3:07 h",
	// without its sign or seconds.
	helper->intervals["shop|restock_3"] = TimeSpan(-(3 * 3600 + 7 * 60 + 30));
	helper->intervals["shop|nextDeal"] = TimeSpan(4 * 60 + 5);

	std::vector<UiParameter> const parameters = {
		UiParameter(UiParameterTable::T_text, CrcString("Lv ")),
		UiParameter(UiParameterTable::T_integer, CrcString("hero|level")),
		UiParameter(UiParameterTable::T_text, CrcString(" ")),
		UiParameter(UiParameterTable::T_string, CrcString("hero|name")),
		UiParameter(UiParameterTable::T_text, CrcString(" hp ")),
		UiParameter(UiParameterTable::T_float, CrcString("hero|health")),
		UiParameter(UiParameterTable::T_boolean, CrcString("hero|alive")),
		UiParameter(UiParameterTable::T_text, CrcString(" | ")),
		UiParameter(UiParameterTable::T_interval, CrcString("shop|saleEnds")),
		UiParameter(UiParameterTable::T_text, CrcString(" | ")),
		UiParameter(UiParameterTable::T_interval, CrcString("shop|restock_")),
		UiParameter(UiParameterTable::T_text, CrcString(" | ")),
		UiParameter(UiParameterTable::T_interval, CrcString("shop|nextDeal")),
	};
	// The output is replaced, not appended to. The float 41.6 shows as 42, and the boolean
	// parameter adds no text.
	std::string out = "stale";
	m_interface.formatParameters(parameters, "3", out);
	EXPECT_EQ(out, "Lv 12 Quill hp 42 | 2 days, 5 h | 3:07 h | 4:05");
	EXPECT_TRUE(m_errors.warnings().empty());

	// With the default formats.
	formats = ClientEngineConfigFiles::Shared();
	m_kit.writeFile(ClientEngineConfig::cms_sharedFileName, ClientEngineConfigFiles::shared(formats).toXml());
	// Rereads the config, so the default formats give "2d 5h", "3h 7m" and "4m 5s".
	InitializeChain::run();
	m_interface.formatParameters(parameters, "3", out);
	EXPECT_EQ(out, "Lv 12 Quill hp 42 | 2d 5h | 3h 7m | 4m 5s");

	// A format that would read a text where an integer is passed is never used.
	formats.minuteSecondFormat = "%s:%d";
	m_kit.writeFile(ClientEngineConfig::cms_sharedFileName, ClientEngineConfigFiles::shared(formats).toXml());
	InitializeChain::run();
	// The mismatched format is refused with one warning when the config is read. Formatting then
	// uses the default without warning again.
	ASSERT_EQ(m_errors.warnings().size(), 1u);
	m_interface.formatParameters({UiParameter(UiParameterTable::T_interval, CrcString("shop|nextDeal"))}, "", out);
	EXPECT_EQ(out, "4m 5s");
	EXPECT_EQ(m_errors.warnings().size(), 1u);
}
