/*
 * Serves files from an in-memory map to one loopback client. Each file request is answered with a
 * response and the first part, and each part request with the next part; one fault can bend these
 * answers. A file request resets the current name, bytes, offset and part index, which sendPart
 * then walks forward. serve drains the peer's frames into handle between the test's steps until
 * the caller's condition holds. The names requested and the part requests are counted for the test
 * to check.
 */
#include "clientTestSupport/TestPatchServer.h"

#include <algorithm>

TestPatchServer::TestPatchServer() :
	m_listener(),
	m_peer(),
	m_files(),
	m_partSize(4096),
	m_fault(F_none),
	m_faultName(),
	m_currentName(),
	m_currentBytes(),
	m_offset(0),
	m_partIndex(0),
	m_requested(),
	m_partRequests(0)
{
}

TestPatchServer::~TestPatchServer() = default;

uint16_t TestPatchServer::getPort() const
{
	return m_listener.getPort();
}

void TestPatchServer::addFile(std::string const & name, std::string const & bytes)
{
	m_files[name] = bytes;
}

void TestPatchServer::setPartSize(size_t const partSize)
{
	// A part size of 0 is raised to 1, so that sendPart always advances.
	m_partSize = std::max<size_t>(partSize, 1);
}

void TestPatchServer::setFault(Fault const fault, std::string const & name)
{
	m_fault = fault;
	m_faultName = name;
}

bool TestPatchServer::acceptClient(Step const & step)
{
	std::unique_ptr<LoopbackPeer> peer = m_listener.acceptWhile(step);
	if (!peer)
		return false;
	m_peer = std::move(peer);
	return true;
}

bool TestPatchServer::serve(std::function<bool()> const & done, Step const & step)
{
	return pumpUntil([&] {
		WireFrame frame;
		// All queued frames are handled before done is checked. With no peer, only done and the
		// steps run.
		while (m_peer && m_peer->receiveFrame(frame, 0))
			handle(frame);
		return done();
	}, step);
}

void TestPatchServer::dropClient()
{
	m_peer.reset();
}

bool TestPatchServer::hasClient() const
{
	return m_peer != nullptr;
}

std::vector<std::string> const & TestPatchServer::getRequestedFiles() const
{
	return m_requested;
}

int TestPatchServer::getPartRequests() const
{
	return m_partRequests;
}

// The name (a string), then the size.
std::string TestPatchServer::fileResponse(std::string const & name, int32_t const size)
{
	return WireBuilder().str(name).u32(static_cast<uint32_t>(size)).bytes();
}

// The name, the index, then the bytes as a list of bytes (a 16-bit count).
std::string TestPatchServer::filePart(std::string const & name, int32_t const index, std::string const & bytes)
{
	return WireBuilder().str(name).u32(static_cast<uint32_t>(index)).u16(static_cast<uint16_t>(bytes.size())).raw(bytes).bytes();
}

void TestPatchServer::handle(WireFrame const & frame)
{
	if (frame.type == wireTypeId("FileRequest"))
	{
		WireParser fields(frame.payload);
		std::string const name = fields.str();
		m_requested.push_back(name);
		auto const file = m_files.find(name);
		m_currentName = m_fault == F_otherName || m_fault == F_otherPartName ? m_faultName : name;
		// An unknown name is answered with size 0 and a single empty part.
		m_currentBytes = file != m_files.end() ? file->second : std::string();
		if (m_fault == F_wrongByte && !m_currentBytes.empty())
			m_currentBytes.back() = static_cast<char>(m_currentBytes.back() ^ 0x5A);
		int32_t size = static_cast<int32_t>(m_currentBytes.size());
		// F_wrongSize changes only the announced size. F_extraByte appends its byte after the size
		// is taken, so the announced size stays the file's own.
		if (m_fault == F_wrongSize)
			++size;
		if (m_fault == F_extraByte)
			m_currentBytes += '!';
		m_offset = 0;
		m_partIndex = 0;
		m_peer->sendFrame(wireTypeId("FileResponse"), fileResponse(m_fault == F_otherName ? m_faultName : name, size));
		sendPart();
	}
	else if (frame.type == wireTypeId("FilePartRequest"))
	{
		++m_partRequests;
		sendPart();
	}
}

void TestPatchServer::sendPart()
{
	// The first part always goes out, even for an empty file. After that, nothing is sent once the
	// offset reaches the end, so extra part requests go unanswered.
	if (m_offset > m_currentBytes.size() || (m_offset == m_currentBytes.size() && m_partIndex > 0))
		return;
	// Example with F_extraByte: an 8-byte file with part size 4 becomes 9 bytes. The first part
	// carries 4 bytes; the second would leave 1 behind, so it carries 5, and no part ever holds
	// the extra byte alone.
	size_t count = std::min(m_partSize, m_currentBytes.size() - m_offset);
	// The extra byte rides on the last part.
	if (m_fault == F_extraByte && m_currentBytes.size() - m_offset - count == 1)
		++count;
	std::string const bytes = m_currentBytes.substr(m_offset, count);
	int32_t index = m_partIndex;
	// Only the index on the wire changes. m_partIndex still counts 0, 1, 2, so the third part also
	// goes out with index 2.
	if (m_fault == F_partsOutOfOrder && index == 1)
		index = 2;
	std::string payload = filePart(m_currentName, index, bytes);
	if (m_fault == F_countPastBytes)
		payload = WireBuilder().str(m_currentName).u32(static_cast<uint32_t>(index)).u16(0xFFFF).raw(bytes).bytes();
	m_peer->sendFrame(wireTypeId("FilePart"), payload);
	// The offset advances by what was actually sent, including an extra byte that was merged in.
	m_offset += count;
	++m_partIndex;
}
