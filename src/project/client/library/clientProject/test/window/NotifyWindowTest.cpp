/*
 * Tests the notice window by writing a notify table, opening NotifyWindow instances over the
 * WindowManager and checking how they stack, what text they show, which page they load and how
 * they close. The fixture writes the table before the base SetUp runs. update advances the manager
 * one short step so that windows which finished closing leave the stack. send pushes one synthetic
 * event through the manager's input path. Text substitution is also checked on its own through the
 * static substitute with a table of cases.
 */
#include "WindowTestKit.h"

#include "shared/window/NotifyWindow.h"

#include "shared/userInterface/UiControl.h"
#include "shared/userInterface/UiPage.h"

#include "shared/math/IntRectangle.h"

#include "testSupport/RecordingWindow.h"

#include <vector>

using namespace WindowTestKit;

namespace NotifyWindowTestNamespace
{
	// A notify table with the default entry and two notices of the test's.
	void writeNotices(TestDataKit const & kit)
	{
		DataFileBuilder table;
		// Each chunk holds a name, a title and a text in that order, which is how the tests read
		// them back. The title and text of inventory_full carry the keys that the windows'
		// substitution pairs replace.
		table.form("NOTT").form("0002");
		table.chunk("DFLT").str("default").str("Notice").str("Something went wrong.").end();
		table.chunk("DATA").str("inventory_full").str("Full: %CURRENT%").str("%CURRENT% of %MAXIMUM%, %CURRENT% used.").end();
		table.chunk("DATA").str("special").str("Special").str("A page of its own.").end();
		table.end().end();
		kit.writeFile("system/notify_table.xml", table.toIff());
	}

	void update()
	{
		// Tests call this after each acknowledgement, because a closed notice only leaves the
		// stack once the manager has altered.
		WindowManager::alter(0.01f);
	}

	// Coordinates and key code default to zero, so send(kind) alone gives an event of code 0 at
	// the origin.
	void send(int32 const kind, int32 const x = 0, int32 const y = 0, int32 const keyCode = 0)
	{
		WindowEvent event;
		event.kind = kind;
		event.x = x;
		event.y = y;
		event.keyCode = keyCode;
		WindowManager::handleEvent(event);
	}

	class NotifyWindowTest : public WindowFixture
	{
	protected:
		void SetUp() override
		{
			// Written before the base SetUp so the table is already on disk when the fixture
			// starts.
			writeNotices(m_kit);
			WindowFixture::SetUp();
		}
	};
}

using namespace NotifyWindowTestNamespace;

TEST_F(NotifyWindowTest, twoNoticesInARowCloseOneAtATimeAboveTheWindowThatFollows)
{
	std::vector<WindowEvent> followUpEvents;
	RecordingWindow * const followUp = new RecordingWindow(followUpEvents);
	WindowManager::addWindow(followUp);
	// Both notices share one follow-up window. The one opened last is stacked on top, and a window
	// opened after both still goes beneath them, as the expectations below check.
	NotifyWindow * const first = new NotifyWindow(CrcString("inventory_full"), followUp, {{"%CURRENT%", "50"}, {"%MAXIMUM%", "50"}});
	NotifyWindow * const second = new NotifyWindow(CrcString("no_such_notice"), followUp, {});
	// A full-screen window opened later still lies beneath the notices.
	TestGameWindow * const later = new TestGameWindow;
	EXPECT_EQ(WindowManager::getTopWindow(), second);
	EXPECT_EQ(second->getNext(), first);
	EXPECT_EQ(first->getNext(), later);
	EXPECT_TRUE(NotifyWindow::isOpen());

	// With CURRENT=50, the title "Full: %CURRENT%" becomes "Full: 50", and each %CURRENT% in the
	// text is replaced, giving "50 of 50, 50 used."
	EXPECT_EQ(first->getTitle(), "Full: 50");
	EXPECT_EQ(first->getText(), "50 of 50, 50 used.");
	EXPECT_EQ(first->getString(CrcString("notify|text")), "50 of 50, 50 used.");
	// An unknown notice is the table's default one.
	EXPECT_EQ(second->getTitle(), "Notice");
	EXPECT_EQ(second->getText(), "Something went wrong.");

	// Acknowledging starts a transition and leaves this notice with no follow-up window. The
	// notice stays on the stack until the next update.
	second->processUiEvent(CrcString("notify|Ok"), 1.0f);
	EXPECT_TRUE(second->isTransitioning());
	EXPECT_EQ(second->getFollowUpWindow(), nullptr);
	update();
	EXPECT_EQ(WindowManager::getTopWindow(), first);
	EXPECT_TRUE(NotifyWindow::isOpen());

	// The key up of code 0 acknowledges too.
	send(WindowEvent::K_keyUp, 0, 0, 0);
	// The default send of K_keyUp with code 0 acknowledges the first notice, and after this update
	// the window opened last is on top.
	update();
	EXPECT_EQ(WindowManager::getTopWindow(), later);
	EXPECT_FALSE(NotifyWindow::isOpen());
	// Nothing beneath a notice saw a touch.
	EXPECT_TRUE(RecordingWindow::getInputEvents(followUpEvents).empty());
	EXPECT_TRUE(m_errors.warnings().empty()) << m_errors.warnings().front();
}

TEST_F(NotifyWindowTest, theStarterPageShowsTheTextsAndItsButtonClosesTheNotice)
{
	// A null follow-up is accepted. The notice then loads the page named by cms_defaultPageName.
	NotifyWindow * const notice = new NotifyWindow(CrcString("inventory_full"), nullptr, {{"%CURRENT%", "3"}, {"%MAXIMUM%", "9"}});
	ASSERT_TRUE(notice->getPage());
	EXPECT_EQ(notice->getPage()->getFileName(), CrcString(NotifyWindow::cms_defaultPageName));

	// Drawn: the clear, then the texts of the labels.
	m_renderer->clearCalls();
	WindowManager::draw(Graphics::getRenderInterface());
	// Exactly one clear call with these arguments is expected, and at least one draw must follow
	// it for the labels.
	EXPECT_EQ(m_renderer->getCalls("clearViewport"), (std::vector<std::string>{"clearViewport 1 ff000000 1 1 1 0"}));
	EXPECT_FALSE(m_renderer->getDraws().empty());

	// A touch elsewhere is taken and changes nothing; the button's press closes the notice.
	send(WindowEvent::K_touchBegan, 1, 1);
	send(WindowEvent::K_touchEnded, 1, 1);
	update();
	EXPECT_TRUE(NotifyWindow::isOpen());
	std::shared_ptr<UiControl> const button = notice->getPage()->findControl(CrcString("Ok"));
	ASSERT_TRUE(button);
	IntRectangle const place = button->getPageRectangle();
	// The midpoint of the button's page rectangle lies inside it, so the touch lands on the
	// button. For example, x0=100 and x1=140 give x=120.
	int32 const x = (place.getX0() + place.getX1()) / 2;
	int32 const y = (place.getY0() + place.getY1()) / 2;
	send(WindowEvent::K_touchBegan, x, y);
	send(WindowEvent::K_touchEnded, x, y);
	update();
	EXPECT_FALSE(NotifyWindow::isOpen());
	// With no follow-up window, closing the only notice leaves the manager empty.
	EXPECT_EQ(WindowManager::getNumberOfWindows(), 0);
	EXPECT_TRUE(m_errors.warnings().empty()) << m_errors.warnings().front();
}

TEST_F(NotifyWindowTest, aNoticeWithAPageOfItsOwnUsesIt)
{
	DataFileBuilder page;
	UiPageTestKit::openPage(page, 480, 320, "");
	UiPageTestKit::closePage(page);
	// A page file named after the notice under ui/notify replaces the default page. inventory_full
	// has no such file, so it keeps the default.
	m_kit.writeFile("ui/notify/special.uip", page.toXml());
	NotifyWindow const * const special = new NotifyWindow(CrcString("special"), nullptr, {});
	EXPECT_EQ(special->getPage()->getFileName(), CrcString("ui/notify/special.uip"));
	EXPECT_EQ(special->getText(), "A page of its own.");
	NotifyWindow const * const plain = new NotifyWindow(CrcString("inventory_full"), nullptr, {});
	EXPECT_EQ(plain->getPage()->getFileName(), CrcString(NotifyWindow::cms_defaultPageName));
}

TEST(NotifyWindowSubstitution, eachPairReplacesItsKeyOnceInTheTextAsItWas)
{
	struct Case
	{
		char const * name;
		std::string text;
		NotifyWindow::Substitutions pairs;
		std::string result;
	};
	// Pairs apply in order and each replaces every occurrence of its key. A value is not rescanned
	// for its own key: with %A%→%, "%A%A%" becomes "%" followed by "A%", giving "%A%". An empty
	// key is skipped, and braces in a value become parentheses. A later pair does see text
	// inserted by earlier ones, so %A%→%B% then %B%→b gives "b".
	Case const cases[] = {
		{"a key twice", "%A% and %A%", {{"%A%", "1"}}, "1 and 1"},
		{"a key that is not there", "plain", {{"%A%", "1"}}, "plain"},
		{"pairs in order", "%A%/%B%", {{"%A%", "x"}, {"%B%", "y"}}, "x/y"},
		{"a value holding its key", "<%A%>", {{"%A%", "(%A%)"}}, "<(%A%)>"},
		{"a value that forms the key with what follows", "%A%A%", {{"%A%", "%"}}, "%A%"},
		{"an empty key", "text", {{"", "never"}}, "text"},
		{"a value with markup", "Hello %NAME%", {{"%NAME%", "{#ff0000}Red"}}, "Hello (#ff0000)Red"},
		{"a later pair sees the earlier values", "%A%", {{"%A%", "%B%"}, {"%B%", "b"}}, "b"},
	};
	for (Case const & test : cases)
		EXPECT_EQ(NotifyWindow::substitute(test.text, test.pairs), test.result) << test.name;
}
