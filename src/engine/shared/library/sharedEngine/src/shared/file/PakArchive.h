#ifndef INCLUDED_PakArchive_H
#define INCLUDED_PakArchive_H

#include "shared/core/CrcString.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class File;

// The directory of a pak archive (version "0004") and the reading of its entries. Entries
// are found by the CRC-32C of their names, may be LZMA-compressed, and may be marked removed,
// which hides a file of the same name in every later search location.
//
// Layout, little-endian: "0004", uint32 count, count entries of 20 bytes sorted by name CRC
// {nameCrc, nameOffset, int32 dataOffset (negative: removed), storedSize, size}, uint32
// storedLength and uint32 length of the string table, the string table (compressed when
// storedLength < length), the entry data anywhere after, and an optional checksum trailer.
class PakArchive
{
public:
	enum Flags
	{
		F_found = 0x1,
		F_removed = 0x100
	};

	struct OpenResult
	{
		std::shared_ptr<File> file;
		bool removed = false;
	};

	static int32 const cms_entrySize = 20;

	// The most memory reading the string table or one entry may take: each buffer and the
	// decoder's dictionary. Past it the pak or entry is refused as when memory runs out. No
	// limit but the format's unless set (tests set one).
	static void setMemoryLimit(size_t bytes);
	static size_t getMemoryLimit();

	// Reads the directory from the file, which stays open for the life of the archive. Every
	// count, size and offset is checked against the file's length first, and a compressed
	// table takes memory only as it decodes; a pak that fails (or runs out of memory) is
	// refused with a warning naming it, and then finds nothing.
	PakArchive(char const * name, std::shared_ptr<File> const & file);
	~PakArchive();
	PakArchive(PakArchive const &) = delete;
	PakArchive & operator=(PakArchive const &) = delete;

	bool isOpen() const;
	char const * getName() const;

	// The entry's whole contents as a MemoryFile; no file when there is no such entry, when it
	// is removed (removed set), or when its data cannot be read or decoded or memory runs out
	// (with a warning).
	OpenResult open(CrcString const & name);
	uint32 exists(CrcString const & name) const;
	uint32 getFileNameForCrc(uint32 nameCrc, CrcString & name) const;

	int32 getNumberOfEntries() const;
	uint32 getEntryNameCrc(int32 index) const;

private:
	struct Entry
	{
		uint32 nameCrc;
		uint32 nameOffset;
		int32 dataOffset;
		uint32 storedSize;
		uint32 size;
	};

	bool readDirectory();
	bool refuse(char const * reason);
	Entry const * find(uint32 nameCrc) const;

	std::string m_name;
	std::shared_ptr<File> m_file;
	std::vector<Entry> m_entries;
	std::unique_ptr<char[]> m_strings;
	size_t m_stringsLength;
};

#endif
