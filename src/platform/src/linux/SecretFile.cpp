/*
 * Reads, replaces and removes small files under an absolute directory using POSIX calls directly.
 * All three calls build the path as directory, slash and name, and they reject a directory that
 * does not start with '/'. Load opens without following a link and without blocking, checks that
 * the file is regular, and reads at most one byte past the limit. Store writes a hidden temporary
 * in the same directory, syncs it and renames it over the target. Erase unlinks the name.
 */
#include "linux/SecretFile.h"

#include "shared/core/ErrorReporter.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SecretFileNamespace
{
	bool isAbsolute(std::string const & directory)
	{
		return !directory.empty() && directory[0] == '/';
	}

	// Loops because write may take fewer bytes than asked: 300 bytes might go as 200, then 100.
	// EINTR restarts the call; any other error, or a zero return, gives false.
	bool writeAll(int const descriptor, std::string const & bytes)
	{
		size_t written = 0;
		while (written < bytes.size())
		{
			ssize_t const result = write(descriptor, bytes.data() + written, bytes.size() - written);
			if (result < 0 && errno == EINTR)
				continue;
			if (result <= 0)
				return false;
			written += static_cast<size_t>(result);
		}
		return true;
	}
}

using namespace SecretFileNamespace;

std::string SecretFile::load(std::string const & directory, char const * const name)
{
	if (!isAbsolute(directory))
		return std::string();
	std::string const path = directory + "/" + name;
	int const descriptor = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
	if (descriptor < 0)
	{
		// ENOENT is the ordinary case of nothing stored yet and stays silent. A link at the name
		// makes O_NOFOLLOW fail the open with another errno, and that is warned about.
		WARNING(errno != ENOENT, ("SecretFile: cannot open %s (%s); it reads as empty", path.c_str(), strerror(errno)));
		return std::string();
	}

	std::string text;
	struct stat status;
	// O_NONBLOCK lets the open return even on a FIFO; the S_ISREG check then turns it away before
	// any read.
	if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode))
	{
		// One byte past the maximum tells a file that is too long.
		char buffer[cms_maximumLength + 1];
		size_t length = 0;
		for (;;)
		{
			ssize_t const result = read(descriptor, buffer + length, sizeof(buffer) - length);
			if (result < 0 && errno == EINTR)
				continue;
			if (result <= 0)
				break;
			length += static_cast<size_t>(result);
			// With the 257-byte buffer, a 256-byte file stops when read returns 0 at length 256. A
			// 300-byte file stops at length 257, which the check below rejects.
			if (length == sizeof(buffer))
				break;
		}
		if (length <= cms_maximumLength)
			text.assign(buffer, length);
		else
			WARNING(true, ("SecretFile: %s is longer than %d bytes; it reads as empty", path.c_str(), static_cast<int>(cms_maximumLength)));
	}
	else
		WARNING(true, ("SecretFile: %s is not a regular file; it reads as empty", path.c_str()));
	close(descriptor);
	return text;
}

bool SecretFile::store(std::string const & directory, char const * const name, std::string const & text)
{
	if (!isAbsolute(directory))
		return false;
	std::string const path = directory + "/" + name;
	std::string temporary = directory + "/." + name + ".XXXXXX";
	// mkstemp makes the file new (never through a link) with mode 0600.
	int const descriptor = mkostemp(temporary.data(), O_CLOEXEC);
	if (descriptor < 0)
		return false;
	// fchmod sets mode 0600 explicitly. fsync puts the bytes on disk before the rename makes them
	// visible under the real name.
	bool const written = fchmod(descriptor, 0600) == 0 && writeAll(descriptor, text) && fsync(descriptor) == 0;
	bool const closed = close(descriptor) == 0;
	// A rename within one directory replaces the target in one step. On any failure the temporary
	// is unlinked so no hidden file is left behind.
	if (!written || !closed || rename(temporary.c_str(), path.c_str()) != 0)
	{
		unlink(temporary.c_str());
		return false;
	}
	return true;
}

bool SecretFile::erase(std::string const & directory, char const * const name)
{
	if (!isAbsolute(directory))
		return false;
	std::string const path = directory + "/" + name;
	// unlink removes a link itself, never what it points to.
	return unlink(path.c_str()) == 0 || errno == ENOENT;
}
