#ifndef INCLUDED_FuzzFileSet_H
#define INCLUDED_FuzzFileSet_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class TestDataKit;

// Several files in one fuzz input: each file but the last comes after its length as four
// little-endian bytes (cut to what remains), and the last takes the rest. Missing files are
// empty, so any input splits into the count asked for.
namespace FuzzFileSet
{
	std::vector<std::string> split(uint8_t const * data, size_t size, size_t count);
	// The input that splits into the files given.
	std::string join(std::vector<std::string> const & files);
	// Splits the input into count files and writes file i into the kit as fileName(i); an
	// empty file is removed, so a file may be missing as well as malformed.
	void writeInto(TestDataKit const & kit, uint8_t const * data, size_t size, int count, std::string (*fileName)(int));
}

#endif
