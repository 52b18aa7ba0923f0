// Feeds an HTTP reply to the download's reply parser in pieces, as the socket hands them over
// (the first byte picks the piece size, 1 to 64 bytes, or the whole receive size), and checks
// what the parser promises: the header and the body stay within their limits, the body is
// exactly the bytes after the first blank line, and only a "200 OK" status line before it
// counts, however the pieces fall.
#include "shared/file/MemoryFile.h"
#include "shared/network/HttpStream.h"

#include "testSupport/FuzzFrameFeeder.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace HttpReplyParserNamespace
{
	void check(bool const condition)
	{
		FuzzFrameFeeder::check(condition);
	}

	// Where the body starts, worked out apart from the parser: after the first "\n\n" or
	// "\r\n\r\n", whichever begins first, or npos while the header goes on.
	size_t findBodyStart(std::string const & reply)
	{
		size_t const bare = reply.find("\n\n");
		size_t const full = reply.find("\r\n\r\n");
		if (bare == std::string::npos && full == std::string::npos)
			return std::string::npos;
		if (full == std::string::npos || (bare != std::string::npos && bare < full))
			return bare + 2;
		return full + 4;
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * data, size_t size)
{
	static bool const installed = (FuzzFrameFeeder::installQuietErrorHandler(), true);
	static_cast<void>(installed);
	if (size < 1)
		return 0;
	size_t const piece = data[0] < 64 ? data[0] + 1u : HttpStream::cms_receiveSize;
	std::string const reply(reinterpret_cast<char const *>(data + 1), size - 1);

	MemoryFile body("fuzz", FileContents(), HttpStream::cms_fileGrowthStep);
	HttpStream::CreateFileFromHttpData parser(body);
	size_t offset = 0;
	bool accepted = true;
	while (accepted && offset < reply.size())
	{
		size_t const count = std::min(piece, reply.size() - offset);
		accepted = parser.append(reinterpret_cast<unsigned char const *>(reply.data()) + offset, count);
		offset += count;
	}

	size_t const bodyStart = HttpReplyParserNamespace::findBodyStart(reply.substr(0, offset));
	HttpReplyParserNamespace::check(static_cast<size_t>(body.getLength()) <= HttpStream::cms_maximumBodySize);
	if (!parser.isHeaderDone())
	{
		// Refused only once the header passed its limit.
		HttpReplyParserNamespace::check(bodyStart == std::string::npos);
		HttpReplyParserNamespace::check(accepted == (offset <= HttpStream::cms_maximumHeaderSize));
		HttpReplyParserNamespace::check(body.getLength() == 0);
		return 0;
	}
	HttpReplyParserNamespace::check(bodyStart != std::string::npos);
	if (accepted)
	{
		std::string const expected = reply.substr(bodyStart);
		HttpReplyParserNamespace::check(static_cast<size_t>(body.getLength()) == expected.size());
		std::string actual(expected.size(), '\0');
		body.seek(0, File::SO_begin);
		HttpReplyParserNamespace::check(body.read(actual.data(), static_cast<int32>(actual.size())) == static_cast<int32>(actual.size()));
		HttpReplyParserNamespace::check(actual == expected);
	}
	// The status line must lie before the blank line.
	bool const ok = bodyStart >= 15 && reply.compare(0, 5, "HTTP/") == 0 && reply.compare(9, 6, "200 OK") == 0;
	HttpReplyParserNamespace::check(parser.isStatusOk() == ok);
	return 0;
}
