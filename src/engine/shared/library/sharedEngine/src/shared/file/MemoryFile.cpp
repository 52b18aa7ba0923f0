/*
 * Keeps a file's bytes in a shared buffer, with a capacity, a length and a position, all 32-bit.
 * Reads copy from the position up to the length. Writes copy in at the position and extend the
 * length; when the end passes the capacity, they first move the bytes into a new, larger buffer. A
 * seek can leave the position outside the file and still throw, so read and write check the
 * position before touching memory. flush and close do nothing, so the file stays usable after
 * readEntireFileAndClose.
 */
#include "shared/file/MemoryFile.h"

#include "shared/core/ErrorReporter.h"
#include "shared/core/Exception.h"

#include <cstdio>
#include <cstring>

// A null buffer or a non-positive length makes an empty file. A negative growth step counts as
// zero, so each growth then allocates exactly what the write needs.
MemoryFile::MemoryFile(CrcString const & name, FileContents const & contents, int32 const growBy) :
	File(name),
	m_data(contents.data),
	m_capacity(contents.data && contents.length > 0 ? contents.length : 0),
	m_length(contents.data && contents.length > 0 ? contents.length : 0),
	m_growBy(growBy > 0 ? growBy : 0),
	m_position(0)
{
}

MemoryFile::MemoryFile(char const * const name, FileContents const & contents, int32 const growBy) :
	MemoryFile(CrcString(name), contents, growBy)
{
}

MemoryFile::~MemoryFile() = default;

bool MemoryFile::isOpen() const
{
	return true;
}

int32 MemoryFile::getLength() const
{
	return m_length;
}

int32 MemoryFile::tell() const
{
	return m_position;
}

int32 MemoryFile::read(void * const destination, int32 const count)
{
	// After a failed seek the position may lie outside the file: nothing is read there.
	if (count <= 0 || m_position < 0 || m_position >= m_length)
		return 0;
	// The position lies in [0, length) here, so this is positive and the copy stays inside the
	// buffer.
	int32 const available = m_length - m_position;
	int32 const copied = count < available ? count : available;
	memcpy(destination, m_data.get() + m_position, static_cast<size_t>(copied));
	m_position += copied;
	return copied;
}

void MemoryFile::reserve(int32 const capacity)
{
	if (capacity <= m_capacity)
		return;
	std::shared_ptr<uint8[]> data(new uint8[static_cast<size_t>(capacity)]);
	if (m_length > 0)
		memcpy(data.get(), m_data.get(), static_cast<size_t>(m_length));
	m_data = std::move(data);
	m_capacity = capacity;
}

int32 MemoryFile::write(void const * const source, int32 const count)
{
	// After a failed seek the position may lie outside the file: writing there would touch
	// memory outside the buffer or leave a gap of unset bytes.
	if (count <= 0 || m_position < 0 || m_position > m_length)
		return 0;
	// Computed in 64 bits so that position plus count cannot overflow before the 2 GiB check.
	int64 const end = static_cast<int64>(m_position) + count;
	if (end > 0x7fffffff)
		throw IoErrorException("MemoryFile::write: the file would exceed 2 GiB (" + m_name.getStdString() + ")");
	if (end > m_length)
	{
		if (end > m_capacity)
		{
			// Example: with length and capacity 10 and a growth step of 64, writing 5 bytes at 10
			// gives end 15 and a new capacity of 79. The capacity is capped at the 32-bit maximum.
			int64 const capacity = end + m_growBy < 0x7fffffff ? end + m_growBy : 0x7fffffff;
			std::shared_ptr<uint8[]> data(new uint8[static_cast<size_t>(capacity)]);
			if (m_length > 0)
				memcpy(data.get(), m_data.get(), static_cast<size_t>(m_length));
			m_data = std::move(data);
			m_capacity = static_cast<int32>(capacity);
		}
		m_length = static_cast<int32>(end);
	}
	memcpy(m_data.get() + m_position, source, static_cast<size_t>(count));
	m_position += count;
	return count;
}

void MemoryFile::seek(int32 const offset, int32 const origin)
{
	int64 position;
	switch (origin)
	{
	case SO_begin:
		position = offset;
		break;
	case SO_current:
		position = static_cast<int64>(m_position) + offset;
		break;
	case SO_end:
		position = static_cast<int64>(m_length) + offset;
		break;
	default:
		return;
	}
	// The position is stored, clamped into 32 bits, even when the seek is refused below. For
	// example, with length 100, seeking to 120 from the beginning leaves the position at 120 and
	// throws, and a later read returns 0.
	m_position = static_cast<int32>(position < -0x7fffffffll ? -0x7fffffffll : (position > 0x7fffffffll ? 0x7fffffffll : position));
	if (position < 0 || position > m_length)
	{
		char text[ErrorReporter::cms_bufferSize];
		snprintf(text, sizeof(text) - 1, "MemoryFile::seek: attempt to seek outside of file (%s)", m_name.getString());
		text[sizeof(text) - 1] = '\0';
		throw IoErrorException(text);
	}
}

void MemoryFile::flush()
{
}

void MemoryFile::close()
{
}

FileContents MemoryFile::readEntireFileAndClose()
{
	FileContents contents;
	// The buffer is shared, not copied, and its capacity may exceed the length given here.
	contents.data = m_data;
	contents.length = m_length;
	close();
	return contents;
}

uint8 const * MemoryFile::getData() const
{
	return m_data.get();
}

int32 MemoryFile::getCapacity() const
{
	return m_capacity;
}
