// Spawner templates read from every version written by hand, their validation as one table,
// the quest tags through a recording table, and the reload that reads over the lists.
#include "GameTemplateTestKit.h"

#include <sstream>

// This file is compiled together with others of its folder: its names stay apart.
namespace SpawnerPropertyTemplateTestScope
{

using namespace GameTemplateTestKit;

namespace SpawnerPropertyTemplateTestNamespace
{
	// Used both as the key in the kit and as the file name passed to the template.
	char const * const cs_spawnerName = "object/spawner/camp.spw";
	char const * const cs_goblin = "object/spawned/goblin.obt";
	char const * const cs_ogre = "object/spawned/ogre.obt";
	char const * const cs_troll = "object/spawned/troll.obt";

	// oneAtATime is written as a byte per entry only from version 0005.
	struct OldEntry
	{
		std::string name;
		float weight;
		int oneAtATime;
	};

	// The values of the older forms; which of them a version holds is its layout's business.
	struct OldSpawner
	{
		// The four-digit version tag; its number picks the layout in oldSpawner.
		std::string version;
		bool listed = true;
		int32 concurrent = 2;
		int32 lifetime = 5;
		// Three unnamed floats the layouts carry. The cases show that a second value above 0
		// clears the lifetime limit, and that the third appears only from 0006.
		float first = 1.5f;
		float second = 30.0f;
		float third = 4.0f;
		bool kill = true;
		std::string questTag = "camp_cleared";
		// Written only from 0007. Earlier versions read a count of 1 when a tag exists.
		int32 questTagCount = 3;
		std::vector<OldEntry> entries = {{cs_goblin, 2.0f, 1}, {cs_ogre, 0.5f, 0}};
		std::vector<std::string> extraQuestTags = {"camp_a", "camp_b"};
		bool prerequisite = true;
	};

	// PRQL with one OBTP entry naming the ogre, which describe counts as one prerequisite.
	DataFileBuilder prerequisites()
	{
		DataFileBuilder tree;
		tree.form("PRQL").form("OBTP").chunk("0000").str(cs_ogre).end().end().end();
		return tree;
	}

	DataFileBuilder oldSpawner(OldSpawner const & s)
	{
		// The tag's digits give the layout number, e.g. "0009" gives 9.
		int const number = std::stoi(s.version);
		DataFileBuilder tree;
		tree.form("SPAW");
		// Versions 0000 to 0002 are a bare chunk under SPAW: two floats, then a kill byte from
		// 0001. After that come only the first entry's name (0000, 0001) or every name and weight
		// (0002).
		if (number <= 2)
		{
			tree.chunk(s.version).f32(s.first).f32(s.second);
			if (number >= 1)
				tree.i8(s.kill ? 1 : 0);
			if (number <= 1)
				tree.str(s.entries.empty() ? "" : s.entries[0].name);
			else
				for (OldEntry const & entry : s.entries)
					tree.str(entry.name).f32(entry.weight);
			tree.end().end();
			return tree;
		}
		// From 0003 a version form holds DATA with fields added over time: listed byte from 0008,
		// limits only in 0009, third float from 0006, quest tag from 0004, its count from 0007,
		// and a restriction byte per entry from 0005.
		tree.form(s.version).chunk("DATA");
		if (number >= 8)
			tree.i8(s.listed ? 1 : 0);
		if (number == 9)
			tree.i32(s.concurrent).i32(s.lifetime);
		tree.f32(s.first).f32(s.second);
		if (number >= 6)
			tree.f32(s.third);
		tree.i8(s.kill ? 1 : 0);
		if (number >= 4)
			tree.str(s.questTag);
		if (number >= 7)
			tree.i32(s.questTagCount);
		for (OldEntry const & entry : s.entries)
		{
			tree.str(entry.name).f32(entry.weight);
			if (number >= 5)
				tree.i8(static_cast<int8>(entry.oneAtATime));
		}
		tree.end();
		// DQTG is written only when there are tags, so a reader must accept it missing.
		if (number >= 6 && !s.extraQuestTags.empty())
		{
			tree.chunk("DQTG");
			for (std::string const & tag : s.extraQuestTags)
				tree.str(tag);
			tree.end();
		}
		if (s.prerequisite)
			tree.append(prerequisites());
		tree.end().end();
		return tree;
	}

	struct NewEntry
	{
		std::string name;
		float weight;
		std::string restriction;
	};

	// The defaults validate with no warning: one unrestricted goblin, limits 1/1, no kill and no
	// quest tag.
	struct NewSpawner
	{
		std::vector<NewEntry> entries = {{cs_goblin, 1.0f, "DR_noRestriction"}};
		int32 concurrent = 1;
		int32 lifetime = 1;
		bool listed = true;
		bool kill = false;
		std::string questTag;
		int32 questTagCount = 0;
		std::vector<std::string> extraQuestTags;
		bool prerequisite = false;
	};

	// Version 0010 nests an SPDT 0001 spawn data. A DATA chunk follows with listed flag, values 7,
	// 8 and 9, kill, quest tag and count, then optional DQTG and PRQL.
	DataFileBuilder newSpawner(NewSpawner const & s)
	{
		DataFileBuilder tree;
		tree.form("SPAW").form("0010").form("SPDT").form("0001").chunk("DATA").i32(s.concurrent).i32(s.lifetime).end().chunk("WTSL");
		for (NewEntry const & entry : s.entries)
			tree.str(entry.name).f32(entry.weight).str(entry.restriction);
		tree.end().end().end();
		tree.chunk("DATA").i8(s.listed ? 1 : 0).f32(7.0f).f32(8.0f).f32(9.0f).i8(s.kill ? 1 : 0).str(s.questTag).i32(s.questTagCount).end();
		if (!s.extraQuestTags.empty())
		{
			tree.chunk("DQTG");
			for (std::string const & tag : s.extraQuestTags)
				tree.str(tag);
			tree.end();
		}
		if (s.prerequisite)
			tree.append(prerequisites());
		tree.end().end();
		return tree;
	}

	std::shared_ptr<SpawnerPropertyTemplate> read(DataFileBuilder const & tree)
	{
		return std::make_shared<SpawnerPropertyTemplate>(CrcString(cs_spawnerName), *open(cs_spawnerName, tree.toIff()));
	}

	// Flattens a spawner to one line so whole states can be compared. Each entry shows its name
	// (or - when null), weight and restriction, followed by limits, values, flags, quest tag and
	// count, extra tags and prerequisite count.
	std::string describe(SpawnerPropertyTemplate const & spawner)
	{
		std::ostringstream out;
		out << "[";
		for (std::shared_ptr<SpawnDataTemplate::SpawnEntry const> const & entry : spawner.getSpawnList())
			out << " " << (entry->objectTemplate ? entry->objectTemplate->getName().getStdString() : "-") << " " << entry->weight << " "
				<< SpawnDataTemplate::getDuplicateRestrictionName(entry->duplicateRestriction);
		out << " ] limits " << spawner.getSpawnData().getConcurrentSpawnLimit() << "/" << spawner.getSpawnData().getLifetimeSpawnLimit() << " values "
			<< spawner.getFirstValue() << "/" << spawner.getSecondValue() << "/" << spawner.getThirdValue() << " kill " << spawner.isKillObjective()
			<< " listed " << spawner.getFirstFlag() << " tag '" << spawner.getQuestTag().getStdString() << "' x" << spawner.getQuestTagCount() << " extra";
		for (CrcString const & tag : spawner.getExtraQuestTags())
			out << " " << tag.getStdString();
		out << " prerequisites " << spawner.getPrerequisites().size();
		return out.str();
	}

	class SpawnerPropertyTemplateTest : public GameTemplateTest
	{
	protected:
		// Goblin has no property, ogre an AI_P marker and troll an AIBP marker; the kill-objective
		// case relies on this.
		void SetUp() override
		{
			GameTemplateTest::SetUp();
			writeObjectTemplate(cs_goblin);
			writeObjectTemplate(cs_ogre, {emptyForm("AI_P")});
			writeObjectTemplate(cs_troll, {emptyForm("AIBP")});
		}
	};
}

using namespace SpawnerPropertyTemplateTestNamespace;

TEST_F(SpawnerPropertyTemplateTest, everyVersionReadsItsLayoutAndTheOlderOnesConvertToTheSpawnData)
{
	std::string const goblinAndOgre = std::string("[ ") + cs_goblin + " 2 DR_noRestriction " + cs_ogre + " 0.5 DR_noRestriction ]";
	std::string const restricted = std::string("[ ") + cs_goblin + " 2 DR_oneAtATime " + cs_ogre + " 0.5 DR_noRestriction ]";
	struct Case
	{
		OldSpawner spawner;
		std::string expected;
	};
	auto version = [](char const * const tag) {
		OldSpawner spawner;
		spawner.version = tag;
		return spawner;
	};
	// Copies a default of one version, applies the change and returns the copy.
	auto changed = [](OldSpawner spawner, auto const & change) {
		change(spawner);
		return spawner;
	};
	// Version 0005's restriction byte 1 turns the goblin into DR_oneAtATime. Limits other than 1/x
	// appear only from 0009, where they are read as stored (2/5).
	Case const cases[] = {
		// One template by name, or none for an empty name; the two floats are dropped.
		{version("0000"), std::string("[ ") + cs_goblin + " 1 DR_noRestriction ] limits 1/1 values 0/0/-1 kill 0 listed 1 tag '' x0 extra prerequisites 0"},
		{changed(version("0000"), [](OldSpawner & s) { s.entries = {{"", 1.0f, 0}}; }), "[ ] limits 1/1 values 0/0/-1 kill 0 listed 1 tag '' x0 extra prerequisites 0"},
		{version("0001"), std::string("[ ") + cs_goblin + " 1 DR_noRestriction ] limits 1/1 values 0/0/-1 kill 1 listed 1 tag '' x0 extra prerequisites 0"},
		{changed(version("0001"), [](OldSpawner & s) { s.entries.clear(); }), "[ ] limits 1/1 values 0/0/-1 kill 1 listed 1 tag '' x0 extra prerequisites 0"},
		// A second value above 0 lifts the lifetime limit.
		{version("0002"), goblinAndOgre + " limits 1/0 values 1.5/30/-1 kill 1 listed 1 tag '' x0 extra prerequisites 0"},
		{version("0003"), goblinAndOgre + " limits 1/0 values 1.5/30/-1 kill 1 listed 1 tag '' x0 extra prerequisites 1"},
		{version("0004"), goblinAndOgre + " limits 1/0 values 1.5/30/-1 kill 1 listed 1 tag 'camp_cleared' x1 extra prerequisites 1"},
		{changed(version("0004"), [](OldSpawner & s) { s.second = 0.0f; }), goblinAndOgre + " limits 1/1 values 1.5/0/-1 kill 1 listed 1 tag 'camp_cleared' x1 extra prerequisites 1"},
		{version("0005"), restricted + " limits 1/0 values 1.5/30/-1 kill 1 listed 1 tag 'camp_cleared' x1 extra prerequisites 1"},
		{version("0006"), restricted + " limits 1/0 values 1.5/30/4 kill 1 listed 1 tag 'camp_cleared' x1 extra camp_a camp_b prerequisites 1"},
		{version("0007"), restricted + " limits 1/0 values 1.5/30/4 kill 1 listed 1 tag 'camp_cleared' x3 extra camp_a camp_b prerequisites 1"},
		{changed(version("0008"), [](OldSpawner & s) { s.listed = false; }), restricted + " limits 1/0 values 1.5/30/4 kill 1 listed 0 tag 'camp_cleared' x3 extra camp_a camp_b prerequisites 1"},
		{version("0009"), restricted + " limits 2/5 values 1.5/30/4 kill 1 listed 1 tag 'camp_cleared' x3 extra camp_a camp_b prerequisites 1"},
		// The optional blocks may be missing.
		{changed(version("0009"), [](OldSpawner & s) { s.extraQuestTags.clear(); s.prerequisite = false; }), restricted + " limits 2/5 values 1.5/30/4 kill 1 listed 1 tag 'camp_cleared' x3 extra prerequisites 0"},
		// The quest tag count follows the tag: at least 1 with one, 0 without.
		{changed(version("0007"), [](OldSpawner & s) { s.questTagCount = 0; }), restricted + " limits 1/0 values 1.5/30/4 kill 1 listed 1 tag 'camp_cleared' x1 extra camp_a camp_b prerequisites 1"},
		{changed(version("0007"), [](OldSpawner & s) { s.questTag.clear(); s.questTagCount = 5; }), restricted + " limits 1/0 values 1.5/30/4 kill 1 listed 1 tag '' x0 extra camp_a camp_b prerequisites 1"},
	};
	for (Case const & c : cases)
		EXPECT_EQ(describe(*read(oldSpawner(c.spawner))), c.expected) << c.spawner.version;

	// dr_onlyone reads as DR_onlyOne, and a quest tag with count 0 gets count 1.
	NewSpawner spawner;
	spawner.entries = {{cs_troll, 3.0f, "dr_onlyone"}, {cs_goblin, 1.0f, "DR_noRestriction"}};
	spawner.concurrent = 4;
	spawner.lifetime = 0;
	spawner.listed = false;
	spawner.kill = true;
	spawner.questTag = "trolls";
	spawner.questTagCount = 0;
	spawner.extraQuestTags = {"bridge"};
	spawner.prerequisite = true;
	EXPECT_EQ(describe(*read(newSpawner(spawner))),
		std::string("[ ") + cs_troll + " 3 DR_onlyOne " + cs_goblin + " 1 DR_noRestriction ] limits 4/0 values 7/8/9 kill 1 listed 0 tag 'trolls' x1 extra bridge prerequisites 1");
	// None of these reads raised a warning.
	EXPECT_TRUE(takeWarnings().empty());
}

TEST_F(SpawnerPropertyTemplateTest, anUnknownVersionIsFatal)
{
	DataFileBuilder tree;
	tree.form("SPAW").form("0011").chunk("DATA").end().end().end();
	// Version 0011 is fatal.
	EXPECT_FATAL(read(tree), "unknown version tag 0011");
}

TEST_F(SpawnerPropertyTemplateTest, validationWarnsUnderTheObjectTemplatesNameAboutTheSpawnDataKillObjectivesAndQuestTags)
{
	// Only north is a known quest tag.
	loadQuestTags({"north"});
	std::shared_ptr<ObjectTemplate const> const camp = writeObjectTemplate("object/spawner/camp.obt");
	struct Case
	{
		char const * what;
		NewSpawner spawner;
		std::vector<std::string> warnings;
	};
	auto spawner = [](auto const & change) {
		NewSpawner s;
		change(s);
		return s;
	};
	// Spawn data warnings carry the object template's name as a prefix, and the kill-objective
	// warning carries none. Only the goblin, which has no AI template, is named as not killable.
	// An empty quest tag skips the check of the extra tags.
	Case const cases[] = {
		{"a sound spawner", NewSpawner(), {}},
		{"the spawn data's own warnings", spawner([](NewSpawner & s) { s.entries = {{cs_goblin, 0.0f, "DR_oneAtATime"}}; s.concurrent = 3; s.lifetime = 2; }),
			{std::string("object/spawner/camp.obt: Spawn entry for Object Template [") + cs_goblin + "] has non-postive weight [0.000000]",
				"object/spawner/camp.obt: Spawner does not specify any non-restricted objects to spawn",
				"object/spawner/camp.obt: Spawner will never reach concurrent spawn limit [3] because lifetime spawn limit is [2]"}},
		{"a kill objective: either AI template makes a spawned object killable",
			spawner([](NewSpawner & s) { s.kill = true; s.entries = {{cs_goblin, 1.0f, "DR_noRestriction"}, {cs_ogre, 1.0f, "DR_noRestriction"}, {cs_troll, 1.0f, "DR_noRestriction"}}; }),
			{std::string("Spawner is a kill objective but can spawn ") + cs_goblin + " which is not killable"}},
		{"not a kill objective", spawner([](NewSpawner & s) { s.entries = {{cs_goblin, 1.0f, "DR_noRestriction"}}; }), {}},
		{"the quest tag, then the extra ones", spawner([](NewSpawner & s) { s.questTag = "camp"; s.extraQuestTags = {"north", "south"}; }),
			{"[object/spawner/camp.obt] references bad quest tag [camp]", "[object/spawner/camp.obt] references bad quest tag [south]"}},
		{"without a quest tag the extra ones are not checked", spawner([](NewSpawner & s) { s.extraQuestTags = {"north"}; }), {}},
	};
	for (Case const & c : cases)
	{
		// Warnings take their name from camp, not from the spawner's file name.
		read(newSpawner(c.spawner))->validateForObjectTemplate(*camp);
		EXPECT_EQ(takeWarnings(), c.warnings) << c.what;
	}

	// A known quest tag, and the tags matched with their letter case.
	read(newSpawner(spawner([](NewSpawner & s) { s.questTag = "north"; s.extraQuestTags = {"North"}; })))->validateForObjectTemplate(*camp);
	// North differs from the known north only by case and is reported.
	EXPECT_EQ(takeWarnings(), std::vector<std::string>{"[object/spawner/camp.obt] references bad quest tag [North]"});
}

TEST_F(SpawnerPropertyTemplateTest, aReloadReadsTheFileOverTheValuesWithEachPrerequisiteAndQuestTagOnce)
{
	NewSpawner file;
	file.questTag = "camp";
	file.extraQuestTags = {"north"};
	file.prerequisite = true;
	// The kit holds the same bytes as the first read. After two reloads there is still one
	// prerequisite and one extra tag, so reload replaces instead of appending.
	m_kit.writeFile(cs_spawnerName, newSpawner(file).toIff());
	std::shared_ptr<SpawnerPropertyTemplate> const spawner = read(newSpawner(file));
	spawner->reload();
	spawner->reload();
	EXPECT_EQ(spawner->getPrerequisites().size(), 1u);
	EXPECT_EQ(spawner->getExtraQuestTags(), std::vector<CrcString>{CrcString("north")});
	spawner->validateForObjectTemplate(*writeObjectTemplate("object/spawner/reloaded.obt"));
	// No quest tags are loaded in this test, so both camp and north are reported.
	EXPECT_EQ(takeWarnings(), (std::vector<std::string>{"[object/spawner/reloaded.obt] references bad quest tag [camp]", "[object/spawner/reloaded.obt] references bad quest tag [north]"}));

	// The file changed: its values replace the held ones.
	file.entries = {{cs_ogre, 2.0f, "DR_onlyOne"}, {cs_goblin, 1.0f, "DR_noRestriction"}};
	file.extraQuestTags = {"east", "west"};
	m_kit.writeFile(cs_spawnerName, newSpawner(file).toIff());
	// The reload replaces the entries and extra tags with the changed file's.
	spawner->reload();
	EXPECT_EQ(describe(*spawner),
		std::string("[ ") + cs_ogre + " 2 DR_onlyOne " + cs_goblin + " 1 DR_noRestriction ] limits 1/1 values 7/8/9 kill 0 listed 1 tag 'camp' x1 extra east west prerequisites 1");
}

TEST_F(SpawnerPropertyTemplateTest, anObjectTemplateWithASpawnerIsNeverClientOnlyAndItsObjectsGetNoSpawnerProperty)
{
	// The spawner form placed under PROP gives the object template one base property template.
	std::shared_ptr<ObjectTemplate const> const camp = writeObjectTemplate("object/spawner/placed.obt", {newSpawner(NewSpawner())});
	ASSERT_EQ(camp->getNumberOfBasePropertyTemplates(), 1);
	EXPECT_EQ(camp->getBasePropertyTemplate(0)->getClassName(), std::string("SpawnerPropertyTemplate"));
	EXPECT_FALSE(ObjectTemplate::isClientOnly(CrcString("object/spawner/placed.obt")));
	// Objects created from it get no spawner property.
	EXPECT_EQ(camp->createObject()->getNumberOfProperties(), 0);
}
}
