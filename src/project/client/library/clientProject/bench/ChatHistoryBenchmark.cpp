#include "shared/game/ChatHistory.h"
#include "shared/game/DynamicData.h"

#include <benchmark/benchmark.h>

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

	std::vector<std::string> const & getFormattedLines()
	{
		static std::vector<std::string> const formatted = [] {
			std::vector<std::string> result;
			for (Line const & line : getLines())
				result.push_back(DynamicData::formatChatLine(cs_template, line.name, line.color, line.message));
			return result;
		}();
		return formatted;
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

// The reference: the same (already filled) lines appended to a deque and two strings, kept
// whole.
static void BM_ReferenceChatLinesAppended(benchmark::State & state)
{
	std::vector<std::string> const & formatted = getFormattedLines();
	for (auto _ : state)
	{
		std::deque<std::string> lines;
		std::string visible;
		std::string scrollback;
		for (std::string const & line : formatted)
		{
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
