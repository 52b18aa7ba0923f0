// Reads any bytes as the dungeon category table, the dungeon table or the dungeon style table
// through the ProjectInitializeChain, then asks the tables everything they answer. The first
// byte chooses the file (by its remainder of 3: categories, dungeons, styles), the rest is its
// content; no content leaves the file missing. Malformed input may raise the readers' exceptions or fatal reports, never touch
// memory it should not; after an input that raises, the tables answer what the last good input
// of that file gave.
#include "shared/core/ProjectInitializeChain.h"
#include "shared/core/SharedGameConfig.h"
#include "shared/dungeon/DungeonCategoryTable.h"
#include "shared/dungeon/DungeonStyleTable.h"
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

	std::string describeStyles()
	{
		std::string text;
		for (CrcString const & name : DungeonStyleTable::getStyleNames())
		{
			add(text, name.getStdString());
			std::shared_ptr<DungeonStyleTable::Style const> const style = DungeonStyleTable::findStyle(name);
			if (!style || style->name != name)
				abort();
			for (std::vector<CrcString> const & pieces : style->pieces)
				add(text, std::to_string(pieces.size()));
			add(text, std::to_string(style->gridSize));
		}
		return text;
	}

	std::string describe(int const file)
	{
		return file == 0 ? describeCategories() : file == 1 ? describeDungeons() : describeStyles();
	}

	std::string & getLastGood(int const file)
	{
		static std::string s_texts[3];
		return s_texts[file];
	}

	bool install()
	{
		FuzzDataKit::get();
		ProjectInitializeChain::install();
		SharedGameConfig::install();
		DungeonCategoryTable::install();
		DungeonTable::install();
		DungeonStyleTable::install();
		for (int entry = 0; entry < 4; ++entry)
			ProjectInitializeChain::runEntry(entry);
		for (int file = 0; file < 3; ++file)
			getLastGood(file) = describe(file);
		return true;
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace DungeonTablesFuzzNamespace;
	static bool const installed = install();
	static_cast<void>(installed);
	if (size == 0 || size > 4 * 1024 * 1024)
		return 0;

	int const file = data[0] % 3;
	char const * const name = file == 0 ? DungeonCategoryTable::cms_fileName : file == 1 ? DungeonTable::cms_fileName : DungeonStyleTable::cms_fileName;
	TestDataKit & kit = FuzzDataKit::get();
	if (size == 1)
		kit.removeFile(name);
	else
		kit.writeFile(name, std::string(reinterpret_cast<char const *>(data + 1), size - 1));

	bool raised = false;
	try
	{
		// Entry 0 is the configuration, 1 the categories, 2 the dungeons, 3 the styles.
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
	std::string const text = describe(file);
	if (raised && text != getLastGood(file))
	{
		fprintf(stderr, "a table changed though its file was not read whole:\n  before: %s\n  after:  %s\n", getLastGood(file).c_str(), text.c_str());
		abort();
	}
	if (!raised)
		getLastGood(file) = text;
	return 0;
}
