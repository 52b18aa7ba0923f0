/*
 * Gives every File its name and the checksum-trailer logic, using only the subclass's length,
 * position, seek and read calls. readCrcTrailer peeks at the last 12 bytes and restores the
 * position, and calculateCrc sums from the current position onward. getCrc and checkCrcTrailer
 * choose between the stored and the computed checksum, and CrcTrailer::getFileCrc applies getCrc's
 * rule to bytes already in memory.
 */
#include "shared/file/File.h"

#include "shared/core/Crc.h"
#include "shared/core/ErrorReporter.h"
#include "shared/file/CrcTrailer.h"

#include <cstring>

namespace FileNamespace
{
	int32 const cms_fileCrcBlockSize = 8192;
	char const cms_trailerTag[4] = { 'C', 'R', 'C', '0' };

	// Little-endian: the bytes 01 02 00 00 give 0x0201.
	uint32 readTrailerUint32(uint8 const * bytes)
	{
		return static_cast<uint32>(bytes[0]) | (static_cast<uint32>(bytes[1]) << 8) | (static_cast<uint32>(bytes[2]) << 16) | (static_cast<uint32>(bytes[3]) << 24);
	}
}

using namespace FileNamespace;

File::File(CrcString const & name) :
	m_name(name)
{
}

File::File(char const * const name) :
	m_name(name)
{
}

File::~File() = default;

CrcString const & File::getName() const
{
	return m_name;
}

bool File::readCrcTrailer(uint32 & crc, int32 & length)
{
	// A file of 12 bytes or fewer has no room for data before a trailer, so it counts as having
	// none.
	if (getLength() <= cms_trailerSize)
		return false;

	// Saved so that the peek at the end leaves the caller's read position as it was, whether a
	// trailer is found or not.
	int32 const position = tell();
	seek(-cms_trailerSize, SO_end);
	uint8 trailer[cms_trailerSize];
	bool found = false;
	if (read(trailer, cms_trailerSize) == cms_trailerSize && memcmp(trailer, cms_trailerTag, sizeof(cms_trailerTag)) == 0)
	{
		crc = readTrailerUint32(trailer + 4);
		length = static_cast<int32>(readTrailerUint32(trailer + 8));
		found = true;
	}
	seek(position, SO_begin);
	return found;
}

uint32 File::calculateCrc(int32 const end)
{
	uint8 block[cms_fileCrcBlockSize];
	uint32 crc = 0;
	int32 done = tell();
	while (done < end)
	{
		// For an end of 20000 and a start at position 0, the reads ask for 8192, 8192 and then
		// 3616 bytes.
		int32 const wanted = end - done < cms_fileCrcBlockSize ? end - done : cms_fileCrcBlockSize;
		int32 const got = read(block, wanted);
		// A file shorter than promised ends the sum instead of spinning on empty reads.
		if (got <= 0)
			break;
		crc = Crc::calculate(block, got, crc);
		done += got;
	}
	return crc;
}

uint32 File::getCrc()
{
	uint32 storedCrc = 0;
	int32 storedLength = 0;
	if (!readCrcTrailer(storedCrc, storedLength))
		return calculateCrc(getLength());
	// A 1012-byte file whose trailer records 1000 answers the stored CRC, and any other recorded
	// length answers 0.
	if (storedLength == getLength() - cms_trailerSize)
		return storedCrc;
	REPORT_INFORMATION(("The file [%s] did not have a matching crc", m_name.getString()));
	return 0;
}

uint32 CrcTrailer::getFileCrc(uint32 const calculatedCrc, int32 const length, uint8 const * const lastBytes)
{
	if (length <= File::cms_trailerSize || memcmp(lastBytes, cms_trailerTag, sizeof(cms_trailerTag)) != 0)
		return calculatedCrc;
	if (static_cast<int32>(readTrailerUint32(lastBytes + 8)) == length - File::cms_trailerSize)
		return readTrailerUint32(lastBytes + 4);
	return 0;
}

void File::checkCrcTrailer(uint32 const flags, bool & hasTrailer, bool & valid)
{
	uint32 storedCrc = 0;
	int32 storedLength = 0;
	hasTrailer = readCrcTrailer(storedCrc, storedLength);
	valid = static_cast<int64>(getLength()) == static_cast<int64>(storedLength) + cms_trailerSize;
	if (hasTrailer && valid && (flags & cms_verifyCrc) != 0)
	{
		int32 const position = tell();
		// The stored CRC covers bytes 0 up to length - 12, so the sum starts at the beginning
		// whatever the current position is.
		seek(0, SO_begin);
		uint32 const computed = calculateCrc(getLength() - cms_trailerSize);
		seek(position, SO_begin);
		valid = computed == storedCrc;
	}
}
