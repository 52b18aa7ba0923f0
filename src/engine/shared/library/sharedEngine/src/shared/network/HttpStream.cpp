#include "shared/network/HttpStream.h"

#include "shared/file/MemoryFile.h"
#include "shared/network/SocketLayer.h"

#include <algorithm>
#include <cstdio>

namespace HttpStreamNamespace
{
	// A host or path with a control character or a blank could add lines or words to the
	// request: such a request is not sent at all.
	bool isRequestSafe(std::string const & text)
	{
		for (char const character : text)
		{
			unsigned char const byte = static_cast<unsigned char>(character);
			if (byte <= 32 || byte == 127)
				return false;
		}
		return true;
	}
}

HttpStream::CreateFileFromHttpData::CreateFileFromHttpData(MemoryFile & target) :
	m_target(&target),
	m_header(),
	m_headerDone(false),
	m_headerLength(0)
{
}

bool HttpStream::CreateFileFromHttpData::append(unsigned char const * const bytes, size_t const count)
{
	if (m_headerDone)
		return writeBody(reinterpret_cast<char const *>(bytes), count);

	size_t const searchFrom = m_header.size() > 3 ? m_header.size() - 3 : 0;
	m_header.append(reinterpret_cast<char const *>(bytes), count);
	// The first of a bare "\n\n" and "\r\n\r\n" ends the header.
	size_t const bare = m_header.find("\n\n", searchFrom);
	size_t const full = m_header.find("\r\n\r\n", searchFrom);
	if (bare == std::string::npos && full == std::string::npos)
		return m_header.size() <= cms_maximumHeaderSize;

	size_t bodyStart;
	if (full == std::string::npos || (bare != std::string::npos && bare < full))
		bodyStart = bare + 2;
	else
		bodyStart = full + 4;
	m_headerDone = true;
	m_headerLength = bodyStart;
	return writeBody(m_header.data() + bodyStart, m_header.size() - bodyStart);
}

bool HttpStream::CreateFileFromHttpData::writeBody(char const * const bytes, size_t const count)
{
	// The documents are short texts: a server that sends more is not one of ours.
	if (static_cast<size_t>(m_target->getLength()) + count > cms_maximumBodySize)
		return false;
	if (count == 0)
		return true;
	// The file's own step is small; doubling keeps a body near the limit from being copied
	// over a thousand times as it arrives.
	size_t const end = static_cast<size_t>(m_target->getLength()) + count;
	if (end > static_cast<size_t>(m_target->getCapacity()))
		m_target->reserve(static_cast<int32>(std::min(cms_maximumBodySize, std::max(end, 2 * static_cast<size_t>(m_target->getCapacity())))));
	m_target->write(bytes, static_cast<int32>(count));
	return true;
}

bool HttpStream::CreateFileFromHttpData::isHeaderDone() const
{
	return m_headerDone;
}

bool HttpStream::CreateFileFromHttpData::isStatusOk() const
{
	// "HTTP/1.0 200 OK" or "HTTP/1.1 200 OK": other 2xx codes fail too. The header alone
	// counts: what a blank line comes before is body, however the reply arrived.
	return m_headerDone && m_headerLength >= 15 && m_header.compare(0, 5, "HTTP/") == 0 && m_header.compare(9, 6, "200 OK") == 0;
}

std::string const & HttpStream::CreateFileFromHttpData::getHeader() const
{
	return m_header;
}

// ======================================================================

HttpStream::HttpStream(NetworkAddress const & address, std::string const & host, std::string const & path) :
	m_socket(SocketLayer::cms_closed),
	m_file(std::make_shared<MemoryFile>(path.c_str(), FileContents(), cms_fileGrowthStep)),
	m_parser(std::make_shared<CreateFileFromHttpData>(*m_file)),
	m_state(S_connecting),
	m_request(),
	m_sentCount(0),
	m_stopwatch()
{
	char request[cms_requestBufferSize];
	snprintf(request, sizeof(request), "GET %s HTTP/1.0\r\nHost: %s\r\n\r\n", path.c_str(), host.c_str());
	m_request = request;
	// A closed socket fails the stream at its first update.
	if (HttpStreamNamespace::isRequestSafe(host) && HttpStreamNamespace::isRequestSafe(path))
		m_socket = SocketLayer::connect(address);
}

HttpStream::~HttpStream()
{
	SocketLayer::close(m_socket);
}

HttpStream::Result HttpStream::update()
{
	Result result;

	if (m_state == S_connecting)
	{
		if (!SocketLayer::isOpen(m_socket))
			m_state = S_failed;
		else if (SocketLayer::checkConnect(m_socket, 0.0f))
			m_state = S_sending;
	}

	if (m_state == S_sending)
	{
		if (!SocketLayer::isOpen(m_socket))
			m_state = S_failed;
		else
		{
			int const sent = SocketLayer::send(m_socket, m_request.data() + m_sentCount, static_cast<int>(m_request.size() - m_sentCount));
			if (sent > 0)
			{
				m_sentCount += static_cast<size_t>(sent);
				if (m_sentCount >= m_request.size())
					m_state = S_receiving;
			}
		}
	}

	if (m_state == S_receiving)
	{
		if (!SocketLayer::isOpen(m_socket))
			m_state = S_failed;
		else
		{
			unsigned char buffer[cms_receiveSize];
			int const received = SocketLayer::receive(m_socket, buffer, sizeof(buffer));
			if (received > 0)
			{
				if (!m_parser->append(buffer, static_cast<size_t>(received)))
					fail();
			}
			else if (received == 0)
			{
				// The server closed: the body is complete.
				if (m_parser->isHeaderDone() && m_parser->isStatusOk())
				{
					m_state = S_succeeded;
					m_file->seek(0, File::SO_begin);
					result.done = true;
					result.file = m_file;
					return result;
				}
				m_state = S_failed;
			}
		}
	}

	// The limit covers the whole download, not the time since the last byte.
	if (m_state != S_failed && m_stopwatch.getElapsedTime() > cms_timeoutSeconds)
		fail();

	result.done = m_state == S_succeeded || m_state == S_failed;
	return result;
}

void HttpStream::fail()
{
	m_state = S_failed;
	SocketLayer::close(m_socket);
}

int32 HttpStream::getState() const
{
	return m_state;
}

std::string const & HttpStream::getRequest() const
{
	return m_request;
}
