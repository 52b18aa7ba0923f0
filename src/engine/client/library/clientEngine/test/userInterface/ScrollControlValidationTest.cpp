/*
 * Checks that validate on the list and wheel controls warns about labels that the loaded parameter
 * tables lack, and that the list also warns about a header child away from 0,0. SetUp declares two
 * integer labels and one event label for the "shop" domain and loads them. Each test then sets
 * labels, validates against the page and domain, and counts matching warnings in m_errors.
 * Warnings build up over a test, so the clean calls come first and prove there are none before the
 * bad labels are set.
 */
#include "shared/userInterface/ListUiControl.h"
#include "shared/userInterface/WheelUiControl.h"

#include "ScrollTestKit.h"
#include "UiTestKit.h"

#include <gtest/gtest.h>

#include <memory>

namespace ScrollControlValidationTestNamespace
{
	// The domain "shop" may use labels beginning with "shop|".
	class ScrollControlValidationTest : public UiTestKit::Fixture
	{
	protected:
		void SetUp() override
		{
			UiTestKit::ParameterLabels labels;
			labels.integers = {"shop|count", "shop|selected"};
			labels.events = {"shop|buy_"};
			writeTables(labels, {{"shop", "shop|"}});
			installAndLoad();
		}

		CrcString const m_page{"ui/shop.uip"};
		CrcString const m_domain{"shop"};
	};
}

using namespace ScrollControlValidationTestNamespace;

TEST_F(ScrollControlValidationTest, theListWarnsAboutUnknownLabelsAndAMisplacedHeaderOrFooter)
{
	std::shared_ptr<ListUiControl> const list = std::make_shared<ListUiControl>();
	list->setLabels(CrcString("shop|count"), CrcString("shop|selected"), CrcString("shop|buy_"));
	list->validate(m_page, m_domain);
	// An empty event label passes as well: the empty-warnings check below covers both validate
	// calls.
	list->setLabels(CrcString("shop|count"), CrcString("shop|selected"), CrcString());
	list->validate(m_page, m_domain);
	EXPECT_TRUE(m_errors.warnings().empty());

	std::string log;
	std::shared_ptr<ScrollTestKit::ProbeControl> const header = std::make_shared<ScrollTestKit::ProbeControl>("header", log);
	// The first child, moved to (5, 0), draws the header warning; the second is left where it was
	// made and draws no footer warning.
	header->setOffset(5, 0);
	UiControl::addChild(list, header);
	UiControl::addChild(list, std::make_shared<ScrollTestKit::ProbeControl>("footer", log));
	// All three labels are absent from the tables, "inventory|selected" included although
	// "shop|selected" is declared, and each draws exactly one warning.
	list->setLabels(CrcString("shop|unknown"), CrcString("inventory|selected"), CrcString("shop|sell_"));
	list->validate(m_page, m_domain);
	EXPECT_EQ(m_errors.countWarningsContaining("ListUiControl::validate(ui/shop.uip): 'ListUiControl' uses unknown integer parameter 'shop|unknown'"), 1u);
	EXPECT_EQ(m_errors.countWarningsContaining("ListUiControl::validate(ui/shop.uip): 'ListUiControl' uses unknown integer parameter 'inventory|selected'"), 1u);
	EXPECT_EQ(m_errors.countWarningsContaining("ListUiControl::validate(ui/shop.uip): 'ListUiControl' uses unknown event 'shop|sell_'"), 1u);
	EXPECT_EQ(m_errors.countWarningsContaining("header element should be at 0,0"), 1u);
	EXPECT_EQ(m_errors.countWarningsContaining("footer element should be at 0,0"), 0u);
}

TEST_F(ScrollControlValidationTest, theWheelWarnsAboutUnknownLabels)
{
	WheelUiControl wheel;
	wheel.setLabels(CrcString("shop|count"), CrcString("shop|buy_"));
	wheel.validate(m_page, m_domain);
	EXPECT_TRUE(m_errors.warnings().empty());

	// For the wheel likewise, "shop|none" is not a declared integer and "shop|sell_" is not the
	// declared event, so each draws one warning.
	wheel.setLabels(CrcString("shop|none"), CrcString("shop|sell_"));
	wheel.validate(m_page, m_domain);
	EXPECT_EQ(m_errors.countWarningsContaining("WheelUiControl::validate(ui/shop.uip): 'WheelUiControl' uses unknown integer parameter 'shop|none'"), 1u);
	EXPECT_EQ(m_errors.countWarningsContaining("WheelUiControl::validate(ui/shop.uip): 'WheelUiControl' uses unknown event 'shop|sell_'"), 1u);
}
