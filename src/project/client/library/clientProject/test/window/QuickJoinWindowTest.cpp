/*
 * Tests the quick-join window against a session connected to a loopback zone server. Each test
 * opens the window with a kind number and an argument, then reads the join frames the server
 * received. It fires join answers through GameJoinResponseEvent as if the server had sent them,
 * and advances the window manager in short steps to see which window ends up on top. A second
 * fixture draws into a recording renderer with boundary controls installed, to check which page
 * the window shows and which page takes input.
 */
#include "shared/window/lobby/QuickJoinWindow.h"

#include "shared/window/NotifyWindow.h"

#include "shared/message/DungeonMessages.h"

#include "shared/core/Crc.h"
#include "shared/core/GameSettings.h"
#include "shared/utility/AssetLoader.h"

#include "shared/data/DataFileReadInterface.h"
#include "shared/graphics/Graphics.h"
#include "shared/userInterface/BoundaryUiControl.h"
#include "shared/userInterface/UiControlFactory.h"

#include "clientTestSupport/GameSettingsFile.h"

#include "HostedHelpersTestKit.h"
#include "LobbyWindowsTestKit.h"
#include "WorldViewSessionFixture.h"

#include <string>
#include <vector>

// The quick-join window over a session connected to a loopback zone server with its player.
namespace QuickJoinWindowTestNamespace
{
	class QuickJoinWindowTest : public WorldViewSessionFixtureNamespace::WorldViewSessionFixture
	{
	protected:
		void SetUp() override
		{
			WorldViewSessionFixture::SetUp();
			LobbyWindowsTestKit::writeNoticesAndPages(m_data);
			makePlayer();
		}

		QuickJoinWindow & open(int32 const kind, std::string const & argument)
		{
			// Building the window is enough to send its request: the first test reads the frame
			// right after this call, without stepping.
			m_join = new QuickJoinWindow(nullptr, m_model, kind, argument);
			return *m_join;
		}

		void answer(uint32 const result)
		{
			// Result 0 acts as an accepted join in these tests, and the CRC of "join_refused" acts
			// as a refusal.
			GameJoinResponseEvent::get().fire(*m_session, GameJoinResponseMessage(result, {}));
		}

		// The join requests sent since the last look.
		std::vector<WireFrame> requests()
		{
			std::vector<WireFrame> frames;
			// Other frames the server got are dropped, so unrelated traffic does not change the
			// counts the tests compare.
			for (WireFrame const & frame : received())
				for (char const * const name : {"QuickJoinSpecificDungeon", "QuickJoinArena", "JoinDungeon", "EnterTowne"})
					if (frame.type == wireTypeId(name))
						frames.push_back(frame);
			return frames;
		}

		static void step()
		{
			// The top window changes only on a step, so tests step after firing an answer before
			// they look at topName().
			WindowManager::alter(0.01f);
		}

		QuickJoinWindow * m_join = nullptr;
	};

	// Sixteen zero bytes, the id field that the JoinDungeon payload carries for kinds 3 and 7.
	std::string const cs_quickJoinNullId(16, '\0');

	// Notes the marks of the pages asked about, which stay hidden.
	class QuickJoinPageMarks : public UiParameterInterfaceHelper
	{
	public:
		bool getBoolean(CrcString const & label, bool & out) override
		{
			// Only labels under the quickJoinTest| prefix are claimed; any other label returns
			// false and is left unanswered here.
			if (!label.getStdString().starts_with("quickJoinTest|"))
				return false;
			asked.push_back(label.getStdString());
			// Answering false keeps the marked control hidden while still recording that its page
			// was consulted.
			out = false;
			return true;
		}

		std::vector<std::string> asked;
	};

	// A page of the screen's size whose one control is shown by the mark.
	std::string makeQuickJoinMarkedPage(char const * const mark)
	{
		DataFileBuilder page;
		UiPageTestKit::openPage(page, 480, 320, "");
		UiPageTestKit::emptyKindForm(page, "BNDC");
		UiPageTestKit::openCommon(page, UiPageTestKit::Common("Mark").size(480, 320));
		// The control's VEXP form holds the mark as its label, so any pass over this page asks the
		// helper about that mark.
		page.form("VEXP").chunk("LABL").str(mark).end().end();
		UiPageTestKit::closeCommon(page);
		UiPageTestKit::closePage(page);
		return page.toXml();
	}

	// The window drawn into a recording renderer.
	class QuickJoinWindowDrawTest : public WorldViewSessionFixtureNamespace::RecordingGraphicsFixture<QuickJoinWindowTest>
	{
	protected:
		void beforeModel() override
		{
			RecordingGraphicsFixture::beforeModel();
			// The pages' boundary controls.
			if (!UiControlFactory::isInstalled())
				UiControlFactory::install();
			BoundaryUiControl::install();
		}
	};
}

using namespace QuickJoinWindowTestNamespace;

TEST_F(QuickJoinWindowTest, eachKindSendsItsOneRequestAtOnce)
{
	struct Case
	{
		int32 kind;
		char const * argument;
		char const * wireName;
		std::string payload;
	};
	uint32 const dungeonA = Crc::calculate("dungeonA");
	// Kind 0 hashes "dungeon:start" into two CRCs and ignores anything after a second colon. A
	// bare name gives 0 as the second value, and an empty argument gives two zeros. Kinds 1 and 2
	// send QuickJoinArena with 4 and 1 whatever the argument. Kinds 3 and 7 send JoinDungeon with
	// empty strings and the null id.
	for (Case const & c : {Case{0, "dungeonA", "QuickJoinSpecificDungeon", WireBuilder().u32(dungeonA).u32(0).bytes()},
			 Case{0, "dungeonA:start", "QuickJoinSpecificDungeon", WireBuilder().u32(dungeonA).u32(Crc::calculate("start")).bytes()},
			 Case{0, "dungeonA:start:more", "QuickJoinSpecificDungeon", WireBuilder().u32(dungeonA).u32(Crc::calculate("start")).bytes()},
			 Case{0, "", "QuickJoinSpecificDungeon", WireBuilder().u32(0).u32(0).bytes()},
			 Case{1, "ignored", "QuickJoinArena", WireBuilder().u32(4).u32(0).bytes()},
			 Case{2, "", "QuickJoinArena", WireBuilder().u32(1).u32(0).bytes()},
			 Case{3, "", "JoinDungeon", WireBuilder().str("").raw(cs_quickJoinNullId).str("").bytes()},
			 Case{7, "dungeonA", "JoinDungeon", WireBuilder().str("").raw(cs_quickJoinNullId).str("").bytes()}})
	{
		SCOPED_TRACE(std::to_string(c.kind) + " " + c.argument);
		// Clearing the windows between cases means topName() sees only this case's window.
		WindowManager::removeAllWindows();
		open(c.kind, c.argument);
		std::vector<WireFrame> const frames = requests();
		ASSERT_EQ(frames.size(), 1u);
		EXPECT_EQ(frames[0].type, wireTypeId(c.wireName));
		EXPECT_EQ(frames[0].payload, c.payload);
		// Frames go on; no second request follows.
		step();
		EXPECT_TRUE(requests().empty());
		EXPECT_EQ(topName(), "QuickJoinWindow");
	}
}

TEST_F(QuickJoinWindowTest, aRefusalAsksForTheLastTownWhoseEntryOpensTheGameWindow)
{
	// "highlands" is the value the EnterTowne payload must carry once the join is refused.
	GameWindow::setLastMapCategory("highlands");
	QuickJoinWindow & join = open(3, "");
	// Draining the initial JoinDungeon leaves only the fallback for requests() to find.
	drain();
	answer(Crc::calculate("join_refused"));
	EXPECT_TRUE(join.isTownFallbackSent());
	std::vector<WireFrame> const frames = requests();
	ASSERT_EQ(frames.size(), 1u);
	EXPECT_EQ(frames[0].type, wireTypeId("EnterTowne"));
	EXPECT_EQ(frames[0].payload, WireBuilder().str("highlands").bytes());
	step();
	EXPECT_EQ(topName(), "QuickJoinWindow");
	// The town's answer 0 starts the move to the game window; the step that follows shows it on
	// top.
	answer(0);
	// An answer while it leaves is ignored.
	answer(Crc::calculate("join_refused"));
	step();
	EXPECT_EQ(topName(), "LobbyGameWindow");
}

TEST_F(QuickJoinWindowTest, aSecondRefusalShowsItsNoticeThenTheLobby)
{
	// The first refusal sends the town fallback; the second is not retried and ends in the "No
	// room." notice, followed by the lobby.
	open(0, "dungeonA");
	answer(Crc::calculate("join_refused"));
	answer(Crc::calculate("join_refused"));
	step();
	ASSERT_EQ(topName(), "NotifyWindow");
	NotifyWindow const & notice = static_cast<NotifyWindow const &>(*WindowManager::getTopWindow());
	EXPECT_EQ(notice.getText(), "No room.");
	ASSERT_TRUE(notice.getFollowUpWindow());
	EXPECT_STREQ(notice.getFollowUpWindow()->getName(), "LobbyMainWindow");
	// The town was asked for once.
	std::vector<WireFrame> towns;
	for (WireFrame const & frame : received())
		if (frame.type == wireTypeId("EnterTowne"))
			towns.push_back(frame);
	EXPECT_EQ(towns.size(), 1u);
}

TEST_F(QuickJoinWindowTest, aLostConnectionShowsTheDisconnectNoticeThenTheSignIn)
{
	open(1, "");
	// Dropping the peer closes the connection; the notice can take several steps to appear, hence
	// the pump.
	m_peer.reset();
	ASSERT_TRUE(pumpUntil([&] { return topName() == "NotifyWindow"; }, &step));
	NotifyWindow const & notice = static_cast<NotifyWindow const &>(*WindowManager::getTopWindow());
	EXPECT_EQ(notice.getText(), "Connection lost.");
	ASSERT_TRUE(notice.getFollowUpWindow());
	EXPECT_STREQ(notice.getFollowUpWindow()->getName(), "AccountWindow");
}

TEST_F(QuickJoinWindowDrawTest, itShowsAndOffersInputToTheSettingsDefaultPageNotTheWaitingPage)
{
	m_data.writeFile("ui/quick_waiting.uip", makeQuickJoinMarkedPage("quickJoinTest|waitingPage"));
	m_data.writeFile("ui/quick_default.uip", makeQuickJoinMarkedPage("quickJoinTest|defaultPage"));
	// The settings name the waiting page and, as the last page argument, the default page. Each
	// page carries its own mark, so the helper's record shows which one the window used.
	std::string const bytes = GameSettingsFile::makeWithPages(0, false, {}, 0, {}, {}, GameSettingsFile::Joystick(), "ui/quick_waiting.uip", "", "ui/quick_default.uip");
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory(GameSettings::cms_fileName, bytes.data(), static_cast<int32>(bytes.size()));
	AssetLoader loader;
	std::shared_ptr<GameSettings> const settings = std::make_shared<GameSettings>(*reader, loader);
	// The settings load their pages through the loader; running every pending request makes both
	// pages ready before they are compared.
	while (loader.getNumberOfPendingRequests() > 0)
		loader.processNextRequest();
	// The two pages must differ, or the check below could not tell them apart.
	ASSERT_NE(settings->getWaitingPage(), settings->getSecondUiPage());

	// Unlike open(), this passes real settings, so the window builds its pages from them.
	QuickJoinWindow & window = *new QuickJoinWindow(settings, m_model, 3, "");
	std::shared_ptr<QuickJoinPageMarks> const marks = std::make_shared<QuickJoinPageMarks>();
	window.addHelper(marks);
	WindowEvent touch;
	touch.kind = WindowEvent::K_touchBegan;
	touch.x = 240;
	// The touch lands at the centre of the 480 by 320 page, inside the marked control.
	touch.y = 160;
	window.handleEvent(touch);
	EXPECT_EQ(marks->asked, std::vector<std::string>{"quickJoinTest|defaultPage"});
	// Clearing the record lets the draw pass be checked apart from the input pass.
	marks->asked.clear();
	window.draw(Graphics::getRenderInterface());
	EXPECT_EQ(marks->asked, std::vector<std::string>{"quickJoinTest|defaultPage"});
}

TEST_F(QuickJoinWindowTest, itsOneHelperAnswersTheWaitingPagesTip)
{
	using namespace HostedHelpersTestKit;
	// Exactly one helper, the waiting page's, is expected.
	expectHosted(open(3, ""), {wait()});
}
