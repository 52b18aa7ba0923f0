/*
 * Collects named entries and lays them out as a version "0004" pak, all in write. Entries are
 * sorted by the CRC of their name, and the NUL-terminated names form a string table that is
 * LZMA-compressed when that makes it shorter. Each entry's data is kept as is, LZMA-compressed, or
 * left out for a removed entry. Every offset comes from the sorted order, so getEntryOffset and
 * write agree only because both sort the same entries the same way.
 */
#include "testSupport/PakWriter.h"

#include "shared/core/Crc.h"
#include "testSupport/WireBytes.h"

#include <lzma.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace PakWriterNamespace
{
	uint32 crcOf(std::string const & bytes)
	{
		// Seed 0; this one CRC both decides the sort order and is written as each entry's name
		// CRC.
		return Crc::calculate(bytes.data(), static_cast<int>(bytes.size()), 0);
	}
}

using namespace PakWriterNamespace;

PakWriter::PakWriter() :
	m_entries(),
	m_compressStringTable(true),
	m_trailer(false),
	m_endMarker(false)
{
}

void PakWriter::add(std::string const & name, std::string const & data, Storage const storage)
{
	m_entries.push_back(Entry{name, data, storage});
}

void PakWriter::setCompressStringTable(bool const compress)
{
	m_compressStringTable = compress;
}

void PakWriter::setTrailer(bool const trailer)
{
	m_trailer = trailer;
}

void PakWriter::setEndMarker(bool const endMarker)
{
	m_endMarker = endMarker;
}

std::vector<PakWriter::Entry> PakWriter::sortedEntries() const
{
	std::vector<Entry> entries = m_entries;
	// The sort runs on a copy, so m_entries keeps the order added, and it is stable, so names
	// sharing a CRC (such as one name added twice) stay in the order added.
	std::stable_sort(entries.begin(), entries.end(), [](Entry const & lhs, Entry const & rhs) { return crcOf(lhs.name) < crcOf(rhs.name); });
	return entries;
}

size_t PakWriter::getEntryOffset(std::string const & name) const
{
	std::vector<Entry> const entries = sortedEntries();
	for (size_t i = 0; i < entries.size(); ++i)
		if (entries[i].name == name)
			return 8 + 20 * i;
	// Thrown when the name was never added; with a name added twice, the first in sorted order is
	// the one found.
	throw std::runtime_error("PakWriter: no entry " + name);
}

std::string PakWriter::compressLzma(std::string const & data, bool const endMarker, uint32 const preset)
{
	lzma_options_lzma options;
	if (lzma_lzma_preset(&options, preset))
		throw std::runtime_error("PakWriter: bad preset");
	// The end-of-payload marker is allowed only when asked for; both size words at UINT32_MAX
	// leave the uncompressed size unknown to the stream.
	options.ext_flags = endMarker ? LZMA_LZMA1EXT_ALLOW_EOPM : 0;
	options.ext_size_low = UINT32_MAX;
	options.ext_size_high = UINT32_MAX;
	lzma_filter filters[2] = { { LZMA_FILTER_LZMA1EXT, &options }, { LZMA_VLI_UNKNOWN, nullptr } };

	lzma_stream stream = LZMA_STREAM_INIT;
	if (lzma_raw_encoder(&stream, filters) != LZMA_OK)
		throw std::runtime_error("PakWriter: lzma_raw_encoder failed");

	WireBuilder header;
	// The properties byte is (pb * 5 + lp) * 9 + lc: preset 6 has lc 3, lp 0, pb 2, giving (2 * 5
	// + 0) * 9 + 3 = 93, followed by the little-endian dictionary size.
	header.u8(static_cast<uint8_t>((options.pb * 5 + options.lp) * 9 + options.lc)).u32(options.dict_size);
	std::string block = header.bytes();

	// Room for one and a half times the input plus 1024 bytes, for one LZMA_FINISH call; if that
	// call does not reach LZMA_STREAM_END, the function throws.
	std::string output(data.size() + data.size() / 2 + 1024, '\0');
	stream.next_in = reinterpret_cast<uint8_t const *>(data.data());
	stream.avail_in = data.size();
	stream.next_out = reinterpret_cast<uint8_t *>(output.data());
	stream.avail_out = output.size();
	lzma_ret const result = lzma_code(&stream, LZMA_FINISH);
	size_t const produced = stream.total_out;
	// The encoder is ended before the result is checked, so its memory is released on the throwing
	// path too.
	lzma_end(&stream);
	if (result != LZMA_STREAM_END)
		throw std::runtime_error("PakWriter: lzma_code failed");
	block.append(output, 0, produced);
	return block;
}

void PakWriter::putUint32(std::string & bytes, size_t const offset, uint32 const value)
{
	// Little-endian; at() throws std::out_of_range when offset + 4 runs past the end.
	for (int i = 0; i < 4; ++i)
		bytes.at(offset + static_cast<size_t>(i)) = static_cast<char>((value >> (8 * i)) & 0xff);
}

uint32 PakWriter::getUint32(std::string const & bytes, size_t const offset)
{
	uint32 value = 0;
	// Reads from the byte at offset + 3 down, so bytes 01 02 03 04 give 0x04030201.
	for (int i = 3; i >= 0; --i)
		value = (value << 8) | static_cast<uint8>(bytes.at(offset + static_cast<size_t>(i)));
	return value;
}

std::string PakWriter::write() const
{
	std::vector<Entry> const entries = sortedEntries();

	std::string strings;
	std::vector<uint32> nameOffsets;
	for (Entry const & entry : entries)
	{
		// Offsets index the uncompressed table: names "a" then "bc" get offsets 0 and 2, since
		// each ends in a NUL.
		nameOffsets.push_back(static_cast<uint32>(strings.size()));
		strings += entry.name;
		strings.push_back('\0');
	}
	std::string storedStrings = strings;
	// With no entries the table is empty and is written raw, both lengths 0.
	if (m_compressStringTable && !strings.empty())
	{
		std::string const compressed = compressLzma(strings, m_endMarker);
		// The reader takes a table as compressed only when it is shorter than its length.
		if (compressed.size() < strings.size())
			storedStrings = compressed;
	}

	std::vector<std::string> blocks;
	for (Entry const & entry : entries)
	{
		if (entry.storage == S_lzma)
		{
			std::string const compressed = compressLzma(entry.data, m_endMarker);
			if (compressed.size() == entry.data.size())
				throw std::runtime_error("PakWriter: compressed " + entry.name + " is as long as the data; it would read as stored");
			blocks.push_back(compressed);
		}
		else if (entry.storage == S_stored)
			blocks.push_back(entry.data);
		else
			blocks.push_back(std::string());
	}

	// Data starts after 8 header bytes, 20 per entry, the table's 8 length bytes and the stored
	// table: two entries with a 10-byte table give 16 + 40 + 10 = 66.
	size_t offset = 16 + 20 * entries.size() + storedStrings.size();
	WireBuilder pak;
	pak.raw("0004").u32(static_cast<uint32>(entries.size()));
	for (size_t i = 0; i < entries.size(); ++i)
	{
		pak.u32(crcOf(entries[i].name)).u32(nameOffsets[i]);
		if (entries[i].storage == S_removed)
		{
			// A removed entry takes no data bytes, so offset does not move past it.
			pak.u32(0xffffffffu).u32(0).u32(0);
			continue;
		}
		// The stored size is the block's length and the size is the original data's, so a stored
		// entry has both equal.
		pak.u32(static_cast<uint32>(offset)).u32(static_cast<uint32>(blocks[i].size())).u32(static_cast<uint32>(entries[i].data.size()));
		offset += blocks[i].size();
	}
	// When the two lengths are equal, the table that follows is the raw names.
	pak.u32(static_cast<uint32>(storedStrings.size())).u32(static_cast<uint32>(strings.size()));
	pak.raw(storedStrings);
	for (std::string const & block : blocks)
		pak.raw(block);

	if (m_trailer)
	{
		// The CRC and length cover every byte written before the trailer.
		uint32 const crc = crcOf(pak.bytes());
		uint32 const length = static_cast<uint32>(pak.bytes().size());
		pak.raw("CRC0").u32(crc).u32(length);
	}
	return pak.bytes();
}

bool PakWriter::writeFile(std::string const & path) const
{
	std::string const pak = write();
	FILE * const file = fopen(path.c_str(), "wb");
	if (!file)
		return false;
	bool const written = fwrite(pak.data(), 1, pak.size(), file) == pak.size();
	// The file is closed even when the write came up short; both the write and the close must
	// succeed.
	return fclose(file) == 0 && written;
}
