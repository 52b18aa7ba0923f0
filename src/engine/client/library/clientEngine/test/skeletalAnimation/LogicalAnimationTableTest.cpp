// Logical animation tables written by hand in their three versions map names to entries, answer
// the shared default entry for names they lack and validate the names their hierarchy uses.
#include "AnimationStateHierarchyTestKit.h"

#include "shared/core/Exception.h"
#include "shared/skeletalAnimation/SkeletalBoneMask.h"

using namespace AnimationStateHierarchyTestKit;

namespace LogicalAnimationTableTestNamespace
{
	typedef LogicalAnimationTable::Entry Entry;

	// What one loaded entry should hold. The mask field is only whether a bone mask was set.
	struct Expected
	{
		bool additive;
		bool rotationOnly;
		bool mask;
		int32 priority;
		bool movement;
		bool showShadowBlob;
	};

	struct Row
	{
		char const * what;
		std::string version;
		TableEntry fields;
		Expected expected;
	};

	// Builds an entry named walk with blend time 0.5. The int parameters let rows write values
	// other than 0 and 1, such as the 2s that load as false.
	TableEntry fields(int const additive, int const rotationOnly, std::string const & mask, int16 const priority, int const movement, int const showShadowBlob)
	{
		TableEntry entry;
		entry.name = "walk";
		entry.blendTime = 0.5f;
		entry.additive = additive;
		entry.rotationOnly = rotationOnly;
		entry.mask = mask;
		entry.priority = priority;
		entry.movement = movement;
		entry.showShadowBlob = showShadowBlob;
		return entry;
	}

	class TableTest : public HierarchyTest
	{
	protected:
		// Writes the mask upper.msk, holding the bone spine, and the empty hierarchy test.ash.
		// Each table is expected to name test.ash as its hierarchy.
		void SetUp() override
		{
			HierarchyTest::SetUp();
			write("skeletalmask/upper.msk", maskFile({"spine"}));
			write("animationstatehierarchy/test.ash", hierarchyFile({}));
		}
	};
}

using namespace LogicalAnimationTableTestNamespace;

// In the flag fields only 1 reads as true, and priorities keep their sign. Fields a version lacks
// load as their defaults: rotation-only false and shadow blob true.
TEST_F(TableTest, theFieldsOfEachVersionMakeTheirEntry)
{
	// Fields the version lacks are not written: "0002" has no rotation-only or shadow blob
	// field, "0003" no shadow blob field.
	Row const rows[] = {
		{"0002 all set", "0002", fields(1, 1, "skeletalmask/upper.msk", 3, 1, 0), {true, false, true, 3, true, true}},
		{"0002 none set", "0002", fields(0, 0, "", 0, 0, 0), {false, false, false, 0, false, true}},
		{"0003 ones", "0003", fields(1, 1, "", 7, 1, 0), {true, true, false, 7, true, true}},
		{"0003 twos are false", "0003", fields(2, 2, "", 0, 2, 0), {false, false, false, 0, false, true}},
		{"0003 negative priority", "0003", fields(0, 0, "", -2, 0, 0), {false, false, false, -2, false, true}},
		{"0004 all set", "0004", fields(1, 1, "skeletalmask/upper.msk", 12, 1, 1), {true, true, true, 12, true, true}},
		{"0004 negative priority, no shadow", "0004", fields(0, 0, "", -300, 0, 0), {false, false, false, -300, false, false}},
	};
	// Each row loads twice, as IFF and as XML, each time under a new file name from the counter.
	// Both forms must give the same entry.
	int index = 0;
	for (Row const & row : rows)
	{
		for (bool const xml : {false, true})
		{
			std::string const name = "logicalanimationtable/row" + std::to_string(index++) + ".lat";
			DataFileBuilder const file = tableFile(row.version, {row.fields});
			kit.writeFile(name, xml ? file.toXml() : file.toIff());
			std::shared_ptr<LogicalAnimationTable const> const table = LogicalAnimationTableList::fetch(CrcString(name.c_str()));
			std::string const what = std::string(row.what) + (xml ? " (xml)" : "");
			ASSERT_TRUE(table->contains(CrcString("walk"))) << what;
			Entry const & entry = *table->find(CrcString("walk"));
			ASSERT_NE(entry.animationTemplate, nullptr) << what;
			EXPECT_EQ(entry.animationTemplate->getName().getStdString(), "animation/test.ans") << what;
			EXPECT_FLOAT_EQ(entry.blendTime, 0.5f) << what;
			EXPECT_EQ(entry.additive, row.expected.additive) << what;
			EXPECT_EQ(entry.rotationOnly, row.expected.rotationOnly) << what;
			EXPECT_EQ(entry.boneMask != nullptr, row.expected.mask) << what;
			EXPECT_EQ(entry.priority, row.expected.priority) << what;
			EXPECT_EQ(entry.movement, row.expected.movement) << what;
			EXPECT_EQ(entry.showShadowBlob, row.expected.showShadowBlob) << what;
			EXPECT_EQ(table->getAnimationStateHierarchyTemplate()->getName().getStdString(), "animationstatehierarchy/test.ash") << what;
		}
	}
	// The named mask is the file's, not the list's default.
	std::shared_ptr<LogicalAnimationTable const> const masked = loadTable(tableFile("0004", {fields(0, 0, "skeletalmask/upper.msk", 0, 0, 1)}));
	// The masked entry's mask holds spine, as upper.msk does.
	EXPECT_TRUE(masked->find(CrcString("walk"))->boneMask->containsBone(CrcString("spine")));
}

TEST_F(TableTest, theFirstEntryOfANameIsUsedAndANameTheTableLacksAnswersTheSharedDefaultEntry)
{
	// There are two entries named walk, and the first one, with priority 1, wins.
	TableEntry first = fields(0, 0, "", 1, 0, 1);
	TableEntry second = fields(0, 0, "", 2, 0, 1);
	std::shared_ptr<LogicalAnimationTable const> const table = loadTable(tableFile("0004", {first, second}));
	EXPECT_EQ(table->find(CrcString("walk"))->priority, 1);

	// An empty table contains no name, not even the empty one, yet find answers a non-null entry.
	// That entry has the default animation template, blend time 0.25, priority 0, no flags and a
	// shadow blob.
	std::shared_ptr<LogicalAnimationTable const> const empty = loadTable(tableFile("0004", {}), "logicalanimationtable/empty.lat");
	for (char const * const name : {"walk", "run", ""})
	{
		EXPECT_FALSE(empty->contains(CrcString(name))) << name;
		Entry const * const entry = empty->find(CrcString(name));
		ASSERT_NE(entry, nullptr) << name;
		ASSERT_NE(entry->animationTemplate, nullptr) << name;
		EXPECT_EQ(entry->animationTemplate, LogicalAnimationTable::getDefaultAnimationTemplate()) << name;
		EXPECT_EQ(entry->animationTemplate->getName().getStdString(), "animation/defaultanimation.ans") << name;
		EXPECT_EQ(entry->boneMask, nullptr) << name;
		EXPECT_FLOAT_EQ(entry->blendTime, 0.25f) << name;
		EXPECT_EQ(entry->priority, 0) << name;
		EXPECT_FALSE(entry->additive || entry->rotationOnly || entry->movement) << name;
		EXPECT_TRUE(entry->showShadowBlob) << name;
		// One shared entry for every miss, of every table.
		EXPECT_EQ(entry, table->find(CrcString("run"))) << name;
	}
}

TEST_F(TableTest, unknownVersionsMissingBlocksAndMissingFilesAndUninstalledLists)
{
	write("logicalanimationtable/later.lat", tableFile("0005", {}));
	// Version 0005 is fatal, while a table missing its hierarchy, as noash.lat, throws a format
	// error.
	EXPECT_FATAL(LogicalAnimationTableList::fetch(CrcString("logicalanimationtable/later.lat")), "unknown version tag 0005");
	write("logicalanimationtable/noash.lat", tableFile("0004", {fields(0, 0, "", 0, 0, 1)}, "", false));
	EXPECT_THROW(LogicalAnimationTableList::fetch(CrcString("logicalanimationtable/noash.lat")), FormatErrorException);

	// A missing table is the default, with the list's warning.
	errors.clear();
	// A missing file is not an error: the list answers its default file and warns.
	std::shared_ptr<LogicalAnimationTable const> const missing = LogicalAnimationTableList::fetch(CrcString("logicalanimationtable/missing.lat"));
	ASSERT_NE(missing, nullptr);
	EXPECT_EQ(missing->getFileName().getStdString(), LogicalAnimationTableList::cms_defaultFileName);
	EXPECT_TRUE(errors.hasWarningContaining("fetching default file resource logicalanimationtable/defaultlat.lat"));

	// With the shared engine removed, the list is not installed and fetch is fatal.
	SetupSharedEngine::remove();
	EXPECT_FATAL(LogicalAnimationTableList::fetch(CrcString("logicalanimationtable/test.lat")), "not installed");
}

TEST_F(TableTest, validateWarnsAboutEveryLogicalNameTheHierarchyUsesThatTheTableLacks)
{
	StateEntry state;
	state.name = "stand";
	// Two loop entries share the mood default, and only the first one's names are ever looked up.
	state.loops = {{{"default", {"idle_missing"}, {"fidget_missing", ""}}, {"default", {"idle_hidden"}, {"hidden_fidget"}}, {"combat", {""}, {}}}};
	TransitionEntry transition;
	transition.destination = "walk";
	// known is the one name the table holds, so it never warns.
	transition.moods = {{"default", "transition_missing"}, {"combat", ""}, {"stunned", "known"}};
	transition.prerequisites = {modifierPrerequisite("combat")};
	state.transitions = {transition};
	state.events = {{"swing", "event_missing"}, {"footstep", ""}};
	state.stateFidgets = {"state_fidget_missing", "", "known"};
	state.moodTransitions = {{"default", "combat", "mood_missing"}, {"combat", "default", ""}};
	write("animationstatehierarchy/v.ash", hierarchyFile({state}));
	TableEntry known = fields(0, 0, "", 0, 0, 1);
	known.name = "known";
	std::shared_ptr<LogicalAnimationTable const> const table = loadTable(tableFile("0004", {known}, "animationstatehierarchy/v.ash"), "logicalanimationtable/v.lat");

	errors.clear();
	table->validate();
	std::string const prefix = "logicalanimationtable/v.lat: animationstatehierarchy/v.ash state stand references unknown logical animation ";
	// Empty names count in the fidgets, loops and events, never in the two transitions; a
	// mood's lookup gives its first entry, so the second "default" entry is never reported.
	std::vector<std::string> const expected = {
		prefix + "transition_missing for mood default from transition to state walk",
		prefix + "mood_missing for transition from mood default to mood combat",
		prefix + "state_fidget_missing for fidget",
		prefix + " for fidget",
		prefix + "fidget_missing as fidget for mood default",
		prefix + " as fidget for mood default",
		prefix + "idle_missing as idle for mood default",
		prefix + " as idle for mood combat",
		prefix + " from event footstep",
		prefix + "event_missing from event swing",
	};
	for (std::string const & warning : expected)
		EXPECT_TRUE(errors.hasWarningContaining(warning)) << warning;
	// Each mood entry is looked up by its mood: the two "default" entries both give the first.
	EXPECT_EQ(errors.countWarningsContaining("fidget_missing as fidget for mood default"), 2u);
	EXPECT_EQ(errors.countWarningsContaining("idle_missing as idle for mood default"), 2u);
	EXPECT_EQ(errors.countWarningsContaining("hidden"), 0u);
	// Thirteen warnings in all: the ten expected, plus three repeats. idle_missing, fidget_missing
	// and the empty fidget of the first default entry are reported again for the second default
	// entry.
	EXPECT_EQ(errors.warnings().size(), expected.size() + 3u);
}
