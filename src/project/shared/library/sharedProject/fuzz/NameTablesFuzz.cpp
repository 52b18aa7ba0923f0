// Reads any bytes as one of the game's name tables, through the chain the table is on, then
// asks every table everything it answers. The first byte chooses the file (modulo 8: account
// flags, character flags, account first events, character options, classes, emotes, gold
// tracking categories, clusters), the rest is its content; no content leaves the file
// missing. Malformed input may raise the readers' exceptions or fatal reports, never touch
// memory it should not or grow without the bytes to show for it.
#include "shared/cluster/ClusterTable.h"
#include "shared/player/AccountFirstEventTable.h"
#include "shared/player/AccountFlagTable.h"
#include "shared/player/CharacterFlagTable.h"
#include "shared/player/CharacterOptionTable.h"
#include "shared/player/ClassTable.h"
#include "shared/player/EmoteTable.h"
#include "shared/player/GoldTrackingCategoryTable.h"

#include "TableFileFuzzing.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace NameTablesFuzzNamespace
{
	// The rows follow the order given in the header comment, so the first byte modulo 8 indexes
	// this array. Each row's second value is passed unchanged to TableFileFuzzing.
	TableFileFuzzing::File const cs_files[] = {
		{AccountFlagTable::cms_fileName, 0},
		{CharacterFlagTable::cms_fileName, 1},
		{AccountFirstEventTable::cms_fileName, -1},
		{CharacterOptionTable::cms_fileName, 2},
		{ClassTable::cms_fileName, 3},
		{EmoteTable::cms_fileName, 4},
		{GoldTrackingCategoryTable::cms_fileName, -1},
		{ClusterTable::cms_fileName, -1},
	};

	CrcString const & getOwner()
	{
		// This is built once, and the same owner name is passed to every verify call below.
		static CrcString const s_owner("fuzz/%s%n");
		return s_owner;
	}

	// This prints the broken rule and aborts, so the fuzzer records the input as a crash.
	void check(bool const condition, char const * const what)
	{
		if (!condition)
		{
			fprintf(stderr, "%s\n", what);
			abort();
		}
	}

	void askFlagTables()
	{
		for (CrcString const & flag : AccountFlagTable::getFlags())
			AccountFlagTable::verifyFlag(getOwner(), flag);
		// A name the table does not list is verified too, alongside every listed one.
		AccountFlagTable::verifyFlag(getOwner(), CrcString("unlisted"));
		std::vector<CrcString> const names = CharacterFlagTable::getFlagNames();
		check(names.size() == CharacterFlagTable::getRows().size(), "the character flag names are not one per row");
		// The list with none must be exactly one longer than the plain list. For example, 4 flags
		// give 5 names.
		check(CharacterFlagTable::getFlagNamesWithNone().size() == names.size() + 1, "the character flag names lack the empty one");
		for (CrcString const & flag : names)
			CharacterFlagTable::verifyFlag(getOwner(), flag);
		for (CrcString const & name : AccountFirstEventTable::getFirstEventNames())
		{
			check(AccountFirstEventTable::findFirstEvent(name.getCrc()).name.getCrc() == name.getCrc(), "a first event is not found by its CRC");
			AccountFirstEventTable::verifyFirstEvent(getOwner(), name);
		}
		AccountFirstEventTable::verifyFirstEvent(getOwner(), CrcString("unlisted"));
	}

	void askOptionTable()
	{
		std::vector<CrcString> names;
		CharacterOptionTable::getOptionNames(names);
		for (CrcString const & name : names)
		{
			check(CharacterOptionTable::hasOption(name.getCrc()), "an option is not found by its id");
			static_cast<void>(CharacterOptionTable::getDefaultValue(name.getCrc()) + static_cast<uint32>(CharacterOptionTable::getSharing(name.getCrc())));
		}
		// Id 0, the all-ones id and the auto-advancement id are asked whether or not the table
		// lists them.
		for (uint32 const optionId : {0u, 0xFFFFFFFFu, CharacterOptionTable::getAutoAdvancementOptionId()})
			static_cast<void>(CharacterOptionTable::getDefaultValue(optionId) + static_cast<uint32>(CharacterOptionTable::hasOption(optionId)));
	}

	void askClassTable()
	{
		std::vector<CrcString> const names = ClassTable::getClassNames(true);
		// The list built with true is the longer one, so the list built with false may never hold
		// more names.
		check(ClassTable::getClassNames(false).size() <= names.size(), "more visible classes than classes");
		for (CrcString const & name : names)
		{
			check(ClassTable::findClass(name.getCrc()).getCrc() == name.getCrc(), "a class is not found by its CRC");
			static_cast<void>(ClassTable::isHidden(name));
			ClassTable::verifyClass(name, getOwner());
		}
		// An empty class name and a lookup of CRC 0 are asked as well as the listed classes.
		ClassTable::verifyClass(CrcString(), getOwner());
		static_cast<void>(ClassTable::findClass(0).getStdString().size());
	}

	void askOtherTables()
	{
		// The lengths are summed only so that every string is read. The total is then discarded.
		size_t texts = 0;
		for (EmoteTable::Group const & group : EmoteTable::getEmotes())
			for (EmoteTable::Emote const & emote : group.emotes)
				texts += emote.icon.getStdString().size() + emote.auxiliaryName.getStdString().size() + emote.name.getStdString().size();
		for (CrcString const & category : GoldTrackingCategoryTable::getCategories())
			texts += category.getStdString().size();
		for (CrcString const & category : GoldTrackingCategoryTable::getServerCategories())
			texts += category.getStdString().size();
		// Starting at INT32_MIN lets the first cluster always pass. Equal orders are accepted, and
		// only a decrease aborts.
		int32 order = INT32_MIN;
		for (std::shared_ptr<ClusterTable::Cluster const> const & cluster : ClusterTable::getClusters())
		{
			check(cluster->order >= order, "the clusters are not sorted by order");
			order = cluster->order;
			for (auto const & [key, image] : cluster->images)
				texts += key.size() + image.first.size() + image.second.size();
			for (auto const & [key, label] : cluster->labels)
				texts += key.size() + label.size();
		}
		static_cast<void>(texts);
	}

	bool install()
	{
		FuzzDataKit::get();
		// Only the tables under test on the engine's chain.
		InitializeChain::clear();
		ProjectInitializeChain::install();
		AccountFlagTable::install();
		CharacterFlagTable::install();
		CharacterOptionTable::install();
		ClassTable::install();
		EmoteTable::install();
		AccountFirstEventTable::install();
		ClusterTable::install();
		GoldTrackingCategoryTable::install();
		return true;
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace NameTablesFuzzNamespace;
	static bool const installed = install();
	static_cast<void>(installed);
	if (size == 0 || size > 4 * 1024 * 1024)
		return 0;

	// Only the chosen file is replaced. All four ask functions then run on every input, so the
	// untouched tables are asked alongside the one just read.
	TableFileFuzzing::load(cs_files, data, size);

	askFlagTables();
	askOptionTable();
	askClassTable();
	askOtherTables();
	return 0;
}
