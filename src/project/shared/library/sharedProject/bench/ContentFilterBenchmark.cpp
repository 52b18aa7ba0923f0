#include "BenchmarkKit.h"

#include "shared/player/ContentFilter.h"

#include "shared/core/ProjectInitializeChain.h"

#include "testSupport/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace ContentFilterBenchmarkNamespace
{
	int const cs_wordCount = 10000;
	size_t const cs_longLineLength = 65535;

	// 10,000 words of 3 to 10 letters, the same in every run, "fiend" and "goblin" among them.
	std::vector<std::string> const & getWords()
	{
		static std::vector<std::string> const words = [] {
			std::vector<std::string> result{"fiend", "goblin"};
			uint32 state = 12345u;
			while (static_cast<int>(result.size()) < cs_wordCount)
			{
				state = state * 1664525u + 1013904223u;
				std::string word(3 + (state >> 16) % 8, 'a');
				for (char & c : word)
				{
					state = state * 1664525u + 1013904223u;
					c = static_cast<char>('a' + (state >> 16) % 26);
				}
				result.push_back(word);
			}
			return result;
		}();
		return words;
	}

	// A chat line of the default maximum length, 240 characters: markup, digits, punctuation
	// and two listed words.
	std::string makeChatLine()
	{
		std::string line = "{#ff8800}Grimbold{#}: 3 of us at the gate, bring 12 potions! That Fiend's a g.o.b.l.i.n in disguise; meet at 7:30 by the old mill, north road. ";
		while (line.size() < 240)
			line += "Ready? Yes, 42 times over. ";
		line.resize(240);
		return line;
	}

	// The filter with these words on the game's chain, for one benchmark; taken down after it.
	class FilterSetup
	{
	public:
		explicit FilterSetup(std::vector<std::string> const & words)
		{
			std::string table;
			for (std::string const & word : words)
				table += word + "\n";
			getBenchmarkKit().writeFile(ContentFilter::cms_fileName, table);
			ProjectInitializeChain::install();
			ContentFilter::install();
			ProjectInitializeChain::runEntry(0);
		}

		~FilterSetup()
		{
			// The filter keeps its words: an empty table leaves it as it was found.
			getBenchmarkKit().writeFile(ContentFilter::cms_fileName, "");
			ProjectInitializeChain::runEntry(0);
			ProjectInitializeChain::remove();
		}

		FilterSetup(FilterSetup const &) = delete;
		FilterSetup & operator=(FilterSetup const &) = delete;
	};

	// The plainest means: the line's letters lower-cased once, then every word searched in them.
	std::string lowerLetters(std::string const & text)
	{
		std::string letters;
		bool inBraces = false;
		for (char const c : text)
		{
			if (inBraces)
				inBraces = c != '}';
			else if (c == '{')
				inBraces = true;
			else if (c >= 'A' && c <= 'Z')
				letters.push_back(static_cast<char>(c - 'A' + 'a'));
			else if (c >= 'a' && c <= 'z')
				letters.push_back(c);
		}
		return letters;
	}

	// The filter's working buffers grow on the first call; every later call must reuse them.
	void countAllocations(benchmark::State & state, AllocationCounter const & counter)
	{
		state.counters["allocationsPerCall"] = state.iterations() ? static_cast<double>(counter.getAllocations()) / static_cast<double>(state.iterations()) : 0.0;
	}
}

using namespace ContentFilterBenchmarkNamespace;

static void BM_ContentFilterIsCleanChatLine(benchmark::State & state)
{
	FilterSetup const setup(getWords());
	std::string const line = makeChatLine();
	benchmark::DoNotOptimize(ContentFilter::isClean(line));
	AllocationCounter const counter;
	for (auto _ : state)
		benchmark::DoNotOptimize(ContentFilter::isClean(line));
	countAllocations(state, counter);
}
BENCHMARK(BM_ContentFilterIsCleanChatLine);

static void BM_ContentFilterCensorChatLine(benchmark::State & state)
{
	FilterSetup const setup(getWords());
	std::string const line = makeChatLine();
	std::string text = line;
	ContentFilter::censor(text);
	AllocationCounter const counter;
	for (auto _ : state)
	{
		text = line;
		ContentFilter::censor(text);
		benchmark::DoNotOptimize(text.data());
	}
	countAllocations(state, counter);
}
BENCHMARK(BM_ContentFilterCensorChatLine);

static void BM_ContentFilterChatLineReference(benchmark::State & state)
{
	std::vector<std::string> const & words = getWords();
	std::string const line = makeChatLine();
	for (auto _ : state)
	{
		std::string const letters = lowerLetters(line);
		size_t found = 0;
		for (std::string const & word : words)
			if (letters.find(word) != std::string::npos)
				++found;
		benchmark::DoNotOptimize(found);
	}
}
BENCHMARK(BM_ContentFilterChatLineReference);

// A line of 65,535 times the same letter against that letter listed twice.
static void BM_ContentFilterCensorLongLine(benchmark::State & state)
{
	FilterSetup const setup({"a", "a"});
	std::string const line(cs_longLineLength, 'a');
	std::string text;
	for (auto _ : state)
	{
		text = line;
		ContentFilter::censor(text);
		benchmark::DoNotOptimize(text.data());
	}
}
BENCHMARK(BM_ContentFilterCensorLongLine);

// The occurrences the filter stars, 65,535, counted by plain searches of the copied line,
// each resuming after the last.
static void BM_ContentFilterLongLineReference(benchmark::State & state)
{
	std::string const line(cs_longLineLength, 'a');
	std::string const word = "a";
	std::string text;
	for (auto _ : state)
	{
		text = line;
		size_t count = 0;
		for (size_t found = text.find(word); found != std::string::npos; found = text.find(word, found + word.size()))
			++count;
		benchmark::DoNotOptimize(count);
	}
}
BENCHMARK(BM_ContentFilterLongLineReference);
