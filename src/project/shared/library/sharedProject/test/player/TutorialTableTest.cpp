// The tutorial event monitor factory (bindings, names, a test kind's monitor reporting) and the
// tutorial table read from files written by hand: every version of the table, its categories
// and stages, entries with their monitor templates, the look-ups and validations, reloading
// and the fatal reports.
#include "GameTableTestKit.h"
#include "TutorialMonitorTestKind.h"

#include "shared/player/objectAction/CompleteZoneObjectAction.h"
#include "shared/player/objectPrerequisite/PlayerClassObjectPrerequisite.h"
#include "shared/player/tutorial/TutorialEvents.h"
#include "shared/player/tutorial/TutorialTable.h"

#include "shared/object/Object.h"
#include "shared/resource/FileResource.h"

#include "testSupport/DataFileBuilder.h"
#include "testSupport/FuzzSeeds.h"

#include <cstdlib>

#include <gtest/gtest.h>

using namespace GameTableTestKit;
using namespace TutorialMonitorTestKind;

namespace TutorialTableTestNamespace
{
	// The path the tutorial table is loaded from; fatal reports about a missing file name it.
	char const * const cs_tableName = "system/tutorial_table.xml";

	// One stage as the builder writes it; version decides which of the fields go into the DATA
	// chunk.
	struct StageData
	{
		std::string version = "0002";
		std::string name;
		bool hides = false;
		int32 method = 0;
		int32 duration = 0;
		std::string page;
		int32 hardware = 0;
		// Written only for version "0002", one string each, up to the end of the chunk.
		std::vector<std::string> listened;
		// The value version "0001" carries after the hardware action.
		int32 extra = 0;
		// When true, writes a single player-class prerequisite naming "mage".
		bool prerequisites = false;
		// When true, writes a single CompleteZoneObjectAction with an empty chunk.
		bool actions = false;
	};

	struct CategoryData
	{
		std::string version = "0002";
		std::string name;
		bool initiate = false;
		bool resettable = false;
		bool creation = false;
		std::string followup;
		std::vector<std::string> blocked;
		// False leaves out the stage form altogether, which is not the same as a present but empty
		// list of stages.
		bool hasStages = true;
		std::vector<StageData> stages;
	};

	// Every version writes name, hides flag, method, duration and page. "0001" and "0002" add the
	// hardware action, "0001" adds one more int32, and "0002" adds the listened events instead.
	// For example, a "0000" stage stops after the page, so its hardware loads as HA_none.
	void addStage(DataFileBuilder & tree, StageData const & s)
	{
		tree.form("STGE").form(s.version).chunk("DATA").str(s.name, "Stage Name").i8(s.hides).i32(s.method).i32(s.duration).str(s.page);
		if (s.version != "0000")
			tree.i32(s.hardware);
		if (s.version == "0001")
			tree.i32(s.extra);
		if (s.version == "0002")
			for (std::string const & event : s.listened)
				tree.str(event);
		tree.end();
		// Prerequisites are written before actions, inside the version form and after the DATA
		// chunk.
		if (s.prerequisites)
			tree.form("PRQL").form("PCLS").chunk("0000").str("mage", "class").end().end().end();
		if (s.actions)
			tree.form("ACTL").form("CZOA").chunk("0000").end().end().end();
		// Closes the version form and then the STGE form that wraps this stage.
		tree.end().end();
	}

	// "0000" carries only name, initiate and resettable flags. "0001" adds the creation flag and
	// the followup. "0002" also appends the blocked events.
	void addCategory(DataFileBuilder & tree, CategoryData const & c)
	{
		tree.form("UICT").form(c.version).chunk("DATA").str(c.name).i8(c.initiate).i8(c.resettable);
		if (c.version != "0000")
			tree.i8(c.creation).str(c.followup);
		if (c.version == "0002")
			for (std::string const & event : c.blocked)
				tree.str(event);
		// Closes the DATA chunk so the stage list sits beside it inside the version form.
		tree.end();
		if (c.hasStages)
		{
			tree.form("STGE");
			for (StageData const & stage : c.stages)
				addStage(tree, stage);
			tree.end();
		}
		// Closes the category's version form and its UICT form.
		tree.end().end();
	}

	// The monitor's count is written in the TPOK chunk layout whatever monitorTag says. A test
	// picks another tag only to reach an unbound kind.
	struct EntryData
	{
		std::string name;
		std::string zoneFlag;
		std::string monitorTag = "TPOK";
		int32 count = 1;
		bool actions = false;
	};

	void addEntry(DataFileBuilder & tree, EntryData const & e)
	{
		// Entries have only version "0000": name and prerequisite zone flag.
		tree.form("TUTE").form("0000").chunk("DATA").str(e.name).str(e.zoneFlag).end();
		// TEMT wraps the monitor's own form, and the factory picks the kind from that inner tag.
		tree.form("TEMT").form(e.monitorTag).chunk("0000").i32(e.count, "count").end().end().end();
		if (e.actions)
			tree.form("ACTL").form("CZOA").chunk("0000").end().end().end();
		tree.end().end();
	}

	// Builds TUTT/"0001" with the TUTE entry list before the UICT category list. Both list forms
	// are written even when they are empty.
	DataFileBuilder table(std::vector<EntryData> const & entries, std::vector<CategoryData> const & categories)
	{
		DataFileBuilder tree;
		tree.form("TUTT").form("0001").form("TUTE");
		for (EntryData const & entry : entries)
			addEntry(tree, entry);
		tree.end().form("UICT");
		for (CategoryData const & category : categories)
			addCategory(tree, category);
		tree.end().end().end();
		return tree;
	}

	// The factory goes first because installing the poke kind before it is fatal.
	void installTutorial()
	{
		TutorialEventMonitorTemplateFactory::install();
		PokeMonitorTemplate::install();
		CompleteZoneObjectAction::install();
		PlayerClassObjectPrerequisite::install();
		TutorialTable::install();
	}

	// Turns CRC strings into plain strings so they compare against string vectors.
	std::vector<std::string> names(std::vector<CrcString> const & crcStrings)
	{
		return texts(crcStrings);
	}

	// Notes the monitors that report on an owner.
	class Reports
	{
	public:
		// The owner is held by reference and used again in the destructor, so it must outlive this
		// object.
		explicit Reports(EventContextOwner & owner) :
			m_owner(owner)
		{
			TutorialEventOccurredEvent::get().subscribe(m_owner, this, &Reports::onReport);
		}

		~Reports()
		{
			TutorialEventOccurredEvent::get().unsubscribe(m_owner, this, &Reports::onReport);
		}

		// The subscription is keyed on this; a copy would unsubscribe a pointer that never
		// subscribed.
		Reports(Reports const &) = delete;
		Reports & operator=(Reports const &) = delete;

		// Raw pointers kept only to compare monitors by identity; this object does not own them.
		std::vector<TutorialEventMonitor *> reported;

	private:
		void onReport(std::shared_ptr<TutorialEventMonitor> const & monitor) { reported.push_back(monitor.get()); }

		EventContextOwner & m_owner;
	};

	class TutorialTableTest : public GameTableTest<&installTutorial, true>
	{
	};

	class TutorialMonitorFactoryTest : public GameTableTest<&TutorialEventMonitorTemplateFactory::install, true>
	{
	};
}

using namespace TutorialTableTestNamespace;

// Before the factory is installed, binding, unbinding and creating from a file are all fatal.
TEST(TutorialMonitorFactoryUninstalled, everyUseBeforeTheInstallIsFatal)
{
	ScopedThrowingErrorHandler errors;
	EXPECT_FATAL(PokeMonitorTemplate::install(), "not installed");
	EXPECT_FATAL(TutorialEventMonitorTemplateFactory::unregisterTemplate(PokeMonitorTemplate::tag(), "Poked Test Event"), "not installed");
	// A minimal TPOK form with a count of 1; it fails only because the factory is missing.
	std::string const bytes = DataFileBuilder().form("TPOK").chunk("0000").i32(1).end().end().toIff();
	EXPECT_FATAL(TutorialEventMonitorTemplateFactory::create(*DataFileReadInterface::openFromMemory("m.iff", bytes.data(), static_cast<int32>(bytes.size()))), "not installed");
}

TEST_F(TutorialMonitorFactoryTest, bindingTwiceUnbindingUnknownTagsAndFormsOfUnknownKindsAreFatalAndTheNamesStaySorted)
{
	auto const bind = [](char const * const tag, char const * const name) {
		TutorialEventMonitorTemplateFactory::registerTemplate(tagFromText(tag), name, &TutorialEventMonitorTemplate::defaultCreate<PokeMonitorTemplate>,
			&TutorialEventMonitorTemplate::fileCreate<PokeMonitorTemplate>);
	};
	bind("TGME", "Tutorial Game Event Occurred");
	bind("CMZM", "Camera Zoomed");
	bind("CRBS", "Camera Rotated By Swipe");
	// getNames comes back sorted by name, not in the order the kinds were bound.
	EXPECT_EQ(names(TutorialEventMonitorTemplateFactory::getNames()), (std::vector<std::string>{"Camera Rotated By Swipe", "Camera Zoomed", "Tutorial Game Event Occurred"}));
	EXPECT_EQ(TutorialEventMonitorTemplateFactory::getNameToTag().at("Camera Zoomed"), makeTag("CMZM"));

	// Binding a tag a second time is fatal, even under a new name.
	EXPECT_FATAL(bind("CMZM", "Camera Zoomed Again"), "TutorialEventMonitorTemplateFactory: Tag CMZM is already bound");
	EXPECT_FATAL(TutorialEventMonitorTemplateFactory::unregisterTemplate(makeTag("ZZZZ"), "Nothing"), "TutorialEventMonitorTemplateFactory: Tag ZZZZ is not bound");
	EXPECT_FATAL(TutorialEventMonitorTemplateFactory::registerTemplate(makeTag("NULL"), "Null", &TutorialEventMonitorTemplate::defaultCreate<PokeMonitorTemplate>, nullptr),
		"createFunction is null");

	// No kind is bound to "ZZZZ", so creating from this form is fatal and the report names the
	// file.
	std::string const bytes = DataFileBuilder().form("ZZZZ").chunk("0000").end().end().toIff();
	EXPECT_FATAL(TutorialEventMonitorTemplateFactory::create(*DataFileReadInterface::openFromMemory("object/monitor.iff", bytes.data(), static_cast<int32>(bytes.size()))),
		"TutorialEventMonitorTemplateFactory: found file object/monitor.iff with unknown tag binding ZZZZ");

	// Unbinding takes the name and the tag away; the editor makes the kind by tag.
	EXPECT_TRUE(TutorialEventMonitorTemplateFactory::createByTag(makeTag("CMZM")));
	// Unbinding needs both the tag and the name.
	TutorialEventMonitorTemplateFactory::unregisterTemplate(makeTag("CMZM"), "Camera Zoomed");
	EXPECT_EQ(names(TutorialEventMonitorTemplateFactory::getNames()), (std::vector<std::string>{"Camera Rotated By Swipe", "Tutorial Game Event Occurred"}));
	EXPECT_EQ(TutorialEventMonitorTemplateFactory::getNameToTag().count("Camera Zoomed"), 0u);
	EXPECT_FALSE(TutorialEventMonitorTemplateFactory::createByTag(makeTag("CMZM")));

	// The exit chain's remove empties both.
	ExitChain::run();
	// Only the exit chain empties the factory; a fixture reinstall is not involved here.
	EXPECT_TRUE(TutorialEventMonitorTemplateFactory::getNames().empty());
	EXPECT_TRUE(TutorialEventMonitorTemplateFactory::getNameToTag().empty());
}

TEST_F(TutorialTableTest, entriesHoldTheirMonitorTemplatesWhoseMonitorsReportAndReportAgain)
{
	// The first entry fires on every second poke and carries one completion action; the second has
	// a count of 1 and no action.
	load(cs_tableName, table({{"first_swing", "arena_open", "TPOK", 2, true}, {"second", "", "TPOK", 1, false}}, {}));
	ASSERT_EQ(TutorialTable::getEntries().size(), 2u);
	TutorialTable::Entry const & entry = *TutorialTable::getEntries()[0];
	EXPECT_EQ(entry.name.getStdString(), "first_swing");
	EXPECT_EQ(entry.prerequisiteZoneFlag.getStdString(), "arena_open");
	ASSERT_EQ(entry.completionObjectActions.size(), 1u);
	EXPECT_STREQ(entry.completionObjectActions[0]->getName(), "CompleteZoneObjectAction");
	EXPECT_TRUE(TutorialTable::getEntries()[1]->completionObjectActions.empty());
	ASSERT_TRUE(entry.eventMonitorTemplate);
	EXPECT_STREQ(entry.eventMonitorTemplate->getName(), "Poked Test Event");
	EXPECT_EQ(std::static_pointer_cast<PokeMonitorTemplate const>(entry.eventMonitorTemplate)->count, 2);

	std::shared_ptr<Object> const owner = std::make_shared<Object>();
	// Declared outside the inner scope so it outlives the monitor and sees every report it makes.
	Reports reports(*owner);
	{
		std::shared_ptr<TutorialEventMonitor> const monitor = entry.eventMonitorTemplate->createMonitor(owner);
		EXPECT_EQ(monitor->getTemplate(), entry.eventMonitorTemplate);
		EXPECT_EQ(monitor->getOwner(), owner);
		// With a count of 2, pokes two and four report, and the fifth leaves the monitor at one
		// seen.
		for (int i = 0; i < 5; ++i)
			PokeEvent::get().fire(*owner);
		EXPECT_EQ(reports.reported, (std::vector<TutorialEventMonitor *>{monitor.get(), monitor.get()}));
	}
	// Gone, the monitor no longer listens.
	PokeEvent::get().fire(*owner);
	// These pokes come after the monitor was destroyed and unsubscribed.
	PokeEvent::get().fire(*owner);
	// Still two, since no monitor listens any more.
	EXPECT_EQ(reports.reported.size(), 2u);
}

TEST_F(TutorialTableTest, everyVersionOfCategoriesAndStagesLoadsWithWhatItCarries)
{
	struct Row
	{
		CategoryData category;
		// Expected: part of creation, followup, blocked events, then per stage its hardware
		// action and listened events.
		bool creation;
		std::string followup;
		std::vector<std::string> blocked;
	};
	// A "0002" stage with every field set, so all the data it carries can be checked.
	StageData newest;
	newest.name = "look";
	newest.hides = true;
	newest.method = TutorialTable::CM_onUiEvent;
	newest.duration = 30;
	newest.page = "ui/page/map.ui";
	newest.hardware = TutorialTable::HA_specificUiEvent;
	newest.listened = {"map_opened", "map_closed"};
	newest.prerequisites = true;
	newest.actions = true;
	// As "0001" it drops the listened events from the file but writes hardware and the extra
	// value.
	StageData middle = newest;
	middle.version = "0001";
	middle.name = "turn";
	middle.hardware = TutorialTable::HA_cameraRotated;
	// The largest int32, to show the extra value is read past without ending up in any field.
	middle.extra = 0x7fffffff;
	middle.prerequisites = false;
	// As "0000" it writes no hardware, so it loads as HA_none; its prerequisites are still
	// written, and its actions are turned off.
	StageData oldest = newest;
	oldest.version = "0000";
	oldest.name = "read";
	oldest.actions = false;

	// Holds all three stage versions, in order newest, middle, oldest.
	CategoryData v2{"0002", "combat", true, true, true, "movement", {"open_shop", "open_map"}, true, {newest, middle, oldest}};
	CategoryData v1{"0001", "movement", false, true, true, "crafting", {}, true, {}};
	// At "0000" the creation flag and the followup "ignored" are not written, so they load as
	// false and empty.
	CategoryData v0{"0000", "crafting", true, false, true, "ignored", {}, false, {}};
	// Loaded from the XML encoding; the other tests here use the default encoding or Iff2.
	load(cs_tableName, table({}, {v2, v1, v0}), Encoding::Xml);

	std::vector<std::shared_ptr<TutorialTable::Category const>> const & categories = TutorialTable::getCategories();
	ASSERT_EQ(categories.size(), 3u);
	EXPECT_TRUE(TutorialTable::getEntries().empty());
	struct Expected
	{
		char const * name;
		bool initiate;
		bool resettable;
		bool creation;
		char const * followup;
		std::vector<std::string> blocked;
		size_t stages;
	};
	// Stage counts: only "combat" has stages, since "movement" has an empty list and "crafting"
	// has none written.
	Expected const expected[] = {
		{"combat", true, true, true, "movement", {"open_shop", "open_map"}, 3},
		{"movement", false, true, true, "crafting", {}, 0},
		// The oldest has no third flag, followup or blocked events.
		{"crafting", true, false, false, "", {}, 0},
	};
	for (size_t i = 0; i < 3; ++i)
	{
		SCOPED_TRACE(expected[i].name);
		TutorialTable::Category const & category = *categories[i];
		EXPECT_EQ(category.name.getStdString(), expected[i].name);
		EXPECT_EQ(category.initiateOnCharacterCreate, expected[i].initiate);
		EXPECT_EQ(category.canBeResetByPlayer, expected[i].resettable);
		EXPECT_EQ(category.partOfCharacterCreation, expected[i].creation);
		EXPECT_EQ(category.followupCategory.getStdString(), expected[i].followup);
		EXPECT_EQ(names(category.blockedUiEvents), expected[i].blocked);
		EXPECT_EQ(category.stages.size(), expected[i].stages);
	}

	struct ExpectedStage
	{
		char const * name;
		int32 hardware;
		std::vector<std::string> listened;
		size_t prerequisites;
		size_t actions;
	};
	ExpectedStage const stages[] = {
		{"look", TutorialTable::HA_specificUiEvent, {"map_opened", "map_closed"}, 1, 1},
		// The extra value of "0001" leaves no trace.
		{"turn", TutorialTable::HA_cameraRotated, {}, 0, 1},
		{"read", TutorialTable::HA_none, {}, 1, 0},
	};
	for (size_t i = 0; i < 3; ++i)
	{
		SCOPED_TRACE(stages[i].name);
		// All three stages belong to the first category, "combat".
		TutorialTable::Category::Stage const & stage = *categories[0]->stages[i];
		EXPECT_EQ(stage.name.getStdString(), stages[i].name);
		EXPECT_TRUE(stage.hidesCategory);
		EXPECT_EQ(stage.completionMethod, TutorialTable::CM_onUiEvent);
		EXPECT_EQ(stage.completionDuration, 30);
		EXPECT_EQ(stage.completionPage.getStdString(), "ui/page/map.ui");
		EXPECT_EQ(stage.hardwareAction, stages[i].hardware);
		EXPECT_EQ(names(stage.listenedUiEvents), stages[i].listened);
		EXPECT_EQ(stage.completionPagePrerequisites.size(), stages[i].prerequisites);
		EXPECT_EQ(stage.objectActions.size(), stages[i].actions);
	}
	// Names come in the order of the CM_ values, starting from the page-view method.
	EXPECT_EQ(names(TutorialTable::getCompletionMethodNames()), (std::vector<std::string>{"On Page View", "On Ui Event", "On Timer", "On Object Action"}));
	// The first hardware action name is empty, which is HA_none's slot.
	EXPECT_EQ(names(TutorialTable::getHardwareActionNames()), (std::vector<std::string>{"", "specific ui event", "camera rotated", "camera zoomed", "joystick moved"}));
}

TEST_F(TutorialTableTest, theOldestTableHoldsItsEntriesDirectlyAndNoCategories)
{
	// Version "0000" puts entries directly inside the version form, with no TUTE list and no UICT
	// list.
	DataFileBuilder tree;
	tree.form("TUTT").form("0000");
	addEntry(tree, {"old_entry", "flag", "TPOK", 3, false});
	tree.end().end();
	// Loaded from the Iff2 encoding.
	load(cs_tableName, tree, Encoding::Iff2);
	ASSERT_EQ(TutorialTable::getEntries().size(), 1u);
	EXPECT_EQ(TutorialTable::getEntries()[0]->name.getStdString(), "old_entry");
	EXPECT_TRUE(TutorialTable::getCategories().empty());
	// The category names always start with an empty name, even when there are no categories.
	EXPECT_EQ(names(TutorialTable::getCategoryNames()), (std::vector<std::string>{""}));
}

TEST_F(TutorialTableTest, lookUpsGoByCrcTheFirstOfTwoEqualNamesWinsAndValidationWarnsOnlyAboutWhatIsMissing)
{
	StageData a;
	a.name = "a";
	StageData b;
	b.name = "b";
	// first and twin share the name "intro"; only first has stages.
	CategoryData first{"0002", "intro", false, false, false, "", {}, true, {a, b}};
	CategoryData twin{"0002", "intro", false, false, false, "", {}, true, {}};
	CategoryData bare{"0002", "bare", false, false, false, "", {}, false, {}};
	load(cs_tableName, table({}, {first, twin, bare}));

	EXPECT_EQ(names(TutorialTable::getCategoryNames()), (std::vector<std::string>{"", "intro", "intro", "bare"}));
	// Of the two "intro" categories, the look-up returns the first in file order.
	EXPECT_EQ(TutorialTable::findCategory(CrcString("intro").getCrc()), TutorialTable::getCategories()[0]);
	// CRCs are taken from exact text, so "Intro" matches nothing.
	EXPECT_FALSE(TutorialTable::findCategory(CrcString("Intro").getCrc()));
	EXPECT_EQ(names(TutorialTable::getStageNames(CrcString("intro").getCrc())), (std::vector<std::string>{"a", "b"}));
	// A category without a stage form gives no names, the same as an unknown category.
	EXPECT_TRUE(TutorialTable::getStageNames(CrcString("bare").getCrc()).empty());
	EXPECT_TRUE(TutorialTable::getStageNames(CrcString("none").getCrc()).empty());

	CrcString const owner("ui/page/owner.ui");
	TutorialTable::validateCategoryName(owner, CrcString("intro"));
	TutorialTable::validateStageName(owner, CrcString("intro"), CrcString("b"));
	// Known names raise no warning.
	EXPECT_TRUE(m_errors.warnings().empty());
	TutorialTable::validateCategoryName(owner, CrcString("outro"));
	EXPECT_TRUE(m_errors.hasWarningContaining("'ui/page/owner.ui' specifies unknown tutorial categoryName 'outro'"));
	m_errors.clear();
	// A known category with an unknown stage gives only the stage warning.
	TutorialTable::validateStageName(owner, CrcString("intro"), CrcString("c"));
	EXPECT_EQ(m_errors.warnings().size(), 1u);
	EXPECT_TRUE(m_errors.hasWarningContaining("'ui/page/owner.ui' specifies unknown tutorial stageName 'c' in category 'intro'"));
	m_errors.clear();
	// A category the table lacks: only the category's warning.
	TutorialTable::validateStageName(owner, CrcString("outro"), CrcString("c"));
	EXPECT_EQ(m_errors.warnings().size(), 1u);
	EXPECT_TRUE(m_errors.hasWarningContaining("unknown tutorial categoryName 'outro'"));
}

TEST_F(TutorialTableTest, reloadingRefillsTheTableHeldPartsStayValidAndTheExitChainEmptiesIt)
{
	StageData stage;
	stage.name = "one";
	load(cs_tableName, table({{"e", "", "TPOK", 1, false}}, {{"0002", "intro", false, false, false, "", {}, true, {stage}}}));
	// A shared_ptr taken before the reload keeps the old category, with its stages, alive.
	std::shared_ptr<TutorialTable::Category const> const held = TutorialTable::getCategories()[0];
	// Counts notifications on the table's local event context; the reload must notify once.
	ChangeCounter changes(TutorialTable::getLocalEventContext());
	// A second table with no entries and one stageless category replaces the first completely.
	load(cs_tableName, table({}, {{"0002", "other", false, false, false, "", {}, false, {}}}));
	EXPECT_EQ(changes.changes, 1);
	// Still readable through the held pointer although the table no longer lists it.
	EXPECT_EQ(held->stages[0]->name.getStdString(), "one");
	EXPECT_EQ(names(TutorialTable::getCategoryNames()), (std::vector<std::string>{"", "other"}));
	EXPECT_TRUE(TutorialTable::getEntries().empty());
}

TEST_F(TutorialTableTest, unknownVersionsAMonitorOfAnUnregisteredKindAndAMissingFileAreFatal)
{
	// The starter kit's table, one category of two stages, loads; without the file the load is
	// fatal.
	runChain();
	EXPECT_EQ(names(TutorialTable::getCategoryNames()), (std::vector<std::string>{"", "first_steps"}));
	EXPECT_EQ(names(TutorialTable::getStageNames(CrcString("first_steps").getCrc())), (std::vector<std::string>{"first_steps_look", "first_steps_move"}));
	// Removing the file makes the next run fatal, naming the path.
	ASSERT_TRUE(m_kit.removeFile(cs_tableName));
	EXPECT_FATAL(runChain(), "system/tutorial_table.xml");

	DataFileBuilder newerTable;
	// The table itself at version "0002", which the reader rejects.
	newerTable.form("TUTT").form("0002").end().end();
	write(cs_tableName, newerTable);
	EXPECT_FATAL(runChain(), "unknown version tag 0002");

	// A category at "0003" inside a readable table.
	CategoryData category{"0003", "c", false, false, false, "", {}, false, {}};
	write(cs_tableName, table({}, {category}));
	EXPECT_FATAL(runChain(), "unknown version tag 0003");

	// A stage at "0003" inside a "0002" category.
	StageData stage;
	stage.version = "0003";
	write(cs_tableName, table({}, {{"0002", "c", false, false, false, "", {}, true, {stage}}}));
	EXPECT_FATAL(runChain(), "unknown version tag 0003");

	// This fixture binds only TPOK, so a CRBS monitor form is fatal and the report names the table
	// file.
	write(cs_tableName, table({{"e", "", "CRBS", 1, false}}, {}));
	EXPECT_FATAL(runChain(), "TutorialEventMonitorTemplateFactory: found file system/tutorial_table.xml with unknown tag binding CRBS");
}

// Writes the tables of the fuzz target's seeds into QM_WRITE_PLAYER_ABILITY_KINDS_CORPUS: every
// version of categories and stages, entries with the test kind's monitor, the oldest table, and
// forms the reader refuses.
TEST(TutorialTableFuzzCorpus, writeTables)
{
	// Writes nothing unless the variable names a directory.
	char const * const directory = getenv("QM_WRITE_PLAYER_ABILITY_KINDS_CORPUS");
	if (!directory)
		GTEST_SKIP() << "QM_WRITE_PLAYER_ABILITY_KINDS_CORPUS not set";
	StageData newest;
	newest.name = "look";
	newest.listened = {"map_opened"};
	newest.prerequisites = true;
	newest.actions = true;
	StageData middle = newest;
	middle.version = "0001";
	// A small extra value, to give the fuzzer a different seed from the one in the load test.
	middle.extra = 5;
	StageData oldest = newest;
	oldest.version = "0000";
	std::vector<CategoryData> const categories{{"0002", "combat", true, true, true, "movement", {"open_shop"}, true, {newest, middle, oldest}},
		{"0001", "movement", false, true, true, "", {}, true, {}}, {"0000", "crafting", true, false, true, "", {}, false, {}}};
	// The second entry's count of 0 is below the template's warning threshold.
	std::vector<EntryData> const entries{{"first", "arena_open", "TPOK", 2, true}, {"second", "", "TPOK", 0, false}};
	// The oldest layout, holding only the first entry directly under TUTT/"0000".
	DataFileBuilder oldestTable;
	oldestTable.form("TUTT").form("0000");
	addEntry(oldestTable, entries[0]);
	oldestTable.end().end();
	// Each pair is a seed file name and its bytes, in IFF, XML or Iff2 encoding.
	std::vector<std::pair<std::string, std::string>> const seeds{
		{"table", table(entries, categories).toIff()},
		{"table-xml", table(entries, categories).toXml()},
		{"table-oldest", oldestTable.toIff2()},
		{"table-unknown-monitor", table({{"e", "", "CRBS", 1, false}}, {}).toIff()},
		{"table-empty", table({}, {}).toIff()},
	};
	// Filled with the path that could not be written when FuzzSeeds::write fails.
	std::string failedPath;
	EXPECT_TRUE(FuzzSeeds::write(directory, seeds, failedPath)) << failedPath;
}
