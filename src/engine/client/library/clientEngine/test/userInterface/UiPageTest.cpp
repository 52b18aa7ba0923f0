#include "shared/userInterface/BoundaryUiControl.h"
#include "shared/userInterface/UiControl.h"
#include "shared/userInterface/UiPage.h"

#include "clientTestSupport/UiPageTestKit.h"

#include <gtest/gtest.h>

using namespace UiPageTestKit;

namespace
{
	class UiPageTest : public UiPageFixture
	{
	};
}

TEST_F(UiPageTest, aPageOfNestedControlsLoadsAsItsTree)
{
	DataFileBuilder tree;
	openPage(tree, 480, 320, "inventory");
	emptyKindForm(tree, "FLDC");
	openCommon(tree, Common("Bag").at(5, 6).size(100, 50));
	emptyKindForm(tree, "BNDC");
	openCommon(tree, Common("Slot").at(1, 2));
	closeCommon(tree);
	closeCommon(tree);
	closePage(tree);

	for (bool const xml : {true, false})
	{
		std::shared_ptr<UiPage> const page = load(xml ? "ui/nested.uip" : "ui/nested_iff.uip", tree, xml);
		ASSERT_EQ(1u, page->getControls().size());
		std::shared_ptr<UiControl> const slot = page->findControl(CrcString("Slot"));
		ASSERT_TRUE(slot);
		EXPECT_EQ("Root/Bag/Slot", slot->getPath());
		EXPECT_EQ(IntRectangle(6, 8, 16, 18), slot->getPageRectangle());
		EXPECT_EQ(CrcString("inventory"), page->getDomain());
	}
}
