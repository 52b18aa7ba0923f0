#include "shared/game/ChatHistory.h"
#include "shared/game/DynamicData.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>
#include <vector>

namespace ChatHistoryBenchmarkNamespace
{
	int const cs_lineCount = 10000;
	char const * const cs_template = "%FROM_COLOR%%FROM%{#}: %MESSAGE%";

	struct Line
	{
		std::string name;
		PackedArgb color;
		std::string message;
	};

	// Senders and messages of everyday lengths, some with braces to neutralise.
	std::vector<Line> const & getLines()
	{
		static std::vector<Line> const lines = [] {
			std::vector<Line> result;
			for (int i = 0; i < cs_lineCount; ++i)
				result.push_back(Line{"Player" + std::to_string(i % 37), PackedArgb(0xFF000000u | static_cast<uint32>(i * 2654435761u)), "message number " + std::to_string(i) + (i % 5 == 0 ? " {#ff0000}loud{#}" : " with some words in it")});
			return result;
		}();
		return lines;
	}

	// The same filling by the plainest means: the colour printed, braces of the player's
	// texts swapped one by one, and each placeholder found and replaced in turn.
	void replaceAll(std::string & text, std::string const & placeholder, std::string const & value)
	{
		for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size()))
			text.replace(at, placeholder.size(), value);
	}

	std::string plainMarkupSafe(std::string text)
	{
		for (char & character : text)
			if (character == '{')
				character = '(';
			else if (character == '}')
				character = ')';
		return text;
	}

	std::string plainChatLine(Line const & line)
	{
		char color[16];
		snprintf(color, sizeof(color), "{#%02x%02x%02x}", line.color.getR(), line.color.getG(), line.color.getB());
		std::string text = cs_template;
		replaceAll(text, "%FROM_COLOR%", color);
		replaceAll(text, "%FROM%", plainMarkupSafe(line.name));
		replaceAll(text, "%MESSAGE%", plainMarkupSafe(line.message));
		return text;
	}

	// Both sides must make the same lines, or the comparison means nothing.
	void checkSameLines()
	{
		static bool const same = [] {
			for (Line const & line : getLines())
				if (plainChatLine(line) != DynamicData::formatChatLine(cs_template, line.name, line.color, line.message))
					return false;
			return true;
		}();
		if (!same)
		{
			fprintf(stderr, "ChatHistoryBenchmark: the reference fills the lines differently\n");
			abort();
		}
	}
}

using namespace ChatHistoryBenchmarkNamespace;

// 10,000 chat lines: the template filled and the line added to the history, whose two texts
// are trimmed to the limits (visible 9, scrollback the argument).
static void BM_ChatLinesAdded(benchmark::State & state)
{
	std::vector<Line> const & lines = getLines();
	for (auto _ : state)
	{
		ChatHistory history;
		history.setLimits(9, static_cast<int>(state.range(0)));
		for (Line const & line : lines)
			history.add(DynamicData::formatChatLine(cs_template, line.name, line.color, line.message));
		benchmark::DoNotOptimize(history.getScrollbackText().data());
	}
	state.SetItemsProcessed(state.iterations() * cs_lineCount);
}
BENCHMARK(BM_ChatLinesAdded)->Arg(200)->Arg(5000)->Unit(benchmark::kMicrosecond);

// The reference: the same lines filled by plain means and appended to a deque and two
// strings, kept whole.
static void BM_ReferenceChatLinesAppended(benchmark::State & state)
{
	checkSameLines();
	std::vector<Line> const & source = getLines();
	for (auto _ : state)
	{
		std::deque<std::string> lines;
		std::string visible;
		std::string scrollback;
		for (Line const & filled : source)
		{
			std::string const line = plainChatLine(filled);
			lines.push_front(line);
			visible += '\n';
			visible += line;
			scrollback += '\n';
			scrollback += line;
		}
		benchmark::DoNotOptimize(scrollback.data());
		benchmark::DoNotOptimize(visible.data());
	}
	state.SetItemsProcessed(state.iterations() * cs_lineCount);
}
BENCHMARK(BM_ReferenceChatLinesAppended)->Unit(benchmark::kMicrosecond);
