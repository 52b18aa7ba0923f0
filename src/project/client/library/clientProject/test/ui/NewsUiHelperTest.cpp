// The news page's helper: the shipped lists, and their download from a game web server on
// 127.0.0.1 whose answers the tests set, with the look-up's addresses, rounds, refusals and
// bad tables, and the events a downloaded row may fire.
#include "WebServerHostKit.h"

#include "../core/ClientGameConfigTestKit.h"

#include "shared/ui/NewsUiHelper.h"
#include "shared/ui/table/CaptionedIconTable.h"
#include "shared/window/WebServerRequests.h"

#include "shared/network/AsyncDnsResolver.h"
#include "shared/random/Random.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace NewsUiHelperTestNamespace
{
	using namespace WebServerHostKitNamespace;

	// The look-up answers cs_servingAddress by default; the tests also pass an empty list or add
	// cs_refusingAddress.
	char const * const cs_newsHost = "news.test";
	uint32 const cs_servingAddress = 0x7F000001u;
	// Nothing listens there: the test servers take 127.0.0.1 only.
	uint32 const cs_refusingAddress = 0x7F000002u;
	// The download paths of the two news tables; one test checks makePath against the game path.
	std::string const cs_gamePath = "/quillmarch/62020/captionedicontable/news/game.cit";
	std::string const cs_companyPath = "/quillmarch/62020/captionedicontable/news/company.cit";

	// A plain function cannot capture state, so start() fills this static list before it installs
	// lookUpNews.
	inline std::vector<uint32> & newsAddresses()
	{
		static std::vector<uint32> s_addresses;
		return s_addresses;
	}

	// Only the news host gets addresses; any other name leaves result as it was.
	inline void lookUpNews(std::string const & hostName, AsyncDnsResolver::Result & result)
	{
		if (hostName == cs_newsHost)
			result.ipv4Addresses = newsAddresses();
	}

	// One news row. An empty event means that activating the row only selects it.
	struct Row
	{
		char const * key;
		char const * caption;
		std::string event;
	};

	std::string makeTable(std::vector<Row> const & rows)
	{
		DataFileBuilder table;
		table.form("CITB").form("0001");
		for (Row const & row : rows)
			table.chunk("DATA").str(row.key).str("").str(row.caption).str(row.event).str("").end();
		table.end().end();
		return table.toIff();
	}

	// Three rows, one each for a link, a purchase and a status page switch. Only the first and
	// third may fire once downloaded.
	std::string const cs_downloadedGame = makeTable({{"a", "Patch notes", "url|https://news.test/patch"}, {"b", "Sale", "status|PurchasePlatinum_500"}, {"c", "Guild page", "status|SwitchToStatusPage_guild"}});
	std::string const cs_downloadedCompany = makeTable({{"z", "Hiring", ""}});

	struct HostEvents
	{
		std::vector<std::pair<std::string, float>> received;
		void onEvent(CrcString const & label, float const value) { received.emplace_back(label.getStdString(), value); }
	};

	// The shipped tables (two game rows, one company row), the news switch and a web server
	// whose answers the test sets before the engine reads the configuration.
	class NewsFixture : public UiHelperHostFixture
	{
	protected:
		std::string getExtraConfiguration() const override
		{
			// Read during the base set-up, so m_port must already be set by start().
			return std::string("[ClientProject/GameWindow]\nwebServerAddress=") + cs_newsHost + "\nwebServerPort=" + std::to_string(m_port) + "\n";
		}

		void start(bool const newsOn, std::unique_ptr<TestHttpResponder> web = nullptr, std::vector<uint32> const & addresses = {cs_servingAddress})
		{
			m_web = std::move(web);
			// Without a server, the port is one that refuses connections, so the configuration
			// always names some port.
			m_port = m_web ? m_web->getPort() : LoopbackServer::findRefusingPort();
			newsAddresses() = addresses;
			AsyncDnsResolver::setLookUpFunction(&lookUpNews);
			// The configuration's text fields are all written as empty strings. The integer entry
			// 13 carries the news switch.
			std::map<int, std::string> texts = {{123, ""}, {124, ""}};
			for (int field = 73; field <= 78; ++field)
				texts[field] = "";
			for (int field = 132; field <= 135; ++field)
				texts[field] = "";
			m_data.writeFile(ClientGameConfigTestKit::cms_sharedName, ClientGameConfigTestKit::makeSharedFile(ClientGameConfigTestKit::Lists(), "0088", {{13, newsOn ? 1 : 0}}, texts).toIff());
			m_data.writeFile(ClientGameConfigTestKit::cms_platformName, ClientGameConfigTestKit::makePlatformFile(0).toIff());
			// The shipped tables are written before the base set-up, so the helper starts from two
			// game rows and one company row.
			m_data.writeFile(NewsUiHelper::cms_gameTableName, makeTable({{"g0", "Shipped game news", "url|https://shipped.test/game"}, {"g1", "Shipped second", ""}}));
			m_data.writeFile(NewsUiHelper::cms_companyTableName, makeTable({{"c0", "Shipped company news", ""}}));
			// The base set-up runs here, not in SetUp, because the configuration and the tables
			// above must exist first.
			UiHelperHostFixture::SetUp();
			// Events that the helper fires for the host are recorded in m_events.
			m_helper = std::make_unique<NewsUiHelper>([this](CrcString const & label, float const value) { m_events.onEvent(label, value); });
		}

		void SetUp() override {}

		void TearDown() override
		{
			// The helper is destroyed first. The base tear-down runs only when m_model is set.
			m_helper.reset();
			if (m_model)
				UiHelperHostFixture::TearDown();
			// Pending look-ups are waited on, with 5000 as the limit, before the look-up function
			// is cleared.
			AsyncDnsResolver::waitForLookUps(5000);
			AsyncDnsResolver::setLookUpFunction(nullptr);
		}

		bool pumpUntilSettled()
		{
			// Pumps the helper until it is neither resolving nor downloading; returns false if
			// that never happens.
			return pumpHelperUntil(*m_helper, [this] { return !m_helper->isResolving() && !m_helper->isDownloading(); });
		}

		std::vector<std::string> requestLines()
		{
			return requestLinesOf(*m_web);
		}

		int32 count(char const * const key)
		{
			// The value -7 stays when the label is not handled, so a miss shows in the count as
			// well as in the failed expectation.
			int32 out = -7;
			EXPECT_TRUE(m_helper->getInteger(CrcString(std::string("news|numberOfItems_") + key), out));
			return out;
		}

		std::string caption(std::string const & tail)
		{
			std::string const * out = nullptr;
			EXPECT_TRUE(m_helper->getString(CrcString("news|itemCaption_" + tail), out));
			// "(none)" stands apart from an empty caption, which the helper gives for a missing
			// row.
			return out ? *out : "(none)";
		}

		int32 selection(char const * const key)
		{
			int32 out = -7;
			EXPECT_TRUE(m_helper->getInteger(CrcString(std::string("news|selectedItemIndex_") + key), out));
			return out;
		}

		// Downloads from the server given and checks that the game list kept its shipped rows.
		void expectShippedGameNews(std::unique_ptr<TestHttpResponder> web, std::vector<uint32> const & addresses)
		{
			start(true, std::move(web), addresses);
			ASSERT_TRUE(pumpUntilSettled());
			// The shared game table is the one the helper reads, so it must not be marked
			// downloaded.
			EXPECT_FALSE(CaptionedIconTableList::fetch(CrcString(NewsUiHelper::cms_gameTableName))->isDownloaded());
			EXPECT_EQ(count("game"), 2);
			EXPECT_EQ(caption("game"), "Shipped game news");
			EXPECT_EQ(caption("game_1"), "Shipped second");
		}

		static std::unique_ptr<TestHttpResponder> serving(std::string const & game, std::string const & company, int const connections)
		{
			// The body for each of the two paths. The connection count is 2 in every test, one per
			// table.
			return std::make_unique<TestHttpResponder>(std::map<std::string, std::string>{{cs_gamePath, game}, {cs_companyPath, company}}, connections);
		}

		std::unique_ptr<TestHttpResponder> m_web;
		uint16_t m_port = 0;
		std::unique_ptr<NewsUiHelper> m_helper;
		HostEvents m_events;
	};
}

using namespace NewsUiHelperTestNamespace;

TEST_F(NewsFixture, withTheDownloadOffTheShippedListsStayAndTheLabelsReadThem)
{
	// With the download off, the helper does not start a look-up.
	start(false);
	EXPECT_FALSE(m_helper->isResolving());
	for (int frame = 0; frame < 3; ++frame)
		m_helper->alter(0.1f);
	EXPECT_FALSE(m_helper->isDownloading());
	EXPECT_EQ(count("game"), 2);
	EXPECT_EQ(count("company"), 1);
	// A list the helper does not have counts 0, and so does an empty list name.
	EXPECT_EQ(count("weather"), 0);
	EXPECT_EQ(count(""), 0);
	// Without a row the caption reads row 0, the selection -1.
	EXPECT_EQ(caption("game"), "Shipped game news");
	EXPECT_EQ(caption("game_1"), "Shipped second");
	EXPECT_EQ(caption("game_9"), "");
	EXPECT_EQ(caption("weather_0"), "");
	// The index after the list name selects that row.
	EXPECT_TRUE(m_helper->processUiEvent(CrcString("news|SelectItem_game_1"), 1.0f));
	EXPECT_EQ(selection("game"), 1);
	// No index selects nothing, so the selection goes back to -1.
	EXPECT_TRUE(m_helper->processUiEvent(CrcString("news|SelectItem_game"), 1.0f));
	EXPECT_EQ(selection("game"), -1);
	EXPECT_EQ(selection("weather"), -1);
	// An unknown list still counts as handled.
	EXPECT_TRUE(m_helper->processUiEvent(CrcString("news|SelectItem_weather_2"), 1.0f));
	std::shared_ptr<UiImage const> image;
	EXPECT_TRUE(m_helper->getImage(CrcString("news|itemIcon_game_0"), image));
	// The shipped rows have no icon, so the image stays empty.
	EXPECT_FALSE(image);

	// A row without an event selects only; a shipped row's event goes to the host with 0.
	EXPECT_TRUE(m_helper->processUiEvent(CrcString("news|ActivateItem_game_1"), 1.0f));
	EXPECT_EQ(selection("game"), 1);
	EXPECT_TRUE(m_events.received.empty());
	// The event goes out with 0, not with the 1.0 passed in.
	EXPECT_TRUE(m_helper->processUiEvent(CrcString("news|ActivateItem_game_0"), 1.0f));
	EXPECT_EQ(m_events.received, (std::vector<std::pair<std::string, float>>{{"url|https://shipped.test/game", 0.0f}}));
	// A page shown anew selects nothing.
	makePackedPlayer();
	StatusWindow & window = openStatus(m_player);
	// Activating the page clears the selection set above.
	m_helper->activate(CrcString("news"), nullptr, nullptr, window);
	EXPECT_EQ(selection("game"), -1);
	// A label outside "news|" is not handled.
	EXPECT_FALSE(m_helper->processUiEvent(CrcString("community|ActivateItem_0"), 1.0f));
}

TEST_F(NewsFixture, bothTablesDownloadFromTheWebServerAndReplaceTheSharedEntries)
{
	start(true, serving(cs_downloadedGame, cs_downloadedCompany, 2));
	EXPECT_EQ(WebServerRequests::makePath(NewsUiHelper::cms_gameTableName), cs_gamePath);
	// Before any pump, the look-up is running and the shipped rows still count.
	EXPECT_TRUE(m_helper->isResolving());
	EXPECT_EQ(count("game"), 2);
	ASSERT_TRUE(pumpUntilSettled());
	std::vector<std::string> lines = requestLines();
	// The two tables download in no fixed order, so the lines are sorted before they are compared.
	std::sort(lines.begin(), lines.end());
	EXPECT_EQ(lines, (std::vector<std::string>{"GET " + cs_companyPath + " HTTP/1.0", "GET " + cs_gamePath + " HTTP/1.0"}));
	EXPECT_EQ(count("game"), 3);
	EXPECT_EQ(caption("game_1"), "Sale");
	EXPECT_EQ(caption("company"), "Hiring");
	// The table is the shared one: every user of the file sees the download.
	EXPECT_EQ(CaptionedIconTableList::fetch(CrcString(NewsUiHelper::cms_gameTableName))->getNumberOfEntries(), 3);
}

TEST_F(NewsFixture, aDownloadedRowMayOnlyOpenALinkOrSwitchTheStatusPage)
{
	start(true, serving(cs_downloadedGame, cs_downloadedCompany, 2));
	ASSERT_TRUE(pumpUntilSettled());
	ASSERT_EQ(count("game"), 3);
	// Cleared so that the warning checked below can only come from these activations.
	m_errors->warnings.clear();
	// Row 1's purchase event is refused with a warning, row 0 opens a link, and row 2 switches the
	// page. The selection ends on the last row pressed.
	for (int const row : {1, 0, 2})
		EXPECT_TRUE(m_helper->processUiEvent(CrcString("news|ActivateItem_game_" + std::to_string(row)), 1.0f));
	EXPECT_EQ(selection("game"), 2);
	EXPECT_EQ(m_events.received, (std::vector<std::pair<std::string, float>>{{"url|https://news.test/patch", 0.0f}, {"status|SwitchToStatusPage_guild", 0.0f}}));
	EXPECT_TRUE(m_errors.hasWarningContaining("status|PurchasePlatinum_500"));
	EXPECT_TRUE(NewsUiHelper::isAllowedDownloadedEvent("url|x"));
	// A cut-off status page prefix is not allowed, and neither is any other kind of event.
	EXPECT_FALSE(NewsUiHelper::isAllowedDownloadedEvent("status|SwitchToStatusPag"));
	EXPECT_FALSE(NewsUiHelper::isAllowedDownloadedEvent("slashCommand|/gkick Bob"));
}

TEST_F(NewsFixture, whenTheFirstAddressFailsTheSecondIsAskedForBothTables)
{
	// A seed whose shuffle tries the refusing address first.
	AsyncDnsResolver::Result result;
	result.ipv4Addresses = {cs_servingAddress, cs_refusingAddress};
	int32 seed = 1;
	// Stops at the first seed whose shuffle leaves the refusing address last.
	for (;; ++seed)
	{
		Random::setSeed(seed);
		if (WebServerRequests::makeShuffledAddresses(result, 80).back().getIpv4() == cs_refusingAddress)
			break;
	}
	start(true, serving(cs_downloadedGame, cs_downloadedCompany, 2), result.ipv4Addresses);
	// Resetting the seed makes the helper's own shuffle repeat the order found above.
	Random::setSeed(seed);
	ASSERT_TRUE(pumpUntilSettled());
	// Once settled, the helper has no addresses left.
	EXPECT_TRUE(m_helper->getAddresses().empty());
	std::vector<std::string> lines = requestLines();
	std::sort(lines.begin(), lines.end());
	EXPECT_EQ(lines, (std::vector<std::string>{"GET " + cs_companyPath + " HTTP/1.0", "GET " + cs_gamePath + " HTTP/1.0"}));
	EXPECT_EQ(count("game"), 3);
	EXPECT_EQ(count("company"), 1);
	EXPECT_EQ(caption("company"), "Hiring");
}

TEST_F(NewsFixture, aRefusalKeepsTheShippedEntries)
{
	// The server answers 404, so neither table replaces the shipped rows.
	expectShippedGameNews(std::make_unique<TestHttpResponder>("404 Not Found", "", 2), {cs_servingAddress});
	EXPECT_EQ(caption("company"), "Shipped company news");
}

TEST_F(NewsFixture, noAddressDownloadsNothing)
{
	// No server and an empty address list: the look-up finds nothing to ask.
	expectShippedGameNews(nullptr, {});
	EXPECT_EQ(caption("company"), "Shipped company news");
}

TEST_F(NewsFixture, aTruncatedTableKeepsTheShippedEntries)
{
	// Cut inside the last row: the first rows read, but the table does not.
	expectShippedGameNews(serving(cs_downloadedGame.substr(0, cs_downloadedGame.size() - 30), cs_downloadedCompany, 2), {cs_servingAddress});
	EXPECT_TRUE(m_errors.hasWarningContaining("does not read"));
	EXPECT_EQ(caption("company"), "Hiring");
}

TEST_F(NewsFixture, bytesThatAreNoTableOrOfAnUnknownVersionKeepTheShippedEntries)
{
	std::string unknown = cs_downloadedGame;
	// Changes the first "0001", the table's version form, to "0009". The company body is not a
	// table at all.
	unknown.replace(unknown.find("0001"), 4, "0009");
	expectShippedGameNews(serving(unknown, "<html>gone</html>", 2), {cs_servingAddress});
	EXPECT_EQ(caption("company"), "Shipped company news");
}
