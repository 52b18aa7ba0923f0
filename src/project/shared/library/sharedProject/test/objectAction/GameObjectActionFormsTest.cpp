// The forms of the game library's action kinds: every kind made with its defaults, written
// as its form laid out by hand and read back through the factory in both encodings, its
// multiplier hooks and the names its values are written under; forms with other values read
// and written back as written; the versions each kind refuses, and lists around an
// unregistered kind.
#include "GameObjectActionTestKit.h"

#include <algorithm>

using namespace GameObjectActionTestKit;

namespace GameObjectActionFormsTestNamespace
{
	class GameObjectActionFormsTest : public GameObjectActionTest
	{
	protected:
		void SetUp() override
		{
			GameObjectActionTest::SetUp();
			loadActionTables();
		}
	};
}

using namespace GameObjectActionFormsTestNamespace;

TEST_F(GameObjectActionFormsTest, everyKindIsMadeWithItsDefaultsWritesThemAsLaidOutAndReadsThemBackInBothEncodings)
{
	std::vector<KindCase> const cases = makeKindCases();
	ASSERT_EQ(cases.size(), 29u);
	for (KindCase const & c : cases)
	{
		SCOPED_TRACE(c.tag);
		std::shared_ptr<ObjectAction> const made = ObjectActionFactory::createByTag(tagFromText(c.tag));
		ASSERT_TRUE(made);
		EXPECT_STREQ(made->getName(), c.className);
		EXPECT_EQ(made->getTag(), tagFromText(c.tag));
		EXPECT_EQ(made->describe(), c.defaultDescription);
		EXPECT_EQ(written(*made).toXml(), c.defaults.toXml());
		EXPECT_EQ(written(*made).toIff(), c.defaults.toIff());

		// The adding and removing multipliers answer the hooks with their value; the rest,
		// the "Set" kinds among them, keep the base answers.
		EXPECT_EQ(made->hasMultiplier(), c.hasMultiplier);
		EXPECT_EQ(made->getMultiplier(), c.hasMultiplier ? 1.0f : 0.0f);

		// The value names stand in the XML form, and no other name does.
		std::string const xml = written(*made).toXml();
		size_t named = 0;
		for (size_t at = xml.find("name=\""); at != std::string::npos; at = xml.find("name=\"", at + 1))
			++named;
		EXPECT_EQ(named, c.valueNames.size()) << xml;
		for (std::string const & valueName : c.valueNames)
			EXPECT_NE(xml.find("name=\"" + valueName + "\""), std::string::npos) << xml;

		// The set-up installs it under its class name, by which the editor makes it too.
		EXPECT_TRUE(std::any_of(SetupSharedProject::getSteps().begin(), SetupSharedProject::getSteps().end(), [&c](SetupSharedProject::Step const & step) {
			return step.install && std::string(step.className) == c.className;
		}));
		std::shared_ptr<ObjectAction> const byName = ObjectActionFactory::createByName(c.className);
		ASSERT_TRUE(byName);
		EXPECT_EQ(byName->describe(), c.defaultDescription);

		for (Encoding const encoding : {Encoding::Iff, Encoding::Iff2, Encoding::Xml})
		{
			std::shared_ptr<ObjectAction const> const read = GameObjectActionTestKit::read(written(*made), encoding);
			ASSERT_TRUE(read);
			EXPECT_EQ(read->getTag(), made->getTag());
			EXPECT_EQ(read->describe(), c.defaultDescription);
		}
		std::shared_ptr<ObjectAction const> const again = throughXmlWriter(*made);
		ASSERT_TRUE(again);
		EXPECT_EQ(again->describe(), c.defaultDescription);
	}
}

TEST_F(GameObjectActionFormsTest, everyKindReadsItsValuesWrittenByHandAndWritesThemBackAsWritten)
{
	for (KindCase const & c : makeKindCases())
		for (Encoding const encoding : {Encoding::Iff, Encoding::Xml})
		{
			SCOPED_TRACE(c.tag);
			std::shared_ptr<ObjectAction const> const read = GameObjectActionTestKit::read(c.sample, encoding);
			ASSERT_TRUE(read);
			EXPECT_EQ(read->describe(), c.sampleDescription);
			EXPECT_EQ(written(*read).toXml(), c.sample.toXml());
			EXPECT_EQ(read->getMultiplier(), c.hasMultiplier ? 0.25f : 0.0f);
			EXPECT_EQ(throughXmlWriter(*read)->describe(), c.sampleDescription);
		}

	// Value names are for the XML encoding alone: a reader takes the value whatever its name.
	EXPECT_EQ(read(multiplierForm("SSMO", 2.0f, "Multiplier"))->describe(), "SetSpeedMultiplierObjectAction 2.000000");
	EXPECT_EQ(read(multiplierForm("AAMO", 2.0f, "anything"), Encoding::Xml)->describe(), "AddArmorMultiplierObjectAction 2.000000");
}

TEST_F(GameObjectActionFormsTest, anUnknownVersionOfAnyKindIsFatalNamingItsFourCharacters)
{
	for (KindCase const & c : makeKindCases())
	{
		SCOPED_TRACE(c.tag);
		// The kind's own form at another version: a chunk whose contents do not matter.
		DataFileBuilder form;
		form.form(c.tag).chunk("0002").f32(1.0f).end().end();
		EXPECT_FATAL(read(form), "[object/actions.iff] unknown version tag 0002, path=[");
	}
	// The cash adjustment reads "0001" only.
	EXPECT_FATAL(read(cashForm(5, "vendor", "0000")), "[object/actions.iff] unknown version tag 0000, path=[");
	EXPECT_FATAL(read(cashForm(5, "vendor", "0000"), Encoding::Xml), "unknown version tag 0000");

	// A form cut short throws rather than reading past its end.
	DataFileBuilder cut;
	cut.form("ACOA").chunk("0001").i32(5).end().end();
	EXPECT_ANY_THROW(read(cut));
}

TEST_F(GameObjectActionFormsTest, aListReadsTheKindsAroundAFormOfAnUnregisteredKindAndWritesThemBack)
{
	DataFileBuilder unknown;
	unknown.form("ZZZZ").chunk("0000").str("anything").end().end();
	DataFileBuilder const tree = list({multiplierForm("ASMO", 1.5f), unknown, cashForm(20, "vendor")});
	for (Encoding const encoding : {Encoding::Iff, Encoding::Xml})
	{
		std::string const bytes = encode(tree, encoding);
		std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("object/actions.iff", bytes.data(), static_cast<int32>(bytes.size()));
		ObjectAction::List actions;
		ObjectActionFactory::readObjectActions(actions, *reader);
		ASSERT_EQ(actions.size(), 2u);
		EXPECT_EQ(actions[0]->describe(), "AddSpeedMultiplierObjectAction 1.500000");
		EXPECT_EQ(actions[1]->describe(), "AdjustCashObjectAction 20, tracking category: vendor");

		DataFileBuilderWriter writer;
		ObjectActionFactory::writeObjectActions(actions, writer);
		EXPECT_EQ(writer.getTree().toXml(), list({multiplierForm("ASMO", 1.5f), cashForm(20, "vendor")}).toXml());
	}
	EXPECT_TRUE(m_errors.warnings().empty());
}

TEST(GameObjectActionSetup, theSetUpRegistersEveryKindAndTheExitChainUnregistersIt)
{
	ScopedThrowingErrorHandler errors;
	TestDataKit kit;
	kit.installEngine();
	std::vector<KindCase> const cases = makeKindCases();
	for (KindCase const & c : cases)
		EXPECT_FALSE(ObjectActionFactory::isRegistered(tagFromText(c.tag))) << c.tag;
	SetupSharedProject::install();
	for (KindCase const & c : cases)
		EXPECT_TRUE(ObjectActionFactory::isRegistered(tagFromText(c.tag))) << c.tag;
	SetupSharedEngine::remove();
	for (KindCase const & c : cases)
		EXPECT_FALSE(ObjectActionFactory::isRegistered(tagFromText(c.tag))) << c.tag;
}
