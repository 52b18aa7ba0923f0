#include "shared/file/ReadableFile.h"

#include "shared/file/File.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace ReadableFileNamespace
{
	// Closes the descriptor unless it was handed back.
	class Descriptor
	{
	public:
		explicit Descriptor(int const descriptor) : m_descriptor(descriptor) {}
		~Descriptor()
		{
			if (m_descriptor >= 0)
				::close(m_descriptor);
		}
		Descriptor(Descriptor const &) = delete;
		Descriptor & operator=(Descriptor const &) = delete;

		int get() const
		{
			return m_descriptor;
		}

		// False when closing failed, as fclose reports it.
		bool close()
		{
			int const descriptor = m_descriptor;
			m_descriptor = -1;
			return ::close(descriptor) == 0;
		}

	private:
		int m_descriptor;
	};
}

using namespace ReadableFileNamespace;

ReadableFile::Answer ReadableFile::check(char const * const path)
{
	struct stat status;
	if (!path || stat(path, &status) != 0)
		return path && errno == ENOENT ? Answer::no : Answer::unknown;
	if (S_ISDIR(status.st_mode))
		return Answer::no;
	// For the owner the owner's bits decide, whatever the others' say. The program never
	// changes its user, so it is asked once.
	static uid_t const cs_user = geteuid();
	if (S_ISREG(status.st_mode) && status.st_uid == cs_user && (status.st_mode & S_IRUSR) != 0 && status.st_size <= INT_MAX)
		return Answer::yes;
	return Answer::unknown;
}

ReadableFile::Answer ReadableFile::read(char const * const path, FileContents & contents)
{
	if (!path)
		return Answer::unknown;
	Descriptor descriptor(open(path, O_RDONLY | O_CLOEXEC));
	if (descriptor.get() < 0)
		return Answer::no;

	// One look-up gives both the kind and a regular file's length; other kinds are measured
	// by seeking to their end and read from their start, as a stream does.
	struct stat status;
	bool const known = fstat(descriptor.get(), &status) == 0;
	if (known && S_ISDIR(status.st_mode))
		return Answer::no;
	bool const regular = known && S_ISREG(status.st_mode);
	off_t length = regular ? status.st_size : lseek(descriptor.get(), 0, SEEK_END);
	if (length < 0 || length > INT_MAX || (!regular && lseek(descriptor.get(), 0, SEEK_SET) != 0))
		return Answer::no;

	size_t const size = static_cast<size_t>(length);
	std::shared_ptr<uint8[]> data(new uint8[size > 0 ? size : 1]);
	// A file that shrank since it was opened yields only the bytes really read.
	size_t total = 0;
	while (total < size)
	{
		ssize_t const got = ::read(descriptor.get(), data.get() + total, size - total);
		if (got < 0)
		{
			// A stream gives up on an interrupted read; a regular file's is simply asked again.
			if (errno == EINTR && regular)
				continue;
			return Answer::no;
		}
		if (got == 0)
			break;
		total += static_cast<size_t>(got);
	}
	if (!descriptor.close())
		return Answer::no;
	contents.data = std::move(data);
	contents.length = static_cast<int32>(total);
	return Answer::yes;
}
