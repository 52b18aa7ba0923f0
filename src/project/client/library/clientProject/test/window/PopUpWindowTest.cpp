/*
 * Checks the pop-up window's queue, delays, sounds, helpers and event handling against a pop-up
 * table written in SetUp. Each table entry holds a tag, a page file, an optional sound and an
 * enabled byte. Pages a to d and off share one empty page, so a shown pop-up is identified by its
 * file name. A RecordingWindow added as host collects the events passed to it, which resets()
 * counts. The script test feeds lists of Steps through run() and compares the shown page after
 * each one.
 */
#include "WindowTestKit.h"
#include "../core/ProjectChainTestKit.h"

#include "shared/ui/table/PopUpTable.h"
#include "shared/window/PopUpWindow.h"

#include "shared/userInterface/UiControl.h"
#include "shared/userInterface/UiPage.h"
#include "shared/userInterface/UiPageList.h"

#include "clientTestSupport/PlayedSounds.h"
#include "testSupport/RecordingWindow.h"

#include <string>
#include <vector>

using namespace WindowTestKit;

namespace PopUpWindowTestNamespace
{
	char const * const cs_soundName = "sound/defaultsound.snd";

	// Answers "test|name" with its name and records the commands and closings it is told of.
	class NamingHelper : public UiParameterInterfaceHelper
	{
	public:
		// The counters are public so tests can read how often each hook ran.
		explicit NamingHelper(std::string const & name) : m_name(name) {}

		// Answers only "test|name", pointing out at the stored name; any other label returns false
		// and leaves out untouched.
		bool getString(CrcString const & label, std::string const * & out) override
		{
			if (label.getStdString() != "test|name")
				return false;
			out = &m_name;
			return true;
		}

		// Claims only "test|Press" and counts it; the time argument is ignored.
		bool processUiEvent(CrcString const & label, float) override
		{
			if (label.getStdString() != "test|Press")
				return false;
			++presses;
			return true;
		}

		void deactivate() override
		{
			++deactivations;
		}

		// Adds up each update's elapsed time, so a test can tell which helper was updated and for
		// how long.
		void alter(float const elapsedTime) override
		{
			altered += elapsedTime;
		}

		int presses = 0;
		float altered = 0.0f;
		int deactivations = 0;

	private:
		std::string const m_name;
	};

	// One step of a script and the page on screen after it ("" for none).
	struct Step
	{
		// post and postFirst queue the tag, dismiss sends popup|Dismiss, update sends an update
		// event, extend calls extendDelay, and removePage deletes the tag's page file.
		enum Kind
		{
			post,
			postFirst,
			dismiss,
			update,
			extend,
			removePage
		};

		Kind kind;
		char const * tag;
		float seconds;
		char const * page;
	};

	class PopUpWindowTest : public WindowFixture
	{
	protected:
		void SetUp() override
		{
			WindowFixture::SetUp();
			PopUpTable::install();
			DataFileBuilder table;
			table.form("POPT").form("0001");
			for (char const * const tag : {"a", "b", "c", "d"})
				table.chunk("DATA").str(tag).str(pageOf(tag)).str(std::string(tag) == "a" ? cs_soundName : "").u8(1).end();
			// off carries a zero enabled byte, and nopage has an empty page name.
			table.chunk("DATA").str("off").str(pageOf("off")).str("").u8(0).end();
			table.chunk("DATA").str("nopage").str("").str("").u8(1).end();
			// Its page is never written.
			table.chunk("DATA").str("gone").str("ui/popup/gone.uip").str("").u8(1).end();
			table.end().end();
			m_kit.writeFile(PopUpTable::cms_fileName, table.toIff());
			DataFileBuilder page;
			UiPageTestKit::openPage(page, 480, 320, "popup");
			UiPageTestKit::closePage(page);
			m_pageBytes = page.toXml();
			for (char const * const tag : {"a", "b", "c", "d", "off"})
				m_kit.writeFile(pageOf(tag), m_pageBytes);
			runProjectInitializeChain();
			// The recording window receives what the pop-up passes on, including input resets.
			WindowManager::addWindow(new RecordingWindow(m_hostEvents));
		}

		void TearDown() override
		{
			WindowManager::removeAllWindows();
			WindowFixture::TearDown();
		}

		static std::string pageOf(std::string const & tag)
		{
			return "ui/popup/" + tag + ".uip";
		}

		static std::string shown(PopUpWindow const & window)
		{
			// The file name of the shown page, or empty when none is up, in the same form pageOf
			// produces.
			return window.getPage() ? window.getPage()->getFileName().getStdString() : std::string();
		}

		static void update(PopUpWindow & window, float const seconds)
		{
			WindowEvent event;
			event.kind = WindowEvent::K_update;
			event.elapsedSeconds = seconds;
			// Every update is expected to be passed on rather than consumed.
			EXPECT_EQ(window.handleEvent(event), Window::A_pass);
		}

		void run(PopUpWindow & window, Step const & step)
		{
			// Steps without a tag get an empty CrcString, while removePage uses the raw tag and so
			// needs one.
			CrcString const tag(step.tag ? step.tag : "");
			switch (step.kind)
			{
			case Step::post: window.post(tag, {}, step.seconds); break;
			case Step::postFirst: window.postFirst(tag, {}, step.seconds); break;
			case Step::dismiss: window.processUiEvent(CrcString("popup|Dismiss"), 1.0f); break;
			case Step::update: update(window, step.seconds); break;
			case Step::extend: window.extendDelay(tag, step.seconds); break;
			case Step::removePage: m_kit.removeFile(pageOf(step.tag)); break;
			}
		}

		int resets() const
		{
			int count = 0;
			for (WindowEvent const & event : m_hostEvents)
				count += event.kind == WindowEvent::K_resetInput ? 1 : 0;
			return count;
		}

		std::vector<WindowEvent> m_hostEvents;
		std::string m_pageBytes;
	};
}

using namespace PopUpWindowTestNamespace;

TEST_F(PopUpWindowTest, scriptsOfPostsDelaysAndDismissals)
{
	struct Script
	{
		char const * name;
		std::vector<Step> steps;
	};
	// In the delay script the pop-up appears only once the updates add up to 3 s, past its 2.5 s
	// delay.
	Script const scripts[] = {
		{"post, post, postFirst, then dismisses", {
			{Step::post, "a", 0.0f, "a"}, {Step::post, "b", 0.0f, "a"}, {Step::postFirst, "c", 0.0f, "a"},
			{Step::dismiss, nullptr, 0.0f, "c"}, {Step::dismiss, nullptr, 0.0f, "b"}, {Step::dismiss, nullptr, 0.0f, ""}}},
		{"disabled, pageless, unknown and missing pages show nothing", {
			{Step::post, "off", 0.0f, ""}, {Step::post, "nopage", 0.0f, ""}, {Step::post, "unknown", 0.0f, ""}, {Step::post, "gone", 0.0f, ""},
			{Step::post, "a", 0.0f, "a"}, {Step::post, "off", 0.0f, "a"}, {Step::dismiss, nullptr, 0.0f, ""}}},
		{"a delay of 2.5 s with updates of 1 s", {
			{Step::post, "a", 2.5f, ""}, {Step::update, nullptr, 1.0f, ""}, {Step::update, nullptr, 1.0f, ""}, {Step::update, nullptr, 1.0f, "a"},
			{Step::dismiss, nullptr, 0.0f, ""}}},
		{"a post during the wait comes after the delayed one", {
			{Step::post, "a", 2.5f, ""}, {Step::post, "b", 0.0f, ""}, {Step::update, nullptr, 1.0f, ""}, {Step::update, nullptr, 2.0f, "a"},
			{Step::dismiss, nullptr, 0.0f, "b"}, {Step::dismiss, nullptr, 0.0f, ""}}},
		{"extendDelay with another tag or fewer seconds changes nothing", {
			{Step::post, "a", 2.5f, ""}, {Step::update, nullptr, 1.0f, ""}, {Step::extend, "b", 10.0f, ""}, {Step::extend, "a", 1.0f, ""},
			{Step::update, nullptr, 1.0f, ""}, {Step::update, nullptr, 1.0f, "a"}}},
		{"extendDelay with more seconds restarts the wait", {
			{Step::post, "a", 2.5f, ""}, {Step::update, nullptr, 1.0f, ""}, {Step::extend, "a", 3.0f, ""},
			{Step::update, nullptr, 2.0f, ""}, {Step::update, nullptr, 0.5f, ""}, {Step::update, nullptr, 0.5f, "a"},
			// Once up, the last tag is forgotten: nothing waits to be stretched.
			{Step::extend, "a", 10.0f, "a"}}},
		{"a queued page that has gone missing is skipped", {
			{Step::post, "a", 0.0f, "a"}, {Step::post, "b", 0.0f, "a"}, {Step::post, "c", 0.0f, "a"}, {Step::post, "gone", 0.0f, "a"},
			{Step::removePage, "b", 0.0f, "a"}, {Step::dismiss, nullptr, 0.0f, "c"}, {Step::dismiss, nullptr, 0.0f, ""}}},
		{"a dismiss while only a delayed pop-up waits changes nothing", {
			{Step::post, "a", 2.5f, ""}, {Step::post, "b", 0.0f, ""}, {Step::dismiss, nullptr, 0.0f, ""},
			{Step::update, nullptr, 2.5f, "a"}, {Step::dismiss, nullptr, 0.0f, "b"}}},
	};
	for (Script const & script : scripts)
	{
		SCOPED_TRACE(script.name);
		PopUpWindow window;
		for (size_t index = 0; index < script.steps.size(); ++index)
		{
			SCOPED_TRACE(index);
			Step const & step = script.steps[index];
			run(window, step);
			// An empty expected page, "" in the script, means nothing is shown.
			EXPECT_EQ(shown(window), step.page[0] ? pageOf(step.page) : std::string());
		}
		// Rewriting b's page after each script undoes the removePage step for the scripts that
		// follow.
		m_kit.writeFile(pageOf("b"), m_pageBytes);
	}
}

// Only a post that finds nothing shown or waiting resets the host's input, and a post of a missing
// page does not count. A pop-up's sound plays when it is shown, not when it is posted.
TEST_F(PopUpWindowTest, onlyAPostIntoTheIdleStateResetsTheHostsInputAndPlaysTheSoundOnShowing)
{
	PlayedSounds sounds;
	PopUpWindow window;
	window.post(CrcString("gone"), {}, 0.0f);
	EXPECT_EQ(resets(), 0);
	window.post(CrcString("b"), {}, 0.0f);
	EXPECT_EQ(resets(), 1);
	window.post(CrcString("a"), {}, 0.0f);
	window.postFirst(CrcString("c"), {}, 0.0f);
	EXPECT_EQ(resets(), 1);
	EXPECT_EQ(sounds.total(), 0);
	// postFirst put c ahead of a, so dismissing b and then c brings a up, which plays its sound
	// once.
	window.processUiEvent(CrcString("popup|Dismiss"), 1.0f);
	window.processUiEvent(CrcString("popup|Dismiss"), 1.0f);
	EXPECT_EQ(shown(window), pageOf("a"));
	EXPECT_EQ(sounds.count(cs_soundName), 1);
	EXPECT_EQ(resets(), 1);

	// A delayed pop-up resets at its post and sounds when it comes up.
	window.processUiEvent(CrcString("popup|Dismiss"), 1.0f);
	// The delayed post counts as a reset at once, while its sound waits for the 1 s update.
	window.post(CrcString("a"), {}, 1.0f);
	EXPECT_EQ(resets(), 2);
	EXPECT_EQ(sounds.count(cs_soundName), 1);
	update(window, 1.0f);
	EXPECT_EQ(sounds.count(cs_soundName), 2);
}

// Helpers belong to their pop-up. Only the one on screen answers labels, takes events and is
// updated, and each is deactivated on its dismiss. Afterwards the window holds no references to
// them.
TEST_F(PopUpWindowTest, theHelpersOfAPopUpAnswerWhileItIsUpAndAreGoneAfterTheDismiss)
{
	std::shared_ptr<NamingHelper> const first = std::make_shared<NamingHelper>("first");
	std::shared_ptr<NamingHelper> const second = std::make_shared<NamingHelper>("second");
	PopUpWindow window;
	window.post(CrcString("a"), {first}, 0.0f);
	window.post(CrcString("b"), {second}, 0.0f);
	EXPECT_EQ(window.getString(CrcString("test|name")), "first");
	window.processUiEvent(CrcString("test|Press"), 1.0f);
	EXPECT_EQ(first->presses, 1);
	update(window, 0.5f);
	EXPECT_EQ(first->altered, 0.5f);
	EXPECT_EQ(second->altered, 0.0f);

	window.processUiEvent(CrcString("popup|Dismiss"), 1.0f);
	EXPECT_EQ(first->deactivations, 1);
	EXPECT_EQ(window.getString(CrcString("test|name")), "second");
	window.processUiEvent(CrcString("test|Press"), 1.0f);
	EXPECT_EQ(first->presses, 1);
	EXPECT_EQ(second->presses, 1);

	window.processUiEvent(CrcString("popup|Dismiss"), 1.0f);
	EXPECT_EQ(second->deactivations, 1);
	EXPECT_EQ(window.getString(CrcString("test|name")), "");
	// A use_count of 1 means only the test still holds each helper.
	EXPECT_EQ(first.use_count(), 1);
	EXPECT_EQ(second.use_count(), 1);
}

TEST_F(PopUpWindowTest, aQueuedPopUpKeepsItsEntryWhenTheTableIsLoadedAgain)
{
	PopUpWindow window;
	window.post(CrcString("a"), {}, 0.0f);
	window.post(CrcString("b"), {}, 0.0f);
	window.post(CrcString("c"), {}, 2.0f);
	// The table now names other pages and no longer has "b".
	m_kit.writeFile(PopUpTable::cms_fileName, DataFileBuilder().form("POPT").form("0001").chunk("DATA").str("c").str(pageOf("d")).str("").u8(1).end().end().end().toIff());
	// Running the chain again reloads the table from the rewritten file.
	runProjectInitializeChain();
	window.processUiEvent(CrcString("popup|Dismiss"), 1.0f);
	// Queued b still shows even though the reloaded table no longer has it, and c still shows its
	// own page rather than d's.
	EXPECT_EQ(shown(window), pageOf("b"));
	window.processUiEvent(CrcString("popup|Dismiss"), 1.0f);
	EXPECT_EQ(shown(window), pageOf("c"));
}

TEST_F(PopUpWindowTest, anEventThePageDoesNotTakeIsPassedOnToTheHost)
{
	PopUpWindow window;
	window.post(CrcString("a"), {}, 0.0f);
	WindowEvent touch;
	touch.kind = WindowEvent::K_touchBegan;
	touch.x = 5;
	touch.y = 5;
	// A touch that the empty page does not claim is passed on to the host.
	EXPECT_EQ(window.handleEvent(touch), Window::A_pass);
	EXPECT_EQ(window.getName(), std::string("PopUpWindow"));
	// The window sits on layer 1.
	EXPECT_EQ(window.getLayer(), 1);
}

// Checks that the starter kit's real pages load and hold each named control, with no warnings
// raised while loading.
TEST_F(PopUpWindowTest, theStarterKitsPagesOfPlayHoldTheControlsOfTheirLabels)
{
	struct Case
	{
		char const * page;
		std::vector<char const *> controls;
	};
	Case const cases[] = {
		{"ui/popup/level_up.uip", {"Caption", "Dismiss"}},
		{"ui/respawn.uip", {"AcceptRevive", "PurchaseRevive", "ReviveCost", "PurchaseRevenge", "RevengeCost", "RespawnAtEntrance", "Platinum", "PurchasePlatinum"}},
		{"ui/hud/chooseteam_popup.uip", {"Score_red", "Player_red_0", "Player_blue_1", "Choose_red", "Choose_blue", "Exit"}},
		{"ui/hud/chat_popup.uip", {"QuickChatText0", "QuickChat3", "Customize2", "CustomChat", "Exit"}},
		{"ui/hud/emote_popup.uip", {"PlayEmote0_0", "PlayEmote1_1", "Unlock1", "Wait", "Exit"}},
		{"ui/hud/conversation_popup.uip", {"Name", "Request", "Response1_0", "Response2_1", "Response3_2", "ShowQuest", "QuestName", "GrantText", "CompleteText", "Choice0", "Choice1", "Always0",
			"Gold", "Selected", "Take", "HandIn", "Exit"}},
		{"ui/hud/overhead_conversation.uip", {"Name"}},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.page);
		std::shared_ptr<UiPage> const page = UiPageList::fetch(CrcString(c.page));
		// ASSERT returns from the whole test body, so one missing page skips the remaining cases.
		ASSERT_TRUE(page);
		for (char const * const control : c.controls)
			EXPECT_TRUE(page->findControl(CrcString(control))) << control;
	}
	// The streamed front() is evaluated only when the expectation fails, that is, when at least
	// one warning exists.
	EXPECT_TRUE(m_errors.warnings().empty()) << m_errors.warnings().front();
}
