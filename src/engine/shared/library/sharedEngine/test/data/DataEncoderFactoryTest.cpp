// The encoder factory: a bound tag creates from the encoder; binding an empty function or a
// tag twice, unbinding an unbound tag and creating an unbound tag are fatal (or empty, when
// the factory does not report unknown tags).
#include "shared/data/DataEncoder.h"
#include "shared/data/DataEncoderFactory.h"

#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

namespace DataEncoderFactoryTestNamespace
{
	struct Marker
	{
		int value = 0;
	};

	std::shared_ptr<Marker> createMarker(DataEncoder const & encoder)
	{
		std::shared_ptr<Marker> const marker = std::make_shared<Marker>();
		encoder.getInteger("value", marker->value);
		return marker;
	}
}

using namespace DataEncoderFactoryTestNamespace;

TEST(DataEncoderFactoryTest, aBoundTagCreatesFromTheEncoderAndMisuseIsFatal)
{
	ScopedThrowingErrorHandler errors;
	DataEncoderFactory<Marker> factory("MarkerFactory", true);
	Tag const tag = makeTag("MARK");
	factory.bind(tag, createMarker);
	EXPECT_TRUE(factory.isBound(tag));

	DataEncoder encoder;
	encoder.setInteger("value", 7);
	std::shared_ptr<Marker> const marker = factory.create(tag, encoder);
	ASSERT_TRUE(marker);
	EXPECT_EQ(marker->value, 7);

	EXPECT_FATAL(factory.bind(makeTag("NULL"), nullptr), "createFunction is null");
	EXPECT_FATAL(factory.bind(tag, createMarker), "MarkerFactory: Tag MARK is already bound");
	EXPECT_FATAL(factory.unbind(makeTag("NONE")), "MarkerFactory: Tag NONE is not bound");
	EXPECT_FATAL(factory.create(makeTag("NONE"), encoder), "MarkerFactory: unknown tag binding NONE");

	factory.unbind(tag);
	EXPECT_FALSE(factory.isBound(tag));
	DataEncoderFactory<Marker> const quiet("QuietFactory", false);
	EXPECT_FALSE(quiet.create(tag, encoder));
}
