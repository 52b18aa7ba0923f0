/*
 * Wraps a stdio stream for one named file, opened at construction in read, write or append mode
 * and measured once then. A missing file or a directory leaves it unopened without an error. Other
 * failures, and lengths past 32 bits, throw IoErrorException with the errno text. The length is
 * then tracked through writes rather than measured again. A flag records whether a regular file's
 * stream is still untouched at its start, which lets readEntireFileAndClose read the descriptor
 * directly instead of going through the stream.
 */
#include "shared/file/StdioFile.h"

#include "shared/core/ErrorReporter.h"
#include "shared/core/Exception.h"
#include "shared/core/Os.h"
#include "shared/file/FileNameUtilities.h"

#include <cerrno>
#include <climits>
#include <cstring>

StdioFile::StdioFile(char const * const name) :
	File(name),
	m_file(nullptr),
	m_length(0),
	m_openMode(OM_read),
	m_untouched(false)
{
	handleOpen();
}

StdioFile::StdioFile(char const * const name, OpenMode const openMode, bool const normalizeName) :
	File(name),
	m_file(nullptr),
	m_length(0),
	m_openMode(openMode),
	m_untouched(false)
{
	// Only names for writing or appending are normalized; a read opens the name as given.
	if (openMode != OM_read && normalizeName)
		m_name.set(FileNameUtilities::normalize(name ? name : ""));
	handleOpen();
}

StdioFile::~StdioFile()
{
	if (m_file)
	{
		fclose(m_file);
		m_file = nullptr;
	}
}

void StdioFile::throwError(char const * const format) const
{
	// errno is saved first because formatting the message could change it. The format takes the
	// name, the error number and its text, in that order.
	int const error = errno;
	char text[ErrorReporter::cms_bufferSize];
	snprintf(text, sizeof(text) - 1, format, m_name.getString(), error, Os::getErrorText(error).c_str());
	text[sizeof(text) - 1] = '\0';
	throw IoErrorException(text);
}

void StdioFile::handleOpen()
{
	char const * const name = m_name.getString();

	char const * mode = nullptr;
	switch (m_openMode)
	{
	case OM_read:
		mode = "rb";
		break;
	case OM_write:
		mode = "wb+";
		break;
	case OM_append:
		mode = "ab+";
		break;
	}
	// An open mode outside the three leaves the file unopened.
	if (!mode)
		return;

	// A directory is no file: it opens for reading and is then left, and refuses writing.
	errno = 0;
	m_file = Os::openFile(name, mode);
	if (!m_file)
	{
		// ENOENT and EISDIR mean there is no file there, which isOpen then reports as false; any
		// other failure throws.
		if (errno != ENOENT && errno != EISDIR)
			throwError("StdioFile::handleOpen: open (%s) failed, error %d [%s]");
		return;
	}

	// One look-up gives both the kind and a regular file's length; other kinds are measured
	// by seeking to their end.
	long long length = 0;
	Os::OpenFileKind const kind = Os::getOpenFileKind(m_file, length);
	if (kind == Os::OpenFileKind::directory)
	{
		fclose(m_file);
		m_file = nullptr;
		return;
	}
	if (kind != Os::OpenFileKind::regularFile)
	{
		if (fseek(m_file, 0, SEEK_END) != 0)
		{
			int const error = errno;
			fclose(m_file);
			m_file = nullptr;
			// Restored after fclose so that the message reports the seek's error rather than the
			// close's.
			errno = error;
			throwError("StdioFile::seek: fseek(%s) failed, error %d [%s]");
		}
		length = ftell(m_file);
		// Rewound only when a length was found; a negative length is refused just below.
		if (length >= 0)
			fseek(m_file, 0, SEEK_SET);
	}
	if (length < 0 || length > INT_MAX)
	{
		// Lengths are 32-bit throughout the engine; a larger file cannot be read correctly.
		int const error = length < 0 ? errno : EFBIG;
		fclose(m_file);
		m_file = nullptr;
		errno = error;
		throwError("StdioFile::handleOpen: open (%s) failed, error %d [%s]");
	}
	m_length = static_cast<int32>(length);
	// Only a regular file may take the direct read in readEntireFileAndClose, since its length
	// came from the status call and its stream has done nothing yet.
	m_untouched = kind == Os::OpenFileKind::regularFile;
}

bool StdioFile::isOpen() const
{
	return m_file != nullptr;
}

int32 StdioFile::getLength() const
{
	WARNING(!m_file, ("calling getLength on unopened file %s", m_name.getString()));
	return m_length;
}

int32 StdioFile::tell() const
{
	if (!m_file)
	{
		WARNING(true, ("calling tell on unopened file %s", m_name.getString()));
		return 0;
	}
	long const position = ftell(m_file);
	// A negative position is ftell's failure, reported with its errno.
	if (position < 0)
		throwError("StdioFile::tell: ftell(%s) failed, error %d [%s]");
	return static_cast<int32>(position);
}

int32 StdioFile::read(void * const destination, int32 const count)
{
	FATAL(!m_file, ("calling read on unopened file %s", m_name.getString()));
	if (count <= 0)
		return 0;
	// Any read moves the stream and fills its buffer, so the direct read is no longer valid.
	m_untouched = false;
	size_t const got = fread(destination, 1, static_cast<size_t>(count), m_file);
	// A short read at end of file is normal and returns the short count; a short read without end
	// of file is an error.
	if (got < static_cast<size_t>(count) && !feof(m_file))
		throwError("StdioFile::read: read(%s) failed, error %d [%s]");
	return static_cast<int32>(got);
}

int32 StdioFile::write(void const * const source, int32 const count)
{
	if (!m_file)
	{
		WARNING(true, ("calling write on unopened file %s", m_name.getString()));
		return 0;
	}
	if (m_openMode == OM_read)
	{
		WARNING(true, ("attempting to write to a file opened for read (%s)", m_name.getString()));
		return 0;
	}
	if (count <= 0)
		return 0;
	m_untouched = false;
	size_t const written = fwrite(source, 1, static_cast<size_t>(count), m_file);
	if (written < static_cast<size_t>(count))
		throwError("StdioFile::write: write(%s) failed, error %d [%s]");

	// Appends always land at the end, so the length grows by the count. Otherwise the length
	// becomes the position after the write if that passes it; for example, writing 4 bytes at 10
	// in a 12-byte file gives 14.
	if (m_openMode == OM_append)
		m_length += count;
	else
	{
		int32 const position = tell();
		if (position > m_length)
			m_length = position;
	}
	return count;
}

void StdioFile::seek(int32 const offset, int32 const origin)
{
	if (!m_file)
	{
		WARNING(true, ("calling seek on unopened file %s", m_name.getString()));
		return;
	}
	int whence;
	switch (origin)
	{
	case SO_begin:
		whence = SEEK_SET;
		break;
	case SO_current:
		whence = SEEK_CUR;
		break;
	case SO_end:
		whence = SEEK_END;
		break;
	default:
		return;
	}
	// Cleared before the seek, so even a failed seek rules out the direct read.
	m_untouched = false;
	if (fseek(m_file, offset, whence) != 0)
		throwError("StdioFile::seek: fseek(%s) failed, error %d [%s]");
}

void StdioFile::flush()
{
	if (!m_file)
	{
		WARNING(true, ("calling flush on unopened file %s", m_name.getString()));
		return;
	}
	if (fflush(m_file) != 0)
		throwError("StdioFile::flush: fflush(%s) failed, error %d [%s]");
}

void StdioFile::close()
{
	if (!m_file)
	{
		WARNING(true, ("calling close on unopened file %s", m_name.getString()));
		return;
	}
	FILE * const file = m_file;
	// The stream counts as closed whatever fclose says.
	m_file = nullptr;
	if (fclose(file) != 0)
		throwError("StdioFile::close: fclose(%s) failed, error %d [%s]");
}

FileContents StdioFile::readEntireFileAndClose()
{
	if (!m_file)
		throw IoErrorException("StdioFile::readEntireFileAndClose: calling readEntireFileAndClose on unopened file " + m_name.getStdString());

	FileContents contents;
	// At least one byte, so an empty file still gets a buffer.
	contents.data.reset(new uint8[static_cast<size_t>(m_length > 0 ? m_length : 1)]);
	if (m_untouched && m_openMode == OM_read)
	{
		// The stream has buffered nothing and stands at the start, so its descriptor's bytes
		// are the stream's: reading them directly spares the stream's buffer and seeks.
		errno = 0;
		// A count shorter than the length, from a file that shrank, becomes the contents' length.
		long long const got = Os::readUnbufferedFromStart(m_file, contents.data.get(), m_length);
		if (got < 0)
			throwError("StdioFile::read: read(%s) failed, error %d [%s]");
		contents.length = static_cast<int32>(got);
		close();
		return contents;
	}
	seek(0, SO_begin);
	// A file that shrank since it was opened yields only the bytes really read.
	contents.length = read(contents.data.get(), m_length);
	close();
	return contents;
}

StdioFile::OpenMode StdioFile::getOpenMode() const
{
	return m_openMode;
}
