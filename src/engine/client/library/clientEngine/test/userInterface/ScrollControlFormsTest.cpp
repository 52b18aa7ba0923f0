/*
 * Builds list ("LUIC"), scrollable pane ("SPUC") and wheel ("WUIC") forms by hand as IFF bytes and
 * loads them through an in-memory reader. It checks each getter and compares what save writes with
 * the bytes that were read. The scoped error handler turns fatal reports into FatalReport
 * exceptions, which the unknown-version test catches. Versions are four-digit strings, so
 * comparing them as strings orders them as numbers.
 */
#include "shared/data/DataFileReadInterface.h"
#include "shared/userInterface/ListUiControl.h"
#include "shared/userInterface/ScrollablePaneUiControl.h"
#include "shared/userInterface/UiImage.h"
#include "shared/userInterface/WheelUiControl.h"

#include "testSupport/DataFileBuilder.h"
#include "testSupport/DataFileBuilderWriter.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The kinds' own forms, laid out by hand, read, and written back byte for byte.
namespace ScrollControlFormsTestNamespace
{
	std::shared_ptr<DataFileReadInterface> open(std::string const & bytes)
	{
		return DataFileReadInterface::openFromMemory("test/control.iff", bytes.data(), static_cast<int32>(bytes.size()));
	}

	// A label image: FORM "IMAG", FORM "0009", CHUNK "LABE" with the label.
	void labelImage(DataFileBuilder & tree, std::string const & label)
	{
		tree.form("IMAG").form("0009").chunk("LABE").str(label).end().end().end();
	}

	DataFileBuilder listForm(std::string const & version, bool const withStates)
	{
		DataFileBuilder tree;
		tree.form("LUIC").form(version).chunk("DATA").i8(1);
		// "0002" and later add the clip flag after the first byte.
		if (version >= "0002")
			tree.i8(1);
		// Only "0004" holds the proportional background flag.
		if (version == "0004")
			tree.i8(1);
		// Item size 120 × 30 and the three labels follow in every version, and the DATA chunk ends
		// here.
		tree.i32(120).i32(30).str("test|rows").str("test|selected").str("test|pick_").end();
		if (withStates)
			tree.chunk("AFST").str("tab").i32(2).str("mode").i32(1).end();
		// "0003" and later end with the underscroll and overscroll label images.
		if (version >= "0003")
		{
			labelImage(tree, "test|under");
			labelImage(tree, "test|over");
		}
		tree.end().end();
		return tree;
	}

	std::string writtenBytes(UiControl const & control)
	{
		DataFileBuilderWriter writer;
		control.save(writer);
		// Returns the written tree as IFF bytes, for comparison with the input.
		return writer.getTree().toIff();
	}

	std::vector<std::string> affectedStates(UiControl const & control)
	{
		UiControl::AffectedStates states;
		// Keeps only each state's name, in the order collected.
		control.collectAffectedStates(states);
		std::vector<std::string> result;
		for (UiControl::AffectedState const & state : states)
			result.push_back(state.state.getStdString());
		return result;
	}

	class ScrollControlFormsTest : public ::testing::Test
	{
	protected:
		ScopedThrowingErrorHandler m_errors;
	};
}

using namespace ScrollControlFormsTestNamespace;

TEST_F(ScrollControlFormsTest, everyListVersionReadsItsFieldsAndTheNewestIsWrittenBack)
{
	for (std::string const version : {"0000", "0001", "0002", "0003", "0004"})
	{
		// "0000" is built without states, and every later version with them.
		bool const withStates = version != "0000";
		ListUiControl list;
		list.load(*open(listForm(version, withStates).toIff()));
		EXPECT_TRUE(list.isVertical()) << version;
		EXPECT_EQ(list.getClipChildren(), version >= "0002") << version;
		EXPECT_EQ(list.getBackgroundScaleProportional(), version == "0004") << version;
		EXPECT_EQ(list.getItemWidth(), 120) << version;
		EXPECT_EQ(list.getItemHeight(), 30) << version;
		EXPECT_EQ(list.getNumberOfItemsLabel().getStdString(), "test|rows") << version;
		EXPECT_EQ(list.getSelectedItemLabel().getStdString(), "test|selected") << version;
		EXPECT_EQ(list.getEventNamePrefix().getStdString(), "test|pick_") << version;
		EXPECT_EQ(affectedStates(list), withStates ? std::vector<std::string>({"tab", "mode"}) : std::vector<std::string>()) << version;
		// Older versions still have both images, with empty labels.
		EXPECT_EQ(list.getUnderscrollImage()->getLabel().getStdString(), version >= "0003" ? "test|under" : "") << version;
		EXPECT_EQ(list.getOverscrollImage()->getLabel().getStdString(), version >= "0003" ? "test|over" : "") << version;
	}

	// Version "0004" with its chunk of states comes back byte for byte; without states there is no chunk.
	ListUiControl full;
	full.load(*open(listForm("0004", true).toIff()));
	EXPECT_EQ(writtenBytes(full), listForm("0004", true).toIff());
	ListUiControl bare;
	bare.load(*open(listForm("0004", false).toIff()));
	// Without states, the written form has no AFST chunk, so the bytes again match the input.
	EXPECT_EQ(writtenBytes(bare), listForm("0004", false).toIff());
	// "0001" to "0004" may leave the states out.
	ListUiControl old;
	old.load(*open(listForm("0002", false).toIff()));
	EXPECT_TRUE(affectedStates(old).empty());
}

TEST_F(ScrollControlFormsTest, thePaneAndTheWheelReadTheirFormsAndWriteTheNewest)
{
	DataFileBuilder pane;
	// Clip flag, proportional flag, then scroll width and height; a negative height is kept as
	// read.
	pane.form("SPUC").form("0000").chunk("DATA").i8(1).i8(0).i32(500).i32(-7).end().end().end();
	ScrollablePaneUiControl paneControl;
	paneControl.load(*open(pane.toIff()));
	EXPECT_TRUE(paneControl.getClipChildren());
	EXPECT_FALSE(paneControl.getScaleScrollWidthProportional());
	EXPECT_EQ(paneControl.getScrollWidth(), 500);
	EXPECT_EQ(paneControl.getScrollHeight(), -7);
	// "0000" is the pane's newest form, so it is written back unchanged.
	EXPECT_EQ(writtenBytes(paneControl), pane.toIff());

	DataFileBuilder wheel;
	// Number-of-items label, event prefix, clip flag and background size.
	wheel.form("WUIC").form("0001").chunk("DATA").str("test|items").str("test|pick:").i8(1).i32(60).i32(40).end().end().end();
	WheelUiControl wheelControl;
	wheelControl.load(*open(wheel.toIff()));
	EXPECT_EQ(wheelControl.getNumberOfItemsLabel().getStdString(), "test|items");
	EXPECT_EQ(wheelControl.getEventNamePrefix().getStdString(), "test|pick:");
	EXPECT_TRUE(wheelControl.getClipChildren());
	EXPECT_EQ(wheelControl.getBackgroundWidth(), 60);
	EXPECT_EQ(wheelControl.getBackgroundHeight(), 40);
	EXPECT_EQ(writtenBytes(wheelControl), wheel.toIff());

	// "0000" holds an ignored integer where "0001" holds the clip flag.
	DataFileBuilder oldWheel;
	// In "0000" the third field is an integer that is skipped, and the clip flag stays off.
	oldWheel.form("WUIC").form("0000").chunk("DATA").str("test|items").str("test|pick:").i32(12345).i32(60).i32(40).end().end().end();
	WheelUiControl oldControl;
	oldControl.load(*open(oldWheel.toIff()));
	EXPECT_FALSE(oldControl.getClipChildren());
	EXPECT_EQ(oldControl.getBackgroundWidth(), 60);
	EXPECT_EQ(oldControl.getBackgroundHeight(), 40);
}

TEST_F(ScrollControlFormsTest, anUnknownVersionIsReported)
{
	ListUiControl list;
	ScrollablePaneUiControl pane;
	WheelUiControl wheel;
	struct Case
	{
		char const * tag;
		char const * version;
		std::function<void(DataFileReadInterface &)> load;
	};
	Case const cases[] = {
		{"LUIC", "0005", [&](DataFileReadInterface & reader) { list.load(reader); }},
		{"SPUC", "0001", [&](DataFileReadInterface & reader) { pane.load(reader); }},
		{"WUIC", "0002", [&](DataFileReadInterface & reader) { wheel.load(reader); }},
	};
	for (Case const & c : cases)
	{
		DataFileBuilder tree;
		// A DATA chunk with one integer is enough, because the load must stop at the version tag.
		tree.form(c.tag).form(c.version).chunk("DATA").i32(0).end().end().end();
		std::shared_ptr<DataFileReadInterface> const reader = open(tree.toIff());
		try
		{
			c.load(*reader);
			// Reached only if the load raised no fatal report.
			ADD_FAILURE() << c.tag << " " << c.version << " was read";
		}
		catch (FatalReport const & report)
		{
			EXPECT_NE(report.text.find("unknown version tag"), std::string::npos) << report.text;
		}
	}
}
