/*
 * Lets a test program replay a fuzz target's corpus without libFuzzer. Registration objects fill a
 * name-to-target map during static initialisation. runIfAsked reads the command line, finds the
 * target, and walks every path given through replay. replay recurses into folders and runs the
 * target once per file, counting runs and failures.
 */
#include "testSupport/FuzzReplay.h"

#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <map>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace FuzzReplayNamespace
{
	// Filled by static initialisers, so made on first use.
	std::map<std::string, FuzzReplay::Target> & targets()
	{
		// std::map keeps names sorted, so the usage message lists targets in name order.
		static std::map<std::string, FuzzReplay::Target> s_targets;
		return s_targets;
	}

	bool readFile(std::string const & path, std::vector<uint8_t> & contents)
	{
		FILE * const file = fopen(path.c_str(), "rb");
		if (!file)
			return false;
		contents.clear();
		uint8_t buffer[65536];
		size_t count;
		while ((count = fread(buffer, 1, sizeof(buffer), file)) > 0)
			contents.insert(contents.end(), buffer, buffer + count);
		fclose(file);
		return true;
	}

	int replay(FuzzReplay::Target const target, std::string const & path, int & runs)
	{
		struct stat status;
		if (stat(path.c_str(), &status) != 0)
		{
			fprintf(stderr, "cannot read %s\n", path.c_str());
			return 1;
		}
		// A folder is read in readdir order. Names starting with '.' are skipped, which covers
		// ".", ".." and hidden files.
		if (S_ISDIR(status.st_mode))
		{
			DIR * const directory = opendir(path.c_str());
			if (!directory)
				return 1;
			std::vector<std::string> names;
			while (dirent const * const entry = readdir(directory))
				if (entry->d_name[0] != '.')
					names.push_back(entry->d_name);
			closedir(directory);
			int failures = 0;
			for (std::string const & name : names)
				failures += replay(target, path + "/" + name, runs);
			return failures;
		}
		std::vector<uint8_t> contents;
		// A file that stat found but fopen cannot open counts as one failure.
		if (!readFile(path, contents))
			return 1;
		// The target's return value is not used; only a crash stops the replay.
		target(contents.data(), contents.size());
		++runs;
		return 0;
	}
}

using namespace FuzzReplayNamespace;

FuzzReplay::Registration::Registration(char const * const name, Target const target)
{
	// Registering a name twice keeps the later target.
	targets()[name] = target;
}

int FuzzReplay::runIfAsked(int const argc, char ** const argv)
{
	// Returns -1 so the caller goes on with its normal run.
	if (argc < 2 || strcmp(argv[1], "--fuzz-replay") != 0)
		return -1;
	// A missing or unknown target name gets the usage line with every registered name, and exit
	// status 2.
	auto const found = argc > 2 ? targets().find(argv[2]) : targets().end();
	if (found == targets().end())
	{
		fprintf(stderr, "usage: %s --fuzz-replay <target> <file or folder>...; the targets:", argv[0]);
		for (auto const & target : targets())
			fprintf(stderr, " %s", target.first.c_str());
		fprintf(stderr, "\n");
		return 2;
	}
	int runs = 0;
	int failures = 0;
	for (int i = 3; i < argc; ++i)
		failures += replay(found->second, argv[i], runs);
	printf("replayed %d inputs\n", runs);
	// If nothing was run, the result is 1 even with no failures, so an empty or misnamed corpus
	// does not pass.
	if (runs == 0)
	{
		fprintf(stderr, "empty corpus\n");
		return 1;
	}
	return failures == 0 ? 0 : 1;
}
