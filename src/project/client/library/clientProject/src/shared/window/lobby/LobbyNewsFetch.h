#ifndef INCLUDED_LobbyNewsFetch_H
#define INCLUDED_LobbyNewsFetch_H

#include "shared/time/Timer.h"

#include <memory>
#include <string>

class AsyncDnsResolver;
class HttpStream;

// The lobby's fetch of the web server's blurb and news, which the loading window fetched
// before it and which the window base keeps for the whole client. While either text is still
// empty, every 3 s a look-up of the web server's host starts; its addresses (IPv4 first, then
// IPv6, shuffled) give one download, from the last address: the blurb while it is empty, else
// the news. One step a frame; nothing is reported when the server cannot be reached, and
// nothing is fetched once both texts are there.
class LobbyNewsFetch
{
public:
	static float const cms_retrySeconds;

	LobbyNewsFetch();
	~LobbyNewsFetch();
	LobbyNewsFetch(LobbyNewsFetch const &) = delete;
	LobbyNewsFetch & operator=(LobbyNewsFetch const &) = delete;

	void step(float elapsedSeconds);

	// A finished download's body: the blurb while the blurb is empty, else the news.
	static void store(std::string const & text);

	bool isResolving() const;
	bool isDownloading() const;

private:
	std::shared_ptr<AsyncDnsResolver> m_resolver;
	std::shared_ptr<HttpStream> m_download;
	Timer m_retryTimer;
};

#endif
