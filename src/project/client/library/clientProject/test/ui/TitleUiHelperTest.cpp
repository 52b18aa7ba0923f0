// The title list of the status screen: no title, the guild's name while in a guild, then the
// titles earned, read from the character's player property and option; applying a row sends
// the option to the zone server.
#include "../game/SessionFixture.h"

#include "shared/core/ClientGameConfig.h"
#include "shared/game/SessionEvents.h"
#include "shared/ui/TitleUiHelper.h"
#include "shared/ui/table/CaptionedIconTableList.h"

#include "shared/player/PlayerMessages.h"
#include "shared/player/TitleTable.h"

#include "shared/core/CallChain.h"
#include "shared/core/Crc.h"
#include "shared/userInterface/UiParameterInterface.h"

#include "testSupport/PlayerBaselines.h"

#include <string>
#include <vector>

namespace TitleUiHelperTestNamespace
{
	char const * const cs_titledTemplate = "object/titled.obt";
	// The same id goes to the zone setup and to fireCreate, which is why the created object is
	// expected to be the model's player.
	uint32 const cs_titledPlayerId = 9;

	struct Host : UiParameterInterface
	{
	};

	class TitleUiHelperTest : public SessionFixture
	{
	protected:
		void SetUp() override
		{
			// The player template is written before the fixture's own setup runs.
			writePlayerTemplate(cs_titledTemplate, {"MOTN"});
			SessionFixture::SetUp();
			// Two title entries, each an id string and its display text; the tests look titles up
			// by the CRC of the id string, so "hero" shows as "the Hero".
			DataFileBuilder titles;
			titles.form("TTBL").form("0000");
			titles.chunk("DATA").str("hero").str("the Hero").end();
			titles.chunk("DATA").str("sage").str("the Sage").end();
			titles.end().end();
			m_data.writeFile(TitleTable::cms_fileName, titles.toIff());
			TitleTable::install();
			// The initialize chain runs only after the title table is installed.
			InitializeChain::run();
			// The zone setup's ads read the captioned icons.
			CaptionedIconTableList::install();
			makeModel();
			connect();
			ZoneSetupEvent::fire(*m_session, CrcString(), cs_titledPlayerId, UniqueId::create(), false, 0, {}, CrcString(), false);
		}

		void TearDown() override
		{
			// The helper goes first, then the player it was built on, and both before the session
			// fixture is torn down.
			m_helper.reset();
			m_player.reset();
			SessionFixture::TearDown();
		}

		// The player with the guild, the titles and the title option given.
		void makePlayer(std::string const & guild, std::vector<uint32_t> const & titleIds, uint32 const option)
		{
			PlayerBaselines baselines;
			baselines.guildName = guild;
			baselines.titles = titleIds;
			baselines.options = {{TitleTable::getTitleDisplayOptionId(), static_cast<int32_t>(option)}};
			m_player = fireCreate(cs_titledPlayerId, cs_titledTemplate, SessionTestKitNamespace::playerBaselinesFor({"MOTN"}, baselines));
			ASSERT_TRUE(m_player);
			ASSERT_EQ(m_model->getPlayer(), m_player);
			// The helper is built only once the object is known to be the model's player.
			m_helper = std::make_unique<TitleUiHelper>(m_host, m_model, m_player);
		}

		std::string text(std::string const & label)
		{
			std::string const * out = nullptr;
			EXPECT_TRUE(m_helper->getString(CrcString(label), out)) << label;
			// A failed lookup returns "(none)" instead of crashing on a null pointer, so the
			// mismatch shows in the comparison.
			return out ? *out : std::string("(none)");
		}

		int32 integer(std::string const & label)
		{
			// -99 is a value no row index or count takes, so a label the helper leaves unset
			// stands out.
			int32 out = -99;
			EXPECT_TRUE(m_helper->getInteger(CrcString(label), out)) << label;
			return out;
		}

		bool hasTitle()
		{
			// Starts true, so a false result can only come from the helper.
			bool out = true;
			EXPECT_TRUE(m_helper->getBoolean(CrcString("status|hasTitle"), out));
			return out;
		}

		void command(std::string const & label)
		{
			EXPECT_TRUE(m_helper->processUiEvent(CrcString(label), 1.0f)) << label;
		}

		std::vector<uint32> sentOptions()
		{
			std::vector<uint32> values;
			// Only the frames of the title option message are decoded, in the order they were
			// received.
			for (WireFrame const & frame : received())
				if (frame.type == wireTypeId("SetTitleDisplayCharacterOption"))
					values.push_back(decode<SetTitleDisplayCharacterOptionMessage>(frame).getValue());
			return values;
		}

		Host m_host;
		std::shared_ptr<Object> m_player;
		std::unique_ptr<TitleUiHelper> m_helper;
	};

	// Title ids are the CRCs of the table's id strings.
	uint32 const cs_hero = Crc::calculate("hero");
	uint32 const cs_sage = Crc::calculate("sage");
}

using namespace TitleUiHelperTestNamespace;

TEST_F(TitleUiHelperTest, withoutAGuildTheTitlesFollowNoTitleAndRowsPastTheEndAreEmpty)
{
	// No guild, so row 0 is "no title", row 1 hero and row 2 sage: three items, with sage (the
	// option) selected at 2; rows -1 and 3 read as empty.
	makePlayer("", {cs_hero, cs_sage}, cs_sage);
	EXPECT_EQ(integer("status|titlesNumberOfItems"), 3);
	EXPECT_EQ(integer("status|titlesSelectedItemIndex"), 2);
	EXPECT_TRUE(hasTitle());
	EXPECT_EQ(text("status|title"), "the Sage");
	std::vector<std::string> rows;
	for (int row = -1; row <= 3; ++row)
		rows.push_back(text("status|titlesItemName_" + std::to_string(row)));
	EXPECT_EQ(rows, (std::vector<std::string>{"", ClientGameConfig::getNoTitleText(), "the Hero", "the Sage", ""}));
	// Applying the title shown sends nothing; another row sends its id.
	command("status|TitlesSetTitleToSelected");
	command("status|TitlesSelectedItem_1");
	EXPECT_EQ(text("status|titlesSelectedTitle"), "the Hero");
	command("status|TitlesSetTitleToSelected");
	EXPECT_EQ(sentOptions(), std::vector<uint32>{cs_hero});
}

TEST_F(TitleUiHelperTest, inAGuildTheGuildsRowSendsItsIdAndThenShowsNoTitle)
{
	// In a guild: row 0 "no title", row 1 "Wardens", row 2 hero, which the option selects.
	makePlayer("Wardens", {cs_hero}, cs_hero);
	EXPECT_EQ(integer("status|titlesNumberOfItems"), 3);
	EXPECT_EQ(integer("status|titlesSelectedItemIndex"), 2);
	EXPECT_EQ(text("status|titlesItemName_1"), "Wardens");
	command("status|TitlesSelectedItem_1");
	command("status|TitlesSetTitleToSelected");
	EXPECT_EQ(sentOptions(), std::vector<uint32>{TitleTable::getGuildNameOptionId()});

	// The server's answer: the option now shows the guild.
	PlayerBaselines answered;
	answered.guildName = "Wardens";
	answered.titles = {cs_hero};
	answered.options = {{TitleTable::getTitleDisplayOptionId(), static_cast<int32_t>(TitleTable::getGuildNameOptionId())}};
	// Unpacking the answered baselines sets the option to the guild's id, which is no earned
	// title, so hasTitle turns false and the title reads empty.
	unpackPlayerBaselines(*m_player, answered);
	EXPECT_FALSE(hasTitle());
	EXPECT_EQ(text("status|title"), "");
	// A fresh helper takes its selection from the option, which now points at the guild row, 1.
	EXPECT_EQ(TitleUiHelper(m_host, m_model, m_player).getSelectedIndex(), 1);
}

TEST_F(TitleUiHelperTest, aLostTitleSelectsTheFirstEarnedAndARowOutsideTheListSelectsNothing)
{
	// The option names a title the player has not earned, so the selection falls to row 1, the
	// first earned title.
	makePlayer("", {cs_hero, cs_sage}, Crc::calculate("lost"));
	EXPECT_EQ(integer("status|titlesSelectedItemIndex"), 1);
	// Far past the end: the selection stays, so applying sends the row still selected.
	command("status|TitlesSelectedItem_7");
	EXPECT_EQ(integer("status|titlesSelectedItemIndex"), 1);
	command("status|TitlesSelectedItem_-1");
	EXPECT_EQ(integer("status|titlesSelectedItemIndex"), 1);
	command("status|TitlesSetTitleToSelected");
	// Only hero is sent, the row that stayed selected.
	EXPECT_EQ(sentOptions(), std::vector<uint32>{cs_hero}) << "never \"no title\" for a row that does not exist";
}
