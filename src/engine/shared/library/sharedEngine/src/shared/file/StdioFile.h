#ifndef INCLUDED_StdioFile_H
#define INCLUDED_StdioFile_H

#include "shared/file/File.h"

#include <cstdio>

// A file on a stdio stream: the file system loads whole files with it, and writers (logs,
// saved data) write through it. A missing file leaves it unopened without any report.
class StdioFile : public File
{
public:
	enum OpenMode
	{
		OM_read = 0,
		OM_write = 1,
		OM_append = 2
	};

	explicit StdioFile(char const * name);
	StdioFile(char const * name, OpenMode openMode, bool normalizeName);
	~StdioFile() override;

	bool isOpen() const override;
	int32 getLength() const override;
	int32 tell() const override;
	int32 read(void * destination, int32 count) override;
	int32 write(void const * source, int32 count) override;
	void seek(int32 offset, int32 origin) override;
	void flush() override;
	void close() override;
	FileContents readEntireFileAndClose() override;

	OpenMode getOpenMode() const;

private:
	void handleOpen();
	[[noreturn]] void throwError(char const * format) const;

	FILE * m_file;
	int32 m_length;
	OpenMode m_openMode;
	// Nothing read, written or sought through the stream since it opened.
	bool m_untouched;
};

#endif
