// The six goal action template kinds: hand-written forms read in both encodings and written
// back, their editing forms, their validation over a town and a dungeon that is not one (both
// with the spawn location "start" and the team location "red_base"), and the action factory's
// choices.
#include "GoalTestKit.h"
#include "../usable/InteractionTestKit.h"

#include "shared/dungeon/DungeonTable.h"
#include "shared/goal/action/GoalActionTemplate.h"
#include "shared/goal/action/GoalActionTemplateFactory.h"
#include "shared/goal/action/GoToMissionGoalActionTemplate.h"
#include "shared/goal/action/QuickJoinDungeonGoalActionTemplate.h"
#include "shared/goal/action/ShowStatusWindowGoalActionTemplate.h"

#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"

#include "testSupport/DataEncoderText.h"
#include "testSupport/DataFileBuilderWriter.h"
#include "testSupport/DungeonTableFiles.h"
#include "testSupport/DungeonTemplateFiles.h"

using namespace GoalTestKit;

namespace GoalActionTemplateTestNamespace
{
	// The table gives the town 0 and the plain dungeon 2, and
	// aQuickJoinOffersItsSpawnLocationOnlyForATown asserts that only the town is one.
	char const * const cs_town = "dungeon/town.dng";
	char const * const cs_dungeon = "dungeon/plain.dng";

	// Builds a tag > version form of labelled strings. When withValue is set, it appends 3 as
	// stateControlValue after the strings.
	DataFileBuilder actionForm(std::string const & tag, std::string const & version, std::vector<std::pair<std::string, char const *>> const & strings, bool withValue = false)
	{
		DataFileBuilder tree;
		tree.form(tag).chunk(version);
		for (auto const & [value, label] : strings)
			tree.str(value, label);
		if (withValue)
			tree.i32(3, "stateControlValue");
		tree.end().end();
		return tree;
	}

	DataFileBuilder quickJoin(std::string const & dungeon, std::string const & spawnLocation)
	{
		return actionForm("QJDA", "0000", {{dungeon, "dungeonTemplate"}, {spawnLocation, "spawnLocation"}});
	}

	// Always writes the 0001 form with context "ctx", state control "tab" and value 3, which the
	// round-trip test reads back through the getters.
	DataFileBuilder statusWindow(std::string const & windowName, std::string const & objectTemplate = "")
	{
		return actionForm("SSWA", "0001", {{windowName, "windowName"}, {"ctx", "context"}, {objectTemplate, "objectTemplate"}, {"tab", "stateControlName"}}, true);
	}

	// The same form is serialised as IFF or XML and read from memory, and the factory picks the
	// action kind by the form's tag.
	std::shared_ptr<GoalActionTemplate const> readAction(DataFileBuilder const & form, bool const xml = false)
	{
		std::string const bytes = xml ? form.toXml() : form.toIff();
		std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("goal/action.gol", bytes.data(), static_cast<int32>(bytes.size()));
		return GoalActionTemplateFactory::create(*reader);
	}

	// Writes the action back into a builder and describes it, so it can be compared with the
	// original form's description.
	std::string written(GoalActionTemplate const & action)
	{
		DataFileBuilderWriter writer;
		action.write(writer);
		return writer.getTree().describe();
	}

	class GoalActionTemplateTest : public GoalTest
	{
	protected:
		void SetUp() override
		{
			m_kit.writeFile(DungeonTableFiles::cms_dungeonTableName,
				DungeonTableFiles::makeDungeonTable("0021", {DungeonTableFiles::row("dungeon/tutorial.dng", 2, "tutorial"), DungeonTableFiles::row(cs_dungeon, 2, "tutorial"),
					DungeonTableFiles::row(cs_town, 0, "tutorial")}).toIff());
			// Both dungeon files share one layout, with the spawn location "start" and the team
			// location "red_base". They differ only in their table rows.
			DungeonTemplateFiles::DungeonFile dungeon;
			dungeon.spawnLocations = {{"start"}};
			dungeon.teams = {{"red", {{"red_base"}}}};
			for (char const * const name : {cs_town, cs_dungeon})
				m_kit.writeFile(name, DungeonTemplateFiles::makeDungeon(dungeon).toIff());
			// The dungeon table and dungeon files are written before the base setup runs.
			GoalTest::SetUp();
		}
	};
}

using namespace GoalActionTemplateTestNamespace;

TEST_F(GoalActionTemplateTest, everyKindRoundTripsInBothEncodingsAndThroughItsEditingForm)
{
	std::vector<DataFileBuilder> const forms = {
		actionForm("MISA", "0000", {{"mission/hunt.mis", "mission"}}),
		actionForm("NCMA", "0000", {{"tutorial", "campaign"}}),
		actionForm("MGAT", "0000", {}),
		quickJoin(cs_town, "start"),
		actionForm("RMSA", "0000", {}),
		statusWindow("inventory", "object/chest.obt"),
	};
	for (DataFileBuilder const & form : forms)
	{
		SCOPED_TRACE(form.describe());
		// Both encodings must write back the same form, so no field is lost or renamed in either.
		for (bool const xml : {false, true})
			EXPECT_EQ(written(*readAction(form, xml)), form.describe());
		std::shared_ptr<GoalActionTemplate const> const action = readAction(form);
		DataEncoder encoder;
		action->encodeData(encoder);
		// The editing form is rebuilt through the factory by tag. Its name and its written form
		// must match the original.
		std::shared_ptr<GoalActionTemplate const> const rebuilt = GoalActionTemplateFactory::createFromEncoder(action->getTag(), encoder);
		EXPECT_EQ(rebuilt->getName(), action->getName());
		EXPECT_EQ(written(*rebuilt), form.describe());
	}

	std::shared_ptr<ShowStatusWindowGoalActionTemplate const> const window =
		std::dynamic_pointer_cast<ShowStatusWindowGoalActionTemplate const>(readAction(forms[5]));
	ASSERT_TRUE(window);
	EXPECT_EQ(window->getWindowName(), "inventory");
	EXPECT_EQ(window->getContext(), "ctx");
	EXPECT_EQ(window->getObjectTemplate(), CrcString("object/chest.obt"));
	EXPECT_EQ(window->getStateControlName(), CrcString("tab"));
	EXPECT_EQ(window->getStateControlValue(), 3);
	EXPECT_EQ(GoToMissionGoalActionTemplate(CrcString("mission/a.mis")).getMission(), CrcString("mission/a.mis"));
}

TEST_F(GoalActionTemplateTest, theOldStatusWindowFormLacksTheStateControlAndIsWrittenNew)
{
	std::shared_ptr<ShowStatusWindowGoalActionTemplate const> const window = std::dynamic_pointer_cast<ShowStatusWindowGoalActionTemplate const>(
		readAction(actionForm("SSWA", "0000", {{"inventory", "windowName"}, {"ctx", "context"}, {"", "objectTemplate"}})));
	ASSERT_TRUE(window);
	EXPECT_TRUE(window->getStateControlName().isEmpty());
	EXPECT_EQ(window->getStateControlValue(), 0);
	DataFileBuilder newer;
	// Writing always produces 0001, filling the missing state control with an empty name and 0.
	newer.form("SSWA").chunk("0001").str("inventory", "windowName").str("ctx", "context").str("", "objectTemplate").str("", "stateControlName").i32(0, "stateControlValue").end().end();
	EXPECT_EQ(written(*window), newer.describe());

	// Versions not known for a tag are fatal, for the status window and the mission action alike.
	EXPECT_FATAL(readAction(actionForm("SSWA", "0002", {})), "unknown version tag 0002");
	EXPECT_FATAL(readAction(actionForm("MISA", "0001", {{"mission/a.mis", "mission"}})), "unknown version tag 0001");
}

TEST_F(GoalActionTemplateTest, validationWarnsOnlyAboutWhatEachKindRefersTo)
{
	// The expected warnings show that this validator reports each file reference as
	// "file(name,context)".
	FileResourceExistsValidator::install(std::make_shared<InteractionTestKit::WarningFileValidator>());
	std::string const invalidLocation = "goal/s.gol:g:  QuickJoinDungeonGoalActionTemplate specifies a spawn location (nowhere) that is not valid for dungeon template (";
	std::string const nonTown = "goal/s.gol:g:  QuickJoinDungeonGoalActionTemplate specifies a non-town dungeon and a spawn location.  Spawn locations can only be used with towns.";
	struct Case
	{
		char const * what;
		DataFileBuilder form;
		std::vector<std::string> warnings;
	};
	// Each expected text only has to appear within the warning at the same index. That is why the
	// red_base case gives only the end of its warning.
	std::vector<Case> const cases = {
		{"a quick join without a spawn location, town or not", quickJoin(cs_dungeon, ""), {}},
		{"a valid location in a town", quickJoin(cs_town, "start"), {}},
		{"a valid location in a dungeon that is no town", quickJoin(cs_dungeon, "start"), {nonTown}},
		{"an invalid location in a town", quickJoin(cs_town, "nowhere"), {invalidLocation + cs_town + ")."}},
		{"an invalid location elsewhere", quickJoin(cs_dungeon, "nowhere"), {invalidLocation + cs_dungeon + ").", nonTown}},
		{"a team's location is not one to quick-join", quickJoin(cs_town, "red_base"), {"specifies a spawn location (red_base) that is not valid for dungeon template (dungeon/town.dng)."}},
		{"an unknown campaign", actionForm("NCMA", "0000", {{"nowhere", "campaign"}}), {"goal/s.gol:g:  Unknown campaign nowhere"}},
		{"a known campaign", actionForm("NCMA", "0000", {{"tutorial", "campaign"}}), {}},
		{"a status window without a name", statusWindow(""), {"goal/s.gol:g:  No window name specified for ShowStatusWindowGoalActionTemplate"}},
		{"a status window with an object template", statusWindow("inventory", "object/chest.obt"), {"file(object/chest.obt,goal/s.gol:g)"}},
		{"a mission, even an empty one, reaches the file validator", actionForm("MISA", "0000", {{"", "mission"}}), {"file(,goal/s.gol:g)"}},
		{"nothing to check", actionForm("MGAT", "0000", {}), {}},
		{"nothing to check either", actionForm("RMSA", "0000", {}), {}},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.what);
		std::shared_ptr<GoalActionTemplate const> const action = readAction(c.form);
		// Errors from reading the form are cleared, so only validate()'s warnings are counted.
		m_errors.clear();
		action->validate(CrcString("goal/s.gol:g"));
		// The counts must match exactly, so an unexpected extra warning fails the case.
		ASSERT_EQ(m_errors.warnings().size(), c.warnings.size());
		for (size_t index = 0; index < c.warnings.size(); ++index)
			EXPECT_NE(m_errors.warnings()[index].find(c.warnings[index]), std::string::npos) << m_errors.warnings()[index];
	}
}

TEST_F(GoalActionTemplateTest, aQuickJoinOffersItsSpawnLocationOnlyForATown)
{
	ASSERT_TRUE(DungeonTable::getDungeonByName(CrcString(cs_town)).isTowne());
	DataEncoder town;
	readAction(quickJoin(cs_town, "start"))->encodeData(town);
	// The town's encoder carries the spawn location.
	EXPECT_EQ(DataEncoderText::describe(town), "dungeonTemplate=file(Select DungeonTemplate,dungeon,0)=dungeon/town.dng\nspawnLocation=string start\n");

	DataEncoder dungeon;
	readAction(quickJoin(cs_dungeon, "start"))->encodeData(dungeon);
	// The plain dungeon's encoder leaves out the spawn location entirely.
	EXPECT_EQ(DataEncoderText::describe(dungeon), "dungeonTemplate=file(Select DungeonTemplate,dungeon,0)=dungeon/plain.dng\n");

	// A location given for a dungeon that is no town is dropped.
	dungeon.setString("spawnLocation", std::string("start"));
	std::shared_ptr<QuickJoinDungeonGoalActionTemplate const> const rebuilt = std::dynamic_pointer_cast<QuickJoinDungeonGoalActionTemplate const>(
		GoalActionTemplateFactory::createFromEncoder(QuickJoinDungeonGoalActionTemplate::getStaticTag(), dungeon));
	ASSERT_TRUE(rebuilt);
	EXPECT_EQ(rebuilt->getDungeonTemplate(), CrcString(cs_dungeon));
	EXPECT_TRUE(rebuilt->getSpawnLocation().isEmpty());
}

TEST_F(GoalActionTemplateTest, theActionTypeChoicesAreSortedByName)
{
	DataEncoder encoder;
	// Encodes the chosen action into the "Action" sub-encoder as a selection of every kind by
	// name, with the current kind as its value.
	GoalActionTemplateFactory::encodeGoalActionTemplate("Action", readAction(actionForm("RMSA", "0000", {})), encoder);
	DataEncoder action;
	ASSERT_TRUE(encoder.getSubEncoder("Action", action));
	EXPECT_EQ(DataEncoderText::describe(action), "actionType=selection[GoToMissionGoalActionTemplate,GoToNextCampaignMissionGoalActionTemplate,MissingGoalActionTemplate,"
		"QuickJoinDungeonGoalActionTemplate,ReplayMissionGoalActionTemplate,ShowStatusWindowGoalActionTemplate]=ReplayMissionGoalActionTemplate\n");
}

TEST_F(GoalActionTemplateTest, theFactoryRefusesMisuse)
{
	// Each misuse is fatal: installing a bound tag again, removing or creating from an unbound
	// tag, and adding a binding without a create function.
	EXPECT_FATAL(GoalActionTemplateFactory::installKind<ShowStatusWindowGoalActionTemplate>(), "GoalActionTemplateFactory: Tag SSWA is already bound");
	EXPECT_FATAL(GoalActionTemplateFactory::removeBinding(makeTag("NONE")), "GoalActionTemplateFactory: Tag NONE is not bound");
	EXPECT_FATAL(GoalActionTemplateFactory::createDefault(makeTag("NONE")), "GoalActionTemplateFactory: unknown tag binding NONE");
	EXPECT_FATAL(GoalActionTemplateFactory::createFromEncoder(makeTag("NONE"), DataEncoder()), "GoalActionTemplateFactory: unknown tag binding NONE");
	EXPECT_FATAL(GoalActionTemplateFactory::addBinding(makeTag("NONE"), "None", nullptr, nullptr, nullptr), "createFunction is null");
}

TEST(GoalActionTemplateFactoryUse, creatingBeforeInstallIsFatal)
{
	// A plain test without the fixture, so the factory is not installed. Even a kind's own install
	// is fatal then.
	ScopedThrowingErrorHandler errors;
	EXPECT_FATAL(GoalActionTemplateFactory::createDefault(makeTag("MGAT")), "not installed");
	EXPECT_FATAL(GoalActionTemplateFactory::createFromEncoder(makeTag("MGAT"), DataEncoder()), "not installed");
	EXPECT_FATAL(GoToMissionGoalActionTemplate::install(), "not installed");
}
