/*
 * Runs the look-up and then a single request in two stages driven by update: start creates the
 * resolver, update swaps a finished resolver for the download, or for nothing when it is unwanted,
 * and pumps the download until it is done, after which both pointers are empty.
 */
#include "shared/ui/OneShotWebRequest.h"

#include "shared/window/GameWindow.h"
#include "shared/window/WebServerRequests.h"

#include "shared/network/AsyncDnsResolver.h"
#include "shared/network/HttpStream.h"

OneShotWebRequest::OneShotWebRequest() = default;

OneShotWebRequest::~OneShotWebRequest() = default;

void OneShotWebRequest::start(std::string const & path)
{
	m_path = path.substr(0, cms_maximumPathLength);
	m_resolver = std::make_shared<AsyncDnsResolver>();
	m_resolver->resolve(GameWindow::getWebServerAddress().c_str());
}

void OneShotWebRequest::update(bool const wanted)
{
	if (m_resolver && m_resolver->getResult().done)
	{
		if (wanted)
			m_request = WebServerRequests::startDownload(m_resolver->getResult(), m_path);
		m_resolver.reset();
	}
	if (m_request && m_request->update().done)
		m_request.reset();
}

bool OneShotWebRequest::isResolving() const
{
	return m_resolver != nullptr;
}

bool OneShotWebRequest::isRequesting() const
{
	return m_request != nullptr;
}

std::string const & OneShotWebRequest::getPath() const
{
	return m_path;
}
