/*
 * Replays fuzz input the way a socket would deliver it. feed copies chunks into a
 * NetworkReceiveBuffer and gives each frame it takes to a handler, checking that frames and held
 * bytes never exceed the buffer's capacity. checkMessage is a handler-side helper: it reads one
 * payload, checks what the reader promises, and checks that a normalised message survives a pack,
 * read and pack round trip. Every broken promise ends in abort, which libFuzzer records as a
 * crash.
 */
#include "testSupport/FuzzFrameFeeder.h"

#include "shared/core/ErrorHandler.h"
#include "shared/core/ErrorReporter.h"
#include "shared/message/BufferedMessageWriter.h"
#include "shared/message/MessageBase.h"
#include "shared/message/MessageReader.h"
#include "shared/network/NetworkReceiveBuffer.h"

#include <cstdlib>
#include <cstring>

namespace FuzzFrameFeederNamespace
{
	// Drops information and warnings. A fatal report aborts, so the fuzzer sees it as a crash.
	class QuietErrorHandler : public ErrorHandler
	{
	public:
		void information(char const *, char const *) override {}
		void warning(char const *, char const *) override {}
		void fatal(char const *, char const *) override { abort(); }
	};
}

using namespace FuzzFrameFeederNamespace;

// ======================================================================

void FuzzFrameFeeder::feed(uint8_t const * data, size_t size, FrameHandler const handler)
{
	// The two control bytes are needed before any stream; shorter input does nothing.
	if (size < 2)
		return;

	// For example, data[0] of 0 gives chunk 1, 63 gives 64, and 200 gives 200 % 64 + 1 = 9.
	size_t const chunk = 1 + data[0] % 64;
	// Capacity runs from 16 (data[1] of 0) to 16 + 255 * 8 = 2056 (data[1] of 255).
	uint32_t const capacity = 16u + static_cast<uint32_t>(data[1]) * 8u;
	data += 2;
	size -= 2;

	NetworkReceiveBuffer buffer(capacity);
	size_t offset = 0;
	while (offset < size)
	{
		size_t const wanted = size - offset < chunk ? size - offset : chunk;
		unsigned char * const space = buffer.getFreeSpace();
		size_t const room = buffer.getFreeSize();
		// A chunk is cut to the free room, and the rest of it is sent on the next pass.
		size_t const count = wanted < room ? wanted : room;
		memcpy(space, data + offset, count);
		buffer.commit(count);
		offset += count;

		NetworkReceiveBuffer::Frame frame;
		while (buffer.takeFrame(frame))
		{
			// A frame plus its header must fit in the buffer that held it.
			check(frame.length + NetworkReceiveBuffer::cms_headerSize <= capacity);
			handler(frame.type, frame.payload, frame.length);
		}
		check(buffer.getHeldSize() <= capacity);
		// A full buffer without a frame is where the connection gives up.
		if (buffer.isFull())
			break;
	}
}

std::string FuzzFrameFeeder::getSeedPrefix()
{
	// 0x3F % 64 + 1 = 64-byte chunks, and 16 + 0xFF * 8 = 2056 bytes of capacity.
	return std::string("\x3F\xFF", 2);
}

void FuzzFrameFeeder::check(bool const condition)
{
	if (!condition)
		abort();
}

void FuzzFrameFeeder::checkMessage(uint32_t const type, ReadFunction const read, unsigned char const * const payload, uint32_t const length, bool const repacksExactly)
{
	MessageReader reader("fuzz", payload, length);
	std::unique_ptr<MessageBase> const message = read(reader);
	check(reader.getReadOffset() <= length);
	check(!reader.hasFailed() || reader.getBytesRemaining() == 0);
	check(message->getType() == type);

	BufferedMessageWriter packed;
	// Packing runs even after a failed read, so packing a partly read message must not crash
	// either.
	message->pack(packed);
	if (reader.hasFailed() || !repacksExactly)
		return;

	// Reading normalises (strings lose what is not printable, statuses are clamped, bools
	// become 0 or 1); after that a message must travel unchanged.
	MessageReader again("fuzz again", packed.getData(), packed.getSize());
	std::unique_ptr<MessageBase> const reread = read(again);
	check(!again.hasFailed() && again.getBytesRemaining() == 0);
	BufferedMessageWriter repacked;
	reread->pack(repacked);
	check(repacked.getSize() == packed.getSize());
	// The sizes already match, so an empty pair needs no byte compare.
	check(packed.getSize() == 0 || memcmp(repacked.getData(), packed.getData(), packed.getSize()) == 0);
}

void FuzzFrameFeeder::installQuietErrorHandler()
{
	ErrorReporter::setErrorHandler(new QuietErrorHandler);
}
