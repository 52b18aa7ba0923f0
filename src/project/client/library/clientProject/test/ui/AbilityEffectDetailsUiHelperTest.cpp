// The status screen's page of lasting effects over the helpers' test session: the loopback
// zone server puts effects on the player, the page lists the persistent ones with the names of
// the item templates their paths mirror, pages them and sends their removal.
#include "CharacterPagesTestKit.h"

#include "shared/ui/AbilityEffectDetailsUiHelper.h"

#include "shared/ability/AbilityEvents.h"
#include "shared/message/AbilityMessages.h"

#include "shared/core/Crc.h"

#include <limits>

namespace AbilityEffectDetailsUiHelperTestNamespace
{
	using namespace CharacterPagesTestKitNamespace;

	// Six lasting effects, their durations, and whether an item template mirrors them.
	struct LastingEffect
	{
		// Seconds given to the effect's file: 90061 is 86400 + 3600 + 60 + 1, one of each unit.
		// The zero of index 3 shows "0 seconds " with a remaining ratio of 0, where the others
		// show 1.
		float duration;
		// False only for index 5, whose item template is never written, so its row keeps its time
		// but shows no name or description.
		bool hasItem;
	};

	// Index i is written to lastingEffectFile(i), and addEffects adds them in this order, so list
	// row i is effect i.
	LastingEffect const cs_lastingEffects[] = {{90061.0f, true}, {7322.0f, true}, {3600.0f, true}, {0.0f, true}, {45.0f, true}, {61.0f, false}};

	// The path is also what a removal carries, as Crc::calculate of it. getItemPath mirrors it to
	// item/abilityeffect/lasting_<i>.itm, which is where SetUp writes the item.
	std::string lastingEffectFile(size_t const index)
	{
		return "abilityeffect/lasting_" + std::to_string(index) + ".aet";
	}

	class AbilityEffectDetailsUiHelperTest : public CharacterPagesFixture
	{
	protected:
		// Every data file is written before the base set-up runs, and the player is made only
		// after it.
		void SetUp() override
		{
			for (size_t i = 0; i < std::size(cs_lastingEffects); ++i)
			{
				AbilityEffectFile lasting;
				lasting.duration = cs_lastingEffects[i].duration;
				// Even indexes persist always and odd ones on PVE only; the page lists both kinds,
				// as the count of 6 shows.
				lasting.persistType = i % 2 == 0 ? "PT_persistCountDownAlways" : "PT_persistCountDownPVEOnly";
				lasting.icon = "icon/lasting.icn";
				m_data.writeFile(lastingEffectFile(i), lasting.tree().toIff());
				if (!cs_lastingEffects[i].hasItem)
					continue;
				ItemTemplateFile item;
				item.name = "LastingEffect " + std::to_string(i);
				item.description = "Lasts " + std::to_string(i);
				m_data.writeFile("item/abilityeffect/lasting_" + std::to_string(i) + ".itm", item.tree().toIff());
			}
			// Two effects that do not persist, one of type "PT_noPersist" and one of "PT_invalid".
			// addEffects adds both and the page leaves both out.
			for (char const * const persist : {"PT_noPersist", "PT_invalid"})
			{
				AbilityEffectFile brief;
				brief.duration = 30.0f;
				brief.persistType = persist;
				m_data.writeFile(std::string("abilityeffect/") + persist + ".aet", brief.tree().toIff());
			}
			AbilityEffectFile shortName;
			shortName.duration = 10.0f;
			shortName.persistType = "PT_persistCountDownAlways";
			shortName.icon = "icon/lasting.icn";
			// A path of two characters, too short for getItemPath, so its row gets no item name;
			// it shares the lasting effects' icon.
			m_data.writeFile("xy", shortName.tree().toIff());
			// The icon is labelled "lasting", which the first test reads back from row 0's image.
			m_data.writeFile("icon/lasting.icn", iconFile("lasting"));
			CharacterPagesFixture::SetUp();
			makeEffectsPlayer();
		}

		// The lasting effects from the first, and the two that do not last among them.
		void addEffects(size_t const count)
		{
			// PT_noPersist goes in ahead of every lasting effect, so row 0 must still be
			// lasting_0.
			serverEffect("AddAbilityEffect", "abilityeffect/PT_noPersist.aet");
			for (size_t i = 0; i < count; ++i)
			{
				serverEffect("AddAbilityEffect", lastingEffectFile(i));
				// PT_invalid sits between lasting_1 and lasting_2, so an effect left out in the
				// middle must not shift the rows after it.
				if (i == 1)
					serverEffect("AddAbilityEffect", "abilityeffect/PT_invalid.aet");
			}
		}

		StatusWindow & openEffects()
		{
			return openStatusPage(m_player, AbilityEffectDetailsUiHelper::cms_pageName);
		}

		// Decodes each RemoveAbilityEffect frame the zone received, checks that it targets the
		// player, and returns the effects' name CRCs in the order sent.
		std::vector<uint32> removals()
		{
			std::vector<uint32> crcs;
			for (WireFrame const & frame : receivedNamed("RemoveAbilityEffect"))
			{
				RemoveAbilityEffectMessage const message = decode<RemoveAbilityEffectMessage>(frame);
				EXPECT_EQ(message.getObjectId(), cs_playerId);
				crcs.push_back(message.getTemplateNameCrc());
			}
			return crcs;
		}
	};
}

using namespace AbilityEffectDetailsUiHelperTestNamespace;

// Zero units above the largest are dropped, and so are zero units in between (3600 gives no
// minutes, 172920 no hours), while seconds always show. Fractions are cut, so 0.9 gives 0, and
// negative or NaN input gives "0 seconds ". 1e30 comes out as 24855 * 86400 + 10800 + 840 + 7 =
// 2147483647 seconds, the int32 maximum.
TEST(AbilityEffectDetailsUiHelperTime, theRemainingTimeNamesEachPartAndEndsInABlank)
{
	struct Case
	{
		float seconds;
		char const * text;
	};
	Case const cases[] = {
		{90061.0f, "1 day 1 hour 1 minute 1 second "},
		{7322.0f, "2 hours 2 minutes 2 seconds "},
		{3600.0f, "1 hour 0 seconds "},
		{172800.0f + 120.0f, "2 days 2 minutes 0 seconds "},
		{0.9f, "0 seconds "},
		{-5.0f, "0 seconds "},
		{std::numeric_limits<float>::quiet_NaN(), "0 seconds "},
		{1e30f, "24855 days 3 hours 14 minutes 7 seconds "},
	};
	for (Case const & c : cases)
		EXPECT_EQ(AbilityEffectDetailsUiHelper::formatRemainingTime(c.seconds), c.text) << c.seconds;
}

TEST(AbilityEffectDetailsUiHelperPath, theItemPathMirrorsTheEffectsFileAndAShortNameHasNone)
{
	// Starts as a marker so the failing cases can show the out value left alone.
	std::string path = "unchanged";
	// "item/" goes in front and the last three characters become "itm"; "aet" alone gives
	// "item/itm".
	EXPECT_TRUE(AbilityEffectDetailsUiHelper::getItemPath("abilityeffect/x.aet", path));
	EXPECT_EQ(path, "item/abilityeffect/x.itm");
	EXPECT_TRUE(AbilityEffectDetailsUiHelper::getItemPath("aet", path));
	EXPECT_EQ(path, "item/itm");
	path = "unchanged";
	// Names shorter than three characters fail and leave path as it was.
	for (char const * const name : {"xy", "x", ""})
	{
		EXPECT_FALSE(AbilityEffectDetailsUiHelper::getItemPath(name, path)) << name;
		EXPECT_EQ(path, "unchanged");
	}
}

TEST_F(AbilityEffectDetailsUiHelperTest, theLastingEffectsShowTheirItemsTimesAndRatios)
{
	addEffects(std::size(cs_lastingEffects));
	StatusWindow & status = openEffects();
	// Only the persistent effects, in the order the player holds them.
	EXPECT_EQ(number(status, "status|abilityEffectDetailsCount"), 6);
	std::vector<std::string> rows;
	// Four rows a page: the first page shows lasting_0 to lasting_3, and row 1 of the second page
	// is lasting_5.
	for (int32 row = 0; row < 4; ++row)
	{
		std::string const index = std::to_string(row);
		rows.push_back(text(status, "status|abilityEffectDetailsItemName_" + index) + "|" + text(status, "status|abilityEffectDetailsItemDescription_" + index) + "|"
			+ text(status, "status|abilityEffectDetailsItemDuration_" + index) + "|" + std::to_string(ratio(status, "status|abilityEffectDetailsItemRemainingRatio_" + index)));
	}
	// Freshly added effects have a remaining ratio of 1, while the zero duration of lasting_3
	// gives 0.
	EXPECT_EQ(rows, (std::vector<std::string>{"LastingEffect 0|Lasts 0|1 day 1 hour 1 minute 1 second |1.000000", "LastingEffect 1|Lasts 1|2 hours 2 minutes 2 seconds |1.000000",
		"LastingEffect 2|Lasts 2|1 hour 0 seconds |1.000000", "LastingEffect 3|Lasts 3|0 seconds |0.000000"}));
	EXPECT_EQ(labelOf(image(status, "status|abilityEffectDetailsItemIcon_0")), "lasting");
	// An effect whose item template does not exist keeps its time but has no name.
	send(status, "status|AbilityEffectDetailsPageDown");
	EXPECT_EQ(text(status, "status|abilityEffectDetailsItemName_1"), "");
	EXPECT_EQ(text(status, "status|abilityEffectDetailsItemDescription_1"), "");
	EXPECT_EQ(text(status, "status|abilityEffectDetailsItemDuration_1"), "1 minute 1 second ");

	// The list follows the player's effects at the next frame.
	serverEffect("RemoveAbilityEffect", lastingEffectFile(0));
	// The server's removal reaches the player at once, but the count still reads 6 until the page
	// runs a frame.
	EXPECT_EQ(number(status, "status|abilityEffectDetailsCount"), 6);
	frame(status);
	EXPECT_EQ(number(status, "status|abilityEffectDetailsCount"), 5);
}

TEST_F(AbilityEffectDetailsUiHelperTest, rowsCountFromThePageOnlyWhileThePagingSwitchIsOn)
{
	addEffects(6);
	struct Case
	{
		bool pageRelative;
		int32 pageSize;
		// Rows 1 and 2 of the second page, the page total, the moves down and up.
		bool row1;
		bool row2;
		char const * duration1;
		int32 total;
		int32 afterDown;
		int32 afterUp;
	};
	// With the page-relative switch on and four rows a page, the second page holds list rows 4 and
	// 5, so row 1 is lasting_5 and row 2 is empty. With the switch off, rows count from the list's
	// start, so row 1 is lasting_1. A page size of 0 gives one page, and rows count from the start
	// there too.
	Case const cases[] = {
		{true, 4, true, false, "1 minute 1 second ", 2, 2, 1},
		{false, 4, true, true, "2 hours 2 minutes 2 seconds ", 2, 2, 1},
		{true, 0, true, true, "2 hours 2 minutes 2 seconds ", 1, 1, 1},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(std::to_string(c.pageRelative) + " " + std::to_string(c.pageSize));
		// Each case opens a fresh window under its own settings and removes it at the end of the
		// loop.
		useSettings(c.pageRelative, c.pageSize, 5);
		StatusWindow & status = openEffects();
		EXPECT_EQ(number(status, "status|abilityEffectDetailsPageTotal"), c.total);
		EXPECT_FALSE(flag(status, "status|abilityEffectDetailsCanPageUp"));
		// Two moves down from page 1 stop on the last page, and the two moves up below stop on the
		// first.
		send(status, "status|AbilityEffectDetailsPageDown");
		send(status, "status|AbilityEffectDetailsPageDown");
		EXPECT_EQ(number(status, "status|abilityEffectDetailsPageCurrent"), c.afterDown);
		EXPECT_FALSE(flag(status, "status|abilityEffectDetailsCanPageDown"));
		EXPECT_EQ(flag(status, "status|abilityEffectDetailsItemAvailable_1"), c.row1);
		EXPECT_EQ(flag(status, "status|abilityEffectDetailsItemAvailable_2"), c.row2);
		EXPECT_EQ(text(status, "status|abilityEffectDetailsItemDuration_1"), c.duration1);
		send(status, "status|AbilityEffectDetailsPageUp");
		send(status, "status|AbilityEffectDetailsPageUp");
		EXPECT_EQ(number(status, "status|abilityEffectDetailsPageCurrent"), c.afterUp);
		WindowManager::removeAllWindows();
	}
}

TEST_F(AbilityEffectDetailsUiHelperTest, removalSendsTheEffectsNameAndNothingForARowOutsideTheList)
{
	addEffects(6);
	StatusWindow & status = openEffects();
	// Rows 6 and -1 lie outside the six listed effects and nothing is selected yet, so none of
	// these three sends anything.
	send(status, "status|AbilityEffectRemove_6");
	send(status, "status|AbilityEffectRemove_-1");
	send(status, "status|AbilityEffectRemoveSelected");
	EXPECT_EQ(removals(), std::vector<uint32>{});
	send(status, "status|AbilityEffectRemove_1");
	// Selecting row 3 sets the index that AbilityEffectRemoveSelected then removes: lasting_3.
	send(status, "status|SelectAbilityEffectDetails_3");
	EXPECT_EQ(number(status, "status|abilityEffectDetailsIndex"), 3);
	send(status, "status|AbilityEffectRemoveSelected");
	// On the second page row 1 is the sixth effect.
	send(status, "status|AbilityEffectDetailsPageDown");
	// At four rows a page, row 1 of the second page is list entry 5, so lasting_5 is sent.
	send(status, "status|AbilityEffectRemove_1");
	EXPECT_EQ(removals(), (std::vector<uint32>{Crc::calculate(lastingEffectFile(1).c_str()), Crc::calculate(lastingEffectFile(3).c_str()), Crc::calculate(lastingEffectFile(5).c_str())}));
	// Nothing changes here: the server removes the effect.
	frame(status);
	// The count stays at 6 after a frame because only a removal from the server changes the
	// player's effects.
	EXPECT_EQ(number(status, "status|abilityEffectDetailsCount"), 6);
}

TEST_F(AbilityEffectDetailsUiHelperTest, anEffectFileOfTwoCharactersIsListedWithoutAName)
{
	bool added = false;
	// Added on the player directly, without the zone server; added reports whether it took.
	AddAbilityEffectEvent::fire(*m_player, CrcString("xy"), nullptr, added);
	ASSERT_EQ(effects().getAbilityEffects().size(), 1u);
	StatusWindow & status = openEffects();
	EXPECT_EQ(number(status, "status|abilityEffectDetailsCount"), 1);
	EXPECT_EQ(text(status, "status|abilityEffectDetailsItemName_0"), "");
	EXPECT_EQ(text(status, "status|abilityEffectDetailsItemDescription_0"), "");
	EXPECT_EQ(text(status, "status|abilityEffectDetailsItemDuration_0"), "10 seconds ");
	// The removal carries the CRC of the two-character path itself.
	send(status, "status|AbilityEffectRemove_0");
	EXPECT_EQ(removals(), std::vector<uint32>{Crc::calculate("xy")});
}
