/*
 * Alert table files are built from AlertRow records, loaded, and drawn from with getNextAlert for
 * one fixed account and one player object. The fixture answers that player's level query from
 * m_level, so a test raises it to let alerts with a higher level requirement through. Each
 * returned alert is marked as activated for the account under its name, and later calls skip
 * marked names, even after a restart. The tests also cover the defaults older record versions give
 * their missing fields, a reload that replaces the table while held alerts stay valid, and the
 * fatal errors for bad versions and a missing file.
 */
#include "shared/core/AlertTable.h"

#include "shared/core/ProjectInitializeChain.h"
#include "shared/game/SessionEvents.h"

#include "WindowTestKit.h"

#include "shared/icon/Icon.h"
#include "shared/icon/IconList.h"
#include "shared/imageAtlas/ImageAtlasList.h"
#include "shared/object/Object.h"

#include "testSupport/DataFileBuilder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace WindowTestKit;

namespace AlertTableTestNamespace
{
	// Every test reads and marks alerts for this one account; the activation flag is checked per
	// account and alert name.
	UniqueId const cs_account("00000000-0000-0000-0000-0000000000a1");

	// One alert record as makeAlertTable writes it; version picks the trailing fields, so partner
	// is written only for 0001 and 0002 and level only for 0002.
	struct AlertRow
	{
		char const * name;
		char const * version;
		char const * uiPage;
		char const * icon;
		char const * actionEvent;
		char const * partner;
		int32 level;
	};

	// Writes ATBL/0000 holding one ALRT form per row: a DATA chunk with the name, then a LERT form
	// whose chunk is named by the version. The strings run page, icon, button "OK", title "Title
	// <name>", text "Text" and action event, so row "sale" gets the title "Title sale".
	std::string makeAlertTable(std::vector<AlertRow> const & rows)
	{
		DataFileBuilder tree;
		tree.form("ATBL").form("0000");
		for (AlertRow const & row : rows)
		{
			tree.form("ALRT").chunk("DATA").str(row.name).end();
			tree.form("LERT").chunk(row.version).str(row.uiPage).str(row.icon).str("OK").str(std::string("Title ") + row.name).str("Text").str(row.actionEvent);
			if (std::string(row.version) != "0000")
				tree.str(row.partner);
			if (std::string(row.version) == "0002")
				tree.i32(row.level);
			// Closes the version chunk, the LERT form and the ALRT form, in that order.
			tree.end().end().end();
		}
		tree.end().end();
		return tree.toIff();
	}

	class AlertTableTest : public WindowFixture
	{
	protected:
		void SetUp() override
		{
			WindowFixture::SetUp();
			AlertTable::install();
			m_player = std::make_shared<Object>();
			// The table's level check on this player is answered by answerLevel, so m_level is the
			// player's level in every getNextAlert call.
			GetLevelQuery::get().subscribe(*m_player, this, &AlertTableTest::answerLevel);
		}

		void TearDown() override
		{
			m_player.reset();
			WindowFixture::TearDown();
		}

		void load(std::vector<AlertRow> const & rows)
		{
			// Written under the table's own file name, so AlertTable::load reads exactly these
			// rows.
			m_kit.writeFile(AlertTable::cms_fileName, makeAlertTable(rows));
			AlertTable::load();
		}

		std::string next()
		{
			std::shared_ptr<Alert> const alert = AlertTable::getNextAlert(cs_account, m_player);
			// "none" stands for no alert, so an empty queue compares as a plain string.
			return alert ? alert->getTitle() : std::string("none");
		}

		int32 answerLevel() { return m_level; }

		std::shared_ptr<Object> m_player;
		// Starts at 1, below the veteran alert's 10, so that alert is held back until a test
		// raises it.
		int32 m_level = 1;
	};
}

using namespace AlertTableTestNamespace;

TEST_F(AlertTableTest, eachCallMarksOneAlertAndAnAlertAboveTheLevelWaitsUnmarked)
{
	load({
		{"welcome", "0002", "ui/alert.uip", "", "", "", 0},
		{"veteran", "0002", "ui/alert.uip", "", "", "", 10},
		{"sale", "0002", "ui/alert.uip", "", "", "", 0},
		{"welcome", "0002", "ui/alert.uip", "", "", "", 0},
	});
	// The first call returns the first eligible row and marks it; the rows after it stay unmarked.
	EXPECT_EQ(next(), "Title welcome");
	EXPECT_FALSE(GameWindow::isAlertNotYetActivated(cs_account, "welcome"));
	EXPECT_TRUE(GameWindow::isAlertNotYetActivated(cs_account, "sale"));
	// The veteran alert is skipped unmarked; the second "welcome" shares the first one's flag.
	EXPECT_EQ(next(), "Title sale");
	EXPECT_TRUE(GameWindow::isAlertNotYetActivated(cs_account, "veteran"));
	EXPECT_EQ(next(), "none");
	// Raised to the veteran's requirement, the skipped alert now qualifies; after it every name is
	// marked.
	m_level = 10;
	EXPECT_EQ(next(), "Title veteran");
	EXPECT_EQ(next(), "none");
	// Without a player no alert is chosen.
	EXPECT_EQ(AlertTable::getNextAlert(cs_account, std::shared_ptr<Object>()), nullptr);
}

TEST_F(AlertTableTest, aShownAlertStaysShownAfterTheProgramStartsAgain)
{
	// Versions 0000 and 0001 carry no level field, so both rows qualify at level 1.
	std::vector<AlertRow> const rows = {{"welcome", "0001", "", "", "", "", 0}, {"sale", "0000", "", "", "", "", 0}};
	load(rows);
	EXPECT_EQ(next(), "Title welcome");

	// After restart() the table is installed and loaded from the same rows; the mark on "welcome"
	// survives, so only "sale" comes next.
	restart();
	AlertTable::install();
	load(rows);
	EXPECT_EQ(next(), "Title sale");
	EXPECT_EQ(next(), "none");
}

TEST_F(AlertTableTest, olderVersionsDefaultTheirMissingFieldsAndIconsAreFetchedWhenNamed)
{
	// Installed so that the icon named by row a can be fetched.
	IconList::install();
	ImageAtlasList::install();
	load({
		{"a", "0000", "ui/a.uip", "icon/default.icn", "lobby|Store", "", 0},
		{"b", "0001", "ui/b.uip", "", "", "partner-7", 0},
		{"c", "0002", "ui/c.uip", "", "", "partner-8", 3},
	});
	// Level 5 covers row c's requirement of 3, so the three rows come out in file order.
	m_level = 5;
	struct Expected
	{
		char const * uiPage;
		bool icon;
		bool action;
		char const * partner;
		int32 level;
	};
	// Row a (0000) names an icon and the action "lobby|Store" but gets no partner and level 0; b
	// (0001) has its partner but level 0; c (0002) has both.
	Expected const expected[] = {{"ui/a.uip", true, true, "", 0}, {"ui/b.uip", false, false, "partner-7", 0}, {"ui/c.uip", false, false, "partner-8", 3}};
	for (Expected const & e : expected)
	{
		std::shared_ptr<Alert> const alert = AlertTable::getNextAlert(cs_account, m_player);
		ASSERT_TRUE(alert) << e.uiPage;
		EXPECT_EQ(alert->getUiPage().getStdString(), e.uiPage);
		EXPECT_EQ(static_cast<bool>(alert->getIcon()), e.icon) << e.uiPage;
		EXPECT_EQ(alert->hasActionEvent(), e.action) << e.uiPage;
		EXPECT_EQ(alert->getOutgoingAdPartnerId(), e.partner);
		EXPECT_EQ(alert->getLevelRequirement(), e.level);
		EXPECT_EQ(alert->getButtonText(), "OK");
		EXPECT_EQ(alert->getText(), "Text");
	}
}

TEST_F(AlertTableTest, theTableReloadsAfreshAndRefusesUnknownVersionsAndAMissingFile)
{
	load({{"a", "0000", "", "", "", "", 0}, {"b", "0000", "", "", "", "", 0}});
	std::shared_ptr<Alert> const kept = AlertTable::getNextAlert(cs_account, m_player);
	load({{"c", "0000", "", "", "", "", 0}});
	// The reload replaced the two rows instead of appending to them.
	EXPECT_EQ(AlertTable::getNumberOfAlerts(), 1);
	// A window keeps the alert it shows.
	ASSERT_TRUE(kept);
	EXPECT_EQ(kept->getTitle(), "Title a");

	// Record version 0003 is refused with a fatal error naming the file.
	m_kit.writeFile(AlertTable::cms_fileName, makeAlertTable({{"bad", "0003", "", "", "", "", 0}}));
	EXPECT_FATAL(AlertTable::load(), "[system/alert_table.xml] unknown version tag 0003, path=[");
	// A table form other than 0000 is refused too, even with no alerts in it.
	m_kit.writeFile(AlertTable::cms_fileName, DataFileBuilder().form("ATBL").form("0001").end().end().toIff());
	EXPECT_FATAL(AlertTable::load(), "[system/alert_table.xml] unknown version tag 0001, path=[");
	m_kit.removeFile(AlertTable::cms_fileName);
	EXPECT_FATAL(AlertTable::load(), "[system/alert_table.xml] not found");
}
