/*
 * Tests TaggedFolderUiControl, read from a TFLC form whose 0000 chunk holds only the tag string,
 * with two recording children each covering half of the folder. The folder renders its children
 * and passes them events itself, and it always hands them the caller's suffix followed by the tag.
 * The tests also cover which touches are followed, the warnings of an empty tag and of no
 * children, the saved form, and editing.
 */
#include "UiControlKindsTestKit.h"

#include "shared/userInterface/TaggedFolderUiControl.h"

using namespace UiControlKindsTestKit;

namespace TaggedFolderUiControlTestNamespace
{
	// A folder at (10, 20), 100 × 50, with the tag, and two recording children: "left" over
	// its left half and "right" over its right half (page rectangles (10, 20)-(60, 70) and
	// (60, 20)-(110, 70)).
	class TaggedFolderUiControlTest : public Fixture
	{
	protected:
		void SetUp() override
		{
			Fixture::SetUp();
			TaggedFolderUiControl::install();
		}

		std::shared_ptr<TaggedFolderUiControl> makeFolder(std::string const & tag)
		{
			DataFileBuilder tree;
			// The chunk's name is the version tag; only 0000 is read, and 0001 is fatal further
			// below.
			tree.form("TFLC").chunk("0000").str(tag).end().end();
			openCommon(tree, "folder", 10, 20, 100, 50);
			closeCommon(tree);
			std::shared_ptr<TaggedFolderUiControl> const folder = create<TaggedFolderUiControl>(tree);
			// Offsets 0 and 50 put the left child over x 10-60 and the right child over x 60-110
			// of the page.
			left = addChild(folder, "left", 0);
			right = addChild(folder, "right", 50);
			return folder;
		}

		std::shared_ptr<RecordingUiControl> addChild(std::shared_ptr<TaggedFolderUiControl> const & folder, char const * const name, int32 const x)
		{
			std::shared_ptr<RecordingUiControl> const child = std::make_shared<RecordingUiControl>(name, log);
			child->setOffset(x, 0);
			child->setSize(50, 50);
			UiControl::addChild(folder, child);
			return child;
		}

		// Shared by both children; draws append "name@x,y[suffix] " and events append
		// "name:kind[suffix] ".
		std::string log;
		std::shared_ptr<RecordingUiControl> left;
		std::shared_ptr<RecordingUiControl> right;
	};
}

using namespace TaggedFolderUiControlTestNamespace;

TEST_F(TaggedFolderUiControlTest, childrenAreDrawnAndAskedWithTheSuffixFollowedByTheTag)
{
	std::shared_ptr<TaggedFolderUiControl> const folder = makeFolder("head");
	EXPECT_EQ(folder->getFolderTag(), "head");
	// False: the folder itself, not its base class, renders its children and passes them events.
	EXPECT_FALSE(folder->childrenHandledByBase());

	// Inside a list row whose suffix is 3; the children sit at the folder's corner.
	folder->renderTree(uiRenderer, parameterInterface, "3", Vector2d(1.0f, 2.0f));
	// The render offset (1, 2) is added to the children's page positions, so (10, 20) becomes (11,
	// 22); the suffix "3" and the tag "head" give "3head".
	EXPECT_EQ(log, "left@11,22[3head] right@61,22[3head] ");

	log.clear();
	EXPECT_FALSE(dispatch(*folder, update(0.1f), "3"));
	// The update reaches the children in reverse order, right before left, and no child handles
	// it.
	EXPECT_EQ(log, "right:2[3head] left:2[3head] ");
}

TEST_F(TaggedFolderUiControlTest, anEmptyTagLeavesTheSuffixAndWarnsAtValidation)
{
	std::shared_ptr<TaggedFolderUiControl> const folder = makeFolder("");
	folder->renderTree(uiRenderer, parameterInterface, "7", Vector2d());
	// With an empty tag the suffix passes through unchanged.
	EXPECT_EQ(log, "left@10,20[7] right@60,20[7] ");

	folder->validateTree(CrcString("ui/test.uip"), CrcString("hud"));
	EXPECT_TRUE(errors.hasWarningContaining("TaggedFolderUiControl::validate(ui/test.uip): 'folder' does not specify a tag"));
	// The folder has children, so only the tag is warned of.
	EXPECT_FALSE(errors.hasWarningContaining("contains no children"));

	DataFileBuilder bare;
	bare.form("TFLC").chunk("0000").str("").end().end();
	create<TaggedFolderUiControl>(bare)->validateTree(CrcString("ui/test.uip"), CrcString("hud"));
	EXPECT_TRUE(errors.hasWarningContaining("TaggedFolderUiControl::validate(ui/test.uip): 'TaggedFolderUiControl' contains no children"));
	// Two tag warnings because errors were not cleared between the two validations.
	EXPECT_EQ(errors.countWarningsContaining("does not specify a tag"), 2u);
}

TEST_F(TaggedFolderUiControlTest, onlyTheTouchAChildTookAsItBeganIsFollowed)
{
	std::shared_ptr<TaggedFolderUiControl> const folder = makeFolder("x");
	// Only the right child takes touches; the left one takes none.
	right->takes = {WindowEvent::K_touchBegan, WindowEvent::K_touchMoved, WindowEvent::K_touchEnded};

	// Touch 1 begins where no child takes it: its moves and its end reach nobody.
	EXPECT_FALSE(dispatch(*folder, touch(WindowEvent::K_touchBegan, 1, 20, 30)));
	// The log is cleared after the begin so that the check below covers only the move and the end.
	log.clear();
	EXPECT_FALSE(dispatch(*folder, touch(WindowEvent::K_touchMoved, 1, 80, 30)));
	EXPECT_FALSE(dispatch(*folder, touch(WindowEvent::K_touchEnded, 1, 80, 30)));
	EXPECT_EQ(log, "");

	// Touch 2 is taken by the right child; touch 3, begun on it too, takes over the tracking.
	EXPECT_TRUE(dispatch(*folder, touch(WindowEvent::K_touchBegan, 2, 80, 30)));
	EXPECT_TRUE(dispatch(*folder, touch(WindowEvent::K_touchMoved, 2, 81, 30)));
	// One entry per event the right child got: touch 2's begin and move, then touch 3's begin.
	EXPECT_TRUE(dispatch(*folder, touch(WindowEvent::K_touchBegan, 3, 90, 30)));
	EXPECT_EQ(log, "right:9[x] right:11[x] right:9[x] ");
	log.clear();
	// Touch 3 now holds the tracking, so touch 2's end reaches nobody and is not handled.
	EXPECT_FALSE(dispatch(*folder, touch(WindowEvent::K_touchEnded, 2, 81, 30)));
	EXPECT_EQ(log, "");
	EXPECT_TRUE(dispatch(*folder, touch(WindowEvent::K_touchEnded, 3, 90, 30)));
	EXPECT_EQ(log, "right:10[x] ");

	// After its end the touch is forgotten.
	log.clear();
	// Touch 3 ended above, so this move is unhandled and reaches no child.
	EXPECT_FALSE(dispatch(*folder, touch(WindowEvent::K_touchMoved, 3, 90, 30)));
	EXPECT_EQ(log, "");
}

TEST_F(TaggedFolderUiControlTest, theTagIsSavedAndReadBackAndAnotherVersionIsFatal)
{
	std::shared_ptr<TaggedFolderUiControl> const folder = makeFolder("head");
	std::shared_ptr<TaggedFolderUiControl> const copy = roundTrip<TaggedFolderUiControl>(*folder);
	EXPECT_EQ(copy->getFolderTag(), "head");
	EXPECT_EQ(copy->getName(), CrcString("folder"));

	DataFileBuilder tree;
	tree.form("TFLC").chunk("0001").str("head").end().end();
	EXPECT_FATAL(create<TaggedFolderUiControl>(tree), "unknown version tag 0001");
}

TEST_F(TaggedFolderUiControlTest, editingKeepsTheTag)
{
	// Equal forms mean the tag survives encoding for the editor and decoding back.
	std::pair<std::string, std::string> const forms = editedForm(*makeFolder("head"));
	EXPECT_EQ(forms.first, forms.second);
}
