#ifndef INCLUDED_File_H
#define INCLUDED_File_H

#include "shared/core/CrcString.h"

#include <memory>

// A whole file's bytes, shared so that a MemoryFile can hand them on without copying.
struct FileContents
{
	std::shared_ptr<uint8[]> data;
	int32 length = 0;
};

// Every byte the engine reads from or writes to storage passes through a File. Files may
// end with a 12-byte checksum trailer ("CRC0", CRC-32C of the bytes before it, their length)
// that the patch tools add; the trailer operations below recognise and verify it.
class File
{
public:
	enum SeekOrigin
	{
		SO_begin = 0,
		SO_current = 1,
		SO_end = 2
	};

	static int32 const cms_trailerSize = 12;
	// Bit of checkCrcTrailer's flags: compute the CRC and compare it with the stored one.
	static uint32 const cms_verifyCrc = 0x1;

	explicit File(CrcString const & name);
	explicit File(char const * name);
	virtual ~File();
	File(File const &) = delete;
	File & operator=(File const &) = delete;

	CrcString const & getName() const;

	virtual bool isOpen() const = 0;
	virtual int32 getLength() const = 0;
	virtual int32 tell() const = 0;
	virtual int32 read(void * destination, int32 count) = 0;
	virtual int32 write(void const * source, int32 count) = 0;
	virtual void seek(int32 offset, int32 origin) = 0;
	virtual void flush() = 0;
	virtual void close() = 0;
	virtual FileContents readEntireFileAndClose() = 0;

	bool readCrcTrailer(uint32 & crc, int32 & length);
	uint32 calculateCrc(int32 end);
	uint32 getCrc();
	void checkCrcTrailer(uint32 flags, bool & hasTrailer, bool & valid);

protected:
	CrcString m_name;
};

#endif
