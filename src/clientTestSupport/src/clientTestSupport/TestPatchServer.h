#ifndef INCLUDED_TestPatchServer_H
#define INCLUDED_TestPatchServer_H

#include "testSupport/LoopbackPeer.h"
#include "testSupport/WireBytes.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// A patch server for tests, on 127.0.0.1, written from the protocol alone (WireBuilder and
// WireParser, never the client's messages): a file request is answered with the file's name
// and size and its first part, and each part request with the next part. It can also answer
// wrongly, for the client's checks. The client runs on the test's own thread: serve takes a
// step (a frame of the client) to call between its polls, and is bounded.
class TestPatchServer
{
public:
	typedef std::function<void()> Step;

	enum Fault
	{
		F_none,
		// The last byte of the file is changed.
		F_wrongByte,
		// The announced size is one more than the file's.
		F_wrongSize,
		// The right size is announced, but the last part carries one byte more.
		F_extraByte,
		// The second part comes with the index 2.
		F_partsOutOfOrder,
		// The answer names the fault's name instead of the one asked.
		F_otherName,
		// The parts carry the fault's name.
		F_otherPartName,
		// Each part's byte count claims 65,535 bytes, more than it carries.
		F_countPastBytes
	};

	TestPatchServer();
	~TestPatchServer();
	TestPatchServer(TestPatchServer const &) = delete;
	TestPatchServer & operator=(TestPatchServer const &) = delete;

	uint16_t getPort() const;
	void addFile(std::string const & name, std::string const & bytes);
	void setPartSize(size_t partSize);
	void setFault(Fault fault, std::string const & name = std::string());

	// Accepts the next client, which must be connecting already.
	bool acceptClient(Step const & step);
	// Answers the client until done answers true; false when it never does in time.
	bool serve(std::function<bool()> const & done, Step const & step);
	// Drops the client.
	void dropClient();
	bool hasClient() const;

	// The names asked for, in order, and the number of part requests.
	std::vector<std::string> const & getRequestedFiles() const;
	int getPartRequests() const;

	// Payloads in wire order.
	static std::string fileResponse(std::string const & name, int32_t size);
	static std::string filePart(std::string const & name, int32_t index, std::string const & bytes);

private:
	void handle(WireFrame const & frame);
	void sendPart();

	LoopbackServer m_listener;
	std::unique_ptr<LoopbackPeer> m_peer;
	std::map<std::string, std::string> m_files;
	size_t m_partSize;
	Fault m_fault;
	std::string m_faultName;
	std::string m_currentName;
	std::string m_currentBytes;
	size_t m_offset;
	int32_t m_partIndex;
	std::vector<std::string> m_requested;
	int m_partRequests;
};

#endif
