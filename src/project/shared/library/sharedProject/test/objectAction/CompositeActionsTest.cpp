// The conditional and weighted-branch actions: read from forms written by hand in both
// encodings, written back as written and described; the lists they read around kinds that are
// not registered; their validation of what they hold; and the editor's lists both ways.
#include "GameObjectActionTestKit.h"

#include "shared/data/DataEncoder.h"
#include "shared/objectAction/ConditionalObjectAction.h"
#include "shared/objectAction/TargetedObjectAction.h"
#include "shared/objectAction/WeightedBranchObjectAction.h"

using namespace GameObjectActionTestKit;

namespace CompositeActionsTestNamespace
{
	// Fixture for these tests: the base fixture's setup runs first, then the action tables are
	// loaded, so each test starts with both in place.
	class CompositeActionsTest : public GameObjectActionTest
	{
	protected:
		void SetUp() override
		{
			GameObjectActionTest::SetUp();
			loadActionTables();
		}
	};

	// FORM "COAC" > FORM "0000" > the lists that are given.
	DataFileBuilder conditionalForm(std::vector<DataFileBuilder> const & prerequisites, std::vector<DataFileBuilder> const & actions)
	{
		// Each list is written only when it has entries. conditionalForm({}, {}) is therefore just
		// FORM "COAC" holding an empty FORM "0000", and the first test expects a read action to
		// write exactly that back.
		DataFileBuilderWriter writer;
		writer.insertForm(tagFromText("COAC"));
		writer.insertForm(tagFromText("0000"));
		if (!prerequisites.empty())
			GameObjectPrerequisiteTestKit::listForm("PRQL", prerequisites).writeTo(writer);
		if (!actions.empty())
			list(actions).writeTo(writer);
		writer.exitForm();
		writer.exitForm();
		return writer.getTree();
	}

	// FORM "WBOA" > FORM "0000" > [FORM "ACTL"] CHUNK "WTS ".
	DataFileBuilder weightedForm(std::vector<DataFileBuilder> const & actions, std::vector<float> const & weights)
	{
		DataFileBuilderWriter writer;
		writer.insertForm(tagFromText("WBOA"));
		writer.insertForm(tagFromText("0000"));
		if (!actions.empty())
			list(actions).writeTo(writer);
		// Unlike the action list, the weights chunk is written every time, even when it is empty.
		// Its length does not depend on the number of actions, which lets mismatchedForm give
		// three weights for what reads back as two actions.
		writer.insertChunk(tagFromText("WTS "));
		for (float const weight : weights)
			writer.writeFloat(weight, "Weight");
		writer.exitChunk();
		writer.exitForm();
		writer.exitForm();
		return writer.getTree();
	}

	// The tests treat the "ZZZZ" form as a kind with no registration. Reading drops it from a
	// branch's action list and from both of a conditional's lists.
	DataFileBuilder unregisteredForm()
	{
		DataFileBuilder tree;
		tree.form("ZZZZ").chunk("0000").str("anything").end().end();
		return tree;
	}

	// Three actions, the second of a kind nobody registered, and three weights.
	DataFileBuilder mismatchedForm()
	{
		// After reading, the unregistered middle entry is gone. That leaves actions {checkpoint,
		// multiplier} beside weights {1, 2, 3}: two against three.
		return weightedForm({nameForm("SCPO", "Checkpoint", "met_king"), unregisteredForm(), multiplierForm("AAMO", 1.5f)}, {1.0f, 2.0f, 3.0f});
	}

	// Gives the action's XML form, so failed comparisons show as readable text.
	std::string writtenXml(ObjectAction const & action)
	{
		return written(action).toXml();
	}
}

using namespace CompositeActionsTestNamespace;

TEST_F(CompositeActionsTest, eachReadsItsFormWrittenByHandInBothEncodingsWritesItBackAsWrittenAndDescribesItself)
{
	// A form written by hand, with the list sizes and weights that reading it must produce.
	struct Case
	{
		char const * name;
		DataFileBuilder form;
		size_t prerequisites;
		size_t actions;
		std::vector<float> weights;
	};
	Case const cases[] = {
		// Nothing inside: no lists are written, but the weights' chunk is.
		{"empty conditional", conditionalForm({}, {}), 0, 0, {}},
		{"conditional", conditionalForm({GameObjectPrerequisiteTestKit::comparisonForm("LEVP", 5, "greaterEqual")}, {nameForm("SCPO", "Checkpoint", "met_king"), multiplierForm("AAMO", 1.5f)}), 1, 2, {}},
		{"conditional of actions only", conditionalForm({}, {cashForm(20, "vendor")}), 0, 1, {}},
		{"empty weighted branch", weightedForm({}, {}), 0, 0, {}},
		{"weighted branch", weightedForm({nameForm("SCPO", "Checkpoint", "met_king"), cashForm(20, "vendor")}, {0.25f, 0.75f}), 0, 2, {0.25f, 0.75f}},
	};
	// Each of the five cases is read from both encodings, ten reads in all.
	for (Case const & c : cases)
		for (Encoding const encoding : {Encoding::Iff, Encoding::Xml})
		{
			SCOPED_TRACE(std::string(c.name) + (encoding == Encoding::Xml ? " (XML)" : " (IFF)"));
			ObjectAction::List actions;
			// The case's form is wrapped in an action list before encoding, because
			// readObjectActions reads a list and not a single action.
			std::string const bytes = encode(list({c.form}), encoding);
			std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("object/actions.iff", bytes.data(), static_cast<int32>(bytes.size()));
			ObjectActionFactory::readObjectActions(actions, *reader);
			// ASSERT_EQ returns from the whole test on failure, so the checks that follow never
			// index an empty list.
			ASSERT_EQ(actions.size(), 1u);
			std::shared_ptr<ObjectAction const> const read = actions[0];
			// In both encodings, the read action must reproduce the hand-written form exactly.
			EXPECT_EQ(writtenXml(*read), c.form.toXml());
			EXPECT_EQ(written(*read).toIff(), c.form.toIff());
			// The cast picks which checks apply. A read action that is neither kind fails at the
			// ASSERT_TRUE in the else branch.
			if (auto const conditional = std::dynamic_pointer_cast<ConditionalObjectAction const>(read))
			{
				EXPECT_EQ(read->describe(), "ConditionalObjectAction");
				EXPECT_EQ(conditional->getPrerequisites().size(), c.prerequisites);
				EXPECT_EQ(conditional->getActions().size(), c.actions);
			}
			else
			{
				auto const weighted = std::dynamic_pointer_cast<WeightedBranchObjectAction const>(read);
				ASSERT_TRUE(weighted);
				EXPECT_EQ(read->describe(), "WeightedBranchObjectAction");
				EXPECT_EQ(weighted->getActions().size(), c.actions);
				// The weights are compared exactly as floats. 0.25 and 0.75 are exact in binary,
				// so they survive both encodings unchanged.
				EXPECT_EQ(weighted->getWeights(), c.weights);
			}
			// A second round trip goes through the XML writer, and its result must still write the
			// same XML.
			std::shared_ptr<ObjectAction const> const again = throughXmlWriter(*read);
			ASSERT_TRUE(again);
			EXPECT_EQ(writtenXml(*again), c.form.toXml());
		}
	// None of the ten reads may raise a warning.
	EXPECT_TRUE(m_errors.warnings().empty());

	// The editor's new ones hold nothing.
	EXPECT_EQ(writtenXml(*ObjectActionFactory::createByName("ConditionalObjectAction")), conditionalForm({}, {}).toXml());
	// A default branch equals weightedForm({}, {}), so the empty "WTS " chunk is part of its
	// written form.
	EXPECT_EQ(writtenXml(*ObjectActionFactory::createByName("WeightedBranchObjectAction")), weightedForm({}, {}).toXml());
}

TEST_F(CompositeActionsTest, aBranchReadsTheActionsAroundAnUnregisteredKindKeepsEveryWeightAndWarnsOfTheMismatch)
{
	for (Encoding const encoding : {Encoding::Iff, Encoding::Xml})
	{
		// The mismatched form is read once in each encoding.
		auto const read = std::dynamic_pointer_cast<WeightedBranchObjectAction const>(GameObjectActionTestKit::read(mismatchedForm(), encoding));
		ASSERT_TRUE(read);
		// The unregistered action is skipped, and the two neighbours keep their order.
		ASSERT_EQ(read->getActions().size(), 2u);
		EXPECT_EQ(read->getActions()[0]->describe(), "AddCheckpointObjectAction met_king");
		EXPECT_EQ(read->getActions()[1]->describe(), "AddArmorMultiplierObjectAction 1.500000");
		// Every weight is kept, including the one whose action was dropped.
		EXPECT_EQ(read->getWeights(), (std::vector<float>{1.0f, 2.0f, 3.0f}));
		// Warnings left over from reading are discarded, so the next check sees only what validate
		// reports.
		m_errors.takeWarnings();
		read->validate(CrcString(cs_owner), nullptr);
		// The message gives the counts as held after reading: 2 actions and 3 weights.
		EXPECT_EQ(texts(m_errors.takeWarnings()), std::vector<std::string>{"Actions (2) and weights (3) size mismatch"});
	}

	// A conditional drops the unregistered kinds of both its lists alike.
	auto const conditional = std::dynamic_pointer_cast<ConditionalObjectAction const>(read(conditionalForm({unregisteredForm()}, {unregisteredForm(), cashForm(1, "vendor")})));
	// Read from the default encoding; both lists lose their unregistered entry.
	ASSERT_TRUE(conditional);
	EXPECT_TRUE(conditional->getPrerequisites().empty());
	ASSERT_EQ(conditional->getActions().size(), 1u);
	EXPECT_EQ(conditional->getActions()[0]->describe(), "AdjustCashObjectAction 1, tracking category: vendor");
}

TEST_F(CompositeActionsTest, bothValidateWhatTheyHoldUnderTheOwnersName)
{
	// A level below 0 and an empty checkpoint name are the nested kinds' own warnings, in
	// order: prerequisites first.
	DataFileBuilder const emptyCheckpoint = nameForm("SCPO", "Checkpoint", "");
	// Level -3 makes the prerequisite warn. The multiplier of 1.5 is expected to add no warning.
	std::shared_ptr<ObjectAction const> const conditional = read(conditionalForm({GameObjectPrerequisiteTestKit::comparisonForm("LEVP", -3, "greaterEqual")}, {emptyCheckpoint, multiplierForm("AAMO", 1.5f)}));
	std::shared_ptr<ObjectAction const> const weighted = read(weightedForm({emptyCheckpoint, emptyCheckpoint}, {1.0f, 1.0f}));
	ASSERT_TRUE(conditional && weighted);
	std::string const checkpoint = std::string(cs_owner) + " specifies empty checkpoint for AddCheckpointObjectAction";

	// Warnings from reading are cleared before validating.
	m_errors.takeWarnings();
	conditional->validate(CrcString(cs_owner), nullptr);
	// The prerequisites are validated before the actions, so the level warning comes first and the
	// checkpoint warning second.
	EXPECT_EQ(texts(m_errors.takeWarnings()), (std::vector<std::string>{std::string(cs_owner) + ": -3 is outside the level range for a player", checkpoint}));
	weighted->validate(CrcString(cs_owner), nullptr);
	// The branch validates each held action in turn, so the same empty checkpoint warns twice.
	EXPECT_EQ(texts(m_errors.takeWarnings()), (std::vector<std::string>{checkpoint, checkpoint}));
}

TEST_F(CompositeActionsTest, theEditorListsRoundTripAndAnUnboundNameLeavesAnEmptyEntryBesideItsWeight)
{
	DataFileBuilder const conditionalTree = conditionalForm({GameObjectPrerequisiteTestKit::comparisonForm("LEVP", 5, "greaterEqual")}, {nameForm("SCPO", "Checkpoint", "met_king"), multiplierForm("AAMO", 1.5f)});
	DataFileBuilder const weightedTree = weightedForm({nameForm("SCPO", "Checkpoint", "met_king"), cashForm(20, "vendor")}, {0.25f, 0.75f});
	for (DataFileBuilder const & tree : {conditionalTree, weightedTree})
	{
		std::shared_ptr<ObjectAction const> const read = GameObjectActionTestKit::read(tree);
		ASSERT_TRUE(read);
		DataEncoder encoder;
		// The action is encoded into the editor's form, then decoded into a new instance created
		// by the same name; the result must write the same XML as the source tree.
		read->encodeData(encoder, nullptr);
		std::shared_ptr<ObjectAction> const decoded = ObjectActionFactory::createByName(read->getName());
		decoded->decodeData(encoder, nullptr);
		EXPECT_EQ(writtenXml(*decoded), tree.toXml());
	}

	// The conditional's lists go by the factories' labels.
	{
		DataEncoder encoder;
		read(conditionalTree)->encodeData(encoder, nullptr);
		std::vector<DataEncoder> elements;
		// The list labels are looked up exactly as spelled here; a different spelling would not be
		// found.
		EXPECT_TRUE(encoder.getList("prerequisites(s)", elements));
		EXPECT_EQ(elements.size(), 1u);
		EXPECT_TRUE(encoder.getList("actions(s)", elements));
		EXPECT_EQ(elements.size(), 2u);
		// An encoder without the lists leaves them as they were.
		std::shared_ptr<ObjectAction const> const kept = read(conditionalTree);
		// read gives a const action, so the const is cast away to decode into it. An encoder
		// holding none of the labels leaves both lists untouched.
		std::const_pointer_cast<ObjectAction>(kept)->decodeData(DataEncoder(), nullptr);
		EXPECT_EQ(writtenXml(*kept), conditionalTree.toXml());
	}

	// One element names no kind and one lacks its weight: the lists stay of one length.
	DataEncoder unbound;
	// This element's selection names a kind that the factory cannot create, but it carries a
	// weight of 2.5.
	unbound.setStringSelection("Object Action", {CrcString("NoSuchObjectAction")}, CrcString("NoSuchObjectAction"));
	unbound.setFloat("Weight", 2.5f);
	DataEncoder weightless;
	// This element holds only an encoded action and has no "Weight" field.
	ObjectActionFactory::encodeObjectAction("Object Action", read(multiplierForm("AAMO", 3.0f)), weightless, nullptr);
	DataEncoder encoder;
	// The branch's actions and weights travel as one list of paired elements under this label.
	encoder.setList("Object Action Weights", DataEncoder(), {unbound, weightless});
	std::shared_ptr<WeightedBranchObjectAction> const decoded = std::make_shared<WeightedBranchObjectAction>();
	decoded->decodeData(encoder, nullptr);
	ASSERT_EQ(decoded->getActions().size(), 2u);
	// The unbound name leaves a null entry instead of removing its slot, so the index still lines
	// up with weight 2.5.
	EXPECT_FALSE(decoded->getActions()[0]);
	ASSERT_TRUE(decoded->getActions()[1]);
	EXPECT_EQ(decoded->getActions()[1]->describe(), "AddArmorMultiplierObjectAction 3.000000");
	// The missing weight is read as 0, which keeps the weights the same length as the actions.
	EXPECT_EQ(decoded->getWeights(), (std::vector<float>{2.5f, 0.0f}));
	// An encoder without the list leaves both empty.
	decoded->decodeData(DataEncoder(), nullptr);
	// For the branch, an encoder without the list empties both vectors. This differs from the
	// conditional above, which kept its lists.
	EXPECT_TRUE(decoded->getActions().empty() && decoded->getWeights().empty());

	// The mismatched file encodes the indices both lists hold, and no more.
	DataEncoder mismatched;
	// The mismatched action holds 2 actions and 3 weights, so only indices 0 and 1 are encoded and
	// the third weight of 3.0 is left out.
	read(mismatchedForm())->encodeData(mismatched, nullptr);
	std::vector<DataEncoder> elements;
	ASSERT_TRUE(mismatched.getList("Object Action Weights", elements));
	ASSERT_EQ(elements.size(), 2u);
	std::string name;
	float weight = 0.0f;
	EXPECT_TRUE(elements[0].getStringSelection("Object Action", name));
	EXPECT_EQ(name, "AddCheckpointObjectAction");
	EXPECT_TRUE(elements[0].getFloat("Weight", weight));
	// Element 0 pairs the checkpoint with weight 1. Element 1 pairs the multiplier with weight 2,
	// the second weight as read, not the third.
	EXPECT_EQ(weight, 1.0f);
	EXPECT_TRUE(elements[1].getStringSelection("Object Action", name));
	EXPECT_EQ(name, "AddArmorMultiplierObjectAction");
	EXPECT_TRUE(elements[1].getFloat("Weight", weight));
	EXPECT_EQ(weight, 2.0f);
}

TEST_F(CompositeActionsTest, everyCompositeTargetedTravelAndInterfaceKindMadeByDefaultReadsBackAsItWasInBothEncodings)
{
	char const * const kinds[] = {
		"ConditionalObjectAction", "WeightedBranchObjectAction", "TargetedObjectAction", "DeadStateObjectAction", "EnterDungeonObjectAction",
		"EnterGuildHallObjectAction", "EnterGuildHallTourObjectAction", "EnterPveObjectAction", "EnterPvpObjectAction", "EnterTowneObjectAction",
		"BarkObjectAction", "CutsceneObjectAction", "ItemPurchaseConfirmationWindowObjectAction", "SetUiStateObjectAction",
		"ShowPlatinumPurchaseWindowObjectAction", "ShowPlatinumVendorWindowObjectAction", "ShowStatusWindowObjectAction", "SkipTutorialObjectAction",
		"SystemMessageObjectAction", "TutorialAdvanceToNextStageObjectAction", "TutorialSkipObjectAction",
	};
	for (char const * const kind : kinds)
	{
		SCOPED_TRACE(kind);
		// Each kind is created with its default contents.
		std::shared_ptr<ObjectAction> const made = ObjectActionFactory::createByName(kind);
		ASSERT_TRUE(made);
		EXPECT_STREQ(made->getName(), kind);
		// None of these kinds report a multiplier.
		EXPECT_FALSE(made->hasMultiplier());
		for (Encoding const encoding : {Encoding::Iff, Encoding::Xml})
		{
			// Written and read back in each encoding, the action must keep its tag, its
			// description and its XML.
			std::shared_ptr<ObjectAction const> const read = GameObjectActionTestKit::read(written(*made), encoding);
			ASSERT_TRUE(read);
			EXPECT_EQ(read->getTag(), made->getTag());
			EXPECT_EQ(read->describe(), made->describe());
			EXPECT_EQ(writtenXml(*read), writtenXml(*made));
		}
	}

	// The two deprecated kinds come back as what replaces them: by default a targeted action
	// of the closest critter or non-player character of no template, holding the effect action.
	for (auto const & [kind, effect] : {std::make_pair("ApplyAbilityEffectToClosestOfTemplateInRangeObjectAction (deprecated)", "AddAbilityEffectObjectAction"),
			 std::make_pair("RemoveAbilityEffectFromClosestOfTemplateInRangeObjectAction (deprecated)", "RemoveAbilityEffectObjectAction")})
	{
		SCOPED_TRACE(kind);
		// Each deprecated name still creates an action. Once written and read back, it is a
		// TargetedObjectAction.
		std::shared_ptr<ObjectAction> const made = ObjectActionFactory::createByName(kind);
		ASSERT_TRUE(made);
		auto const read = std::dynamic_pointer_cast<TargetedObjectAction const>(GameObjectActionTestKit::read(written(*made)));
		ASSERT_TRUE(read);
		// Expected default target description: types critter and npc, mt=1, range 10, with
		// prerequisites.
		EXPECT_EQ(read->describe(), "TargetedObjectAction tt=critter|npc mt=1 r=10 (with prereqs)");
		ASSERT_EQ(read->getActions().size(), 1u);
		// The single held action is the effect kind paired with this deprecated name.
		EXPECT_STREQ(read->getActions()[0]->getName(), effect);
	}
}
