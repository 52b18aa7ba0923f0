#ifndef INCLUDED_FuzzFrameFeeder_H
#define INCLUDED_FuzzFrameFeeder_H

#include <cstddef>
#include <cstdint>
#include <string>

// Drives fuzz input through the connection's frame splitter the way a socket would: the first
// byte picks the chunk size (1 to 64 bytes), the second the buffer's capacity (16 + 8 x value
// bytes), and the rest is the received stream. Each complete frame goes to the handler.
class FuzzFrameFeeder
{
public:
	typedef void (*FrameHandler)(uint32_t type, unsigned char const * payload, uint32_t length);

	static void feed(uint8_t const * data, size_t size, FrameHandler handler);

	// The two leading bytes for seeds whose frames must arrive whole: 64-byte chunks into the
	// largest buffer.
	static std::string getSeedPrefix();

	// Ends the run when a condition the code promises does not hold.
	static void check(bool condition);
	// Warnings come by the thousand from malformed input; a fatal report is a bug.
	static void installQuietErrorHandler();
};

#endif
