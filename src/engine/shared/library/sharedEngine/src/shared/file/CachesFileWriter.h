#ifndef INCLUDED_CachesFileWriter_H
#define INCLUDED_CachesFileWriter_H

#include "shared/core/Types.h"

#include <string>
#include <vector>

// Writes a downloaded data file into the Caches directory so that nothing outside it is
// touched and no half-checked file replaces a good one. The name must be a contained data-file
// name (folders below it are made, mode 0700, inside the directory, never through a link); the
// bytes go to a temporary file beside the final one ("_" and the file's own name), created
// afresh without following links; the file is renamed into place only when its length and its
// CRC (File::getCrc's rule, an expected CRC of 0 checks the length only) match what was
// expected. Every failure deletes the temporary file and leaves the old copy as it was.
class CachesFileWriter
{
public:
	explicit CachesFileWriter(std::string const & directory);
	~CachesFileWriter();
	CachesFileWriter(CachesFileWriter const &) = delete;
	CachesFileWriter & operator=(CachesFileWriter const &) = delete;

	// A relative name without "..", "." or empty segments ("\" counts as "/").
	static bool isAcceptableName(char const * name);

	// Starts a file (abandoning one still open); false when the name is refused or the
	// temporary file cannot be made.
	bool begin(char const * name, uint32 expectedCrc, uint32 expectedLength);
	// False, the file abandoned, when no file is open, the bytes would pass the expected length
	// or a write fails. Small parts are gathered and written together, at the latest by finish.
	bool append(void const * bytes, uint32 count);
	bool isOpen() const;
	bool isComplete() const;
	uint32 getReceived() const;
	// Closes, checks and renames into place; false, the file abandoned, when anything fails.
	bool finish();
	// Deletes the temporary file of an unfinished download.
	void abandon();

	// Why the last call failed.
	std::string const & getError() const;

private:
	bool flush();
	bool fail(std::string const & error);

	std::string const m_directory;
	std::string m_name;
	std::string m_leaf;
	std::string m_temporaryLeaf;
	int m_folder;
	int m_file;
	uint32 m_expectedCrc;
	uint32 m_expectedLength;
	uint32 m_received;
	uint32 m_crc;
	uint8 m_tail[12];
	// Bytes received but not yet written to the temporary file.
	std::vector<uint8> m_buffer;
	std::string m_error;
};

#endif
