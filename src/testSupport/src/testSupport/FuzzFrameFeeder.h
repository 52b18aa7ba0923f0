#ifndef INCLUDED_FuzzFrameFeeder_H
#define INCLUDED_FuzzFrameFeeder_H

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

class MessageBase;
class MessageReader;

// Drives fuzz input through the connection's frame splitter the way a socket would: the first
// byte picks the chunk size (1 to 64 bytes), the second the buffer's capacity (16 + 8 x value
// bytes), and the rest is the received stream. Each complete frame goes to the handler.
class FuzzFrameFeeder
{
public:
	typedef void (*FrameHandler)(uint32_t type, unsigned char const * payload, uint32_t length);
	typedef std::unique_ptr<MessageBase> (*ReadFunction)(MessageReader & reader);

	static void feed(uint8_t const * data, size_t size, FrameHandler handler);

	// The two leading bytes for seeds whose frames must arrive whole: 64-byte chunks into the
	// largest buffer.
	static std::string getSeedPrefix();

	// Ends the run when a condition the code promises does not hold.
	static void check(bool condition);
	// Reads one payload as a message of the type and checks what the reader promises (it
	// stops at the end, a failed read has taken every byte, the message has its type), then
	// packs it. When the read succeeded and the message repacks exactly, the packed bytes
	// must read back whole and pack to the same bytes again.
	static void checkMessage(uint32_t type, ReadFunction read, unsigned char const * payload, uint32_t length, bool repacksExactly);
	// Warnings come by the thousand from malformed input; a fatal report is a bug.
	static void installQuietErrorHandler();
};

#endif
