#include "shared/file/ReadableFile.h"

#include <cerrno>
#include <climits>
#include <sys/stat.h>
#include <unistd.h>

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
