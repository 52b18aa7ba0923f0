#include "linux/DeviceIdFile.h"

#include "shared/core/ErrorReporter.h"
#include "shared/core/StringUtilities.h"
#include "shared/random/UniqueId.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace DeviceIdFileNamespace
{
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

using namespace DeviceIdFileNamespace;

char const * const DeviceIdFile::cms_fileName = "deviceId";

std::string DeviceIdFile::load(std::string const & directory)
{
	if (directory.empty() || directory[0] != '/')
		return std::string();
	std::string const path = directory + "/" + cms_fileName;
	int const descriptor = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
	if (descriptor < 0)
	{
		WARNING(errno != ENOENT, ("DeviceIdFile: cannot open %s (%s); a new id is made", path.c_str(), strerror(errno)));
		return std::string();
	}

	std::string id;
	struct stat status;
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
			if (length == sizeof(buffer))
				break;
		}
		if (length <= cms_maximumLength)
			id.assign(buffer, length);
		else
			WARNING(true, ("DeviceIdFile: %s is longer than %d bytes; a new id is made", path.c_str(), static_cast<int>(cms_maximumLength)));
	}
	else
		WARNING(true, ("DeviceIdFile: %s is not a regular file; a new id is made", path.c_str()));
	close(descriptor);
	return id;
}

bool DeviceIdFile::store(std::string const & directory, std::string const & id)
{
	if (directory.empty() || directory[0] != '/')
		return false;
	std::string const path = directory + "/" + cms_fileName;
	std::string temporary = directory + "/." + cms_fileName + ".XXXXXX";
	// mkstemp makes the file new (never through a link) with mode 0600.
	int const descriptor = mkostemp(temporary.data(), O_CLOEXEC);
	if (descriptor < 0)
		return false;
	bool const written = fchmod(descriptor, 0600) == 0 && writeAll(descriptor, id) && fsync(descriptor) == 0;
	bool const closed = close(descriptor) == 0;
	if (!written || !closed || rename(temporary.c_str(), path.c_str()) != 0)
	{
		unlink(temporary.c_str());
		return false;
	}
	return true;
}

std::string DeviceIdFile::makeId()
{
	std::string hex = UniqueId::create().getString(false);
	StringUtilities::removeCharacters(hex, "-");
	return "qel:" + hex;
}
