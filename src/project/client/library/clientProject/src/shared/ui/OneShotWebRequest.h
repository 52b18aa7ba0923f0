#ifndef INCLUDED_OneShotWebRequest_H
#define INCLUDED_OneShotWebRequest_H

#include <cstddef>
#include <memory>
#include <string>

class AsyncDnsResolver;
class HttpStream;

// One HTTP GET to the game's web server whose answer nobody reads (an ad's view count, an
// alert's notice): the server's name is looked up, the addresses are shuffled and only the
// last one is asked. No address, a refused connection or a failed answer end it; nothing is
// retried. The path is cut to 126 characters.
class OneShotWebRequest
{
public:
	static size_t const cms_maximumPathLength = 126;

	OneShotWebRequest();
	~OneShotWebRequest();
	OneShotWebRequest(OneShotWebRequest const &) = delete;
	OneShotWebRequest & operator=(OneShotWebRequest const &) = delete;

	// Starts the look-up of the web server; the request follows in update.
	void start(std::string const & path);
	// Once a frame: a finished look-up starts the request unless wanted is false (then
	// nothing is sent); a running request is pumped until it ends.
	void update(bool wanted);

	bool isResolving() const;
	bool isRequesting() const;
	std::string const & getPath() const;

private:
	std::shared_ptr<AsyncDnsResolver> m_resolver;
	std::shared_ptr<HttpStream> m_request;
	std::string m_path;
};

#endif
