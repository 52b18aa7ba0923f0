// Opens any bytes as a data file and walks whatever opens: every block, every value (trying
// the value types in turn), paths and tags; then reads the same bytes as a mapping. Malformed
// input may raise the readers' exceptions or fatal reports, never touch memory it should not.
#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"
#include "shared/core/Exception.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/Mapping.h"
#include "shared/file/MemoryFile.h"

#include "testSupport/ThrowingErrorHandler.h"
#include "testSupport/TestFileContents.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

namespace DataFileReaderFuzzNamespace
{
	int const cms_maximumDepth = 64;
	int const cms_maximumSteps = 100000;
	int const cms_numberOfTypes = 12;

	// Reads one value of the given kind; false when the reader refuses that kind here.
	bool readValue(DataFileReadInterface & reader, int const kind)
	{
		try
		{
			switch (kind)
			{
			case 0: reader.readInt8(); break;
			case 1: reader.readUint8(); break;
			case 2: reader.readInt16(); break;
			case 3: reader.readUint16(); break;
			case 4: reader.readInt32(); break;
			case 5: reader.readUint32(); break;
			case 6: reader.readInt64(); break;
			case 7: reader.readUint64(); break;
			case 8: reader.readFloat(); break;
			case 9: { std::string text; reader.readString(text); break; }
			case 10: { CrcString text; reader.readString(text); break; }
			default: { std::shared_ptr<char[]> const text = reader.readString(); break; }
			}
			return true;
		}
		catch (FormatErrorException const &)
		{
			return false;
		}
	}

	void walkChunk(DataFileReadInterface & reader, int & steps)
	{
		int kind = 0;
		while (!reader.isAtEndOfChunk() && ++steps < cms_maximumSteps)
		{
			int tried = 0;
			while (tried < cms_numberOfTypes && !readValue(reader, (kind + tried) % cms_numberOfTypes))
				++tried;
			if (tried == cms_numberOfTypes)
				break;
			kind = (kind + 5) % cms_numberOfTypes;
		}
		reader.getCurrentPath();
		reader.exitChunkSkipping();
	}

	void walkForm(DataFileReadInterface & reader, int const depth, int & steps)
	{
		while (++steps < cms_maximumSteps)
		{
			Tag const tag = reader.getCurrentTag();
			if (tag == TAG_NONE || tag == TAG_XXXX)
				return;
			if (steps % 7 == 3)
				reader.skipCurrentBlock();
			else if (reader.enterForm(tag, true))
			{
				if (depth < cms_maximumDepth)
					walkForm(reader, depth + 1, steps);
				if (reader.isAtEndOfForm())
					reader.exitForm();
				else
					reader.exitFormSkipping();
			}
			else if (reader.enterChunk(tag, true))
				walkChunk(reader, steps);
			else
				return;
		}
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace DataFileReaderFuzzNamespace;
	static bool const installed = (ErrorReporter::setErrorHandler(new QuietThrowingErrorHandler), true);
	(void)installed;
	if (size > 16 * 1024 * 1024)
		return 0;

	int32 const length = static_cast<int32>(size);
	try
	{
		// Through a memory file, as the file system hands files out.
		std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(std::make_shared<MemoryFile>("fuzz/input", TestFileContents::copyOf(data, size), 0));
		int steps = 0;
		walkForm(*reader, 0, steps);
		reader->getCurrentPath();
		reader->isOutOfDate();
	}
	catch (NonFatalException const &)
	{
	}
	catch (FatalReport const &)
	{
	}

	try
	{
		std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("fuzz/input", data, length);
		Mapping mapping;
		mapping.read(*reader);
	}
	catch (NonFatalException const &)
	{
	}
	catch (FatalReport const &)
	{
	}
	return 0;
}
