// The animation property counts modifiers from the events on its object, answers the query,
// and reads and writes its baselines in the layout the server uses.
#include "AnimationTestKit.h"

#include "shared/animation/AddAnimationStateModifierEvent.h"
#include "shared/animation/HasAnimationStateModifierQuery.h"
#include "shared/animation/RemoveAnimationStateModifierEvent.h"
#include "shared/core/Crc.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/event/Event.h"
#include "shared/message/MessageReader.h"
#include "shared/message/MessageWriter.h"
#include "shared/property/PropertyTemplateList.h"

#include "testSupport/BaselinesBuilder.h"
#include "testSupport/WireBytes.h"

using namespace AnimationTestKit;

namespace AnimationPropertyTestNamespace
{
	// Firing these at an object runs its properties' packing and unpacking of baselines, as every
	// test below does.
	EventType<MessageReader &> const s_unpackBaselines("UnpackBaselinesEvent");
	EventType<MessageWriter &> const s_packBaselines("PackBaselinesEvent");

	// Gathers every write into one string, so a test can compare the packed bytes exactly.
	class KeepingWriter : public MessageWriter
	{
	public:
		void write(void const * const data, size_t const count) override { bytes.append(static_cast<char const *>(data), count); }
		std::string bytes;
	};

	std::string pack(Object & object)
	{
		KeepingWriter writer;
		s_packBaselines.fire(object, writer);
		return writer.bytes;
	}

	// Unpacks the property's data framed as the baselines frame it; answers the bytes left.
	size_t unpack(Object & object, std::string const & data, bool const fencing)
	{
		// The global setting must match the builder's framing; TearDown turns it off again so
		// later tests do not inherit it.
		Property::setBaselineFencing(fencing);
		std::string const bytes = BaselinesBuilder(fencing).property("AnimationProperty", data).bytes();
		MessageReader reader("CreateObject", bytes.data(), bytes.size());
		s_unpackBaselines.fire(object, reader);
		// Zero means the property read exactly its own block together with the framing.
		return reader.getBytesRemaining();
	}

	// Begins a block with its two-byte entry count; callers add one id and one count for each
	// entry, so n entries take 2 + 8n bytes.
	WireBuilder entries(uint16_t const count)
	{
		WireBuilder builder;
		builder.u16(count);
		return builder;
	}

	class AnimationPropertyTest : public AnimationTest
	{
	protected:
		void TearDown() override
		{
			Property::setBaselineFencing(false);
			AnimationTest::TearDown();
		}
	};
}

using namespace AnimationPropertyTestNamespace;

TEST_F(AnimationPropertyTest, addsAndRemovesAreCountedAndTheLastRemoveErasesTheId)
{
	std::shared_ptr<Object> const object = makeAnimatedObject();
	uint32 const stunned = Crc::calculate("stunned");
	AddAnimationStateModifierEvent::fire(*object, stunned);
	AddAnimationStateModifierEvent::fire(*object, stunned);
	RemoveAnimationStateModifierEvent::fire(*object, stunned);
	// Two adds and one remove leave a count of one, so the id is still present.
	EXPECT_EQ(modifiers(*object), (AnimationProperty::Modifiers{{stunned, 1}}));
	EXPECT_TRUE(HasAnimationStateModifierQuery::query(*object, stunned, false));

	RemoveAnimationStateModifierEvent::fire(*object, stunned);
	EXPECT_TRUE(modifiers(*object).empty());
	EXPECT_FALSE(HasAnimationStateModifierQuery::query(*object, stunned, true));
	// A remove after the id is gone adds no entry with a negative count.
	RemoveAnimationStateModifierEvent::fire(*object, stunned);
	EXPECT_TRUE(modifiers(*object).empty());

	// A remove of an id never added changes nothing.
	AddAnimationStateModifierEvent::fire(*object, stunned);
	RemoveAnimationStateModifierEvent::fire(*object, Crc::calculate("combat"));
	EXPECT_EQ(modifiers(*object), (AnimationProperty::Modifiers{{stunned, 1}}));
}

TEST_F(AnimationPropertyTest, anObjectWithoutThePropertyAnswersTheCallersDefault)
{
	// A plain object has no property to hear the add, so the query answers whichever default it is
	// given.
	std::shared_ptr<Object> const object = std::make_shared<Object>();
	uint32 const stunned = Crc::calculate("stunned");
	AddAnimationStateModifierEvent::fire(*object, stunned);
	EXPECT_FALSE(HasAnimationStateModifierQuery::query(*object, stunned, false));
	EXPECT_TRUE(HasAnimationStateModifierQuery::query(*object, stunned, true));
}

TEST_F(AnimationPropertyTest, theDebugTextNamesEachModifierWithItsCountInIdOrder)
{
	std::shared_ptr<Object> const object = makeAnimatedObject();
	// The property answers even with no modifiers, so its empty text replaces the caller's
	// default.
	EXPECT_EQ(AnimationProperty::getDebugStringQuery().ask(*object, std::string("none")), "");

	uint32 const first = Crc::calculate("first");
	uint32 const second = Crc::calculate("second");
	// Map order is id order: the smaller id is listed first, whatever the names.
	ASSERT_LT(second, first);
	AddAnimationStateModifierEvent::fire(*object, second);
	AddAnimationStateModifierEvent::fire(*object, second);
	AddAnimationStateModifierEvent::fire(*object, first);
	EXPECT_EQ(AnimationProperty::getDebugStringQuery().ask(*object, std::string()), "second-2|first-1");

	// A name the table lacks shows as nothing before its count.
	AddAnimationStateModifierEvent::fire(*object, 7u);
	EXPECT_EQ(AnimationProperty::getDebugStringQuery().ask(*object, std::string()), "-1|second-2|first-1");
}

TEST_F(AnimationPropertyTest, baselinesWrittenByHandReadAndPackInUnsignedIdOrder)
{
	// Each layout is checked with the same data.
	for (bool const fencing : {false, true})
	{
		SCOPED_TRACE(fencing ? "fencing" : "no fencing");
		std::shared_ptr<Object> const object = makeAnimatedObject();
		// Gone after the unpack, which replaces the whole set of modifiers rather than merging
		// with it.
		AddAnimationStateModifierEvent::fire(*object, 99u);
		// The entries are given out of order: 2147483648 with count 3, then 1 with count 5.
		std::string const data = entries(2).u32(2147483648u).u32(3).u32(1).u32(5).bytes();
		EXPECT_EQ(unpack(*object, data, fencing), 0u);
		// The ids sort as unsigned, so 2147483648, whose high bit is set, comes after 1.
		EXPECT_EQ(modifiers(*object), (AnimationProperty::Modifiers{{1u, 5}, {2147483648u, 3}}));

		// Written back with 1 first, then 2147483648, and no framing of its own.
		std::string const expected("\x02\x00" "\x01\x00\x00\x00" "\x05\x00\x00\x00" "\x00\x00\x00\x80" "\x03\x00\x00\x00", 18);
		EXPECT_EQ(pack(*object), expected);
		// Ties the literal to the builder, so both describe the same layout.
		EXPECT_EQ(expected, entries(2).u32(1).u32(5).u32(2147483648u).u32(3).bytes());
	}
}

TEST_F(AnimationPropertyTest, aCountOfZeroClearsAndARepeatedIdKeepsTheLastCount)
{
	for (bool const fencing : {false, true})
	{
		SCOPED_TRACE(fencing ? "fencing" : "no fencing");
		std::shared_ptr<Object> const object = makeAnimatedObject();
		// Id 4 appears twice, first with count 1 and then with 9; the later entry wins.
		EXPECT_EQ(unpack(*object, entries(3).u32(4).u32(1).u32(4).u32(9).u32(6).u32(2).bytes(), fencing), 0u);
		EXPECT_EQ(modifiers(*object), (AnimationProperty::Modifiers{{4u, 9}, {6u, 2}}));
		// A block of zero entries empties the set.
		EXPECT_EQ(unpack(*object, entries(0).bytes(), fencing), 0u);
		EXPECT_TRUE(modifiers(*object).empty());
	}
}

TEST_F(AnimationPropertyTest, countsFromTheBaselinesStopAtTheEndsOfTheirRange)
{
	std::shared_ptr<Object> const object = makeAnimatedObject();
	// The counts 0x7fffffff and 0x80000000 land at the greatest and least int values.
	EXPECT_EQ(unpack(*object, entries(2).u32(4).u32(0x7fffffffu).u32(6).u32(0x80000000u).bytes(), false), 0u);
	AddAnimationStateModifierEvent::fire(*object, 4u);
	RemoveAnimationStateModifierEvent::fire(*object, 6u);
	// An add at the top and a remove at the bottom leave those counts as they are.
	EXPECT_EQ(modifiers(*object), (AnimationProperty::Modifiers{{4u, 0x7fffffff}, {6u, -0x7fffffff - 1}}));
	RemoveAnimationStateModifierEvent::fire(*object, 4u);
	AddAnimationStateModifierEvent::fire(*object, 6u);
	// Moving away from the limits works as usual; the count of id 6 stays negative and is not
	// erased, since only reaching zero erases.
	EXPECT_EQ(modifiers(*object), (AnimationProperty::Modifiers{{4u, 0x7ffffffe}, {6u, -0x7fffffff}}));
}

TEST_F(AnimationPropertyTest, aBlockCutShortKeepsWhatWasReadBeforeTheCut)
{
	std::shared_ptr<Object> const object = makeAnimatedObject();
	// Three entries promised, one and a half there: the reads past the end are no id 0.
	std::string const data = entries(3).u32(8).u32(2).u32(11).bytes();
	// The bytes left are not checked, because the reads run past the end.
	unpack(*object, data, false);
	EXPECT_EQ(modifiers(*object), (AnimationProperty::Modifiers{{8u, 2}}));

	// With fencing the missing fence is fatal, after the same entries were kept.
	std::shared_ptr<Object> const fenced = makeAnimatedObject();
	Property::setBaselineFencing(true);
	// Frames the block by hand, with the property id and then the data but no end fence.
	std::string const bytes = BaselinesBuilder(true).raw(WireBuilder().u32(AnimationProperty::getClassPropertyId()).bytes()).raw(data).bytes();
	MessageReader reader("CreateObject", bytes.data(), bytes.size());
	EXPECT_FATAL(s_unpackBaselines.fire(*fenced, reader), "End fence not found");
	// The entry read before the fatal error stays in place.
	EXPECT_EQ(modifiers(*fenced), (AnimationProperty::Modifiers{{8u, 2}}));
}

TEST_F(AnimationPropertyTest, moreModifiersThanTheCountCanSayAreWrittenAsManyAsItSays)
{
	std::shared_ptr<Object> const object = makeAnimatedObject();
	uint32 const total = 65536;
	// 65536 different ids, each with a count of one.
	for (uint32 id = 1; id <= total; ++id)
		AddAnimationStateModifierEvent::fire(*object, id);

	std::string const bytes = pack(*object);
	// The two-byte count stops at 65535, so the block is 2 + 65535 × 8 = 524282 bytes long.
	ASSERT_EQ(bytes.size(), 2u + 65535u * 8u);
	WireParser parser(bytes);
	EXPECT_EQ(parser.u16(), 65535u);

	// What was written reads back whole: the smallest 65,535 ids.
	std::shared_ptr<Object> const copy = makeAnimatedObject();
	EXPECT_EQ(unpack(*copy, bytes, false), 0u);
	ASSERT_EQ(modifiers(*copy).size(), 65535u);
	EXPECT_EQ(modifiers(*copy).begin()->first, 1u);
	// The kept ids are 1 to 65535; id 65536 is not written.
	EXPECT_EQ(modifiers(*copy).rbegin()->first, 65535u);
}

TEST_F(AnimationPropertyTest, theTemplateIsBoundUnderItsTagAndReadsItsValue)
{
	// The class name maps to its tag, and a template made by create() has a value of 1.
	EXPECT_EQ(PropertyTemplateList::getTagForClassName("AnimationPropertyTemplate"), makeTag("ANIP"));
	EXPECT_EQ(std::static_pointer_cast<AnimationPropertyTemplate>(AnimationPropertyTemplate::create())->getValue(), 1);

	DataFileBuilder tree;
	// One DATA chunk holding -7, read back in both the IFF and XML encodings.
	tree.form("ANIP").form("0000").chunk("DATA").i32(-7, "value").end().end().end();
	for (std::string const & bytes : {tree.toIff(), tree.toXml()})
	{
		std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("property/animation.prp", bytes.data(), static_cast<int32>(bytes.size()));
		std::shared_ptr<PropertyTemplate const> const propertyTemplate = PropertyTemplateList::fetch(*reader);
		ASSERT_NE(propertyTemplate, nullptr);
		EXPECT_EQ(propertyTemplate->getTag(), makeTag("ANIP"));
		EXPECT_EQ(std::string(propertyTemplate->getClassName()), "AnimationPropertyTemplate");
		EXPECT_EQ(static_cast<AnimationPropertyTemplate const &>(*propertyTemplate).getValue(), -7);

		std::shared_ptr<Object> const object = std::make_shared<Object>();
		std::shared_ptr<Property> const property = propertyTemplate->createProperty(*object);
		ASSERT_NE(property, nullptr);
		EXPECT_TRUE(property->isPropertyId(Crc::calculate("AnimationProperty")));
		EXPECT_EQ(std::string(property->getPropertyName()), "AnimationProperty");
		// The property has nothing to do on alter, and it keeps the template it was made from.
		EXPECT_FALSE(property->needsAlter());
		EXPECT_EQ(property->getPropertyTemplate(), propertyTemplate);
	}

	DataFileBuilder later;
	later.form("ANIP").form("0001").chunk("DATA").i32(1).end().end().end();
	std::string const bytes = later.toIff();
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("property/animation.prp", bytes.data(), static_cast<int32>(bytes.size()));
	// Any other version of the form is fatal.
	EXPECT_FATAL(PropertyTemplateList::fetch(*reader), "unknown version tag 0001");
}
