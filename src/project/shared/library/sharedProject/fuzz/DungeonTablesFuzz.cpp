// Reads any bytes as the dungeon category table or the dungeon table through the
// ProjectInitializeChain, then asks both tables everything they answer. The first byte chooses
// the file (even: categories, odd: dungeons), the rest is its content; no content leaves the
// file missing. Malformed input may raise the readers' exceptions or fatal reports, never touch
// memory it should not; after an input that raises, the tables answer what the last good input
// of that file gave.
#include "shared/core/ProjectInitializeChain.h"
#include "shared/core/SharedGameConfig.h"
#include "shared/dungeon/DungeonCategoryTable.h"
#include "shared/dungeon/DungeonTable.h"

#include "shared/core/Exception.h"

#include "testSupport/FuzzDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace DungeonTablesFuzzNamespace
{
	void add(std::string & text, std::string const & value)
	{
		text += value;
		text += '|';
	}

	std::string describeCategories()
	{
		std::string text;
		for (DungeonCategoryTable::Category const & category : DungeonCategoryTable::getCategories())
		{
			add(text, category.name.getStdString());
			add(text, category.mapUiPage.getStdString());
			add(text, std::to_string(category.recommendedLevelMinimum) + "," + std::to_string(category.getMinimumEntryLevel()));
			add(text, std::to_string(category.visible) + std::to_string(category.hideIfCompleted));
		}
		return text;
	}

	std::string describeDungeons()
	{
		std::string text;
		for (DungeonTable::Dungeon const & row : DungeonTable::getRows())
		{
			DungeonTable::Dungeon const & found = DungeonTable::getDungeon(row.getName().getCrc());
			add(text, found.getName().getStdString());
			add(text, row.getDisplayName());
			add(text, std::to_string(row.getType()) + "," + std::to_string(row.getPlayerLimit()) + "," + std::to_string(row.getMinimumEntryLevel()));
			add(text, std::to_string(row.isTowne()) + std::to_string(row.isPvp()) + std::to_string(row.isPve()) + std::to_string(row.isGuildHall())
				+ std::to_string(row.isPurchaseRequired()) + std::to_string(row.isKillCompletionAllowed()));
			add(text, std::to_string(row.getLobbyDescription().size()) + "," + std::to_string(row.getFictionDescription().size()));
		}
		add(text, std::to_string(DungeonTable::getDungeon(0).getPlayerLimit()));
		return text;
	}

	std::string & getLastGood(int const file)
	{
		static std::string s_texts[2];
		return s_texts[file];
	}

	bool install()
	{
		FuzzDataKit::get();
		ProjectInitializeChain::install();
		SharedGameConfig::install();
		DungeonCategoryTable::install();
		DungeonTable::install();
		ProjectInitializeChain::runEntry(0);
		ProjectInitializeChain::runEntry(1);
		ProjectInitializeChain::runEntry(2);
		getLastGood(0) = describeCategories();
		getLastGood(1) = describeDungeons();
		return true;
	}
}

using namespace DungeonTablesFuzzNamespace;

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	static bool const installed = install();
	static_cast<void>(installed);
	if (size == 0 || size > 4 * 1024 * 1024)
		return 0;

	int const file = data[0] % 2;
	char const * const name = file == 0 ? DungeonCategoryTable::cms_fileName : DungeonTable::cms_fileName;
	TestDataKit & kit = FuzzDataKit::get();
	if (size == 1)
		kit.removeFile(name);
	else
		kit.writeFile(name, std::string(reinterpret_cast<char const *>(data + 1), size - 1));

	bool raised = false;
	try
	{
		// Entry 0 is the configuration, 1 the categories, 2 the dungeons.
		ProjectInitializeChain::runEntry(1 + file);
	}
	catch (NonFatalException const &)
	{
		raised = true;
	}
	catch (FatalReport const &)
	{
		raised = true;
	}

	// The dungeons' entry levels follow the categories: a good category file changes them.
	if (!raised && file == 0)
		getLastGood(1) = describeDungeons();
	std::string const text = file == 0 ? describeCategories() : describeDungeons();
	if (raised && text != getLastGood(file))
	{
		fprintf(stderr, "a table changed though its file was not read whole:\n  before: %s\n  after:  %s\n", getLastGood(file).c_str(), text.c_str());
		abort();
	}
	if (!raised)
		getLastGood(file) = text;
	return 0;
}
