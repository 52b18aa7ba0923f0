// The seven travel actions: their forms written by hand, read in both encodings and written
// back as written; their editor entries; and their checks of a dungeon template against the
// dungeon table, one table over every kind and kind of row.
#include "GameObjectActionTestKit.h"

#include "shared/data/DataEncoder.h"
#include "shared/core/Exception.h"
#include "shared/dungeon/DungeonTable.h"

#include <map>

using namespace GameObjectActionTestKit;

namespace TravelActionsTestNamespace
{
	class TravelActionsTest : public GameObjectActionTest
	{
	protected:
		void SetUp() override
		{
			// The dungeon table is installed before the action tables are loaded.
			GameObjectActionTest::SetUp();
			DungeonTable::install();
			loadActionTables();
		}

		std::vector<std::string> validated(ObjectAction const & action)
		{
			// Drops the warnings from reading, so only validate's warnings are compared.
			m_errors.takeWarnings();
			action.validate(CrcString(cs_owner), nullptr);
			return texts(m_errors.takeWarnings());
		}
	};

	// FORM tag > CHUNK "0000": template and spawn location, then the flags when given.
	DataFileBuilder travelForm(char const * const tag, std::string const & dungeon, std::string const & spawn, int const privateFlag = -1, int const allowExisting = -1)
	{
		DataFileBuilder tree;
		tree.form(tag).chunk("0000").str(dungeon, "DungeonTemplate").str(spawn, "SpawnLocation");
		// With the default -1, neither flag is written, which is the form of the kinds without
		// instance flags; allowExisting is written only together with privateFlag.
		if (privateFlag >= 0)
			tree.i8(static_cast<int8>(privateFlag), "Private").i8(static_cast<int8>(allowExisting), "AllowExistingInstance");
		tree.end().end();
		return tree;
	}

	DataFileBuilder deadStateForm()
	{
		DataFileBuilder tree;
		// The dead state's version is an empty FORM "0000", not a chunk.
		tree.form("DSOA").form("0000").end().end();
		return tree;
	}

	bool hasInstanceFlags(std::string const & tag)
	{
		// Only these two kinds carry the Private and AllowExistingInstance flags.
		return tag == "EDO2" || tag == "EPVE";
	}
}

using namespace TravelActionsTestNamespace;

TEST_F(TravelActionsTest, eachKindReadsItsFormWrittenByHandInBothEncodingsAndWritesItBackAsWritten)
{
	struct Case
	{
		char const * tag;
		char const * className;
		DataFileBuilder defaults;
		DataFileBuilder sample;
	};
	Case const cases[] = {
		{"DSOA", "DeadStateObjectAction", deadStateForm(), deadStateForm()},
		{"EGOA", "EnterGuildHallObjectAction", emptyForm("EGOA"), emptyForm("EGOA")},
		// The instance kinds' defaults: not private, an existing instance allowed.
		{"EDO2", "EnterDungeonObjectAction", travelForm("EDO2", "", "", 0, 1), travelForm("EDO2", "dungeon/cave.dng", "gate", 1, 0)},
		{"EPVE", "EnterPveObjectAction", travelForm("EPVE", "", "", 0, 1), travelForm("EPVE", "dungeon/cave.dng", "", 7, 1)},
		{"EGHT", "EnterGuildHallTourObjectAction", travelForm("EGHT", "", ""), travelForm("EGHT", "dungeon/guildhall_oak.dng", "door")},
		{"EPVP", "EnterPvpObjectAction", travelForm("EPVP", "", ""), travelForm("EPVP", "dungeon/arena.dng", "red")},
		{"ETOA", "EnterTowneObjectAction", travelForm("ETOA", "", ""), travelForm("ETOA", "dungeon/towne.dng", "well")},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.tag);
		std::shared_ptr<ObjectAction> const made = ObjectActionFactory::createByName(c.className);
		ASSERT_TRUE(made);
		EXPECT_EQ(made->getTag(), tagFromText(c.tag));
		EXPECT_EQ(made->describe(), c.className);
		// The defaults are what a newly made kind writes, compared with the hand-built default
		// form.
		EXPECT_EQ(written(*made).toXml(), c.defaults.toXml());
		for (Encoding const encoding : {Encoding::Iff, Encoding::Xml})
		{
			std::shared_ptr<ObjectAction const> const read = GameObjectActionTestKit::read(c.sample, encoding);
			ASSERT_TRUE(read);
			EXPECT_EQ(read->describe(), c.className);
			// EPVE's sample stores Private as 7, so its expected write-back has 1 in that place;
			// every other kind is expected to write its sample unchanged.
			std::string const expected = std::string(c.tag) == "EPVE" ? travelForm("EPVE", "dungeon/cave.dng", "", 1, 1).toXml() : c.sample.toXml();
			// A flag byte other than 0 reads as true and is written back as 1.
			EXPECT_EQ(written(*read).toXml(), expected);
			// Writing a copy that went through the XML writer must give the same tree.
			EXPECT_EQ(written(*throughXmlWriter(*read)).toXml(), expected);
		}
	}

	// The dead state's version is a form: a chunk there is the reader's format error.
	EXPECT_THROW(read(emptyForm("DSOA")), FormatErrorException);
	for (char const * const tag : {"DSOA", "EGOA", "EDO2", "EPVE", "EGHT", "EPVP", "ETOA"})
	{
		DataFileBuilder other;
		other.form(tag).chunk("0001").end().end();
		// Every kind rejects version "0001" fatally, and the message names the file being read and
		// a path.
		EXPECT_FATAL(read(other), "[object/actions.iff] unknown version tag 0001, path=[");
	}
}

TEST_F(TravelActionsTest, theEditorShowsTheTemplateSpawnLocationAndTheInstanceFlagsWhereTheKindHasThem)
{
	for (char const * const tag : {"EDO2", "EPVE", "EGHT", "EPVP", "ETOA"})
	{
		SCOPED_TRACE(tag);
		// The kinds without instance flags get forms without the flag bytes.
		DataFileBuilder const form = hasInstanceFlags(tag) ? travelForm(tag, "dungeon/cave.dng", "gate", 1, 0) : travelForm(tag, "dungeon/cave.dng", "gate");
		std::shared_ptr<ObjectAction const> const read = GameObjectActionTestKit::read(form);
		DataEncoder encoder;
		read->encodeData(encoder, nullptr);
		CrcString name;
		EXPECT_TRUE(encoder.getFileName("DungeonTemplate", name));
		EXPECT_EQ(name.getStdString(), "dungeon/cave.dng");
		std::string spawn;
		EXPECT_TRUE(encoder.getString("SpawnLocation", spawn));
		EXPECT_EQ(spawn, "gate");
		// The flag entries appear only for the kinds that have the flags.
		EXPECT_EQ(encoder.hasEntry("Private"), hasInstanceFlags(tag));
		EXPECT_EQ(encoder.hasEntry("AllowExistingInstance"), hasInstanceFlags(tag));

		// Made by tag here, where the first test made kinds by class name.
		std::shared_ptr<ObjectAction> const decoded = ObjectActionFactory::createByTag(tagFromText(tag));
		decoded->decodeData(encoder, nullptr);
		EXPECT_EQ(written(*decoded).toXml(), form.toXml());
		// An encoder without the labels leaves the fields alone.
		decoded->decodeData(DataEncoder(), nullptr);
		EXPECT_EQ(written(*decoded).toXml(), form.toXml());
	}
}

TEST_F(TravelActionsTest, eachKindWarnsOfEveryWayTheTemplatesRowIsNotItsKindOfPlace)
{
	// The codes as the expectations read them: 0 is towne, 1 and 4 pvp, 2 pve, and 7 none of the
	// places; guildhall_oak also has 0 and is reported as a guild hall as well. nofile.dng is in
	// the table but its file is never written.
	DungeonTableFiles::Row const rows[] = {
		DungeonTableFiles::row("dungeon/towne.dng", 0),
		DungeonTableFiles::row("dungeon/arena.dng", 1),
		DungeonTableFiles::row("dungeon/arena4.dng", 4),
		DungeonTableFiles::row("dungeon/cave.dng", 2),
		DungeonTableFiles::row("dungeon/guildhall_oak.dng", 0),
		DungeonTableFiles::row("dungeon/odd.dng", 7),
		DungeonTableFiles::row("dungeon/nofile.dng", 1),
	};
	// The table is written under its own name with version "0021", and the initialize chain runs
	// again after the write.
	m_kit.writeFile(DungeonTableFiles::cms_dungeonTableName, DungeonTableFiles::makeDungeonTable("0021", {std::begin(rows), std::end(rows)}).toIff());
	for (int i = 0; i < ProjectInitializeChain::getNumberOfEntries(); ++i)
		ProjectInitializeChain::runEntry(i);
	// Every listed file is written except nofile.dng; offtable.dng has a file but no row in the
	// table.
	for (char const * const file : {"dungeon/towne.dng", "dungeon/arena.dng", "dungeon/arena4.dng", "dungeon/cave.dng", "dungeon/guildhall_oak.dng", "dungeon/odd.dng", "dungeon/offtable.dng"})
		m_kit.writeFile(file, "any bytes");

	std::string const towneUse = "which is a towne.  Please use the EnterTowneObjectAction";
	std::string const hallUse = "which is a guild hall.  Please use either the EnterGuildHallObjectAction or EnterGuildHallTourObjectAction";
	std::string const pveUse = "which is pve.  Please use the EnterPveObjectAction";
	std::string const pvpUse = "which is pvp.  Please use the EnterPvpObjectAction";
	std::string const notHall = "which is not a guild hall";
	// Per template, each kind's warnings after "<owner> specifies dungeon template <name> ".
	typedef std::map<std::string, std::vector<std::string>> Expected;
	struct Case
	{
		char const * dungeon;
		Expected expected;
	};
	// EDO2 only points to the kind that fits the place, while the specific kinds say what the
	// place is not and then what it is.
	Case const cases[] = {
		{"dungeon/towne.dng", {{"EDO2", {towneUse}}, {"EPVE", {"which is not pve", "which is a towne"}}, {"EPVP", {"which is not pvp", "which is a towne"}}, {"ETOA", {}}, {"EGHT", {notHall}}}},
		{"dungeon/arena.dng", {{"EDO2", {pvpUse}}, {"EPVE", {"which is not pve", "which is pvp"}}, {"EPVP", {}}, {"ETOA", {"which is not a towne"}}, {"EGHT", {notHall}}}},
		{"dungeon/arena4.dng", {{"EDO2", {pvpUse}}, {"EPVE", {"which is not pve", "which is pvp"}}, {"EPVP", {}}, {"ETOA", {"which is not a towne"}}, {"EGHT", {notHall}}}},
		{"dungeon/cave.dng", {{"EDO2", {pveUse}}, {"EPVE", {}}, {"EPVP", {"which is pve", "which is not pvp"}}, {"ETOA", {"which is not a towne"}}, {"EGHT", {notHall}}}},
		{"dungeon/guildhall_oak.dng", {{"EDO2", {towneUse, hallUse}}, {"EPVE", {"which is not pve", "which is a towne", "which is a guild hall"}},
			{"EPVP", {"which is not pvp", "which is a towne", "which is a guild hall"}}, {"ETOA", {hallUse}}, {"EGHT", {}}}},
		// A type outside 0 to 4 is none of the places.
		{"dungeon/odd.dng", {{"EDO2", {}}, {"EPVE", {"which is not pve"}}, {"EPVP", {"which is not pvp"}}, {"ETOA", {"which is not a towne"}}, {"EGHT", {notHall}}}},
		// A file the table lacks has the default row: player versus environment.
		{"dungeon/offtable.dng", {{"EDO2", {pveUse}}, {"EPVE", {}}, {"EPVP", {"which is pve", "which is not pvp"}}, {"ETOA", {"which is not a towne"}}, {"EGHT", {notHall}}}},
		// No name, or no file behind it: nothing at all.
		{"", {{"EDO2", {}}, {"EPVE", {}}, {"EPVP", {}}, {"ETOA", {}}, {"EGHT", {}}}},
		{"dungeon/nofile.dng", {{"EDO2", {}}, {"EPVE", {}}, {"EPVP", {}}, {"ETOA", {}}, {"EGHT", {}}}},
	};
	// Each kind is checked against each template, and the order of warnings must match.
	for (Case const & c : cases)
		for (auto const & [tag, suffixes] : c.expected)
		{
			SCOPED_TRACE(tag + " " + c.dungeon);
			// The instance kinds get their default flags, not private with an existing instance
			// allowed, so that only the template affects the result.
			DataFileBuilder const form = hasInstanceFlags(tag) ? travelForm(tag.c_str(), c.dungeon, "", 0, 1) : travelForm(tag.c_str(), c.dungeon, "");
			std::vector<std::string> expected;
			for (std::string const & suffix : suffixes)
				expected.push_back(std::string(cs_owner) + " specifies dungeon template " + c.dungeon + " " + suffix);
			EXPECT_EQ(validated(*read(form)), expected);
		}
	// The kinds without a template check nothing.
	EXPECT_TRUE(validated(*read(deadStateForm())).empty());
	EXPECT_TRUE(validated(*read(emptyForm("EGOA"))).empty());
}
