#ifndef INCLUDED_ScrambledString_H
#define INCLUDED_ScrambledString_H

#include "shared/core/Types.h"
#include "shared/random/Random.h"
#include "shared/random/RandomGenerator.h"

#include <string>

// A message string hidden from casual reading: a uint32 seed, a uint16 length, then each
// byte XORed with the next draw (0 to 255) of a generator seeded with that seed. Written
// and read through any message writer or reader that streams uint8, uint16 and uint32.
class ScrambledString
{
public:
	// The seed is the process-wide generator's state, read without advancing it.
	template <typename Writer>
	static void write(Writer & writer, std::string const & text);

	template <typename Writer>
	static void write(Writer & writer, std::string const & text, int32 seed);

	template <typename Reader>
	static std::string read(Reader & reader);
};

template <typename Writer>
void ScrambledString::write(Writer & writer, std::string const & text)
{
	write(writer, text, Random::getSeed());
}

template <typename Writer>
void ScrambledString::write(Writer & writer, std::string const & text, int32 const seed)
{
	// Like every message string, a text longer than the length field carries only what the field counts.
	uint16 const length = static_cast<uint16>(text.size());
	writer << static_cast<uint32>(seed) << length;
	RandomGenerator generator(seed);
	for (uint16 i = 0; i < length; ++i)
		writer << static_cast<uint8>(static_cast<uint8>(text[i]) ^ generator.random(0, 255));
}

template <typename Reader>
std::string ScrambledString::read(Reader & reader)
{
	uint32 seed = 0;
	uint16 length = 0;
	reader >> seed >> length;
	RandomGenerator generator(static_cast<int32>(seed));
	std::string text;
	for (uint16 i = 0; i < length; ++i)
	{
		uint8 byte = 0;
		reader >> byte;
		text += static_cast<char>(byte ^ generator.random(0, 255));
	}
	return text;
}

#endif
