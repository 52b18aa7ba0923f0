#include "shared/window/lobby/LobbyNewsFetch.h"

#include "shared/window/GameWindow.h"

#include "shared/network/AsyncDnsResolver.h"

#include "WindowTestKit.h"

#include "clientTestSupport/TestHttpResponder.h"
#include "testSupport/LoopbackPeer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace WindowTestKit;

// The lobby's own fetch of the blurb and news from a web server on the loopback address.
namespace LobbyNewsFetchTestNamespace
{
	char const * const cs_blurbPath = "/quillmarch/62020/blurb.txt";
	char const * const cs_newsPath = "/quillmarch/62020/news.txt";

	class LobbyNewsFetchTest : public WindowFixture
	{
	protected:
		void TearDown() override
		{
			GameWindow::setBlurb(std::string());
			GameWindow::setNews(std::string());
			WindowFixture::TearDown();
		}

		void useWebServer(uint16 const port)
		{
			restart("[ClientProject/GameWindow]\nwebServerAddress=127.0.0.1\nwebServerPort=" + std::to_string(port) + "\n");
			GameWindow::setBlurb(std::string());
			GameWindow::setNews(std::string());
		}

		// Frames (the main loop hands over the look-up's answers between them) until the look-up
		// and the download are over.
		static bool finish(LobbyNewsFetch & fetch)
		{
			return pumpUntil([&] { return !fetch.isResolving() && !fetch.isDownloading(); }, [&] {
				AsyncDnsResolver::deliverAnswers();
				fetch.step(0.0f);
			}, 20000);
		}

		// One attempt: the retry period, then frames until it is over.
		static bool attempt(LobbyNewsFetch & fetch)
		{
			fetch.step(LobbyNewsFetch::cms_retrySeconds);
			return fetch.isResolving() && finish(fetch);
		}

		static std::vector<std::string> paths(std::vector<std::string> const & requests)
		{
			std::vector<std::string> result;
			for (std::string const & request : requests)
			{
				// "GET <path> HTTP/1.0".
				size_t const start = request.find(' ') + 1;
				result.push_back(request.substr(start, request.find(' ', start) - start));
			}
			return result;
		}
	};
}

using namespace LobbyNewsFetchTestNamespace;

TEST_F(LobbyNewsFetchTest, aRefusedNewsFileLeavesTheNewsEmptyAndIsAskedForAgainAfterTheRetryPeriod)
{
	// The blurb is served; the news path is not listed, so it is answered "404 Not Found".
	TestHttpResponder web({{cs_blurbPath, "A blurb."}}, 3);
	useWebServer(web.getPort());
	LobbyNewsFetch fetch;
	// Nothing starts before the retry period has passed.
	fetch.step(LobbyNewsFetch::cms_retrySeconds / 2.0f);
	EXPECT_FALSE(fetch.isResolving());

	fetch.step(LobbyNewsFetch::cms_retrySeconds / 2.0f);
	ASSERT_TRUE(fetch.isResolving());
	ASSERT_TRUE(finish(fetch));
	EXPECT_EQ(GameWindow::getBlurb(), "A blurb.");
	EXPECT_EQ(GameWindow::getNews(), "");

	ASSERT_TRUE(attempt(fetch));
	EXPECT_EQ(GameWindow::getNews(), "") << "a refusal's body is no news";
	ASSERT_TRUE(attempt(fetch));
	EXPECT_EQ(GameWindow::getNews(), "");
	EXPECT_EQ(paths(web.finish()), (std::vector<std::string>{cs_blurbPath, cs_newsPath, cs_newsPath}));
}

TEST_F(LobbyNewsFetchTest, onceBothTextsAreThereNothingMoreIsFetched)
{
	TestHttpResponder web({{cs_blurbPath, "A blurb."}, {cs_newsPath, "The news."}}, 2);
	useWebServer(web.getPort());
	LobbyNewsFetch fetch;
	ASSERT_TRUE(attempt(fetch));
	ASSERT_TRUE(attempt(fetch));
	EXPECT_EQ(GameWindow::getBlurb(), "A blurb.");
	EXPECT_EQ(GameWindow::getNews(), "The news.");
	fetch.step(LobbyNewsFetch::cms_retrySeconds);
	EXPECT_FALSE(fetch.isResolving());
	EXPECT_EQ(paths(web.finish()), (std::vector<std::string>{cs_blurbPath, cs_newsPath}));
}
