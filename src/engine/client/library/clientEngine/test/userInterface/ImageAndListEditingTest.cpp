/*
 * Tests that an image control and a list control come out of an edit with the same form they went
 * in with. The fixture installs both control kinds on top of the common kit; each test builds a
 * control's form from bytes, creates the control and compares the forms from editedForm.
 */
#include "UiControlKindsTestKit.h"

#include "clientTestSupport/UiPageTestKit.h"
#include "shared/userInterface/ImageUiControl.h"
#include "shared/userInterface/ListUiControl.h"
#include "shared/userInterface/UiImage.h"
#include "starterDataKit/TextureKitFiles.h"

using namespace UiControlKindsTestKit;

namespace ImageAndListEditingTestNamespace
{
	class ImageAndListEditingTest : public Fixture
	{
	protected:
		void SetUp() override
		{
			// The base fixture runs first, so the two installs are made on a set-up kit.
			Fixture::SetUp();
			ImageUiControl::install();
			ListUiControl::install();
		}
	};

}

using namespace ImageAndListEditingTestNamespace;

TEST_F(ImageAndListEditingTest, editingAnImageControlKeepsItsRotationAndItsImage)
{
	DataFileBuilder tree;
	// An image-kind form with a rotation, so the comparison shows that the rotation survives the
	// edit.
	UiPageTestKit::imageKindForm(tree, TextureKitFiles::cms_defaultDdsName, 0xff00ff00u, 90.0f);
	openCommon(tree, "image", 0, 0, 16, 16);
	closeCommon(tree);
	std::shared_ptr<ImageUiControl> const control = create<ImageUiControl>(tree);
	ASSERT_NE(control, nullptr);

	// The first form is the one before the edit and the second the one after, and they must match.
	std::pair<std::string, std::string> const forms = editedForm(*control);
	EXPECT_EQ(forms.first, forms.second);
}

TEST_F(ImageAndListEditingTest, editingAListKeepsItsUnderscrollAndOverscrollImages)
{
	DataFileBuilder tree;
	tree.form("LUIC").form("0004").chunk("DATA").i8(1).i8(1).i8(0).i32(120).i32(30).str("").str("").str("").end();
	// The two texture images after the list data are the underscroll and overscroll images, given
	// different colours so that a swap between them would change the form.
	textureImage(tree, TextureKitFiles::cms_defaultDdsName, 0xff0000ffu);
	textureImage(tree, TextureKitFiles::cms_defaultDdsName, 0xffff0000u);
	tree.end().end();
	openCommon(tree, "list", 0, 0, 120, 90);
	closeCommon(tree);
	std::shared_ptr<ListUiControl> const list = create<ListUiControl>(tree);
	ASSERT_NE(list, nullptr);

	std::pair<std::string, std::string> const forms = editedForm(*list);
	EXPECT_EQ(forms.first, forms.second);
}
