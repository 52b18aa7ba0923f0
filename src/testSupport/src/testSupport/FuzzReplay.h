#ifndef INCLUDED_FuzzReplay_H
#define INCLUDED_FuzzReplay_H

#include <cstddef>
#include <cstdint>

// The fuzz targets a test program carries, each under its own name, and the replay of a seed
// corpus through one of them without libFuzzer: `<program> --fuzz-replay <target> <paths...>`
// runs the target once over every file given or found in the folders given, in a process of
// its own as libFuzzer would.
class FuzzReplay
{
public:
	typedef int (*Target)(uint8_t const * data, size_t size);

	// Made by the build's generated list, one for each fuzz/<target>.cpp of the library.
	class Registration
	{
	public:
		Registration(char const * name, Target target);
	};

	// The exit status of the replay when the arguments ask for one; -1 otherwise.
	static int runIfAsked(int argc, char ** argv);
};

#endif
