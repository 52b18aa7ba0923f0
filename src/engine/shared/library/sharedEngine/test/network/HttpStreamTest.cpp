#include "shared/file/MemoryFile.h"
#include "shared/network/HttpStream.h"

#include "testSupport/InjectedClock.h"
#include "testSupport/LoopbackPeer.h"

#include <gtest/gtest.h>

#include <malloc.h>

namespace HttpStreamTestNamespace
{
	class HttpStreamFixture : public ::testing::Test
	{
	protected:
		// Starts the download and takes the request as the server sees it.
		void startAndReadRequest(std::string const & host, std::string const & path)
		{
			stream = std::make_unique<HttpStream>(NetworkAddress(cg_loopbackIpv4, server.getPort()), host, path);
			peer = server.accept();
			ASSERT_TRUE(peer);
			ASSERT_TRUE(pumpUntil([&] { return stream->getState() == HttpStream::S_receiving; }, [&] { stream->update(); }));
			ASSERT_TRUE(peer->receiveUntil("\r\n\r\n", request));
		}

		// Updates until done; answers the last result.
		HttpStream::Result finish()
		{
			HttpStream::Result last;
			EXPECT_TRUE(pumpUntil([&] { return last.done; }, [&] { last = stream->update(); }));
			return last;
		}

		// Reads the file from where it stands, as a caller would.
		std::string body() const
		{
			if (!last.file)
				return std::string();
			std::string text(static_cast<size_t>(last.file->getLength()), '\0');
			text.resize(static_cast<size_t>(last.file->read(text.data(), static_cast<int32>(text.size()))));
			return text;
		}

		InjectedClock clock;
		LoopbackServer server;
		std::unique_ptr<LoopbackPeer> peer;
		std::unique_ptr<HttpStream> stream;
		std::string request;
		HttpStream::Result last;
	};
}

using namespace HttpStreamTestNamespace;

TEST_F(HttpStreamFixture, theRequestIsExactlyAPlainGet)
{
	startAndReadRequest("news.example", "/quillmarch/62020/news.txt");
	EXPECT_EQ(request, "GET /quillmarch/62020/news.txt HTTP/1.0\r\nHost: news.example\r\n\r\n");
	EXPECT_EQ(stream->getRequest(), request);
}

TEST_F(HttpStreamFixture, aLargeBodyInSeveralReceivesComesBackWhole)
{
	startAndReadRequest("host", "/big.txt");
	std::string content(10000, '\0');
	for (size_t i = 0; i < content.size(); ++i)
		content[i] = static_cast<char>('a' + i % 26);
	// Sent in pieces, header split too.
	ASSERT_TRUE(peer->sendBytes("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r"));
	stream->update();
	ASSERT_TRUE(peer->sendBytes("\n\r\n" + content.substr(0, 3000)));
	stream->update();
	ASSERT_TRUE(peer->sendBytes(content.substr(3000)));
	peer->close();
	last = finish();
	EXPECT_EQ(stream->getState(), HttpStream::S_succeeded);
	ASSERT_TRUE(last.file);
	EXPECT_STREQ(last.file->getName().getString(), "/big.txt");
	EXPECT_EQ(last.file->getLength(), 10000);
	EXPECT_EQ(last.file->tell(), 0);
	EXPECT_EQ(body(), content);
}

TEST_F(HttpStreamFixture, aBareBlankLineEndsTheHeaderWhenItComesFirst)
{
	startAndReadRequest("host", "/");
	ASSERT_TRUE(peer->sendBytes("HTTP/1.0 200 OK\nServer: tiny\n\nbody\r\n\r\nmore"));
	peer->close();
	last = finish();
	EXPECT_EQ(body(), "body\r\n\r\nmore");
}

TEST_F(HttpStreamFixture, failuresEndDoneWithoutABody)
{
	struct Case
	{
		char const * name;
		std::string reply;
	};
	Case const cases[] = {
		{"not found", "HTTP/1.0 404 Not Found\r\n\r\nmissing"},
		{"another success code", "HTTP/1.0 204 No Content\r\n\r\n"},
		{"cut before the blank line", "HTTP/1.0 200 OK\r\nContent-Length: 5\r\n"},
		{"not HTTP", "ICY 200 OK\r\n\r\nstream"},
		{"a status found only in the body", "HTTP/1\n\n 200 OK\r\n\r\nbody"},
		{"nothing at all", ""},
	};
	for (Case const & one : cases)
	{
		startAndReadRequest("host", "/x");
		if (!one.reply.empty())
		{
			ASSERT_TRUE(peer->sendBytes(one.reply));
		}
		peer->close();
		last = finish();
		EXPECT_TRUE(last.done) << one.name;
		EXPECT_FALSE(last.file) << one.name;
		EXPECT_EQ(stream->getState(), HttpStream::S_failed) << one.name;
	}
}

TEST_F(HttpStreamFixture, aServerThatNeverClosesFailsAfterTenSecondsInAll)
{
	startAndReadRequest("host", "/slow");
	ASSERT_TRUE(peer->sendBytes("HTTP/1.0 200 OK\r\n\r\npartial"));
	clock.advanceSeconds(9.5);
	last = stream->update();
	EXPECT_FALSE(last.done);
	clock.advanceSeconds(0.6);
	last = stream->update();
	EXPECT_TRUE(last.done);
	EXPECT_FALSE(last.file);
	EXPECT_EQ(stream->getState(), HttpStream::S_failed);
	// The stream closed its socket.
	EXPECT_TRUE(peer->waitForClose());
}

TEST_F(HttpStreamFixture, aBodyOverItsLimitIsRefused)
{
	// Reaching the limit takes hundreds of copies of the growing body, which grows 4,096
	// bytes at a time. The C library would return each freed copy to the system and fault
	// the next one in page by page, which on some machines outlasts the test; the freed
	// copies are kept for reuse instead. The sanitizers' allocator maps each copy afresh and
	// cannot be told otherwise, which takes seconds, or a minute on a busy machine: the
	// bound only has to stop a stream that never fails, so it stays under the test's own
	// time-out and no lower.
	mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
	mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
	startAndReadRequest("host", "/huge");
	ASSERT_TRUE(peer->sendBytes("HTTP/1.0 200 OK\r\n\r\n"));
	std::string const chunk(256 * 1024, 'z');
	size_t sent = 0;
	EXPECT_TRUE(pumpUntil([&] { return stream->getState() == HttpStream::S_failed; }, [&] {
		if (sent <= HttpStream::cms_maximumBodySize)
		{
			peer->queueBytes(chunk);
			sent += chunk.size();
		}
		peer->sendQueued();
		for (int i = 0; i < 64; ++i)
			stream->update();
	}, 100000));
	EXPECT_FALSE(stream->update().file);
}

TEST_F(HttpStreamFixture, aHeaderThatNeverEndsIsRefused)
{
	startAndReadRequest("host", "/endless");
	peer->queueBytes("HTTP/1.0 200 OK\r\n" + std::string(HttpStream::cms_maximumHeaderSize + 10, 'h'));
	EXPECT_TRUE(pumpUntil([&] { return stream->getState() == HttpStream::S_failed; }, [&] { peer->sendQueued(); stream->update(); }));
}

TEST(HttpStream, aRefusedConnectionFails)
{
	HttpStream stream(NetworkAddress(cg_loopbackIpv4, LoopbackServer::findRefusingPort()), "host", "/");
	HttpStream::Result last;
	EXPECT_TRUE(pumpUntil([&] { return last.done; }, [&] { last = stream.update(); }));
	EXPECT_FALSE(last.file);
}

TEST(HttpStream, aRequestWithLineBreaksInItsHostOrPathIsNeverSent)
{
	LoopbackServer server;
	HttpStream stream(NetworkAddress(cg_loopbackIpv4, server.getPort()), "host\r\nX-Injected: 1", "/");
	HttpStream::Result const result = stream.update();
	EXPECT_TRUE(result.done);
	EXPECT_FALSE(result.file);
	EXPECT_FALSE(server.accept(50));

	HttpStream spaced(NetworkAddress(cg_loopbackIpv4, server.getPort()), "host", "/a b");
	EXPECT_TRUE(spaced.update().done);
}

TEST(HttpStream, aVeryLongPathIsCutAt1022Characters)
{
	LoopbackServer server;
	HttpStream stream(NetworkAddress(cg_loopbackIpv4, server.getPort()), "host", "/" + std::string(2000, 'p'));
	EXPECT_EQ(stream.getRequest().size(), 1022u);
	EXPECT_EQ(stream.getRequest().rfind("GET /ppp", 0), 0u);
}
