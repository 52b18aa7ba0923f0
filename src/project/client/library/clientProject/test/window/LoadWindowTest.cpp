/*
 * Tests IntroCutsceneWindow and LoadWindow. LoadFixture installs the image atlas list, a recording
 * cutscene implementation, a store table and a recording preloader, and repeats these installs
 * after each restart. openLoadWindow restarts with a web server configuration, builds a session
 * for an account and opens a LoadWindow with a fixed authentication message, and runLoading steps
 * frames until another window is on top. The intro tests check when the cutscene plays, whether it
 * is recorded per account and that the load window follows; the load tests check the web fetches,
 * the caption, time-outs, preloads, store products, music and the session handed to
 * SelectClusterWindow.
 */
#include "shared/window/IntroCutsceneWindow.h"
#include "shared/window/LoadWindow.h"

#include "shared/core/GameSettings.h"
#include "shared/game/DynamicData.h"
#include "shared/game/SessionCollaborators.h"
#include "shared/game/SessionEvents.h"
#include "shared/service/TrialpayInterface.h"
#include "shared/utility/AssetLoader.h"
#include "shared/window/NotifyWindow.h"
#include "shared/window/SelectClusterWindow.h"
#include "shared/network/UserAuthConnection.h"
#include "shared/window/GameWindowState.h"
#include "shared/utility/WearableImageAtlasTable.h"

#include "shared/player/CharacterCreationTable.h"
#include "shared/store/ItunesStore.h"

#include "../core/ClientGameConfigTestKit.h"
#include "../core/ProjectChainTestKit.h"
#include "WindowTestKit.h"

#include "shared/audio/SoundTemplateList.h"
#include "shared/clientEffect/ClientEffectObject.h"
#include "shared/cutscene/CutsceneWindow.h"
#include "shared/event/EventContext.h"
#include "shared/imageAtlas/ImageAtlasList.h"
#include "shared/math/Transform.h"
#include "shared/setup/SetupClientEngine.h"

#include "clientTestSupport/ClientEffectFiles.h"
#include "clientTestSupport/CutsceneFiles.h"
#include "clientTestSupport/NullClientData.h"
#include "clientTestSupport/RecordingClientEffectKinds.h"
#include "clientTestSupport/TestHttpResponder.h"
#include "starterDataKit/AudioKitFiles.h"
#include "testSupport/InjectedClock.h"
#include "testSupport/LoopbackPeer.h"

#include <map>

namespace LoadWindowTestNamespace
{
	using namespace WindowTestKit;

	// The host of the web server address makeSession gives the session, paired with the test's
	// port.
	uint32 const cs_loopback = 0x7f000001u;
	std::string const cs_news("Patch notes: the road is open.");
	std::string const cs_blurb("Welcome to the march.");

	// An id with every byte set to fill, so different fills give different accounts.
	UniqueId accountId(char const fill)
	{
		uint8 bytes[UniqueId::cms_size];
		memset(bytes, fill, sizeof(bytes));
		return UniqueId::fromBytes(bytes);
	}

	std::string text(UniqueId const & id)
	{
		return std::string(reinterpret_cast<char const *>(id.getBytes()), 16);
	}

	// A cutscene that plays until it is tapped: it takes every update meanwhile.
	class PlayingCutscene : public Window
	{
	public:
		PlayingCutscene() :
			Window("CutsceneWindow", 0)
		{
			// Adds itself to the stack on construction, which puts it on top.
			WindowManager::addWindow(this);
		}

		int handleEvent(WindowEvent & event) override
		{
			// Every event is consumed, so windows beneath get no updates while it plays; only a
			// touch end deletes it.
			return event.kind == WindowEvent::K_touchEnded ? A_delete | A_consumed : A_consumed;
		}
	};

	class RecordingCutscenes : public CutsceneWindow::Implementation
	{
	public:
		void open(CrcString const & cutsceneName) override
		{
			opened.push_back(cutsceneName.getStdString());
			new PlayingCutscene;
		}

		std::vector<std::string> opened;
	};

	class RecordingPreloader : public CharacterCreationTable::CreationDataPreloader
	{
	public:
		void preloadCreationData(int const index) override
		{
			preloaded.push_back(index);
		}

		std::vector<int> preloaded;
	};

	class LoadFixture : public WindowFixture
	{
	protected:
		void SetUp() override
		{
			WindowFixture::SetUp();
			prepare();
		}

		void TearDown() override
		{
			// Removes the windows and then clears the installed pointers to m_cutscenes and
			// m_preloader, which are fixture members, before the base tear-down.
			WindowManager::removeAllWindows();
			CutsceneWindow::install(nullptr);
			CharacterCreationTable::installCreationDataPreloader(nullptr);
			WindowFixture::TearDown();
		}

		// The engine's state after a start or restart.
		void prepare()
		{
			ImageAtlasList::install();
			CutsceneWindow::install(&m_cutscenes);
			// The store's table: two products offered, one retired.
			m_kit.writeFile(ItunesStore::cms_fileName, "item\tid\tenabled\tsubscription\textra\n"
				"item/gems_small.itm\tgems_small\t1\t0\t0\nitem/gems_large.itm\tgems_large\t1\t0\t0\nitem/retired.itm\tretired\t0\t0\t0\n");
			for (char const * const item : {"item/gems_small.itm", "item/gems_large.itm", "item/retired.itm"})
				m_kit.writeFile(item, "x");
			ItunesStore::install();
			CharacterCreationTable::installCreationDataPreloader(&m_preloader);
		}

		void restartWith(std::string const & configuration)
		{
			restart(configuration);
			// The installs are repeated after the restart.
			prepare();
		}

		// The intro's two settings, in the configuration file the game reads.
		void configureIntro(char const * const cutscene, bool const alwaysPlay)
		{
			// Writes the shared config file of version "0088", setting int8 19 to 1 or 0 from
			// alwaysPlay and string 106 to the cutscene name, then re-runs the chain so the game
			// reads it.
			m_kit.writeFile(ClientGameConfigTestKit::cms_sharedName, ClientGameConfigTestKit::makeSharedFile(ClientGameConfigTestKit::makeFullLists(), "0088", {{19, static_cast<int8>(alwaysPlay ? 1 : 0)}}, {{106, cutscene}}).toIff());
			runProjectInitializeChain();
		}

		std::shared_ptr<DynamicData> makeSession(UniqueId const & account, uint16 const webPort)
		{
			// The session shares m_sessionContext, and the account id is set by firing the event
			// on that context.
			std::shared_ptr<DynamicData> const session = std::make_shared<DynamicData>(m_sessionContext);
			SetAccountIdEvent::get().fire(*m_sessionContext, account);
			session->setWebServerAddress(NetworkAddress(cs_loopback, webPort));
			return session;
		}

		UserAuthenticateSuccessMessage_0001 message() const
		{
			// The 62020 here is the number that appears in the web paths the loading fetches; the
			// one cluster, "east" with status 2, is what the cluster window lists.
			return UserAuthenticateSuccessMessage_0001(62020, 7, {}, accountId('a'), {AuthCluster{"east", 2, {}}}, true);
		}

		static std::string topName()
		{
			Window const * const top = WindowManager::getTopWindow();
			// Empty when the stack has no windows.
			return top ? top->getName() : std::string();
		}

		static void frame()
		{
			WindowManager::alter(0.01f);
		}

		static void tap()
		{
			// A tap is a touch begin then a touch end, and the end deletes a PlayingCutscene.
			WindowEvent event;
			event.kind = WindowEvent::K_touchBegan;
			WindowManager::handleEvent(event);
			event.kind = WindowEvent::K_touchEnded;
			WindowManager::handleEvent(event);
		}

		static bool hasWindow(std::string const & name)
		{
			for (Window const * window = WindowManager::getTopWindow(); window; window = window->getNext())
				if (name == window->getName())
					return true;
			return false;
		}

		static LoadWindow & loadWindow()
		{
			// Only valid while a LoadWindow is on top.
			return static_cast<LoadWindow &>(*WindowManager::getTopWindow());
		}

		static std::string caption()
		{
			return loadWindow().getString(CrcString("load|caption"));
		}

		// The loading screen's web server answers its own paths and nothing else.
		static std::string webConfiguration(uint16 const webPort)
		{
			// Configuration text read at restart.
			return "[ClientProject/GameWindow]\nwebServerAddress=127.0.0.1\nwebServerPort=" + std::to_string(webPort) + "\n";
		}

		// A load window over a web server at that port, for an account of that byte.
		LoadWindow & openLoadWindow(uint16 const webPort, char const account = 'a', std::function<void()> const & installs = [] {})
		{
			// Restart first so that the installs, the session and the window all sit on the fresh
			// engine.
			restartWith(webConfiguration(webPort));
			installs();
			m_session = makeSession(accountId(account), webPort);
			new LoadWindow(m_session, nullptr, message());
			return loadWindow();
		}

		// Frames until the cluster window follows, each after a look at the window.
		bool runLoading(std::function<void(LoadWindow &)> const & look = [](LoadWindow &) {})
		{
			// look sees the load window before each frame, while it is still on top.
			return pumpUntil([] { return topName() != "LoadWindow"; }, [&] {
				look(loadWindow());
				frame();
			}, 20000);
		}

		RecordingCutscenes m_cutscenes;
		std::shared_ptr<DynamicData> m_session;
		RecordingPreloader m_preloader;
		// The event context every session from makeSession shares.
		std::shared_ptr<LocalEventContext> m_sessionContext = std::make_shared<LocalEventContext>();
	};
}

using namespace LoadWindowTestNamespace;

TEST_F(LoadFixture, withoutAnIntroTheLoadWindowFollowsAtTheNextUpdate)
{
	std::shared_ptr<DynamicData> const session = makeSession(accountId('a'), LoopbackServer::findRefusingPort());
	IntroCutsceneWindow * const intro = new IntroCutsceneWindow(session, nullptr, message());
	// With no intro configured, the intro window starts at once and opens the load window at the
	// next update.
	EXPECT_TRUE(intro->isStarted());
	EXPECT_EQ(topName(), "IntroCutsceneWindow");
	frame();
	ASSERT_EQ(topName(), "LoadWindow");
	EXPECT_TRUE(m_cutscenes.opened.empty());
	// Nothing was played, so nothing is recorded.
	EXPECT_FALSE(GameWindow::hasViewedIntroMovie(accountId('a')));
}

TEST_F(LoadFixture, anOpenNoticeHoldsTheIntroBackUntilItIsGone)
{
	configureIntro("cutscene/intro.cut", false);
	std::shared_ptr<DynamicData> const session = makeSession(accountId('a'), LoopbackServer::findRefusingPort());
	// The notice is opened before the intro, which holds the intro back.
	NotifyWindow * const notice = new NotifyWindow(CrcString("disconnect"), nullptr, {});
	IntroCutsceneWindow * const intro = new IntroCutsceneWindow(session, nullptr, message());
	EXPECT_FALSE(intro->isStarted());
	frame();
	EXPECT_FALSE(intro->isStarted());
	EXPECT_TRUE(m_cutscenes.opened.empty());
	EXPECT_FALSE(hasWindow("LoadWindow"));

	// The notice goes at the update after its button; the intro starts at the one after.
	notice->processUiEvent(CrcString("notify|Ok"), 1.0f);
	frame();
	EXPECT_FALSE(NotifyWindow::isOpen());
	EXPECT_FALSE(intro->isStarted());
	frame();
	EXPECT_TRUE(intro->isStarted());
	EXPECT_EQ(m_cutscenes.opened, (std::vector<std::string>{"cutscene/intro.cut"}));
}

TEST_F(LoadFixture, theIntroPlaysOncePerAccountUnlessItAlwaysPlays)
{
	struct Case
	{
		bool alwaysPlay;
		bool seenBefore;
		bool plays;
	};
	// The intro plays unless it was seen before and does not always play.
	Case const cases[] = {
		{false, false, true},
		{false, true, false},
		{true, true, true},
		{true, false, true},
	};
	char fill = 'a';
	for (Case const & c : cases)
	{
		SCOPED_TRACE(std::to_string(c.alwaysPlay) + std::to_string(c.seenBefore));
		configureIntro("cutscene/intro.cut", c.alwaysPlay);
		// The pre-increment gives each case a fresh account, 'b' to 'e'.
		UniqueId const account = accountId(++fill);
		if (c.seenBefore)
			GameWindow::setViewedIntroMovie(account);
		m_cutscenes.opened.clear();
		int const saves = GameWindow::getPreferencesSaveCount();
		new IntroCutsceneWindow(makeSession(account, LoopbackServer::findRefusingPort()), nullptr, message());
		EXPECT_EQ(m_cutscenes.opened.size(), c.plays ? 1u : 0u);
		// The account is marked as having seen it either way, but the preferences are saved only
		// when it plays.
		EXPECT_TRUE(GameWindow::hasViewedIntroMovie(account));
		EXPECT_EQ(GameWindow::getPreferencesSaveCount(), saves + (c.plays ? 1 : 0));
		WindowManager::removeAllWindows();
	}
}

TEST_F(LoadFixture, theLoadWindowOpensOnlyAfterTheCutsceneWhichATapEnds)
{
	configureIntro("cutscene/intro.cut", false);
	new IntroCutsceneWindow(makeSession(accountId('a'), LoopbackServer::findRefusingPort()), nullptr, message());
	// The recording implementation put a PlayingCutscene on top.
	ASSERT_EQ(topName(), "CutsceneWindow");
	// The cutscene consumes these updates, so the load window cannot open yet.
	for (int i = 0; i < 5; ++i)
		frame();
	EXPECT_FALSE(hasWindow("LoadWindow"));
	tap();
	// The tap deletes the cutscene and leaves the intro window on top, which opens the load window
	// at the next update.
	EXPECT_EQ(topName(), "IntroCutsceneWindow");
	frame();
	EXPECT_EQ(topName(), "LoadWindow");
}

TEST_F(LoadFixture, theConfiguredIntroPlaysInItsWindowForItsLengthAndTheLoadWindowFollows)
{
	// The game's own cutscene window, over a cutscene of the kit lasting a second and a half
	// and cleared to a colour of its own.
	CutsceneWindow::install(nullptr);
	CutsceneFiles::Canvas canvas;
	canvas.clearColor = 0xff123456u;
	m_kit.writeFile("cutscene/intro.cut", CutsceneFiles::lasting(1.5f, canvas));
	SetupClientEngine::installCutscenes();
	InitializeChain::run();
	configureIntro("cutscene/intro.cut", false);
	new IntroCutsceneWindow(makeSession(accountId('a'), LoopbackServer::findRefusingPort()), nullptr, message());
	ASSERT_EQ(topName(), "CutsceneWindow");
	m_renderer->clearCalls();
	WindowManager::draw(Graphics::getRenderInterface());
	// The clear call carries the canvas colour ff123456.
	EXPECT_EQ(m_renderer->getCalls("clearViewport"), std::vector<std::string>{"clearViewport 1 ff123456 1 1 1 0"});

	// At exactly its length it still plays; the next update ends it and goes on to the intro
	// window, which opens the loading window.
	for (int i = 0; i < 3; ++i)
	{
		// 3 x 0.5 s reaches exactly the 1.5 s length, and the cutscene is still on top.
		WindowManager::alter(0.5f);
		EXPECT_EQ(topName(), "CutsceneWindow") << i;
	}
	WindowManager::alter(0.5f);
	EXPECT_EQ(topName(), "LoadWindow");
	EXPECT_FALSE(hasWindow("CutsceneWindow"));
	// The recorder was replaced by the null install, so it saw nothing.
	EXPECT_TRUE(m_cutscenes.opened.empty());
}

// A new sign-in plays the effects played once per session again.
TEST_F(LoadFixture, theLoadWindowPlaysTheOncePerSessionEffectsAgain)
{
	ClientEffectFiles::Effect perSession;
	perSession.oncePerSession = true;
	m_kit.writeFile("clienteffect/hello.cef", ClientEffectFiles::makeFile(perSession).toIff());
	std::shared_ptr<NullClientData> const data = std::make_shared<NullClientData>();
	// True when an effect object was created; a once-per-session effect is refused at its second
	// play.
	auto plays = [&data] { return ClientEffectObject::create(data, CrcString("clienteffect/hello.cef"), Transform::identity, nullptr) != nullptr; };
	// Before the load window opens, the effect plays once and is then refused.
	openLoadWindow(LoopbackServer::findRefusingPort(), 'a', [&plays] {
		RecordingClientEffectKinds::installClientEffects();
		EXPECT_TRUE(plays());
		EXPECT_FALSE(plays());
	});
	// After the load window opens, it plays once again.
	EXPECT_TRUE(plays());
	EXPECT_FALSE(plays());
}

TEST_F(LoadFixture, theNewsAndBlurbReachTheWebServerAndTheClusterWindowGetsTheSameSession)
{
	TestHttpResponder web({{"/quillmarch/62020/blurb.txt", cs_blurb}, {"/quillmarch/62020/news.txt", cs_news}}, 2);
	LoadWindow & load = openLoadWindow(web.getPort(), 'n');
	std::shared_ptr<GameSettings> const staticData = load.getStaticData();
	ASSERT_NE(staticData, nullptr);
	ASSERT_TRUE(runLoading());
	std::vector<std::string> const requests = web.finish();

	ASSERT_EQ(requests.size(), 2u);
	// rfind from position 0 is a starts-with check: an HTTP/1.0 GET of that path with the game's
	// Host header.
	EXPECT_EQ(requests[0].rfind("GET /quillmarch/62020/blurb.txt HTTP/1.0\r\nHost: " + GameWindow::getWebServerAddress() + "\r\n", 0), 0u) << requests[0];
	EXPECT_EQ(requests[1].rfind("GET /quillmarch/62020/news.txt HTTP/1.0\r\nHost: " + GameWindow::getWebServerAddress() + "\r\n", 0), 0u) << requests[1];
	EXPECT_EQ(GameWindow::getBlurb(), cs_blurb);
	EXPECT_EQ(GameWindow::getNews(), cs_news);
	EXPECT_TRUE(GameWindow::hasUnreadNews());

	ASSERT_EQ(topName(), "SelectClusterWindow");
	SelectClusterWindow const & clusters = static_cast<SelectClusterWindow const &>(*WindowManager::getTopWindow());
	// The cluster window holds the same session and settings objects as the load window.
	EXPECT_EQ(clusters.getSession(), m_session);
	EXPECT_EQ(clusters.getStaticData(), staticData);
	// The login server's answer came along: its cluster is listed.
	ASSERT_FALSE(clusters.getClusters().empty());
	EXPECT_EQ(clusters.getClusters().front().info->name, CrcString("east"));
	EXPECT_EQ(clusters.getClusters().front().status, 2);
	// The record went to the session model, and its waiting page was fetched.
	EXPECT_EQ(m_session->getTargetBoxPadding(), staticData->getTargetBoxPadding());
	EXPECT_NE(staticData->getWaitingPage(), nullptr);
	// The offer wall knows the account, without braces.
	EXPECT_EQ(TrialpayInterface::getUserId(), accountId('n').getString(false));
}

// The settings the loading fetched bring the kit's waiting page: the cluster window draws it
// over its own page while the choice is under way, and not before.
TEST_F(LoadFixture, theClusterWindowDrawsTheWaitingPageOverItsPageWhileTheChoiceIsUnderWay)
{
	TestHttpResponder web({{"/quillmarch/62020/blurb.txt", cs_blurb}, {"/quillmarch/62020/news.txt", cs_news}}, 2);
	std::shared_ptr<GameSettings> const staticData = openLoadWindow(web.getPort()).getStaticData();
	ASSERT_TRUE(runLoading());
	web.finish();
	ASSERT_NE(staticData->getWaitingPage(), nullptr);
	WindowManager::removeAllWindows();
	// A fresh cluster window with its own login connection, on the settings the loading fetched.
	std::shared_ptr<UserAuthConnection> const login = std::make_shared<UserAuthConnection>(m_session);
	SelectClusterWindow * const clusters = new SelectClusterWindow(staticData, m_session, login, UserAuthenticateSuccessMessage_0001(62020, 7, {}, accountId('a'), {AuthCluster{"north", 0, {}}}, true));

	// The vertex count of each draw call, enough to compare what was drawn before and after.
	auto const drawn = [this] {
		m_renderer->clearDraws();
		WindowManager::draw(Graphics::getRenderInterface());
		std::vector<size_t> vertexCounts;
		for (RecordingRenderer::Draw const & draw : m_renderer->getDraws())
			vertexCounts.push_back(draw.vertices.size());
		return vertexCounts;
	};
	std::vector<size_t> const before = drawn();
	ASSERT_FALSE(before.empty());
	clusters->processUiEvent(CrcString("selectCluster|Continue"), 0.0f);
	ASSERT_TRUE(clusters->isWaiting());
	std::vector<size_t> const waiting = drawn();
	// The cluster page as before, then the waiting page's text on top.
	ASSERT_GT(waiting.size(), before.size());
	// The first draws match the earlier ones, so the cluster page is drawn unchanged beneath the
	// waiting page.
	EXPECT_EQ(std::vector<size_t>(waiting.begin(), waiting.begin() + static_cast<std::ptrdiff_t>(before.size())), before);
	WindowManager::removeAllWindows();
}

TEST_F(LoadFixture, theCaptionIsATipByTheRatioUnlessTheFrontRequestPutsItsOwnFirst)
{
	TestHttpResponder web({{"/quillmarch/62020/blurb.txt", cs_blurb}, {"/quillmarch/62020/news.txt", cs_news}}, 2);
	LoadWindow & load = openLoadWindow(web.getPort());
	std::vector<std::string> const & tips = load.getStaticData()->getLoadingTips();
	ASSERT_TRUE(load.getStaticData()->hasLoadingTips());
	ASSERT_EQ(tips.size(), 3u);
	std::set<std::string> seen;
	ASSERT_TRUE(runLoading([&](LoadWindow & window) {
		float const ratio = window.getFloat(CrcString("load|completionRatio"));
		std::string const shown = window.getString(CrcString("load|caption"));
		std::string const & front = window.getLoader().getCaption();
		seen.insert(shown);
		// A fetch caption is shown as it is, another front caption with priority shows nothing,
		// and otherwise the ratio picks the tip: 0.7 gives tips[1], and 1.0 gives tips[2].
		if (front == "Fetching blurb..." || front == "Fetching news...")
			EXPECT_EQ(shown, front);
		else if (window.getLoader().hasPriorityCaption())
			EXPECT_EQ(shown, "") << "the final request";
		else if (ratio < 0.5f)
			EXPECT_EQ(shown, tips[0]) << ratio;
		else if (ratio < 1.0f)
			EXPECT_EQ(shown, tips[1]) << ratio;
		else
			EXPECT_EQ(shown, tips[2]);
	}));
	// All three tips, both fetch captions and the empty one each turned up.
	EXPECT_EQ(seen, (std::set<std::string>{tips[0], tips[1], tips[2], "Fetching blurb...", "Fetching news...", ""}));
}

TEST_F(LoadFixture, aWebServerThatNeverAnswersHoldsTheLoadingOnlyUntilTheStreamGivesUp)
{
	// Time is injected, so the stream's limit is reached only when the test moves the clock.
	InjectedClock clock;
	// Takes the connection and never answers.
	LoopbackServer silent;
	GameWindow::setNews("");
	LoadWindow & load = openLoadWindow(silent.getPort());
	ASSERT_TRUE(pumpUntil([&] { return load.getLoader().getCaption() == "Fetching blurb..."; }, &frame));
	// Without the clock moving, 50 frames leave the loading on the blurb.
	for (int i = 0; i < 50; ++i)
		frame();
	EXPECT_EQ(load.getLoader().getCaption(), "Fetching blurb...");
	// 10.5 s is enough to pass the blurb stream's limit.
	clock.advanceSeconds(10.5);
	// Each text's stream is made, and its limit counted, when the loading comes to it.
	ASSERT_TRUE(pumpUntil([&] { return load.getLoader().getCaption() == "Fetching news..."; }, &frame));
	frame();
	clock.advanceSeconds(10.5);
	ASSERT_TRUE(runLoading());
	EXPECT_EQ(topName(), "SelectClusterWindow");
	// News was set to empty before, and a failed fetch leaves it empty and not unread.
	EXPECT_EQ(GameWindow::getNews(), "");
	EXPECT_FALSE(GameWindow::hasUnreadNews());
}

TEST_F(LoadFixture, thePreloadsRunFirstHighestIndexFirstAndTheStoreAsksForTheEnabledProducts)
{
	DataFileBuilder atlases;
	// Three wearable atlases, listed in the order c, a, b.
	atlases.form("WIAT").chunk("0000").str("imageatlas/wear_c.iat").str("imageatlas/wear_a.iat").str("imageatlas/wear_b.iat").end().end();
	m_kit.writeFile(WearableImageAtlasTable::cms_fileName, atlases.toIff());
	openLoadWindow(LoopbackServer::findRefusingPort(), 'a', [] { WearableImageAtlasTable::install(); });
	// A music track playing from before, which the loading's end silences.
	GameWindow::setPrimaryTrack(SoundTemplateList::fetch(CrcString("sound/defaultsound.snd")));
	// Only warnings made after the window opened are counted.
	size_t const warningsBefore = m_errors.warnings().size();

	std::vector<std::string> preloaded;
	ASSERT_TRUE(pumpUntil([&] { return !m_platform.requestedProducts.empty(); }, [&] {
		frame();
	}));
	// Collects, in order, the atlas named by each new warning.
	for (size_t i = warningsBefore; i < m_errors.warnings().size(); ++i)
		for (char const * const name : {"wear_a", "wear_b", "wear_c"})
			if (m_errors.warnings()[i].find(name) != std::string::npos)
				preloaded.push_back(name);
	EXPECT_EQ(preloaded, (std::vector<std::string>{"wear_c", "wear_b", "wear_a"}));
	// Only the two enabled products are asked for.
	EXPECT_EQ(m_platform.requestedProducts, (std::set<std::string>{"gems_large", "gems_small"}));

	// Stands in for the platform answering with prices.
	m_platform.productsCallback(ClientBridge::ProductPrices{{"gems_small", "$1"}, {"gems_large", "$5"}});
	EXPECT_TRUE(ItunesStore::isReady());
	ASSERT_EQ(ItunesStore::getProductCount(), 2);
	EXPECT_EQ(ItunesStore::getPriceTextForProduct("gems_large"), "$5");
	EXPECT_NE(std::find(m_errors.informations().begin(), m_errors.informations().end(), std::string("store update complete (2 products available)")), m_errors.informations().end());

	// The kit's front-end music.
	ASSERT_TRUE(runLoading());
	// When the loading ends, the primary track is the kit's front-end music and no longer the
	// earlier one.
	ASSERT_NE(GameWindowState::get().primaryTrack->getSoundTemplate(), nullptr);
	EXPECT_EQ(GameWindowState::get().primaryTrack->getSoundTemplate()->getFileName().getStdString(), AudioKitFiles::cms_frontEndMusicName);
}

TEST_F(LoadFixture, anAccountIdOfZeroBytesStillReachesTheOfferWall)
{
	openLoadWindow(LoopbackServer::findRefusingPort(), 0);
	ASSERT_TRUE(runLoading());
	EXPECT_EQ(TrialpayInterface::getUserId(), "00000000-0000-0000-0000-000000000000");
}
