// The three spawner actions from forms written by hand and with their defaults, their editor
// form, descriptions and validation; the deprecated action-on-spawn template, read only and
// always asking for a resave.
#include "GameTemplateTestKit.h"

#include "shared/data/DataEncoder.h"
#include "shared/objectAction/ObjectActionFactory.h"

#include "testSupport/DataEncoderText.h"
#include "testSupport/DataFileBuilderWriter.h"

#include <algorithm>

// This file is compiled together with others of its folder: its names stay apart.
namespace SpawnerObjectActionTestScope
{

using namespace GameTemplateTestKit;

namespace SpawnerObjectActionTestNamespace
{
	// Each spawner action's tag, paired with the name getName returns.
	char const * const cs_kinds[][2] = {
		{"SPDA", "SpawnerDisableObjectAction"},
		{"SPEA", "SpawnerEnableObjectAction"},
		{"SPRA", "SpawnerResetObjectAction"},
	};

	// The version 0000 chunk inside the action's own form holds target type, max targets, range
	// and obt path, in that order.
	DataFileBuilder actionForm(char const * const tag, int32 const targetType, int32 const maxTargets, float const range, std::string const & obt)
	{
		DataFileBuilder tree;
		tree.form(tag).chunk("0000").i32(targetType, "target type").i32(maxTargets, "max targets").f32(range, "range").str(obt, "obt").end().end();
		return tree;
	}

	// Reads through the binary encoding; readXml reads the same tree as XML under another file
	// name.
	std::shared_ptr<ObjectAction const> read(DataFileBuilder const & tree)
	{
		return ObjectActionFactory::create(*open("object/actions.iff", tree.toIff()));
	}

	std::shared_ptr<ObjectAction const> readXml(DataFileBuilder const & tree)
	{
		return ObjectActionFactory::create(*open("object/actions.xml", tree.toXml()));
	}

	std::string written(ObjectAction const & action)
	{
		DataFileBuilderWriter writer;
		action.write(writer);
		return writer.getTree().describe();
	}

	// The editor's form rendered as text, one label per line.
	std::string encoded(ObjectAction const & action)
	{
		DataEncoder encoder;
		action.encodeData(encoder, nullptr);
		return DataEncoderText::describe(encoder);
	}

	// Adds nothing to GameTemplateTest; the tests carry this fixture's name.
	class SpawnerObjectActionTest : public GameTemplateTest
	{
	};
}

using namespace SpawnerObjectActionTestNamespace;

TEST_F(SpawnerObjectActionTest, eachKindWritesItsDefaultsAndReadsBackItsValuesWrittenByHand)
{
	// The camp template must exist, so that validating actions that name it raises no warning.
	writeObjectTemplate("object/spawner/camp.obt");
	for (auto const & kind : cs_kinds)
	{
		// A fresh action has target type 0, max targets 0, range 10 and an empty obt. Validating
		// it warns once, about the empty obt path.
		std::shared_ptr<ObjectAction> const fresh = ObjectActionFactory::createByTag(tagFromText(kind[0]));
		ASSERT_TRUE(fresh) << kind[0];
		EXPECT_EQ(fresh->getName(), std::string(kind[1]));
		EXPECT_EQ(fresh->describe(), std::string(kind[1]) + " obt=");
		EXPECT_EQ(written(*fresh), actionForm(kind[0], 0, 0, 10.0f, "").describe());
		EXPECT_FALSE(fresh->hasMultiplier());
		fresh->validate(CrcString("object/owner.obt"), nullptr);
		EXPECT_EQ(takeWarnings(), std::vector<std::string>{"object/owner.obt references missing obt "}) << kind[0];

		DataFileBuilder const form = actionForm(kind[0], 1, 3, 25.0f, "object/spawner/camp.obt");
		std::shared_ptr<ObjectAction const> const action = read(form);
		ASSERT_TRUE(action) << kind[0];
		EXPECT_EQ(action->describe(), std::string(kind[1]) + " obt=object/spawner/camp.obt");
		EXPECT_EQ(written(*action), form.describe());
		// Target type 1 encodes as random. The selection lists closest then random, so index 0 is
		// closest.
		EXPECT_EQ(encoded(*action), "target type=selection[closest,random]=random\nmaximum targets=integer 3\nrange=float 25\n"
			"obt of target=file(Select .obt of target,object/spawner,0)=object/spawner/camp.obt\n");
		action->validate(CrcString("object/owner.obt"), nullptr);
		EXPECT_TRUE(takeWarnings().empty()) << kind[0];
		// The same form read as XML writes back identically.
		EXPECT_EQ(written(*readXml(form)), form.describe()) << kind[0];
	}

	DataFileBuilder tree;
	// Version 0001 in the chunk is fatal.
	tree.form("SPRA").chunk("0001").end().end();
	EXPECT_FATAL(read(tree), "unknown version tag 0001");
}

TEST_F(SpawnerObjectActionTest, theEditorTakesOnlyTheTwoTargetTypeNamesAndATypeOfNeitherShowsNothingSelected)
{
	struct Case
	{
		char const * selected;
		int32 expected;
	};
	// Names match exactly: Random and farthest decode as 0, the same as closest.
	Case const cases[] = {{"random", 1}, {"closest", 0}, {"Random", 0}, {"farthest", 0}};
	for (Case const & c : cases)
	{
		std::shared_ptr<ObjectAction> const action = ObjectActionFactory::createByTag(makeTag("SPEA"));
		DataEncoder encoder;
		// Only target type and max targets are set, so range keeps its default of 10.
		encoder.setStringSelection("target type", {CrcString(c.selected)}, CrcString(c.selected));
		encoder.setInteger("maximum targets", 4);
		action->decodeData(encoder, nullptr);
		SpawnerObjectAction const & spawnerAction = dynamic_cast<SpawnerObjectAction const &>(*action);
		EXPECT_EQ(spawnerAction.getTargetType(), c.expected) << c.selected;
		EXPECT_EQ(spawnerAction.getMaxTargets(), 4);
		// The labels the encoder lacks leave their values.
		EXPECT_EQ(spawnerAction.getRange(), 10.0f);
	}

	// A type read from a file that has no name: nothing is selected, nothing is read past the names.
	for (int32 const targetType : {2, -1, 1000000})
	{
		std::shared_ptr<ObjectAction const> const action = read(actionForm("SPDA", targetType, 0, 5.0f, "object/spawner/camp.obt"));
		// Only the first encoded line, the target type, is compared.
		EXPECT_EQ(encoded(*action).substr(0, encoded(*action).find('\n')), "target type=selection[closest,random]=<none>") << targetType;
		EXPECT_EQ(action->describe(), "SpawnerDisableObjectAction obt=object/spawner/camp.obt");
		EXPECT_EQ(written(*action), actionForm("SPDA", targetType, 0, 5.0f, "object/spawner/camp.obt").describe());
	}
}

TEST_F(SpawnerObjectActionTest, anObjectTemplateStillCarryingTheActionOnSpawnTemplateGetsOneResaveWarning)
{
	DataFileBuilder actionOnSpawn;
	// AOSP form 0000 holding an ACTL form with two actions.
	actionOnSpawn.form("AOSP").form("0000").form("ACTL");
	actionOnSpawn.append(actionForm("SPRA", 0, 1, 10.0f, "object/spawner/camp.obt"));
	actionOnSpawn.append(actionForm("SPEA", 0, 1, 10.0f, "object/spawner/camp.obt"));
	actionOnSpawn.end().end().end();
	writeObjectTemplate("object/spawner/camp.obt");
	std::shared_ptr<ObjectTemplate const> const old = writeObjectTemplate("object/creature/old.obt", {actionOnSpawn});
	// Clears warnings raised while loading the templates, so only validate's are counted.
	takeWarnings();
	ASSERT_EQ(old->getNumberOfBasePropertyTemplates(), 1);
	DeprecatedActionOnSpawnPropertyTemplate const * const template_ = dynamic_cast<DeprecatedActionOnSpawnPropertyTemplate const *>(old->getBasePropertyTemplate(0).get());
	ASSERT_TRUE(template_);
	ASSERT_EQ(template_->getActions().size(), 2u);
	EXPECT_EQ(template_->getActions()[1]->getName(), std::string("SpawnerEnableObjectAction"));

	old->validate();
	std::vector<std::string> const warnings = takeWarnings();
	// Exactly one resave warning for the deprecated template, although it holds two actions.
	EXPECT_EQ(std::count(warnings.begin(), warnings.end(), "object/creature/old.obt using DeprecatedActionOnSpawnPropertyTemplate, resave to convert"), 1) << warnings.size();
	// The deprecated template adds no property to a created object.
	EXPECT_EQ(old->createObject()->getNumberOfProperties(), 0);

	// Without a list, and read only: saving writes nothing of it.
	DataFileBuilder withoutList;
	withoutList.form("AOSP").form("0000").end().end();
	// Without ACTL, the action list is empty.
	std::shared_ptr<PropertyTemplate> const empty = DeprecatedActionOnSpawnPropertyTemplate::create(CrcString("old.aos"), *open("old.aos", withoutList.toIff()));
	EXPECT_TRUE(dynamic_cast<DeprecatedActionOnSpawnPropertyTemplate &>(*empty).getActions().empty());
	DataFileBuilderWriter writer;
	// save emits nothing, so the tree equals an empty builder.
	empty->save(writer);
	EXPECT_EQ(writer.getTree().describe(), DataFileBuilder().describe());

	DataFileBuilder later;
	later.form("AOSP").form("0001").end().end();
	// Version 0001 is fatal for the deprecated template too.
	EXPECT_FATAL(DeprecatedActionOnSpawnPropertyTemplate::create(CrcString("old.aos"), *open("old.aos", later.toIff())), "unknown version tag 0001");
}
}
