/*
 * Receives a downloaded file in pieces and stores it below a fixed directory. begin opens the
 * folders of the name one at a time and creates a temporary file named with a leading "_". append
 * buffers the bytes while keeping a running CRC and the last trailer-sized bytes. finish checks
 * the length and the CRC, then renames the temporary file to the real name. Every failure goes
 * through fail, which calls abandon to close the descriptors and delete the temporary file, and
 * keeps the reason for getError.
 */
#include "shared/file/CachesFileWriter.h"

#include "shared/core/Crc.h"
#include "shared/file/CrcTrailer.h"
#include "shared/file/File.h"
#include "shared/file/FileSystem.h"

#include "linux/PosixWrite.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace CachesFileWriterNamespace
{
	int const cms_trailerSize = File::cms_trailerSize;
	// Parts arrive in small pieces; gathering them spares a system call per part.
	size_t const cms_bufferSize = 256 * 1024;

	// Reads errno, so it must run before any other call that can change errno; that is why callers
	// build the message before closing a descriptor.
	std::string describe(char const * what, std::string const & name)
	{
		return std::string(what) + " " + name + ": " + strerror(errno);
	}


	// Resolved once, so that a later change of the working directory moves nothing.
	std::string makeAbsolute(std::string const & directory)
	{
		std::error_code error;
		std::filesystem::path const path = std::filesystem::absolute(directory.empty() ? std::string(".") : directory, error);
		return error ? directory : path.lexically_normal().string();
	}

	std::string normalise(char const * name)
	{
		std::string result(name ? name : "");
		for (char & character : result)
			if (character == '\\')
				character = '/';
		return result;
	}
}

using namespace CachesFileWriterNamespace;

CachesFileWriter::CachesFileWriter(std::string const & directory) :
	m_directory(makeAbsolute(directory)),
	m_name(),
	m_leaf(),
	m_temporaryLeaf(),
	m_folder(-1),
	m_file(-1),
	m_expectedCrc(0),
	m_expectedLength(0),
	m_received(0),
	m_crc(0),
	m_tail(),
	m_buffer(),
	m_error()
{
}

CachesFileWriter::~CachesFileWriter()
{
	abandon();
}

bool CachesFileWriter::isAcceptableName(char const * const name)
{
	if (!name || !FileSystem::isContainedName(name))
		return false;
	std::string const path = normalise(name);
	size_t start = 0;
	// Each slash-separated segment must be non-empty and neither "." nor "..": "a/b.txt" passes,
	// while "/a", "a//b", "a/" and "a/../b" all fail.
	while (true)
	{
		size_t const slash = path.find('/', start);
		std::string const segment = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
		if (segment.empty() || segment == "." || segment == "..")
			return false;
		if (slash == std::string::npos)
			return true;
		start = slash + 1;
	}
}

bool CachesFileWriter::begin(char const * const name, uint32 const expectedCrc, uint32 const expectedLength)
{
	abandon();
	m_error.clear();
	m_name = name ? name : "";
	if (!isAcceptableName(name))
		return fail("refusing the file name " + m_name);
	// Larger lengths are refused because finish passes the length to the trailer check as an
	// int32.
	if (expectedLength > static_cast<uint32>(INT32_MAX))
		return fail("too large: " + m_name);

	int folder = open(m_directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
	if (folder < 0)
		return fail(describe("cannot open the directory", m_directory));
	// Folders are made and entered one by one below the directory, never through a link.
	std::string const path = normalise(name);
	size_t start = 0;
	// Every segment before the last slash is a folder: "x/y/z.bin" makes and enters "x", then "y",
	// and leaves "z.bin" as the leaf.
	for (size_t slash = path.find('/'); slash != std::string::npos; slash = path.find('/', start))
	{
		std::string const segment = path.substr(start, slash - start);
		start = slash + 1;
		// An existing folder is reused, but the O_NOFOLLOW open that follows refuses one that is a
		// symbolic link.
		if (mkdirat(folder, segment.c_str(), 0700) != 0 && errno != EEXIST)
		{
			std::string const error = describe("cannot make the folder", segment);
			close(folder);
			return fail(error);
		}
		int const inner = openat(folder, segment.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
		if (inner < 0)
		{
			std::string const error = describe("cannot enter the folder", segment);
			close(folder);
			return fail(error);
		}
		close(folder);
		folder = inner;
	}
	m_folder = folder;
	m_leaf = path.substr(start);
	m_temporaryLeaf = "_" + m_leaf;
	// A file left by an interrupted download, or anything planted there, goes first: unlink
	// removes a link itself, and the new file must be one this writer made.
	if (unlinkat(m_folder, m_temporaryLeaf.c_str(), 0) != 0 && errno != ENOENT)
		return fail(describe("cannot remove", m_temporaryLeaf));
	m_file = openat(m_folder, m_temporaryLeaf.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
	if (m_file < 0)
		return fail(describe("cannot create", m_temporaryLeaf));
	m_expectedCrc = expectedCrc;
	m_expectedLength = expectedLength;
	m_received = 0;
	m_crc = 0;
	m_buffer.reserve(cms_bufferSize);
	return true;
}

bool CachesFileWriter::append(void const * const bytes, uint32 const count)
{
	m_error.clear();
	if (m_file < 0)
		return fail("no file is open");
	// m_received never passes m_expectedLength, so the subtraction cannot wrap; a piece larger
	// than what remains ends the whole file.
	if (count > m_expectedLength - m_received)
		return fail(m_name + ": more bytes than the " + std::to_string(m_expectedLength) + " expected");
	if (count == 0)
		return true;
	uint8 const * const data = static_cast<uint8 const *>(bytes);
	// Flushing first keeps the bytes in order when a large piece goes straight to the file after
	// smaller buffered ones.
	if (m_buffer.size() + count > cms_bufferSize && !flush())
		return false;
	if (count >= cms_bufferSize)
	{
		if (!PosixWrite::writeAll(m_file, data, count))
			return fail(describe("cannot write", m_temporaryLeaf));
	}
	else
		m_buffer.insert(m_buffer.end(), data, data + count);
	m_crc = Crc::calculate(data, static_cast<int>(count), m_crc);
	// The last bytes, for the trailer rule.
	if (count >= static_cast<uint32>(cms_trailerSize))
		memcpy(m_tail, data + count - cms_trailerSize, cms_trailerSize);
	else
	{
		// A short piece shifts the kept bytes left by count and fills the freed end, so m_tail
		// always ends with the newest bytes; until cms_trailerSize bytes have arrived, only that
		// end is filled.
		memmove(m_tail, m_tail + count, cms_trailerSize - count);
		memcpy(m_tail + cms_trailerSize - count, data, count);
	}
	m_received += count;
	return true;
}

bool CachesFileWriter::isOpen() const
{
	return m_file >= 0;
}

bool CachesFileWriter::isComplete() const
{
	return m_file >= 0 && m_received == m_expectedLength;
}

uint32 CachesFileWriter::getReceived() const
{
	return m_received;
}

bool CachesFileWriter::finish()
{
	m_error.clear();
	if (m_file < 0)
		return fail("no file is open");
	if (m_received != m_expectedLength)
		return fail(m_name + ": " + std::to_string(m_received) + " bytes instead of " + std::to_string(m_expectedLength));
	if (!flush())
		return false;
	// No fsync: a copy lost to a crash fails the next login's check and is fetched again.
	int const descriptor = m_file;
	// The descriptor is marked closed before close runs, so abandon does not close it a second
	// time when close fails.
	m_file = -1;
	if (close(descriptor) != 0)
		return fail(describe("cannot close", m_temporaryLeaf));
	int32 const length = static_cast<int32>(m_received);
	// When the file is shorter than the trailer, only its last length bytes of m_tail were filled,
	// so the pointer starts there.
	uint8 const * const lastBytes = length >= cms_trailerSize ? m_tail : m_tail + cms_trailerSize - length;
	uint32 const crc = CrcTrailer::getFileCrc(m_crc, length, lastBytes);
	if (m_expectedCrc != 0 && crc != m_expectedCrc)
		return fail(m_name + ": the CRC does not match");
	// renameat swaps the complete file in under the final name in one step, replacing any file
	// already there.
	if (renameat(m_folder, m_temporaryLeaf.c_str(), m_folder, m_leaf.c_str()) != 0)
		return fail(describe("cannot rename", m_temporaryLeaf));
	close(m_folder);
	m_folder = -1;
	return true;
}

bool CachesFileWriter::flush()
{
	bool const written = PosixWrite::writeAll(m_file, m_buffer.data(), m_buffer.size());
	m_buffer.clear();
	return written || fail(describe("cannot write", m_temporaryLeaf));
}

void CachesFileWriter::abandon()
{
	if (m_file >= 0)
	{
		close(m_file);
		m_file = -1;
	}
	m_buffer.clear();
	if (m_folder >= 0)
	{
		if (!m_temporaryLeaf.empty())
			unlinkat(m_folder, m_temporaryLeaf.c_str(), 0);
		close(m_folder);
		m_folder = -1;
	}
	m_received = 0;
}

std::string const & CachesFileWriter::getError() const
{
	return m_error;
}

bool CachesFileWriter::fail(std::string const & error)
{
	// Every failure ends the transfer: later append or finish calls report that no file is open
	// until begin runs again.
	abandon();
	m_error = error;
	return false;
}
