#ifndef INCLUDED_FuzzSeeds_H
#define INCLUDED_FuzzSeeds_H

#include <string>
#include <utility>
#include <vector>

// The seed corpus of a fuzz target, written by the tests that build its inputs.
namespace FuzzSeeds
{
	// Writes each {name, input} as a file of the directory; false, with the path, when one
	// could not be written.
	bool write(std::string const & directory, std::vector<std::pair<std::string, std::string>> const & seeds, std::string & failedPath);
}

#endif
