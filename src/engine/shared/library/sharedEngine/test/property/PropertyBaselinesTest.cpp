/*
 * Tests how properties take part in the baseline events fired on an object: unpacking hands one
 * MessageReader to each baseline property in subscription order, and packing hands one
 * MessageWriter to each. With fencing on, each property's part on the wire is its id, its data and
 * an end fence, and a wrong id or fence is fatal. Packing writes no framing even with fencing on.
 * TwoProperties builds the object, its properties and a shared call log. The fencing switch is
 * global, so each test sets it before building the fixture, and removing the engine turns it off.
 */
#include "../object/ObjectTestKit.h"

#include "shared/event/Event.h"
#include "shared/message/MessageReader.h"
#include "shared/message/MessageWriter.h"
#include "shared/setup/SetupSharedEngine.h"

#include "testSupport/BaselinesBuilder.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"
#include "testSupport/WireBytes.h"

#include <gtest/gtest.h>

using namespace ObjectTestKitNamespace;

namespace PropertyBaselinesTestNamespace
{
	EventType<MessageReader &> const s_unpackBaselines("UnpackBaselinesEvent");
	EventType<MessageWriter &> const s_packBaselines("PackBaselinesEvent");

	// An object with two baseline properties, subscribed Alpha first; Alpha reads two values,
	// Beta one, and a third property without baseline state takes no part.
	struct TwoProperties
	{
		TwoProperties() :
			object(makeObject(1)),
			alpha(addTestProperty<TestProperty>(*object, "Alpha", false, &log, true)),
			bystander(addTestProperty<TestProperty>(*object, "Bystander", false, &log, false)),
			beta(addTestProperty<TestProperty>(*object, "Beta", true, &log, true))
		{
			// Set after construction; a test may change them again before unpacking, as the
			// zero-read test does.
			alpha->valuesToRead = 2;
			beta->valuesToRead = 1;
		}

		// Reports the bytes no property consumed; when a property fails fatally the fire throws,
		// so bytesLeft keeps whatever the caller put there.
		void unpack(std::string const & bytes, size_t & bytesLeft)
		{
			MessageReader reader("CreateObject", bytes.data(), bytes.size());
			s_unpackBaselines.fire(*object, reader);
			bytesLeft = reader.getBytesRemaining();
		}

		Log log;
		std::shared_ptr<Object> object;
		std::shared_ptr<TestProperty> alpha;
		std::shared_ptr<TestProperty> bystander;
		std::shared_ptr<TestProperty> beta;
	};

	// Appends every write in order, so a test can compare the packed bytes as one string.
	class KeepingWriter : public MessageWriter
	{
	public:
		void write(void const * const data, size_t const count) override { bytes.append(static_cast<char const *>(data), count); }
		std::string bytes;
	};
}

using namespace PropertyBaselinesTestNamespace;

TEST(PropertyBaselines, withoutFencingThePropertiesReadTheirDataInSubscriptionOrder)
{
	Property::setBaselineFencing(false);
	TwoProperties fixture;
	std::string const bytes = BaselinesBuilder(false)
		.property("Alpha", WireBuilder().u32(11).u32(12).bytes())
		.property("Beta", WireBuilder().u32(21).bytes())
		.raw("tail")
		.bytes();
	size_t left = 0;
	fixture.unpack(bytes, left);

	EXPECT_EQ(fixture.log, (Log{"Alpha:unpack", "Beta:unpack"}));
	EXPECT_EQ(fixture.alpha->valuesRead, (std::vector<uint32>{11, 12}));
	EXPECT_EQ(fixture.beta->valuesRead, (std::vector<uint32>{21}));
	// Alpha's two values and Beta's one are read, and exactly the four bytes of "tail" stay
	// unread.
	EXPECT_EQ(left, 4u);
}

TEST(PropertyBaselines, withoutFencingPropertiesThatReadNothingConsumeNothing)
{
	Property::setBaselineFencing(false);
	TwoProperties fixture;
	fixture.alpha->valuesToRead = 0;
	fixture.beta->valuesToRead = 0;
	size_t left = 0;
	// No property reads, so all three bytes remain, yet each baseline property still gets its
	// unpack call.
	fixture.unpack("xyz", left);
	EXPECT_EQ(left, 3u);
	EXPECT_EQ(fixture.log, (Log{"Alpha:unpack", "Beta:unpack"}));
}

TEST(PropertyBaselines, withFencingEachPropertyTakesItsIdItsDataAndTheFence)
{
	Property::setBaselineFencing(true);
	TwoProperties fixture;

	// Alpha's part written out byte by byte: id, two values, fence.
	uint32_t const alphaId = BaselinesBuilder::propertyId("Alpha");
	// The id is written low byte first, one byte per shift of 8.
	std::string alphaPart;
	for (int shift = 0; shift < 32; shift += 8)
		alphaPart.push_back(static_cast<char>((alphaId >> shift) & 0xFFu));
	alphaPart += std::string("\x0B\x00\x00\x00\x0C\x00\x00\x00", 8);
	alphaPart += std::string("\x98\xBA\xDC\xFE", 4);
	// Checks that the hand-written part matches what the builder writes for Alpha with fencing on.
	EXPECT_EQ(alphaPart, BaselinesBuilder(true).property("Alpha", WireBuilder().u32(11).u32(12).bytes()).bytes());

	std::string const bytes = alphaPart + BaselinesBuilder(true).property("Beta", WireBuilder().u32(21).bytes()).bytes();
	// Alpha's part is 4 + 8 + 4 = 16 bytes and Beta's 4 + 4 + 4 = 12, so 28 in all.
	EXPECT_EQ(bytes.size(), (4u + 8u + 4u) + (4u + 4u + 4u));
	// Starts at 1, so the expectation of 0 shows unpack really set it.
	size_t left = 1;
	fixture.unpack(bytes, left);

	EXPECT_EQ(left, 0u);
	EXPECT_EQ(fixture.alpha->valuesRead, (std::vector<uint32>{11, 12}));
	EXPECT_EQ(fixture.beta->valuesRead, (std::vector<uint32>{21}));
}

TEST(PropertyBaselines, aWrongPropertyIdIsFatalBeforeThePropertyReads)
{
	ScopedThrowingErrorHandler errors;
	Property::setBaselineFencing(true);
	TwoProperties fixture;
	uint32_t const alphaId = BaselinesBuilder::propertyId("Alpha");
	// Beta's part carries id 0x12345678 in place of Beta's id, with the right fence.
	std::string const bytes = BaselinesBuilder(true)
		.property("Alpha", WireBuilder().u32(11).u32(12).bytes())
		.framedProperty(0x12345678u, WireBuilder().u32(21).bytes(), BaselinesBuilder::cms_endFence)
		.bytes();
	size_t left = 0;

	char expected[256];
	snprintf(expected, sizeof(expected), "Property::onUnpackBaselines:  Property id mismatch.  Expected (%x), but received (12345678).  Previously unpacked property was (%x)", BaselinesBuilder::propertyId("Beta"), alphaId);
	EXPECT_FATAL(fixture.unpack(bytes, left), expected);
	// Beta never logs an unpack, so the id is checked before the property reads.
	EXPECT_EQ(fixture.log, (Log{"Alpha:unpack"})) << "Beta must not have read";
	EXPECT_TRUE(fixture.beta->valuesRead.empty());
}

TEST(PropertyBaselines, aWrongFenceIsFatalAfterThePropertyRead)
{
	ScopedThrowingErrorHandler errors;
	Property::setBaselineFencing(true);
	TwoProperties fixture;
	// Alpha's framed data holds three values but Alpha reads two, so the fence is looked for where
	// 13 sits.
	std::string const bytes = BaselinesBuilder(true)
		.framedProperty(BaselinesBuilder::propertyId("Alpha"), WireBuilder().u32(11).u32(12).u32(13).bytes(), BaselinesBuilder::cms_endFence)
		.property("Beta", WireBuilder().u32(21).bytes())
		.bytes();
	size_t left = 0;

	char expected[256];
	snprintf(expected, sizeof(expected), "Property::onUnpackBaselines:  End fence not found for property id (%x).  This could indicate a mismatch in the baseline pack/unpack process.", BaselinesBuilder::propertyId("Alpha"));
	EXPECT_FATAL(fixture.unpack(bytes, left), expected);
	EXPECT_EQ(fixture.log, (Log{"Alpha:unpack"}));
	EXPECT_EQ(fixture.alpha->valuesRead, (std::vector<uint32>{11, 12}));
}

TEST(PropertyBaselines, truncatedFencedBaselinesFailOnTheIdNotPastTheEnd)
{
	ScopedThrowingErrorHandler errors;
	Property::setBaselineFencing(true);
	TwoProperties fixture;
	std::string const bytes = BaselinesBuilder(true).property("Alpha", WireBuilder().u32(11).u32(12).bytes()).bytes();
	size_t left = 0;
	// Only Alpha's part is present; the expectation is that Beta's missing id reads as zero and
	// the id check reports it.
	EXPECT_FATAL(fixture.unpack(bytes, left), "but received (0)");
	EXPECT_EQ(fixture.log, (Log{"Alpha:unpack"}));
}

// The bystander has values to write but no baseline state, so 99 never appears and only 11, 12 and
// 21 are packed, in order.
TEST(PropertyBaselines, packingCallsEachPropertyAndWritesNoFraming)
{
	// Even with fencing on, packing writes each property's data and nothing around it.
	Property::setBaselineFencing(true);
	TwoProperties fixture;
	fixture.alpha->valuesToWrite = {11, 12};
	fixture.bystander->valuesToWrite = {99};
	fixture.beta->valuesToWrite = {21};
	KeepingWriter writer;
	s_packBaselines.fire(*fixture.object, writer);
	EXPECT_EQ(fixture.log, (Log{"Alpha:pack", "Beta:pack"}));
	EXPECT_EQ(writer.bytes, WireBuilder().u32(11).u32(12).u32(21).bytes());
}

TEST(PropertyBaselines, propertiesLeaveTheEventsWhenTheyGo)
{
	Property::setBaselineFencing(false);
	TwoProperties fixture;
	fixture.object->removeProperty(fixture.alpha);
	fixture.alpha.reset();
	size_t left = 0;
	// With Alpha gone only Beta is reached, and its one value takes all four bytes.
	fixture.unpack(WireBuilder().u32(21).bytes(), left);
	EXPECT_EQ(fixture.log, (Log{"Beta:unpack"}));
	EXPECT_EQ(left, 0u);
}

TEST(PropertyBaselines, theObjectSystemsRemovalTurnsTheFramingOffForTheNextSession)
{
	ScopedThrowingErrorHandler errors;
	TestDataKit kit;
	kit.installEngine();
	Property::setBaselineFencing(true);
	SetupSharedEngine::remove();
	// Fencing set true before removal reads false afterwards, so a later session starts unfenced.
	EXPECT_FALSE(Property::getBaselineFencing());
}
