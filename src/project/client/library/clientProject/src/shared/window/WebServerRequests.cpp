/*
 * Builds the paths and shuffled address lists for the web server's text downloads, and starts a
 * download at one address of a look-up. No state is kept between calls.
 */
#include "shared/window/WebServerRequests.h"

#include "shared/window/GameWindow.h"

#include "shared/message/CodeVersion.h"
#include "shared/network/HttpStream.h"

#include "shared/random/Random.h"

#include <cstdio>
#include <utility>

std::string WebServerRequests::makePath(char const * const fileName)
{
	char buffer[128];
	// The buffer holds 127 characters and the terminator, so snprintf cuts a longer path at that
	// length.
	snprintf(buffer, sizeof(buffer), "/%s/%d/%s", "quillmarch", CodeVersion::getCodeVersion(), fileName);
	return buffer;
}

std::vector<NetworkAddress> WebServerRequests::makeShuffledAddresses(AsyncDnsResolver::Result const & result, uint16 const port)
{
	std::vector<NetworkAddress> addresses;
	addresses.reserve(result.ipv4Addresses.size() + result.ipv6Addresses.size());
	for (uint32 const ipv4 : result.ipv4Addresses)
		addresses.emplace_back(ipv4, port);
	for (auto const & ipv6 : result.ipv6Addresses)
		addresses.emplace_back(ipv6, port);
	// The shuffle runs from the back. With three addresses, i = 3 swaps the last with a drawn
	// position from 0 to 2, then i = 2 swaps position 1 with 0 or 1. Zero or one address is left
	// as it is.
	for (size_t i = addresses.size(); i > 1; --i)
		std::swap(addresses[i - 1], addresses[static_cast<size_t>(Random::random(0, static_cast<int>(i - 1)))]);
	return addresses;
}

std::shared_ptr<HttpStream> WebServerRequests::startDownload(AsyncDnsResolver::Result const & result, std::string const & path)
{
	std::vector<NetworkAddress> const addresses = makeShuffledAddresses(result, static_cast<uint16>(GameWindow::getWebServerPort()));
	if (addresses.empty())
		return nullptr;
	// The shuffle makes the back a random pick, so no second draw is needed.
	return std::make_shared<HttpStream>(addresses.back(), GameWindow::getWebServerAddress(), path);
}
