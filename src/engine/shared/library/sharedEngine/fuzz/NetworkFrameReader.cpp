// Feeds bytes through the frame splitter in chunks (FuzzFrameFeeder) and reads every frame's
// payload with a MessageReader in an order chosen by the frame's type id.
#include "shared/core/CrcString.h"
#include "shared/message/MessageReader.h"

#include "testSupport/FuzzFrameFeeder.h"

#include <cstdint>
#include <string>

namespace NetworkFrameReaderNamespace
{
	void check(bool const condition)
	{
		FuzzFrameFeeder::check(condition);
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
	static bool const installed = (FuzzFrameFeeder::installQuietErrorHandler(), true);
	(void)installed;
	FuzzFrameFeeder::feed(data, size, &NetworkFrameReaderNamespace::readPayload);
	return 0;
}
