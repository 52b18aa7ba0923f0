// The status screen's choice of region over the helpers' test session: the shared game
// configuration's twelve regions, the player's "regional_location" option from its
// baselines, the list's pages and the option fired on the player.
#include "CharacterPagesTestKit.h"

#include "shared/ui/RegionalLocationUiHelper.h"

#include "shared/player/CharacterOptionTable.h"
#include "shared/player/PlayerEvents.h"

#include "shared/core/Crc.h"

#include "clientTestSupport/SharedGameConfigKit.h"

namespace RegionalLocationUiHelperTestNamespace
{
	using namespace CharacterPagesTestKitNamespace;

	// Records each SetCharacterOptionEvent as "option value" plus its two flags, each written as 0
	// or 1 with no space between them. So "… 11" means both flags were true.
	struct RegionOptionsFired
	{
		std::vector<std::string> fired;
		void onOption(uint32 const option, uint32 const value, bool const first, bool const second)
		{
			fired.push_back(std::to_string(option) + " " + std::to_string(value) + " " + std::to_string(first) + std::to_string(second));
		}
	};

	class RegionalLocationUiHelperTest : public CharacterPagesFixture
	{
	protected:
		void TearDown() override
		{
			// Guarded because a test can end before makePlayerIn has made a player to subscribe
			// on.
			if (m_player)
				SetCharacterOptionEvent::get().unsubscribe(*m_player, &m_options, &RegionOptionsFired::onOption);
			CharacterPagesFixture::TearDown();
		}

		// Names the regions region_0 up to region_(count-1) in order; a count of 0 loads an empty
		// region list.
		void makeRegions(size_t const count)
		{
			SharedGameConfigKit config;
			for (size_t i = 0; i < count; ++i)
				config.regions.push_back("region_" + std::to_string(i));
			config.load(m_data);
		}

		void makePlayerIn(char const * const region)
		{
			PlayerBaselines baselines;
			// The option's value is the region name's CRC stored as int32, so the helper has to
			// find the player's region by matching CRCs, not names.
			baselines.options = {{CharacterOptionTable::getRegionalLocationOptionId(), static_cast<int32_t>(Crc::calculate(region))}};
			makeEffectsPlayer(baselines);
			// Subscribing only after the player exists means only options fired through the helper
			// are recorded, not any set while the baselines load.
			SetCharacterOptionEvent::get().subscribe(*m_player, &m_options, &RegionOptionsFired::onOption);
		}

		// The slots of the page shown, a selected one marked with "*".
		static std::vector<std::string> slots(StatusWindow & status)
		{
			std::vector<std::string> shown;
			// A page holds five slots: twelve regions make pages 0 to 2 holding 5, 5 and 2
			// regions.
			for (int32 slot = 0; slot < 5; ++slot)
			{
				std::string const index = std::to_string(slot);
				shown.push_back(text(status, "status|regionalLocationName_" + index) + (flag(status, "status|regionalLocationSelected_" + index) ? "*" : ""));
			}
			return shown;
		}

		RegionOptionsFired m_options;
	};
}

using namespace RegionalLocationUiHelperTestNamespace;

TEST_F(RegionalLocationUiHelperTest, theListOpensOnThePlayersRegionAndPagesToItsEnd)
{
	makeRegions(12);
	// region_7 is index 7, and 7 / 5 puts it on page 1, slots region_5 to region_9, with region_7
	// in slot 2.
	makePlayerIn("region_7");
	StatusWindow & status = openStatusPage(m_player, "menu");
	EXPECT_TRUE(flag(status, "status|regionalLocationAvailable"));
	EXPECT_EQ(helperOf<RegionalLocationUiHelper>(status).getPage(), 1);
	EXPECT_EQ(slots(status), (std::vector<std::string>{"region_5", "region_6", "region_7*", "region_8", "region_9"}));
	EXPECT_TRUE(flag(status, "status|regionalLocationCanPageUp"));
	send(status, "status|RegionalLocationPageDown");
	EXPECT_EQ(slots(status), (std::vector<std::string>{"region_10", "region_11", "", "", ""}));
	EXPECT_FALSE(flag(status, "status|regionalLocationCanPageDown"));
	// Already on the last page, so a further page-down leaves the page at 2.
	send(status, "status|RegionalLocationPageDown");
	EXPECT_EQ(helperOf<RegionalLocationUiHelper>(status).getPage(), 2);

	// Selecting a slot past the end fires nothing; a region fires the option with its CRC.
	send(status, "status|regionalLocationSelected_3");
	EXPECT_TRUE(m_options.fired.empty());
	send(status, "status|regionalLocationSelected_1");
	std::string const option = std::to_string(CharacterOptionTable::getRegionalLocationOptionId());
	EXPECT_EQ(m_options.fired, std::vector<std::string>{option + " " + std::to_string(Crc::calculate("region_11")) + " 11"});
	EXPECT_EQ(slots(status), (std::vector<std::string>{"region_10", "region_11*", "", "", ""}));
	// Three page-ups from page 2 stop at page 0 instead of going below it.
	send(status, "status|RegionalLocationPageUp");
	send(status, "status|RegionalLocationPageUp");
	send(status, "status|RegionalLocationPageUp");
	EXPECT_EQ(helperOf<RegionalLocationUiHelper>(status).getPage(), 0);
	EXPECT_FALSE(flag(status, "status|regionalLocationCanPageUp"));
}

TEST_F(RegionalLocationUiHelperTest, anUnknownRegionOpensOnTheFirstPageWithNoSlotSelected)
{
	makeRegions(3);
	// No region's CRC matches "atlantis", so the list opens on page 0.
	makePlayerIn("atlantis");
	StatusWindow & status = openStatusPage(m_player, "menu");
	EXPECT_EQ(helperOf<RegionalLocationUiHelper>(status).getPage(), 0);
	// The slots past the end have no name either: none reads as selected.
	EXPECT_EQ(slots(status), (std::vector<std::string>{"region_0", "region_1", "region_2", "", ""}));
	// An index of -1 is not a slot and reads as unselected.
	EXPECT_FALSE(flag(status, "status|regionalLocationSelected_-1"));
	EXPECT_FALSE(flag(status, "status|regionalLocationCanPageDown"));
}

TEST_F(RegionalLocationUiHelperTest, withoutRegionsNothingIsAvailableOrPaged)
{
	makeRegions(0);
	// With no regions the player's option has nothing to match, and selecting slot 0 below fires
	// nothing.
	makePlayerIn("region_0");
	StatusWindow & status = openStatusPage(m_player, "menu");
	EXPECT_FALSE(flag(status, "status|regionalLocationAvailable"));
	EXPECT_FALSE(flag(status, "status|regionalLocationCanPageUp"));
	EXPECT_FALSE(flag(status, "status|regionalLocationCanPageDown"));
	send(status, "status|regionalLocationSelected_0");
	EXPECT_TRUE(m_options.fired.empty());
}
