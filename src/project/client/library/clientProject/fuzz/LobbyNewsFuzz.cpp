// Reads any bytes as the web server's two texts as the lobby's fetch stores them: the first
// byte cuts the rest into the blurb and the news (blurb first, as the fetch downloads them);
// then the lobby's labels read them back and the news is checked for being new. The texts
// are kept whole, NULs and all; nothing is parsed from them but their checksum.
#include "shared/window/GameWindow.h"
#include "shared/window/lobby/LobbyNewsFetch.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	if (size == 0 || size > 4 * 1024 * 1024)
		return 0;
	std::string const body(reinterpret_cast<char const *>(data + 1), size - 1);
	size_t const cut = body.empty() ? 0 : data[0] % (body.size() + 1);
	GameWindow::setBlurb(std::string());
	GameWindow::setNews(std::string());
	LobbyNewsFetch::store(body.substr(0, cut));
	LobbyNewsFetch::store(body.substr(cut));
	// An empty blurb takes the second text as the blurb again.
	std::string const expectedBlurb = cut > 0 ? body.substr(0, cut) : body.substr(cut);
	if (GameWindow::getBlurb() != expectedBlurb)
		abort();
	if (cut > 0 && GameWindow::getNews() != body.substr(cut))
		abort();
	static_cast<void>(GameWindow::hasUnreadNews());
	return 0;
}
