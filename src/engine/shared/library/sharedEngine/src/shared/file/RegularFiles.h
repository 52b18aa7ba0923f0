#ifndef INCLUDED_RegularFiles_H
#define INCLUDED_RegularFiles_H

#include <string>
#include <vector>

// Whether files below a directory are regular files there (through links), as a status call
// of each would answer, for a start-up that checks many at once.
namespace RegularFiles
{
	// The place in the list of the first name that is not a regular file below the
	// directory; the list's length when all are.
	size_t findFirstMissing(std::string const & directory, std::vector<char const *> const & names);
}

#endif
