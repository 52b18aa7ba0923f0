// Feeds bytes through the frame splitter in chunks and reads every frame's payload with a
// MessageReader in an order chosen by the frame's type id.
#include "shared/core/CrcString.h"
#include "shared/core/ErrorHandler.h"
#include "shared/core/ErrorReporter.h"
#include "shared/message/MessageReader.h"
#include "shared/network/NetworkReceiveBuffer.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace NetworkFrameReaderNamespace
{
	// Warnings are expected by the thousand; fatal reports are bugs.
	class QuietErrorHandler : public ErrorHandler
	{
	public:
		void information(char const *, char const *) override {}
		void warning(char const *, char const *) override {}
		void fatal(char const *, char const *) override { abort(); }
	};

	void check(bool const condition)
	{
		if (!condition)
			abort();
	}

	void readPayload(uint32_t const type, unsigned char const * const payload, uint32_t const length)
	{
		MessageReader reader("fuzz", payload, length);
		uint32_t script = type;
		for (int step = 0; step < 10; ++step, script >>= 3)
		{
			switch (script & 7)
			{
			case 0: { uint8 value; reader >> value; break; }
			case 1: { uint16 value; reader >> value; break; }
			case 2: { uint32 value; reader >> value; break; }
			case 3: { uint64 value; reader >> value; break; }
			case 4: { float value; reader >> value; break; }
			case 5:
			{
				std::string text;
				reader >> text;
				for (char const character : text)
					check(character >= 32 && character < 127);
				break;
			}
			case 6: { CrcString name; reader >> name; break; }
			case 7:
			{
				// A list of strings: the count must fit before anything is made for it.
				uint16 const count = reader.readCount16(2);
				check(static_cast<size_t>(count) * 2 <= length);
				for (uint16 i = 0; i < count; ++i)
				{
					std::string text;
					reader >> text;
				}
				break;
			}
			}
			check(reader.getReadOffset() <= length);
			check(!reader.hasFailed() || reader.getBytesRemaining() == 0);
		}
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * data, size_t size)
{
	static bool const installed = (ErrorReporter::setErrorHandler(new NetworkFrameReaderNamespace::QuietErrorHandler), true);
	(void)installed;
	if (size < 2)
		return 0;

	size_t const chunk = 1 + data[0] % 64;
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
		size_t const count = wanted < room ? wanted : room;
		memcpy(space, data + offset, count);
		buffer.commit(count);
		offset += count;

		NetworkReceiveBuffer::Frame frame;
		while (buffer.takeFrame(frame))
		{
			NetworkFrameReaderNamespace::check(frame.length + NetworkReceiveBuffer::cms_headerSize <= capacity);
			NetworkFrameReaderNamespace::readPayload(frame.type, frame.payload, frame.length);
		}
		NetworkFrameReaderNamespace::check(buffer.getHeldSize() <= capacity);
		// A full buffer without a frame is where the connection gives up.
		if (buffer.isFull())
			break;
	}
	return 0;
}
