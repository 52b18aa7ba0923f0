#ifndef INCLUDED_PakWriter_H
#define INCLUDED_PakWriter_H

#include "shared/core/Types.h"

#include <string>
#include <vector>

// Writes pak archives (version "0004") for tests, byte by byte from the layout: "0004",
// uint32 count, 20-byte entries sorted by name CRC {nameCrc, nameOffset, int32 dataOffset,
// storedSize, size}, the string table's stored length and length, the string table, the
// entry data in the order added, and optionally the "CRC0" trailer. Compressed blocks are
// the 5-byte LZMA properties header and a raw LZMA1 stream made with liblzma's encoder.
class PakWriter
{
public:
	enum Storage
	{
		S_stored,
		S_lzma,
		S_removed
	};

	PakWriter();

	void add(std::string const & name, std::string const & data, Storage storage);
	void setCompressStringTable(bool compress);
	void setTrailer(bool trailer);
	// Writes compressed blocks with the end-of-stream marker (the LZMA SDK may or may not).
	void setEndMarker(bool endMarker);

	std::string write() const;
	// Writes the pak to a file; returns false when it cannot.
	bool writeFile(std::string const & path) const;

	// The byte offset of the named entry's 20 bytes in the written pak.
	size_t getEntryOffset(std::string const & name) const;

	// A compressed block: properties byte, 32-bit dictionary size, raw LZMA1 stream.
	static std::string compressLzma(std::string const & data, bool endMarker = false, uint32 preset = 6);
	static void putUint32(std::string & bytes, size_t offset, uint32 value);
	static uint32 getUint32(std::string const & bytes, size_t offset);

private:
	struct Entry
	{
		std::string name;
		std::string data;
		Storage storage;
	};

	std::vector<Entry> sortedEntries() const;

	std::vector<Entry> m_entries;
	bool m_compressStringTable;
	bool m_trailer;
	bool m_endMarker;
};

#endif
