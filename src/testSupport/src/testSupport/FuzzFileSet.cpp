/*
 * Packs several files into one fuzz input and unpacks them. split reads a four-byte length before
 * each file but the last. join writes those lengths, so its output splits back into the same
 * files. writeInto applies a split to a kit.
 */
#include "testSupport/FuzzFileSet.h"

#include "testSupport/TestDataKit.h"

#include <algorithm>

std::vector<std::string> FuzzFileSet::split(uint8_t const * const data, size_t const size, size_t const count)
{
	std::vector<std::string> files;
	size_t position = 0;
	// Makes count - 1 prefixed files. For example, with count 3 and bytes 02 00 00 00 'a' 'b' 'c':
	// the first file is "ab". The next length is read from 'c' alone, and clamping cuts it to 0.
	// That leaves "", "" and "" as the three files.
	while (files.size() + 1 < count)
	{
		size_t length = 0;
		for (size_t i = 0; i < 4 && position < size; ++i, ++position)
			length |= static_cast<size_t>(data[position]) << (8 * i);
		// Clamping keeps a large length from reading past the end.
		length = std::min(length, size - position);
		files.emplace_back(reinterpret_cast<char const *>(data) + position, length);
		position += length;
	}
	// A count of 0 gives an empty vector.
	if (count > 0)
		files.emplace_back(reinterpret_cast<char const *>(data) + position, size - position);
	return files;
}

std::string FuzzFileSet::join(std::vector<std::string> const & files)
{
	std::string input;
	for (size_t i = 0; i < files.size(); ++i)
	{
		if (i + 1 < files.size())
		{
			uint32_t const length = static_cast<uint32_t>(files[i].size());
			// Lengths are written low byte first, matching the shift order split reads them in.
			for (int shift = 0; shift < 32; shift += 8)
				input += static_cast<char>((length >> shift) & 0xffu);
		}
		input += files[i];
	}
	return input;
}

void FuzzFileSet::writeInto(TestDataKit const & kit, uint8_t const * const data, size_t const size, int const count, std::string (* const fileName)(int))
{
	// For a positive count, split returns exactly count files, so every index below count is in
	// range.
	std::vector<std::string> const files = split(data, size, static_cast<size_t>(count));
	for (int index = 0; index < count; ++index)
	{
		if (files[static_cast<size_t>(index)].empty())
			kit.removeFile(fileName(index));
		else
			kit.writeFile(fileName(index), files[static_cast<size_t>(index)]);
	}
}
