// Goal templates from hand-written forms of every version, written back as "0003", validated
// in order, and edited; the goal task factory's registry, its sorted names and its editing
// form, with two probe kinds bound in reverse order of their names.
#include "GoalTestKit.h"
#include "../usable/InteractionTestKit.h"

#include "shared/goal/GoalTaskFactory.h"
#include "shared/goal/GoalTemplate.h"
#include "shared/goal/MissingGoalTask.h"
#include "shared/goal/action/GoalActionTemplate.h"
#include "shared/goal/action/GoalActionTemplateFactory.h"
#include "shared/goal/action/ReplayMissionGoalActionTemplate.h"

#include "shared/core/ErrorReporter.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"

#include "testSupport/DataEncoderText.h"
#include "testSupport/DataFileBuilderWriter.h"

using namespace GoalTestKit;

namespace GoalTemplateTestNamespace
{
	// A task kind with one field that names itself in its validation.
	template <int Kind>
	class ProbeGoalTask : public GoalTask
	{
	public:
		// Kind 0 gives the tag ZZPT and the name ZuluProbeGoalTask, and every other Kind gives
		// AAPT and AlphaProbeGoalTask. Each pair must agree so that a file tag and an editor name
		// reach the same kind.
		static Tag getStaticTag() { return Kind == 0 ? makeTag("ZZPT") : makeTag("AAPT"); }
		static char const * getStaticName() { return Kind == 0 ? "ZuluProbeGoalTask" : "AlphaProbeGoalTask"; }

		ProbeGoalTask() = default;
		// Reads the layout that probeForm builds: a form of the kind's tag around one chunk whose
		// only string becomes m_target.
		explicit ProbeGoalTask(DataFileReadInterface & reader)
		{
			readVersionChunk(reader, getStaticTag(), [&] { reader.readString(m_target); });
		}

		Tag getTag() const override { return getStaticTag(); }
		// WARNING(true, ...) always fires. Each validation therefore leaves one warning, for
		// example "probe(Goal Sequence (goal/s.gol) Template (g),wolf)", which shows that the
		// template handed validation to its task, with what context and in what position.
		void validate(CrcString const & sequenceName, CrcString const & goalId) const override
		{
			WARNING(true, ("probe(%s,%s)", makeValidationContext(sequenceName, goalId).getString(), m_target.getString()));
		}
		// Mirrors the reading constructor, so a probe task that is read and then written gives
		// back the form it came from.
		void write(DataFileWriteInterface & writer) const override
		{
			writeVersionChunk(writer, getStaticTag(), [&] { writer.writeString(m_target, "target"); });
		}
		// The key "target" is what the editing form shows as "target=string wolf", and decodeData
		// must read that same key.
		void encodeData(DataEncoder & encoder) const override { encoder.setString("target", m_target); }
		void decodeData(DataEncoder const & encoder) override { encoder.getString("target", m_target); }

		// Empty on a kind made with the default constructor, as createDefault and the factory's
		// default creation do.
		CrcString m_target;
	};

	typedef ProbeGoalTask<0> ZuluProbeGoalTask;
	typedef ProbeGoalTask<1> AlphaProbeGoalTask;

	// For example, probeForm("ZZPT", "wolf") gives FORM ZZPT holding chunk "0000" with the string
	// "wolf", labelled "target". It stands in as a goal's whole task form.
	DataFileBuilder probeForm(std::string const & tag, std::string const & target)
	{
		DataFileBuilder tree;
		tree.form(tag).chunk("0000").str(target, "target").end().end();
		return tree;
	}

	// The bytes are opened under the name "goal/test.gol", which is the file name the factories
	// print in their fatal messages. The reader lives only until the template's constructor
	// returns, so everything is read there.
	std::shared_ptr<GoalTemplate const> readGoal(DataFileBuilder const & form)
	{
		std::string const bytes = form.toIff();
		std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("goal/test.gol", bytes.data(), static_cast<int32>(bytes.size()));
		return std::make_shared<GoalTemplate const>(*reader);
	}

	// Turns a four-character tag into text, so that tags can be compared with strings such as
	// "MIST".
	std::string tagOf(Tag const tag)
	{
		return TagString(tag).c_str();
	}

	class GoalTemplateTest : public GoalTest
	{
	protected:
		// The base set-up runs first because it installs the library and runs its chains, which
		// the factory needs before any kind can be installed. Zulu is installed before Alpha, the
		// reverse of their names, so a sorted getNames shows that the list is sorted and does not
		// follow install order.
		void SetUp() override
		{
			GoalTest::SetUp();
			GoalTaskFactory::installKind<ZuluProbeGoalTask>(ZuluProbeGoalTask::getStaticName());
			GoalTaskFactory::installKind<AlphaProbeGoalTask>(AlphaProbeGoalTask::getStaticName());
		}
	};
}

using namespace GoalTemplateTestNamespace;

TEST_F(GoalTemplateTest, everyVersionReadsWhatItHoldsAndKeepsTheDefaultsOfWhatItLacks)
{
	// The expected results for one form: the prerequisite count, the action's tag and the
	// completion flag.
	struct Case
	{
		Goal goal;
		size_t prerequisites;
		std::string action;
		bool systemMessageOnCompletion;
	};
	// goalForm leaves out the action before "0002" and the flag before "0003". So v0 and v1 expect
	// the default action MGAT and v0 to v2 expect a false flag, while a flag byte of 1 in v3 reads
	// as true and 0 in v3off reads as false.
	std::vector<Case> const cases = {
		{{"v0", "Zero", "icon/0.icn", "0000"}, 0, "MGAT", false},
		{{"v1", "One", "icon/1.icn", "0001", 0, true}, 1, "MGAT", false},
		{{"v2", "Two", "icon/2.icn", "0002", 0, true, "MIST", "RMSA"}, 1, "RMSA", false},
		{{"v3", "Three", "icon/3.icn", "0003", 1, false, "MIST", "RMSA"}, 0, "RMSA", true},
		{{"v3off", "Three", "icon/3.icn", "0003", 0, false, "MIST", "RMSA"}, 0, "RMSA", false},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.goal.id);
		std::shared_ptr<GoalTemplate const> const goal = readGoal(goalForm(c.goal));
		EXPECT_EQ(goal->getId(), CrcString(c.goal.id));
		EXPECT_EQ(goal->getName(), c.goal.name);
		EXPECT_EQ(goal->getIcon(), CrcString(c.goal.icon));
		EXPECT_EQ(goal->getPrerequisites().size(), c.prerequisites);
		// Every case keeps the Goal default task "MIST", so only the action and flag vary.
		EXPECT_EQ(tagOf(goal->getTask()->getTag()), "MIST");
		EXPECT_EQ(tagOf(goal->getAction()->getTag()), c.action);
		EXPECT_EQ(goal->getSystemMessageOnCompletion(), c.systemMessageOnCompletion);
	}

	std::shared_ptr<GoalTemplate const> const oldest = readGoal(goalForm(cases[0].goal));
	// Clearing after the read leaves only validate's own warnings. The MGAT default that v0 is
	// left with is reported as having no goal action.
	m_errors.clear();
	oldest->validate(CrcString("goal/a.gol"));
	EXPECT_TRUE(m_errors.hasWarningContaining("GoalTemplate (v0) in sequence (goal/a.gol) has no goal action."));
}

TEST_F(GoalTemplateTest, anUnknownVersionOrAMissingTaskIsFatal)
{
	// Version "0004" is the first value past the four versions the reader accepts.
	EXPECT_FATAL(readGoal(goalForm({"a", "A", "icon/a.icn", "0004"})), "unknown version tag 0004");
	DataFileBuilder withoutTask;
	// This form has GOAL, "0000" and DATA but no task form after DATA, so the task factory finds
	// no tag and the message ends at "binding".
	withoutTask.form("GOAL").form("0000").chunk("DATA").str("a").str("A").str("icon/a.icn").end().end().end();
	EXPECT_FATAL(readGoal(withoutTask), "GoalTaskFactory: found file goal/test.gol with unknown tag binding");
	EXPECT_FATAL(readGoal(goalForm({"a", "A", "icon/a.icn", "0003", 0, false, "NONE"})), "GoalTaskFactory: found file goal/test.gol with unknown tag binding NONE");
	// An unknown task tag is reported by the task factory, while an unknown action tag is reported
	// by the action factory.
	EXPECT_FATAL(readGoal(goalForm({"a", "A", "icon/a.icn", "0003", 0, false, "MIST", "NONE"})),
		"GoalActionTemplateFactory: found file goal/test.gol with unknown tag binding NONE");
}

TEST_F(GoalTemplateTest, writingGivesVersion0003AndNoPrerequisiteFormForNone)
{
	DataFileBuilder const probe = probeForm("AAPT", "wolf");
	// These cover a version without the action, one with a prerequisite, and a full "0003" goal
	// whose task is the whole probe form. An empty task string is ignored when taskForm is given.
	for (Goal goal : {Goal{"a", "A", "icon/a.icn", "0000"}, Goal{"b", "B", "icon/b.icn", "0001", 0, true}, Goal{"c", "C", "icon/c.icn", "0003", 1, false, "", "RMSA", &probe}})
	{
		SCOPED_TRACE(goal.id);
		DataFileBuilderWriter writer;
		readGoal(goalForm(goal))->write(writer);
		// The writer always writes "0003", so the expected form is rebuilt at that version. It
		// gains the flag byte and the default MGAT action form, and gains PRQL only when the goal
		// had a prerequisite.
		goal.version = "0003";
		EXPECT_EQ(writer.getTree().describe(), goalForm(goal).describe());
		std::shared_ptr<GoalTemplate const> const reread = readGoal(writer.getTree());
		// Reading the written form back gives one prerequisite for the flagged goal and none for
		// the others, so leaving PRQL out stands for an empty list.
		EXPECT_EQ(reread->getPrerequisites().size(), goal.prerequisite ? 1u : 0u);
	}
}

TEST_F(GoalTemplateTest, validationWarnsInOrderThenLetsTheTaskAndTheActionCheckThemselves)
{
	// The validator turns each file check into a warning "file(path,sequence:id)", so file checks
	// take their place in the warning order. TearDown removes it again.
	FileResourceExistsValidator::install(std::make_shared<InteractionTestKit::WarningFileValidator>());
	DataFileBuilder const probe = probeForm("ZZPT", "wolf");
	DataFileBuilder statusWindow;
	// The empty strings and the object path in this action form give the action's own two checks
	// below, one on the missing window name and one on the object file.
	statusWindow.form("SSWA").chunk("0001").str("").str("").str("object/chest.obt").str("").i32(0).end().end();
	struct Case
	{
		Goal goal;
		std::vector<std::string> warnings;
	};
	// The all-empty goal shows the full order: id, name, icon, the icon's file check, the task,
	// then the action. The default MIST task counts as an empty goal task, and the default MGAT
	// action counts as no goal action.
	std::vector<Case> const cases = {
		{{"", "", ""}, {"GoalTemplate in sequence (goal/s.gol) has empty id.", "GoalTemplate () in sequence (goal/s.gol) has no name.",
			"GoalTemplate () in sequence (goal/s.gol) has no icon.", "file(,goal/s.gol:)", "GoalTemplate () in sequence (goal/s.gol) has an empty goal task.",
			"GoalTemplate () in sequence (goal/s.gol) has no goal action."}},
		{{"g", "Goal", "icon/g.icn", "0003", 0, true, "", "RMSA", &probe}, {"file(icon/g.icn,goal/s.gol:g)", "goal/s.gol:g should not be using FalseObjectPrerequisite",
			"probe(Goal Sequence (goal/s.gol) Template (g),wolf)"}},
		{{"h", "Goal", "icon/h.icn", "0003", 0, false, "MIST", "", nullptr, &statusWindow}, {"file(icon/h.icn,goal/s.gol:h)",
			"GoalTemplate (h) in sequence (goal/s.gol) has an empty goal task.", "goal/s.gol:h:  No window name specified for ShowStatusWindowGoalActionTemplate",
			"file(object/chest.obt,goal/s.gol:h)"}},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.goal.id);
		std::shared_ptr<GoalTemplate const> const goal = readGoal(goalForm(c.goal));
		m_errors.clear();
		goal->validate(CrcString("goal/s.gol"));
		std::vector<std::string> warnings;
		// For each emitted warning in turn, every expected text it contains is collected. The
		// result equals c.warnings only when the expected texts appear in that order, and the size
		// check then rules out any extra warning.
		for (std::string const & warning : m_errors.warnings())
			for (std::string const & expected : c.warnings)
				if (warning.find(expected) != std::string::npos)
					warnings.push_back(expected);
		EXPECT_EQ(warnings, c.warnings);
		EXPECT_EQ(m_errors.warnings().size(), c.warnings.size());
	}
}

TEST_F(GoalTemplateTest, theEditingFormRebuildsTheGoal)
{
	DataFileBuilder const probe = probeForm("ZZPT", "wolf");
	std::shared_ptr<GoalTemplate const> const goal = readGoal(goalForm({"g", "Goal", "icon/g.icn", "0003", 1, true, "", "RMSA", &probe}));
	DataEncoder encoder;
	// The whole template is encoded into the editing form and rebuilt from it. Writing both as
	// files must give identical trees.
	goal->encodeData(encoder);
	GoalTemplate const rebuilt(encoder);
	DataFileBuilderWriter original;
	goal->write(original);
	DataFileBuilderWriter copy;
	rebuilt.write(copy);
	EXPECT_EQ(copy.getTree().describe(), original.getTree().describe());

	DataEncoder task;
	// getSubEncoder reports whether "Task" exists. ASSERT stops the test before a missing
	// sub-encoder is described.
	ASSERT_TRUE(encoder.getSubEncoder("Task", task));
	// The selection lists every bound task name in sorted order, with both probes and
	// MissingGoalTask among them. The chosen name is followed by the task's own fields.
	EXPECT_EQ(DataEncoderText::describe(task), "taskType=selection["
		"AcceptedAsFriendGoalTask,AccountRewardGoalTask,AlphaProbeGoalTask,BuyItemForSlotGoalTask,CampaignCompletionGoalTask,ConsecutiveDailyRewardsGoalTask,"
		"EnterDungeonTypeGoalTask,EnterSpecificDungeonGoalTask,EquipItemInSlotGoalTask,FindItemGoalTask,InviteFriendGoalTask,JoinGuildGoalTask,KillTemplateGoalTask,"
		"MissingGoalTask,MissionChoiceGoalTask,MissionCompletionGoalTask,ReplayMissionGoalTask,ServerTrackedEventGoalTask,SetTitleGoalTask,WinPvpTypeGoalTask,ZuluProbeGoalTask]=ZuluProbeGoalTask\ntarget=string wolf\n");

	// An empty encoder keeps the defaults.
	GoalTemplate const empty{DataEncoder()};
	// With nothing to decode, the template keeps the MIST task and MGAT action it starts with.
	EXPECT_EQ(tagOf(empty.getTask()->getTag()), "MIST");
	EXPECT_EQ(tagOf(empty.getAction()->getTag()), "MGAT");
}

TEST_F(GoalTemplateTest, anUnboundTaskNameGivesTheMissingTaskWhileAnUnboundActionNameKeepsTheAction)
{
	std::shared_ptr<GoalTask const> task = GoalTaskFactory::createDefault(ZuluProbeGoalTask::getStaticTag());
	std::shared_ptr<GoalActionTemplate const> action = GoalActionTemplateFactory::createDefault(ReplayMissionGoalActionTemplate::getStaticTag());
	// An empty name and a name bound to nothing are both tried, each offered as the only choice in
	// its own selection list.
	for (char const * const name : {"", "NoSuchGoalTask"})
	{
		DataEncoder unbound;
		unbound.setStringSelection("taskType", {CrcString(name)}, CrcString(name));
		unbound.setStringSelection("actionType", {CrcString(name)}, CrcString(name));
		DataEncoder encoder;
		encoder.setSubEncoder("Task", unbound);
		encoder.setSubEncoder("Action", unbound);
		// The decode writes into a copy, so the original task stays ZZPT for the check at the end
		// of the test.
		std::shared_ptr<GoalTask const> decodedTask = task;
		GoalTaskFactory::decodeGoalTask("Task", decodedTask, encoder);
		ASSERT_TRUE(decodedTask);
		EXPECT_EQ(tagOf(decodedTask->getTag()), "MIST");
		// The action is reused on every pass and stays RMSA, unlike the task, which is replaced by
		// the missing task.
		GoalActionTemplateFactory::decodeGoalActionTemplate("Action", action, encoder);
		EXPECT_EQ(tagOf(action->getTag()), "RMSA");
	}
	// Lookup by an unknown name falls back to MIST instead of being fatal, while createDefault on
	// an unknown tag is fatal below.
	EXPECT_EQ(tagOf(GoalTaskFactory::createDefaultByName("NoSuchGoalTask")->getTag()), "MIST");
	EXPECT_EQ(tagOf(GoalTaskFactory::createDefaultByName("AlphaProbeGoalTask")->getTag()), "AAPT");

	// Without the sub-encoder both stay.
	GoalTaskFactory::decodeGoalTask("Task", task, DataEncoder());
	EXPECT_EQ(tagOf(task->getTag()), "ZZPT");
}

TEST_F(GoalTemplateTest, theTaskFactoryKeepsItsNamesSortedAndRefusesMisuse)
{
	std::vector<std::string> names;
	for (CrcString const & name : GoalTaskFactory::getNames())
		names.push_back(name.getStdString());
	// Alpha sorts among the library's kinds and Zulu comes last, though Zulu was installed first.
	EXPECT_EQ(names, (std::vector<std::string>{
		"AcceptedAsFriendGoalTask", "AccountRewardGoalTask", "AlphaProbeGoalTask", "BuyItemForSlotGoalTask", "CampaignCompletionGoalTask",
		"ConsecutiveDailyRewardsGoalTask", "EnterDungeonTypeGoalTask", "EnterSpecificDungeonGoalTask", "EquipItemInSlotGoalTask", "FindItemGoalTask",
		"InviteFriendGoalTask", "JoinGuildGoalTask", "KillTemplateGoalTask", "MissingGoalTask", "MissionChoiceGoalTask",
		"MissionCompletionGoalTask", "ReplayMissionGoalTask", "ServerTrackedEventGoalTask", "SetTitleGoalTask", "WinPvpTypeGoalTask",
		"ZuluProbeGoalTask",
	}));

	// Installing a kind whose tag is already bound, unbinding a tag that is not bound, and
	// creating from an unbound tag are each fatal.
	EXPECT_FATAL(GoalTaskFactory::installKind<ZuluProbeGoalTask>("ZuluProbeGoalTask"), "GoalTaskFactory: Tag ZZPT is already bound");
	EXPECT_FATAL(GoalTaskFactory::removeBinding(makeTag("NONE")), "GoalTaskFactory::removeBinding:  Tried to unbind tag 'NONE' which was not bound.");
	EXPECT_FATAL(GoalTaskFactory::createDefault(makeTag("NONE")), "GoalTaskFactory: unknown tag binding NONE");

	// After Alpha is unbound, the name list is one shorter and its name falls back to MIST. It is
	// bound again below so the rest of the test holds the same set.
	GoalTaskFactory::removeBinding(AlphaProbeGoalTask::getStaticTag());
	EXPECT_EQ(GoalTaskFactory::getNames().size(), names.size() - 1);
	EXPECT_EQ(tagOf(GoalTaskFactory::createDefaultByName("AlphaProbeGoalTask")->getTag()), "MIST");
	// Bound again without a second exit step.
	GoalTaskFactory::addBinding(AlphaProbeGoalTask::getStaticTag(), AlphaProbeGoalTask::getStaticName(), &GoalTaskFactory::defaultCreate<AlphaProbeGoalTask>,
		&GoalTaskFactory::fileCreate<AlphaProbeGoalTask>);
}

// This is a plain TEST without the GoalTest fixture, so the task factory is never installed. The
// scoped handler turns each fatal into something EXPECT_FATAL can catch.
TEST(GoalTaskFactoryUse, everyOperationBeforeInstallIsFatal)
{
	ScopedThrowingErrorHandler errors;
	EXPECT_FALSE(GoalTaskFactory::isInstalled());
	EXPECT_FATAL(GoalTaskFactory::createDefault(MissingGoalTask::getStaticTag()), "not installed");
	EXPECT_FATAL(GoalTaskFactory::createDefaultByName("MissingGoalTask"), "not installed");
	// MissingGoalTask::install also fails here, because it binds through the uninstalled factory.
	EXPECT_FATAL(MissingGoalTask::install(), "not installed");
	EXPECT_FATAL(GoalTaskFactory::removeBinding(MissingGoalTask::getStaticTag()), "not installed");
}
