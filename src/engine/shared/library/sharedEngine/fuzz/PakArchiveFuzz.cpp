// Reads any bytes as a pak archive: the directory, then every entry by its name CRC.
#include "shared/core/CrcString.h"
#include "shared/core/ErrorHandler.h"
#include "shared/core/ErrorReporter.h"
#include "shared/file/File.h"
#include "shared/file/MemoryFile.h"
#include "shared/file/PakArchive.h"

#include "testSupport/TestFileContents.h"

#include <cstdint>
#include <cstring>
#include <memory>

namespace PakArchiveFuzzNamespace
{
	// Warnings are the expected answer to bad input; a fatal report is a finding.
	class QuietErrorHandler : public ErrorHandler
	{
	public:
		void information(char const *, char const *) override {}
		void warning(char const *, char const *) override {}
		void fatal(char const * label, char const * text) override { m_default.fatal(label, text); }

	private:
		DefaultErrorHandler m_default;
	};
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * data, size_t size)
{
	static bool const installed = []
	{
		ErrorReporter::setErrorHandler(new PakArchiveFuzzNamespace::QuietErrorHandler);
		// A stream that really decodes to gigabytes is refused, not a finding.
		PakArchive::setMemoryLimit(64 * 1024 * 1024);
		return true;
	}();
	(void)installed;

	if (size > 0x7fffffff)
		return 0;
	PakArchive archive("fuzz.pak", std::make_shared<MemoryFile>("fuzz.pak", TestFileContents::copyOf(data, size), 0));
	for (int32 i = 0; i < archive.getNumberOfEntries(); ++i)
	{
		uint32 const crc = archive.getEntryNameCrc(i);
		CrcString name;
		archive.getFileNameForCrc(crc, name);
		CrcString const key("entry", crc);
		archive.exists(key);
		PakArchive::OpenResult const result = archive.open(key);
		if (result.file)
		{
			uint8 buffer[64];
			result.file->read(buffer, sizeof(buffer));
		}
	}
	return 0;
}
