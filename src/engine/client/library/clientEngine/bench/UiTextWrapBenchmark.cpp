/*
 * Both benchmarks construct InstalledFont, which writes the client engine configuration into the
 * test kit, installs the engine and that configuration, and loads the font list to take its
 * default font. The chat log is built once outside the timing loop, and each iteration clears the
 * line vector and wraps the whole log again. The vector's final size is reported as the lines
 * counter, and the log's length gives the bytes processed.
 */
#include "shared/userInterface/UiTextStyleTable.h"

#include "shared/core/ClientEngineConfig.h"
#include "shared/graphics/Font.h"
#include "shared/graphics/FontList.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/core/Os.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/setup/SetupSharedEngine.h"

#include "testSupport/ClientEngineConfigFiles.h"
#include "testSupport/TestDataKit.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

// Wrapping a chat log of 200 lines (about 12 KB, each line a player's name in a colour group
// and a message) at 400 pixels in the starter kit's default font (DejaVu Sans, 12 pixels, with
// its kerning), beside a plain greedy word wrap that measures each candidate line with
// Font::getTextWidth and knows no markup.

namespace UiTextWrapBenchmarkNamespace
{
	// Wrap width in pixels, passed to both wraps.
	int32 const cms_width = 400;

	std::string makeChatLog()
	{
		char const * const names[] = {"Ironwood", "Sable", "Quillmarch", "Tarn", "Vesper"};
		char const * const colors[] = {"ff8800", "33ccff", "aaff44", "ffffff", "cc66ff"};
		char const * const words[] = {"anyone", "up", "for", "the", "crypt", "run", "tonight?", "need", "a", "healer", "and", "two", "more", "bring", "potions", "meet", "at", "the", "north", "gate"};
		std::string log;
		for (int line = 0; line < 200; ++line)
		{
			log += "{#";
			log += colors[line % 5];
			log += "}[";
			log += names[(line * 3) % 5];
			log += "]{#} ";
			for (int word = 0; word < 10; ++word)
			{
				log += words[(line * 7 + word * 3) % 20];
				log += ' ';
			}
			log += '\n';
		}
		return log;
	}

	// Only spaces and newlines split words, so any markup stays inside a word and is measured as
	// text. A word wider than the width is kept whole, because a line with no words yet always
	// takes the next word.
	void greedyWrap(Font const & font, std::string const & text, int32 const width, std::vector<std::string> & lines)
	{
		std::string line;
		std::string word;
		std::string candidate;
		auto const addWord = [&] {
			candidate = line.empty() ? word : line + " " + word;
			if (!line.empty() && font.getTextWidth(candidate.c_str()) > width)
			{
				lines.push_back(line);
				line = word;
			}
			else
				line.swap(candidate);
			word.clear();
		};
		for (char const c : text)
		{
			if (c == ' ')
				addWord();
			else if (c == '\n')
			{
				// Each log line ends with a space before its newline, so this call adds an empty
				// word, which appends a single space to the line if it fits.
				addWord();
				lines.push_back(line);
				line.clear();
			}
			else
				word += c;
		}
		// The log ends with a newline, so this final call finds both line and word empty and adds
		// one empty line at the end.
		addWord();
		lines.push_back(line);
	}

	struct InstalledFont
	{
		InstalledFont()
		{
			// Benchmarks share one process: take down whatever an earlier one left installed.
			ExitChain::run();
			Os::setScreenSize(1136, 640);
			// The configuration files are written before installEngine and
			// ClientEngineConfig::install read them.
			kit.writeFile(ClientEngineConfig::cms_sharedFileName, ClientEngineConfigFiles::shared().toXml());
			kit.writeFile(ClientEngineConfig::cms_platformFileName, ClientEngineConfigFiles::platform().toXml());
			kit.installEngine();
			// Each time: the engine's removal takes the configuration's values back.
			ClientEngineConfig::install();
			FontList::load(*DataFileReadInterface::open(CrcString(FontList::cms_fontTableName)));
			font = FontList::getDefaultFont();
		}

		~InstalledFont()
		{
			// The font is released before the engine is removed.
			font.reset();
			SetupSharedEngine::remove();
		}

		TestDataKit kit;
		std::shared_ptr<Font> font;
	};
}

using namespace UiTextWrapBenchmarkNamespace;

static void UiTextStyleTable_wrapAChatLog(benchmark::State & state)
{
	InstalledFont const installed;
	std::string const log = makeChatLog();
	std::vector<std::string> lines;
	for (auto _ : state)
	{
		// Clearing each pass keeps the vector's storage, so only one pass's lines remain, and
		// those are what the counter below reports.
		lines.clear();
		UiTextStyleTable::wrapTextInFont(installed.font.get(), log, cms_width, lines);
		benchmark::DoNotOptimize(lines.data());
	}
	state.counters["lines"] = static_cast<double>(lines.size());
	state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * log.size()));
}
BENCHMARK(UiTextStyleTable_wrapAChatLog)->Unit(benchmark::kMicrosecond);

static void UiTextStyleTable_referencePlainGreedyWrap(benchmark::State & state)
{
	InstalledFont const installed;
	std::string const log = makeChatLog();
	std::vector<std::string> lines;
	for (auto _ : state)
	{
		lines.clear();
		greedyWrap(*installed.font, log, cms_width, lines);
		benchmark::DoNotOptimize(lines.data());
	}
	state.counters["lines"] = static_cast<double>(lines.size());
	state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * log.size()));
}
BENCHMARK(UiTextStyleTable_referencePlainGreedyWrap)->Unit(benchmark::kMicrosecond);
