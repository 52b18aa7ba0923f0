#ifndef INCLUDED_MemoryFile_H
#define INCLUDED_MemoryFile_H

#include "shared/file/File.h"

// A file over a shared byte buffer. Every file the file system hands out is one, so readers
// never touch the disk. Writes past the end grow the buffer by the growth step; other
// holders of the old buffer keep the old bytes.
class MemoryFile : public File
{
public:
	MemoryFile(CrcString const & name, FileContents const & contents, int32 growBy);
	MemoryFile(char const * name, FileContents const & contents, int32 growBy);
	~MemoryFile() override;

	bool isOpen() const override;
	int32 getLength() const override;
	int32 tell() const override;
	int32 read(void * destination, int32 count) override;
	int32 write(void const * source, int32 count) override;
	void seek(int32 offset, int32 origin) override;
	void flush() override;
	void close() override;
	FileContents readEntireFileAndClose() override;

	// The bytes themselves, for readers that parse in place.
	uint8 const * getData() const;
	int32 getCapacity() const;
	// Makes room for at least the capacity without changing the file, so that a writer that
	// knows its data keeps coming can grow the buffer in large steps.
	void reserve(int32 capacity);

private:
	std::shared_ptr<uint8[]> m_data;
	int32 m_capacity;
	int32 m_length;
	int32 m_growBy;
	int32 m_position;
};

#endif
