// The community page's helper: its table's entries read on their own and through the real
// status screen, whose built-in domains an entry's event reaches.
#include "StatusPagesTestKit.h"

#include "shared/core/ClientBridge.h"
#include "shared/ui/CommunityUiHelper.h"
#include "shared/ui/table/CaptionedIconTable.h"

#include "shared/icon/Icon.h"
#include "shared/icon/IconList.h"
#include "shared/imageAtlas/ImageAtlasList.h"
#include "shared/userInterface/UiParameterTable.h"

#include "clientTestSupport/GraphicsInstalls.h"

#include <string>
#include <utility>
#include <vector>

namespace CommunityUiHelperTestNamespace
{
	using namespace StatusPagesTestKitNamespace;

	// The forum row's icon file; the first test fetches it from IconList and expects row 0's icon
	// to be that icon's image.
	char const * const cs_communityIcon = "icon/default.icn";
	char const * const cs_forumLink = "https://community.test/forum";

	// Keeps every label and value the helper hands its host callback, in order, so a test checks
	// both which event fired and with what value.
	struct HostEvents
	{
		std::vector<std::pair<std::string, float>> received;
		void onEvent(CrcString const & label, float const value) { received.emplace_back(label.getStdString(), value); }
	};

	// The links the user interface's built-in "url|" domain handed on.
	struct Links
	{
		// In the order the "url|" domain handed them on.
		std::vector<std::string> links;
		void onUrl(std::string const & url) { links.push_back(url); }
	};

	class CommunityUiHelperFixture : public StatusPagesFixture
	{
	protected:
		// The table goes into the test data before the base SetUp; textures and the image atlas
		// list are installed after it, so that the forum row's icon can be fetched.
		void SetUp() override
		{
			// A link with an icon, a page switch, and an entry without an icon or event.
			DataFileBuilder table;
			// Each DATA chunk is one row of five strings: as the tests read them back, the name,
			// icon file, caption and event come first, and the fifth is empty in all three rows.
			table.form("CITB").form("0001");
			table.chunk("DATA").str("forum").str(cs_communityIcon).str("Forum").str(std::string("url|") + cs_forumLink).str("").end();
			table.chunk("DATA").str("guild").str("").str("Guild").str("status|SwitchToStatusPage_guild").str("").end();
			table.chunk("DATA").str("quiet").str("").str("").str("").str("").end();
			table.end().end();
			m_data.writeFile(CommunityUiHelper::cms_tableName, table.toIff());
			StatusPagesFixture::SetUp();
			GraphicsInstalls::installTextures(nullptr);
			ImageAtlasList::install();
		}

		std::unique_ptr<CommunityUiHelper> makeHelper()
		{
			// The host callback forwards into m_events, so every event the helper fires lands in
			// m_events.received; the lambda captures this, so the helper must not outlive the
			// fixture.
			return std::make_unique<CommunityUiHelper>([this](CrcString const & label, float const value) { m_events.onEvent(label, value); });
		}

		HostEvents m_events;
		Links m_links;
	};
}

using namespace CommunityUiHelperTestNamespace;

TEST_F(CommunityUiHelperFixture, theEntriesOfTheTableAndTheirActivation)
{
	std::shared_ptr<Icon const> const held = IconList::fetch(CrcString(cs_communityIcon));
	ASSERT_TRUE(held && held->getImage());
	std::unique_ptr<CommunityUiHelper> const helper = makeHelper();
	int32 number = 0;
	EXPECT_TRUE(helper->getInteger(CrcString("community|numberOfItems"), number));
	EXPECT_EQ(number, 3);
	EXPECT_TRUE(helper->getInteger(CrcString("community|selectedItemIndex"), number));
	EXPECT_EQ(number, -1);

	std::string const unset = "unset";
	struct Case
	{
		int row;
		char const * caption;
		bool icon;
	};
	// Rows 2, 5 and -1 leave the caption pointer on "unset": getString still answers true for an
	// empty caption and for a row outside the three, without pointing anywhere else, and getImage
	// gives null.
	for (Case const & c : {Case{0, "Forum", true}, Case{1, "Guild", false}, Case{2, "unset", false}, Case{5, "unset", false}, Case{-1, "unset", false}})
	{
		SCOPED_TRACE(c.row);
		std::string const row = std::to_string(c.row);
		std::string const * caption = &unset;
		EXPECT_TRUE(helper->getString(CrcString("community|itemCaption_" + row), caption));
		EXPECT_EQ(*caption, c.caption);
		std::shared_ptr<UiImage const> image;
		EXPECT_TRUE(helper->getImage(CrcString("community|itemIcon_" + row), image));
		EXPECT_EQ(image, c.icon ? held->getImage() : nullptr);
	}

	// Row 5 and an entry without an event select and fire nothing.
	for (int const row : {5, 2})
	{
		// Activation selects the row even when it lies outside the table, so getSelection reads 5
		// here.
		EXPECT_TRUE(helper->processUiEvent(CrcString("community|ActivateItem_" + std::to_string(row)), 1.0f));
		EXPECT_EQ(helper->getSelection(), row);
	}
	EXPECT_TRUE(m_events.received.empty());
	// The entry's event goes to the host with the value 0, whatever the command carried.
	EXPECT_TRUE(helper->processUiEvent(CrcString("community|ActivateItem_1"), 1.0f));
	EXPECT_EQ(m_events.received, (std::vector<std::pair<std::string, float>>{{"status|SwitchToStatusPage_guild", 0.0f}}));
	// Selecting only moves the selection; the received list stays at the one event.
	EXPECT_TRUE(helper->processUiEvent(CrcString("community|SelectItem_0"), 1.0f));
	EXPECT_EQ(helper->getSelection(), 0);
	EXPECT_EQ(m_events.received.size(), 1u);
	// A label of another domain isn't taken, nor an unknown label of the helper's own.
	EXPECT_FALSE(helper->processUiEvent(CrcString("news|SelectItem_0"), 1.0f));
	EXPECT_FALSE(helper->getInteger(CrcString("community|other"), number));
}

TEST_F(CommunityUiHelperFixture, anEntrysLinkReachesTheBuiltInDomainThroughTheStatusScreen)
{
	makePackedPlayer();
	// Links reach m_links only through this subscription on the local event context; it's taken
	// back at the end, before m_links goes away with the fixture.
	ClientBridge::Events::handleUrl().subscribe(UiParameterTable::getLocalEventContext(), &m_links, &Links::onUrl);
	StatusWindow & window = openStatusPage(m_player, "menu");
	CommunityUiHelper & community = helperOf<CommunityUiHelper>(window);
	EXPECT_EQ(number(window, "community|numberOfItems"), 3);
	EXPECT_EQ(text(window, "community|itemCaption_1"), "Guild");
	// Row 0's event is a "url|" label, which the status screen passes to its built-in domain, and
	// that domain hands the link on to handleUrl.
	send(window, "community|ActivateItem_0");
	EXPECT_EQ(community.getSelection(), 0);
	EXPECT_EQ(m_links.links, std::vector<std::string>{cs_forumLink});
	// A page shown anew selects nothing.
	window.switchPage("menu");
	EXPECT_EQ(number(window, "community|selectedItemIndex"), -1);
	// Must match the subscribe call exactly, or m_links would stay subscribed.
	ClientBridge::Events::handleUrl().unsubscribe(UiParameterTable::getLocalEventContext(), &m_links, &Links::onUrl);
}
