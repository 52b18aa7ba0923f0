/*
 * Tests EmoteTable by writing EMOT files in memory, loading them in each encoding and printing the
 * groups back. makeEmotes puts the free group's emotes in an FGRP chunk, and each paid group in a
 * PGRP chunk that starts with the group's name. describeGroups turns getEmotes into one line per
 * group so a test compares a whole table at once. The tests also check which broken files throw
 * and which are fatal, and the last test writes fuzz seeds.
 */
#include "shared/player/EmoteTable.h"

#include "GameTableTestKit.h"

#include "shared/core/Exception.h"

#include "testSupport/FuzzSeeds.h"

#include <cstdlib>
#include <utility>

using namespace GameTableTestKit;

namespace EmoteTableTestNamespace
{
	// Three strings per emote, written in this order: icon, auxiliary name, name.
	struct Emote
	{
		std::string icon;
		std::string auxiliaryName;
		std::string name;
	};

	struct Group
	{
		std::string name;
		std::vector<Emote> emotes;
	};

	// Appends each emote as three strings; a chunk that ends partway through a triple makes the
	// reader throw, as badFilesAreTheReadersErrorOrFatal shows.
	void addEmotes(DataFileBuilder & tree, std::vector<Emote> const & emotes)
	{
		for (Emote const & emote : emotes)
			tree.str(emote.icon).str(emote.auxiliaryName).str(emote.name);
	}

	// The free group's emotes, then one "PGRP" chunk per paid group.
	DataFileBuilder makeEmotes(std::vector<Emote> const & free, std::vector<Group> const & paid, std::string const & version = "0000")
	{
		DataFileBuilder tree;
		// The FGRP chunk is always written, even with no free emotes, because a file without it
		// throws.
		tree.form("EMOT").form(version).chunk("FGRP");
		addEmotes(tree, free);
		tree.end();
		for (Group const & group : paid)
		{
			tree.chunk("PGRP").str(group.name);
			addEmotes(tree, group.emotes);
			tree.end();
		}
		tree.end().end();
		return tree;
	}

	// One line per group: "name: icon/auxiliary/name, ...".
	std::vector<std::string> describeGroups()
	{
		std::vector<std::string> groups;
		for (EmoteTable::Group const & group : EmoteTable::getEmotes())
		{
			// The free group has an empty name, so its line begins with ":".
			std::string text = group.name.getStdString() + ":";
			for (EmoteTable::Emote const & emote : group.emotes)
				text += " " + emote.icon.getStdString() + "/" + emote.auxiliaryName.getStdString() + "/" + emote.name.getStdString();
			groups.push_back(text);
		}
		return groups;
	}

	typedef GameTableTest<&EmoteTable::install, true> EmoteTableTest;
}

using namespace EmoteTableTestNamespace;

TEST_F(EmoteTableTest, theFreeGroupComesFirstAndEachPaidGroupFollowsInFileOrder)
{
	// bow has an empty auxiliary name, so it prints as "icon/bow//bow".
	Emote const wave{"icon/wave", "aux_wave", "wave"};
	Emote const bow{"icon/bow", "", "bow"};
	Emote const dance{"icon/dance", "aux_dance", "dance"};
	struct Case
	{
		char const * what;
		DataFileBuilder tree;
		std::vector<std::string> groups;
	};
	Case const cases[] = {
		{"an empty free group still is group 0", makeEmotes({}, {}), {":"}},
		{"a paid group of only its name", makeEmotes({wave}, {{"premium", {}}}), {": icon/wave/aux_wave/wave", "premium:"}},
		{"two paid groups", makeEmotes({wave, bow}, {{"pack_one", {dance}}, {"pack_two", {bow, wave, dance}}}),
			{": icon/wave/aux_wave/wave icon/bow//bow", "pack_one: icon/dance/aux_dance/dance", "pack_two: icon/bow//bow icon/wave/aux_wave/wave icon/dance/aux_dance/dance"}},
	};
	// Three cases in three encodings make nine loads, each expected to fire one change event.
	ChangeCounter counter(EmoteTable::getLocalEventContext());
	int loads = 0;
	for (Case const & check : cases)
		for (Encoding const encoding : {Encoding::Iff, Encoding::Iff2, Encoding::Xml})
		{
			// Each load replaces every group of the one before.
			load(EmoteTable::cms_fileName, check.tree, encoding);
			++loads;
			EXPECT_EQ(describeGroups(), check.groups) << check.what;
			ASSERT_FALSE(EmoteTable::getEmotes().empty());
			// Group 0 is the free group, and it is present even when the file lists no emotes.
			EXPECT_TRUE(EmoteTable::getEmotes()[0].name.isEmpty());
		}
	EXPECT_EQ(counter.changes, loads);
}

TEST_F(EmoteTableTest, badFilesAreTheReadersErrorOrFatal)
{
	DataFileBuilder withoutFreeGroup;
	// Only a PGRP chunk and no FGRP: the reader throws FormatErrorException.
	withoutFreeGroup.form("EMOT").form("0000").chunk("PGRP").str("premium").end().end().end();
	write(EmoteTable::cms_fileName, withoutFreeGroup);
	EXPECT_THROW(runChain(), FormatErrorException);
	DataFileBuilder cutEmote;
	// An emote cut off after two strings also throws.
	cutEmote.form("EMOT").form("0000").chunk("FGRP").str("icon").str("aux").end().end().end();
	write(EmoteTable::cms_fileName, cutEmote);
	EXPECT_THROW(runChain(), FormatErrorException);
	// An unknown version is fatal, not thrown, with the file name and the tag in the message.
	write(EmoteTable::cms_fileName, makeEmotes({}, {}, "0001"));
	EXPECT_FATAL(runChain(), "[system/emote_table.xml] unknown version tag 0001, path=[");
	m_kit.removeFile(EmoteTable::cms_fileName);
	EXPECT_FATAL(runChain(), "[system/emote_table.xml] not found");
}

// Writes the emote table's seeds of the name tables' fuzz target into QM_WRITE_NAME_TABLES_CORPUS: the
// byte that chooses the table, then the file.
TEST(NameTablesFuzzCorpus, writeEmoteSeeds)
{
	char const * const directory = getenv("QM_WRITE_NAME_TABLES_CORPUS");
	if (!directory)
		GTEST_SKIP() << "QM_WRITE_NAME_TABLES_CORPUS not set";
	// Each seed begins with '\5', which picks the emote table in the fuzz target.
	std::vector<std::pair<std::string, std::string>> const seeds{
		{"emotes-empty", '\5' + makeEmotes({}, {}).toIff()},
		{"emotes-groups", '\5' + makeEmotes({{"icon/wave", "aux", "wave"}}, {{"pack_one", {{"icon/bow", "", "bow"}}}, {"premium", {}}}).toIff()},
		{"emotes-groups-xml", '\5' + makeEmotes({{"icon/wave", "aux", "wave"}}, {{"pack_one", {}}}).toXml()},
		{"emotes-unknown-version", '\5' + makeEmotes({}, {}, "0001").toIff()},
	};
	std::string failedPath;
	EXPECT_TRUE(FuzzSeeds::write(directory, seeds, failedPath)) << failedPath;
}
