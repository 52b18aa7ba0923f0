// The modifier table lists its names sorted by text, turns ids back into names and warns about
// names it lacks; the prerequisite tests an object's modifiers through the query.
#include "AnimationTestKit.h"

#include "shared/animation/AddAnimationStateModifierEvent.h"
#include "shared/animation/CheckAnimationStateModifierObjectPrerequisite.h"
#include "shared/core/Crc.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/XmlDataFileWriter.h"
#include "shared/objectPrerequisite/ObjectPrerequisiteFactory.h"
#include "shared/resource/FileResource.h"

#include "testSupport/DataEncoderText.h"
#include "testSupport/DataFileBuilderWriter.h"

using namespace AnimationTestKit;

namespace AnimationStateModifierTableTestNamespace
{
	// Copies the table's names in the order the table holds them.
	std::vector<std::string> names()
	{
		std::vector<std::string> texts;
		for (CrcString const & modifier : AnimationStateModifierTable::getModifiers())
			texts.push_back(modifier.getStdString());
		return texts;
	}

	// Counts the table's file-changed notifications.
	class ChangeCounter
	{
	public:
		void onChanged() { ++changes; }
		int changes = 0;
	};

	// FORM "ASOP" > FORM "0000" > CHUNK "DATA" holding the modifier name and a one-byte value; the
	// labels name the XML fields.
	DataFileBuilder asopForm(std::string const & name, int8 const value)
	{
		DataFileBuilder tree;
		tree.form("ASOP").form("0000").chunk("DATA").str(name, "animationStateModifier").i8(value, "value").end().end().end();
		return tree;
	}

	// Opens the bytes from memory under the given name and lets the factory build whatever
	// prerequisite the form holds.
	std::shared_ptr<ObjectPrerequisite const> read(std::string const & bytes, char const * const name = "object/conditions.iff")
	{
		std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory(name, bytes.data(), static_cast<int32>(bytes.size()));
		return ObjectPrerequisiteFactory::create(*reader);
	}
}

using namespace AnimationStateModifierTableTestNamespace;

TEST_F(AnimationTest, theTableListsItsNamesByTextInEveryEncodingAndAnnouncesEachLoad)
{
	ChangeCounter counter;
	// The owner exists only while the engine is installed; it is null again after the engine is
	// removed below.
	ASSERT_NE(AnimationStateModifierTable::getEventContextOwner(), nullptr);
	FileResource::getChangedEvent().subscribe(*AnimationStateModifierTable::getEventContextOwner(), &counter, &ChangeCounter::onChanged);

	// The names are given unsorted; byte order puts "ab" before "b".
	DataFileBuilder const table = modifierTable({"b", "a", "c", "ab"});
	for (std::string const & bytes : {table.toIff(), table.toXml()})
	{
		kit.writeFile(AnimationStateModifierTable::cms_fileName, bytes);
		// Each run reloads the table, and each load fires the changed event once, giving the two
		// counted below.
		InitializeChain::run();
		EXPECT_EQ(names(), (std::vector<std::string>{"a", "ab", "b", "c"}));
		EXPECT_EQ(AnimationStateModifierTable::getModifier(Crc::calculate("c")).getStdString(), "c");
		// An id the table lacks gives an empty name.
		EXPECT_TRUE(AnimationStateModifierTable::getModifier(Crc::calculate("z")).isEmpty());
	}
	EXPECT_EQ(counter.changes, 2);
	// Unsubscribed before the engine is removed, since that removes the owner.
	FileResource::getChangedEvent().unsubscribe(*AnimationStateModifierTable::getEventContextOwner(), &counter, &ChangeCounter::onChanged);

	SetupSharedEngine::remove();
	EXPECT_TRUE(AnimationStateModifierTable::getModifiers().empty());
	EXPECT_EQ(AnimationStateModifierTable::getEventContextOwner(), nullptr);
}

TEST_F(AnimationTest, validationWarnsAboutUnknownNamesWithTheContextFirst)
{
	// A known name and an empty name raise no warning.
	AnimationStateModifierTable::validateModifier(CrcString("stunned"), CrcString("appearance/a.apt"));
	AnimationStateModifierTable::validateModifier(CrcString(), CrcString("appearance/a.apt"));
	EXPECT_TRUE(errors.warnings().empty());
	AnimationStateModifierTable::validateModifier(CrcString("dazed"), CrcString("appearance/a.apt"));
	ASSERT_EQ(errors.warnings().size(), 1u);
	// The message puts the context path before the name.
	EXPECT_TRUE(errors.hasWarningContaining("appearance/a.apt: unknown animation state modifier 'dazed'"));
}

TEST_F(AnimationTest, anUnknownTableVersionOrAMissingTableIsFatal)
{
	kit.writeFile(AnimationStateModifierTable::cms_fileName, modifierTable({"a"}, "0001").toIff());
	EXPECT_FATAL(InitializeChain::run(), "unknown version tag 0001");
	kit.removeFile(AnimationStateModifierTable::cms_fileName);
	// A missing table file is fatal, and the message contains the table's name.
	EXPECT_FATAL(AnimationStateModifierTable::load(), "animationstatemodifier_table");
}

TEST_F(AnimationTest, thePrerequisiteComparesTheModifierWithItsValue)
{
	EXPECT_TRUE(ObjectPrerequisiteFactory::isRegistered(makeTag("ASOP")));
	std::shared_ptr<Object> const object = makeAnimatedObject();
	// "absent" holds while the object lacks the modifier, and "present" holds only while it has
	// it.
	CheckAnimationStateModifierObjectPrerequisite const absent(CrcString("stunned"), false);
	CheckAnimationStateModifierObjectPrerequisite const present(CrcString("stunned"), true);
	EXPECT_TRUE(absent.isSatisfied(*object));
	EXPECT_FALSE(present.isSatisfied(*object));
	AddAnimationStateModifierEvent::fire(*object, Crc::calculate("stunned"));
	EXPECT_FALSE(absent.isSatisfied(*object));
	EXPECT_TRUE(present.isSatisfied(*object));

	// Without an animation property the object has no modifier.
	std::shared_ptr<Object> const plain = std::make_shared<Object>();
	// An object without the property reads as lacking every modifier.
	EXPECT_TRUE(absent.isSatisfied(*plain));
	EXPECT_FALSE(present.isSatisfied(*plain));

	// A name the table lacks works all the same; only validation minds.
	CheckAnimationStateModifierObjectPrerequisite const dazed(CrcString("dazed"), true);
	EXPECT_FALSE(dazed.isSatisfied(*object));
	AddAnimationStateModifierEvent::fire(*object, Crc::calculate("dazed"));
	EXPECT_TRUE(dazed.isSatisfied(*object));
	// Validation warns only about names the table lacks; checking an object never does.
	present.validate(CrcString("object/a.obt"), nullptr);
	EXPECT_TRUE(errors.warnings().empty());
	dazed.validate(CrcString("object/a.obt"), nullptr);
	ASSERT_EQ(errors.warnings().size(), 1u);
	EXPECT_TRUE(errors.hasWarningContaining("object/a.obt: unknown animation state modifier 'dazed'"));
}

TEST_F(AnimationTest, thePrerequisiteDescribesItselfAndWritesTheFormItReads)
{
	CheckAnimationStateModifierObjectPrerequisite const prerequisite(CrcString("x"), true);
	EXPECT_EQ(prerequisite.describe(), "CheckAnimationStateModifierObjectPrerequisite (\"x\" is true)");
	EXPECT_EQ(CheckAnimationStateModifierObjectPrerequisite(CrcString("x"), false).describe(), "CheckAnimationStateModifierObjectPrerequisite (\"x\" is false)");
	EXPECT_EQ(std::string(prerequisite.getName()), "CheckAnimationStateModifierObjectPrerequisite");

	DataFileBuilderWriter writer;
	prerequisite.write(writer);
	// The true value is written as the byte 1, matching asopForm("x", 1).
	EXPECT_EQ(writer.getTree().toIff(), asopForm("x", 1).toIff());

	XmlDataFileWriter xml("object/conditions.xml");
	prerequisite.write(xml);
	std::string text;
	xml.print(text);
	// Reading back from IFF and from the printed XML gives the same prerequisite.
	for (std::shared_ptr<ObjectPrerequisite const> const & back : {read(asopForm("x", 1).toIff()), read(text, "object/conditions.xml")})
	{
		ASSERT_NE(back, nullptr);
		EXPECT_EQ(back->describe(), prerequisite.describe());
	}
	// Any non-zero byte is true.
	EXPECT_EQ(read(asopForm("stunned", -3).toIff())->describe(), "CheckAnimationStateModifierObjectPrerequisite (\"stunned\" is true)");

	DataFileBuilder later;
	later.form("ASOP").form("0001").chunk("DATA").str("x").i8(1).end().end().end();
	// A form version other than 0000 is fatal.
	EXPECT_FATAL(read(later.toIff()), "unknown version tag 0001");
}

TEST_F(AnimationTest, thePrerequisiteOffersTheTableNamesInTheEditor)
{
	CheckAnimationStateModifierObjectPrerequisite const prerequisite(CrcString("second"), true);
	DataEncoder encoder;
	prerequisite.encodeData(encoder, nullptr);
	// The selection lists the table's names sorted by text, the four names from the kit's SetUp.
	EXPECT_EQ(DataEncoderText::describe(encoder),
		"animationStateModifier=selection[combat,first,second,stunned]=second\n"
		"value=boolean true\n");

	CheckAnimationStateModifierObjectPrerequisite decoded;
	// Decoding into a default-made prerequisite restores both the name and the value.
	decoded.decodeData(encoder, nullptr);
	EXPECT_EQ(decoded.describe(), prerequisite.describe());
}
