#ifndef INCLUDED_WebServerRequests_H
#define INCLUDED_WebServerRequests_H

#include "shared/core/Types.h"
#include "shared/network/AsyncDnsResolver.h"
#include "shared/network/NetworkAddress.h"

#include <memory>
#include <string>
#include <vector>

class HttpStream;

// What the windows that ask the web server for its texts (the sign-in window's status, the
// loading window's and the lobby's blurb and news) share: the path of a text, kept under the
// product's key and the code version, and the addresses a look-up of the server's host gave,
// tried in a random order so that the players spread over them.
namespace WebServerRequests
{
	// "/quillmarch/<code version>/<file name>".
	std::string makePath(char const * fileName);

	// Every IPv4 address of the look-up, then every IPv6 one, each with the port, shuffled.
	std::vector<NetworkAddress> makeShuffledAddresses(AsyncDnsResolver::Result const & result, uint16 port);

	// A download of the path from one of the addresses of the configured web server's look-up
	// (the last of them shuffled); null when the look-up gave none.
	std::shared_ptr<HttpStream> startDownload(AsyncDnsResolver::Result const & result, std::string const & path);
}

#endif
