#include "starterDataKit/StarterDataKit.h"

#include <cstdio>
#include <string>

// writeStarterDataKit DIR: writes the starter data kit into DIR.
int main(int argc, char ** argv)
{
	// A flag is not a directory: "--help" would otherwise become a kit of that name.
	if (argc != 2 || argv[1][0] == '-')
	{
		fprintf(stderr, "usage: writeStarterDataKit DIRECTORY\n");
		return 2;
	}
	std::string error;
	if (!StarterDataKit::write(argv[1], error))
	{
		fprintf(stderr, "writeStarterDataKit: %s\n", error.c_str());
		return 1;
	}
	return 0;
}
