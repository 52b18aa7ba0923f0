#ifndef INCLUDED_HttpStream_H
#define INCLUDED_HttpStream_H

#include "shared/core/Types.h"
#include "shared/network/NetworkAddress.h"
#include "shared/time/Stopwatch.h"

#include <memory>
#include <string>

class MemoryFile;

// Downloads one document with a plain HTTP/1.0 GET over a non-blocking socket, polled once a
// frame. The body is everything after the header until the server closes; it is handed back,
// as an in-memory file named after the path, only when the status line says "200 OK". Every failure (refused, cut short, another status,
// a header or body over its limit, ten seconds without finishing) ends done with no body.
class HttpStream
{
public:
	enum State
	{
		S_connecting = 0,
		S_sending = 1,
		S_receiving = 2,
		S_succeeded = 3,
		S_failed = 4
	};

	struct Result
	{
		bool done = false;
		// Set only by the update that completes successfully, positioned at its start.
		std::shared_ptr<MemoryFile> file;
	};

	static size_t const cms_requestBufferSize = 1023;
	static size_t const cms_receiveSize = 4096;
	static size_t const cms_maximumHeaderSize = 64 * 1024;
	static constexpr size_t cms_maximumBodySize = 4 * 1024 * 1024;
	static constexpr int32 cms_fileGrowthStep = 4096;
	static constexpr float cms_timeoutSeconds = 10.0f;

	// Splits the reply into its header and the body, which it writes to the target file.
	class CreateFileFromHttpData
	{
	public:
		explicit CreateFileFromHttpData(MemoryFile & target);
		CreateFileFromHttpData(CreateFileFromHttpData const &) = delete;
		CreateFileFromHttpData & operator=(CreateFileFromHttpData const &) = delete;

		// False once a limit was passed: the reply is refused.
		bool append(unsigned char const * bytes, size_t count);
		bool isHeaderDone() const;
		// The status line, within the header, reports 200 OK.
		bool isStatusOk() const;
		// Every byte received until the header's end was found, the first body bytes included.
		std::string const & getHeader() const;

	private:
		bool writeBody(char const * bytes, size_t count);

		MemoryFile * const m_target;
		std::string m_header;
		bool m_headerDone;
		// Where the body starts in m_header, once the header is done.
		size_t m_headerLength;
	};

	HttpStream(NetworkAddress const & address, std::string const & host, std::string const & path);
	~HttpStream();
	HttpStream(HttpStream const &) = delete;
	HttpStream & operator=(HttpStream const &) = delete;

	Result update();
	int32 getState() const;
	std::string const & getRequest() const;

private:
	void fail();

	int m_socket;
	std::shared_ptr<MemoryFile> m_file;
	std::shared_ptr<CreateFileFromHttpData> m_parser;
	int32 m_state;
	std::string m_request;
	size_t m_sentCount;
	Stopwatch m_stopwatch;
};

#endif
