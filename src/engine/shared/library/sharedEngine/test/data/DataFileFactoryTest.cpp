/*
 * Tests a factory that maps a form tag to a create function. create looks at the reader's current
 * tag, calls the function bound to it and returns that function's shared result, and the function
 * enters and leaves the whole form itself. SetUp installs a config whose logCreate key makes each
 * factory register a debug flag named after it, and TearDown runs the exit chain between tests.
 * Binding mistakes and unbound tags are checked through EXPECT_FATAL.
 */
#include "DataFileTestHelpers.h"

#include "shared/core/CallChain.h"
#include "shared/core/ConfigFile.h"
#include "shared/core/DebugFlags.h"
#include "shared/data/DataFileFactory.h"

#include "testSupport/DataFileBuilder.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

using namespace DataFileTestHelpers;

namespace DataFileFactoryTestNamespace
{
	struct Shape
	{
		explicit Shape(int32 size) : size(size) {}
		int32 size;
	};

	// Consumes the entire BOXE form, entering and exiting in nested order, so the reader is left
	// on whatever block follows the form.
	std::shared_ptr<Shape> createBox(DataFileReadInterface & reader)
	{
		reader.enterForm(makeTag("BOXE"));
		reader.enterChunk(makeTag("DATA"));
		std::shared_ptr<Shape> const shape = std::make_shared<Shape>(reader.readInt32());
		reader.exitChunk();
		reader.exitForm();
		return shape;
	}

	class DataFileFactoryTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			ConfigFile::install(nullptr, nullptr, "[SharedEngine/DataFileFactory]\nlogCreate=1\n");
			DebugFlags::install();
		}

		void TearDown() override
		{
			ExitChain::run();
		}

		ScopedThrowingErrorHandler m_errors;
	};
}

using namespace DataFileFactoryTestNamespace;

TEST_F(DataFileFactoryTest, createsByTheCurrentTagAndSkipsUnboundForms)
{
	DataFileFactory<Shape> factory("ExtentFactory", 0);
	ASSERT_EQ(DebugFlags::getNumberOfFlags(), 1);
	EXPECT_EQ(DebugFlags::getFlagName(0), "SharedEngine/DataFileFactory/logCreate/ExtentFactory");
	EXPECT_TRUE(DebugFlags::getFlagValue(0));
	factory.bind(makeTag("BOXE"), createBox);

	DataFileBuilder tree;
	tree.form("LIST")
		.form("SPHR").chunk("DATA").f32(1.0f).end().end()
		.form("BOXE").chunk("DATA").i32(7).end().end()
	.end();
	// Each pass reads the same tree from the IFF layout and then the XML layout, so skipping and
	// creating are checked in each encoding.
	for (std::string const & bytes : {tree.toIff(), tree.toXml()})
	{
		std::shared_ptr<DataFileReadInterface> const reader = open(bytes);
		reader->enterForm(makeTag("LIST"));
		// SPHR has no binding, so create returns null and still moves past that form, which is why
		// BOXE is the current tag next.
		EXPECT_EQ(factory.create(*reader), nullptr);
		EXPECT_EQ(reader->getCurrentTag(), makeTag("BOXE"));
		std::shared_ptr<Shape> const box = factory.create(*reader);
		ASSERT_NE(box, nullptr);
		EXPECT_EQ(box->size, 7);
		EXPECT_TRUE(reader->isAtEndOfForm());
	}
}

TEST_F(DataFileFactoryTest, bindingMistakesAndUnknownTagsAreFatal)
{
	{
		// Unlike the first test, this factory is built with 1 instead of 0, and create on the
		// unbound SPHR form is fatal instead of yielding null.
		DataFileFactory<Shape> factory("ExtentFactory", 1);
		factory.bind(makeTag("BOXE"), createBox);
		EXPECT_FATAL(factory.bind(makeTag("BOXE"), createBox), "ExtentFactory: Tag BOXE is already bound");
		EXPECT_FATAL(factory.bind(makeTag("SPHR"), nullptr), "createFunction is null");
		EXPECT_FATAL(factory.unbind(makeTag("SPHR")), "ExtentFactory: Tag SPHR is not bound");

		DataFileBuilder tree;
		tree.form("SPHR").end();
		std::shared_ptr<DataFileReadInterface> const reader = open(tree.toIff(), "extent/ball.iff");
		EXPECT_FATAL(factory.create(*reader), "ExtentFactory: found file extent/ball.iff with unknown tag binding SPHR");

		factory.unbind(makeTag("BOXE"));
		EXPECT_FALSE(factory.isBound(makeTag("BOXE")));
	}
	// The factory's debug flag goes with it.
	EXPECT_EQ(DebugFlags::getNumberOfFlags(), 0);
}
