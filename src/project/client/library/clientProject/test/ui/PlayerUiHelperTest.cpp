// The player's labels as the heads-up display hosts them: before the player exists, from the
// player's baselines, and in each kind of place.
#include "UiHelperTestKit.h"
#include "../game/DungeonTablesTestKit.h"

#include "shared/core/Crc.h"

namespace PlayerUiHelperTestNamespace
{
	using namespace UiHelperTestKitNamespace;

	class PlayerUiHelperTest : public UiHelperHostFixture
	{
	protected:
		// Reads a float label from the heads-up display by the CRC of its text; it fills the gap
		// beside the fixture's number, text and flag readers, which cover integers, strings and
		// booleans.
		static float ratio(HudWindow & hud, char const * const label)
		{
			return hud.getFloat(CrcString(label));
		}
	};

TEST_F(PlayerUiHelperTest, beforeThePlayerExistsTheLevelIsOneAndThereAreNoPotions)
{
	HudWindow & hud = openHud();
	// The warning count is taken after the display opens, so the final check shows that reading
	// every label with no player adds no warnings.
	size_t const quiet = m_errors.warnings().size();
	EXPECT_EQ(number(hud, "player|level"), 1);
	// With no player both experience labels answer zero rather than failing.
	EXPECT_EQ(ratio(hud, "player|experienceRatio"), 0.0f);
	EXPECT_EQ(ratio(hud, "player|currentLevelExperience"), 0.0f);
	EXPECT_EQ(text(hud, "player|characterName"), "");
	EXPECT_TRUE(flag(hud, "player|hasNoHealthPotions"));
	EXPECT_TRUE(flag(hud, "player|hasNoManaPotions"));
	EXPECT_EQ(number(hud, "player|cash"), 0);
	EXPECT_EQ(number(hud, "player|healthPotions"), 0);
	EXPECT_FALSE(flag(hud, "player|hasAbilityEffectCategory_stun"));
	// The flag of no name is held by everybody.
	EXPECT_TRUE(flag(hud, "player|hasCharacterFlag_"));
	EXPECT_FALSE(flag(hud, "player|isInDungeon"));
	EXPECT_EQ(m_errors.warnings().size(), quiet) << testing::PrintToString(m_errors.warnings());
}

TEST_F(PlayerUiHelperTest, thePlayersBaselinesAnswerTheLevelMoneyPotionsNameAndFlags)
{
	PlayerBaselines baselines;
	// Baseline flags are stored as CRCs of their names; the checks below expect only the exact
	// name ferry_pass to match, not ferry_passes.
	baselines.flags = {Crc::calculate("ferry_pass")};
	makePackedPlayer(baselines);
	HudWindow & hud = openHud();
	// The platinum label answers the first total minus the second: 100 - 30 = 70.
	m_model->setPlatinumTotals(100, 30);
	// The held categories are set after the display opened, so the stun and slow flags are looked
	// up when asked, not when the display was built.
	SessionTestKitNamespace::HeldEffectCategories effects(*m_player);
	effects.categories = {"stun"};
	EXPECT_EQ(number(hud, "player|level"), static_cast<int32>(baselines.level));
	EXPECT_EQ(number(hud, "player|cash"), static_cast<int32>(baselines.cash));
	EXPECT_EQ(number(hud, "player|healthPotions"), static_cast<int32>(baselines.healthPotions));
	EXPECT_EQ(number(hud, "player|manaPotions"), static_cast<int32>(baselines.manaPotions));
	EXPECT_FALSE(flag(hud, "player|hasNoHealthPotions"));
	EXPECT_EQ(number(hud, "player|achievementPoints"), static_cast<int32>(baselines.achievementPoints));
	EXPECT_EQ(number(hud, "player|platinum"), 70);
	EXPECT_EQ(text(hud, "player|characterName"), baselines.name);
	EXPECT_FLOAT_EQ(ratio(hud, "player|experienceRatio"), baselines.levelFraction);
	// Current experience is checked against the display's own total: levelFraction ×
	// totalLevelExperience.
	EXPECT_FLOAT_EQ(ratio(hud, "player|currentLevelExperience"), baselines.levelFraction * ratio(hud, "player|totalLevelExperience"));
	EXPECT_TRUE(flag(hud, "player|hasAbilityEffectCategory_stun"));
	EXPECT_FALSE(flag(hud, "player|hasAbilityEffectCategory_slow"));
	EXPECT_TRUE(flag(hud, "player|hasCharacterFlag_ferry_pass"));
	EXPECT_FALSE(flag(hud, "player|hasCharacterFlag_ferry_passes"));
	EXPECT_TRUE(flag(hud, "player|hasCharacterFlag_"));
}

// The town is a row of the dungeon table, so it counts as a dungeon too.
TEST_F(PlayerUiHelperTest, eachKindOfPlaceAnswersItsOwnLabels)
{
	// One row of the dungeon table per case, with the place flags expected while the player stands
	// in it.
	struct Case
	{
		char const * name;
		int8 type;
		char const * category;
		bool town;
		bool pve;
		bool pvp;
		bool guildHall;
	};
	// The expectations: type 0 gives a town, and with category guildhall also a guild hall; types
	// 2 and 3 give PvE; types 1 and 4 give PvP, whatever their category.
	Case const cases[] = {
		{"dungeon/town.dng", 0, "", true, false, false, false},
		{"dungeon/hall.dng", 0, "guildhall", true, false, false, true},
		{"dungeon/crypt.dng", 2, "crypt", false, true, false, false},
		{"dungeon/raid.dng", 3, "crypt", false, true, false, false},
		{"dungeon/arena.dng", 1, "arena", false, false, true, false},
		{"dungeon/flags.dng", 4, "arena", false, false, true, false},
	};
	makePackedPlayer();
	HudWindow & hud = openHud();
	std::vector<DungeonTableFiles::Row> rows;
	for (Case const & c : cases)
		rows.push_back(DungeonTableFiles::row(c.name, c.type, c.category));
	// The tables are loaded after the display opens; every name below must be among these rows,
	// since getDungeonByName returns a reference.
	loadDungeonTables(m_data, rows);
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.name);
		m_model->setDungeon(&DungeonTable::getDungeonByName(CrcString(c.name)));
		EXPECT_TRUE(flag(hud, "player|isInDungeon"));
		EXPECT_EQ(flag(hud, "player|isInTown"), c.town);
		EXPECT_EQ(flag(hud, "player|isInPveDungeon"), c.pve);
		EXPECT_EQ(flag(hud, "player|isInPvpDungeon"), c.pvp);
		EXPECT_EQ(flag(hud, "player|isInGuildHall"), c.guildHall);
		// None of these places counts as single-play.
		EXPECT_FALSE(flag(hud, "player|isInSinglePlayDungeon"));
	}
	// A null dungeon clears every place flag, isInDungeon included.
	m_model->setDungeon(nullptr);
	for (char const * const label : {"player|isInDungeon", "player|isInTown", "player|isInPveDungeon", "player|isInPvpDungeon", "player|isInGuildHall"})
		EXPECT_FALSE(flag(hud, label)) << label;
}
}
