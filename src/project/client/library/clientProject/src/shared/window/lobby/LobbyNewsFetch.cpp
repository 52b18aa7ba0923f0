/*
 * Drives, one frame at a time, the fetch of the blurb and news texts that GameWindow keeps. step
 * has three phases checked in order, so only one runs per call: a finished look-up starts one
 * download and is dropped, a finished download stores its body and is dropped, and with neither
 * running the retry timer starts a new look-up while either text is still empty. store fills the
 * blurb while it is empty, else the news, so the blurb is always filled before the news.
 */
#include "shared/window/lobby/LobbyNewsFetch.h"

#include "shared/window/GameWindow.h"
#include "shared/window/WebServerRequests.h"

#include "shared/file/MemoryFile.h"
#include "shared/network/AsyncDnsResolver.h"
#include "shared/network/HttpStream.h"

float const LobbyNewsFetch::cms_retrySeconds = 3.0f;

LobbyNewsFetch::LobbyNewsFetch() :
	m_resolver(),
	m_download(),
	m_retryTimer(cms_retrySeconds)
{
}

LobbyNewsFetch::~LobbyNewsFetch() = default;

void LobbyNewsFetch::step(float const elapsedSeconds)
{
	if (m_resolver)
	{
		AsyncDnsResolver::Result const & result = m_resolver->getResult();
		if (!result.done)
			return;
		// Without an address the next attempt waits for the retry timer.
		char const * const fileName = GameWindow::getBlurb().empty() ? "blurb.txt" : "news.txt";
		// The file is chosen by the same empty-blurb test that store applies to the body later, so
		// the body lands in the text it was fetched for.
		m_download = WebServerRequests::startDownload(result, WebServerRequests::makePath(fileName));
		m_resolver.reset();
		return;
	}

	if (m_download)
	{
		HttpStream::Result const result = m_download->update();
		if (!result.done)
			return;
		// A failed download stores nothing; the next attempt waits for the retry timer.
		if (result.file)
			store(std::string(reinterpret_cast<char const *>(result.file->getData()), static_cast<size_t>(result.file->getLength())));
		m_download.reset();
		return;
	}

	if ((GameWindow::getBlurb().empty() || GameWindow::getNews().empty()) && m_retryTimer.updateAndReset(elapsedSeconds))
	{
		m_resolver = std::make_shared<AsyncDnsResolver>();
		m_resolver->resolve(GameWindow::getWebServerAddress().c_str());
	}
}

void LobbyNewsFetch::store(std::string const & text)
{
	if (GameWindow::getBlurb().empty())
		GameWindow::setBlurb(text);
	else
		GameWindow::setNews(text);
}

bool LobbyNewsFetch::isResolving() const
{
	return m_resolver != nullptr;
}

bool LobbyNewsFetch::isDownloading() const
{
	return m_download != nullptr;
}
