/*
 * Parses a pak's header, sorted entry table and string table into memory, and serves each entry by
 * a binary search on its name CRC. Every count, offset and size is checked against the end of the
 * data before anything is allocated for it. The constructor runs readDirectory; if that fails or
 * throws, all state is cleared, so isOpen is false and every look-up finds nothing. open reads an
 * entry's stored bytes from the kept file and decodes them with LzmaBlock when the stored and real
 * sizes differ. Each result is a MemoryFile, and buffers are bounded by the process-wide memory
 * limit.
 */
#include "shared/file/PakArchive.h"

#include "shared/core/ErrorReporter.h"
#include "shared/core/Exception.h"
#include "shared/file/File.h"
#include "shared/file/FileSystem.h"
#include "shared/file/LzmaBlock.h"
#include "shared/file/MemoryFile.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>

namespace PakArchiveNamespace
{
	char const cms_pakVersion[4] = { '0', '0', '0', '4' };
	// Version, count, and the string table's two lengths.
	int64 const cms_smallestPak = 16;

	// Little-endian, whatever the host's byte order.
	uint32 readPakUint32(uint8 const * bytes)
	{
		return static_cast<uint32>(bytes[0]) | (static_cast<uint32>(bytes[1]) << 8) | (static_cast<uint32>(bytes[2]) << 16) | (static_cast<uint32>(bytes[3]) << 24);
	}

	// SIZE_MAX means no limit beyond what the format itself allows.
	size_t ms_memoryLimit = SIZE_MAX;

	bool readPakBytes(File & file, void * destination, int64 count)
	{
		// Counts outside the int32 range that File::read takes are refused rather than truncated,
		// and anything short of the full count counts as failure.
		return count >= 0 && count <= 0x7fffffff && file.read(destination, static_cast<int32>(count)) == count;
	}
}

using namespace PakArchiveNamespace;

PakArchive::PakArchive(char const * const name, std::shared_ptr<File> const & file) :
	m_name(name ? name : ""),
	m_file(file),
	m_entries(),
	m_strings(),
	m_stringsLength(0)
{
	if (!m_file || !m_file->isOpen())
	{
		m_file.reset();
		return;
	}

	bool read = false;
	try
	{
		read = readDirectory();
	}
	catch (Exception const & exception)
	{
		// refuse always returns false, so any exception leaves the archive unread.
		read = refuse(exception.what());
	}
	catch (std::bad_alloc const &)
	{
		read = refuse("there is not enough memory to read its directory");
	}
	if (!read)
	{
		// Clearing everything makes find return null for a refused pak, even when some entries
		// were already parsed.
		m_file.reset();
		m_entries.clear();
		m_strings.reset();
		m_stringsLength = 0;
	}
}

PakArchive::~PakArchive() = default;

void PakArchive::setMemoryLimit(size_t const bytes)
{
	ms_memoryLimit = bytes;
}

size_t PakArchive::getMemoryLimit()
{
	return ms_memoryLimit;
}

bool PakArchive::refuse(char const * const reason)
{
	WARNING(true, ("Ignoring pak file %s: %s", m_name.c_str(), reason));
	return false;
}

bool PakArchive::readDirectory()
{
	File & file = *m_file;
	int64 const fileLength = file.getLength();

	// The CRC itself is left to the patcher; start-up only checks that the trailer fits.
	bool hasTrailer = false;
	bool trailerValid = false;
	file.checkCrcTrailer(0, hasTrailer, trailerValid);
	if (hasTrailer && !trailerValid)
	{
		REPORT_INFORMATION(("Ignoring pak file %s due to a corrupt data crc. The correct data will be patched.", m_name.c_str()));
		return false;
	}
	// Every later bound is measured against the end of the data, so nothing can reach into the
	// trailer.
	int64 const dataEnd = hasTrailer ? fileLength - File::cms_trailerSize : fileLength;

	char reason[256];
	file.seek(0, File::SO_begin);
	uint8 header[8];
	if (dataEnd < 4 || !readPakBytes(file, header, 4))
		return refuse("it is too short to hold a version");
	if (memcmp(header, cms_pakVersion, sizeof(cms_pakVersion)) != 0)
	{
		char const version[5] = { static_cast<char>(header[0]), static_cast<char>(header[1]), static_cast<char>(header[2]), static_cast<char>(header[3]), '\0' };
		REPORT_INFORMATION(("Ignoring pak file %s with unknown version %s.", m_name.c_str(), version));
		return false;
	}
	// Even an empty pak has 16 bytes: the version, the count and the two string table lengths.
	if (dataEnd < cms_smallestPak || !readPakBytes(file, header + 4, 4))
		return refuse("it is too short to hold its header");

	int64 const count = readPakUint32(header + 4);
	// The string table follows the 8 header bytes, the entries and its own 8 length bytes; for
	// example, 3 entries put it at 16 + 60 = 76. In 64 bits, a count up to 2^32 - 1 cannot
	// overflow.
	int64 const tableStart = cms_smallestPak + count * cms_entrySize;
	// Checked before the entry buffer is allocated, so a huge count in a short file costs no
	// memory.
	if (tableStart > dataEnd)
	{
		snprintf(reason, sizeof(reason), "its %lld entries do not fit in %lld bytes", static_cast<long long>(count), static_cast<long long>(dataEnd));
		return refuse(reason);
	}

	std::vector<uint8> raw(static_cast<size_t>(count * cms_entrySize));
	if (!readPakBytes(file, raw.data(), count * cms_entrySize))
		return refuse("its entries cannot be read");
	m_entries.resize(static_cast<size_t>(count));
	for (size_t i = 0; i < m_entries.size(); ++i)
	{
		uint8 const * const bytes = raw.data() + i * cms_entrySize;
		Entry & entry = m_entries[i];
		entry.nameCrc = readPakUint32(bytes);
		entry.nameOffset = readPakUint32(bytes + 4);
		entry.dataOffset = static_cast<int32>(readPakUint32(bytes + 8));
		entry.storedSize = readPakUint32(bytes + 12);
		entry.size = readPakUint32(bytes + 16);
	}

	uint8 lengths[8];
	if (!readPakBytes(file, lengths, 8))
		return refuse("its string table lengths cannot be read");
	int64 const storedLength = readPakUint32(lengths);
	int64 const length = readPakUint32(lengths + 4);
	if (tableStart + storedLength > dataEnd)
	{
		snprintf(reason, sizeof(reason), "its string table of %lld bytes does not fit in the file", static_cast<long long>(storedLength));
		return refuse(reason);
	}
	// A stored length shorter than the real one marks the table as compressed. When it is equal or
	// longer, the table is stored as is and only length bytes are read.
	if (storedLength < length)
	{
		// Refused before any buffer is allocated when the stored bytes could not plausibly expand
		// to the claimed length.
		if (!LzmaBlock::isPlausible(storedLength, length))
		{
			snprintf(reason, sizeof(reason), "its compressed string table of %lld bytes cannot hold %lld bytes", static_cast<long long>(storedLength), static_cast<long long>(length));
			return refuse(reason);
		}
		std::unique_ptr<uint8[]> const stored = LzmaBlock::allocate(static_cast<size_t>(storedLength), ms_memoryLimit);
		if (!readPakBytes(file, stored.get(), storedLength))
			return refuse("its string table cannot be read");
		std::unique_ptr<uint8[]> decoded = LzmaBlock::decode(stored.get(), storedLength, static_cast<uint32>(length), ms_memoryLimit);
		if (!decoded)
		{
			WARNING(true, ("Could not uncompress string table for %s", m_name.c_str()));
			return false;
		}
		m_strings.reset(reinterpret_cast<char *>(decoded.release()));
	}
	else
	{
		// allocate gives at least one byte, so an empty table still has a non-null buffer.
		m_strings.reset(reinterpret_cast<char *>(LzmaBlock::allocate(static_cast<size_t>(length), ms_memoryLimit).release()));
		if (!readPakBytes(file, m_strings.get(), length))
			return refuse("its string table cannot be read");
	}
	m_stringsLength = static_cast<size_t>(length);

	// Removed entries keep no data, sizes or name worth checking.
	for (Entry const & entry : m_entries)
	{
		if (entry.dataOffset < 0)
			continue;
		// An entry counts as compressed exactly when its stored and real sizes differ, the same
		// test open uses.
		bool const compressed = entry.storedSize != entry.size;
		// The checks stop at the first problem. The data must lie in bounds. A compressed size
		// must fit the int32 length of a MemoryFile and be plausible for its stored bytes. The
		// name must start inside the string table and end with a NUL before the table's end, so
		// later reads of the name stay inside the buffer.
		char const * problem = nullptr;
		// The sum is taken in 64 bits, so an offset near the 32-bit top plus a large size cannot
		// wrap past the check.
		if (static_cast<int64>(entry.dataOffset) + entry.storedSize > dataEnd)
			problem = "its data lies past the end of the file";
		else if (compressed && (entry.size > 0x7fffffffu || !LzmaBlock::isPlausible(entry.storedSize, entry.size)))
			problem = "its compressed data cannot hold its size";
		else if (entry.nameOffset >= m_stringsLength || !memchr(m_strings.get() + entry.nameOffset, '\0', m_stringsLength - entry.nameOffset))
			problem = "its name lies outside the string table";
		if (problem)
		{
			snprintf(reason, sizeof(reason), "entry 0x%08x (offset %d, stored %u, size %u): %s", entry.nameCrc, entry.dataOffset, entry.storedSize, entry.size, problem);
			return refuse(reason);
		}
	}
	return true;
}

bool PakArchive::isOpen() const
{
	return m_file != nullptr;
}

char const * PakArchive::getName() const
{
	return m_name.c_str();
}

PakArchive::Entry const * PakArchive::find(uint32 const nameCrc) const
{
	if (!m_file)
		return nullptr;
	// The binary search relies on the entries being in ascending CRC order, as the layout stores
	// them; when a CRC repeats, the first such entry is found.
	auto const found = std::lower_bound(m_entries.begin(), m_entries.end(), nameCrc, [](Entry const & entry, uint32 const crc) { return entry.nameCrc < crc; });
	if (found == m_entries.end() || found->nameCrc != nameCrc)
		return nullptr;
	return &*found;
}

PakArchive::OpenResult PakArchive::open(CrcString const & name)
{
	OpenResult result;
	Entry const * const entry = find(name.getCrc());
	if (!entry)
		return result;
	// A removed entry reports removed with no file, so the caller can hide the same name in later
	// search locations.
	if (entry->dataOffset < 0)
	{
		result.removed = true;
		return result;
	}

	try
	{
		// Allocated before reading and bounded by the memory limit. A failing seek or an
		// allocation past the limit raises an exception that is caught below.
		std::unique_ptr<uint8[]> stored = LzmaBlock::allocate(entry->storedSize, ms_memoryLimit);
		m_file->seek(entry->dataOffset, File::SO_begin);
		if (!readPakBytes(*m_file, stored.get(), entry->storedSize))
		{
			WARNING(true, ("Pak file %s: could not read %s", m_name.c_str(), name.getString()));
			return result;
		}

		FileContents contents;
		contents.length = static_cast<int32>(entry->size);
		// Uncompressed data becomes the file's buffer without a copy.
		if (entry->storedSize == entry->size)
			contents.data = std::move(stored);
		else
		{
			contents.data = LzmaBlock::decode(stored.get(), entry->storedSize, entry->size, ms_memoryLimit);
			if (!contents.data)
			{
				WARNING(true, ("Could not uncompress %s", name.getString()));
				return result;
			}
		}
		// With a growth step of 0, writes past the end allocate only what they need.
		result.file = std::make_shared<MemoryFile>(name, contents, 0);
	}
	catch (Exception const & exception)
	{
		WARNING(true, ("Pak file %s: could not read %s: %s", m_name.c_str(), name.getString(), exception.what()));
	}
	catch (std::bad_alloc const &)
	{
		WARNING(true, ("Pak file %s: could not read %s: there is not enough memory", m_name.c_str(), name.getString()));
	}
	return result;
}

uint32 PakArchive::exists(CrcString const & name) const
{
	Entry const * const entry = find(name.getCrc());
	if (!entry)
		return 0;
	// Removed entries report both flags, so a test for F_found alone still succeeds for them.
	return entry->dataOffset < 0 ? (F_found | F_removed) : F_found;
}

uint32 PakArchive::getFileNameForCrc(uint32 const nameCrc, CrcString & name) const
{
	Entry const * const entry = find(nameCrc);
	if (!entry)
		return 0;
	if (entry->dataOffset < 0)
		return F_found | F_removed;
	// The directory check made sure this name is NUL-terminated inside the table.
	char const * const text = m_strings.get() + entry->nameOffset;
	if (!FileSystem::validateExternalName(text, m_name.c_str()))
		return 0;
	// The CRC comes from the entry; it is not recomputed from the text.
	name.set(text, entry->nameCrc);
	return F_found;
}

int32 PakArchive::getNumberOfEntries() const
{
	return static_cast<int32>(m_entries.size());
}

uint32 PakArchive::getEntryNameCrc(int32 const index) const
{
	// Indices follow the stored order, which is ascending name CRC.
	FATAL(index < 0 || index >= static_cast<int32>(m_entries.size()), ("PakArchive::getEntryNameCrc: index %d out of range, 0..%d", index, static_cast<int>(m_entries.size())));
	return m_entries[static_cast<size_t>(index)].nameCrc;
}
