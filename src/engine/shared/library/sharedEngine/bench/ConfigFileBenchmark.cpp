#include "shared/core/CallChain.h"
#include "shared/core/ConfigFile.h"

#include <benchmark/benchmark.h>

#include <string>

namespace ConfigFileBenchmarkNamespace
{
	// A thousand key assignments inside the given number of open conditions that all hold.
	std::string makeText(int const openConditions)
	{
		std::string text = "[Mode]\nprofile=fast\n";
		for (int i = 0; i < openConditions; ++i)
			text += "<ifeq Mode/profile,fast>\n";
		text += "[Tuning]\n";
		for (int i = 0; i < 1000; ++i)
			text += "key" + std::to_string(i) + "=" + std::to_string(i) + "\n";
		for (int i = 0; i < openConditions; ++i)
			text += "</ifeq>\n";
		return text;
	}
}

using namespace ConfigFileBenchmarkNamespace;

// Entries cost the same however many conditions are open: the reference is the same entries
// with none open (argument 0).
static void ConfigFileEntriesInsideOpenConditions(benchmark::State & state)
{
	std::string const text = makeText(static_cast<int>(state.range(0)));
	ConfigFile::install(nullptr, nullptr, text.c_str());
	for (auto _ : state)
		ConfigFile::reload();
	ExitChain::run();
	state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(ConfigFileEntriesInsideOpenConditions)->Arg(0)->Arg(60);
