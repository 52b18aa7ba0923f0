// Runs a fuzz target once over every file of its seed corpus, so that each test run
// replays the corpus without libFuzzer.
#include <cstdint>
#include <cstdio>
#include <dirent.h>
#include <string>
#include <sys/stat.h>
#include <vector>

// The fuzz target's entry point; each input is passed to it once, and its return value is ignored.
extern "C" int LLVMFuzzerTestOneInput(uint8_t const * data, size_t size);

namespace FuzzReplayMainNamespace
{
	// Reads the whole file in 64 KiB pieces, replacing whatever contents held; it returns false
	// only when the file cannot be opened, and an empty file gives empty contents.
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

	// Returns the number of paths that failed, and runs grows by one for each file handed to the
	// target. A directory adds up the failures of its entries, recursing into subdirectories.
	// Names starting with '.' are skipped, which also excludes "." and ".." so the recursion
	// cannot loop on them.
	int replay(std::string const & path, int & runs)
	{
		struct stat status;
		if (stat(path.c_str(), &status) != 0)
		{
			fprintf(stderr, "cannot read %s\n", path.c_str());
			return 1;
		}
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
				failures += replay(path + "/" + name, runs);
			return failures;
		}
		std::vector<uint8_t> contents;
		if (!readFile(path, contents))
			return 1;
		LLVMFuzzerTestOneInput(contents.data(), contents.size());
		++runs;
		return 0;
	}
}

// Each argument may be a file or a directory; the exit status is 1 when any path fails or when
// nothing was replayed, so an empty or missing corpus cannot pass.
int main(int argc, char ** argv)
{
	int runs = 0;
	int failures = 0;
	for (int i = 1; i < argc; ++i)
		failures += FuzzReplayMainNamespace::replay(argv[i], runs);
	printf("replayed %d inputs\n", runs);
	if (runs == 0)
	{
		fprintf(stderr, "empty corpus\n");
		return 1;
	}
	return failures == 0 ? 0 : 1;
}
