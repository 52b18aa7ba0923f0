/*
 * Tests the ObjectActionFactory registry and its file and editor formats, using one counting
 * action kind registered under two tags, TCNT and THEA. Each fixture test installs the config,
 * debug flags and factory, registers both kinds and clears the shared performed list. TearDown
 * runs the exit chain, which also clears what StubObjectAction::install set up. Trees are built
 * with DataFileBuilder, turned into IFF, IFF2 or XML bytes, read back through an in-memory reader
 * and compared through their describe texts. ScopedThrowingErrorHandler turns fatals into
 * exceptions, which EXPECT_FATAL checks, and it collects warnings for the tests to count.
 */
#include "shared/core/CallChain.h"
#include "shared/core/ConfigFile.h"
#include "shared/core/CrcString.h"
#include "shared/core/DebugFlags.h"
#include "shared/core/ErrorReporter.h"
#include "shared/core/Exception.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/XmlDataFileWriter.h"
#include "shared/object/Object.h"
#include "shared/objectAction/ObjectActionFactory.h"
#include "shared/objectAction/StubObjectAction.h"

#include "testSupport/DataEncoderText.h"
#include "testSupport/DataFileBuilder.h"
#include "testSupport/DataFileBuilderWriter.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ObjectActionFactoryTestNamespace
{
	// Each perform appends the action's name and amount here; SetUp clears it, so every test
	// starts with an empty list.
	std::vector<std::string> ms_performed;

	// A kind with one number: form <tag> > chunk "0000": int32 amount.
	class CountingAction : public ObjectAction
	{
	public:
		// The tag and name decide which registered kind this object claims to be; amount starts at
		// zero until a loader or makeAction sets it.
		CountingAction(Tag tag, char const * name) : m_tag(tag), m_name(name), amount(0) {}

		void perform(Object &) const override { ms_performed.push_back(std::string(m_name) + " " + std::to_string(amount)); }
		// Writes the same form, chunk and field layout that load reads, which is what lets the
		// tests round-trip a list.
		void write(DataFileWriteInterface & writer) const override
		{
			writer.insertForm(m_tag);
			writer.insertChunk(makeTag("0000"));
			writer.writeInt32(amount, "amount");
			writer.exitChunk();
			writer.exitForm();
		}
		Tag getTag() const override { return m_tag; }
		bool hasMultiplier() const override { return true; }
		// The multiplier is the amount itself, so an amount of -2 gives -2.0.
		float getMultiplier() const override { return static_cast<float>(amount); }
		void decodeData(DataEncoder const & encoder, void *) override { encoder.getInteger("amount", amount); }
		void encodeData(DataEncoder & encoder, void *) const override { encoder.setInteger("amount", amount); }
		std::string describe() const override { return std::string(m_name) + " " + std::to_string(amount); }
		char const * getName() const override { return m_name; }
		// Only a negative amount warns, and the warning names the owner; zero passes.
		void validate(CrcString const & ownerName, void *) const override { WARNING(amount < 0, ("%s: negative amount", ownerName.getString())); }

		// Not an ObjectAction override: createFromReader calls it right after making a fresh
		// object of the matching kind.
		void load(DataFileReadInterface & reader)
		{
			reader.enterForm(m_tag);
			reader.enterChunk(makeTag("0000"));
			amount = reader.readInt32();
			reader.exitChunk();
			reader.exitForm();
		}

	private:
		Tag const m_tag;
		char const * const m_name;

	public:
		int32 amount;
	};

	// SetUp registers both tags under the names the creators give their objects.
	Tag const cms_countTag = makeTag("TCNT");
	Tag const cms_healTag = makeTag("THEA");

	std::shared_ptr<ObjectAction> createCount() { return std::make_shared<CountingAction>(cms_countTag, "CountObjectAction"); }
	std::shared_ptr<ObjectAction> createHeal() { return std::make_shared<CountingAction>(cms_healTag, "HealObjectAction"); }

	// A template over the creator lets one function serve both kinds; the cast holds because both
	// creators return a CountingAction.
	template <std::shared_ptr<ObjectAction> (*Create)()>
	std::shared_ptr<ObjectAction> createFromReader(DataFileReadInterface & reader)
	{
		std::shared_ptr<ObjectAction> const action = Create();
		static_cast<CountingAction &>(*action).load(reader);
		return action;
	}

	// A kind that holds one action of any kind: form "TNST" holding the inner action's form.
	class NestingAction : public CountingAction
	{
	public:
		NestingAction() : CountingAction(makeTag("TNST"), "NestingObjectAction") {}
		std::shared_ptr<ObjectAction const> inner;
	};

	std::shared_ptr<ObjectAction> createNesting() { return std::make_shared<NestingAction>(); }
	// Recurses through ObjectActionFactory::create for the inner form, so each TNST level adds one
	// factory call; the depth test builds chains of these.
	std::shared_ptr<ObjectAction> createNestingFromReader(DataFileReadInterface & reader)
	{
		std::shared_ptr<NestingAction> const action = std::make_shared<NestingAction>();
		reader.enterForm(makeTag("TNST"));
		action->inner = ObjectActionFactory::create(reader);
		reader.exitForm();
		return action;
	}

	// Sets amount through a cast, so create must return a CountingAction.
	std::shared_ptr<ObjectAction const> makeAction(std::shared_ptr<ObjectAction> (*create)(), int32 const amount)
	{
		std::shared_ptr<ObjectAction> const action = create();
		static_cast<CountingAction &>(*action).amount = amount;
		return action;
	}

	std::vector<std::string> describeAll(ObjectAction::List const & actions)
	{
		std::vector<std::string> texts;
		for (std::shared_ptr<ObjectAction const> const & action : actions)
			texts.push_back(action ? action->describe() : std::string("(empty)"));
		return texts;
	}

	std::shared_ptr<DataFileReadInterface> open(std::string const & bytes)
	{
		// Every reader in this file uses the same fixed path; only the bytes differ.
		return DataFileReadInterface::openFromMemory("object/actions.iff", bytes.data(), static_cast<int32>(bytes.size()));
	}

	// The bytes every encoding of the same tree gives: IFF, IFF2 and XML.
	std::vector<std::string> everyEncoding(DataFileBuilder const & tree)
	{
		return {tree.toIff(), tree.toIff2(), tree.toXml()};
	}

	class ObjectActionFactoryTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			// The factory is installed before the two registrations that every fixture test starts
			// from.
			ConfigFile::install(nullptr, nullptr, "");
			DebugFlags::install();
			ObjectActionFactory::install();
			ObjectActionFactory::registerObjectAction(cms_countTag, "CountObjectAction", createCount, createFromReader<createCount>);
			ObjectActionFactory::registerObjectAction(cms_healTag, "HealObjectAction", createHeal, createFromReader<createHeal>);
			ms_performed.clear();
		}

		void TearDown() override
		{
			// Running the exit chain lets the next test install the factory afresh; the stub test
			// runs it early and checks the effect.
			ExitChain::run();
		}

		// Lives for the whole test, so fatals throw and warnings stay collected until checked.
		ScopedThrowingErrorHandler m_errors;
	};
}

using namespace ObjectActionFactoryTestNamespace;

// ======================================================================

TEST_F(ObjectActionFactoryTest, aListWhoseMiddleKindIsUnregisteredReadsTheOtherTwoInOrderWithoutAReport)
{
	DataFileBuilder tree;
	// ZZZZ is never registered; its whole form, nested forms included, is skipped without a
	// warning or a fatal.
	tree.form("ACTL")
		.form("TCNT").chunk("0000").i32(1, "amount").end().end()
		.form("ZZZZ").form("0000").chunk("DATA").str("whatever").end().end().end()
		.form("THEA").chunk("0000").i32(3, "amount").end().end()
	.end();

	// All three encodings of the one tree must give the same list.
	for (std::string const & bytes : everyEncoding(tree))
	{
		// Reading appends to what the list already holds.
		ObjectAction::List actions{makeAction(createHeal, 9)};
		std::shared_ptr<DataFileReadInterface> const reader = open(bytes);
		ObjectActionFactory::readObjectActions(actions, *reader);
		EXPECT_EQ(describeAll(actions), (std::vector<std::string>{"HealObjectAction 9", "CountObjectAction 1", "HealObjectAction 3"}));
	}
	// Checked once after all three encodings, so none of them may warn.
	EXPECT_TRUE(m_errors.warnings().empty());
	EXPECT_TRUE(m_errors->fatals.empty());
}

TEST_F(ObjectActionFactoryTest, anEmptyListWritesNothingAndAFileWithoutAListLeavesTheActionsAlone)
{
	DataFileBuilderWriter writer;
	writer.insertForm(makeTag("TMPL"));
	// An empty list writes no ACTL form at all, so TMPL stays empty.
	ObjectActionFactory::writeObjectActions(ObjectAction::List(), writer);
	writer.exitForm();
	EXPECT_EQ(writer.getTree().describe(), DataFileBuilder().form("TMPL").end().describe());

	std::shared_ptr<DataFileReadInterface> const reader = open(writer.getTree().toIff());
	reader->enterForm(makeTag("TMPL"));
	ObjectAction::List actions{makeAction(createCount, 4)};
	// With no ACTL form at the reader's position, the read adds nothing and keeps the one action
	// already held.
	ObjectActionFactory::readObjectActions(actions, *reader);
	reader->exitForm();
	EXPECT_EQ(describeAll(actions), std::vector<std::string>{"CountObjectAction 4"});
}

TEST_F(ObjectActionFactoryTest, aListWritesItsLayoutAndReadsBackEqualFromXmlAndIff)
{
	// The -2 and 0 amounts check that signed and zero values survive both formats.
	ObjectAction::List const actions{makeAction(createCount, 5), makeAction(createHeal, -2), makeAction(createCount, 0)};

	DataFileBuilder expected;
	expected.form("ACTL")
		.form("TCNT").chunk("0000").i32(5, "amount").end().end()
		.form("THEA").chunk("0000").i32(-2, "amount").end().end()
		.form("TCNT").chunk("0000").i32(0, "amount").end().end()
	.end();

	DataFileBuilderWriter writer;
	ObjectActionFactory::writeObjectActions(actions, writer);
	ASSERT_EQ(writer.getTree().describe(), expected.describe());

	XmlDataFileWriter xmlWriter("object/actions.xml");
	ObjectActionFactory::writeObjectActions(actions, xmlWriter);
	std::string xml;
	xmlWriter.print(xml);

	// Each format is read back and then written again, so a round trip must not change the layout.
	for (std::string const & bytes : {writer.getTree().toIff(), xml})
	{
		ObjectAction::List readBack;
		std::shared_ptr<DataFileReadInterface> const reader = open(bytes);
		ObjectActionFactory::readObjectActions(readBack, *reader);
		EXPECT_EQ(describeAll(readBack), describeAll(actions));

		DataFileBuilderWriter again;
		ObjectActionFactory::writeObjectActions(readBack, again);
		EXPECT_EQ(again.getTree().describe(), expected.describe());
	}
}

TEST_F(ObjectActionFactoryTest, theNameListStaysSortedByTextWhateverTheOrderOfRegistration)
{
	// TAB1 to TAB3 reuse the heal creators; only their names matter here.
	ObjectActionFactory::registerObjectAction(makeTag("TAB1"), "Heal", createHeal, createFromReader<createHeal>);
	ObjectActionFactory::registerObjectAction(makeTag("TAB2"), "AddObjectAction", createHeal, createFromReader<createHeal>);
	ObjectActionFactory::registerObjectAction(makeTag("TAB3"), "aLowerCaseAction", createHeal, createFromReader<createHeal>);

	auto const names = [] {
		std::vector<std::string> texts;
		for (CrcString const & name : ObjectActionFactory::getNames())
			texts.push_back(name.getStdString());
		return texts;
	};
	// Byte-wise: capitals before small letters, a text before a longer one that begins with it.
	EXPECT_EQ(names(), (std::vector<std::string>{"AddObjectAction", "CountObjectAction", "Heal", "HealObjectAction", "aLowerCaseAction"}));

	// Unregistering by tag removes the name as well, so createByName stops finding "Heal".
	ObjectActionFactory::unregisterObjectAction(makeTag("TAB1"));
	EXPECT_EQ(names(), (std::vector<std::string>{"AddObjectAction", "CountObjectAction", "HealObjectAction", "aLowerCaseAction"}));
	EXPECT_EQ(ObjectActionFactory::createByName("Heal"), nullptr);
	EXPECT_FALSE(ObjectActionFactory::isRegistered(makeTag("TAB1")));
	ASSERT_NE(ObjectActionFactory::createByName("HealObjectAction"), nullptr);
	// The tag comes from the created object, THEA, not from the TAB registrations that share its
	// creators.
	EXPECT_EQ(ObjectActionFactory::createByName("HealObjectAction")->getTag(), cms_healTag);
}

TEST_F(ObjectActionFactoryTest, bindingMistakesAndUnknownTagsAreFatalWhileUnknownNamesAreEmpty)
{
	// Binding a tag twice, and creating or unregistering an unbound tag, are fatal, with the
	// four-letter tag in the text. An unknown name, even the empty one, just gives null.
	EXPECT_FATAL(ObjectActionFactory::registerObjectAction(cms_countTag, "Again", createCount, createFromReader<createCount>), "ObjectActionFactory: Tag TCNT is already bound");
	EXPECT_FATAL(ObjectActionFactory::createByTag(makeTag("QQQQ")), "ObjectActionFactory: unknown tag binding QQQQ");
	EXPECT_FATAL(ObjectActionFactory::unregisterObjectAction(makeTag("QQQQ")), "ObjectActionFactory: Tag QQQQ is not bound");
	EXPECT_EQ(ObjectActionFactory::createByName("NoSuchObjectAction"), nullptr);
	EXPECT_EQ(ObjectActionFactory::createByName(""), nullptr);
}

// A plain TEST with no fixture, so the factory is never installed here.
TEST(ObjectActionFactoryNotInstalled, creatingIsFatal)
{
	ScopedThrowingErrorHandler errors;
	DataFileBuilder tree;
	// The contents never matter, since creating fails before any data is read.
	tree.form("TCNT").chunk("0000").i32(1).end().end();
	std::shared_ptr<DataFileReadInterface> const reader = open(tree.toIff());
	EXPECT_FATAL(ObjectActionFactory::create(*reader), "not installed");
	EXPECT_FATAL(ObjectActionFactory::createByTag(cms_countTag), "not installed");
}

TEST_F(ObjectActionFactoryTest, oneActionMayBeNoneInTheEditorButAListElementIsAlwaysAKind)
{
	DataEncoder single;
	// A single action's selection lists an empty name first, so the editor can pick no action; the
	// chosen kind's own fields follow it.
	ObjectActionFactory::encodeObjectAction("action", makeAction(createHeal, 7), single, nullptr);
	ObjectActionFactory::encodeObjectAction("nothing", std::shared_ptr<ObjectAction const>(), single, nullptr);
	ObjectActionFactory::encodeObjectActionChoice("choice", single);
	EXPECT_EQ(DataEncoderText::describe(single),
		"action=selection[,CountObjectAction,HealObjectAction]=HealObjectAction\n"
		"amount=integer 7\n"
		// No action selects the empty name.
		"nothing=selection[,CountObjectAction,HealObjectAction]=\n"
		"choice=selection[CountObjectAction,HealObjectAction]=<none>\n");

	DataEncoder list;
	// The list is stored under the name with "(s)" added, holding one template element and one
	// element per action.
	ObjectActionFactory::encodeObjectActions("effect", ObjectAction::List{makeAction(createCount, 1)}, list, nullptr);
	EXPECT_EQ(DataEncoderText::describe(list),
		"effect(s)=list 1\n"
		"  template:\n"
		"    effect=selection[CountObjectAction,HealObjectAction]=<none>\n"
		"  element:\n"
		"    effect=selection[CountObjectAction,HealObjectAction]=CountObjectAction\n"
		"    amount=integer 1\n");

	std::shared_ptr<ObjectAction const> decoded;
	ObjectActionFactory::decodeObjectAction("action", decoded, single, nullptr);
	ASSERT_NE(decoded, nullptr);
	EXPECT_EQ(decoded->describe(), "HealObjectAction 7");
	// Decoding the empty selection replaces the earlier action with null.
	ObjectActionFactory::decodeObjectAction("nothing", decoded, single, nullptr);
	EXPECT_EQ(decoded, nullptr);
}

TEST_F(ObjectActionFactoryTest, decodingAListKeepsTheActionsWithoutItsEntryAndDropsElementsOfUnknownKinds)
{
	ObjectAction::List actions{makeAction(createCount, 1), makeAction(createHeal, 2), makeAction(createCount, 3)};
	DataEncoder encoder;
	ObjectActionFactory::encodeObjectActions("effect", actions, encoder, nullptr);

	ObjectAction::List untouched{makeAction(createHeal, 8)};
	// There is no "other(s)" entry, so decoding leaves the list as it was.
	ObjectActionFactory::decodeObjectActions("other", untouched, encoder, nullptr);
	EXPECT_EQ(describeAll(untouched), std::vector<std::string>{"HealObjectAction 8"});

	// The editor renames the middle element's kind to one that is gone, and moves the last up.
	std::vector<DataEncoder> elements;
	ASSERT_TRUE(encoder.getList("effect(s)", elements));
	// Element 1 now names a kind that was never registered.
	elements[1].setStringSelection("effect", {CrcString("RetiredObjectAction")}, CrcString("RetiredObjectAction"));
	DataEncoder elementTemplate;
	// The edited elements go back with an empty template.
	encoder.setList("effect(s)", elementTemplate, elements);

	ObjectAction::List decoded{makeAction(createHeal, 8)};
	ObjectActionFactory::decodeObjectActions("effect", decoded, encoder, nullptr);
	// Unlike reading a file, decoding replaces the earlier contents, dropping "HealObjectAction
	// 8", and it drops the element of the unknown kind.
	EXPECT_EQ(describeAll(decoded), (std::vector<std::string>{"CountObjectAction 1", "CountObjectAction 3"}));
}

TEST_F(ObjectActionFactoryTest, performAllRunsTheActionsInOrderPastEmptyOnesAndTheStubDoesNothing)
{
	// The stub is a single instance: install creates it and the exit chain clears it.
	StubObjectAction::install();
	ASSERT_NE(StubObjectAction::getInstance(), nullptr);
	StubObjectAction const & stub = *StubObjectAction::getInstance();
	EXPECT_EQ(stub.describe(), "stub");
	EXPECT_STREQ(stub.getName(), "StubObjectAction");
	EXPECT_EQ(stub.getTag(), makeTag("STUB"));
	EXPECT_FALSE(stub.hasMultiplier());
	EXPECT_EQ(stub.getMultiplier(), 0.0f);
	// The stub is not a kind that data can name.
	EXPECT_FALSE(ObjectActionFactory::isRegistered(makeTag("STUB")));

	std::shared_ptr<Object> const object = std::make_shared<Object>();
	// The null entry and the stub are passed over or do nothing, so only the two counting actions
	// log.
	ObjectAction::List const actions{makeAction(createCount, 1), std::shared_ptr<ObjectAction const>(), StubObjectAction::getInstance(), makeAction(createHeal, 2)};
	ObjectAction::performAll(actions, *object);
	EXPECT_EQ(ms_performed, (std::vector<std::string>{"CountObjectAction 1", "HealObjectAction 2"}));

	// callValidate on a null action gives no warning, so the single warning comes from the -1
	// amount.
	ObjectAction::callValidate(makeAction(createCount, -1), CrcString("object/owner.obt"), nullptr);
	ObjectAction::callValidate(std::shared_ptr<ObjectAction const>(), CrcString("object/owner.obt"), nullptr);
	EXPECT_EQ(m_errors.warnings().size(), 1u);
	EXPECT_TRUE(m_errors.hasWarningContaining("object/owner.obt: negative amount"));

	// Running the chain here, before TearDown runs it again, shows the exit chain is what clears
	// the stub instance.
	ExitChain::run();
	EXPECT_EQ(StubObjectAction::getInstance(), nullptr);
}

TEST_F(ObjectActionFactoryTest, actionsNestedBeyondAnyDataNeedAreRefusedBeforeTheStackRunsOut)
{
	// NestingObjectAction is registered for this test only.
	ObjectActionFactory::registerObjectAction(makeTag("TNST"), "NestingObjectAction", createNesting, createNestingFromReader);
	// depth counts the TNST wrappers plus the innermost TCNT form: depth 64 is 63 TNST forms
	// around one TCNT.
	auto const nested = [](int const depth) {
		DataFileBuilder tree;
		for (int i = 1; i < depth; ++i)
			tree.form("TNST");
		tree.form("TCNT").chunk("0000").i32(1).end().end();
		for (int i = 1; i < depth; ++i)
			tree.end();
		return tree.toIff();
	};

	// Sixty-four levels read; sixty-five throw a format error that names the limit.
	EXPECT_NE(ObjectActionFactory::create(*open(nested(64))), nullptr);
	try
	{
		ObjectActionFactory::create(*open(nested(65)));
		ADD_FAILURE() << "no exception";
	}
	catch (FormatErrorException const & exception)
	{
		EXPECT_NE(std::string(exception.what()).find("actions nested deeper than 64 levels"), std::string::npos) << exception.what();
	}
	// Reading 64 levels again after the failure shows the refused read leaves no depth count
	// behind.
	EXPECT_NE(ObjectActionFactory::create(*open(nested(64))), nullptr);
}
