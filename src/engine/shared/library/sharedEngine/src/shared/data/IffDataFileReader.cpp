/*
 * Reads a whole data file held in memory as nested blocks: forms, which hold further blocks, and
 * chunks, which hold values. Entering a block peeks its header at the current position and checks
 * its type, tag and length. It then pushes the header on m_stack and moves the position to the
 * block's content. Exiting pops the header, first jumping past any unread bytes when skipping.
 * After each push or pop, updateLimits recomputes m_readEnd, which bounds every value read through
 * take, and m_peekEnd, which bounds header peeks. Every error goes through fail, which throws a
 * format error naming the class, file and open blocks.
 */
#include "shared/data/IffDataFileReader.h"

#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileError.h"

#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <cstring>

namespace IffDataFileReaderNamespace
{
	Tag const cms_iffFormType = makeTag("FORM");
	Tag const cms_iffChunkType = makeTag("CHUN");
	// A classic header is type, tag and length of four bytes each; an IFF2 header packs type and
	// length into one word before the tag.
	uint32 const cms_iffHeaderSize = 12;
	uint32 const cms_iff2HeaderSize = 8;
	// The top byte of an IFF2 header word that marks a form ("F"); every other top byte makes the
	// block a chunk.
	uint8 const cms_iff2FormMarker = 0x46;
	int const cms_iffPathPieceSize = 1023;

	uint32 iffLittleEndian32(uint8 const * const bytes)
	{
		// Assembled least significant byte first, so the result is the same on any host byte
		// order: bytes 01 02 00 00 give 0x201.
		return static_cast<uint32>(bytes[0]) | (static_cast<uint32>(bytes[1]) << 8) | (static_cast<uint32>(bytes[2]) << 16) | (static_cast<uint32>(bytes[3]) << 24);
	}

	// Floats are stored big-endian, the reverse of the integers.
	float iffBigEndianFloat(uint8 const * const bytes)
	{
		uint32 const bits = (static_cast<uint32>(bytes[0]) << 24) | (static_cast<uint32>(bytes[1]) << 16) | (static_cast<uint32>(bytes[2]) << 8) | static_cast<uint32>(bytes[3]);
		float value;
		// The bits are copied rather than cast into the float, so no uint32 is read through a
		// float pointer.
		memcpy(&value, &bits, sizeof(value));
		return value;
	}

	uint64 iffLittleEndian64(uint8 const * const bytes)
	{
		// The low word comes first: bytes 0-3 give bits 0-31 and bytes 4-7 give bits 32-63.
		return static_cast<uint64>(iffLittleEndian32(bytes)) | (static_cast<uint64>(iffLittleEndian32(bytes + 4)) << 32);
	}

	// Kept out of line, so that the run of floats of a vertex saves no registers for it.
	[[gnu::noinline]] void readIffFloatsOneByOne(DataFileReadInterface & reader, float * const values, int const count)
	{
		// The qualified call runs the base class's readFloats rather than this class's override,
		// so it cannot come back here.
		reader.DataFileReadInterface::readFloats(values, count);
	}
}

using namespace IffDataFileReaderNamespace;

IffDataFileReader::IffDataFileReader(CrcString const & fileName, std::shared_ptr<uint8 const> const & bytes, int32 const length) :
	IffDataFileReader(fileName, bytes, length, Encoding::iff)
{
}

// A zero or negative length gives a reader with every limit at zero, so the first peek finds no
// header and the first value read fails. Both limits start at the file end because no block is
// open yet.
IffDataFileReader::IffDataFileReader(CrcString const & fileName, std::shared_ptr<uint8 const> const & bytes, int32 const length, Encoding const encoding) :
	DataFileReadInterface(),
	m_className(encoding == Encoding::iff ? "IffDataFileReader" : "Iff2DataFileReader"),
	m_headerSize(encoding == Encoding::iff ? cms_iffHeaderSize : cms_iff2HeaderSize),
	m_fileName(fileName),
	m_bytes(bytes),
	m_length(length > 0 ? static_cast<uint32>(length) : 0),
	m_position(0),
	m_stack(),
	m_readEnd(m_length),
	m_peekEnd(m_length)
{
	// Reserving sixteen levels up front keeps ordinary nesting from reallocating the stack.
	m_stack.reserve(16);
	if (encoding == Encoding::iff2)
	{
		// take moves past the marker, so the first header is peeked at offset 4; a file shorter
		// than four bytes fails inside take before the comparison.
		uint8 const * const type = take(4);
		FATAL(memcmp(type, "IFF2", 4) != 0, ("wrong file type"));
	}
}

IffDataFileReader::~IffDataFileReader() = default;

void IffDataFileReader::fail(char const * const operation, char const * const format, ...) const
{
	char text[ErrorReporter::cms_bufferSize];
	va_list arguments;
	va_start(arguments, format);
	vsnprintf(text, sizeof(text), format, arguments);
	va_end(arguments);
	// Formats into a fixed buffer, where vsnprintf cuts off longer text. It then throws with the
	// class name, operation, file name and open-block path in front, and never returns.
	DataFileError::throwFormatError("%s%s[%s]%s: %s", m_className, operation, m_fileName.getString(), getCurrentPath().c_str(), text);
}

CrcString const & IffDataFileReader::getFileName() const
{
	return m_fileName;
}

std::string IffDataFileReader::getCurrentPath() const
{
	std::string path;
	for (BlockHeader const & header : m_stack)
	{
		char piece[cms_iffPathPieceSize];
		// One piece per open block, outermost first, e.g. <form tag="MAPP"><chunk tag="STRV">; a
		// header not marked valid shows XXXX.
		snprintf(piece, sizeof(piece), "<%s tag=\"%s\">", header.type == cms_iffFormType ? "form" : "chunk", header.valid ? TagString(header.tag).c_str() : "XXXX");
		path += piece;
	}
	return path;
}

uint32 IffDataFileReader::getUnread(BlockHeader const & header) const
{
	// Content end minus position: a block whose data starts at 12 with length 20, read up to
	// position 25, has 12 + 20 - 25 = 7 bytes left.
	return header.dataStart + header.length - m_position;
}

void IffDataFileReader::updateLimits()
{
	// Example: a form header at 0 with length 100 and a chunk header at 12 with length 8 give
	// m_readEnd 32 (24 + 8) and m_peekEnd 112 (12 + 100).
	m_readEnd = m_stack.empty() ? m_length : m_stack.back().dataStart + m_stack.back().length;
	m_peekEnd = m_length;
	for (auto header = m_stack.rbegin(); header != m_stack.rend(); ++header)
	{
		if (header->type == cms_iffFormType)
		{
			m_peekEnd = header->dataStart + header->length;
			break;
		}
	}
}

// Reads the header at the current position without moving; false when no whole header fits.
bool IffDataFileReader::peekHeader(BlockHeader & header) const
{
	// Reset first, so a false return leaves type 0, tag XXXX and valid false in the caller's
	// header.
	header = BlockHeader{0, TAG_XXXX, 0, 0, false};
	// E.g. with 5 bytes left in the form and 8-byte IFF2 headers, no header fits and the peek
	// reports none.
	if (m_peekEnd - m_position < m_headerSize)
		return false;

	uint8 const * const bytes = m_bytes.get() + m_position;
	if (m_headerSize == cms_iffHeaderSize)
	{
		header.type = iffLittleEndian32(bytes);
		header.tag = iffLittleEndian32(bytes + 4);
		header.length = iffLittleEndian32(bytes + 8);
		// Only the classic layout can reject a type; in IFF2 every top byte maps to either a form
		// or a chunk.
		if (header.type != cms_iffFormType && header.type != cms_iffChunkType)
			fail("::readNextHeader", "Unknown block type (%08x)", header.type);
	}
	else
	{
		uint32 const word = iffLittleEndian32(bytes);
		// For the word 0x46000010 the top byte marks a form and the low 24 bits give 16 content
		// bytes.
		header.type = (word >> 24) == cms_iff2FormMarker ? cms_iffFormType : cms_iffChunkType;
		header.length = word & 0x00ffffffu;
		header.tag = iffLittleEndian32(bytes + 4);
	}
	header.dataStart = m_position + m_headerSize;
	header.valid = true;
	return true;
}

Tag IffDataFileReader::getCurrentTag()
{
	if (!m_stack.empty())
	{
		BlockHeader const & top = m_stack.back();
		uint32 const unread = getUnread(top);
		// A form with nothing left has no header to name, and neither does a chunk that still
		// holds data. A fully read chunk falls through and peeks the header after it, within the
		// enclosing form.
		if (top.type == cms_iffFormType ? unread == 0 : unread != 0)
			return TAG_NONE;
	}
	BlockHeader header;
	// XXXX when no whole header remains, e.g. at the end of the file with nothing open.
	return peekHeader(header) ? header.tag : TAG_XXXX;
}

bool IffDataFileReader::enterBlock(Tag const type, Tag const tag, bool const optional, char const * const operation)
{
	// Checks run in order: the innermost open block must be a form with bytes left, then the next
	// header must have the asked type and tag, then its length must fit. With optional set, each
	// failed check before the length one returns false without moving; an oversized length fails
	// even when optional.
	bool const form = type == cms_iffFormType;
	if (!m_stack.empty())
	{
		if (m_stack.back().type == cms_iffChunkType)
			fail(operation, form ? "can't enter a form inside a chunk." : "can't enter a chunk inside a chunk.");
		if (getUnread(m_stack.back()) == 0)
		{
			if (optional)
				return false;
			fail(operation, "no data left in current form.");
		}
	}

	BlockHeader header;
	bool const valid = peekHeader(header);
	if (!valid || header.type != type)
	{
		if (optional)
			return false;
		fail(operation, form ? "Attempt to enter a form when not on a form." : "Attempt to enter a chunk when not on a chunk.");
	}
	if (header.tag != tag)
	{
		if (optional)
			return false;
		// Form tags are shown as text, chunk tags as hex words.
		if (form)
			fail(operation, "expecting tag (%s), read tag (%s)", TagString(tag).c_str(), TagString(header.tag).c_str());
		fail(operation, "expecting tag (%08x), read tag (%08x)", tag, header.tag);
	}
	// A length past the end of the enclosing form (or file) is malformed.
	uint32 const available = m_peekEnd - header.dataStart;
	// peekHeader has already made sure the header ends before m_peekEnd, so available cannot wrap.
	// E.g. with 30 bytes after the header in the form, a claim of 31 fails.
	if (header.length > available)
		fail(operation, "block (%s) claims (%u) bytes, but only (%u) remain", TagString(header.tag).c_str(), header.length, available);

	// The push comes before updateLimits so that the new block's end bounds everything read next.
	m_stack.push_back(header);
	m_position = header.dataStart;
	updateLimits();
	return true;
}

bool IffDataFileReader::enterForm(Tag const tag, bool const optional)
{
	return enterBlock(cms_iffFormType, tag, optional, "::enterForm");
}

bool IffDataFileReader::enterChunk(Tag const tag, bool const optional)
{
	return enterBlock(cms_iffChunkType, tag, optional, "::enterChunk");
}

void IffDataFileReader::exitBlock(Tag const type, bool const skipping, char const * const operation)
{
	bool const form = type == cms_iffFormType;
	if (m_stack.empty())
		fail(operation, form ? "Can't exit form without having entered." : "Can't exit chunk without having entered.");
	// Only the innermost block can be exited, and it must be of the given type.
	BlockHeader const & top = m_stack.back();
	if (top.type != type)
		fail(operation, form ? "Not currently in a form." : "Not currently in a chunk.");
	uint32 const unread = getUnread(top);
	if (unread != 0)
	{
		if (!skipping)
			fail(operation, form ? "Can't exit form before reading data" : "Can't exit chunk before reading data");
		// Skipping jumps to the block's end, so either way the position ends on the next sibling
		// header.
		m_position += unread;
	}
	m_stack.pop_back();
	// Popping gives the reads back the parent's end as their bound, e.g. the enclosing form's end
	// after a chunk closes.
	updateLimits();
}

void IffDataFileReader::exitForm()
{
	exitBlock(cms_iffFormType, false, "::exitForm");
}

void IffDataFileReader::exitFormSkipping()
{
	// The skipping exits report errors under the same operation names as the plain ones.
	exitBlock(cms_iffFormType, true, "::exitForm");
}

void IffDataFileReader::exitChunk()
{
	exitBlock(cms_iffChunkType, false, "::exitChunk");
}

void IffDataFileReader::exitChunkSkipping()
{
	exitBlock(cms_iffChunkType, true, "::exitChunk");
}

// The next size bytes of the innermost open block; the position moves past them.
uint8 const * IffDataFileReader::take(uint32 const size)
{
	// The bound is m_readEnd, not the file end, so a value never crosses the end of the innermost
	// block, or of the file when nothing is open.
	uint32 const available = m_readEnd - m_position;
	if (available < size)
		fail("Namespace::read", "attempted to read (%td) bytes, but found only (%d)", static_cast<std::ptrdiff_t>(size), static_cast<int>(available));
	uint8 const * const bytes = m_bytes.get() + m_position;
	m_position += size;
	return bytes;
}

int64 IffDataFileReader::readInt64()
{
	return static_cast<int64>(iffLittleEndian64(take(8)));
}

int32 IffDataFileReader::readInt32()
{
	return static_cast<int32>(iffLittleEndian32(take(4)));
}

int16 IffDataFileReader::readInt16()
{
	uint8 const * const bytes = take(2);
	// Cast through uint16 so values from 0x8000 up come out negative: bytes FF FF give -1.
	return static_cast<int16>(static_cast<uint16>(bytes[0] | (bytes[1] << 8)));
}

int8 IffDataFileReader::readInt8()
{
	return static_cast<int8>(*take(1));
}

uint64 IffDataFileReader::readUint64()
{
	return iffLittleEndian64(take(8));
}

uint32 IffDataFileReader::readUint32()
{
	return iffLittleEndian32(take(4));
}

uint16 IffDataFileReader::readUint16()
{
	uint8 const * const bytes = take(2);
	return static_cast<uint16>(bytes[0] | (bytes[1] << 8));
}

uint8 IffDataFileReader::readUint8()
{
	return *take(1);
}

float IffDataFileReader::readFloat()
{
	return iffBigEndianFloat(take(4));
}

void IffDataFileReader::readFloats(float * const values, int const count)
{
	// A count whose bytes would not fit the size type goes float by float, to the same error.
	if (count <= 0 || count > 0x3fffffff) [[unlikely]]
	{
		readIffFloatsOneByOne(*this, values, count);
		return;
	}
	uint32 const size = 4 * static_cast<uint32>(count);
	// E.g. count 3 needs 12 bytes; with 10 left in the block, this branch fails with take's error.
	if (m_readEnd - m_position < size) [[unlikely]]
	{
		// Raises the short read's error.
		take(size);
		return;
	}
	uint8 const * const bytes = m_bytes.get() + m_position;
	// The position moves past all the floats at once; each float is then decoded from the file
	// bytes as readFloat would decode it.
	m_position += size;
	for (int i = 0; i < count; ++i)
		values[i] = iffBigEndianFloat(bytes + 4 * i);
}

// The length of the string at the position, its NUL included.
uint32 IffDataFileReader::measureString(char const * const operation)
{
	uint8 const * const start = m_bytes.get() + m_position;
	// The search stops at the end of the innermost block, so a string with no NUL there fails
	// instead of reading into the next block; an empty string measures 1.
	void const * const end = memchr(start, 0, m_readEnd - m_position);
	if (!end)
		fail(operation, "not enough data available to read.");
	return static_cast<uint32>(static_cast<uint8 const *>(end) - start) + 1;
}

void IffDataFileReader::readString(std::string & out)
{
	uint32 const size = measureString("::readString");
	// take moves past the NUL as well, but the copy leaves it out.
	out.assign(reinterpret_cast<char const *>(take(size)), size - 1);
}

void IffDataFileReader::readString(CrcString & out)
{
	uint32 const size = measureString("::readString");
	out.set(reinterpret_cast<char const *>(take(size)));
}

std::shared_ptr<char[]> IffDataFileReader::readString()
{
	uint32 const size = measureString("::readString");
	// The buffer also keeps the NUL, which measureString counted.
	std::shared_ptr<char[]> buffer(new char[size]);
	memcpy(buffer.get(), take(size), size);
	return buffer;
}

bool IffDataFileReader::isAtEndOfChunk()
{
	if (m_stack.empty() || m_stack.back().type != cms_iffChunkType)
		fail("::isAtEndOfChunk", "Not currently in a chunk.");
	// True once the last byte of the innermost chunk has been read.
	return getUnread(m_stack.back()) == 0;
}

bool IffDataFileReader::isAtEndOfForm()
{
	if (m_stack.empty() || m_stack.back().type != cms_iffFormType)
		fail("::isAtEndOfForm", "Not currently in a form.");
	return getUnread(m_stack.back()) == 0;
}

void IffDataFileReader::skipCurrentBlock()
{
	if (m_stack.empty())
		fail("::isAtEndOfForm", "Not currently in a form.");
	// Enters the block at the position under the tag found there, then exits it skipping, which
	// moves past it; the kind entered follows the kind of the innermost open block.
	if (m_stack.back().type == cms_iffFormType)
	{
		enterForm(getCurrentTag(), false);
		exitFormSkipping();
	}
	else
	{
		enterChunk(getCurrentTag(), false);
		exitChunkSkipping();
	}
}
