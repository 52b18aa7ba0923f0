// The combat, score, progression, achievement and flag handlers end to end: frames written by
// hand by the test zone server reach a live session model through its zone connection, and
// each row names every event the handlers then fire on the objects and the session, in order,
// with the notices the model shows.
#include "PlayerHandlersTestKit.h"

#include "shared/player/AchievementTable.h"
#include "shared/player/skill/SkillMessages.h"

#include "shared/dungeon/DungeonAccessData.h"
#include "shared/network/ZoneHandlerTargets.h"

#include <limits>

// This file is compiled together with others of its folder: its names stay apart.
namespace PlayerHandlersTestScope
{

using namespace PlayerHandlersTestKitNamespace;

namespace PlayerHandlersTestNamespace
{
	// The first row expects ApplyHealthDamageEvent to read this 16-bit damage field as 1235, and
	// the overhead text to show the same number.
	uint16 const cms_half1235 = 0x64D3;
	// The rows that use this constant expect the events and texts to read the same field as 50.
	uint16 const cms_half50 = 0x5240;

	// Notices in the expected rows end in "@" plus this string, so each notice must carry the
	// injected clock's fixed time rather than the real time.
	std::string const cms_now = std::to_string(InjectedClock::cms_defaultSecondsSinceEpoch);
}

using namespace PlayerHandlersTestNamespace;

// formatAmount rounds to the nearest whole number and then keeps at most six characters of the
// result.
TEST(PlayerHandlers, anAmountIsShownWholeAndCutToSixCharacters)
{
	struct Case
	{
		float amount;
		char const * text;
	};
	// 1234.6 rounds up to 1235 and 0.4 down to 0, while 12345678 is cut to its first six digits.
	// For -123456 the minus sign takes one of the six characters, which leaves "-12345".
	Case const cases[] = {{1234.6f, "1235"}, {12345678.0f, "123456"}, {0.4f, "0"}, {-20.0f, "-20"}, {65504.0f, "65504"}, {-123456.0f, "-12345"}};
	for (Case const & row : cases)
		EXPECT_EQ(ZoneHandlerTargets::formatAmount(row.amount), row.text) << row.amount;
}

// Each Row gives a name, the frames the zone server sends, and the exact events expected in order.
// An optional setup lambda runs before that row's frames are sent.
TEST_F(PlayerHandlersFixture, damageHealsAndSetValuesShowTheirNumbersAndFireTheirEvents)
{
	using namespace ZoneFrames;
	makeObjects();
	// No object with this id is made, so frames aimed at it must fire nothing. As a source id it
	// shows up unchanged in ApplyHealthDamageEvent, yet the effect event gets "none".
	uint32 const unknown = 77;
	// The answers set in a row's setup stay in place for later rows. For example, the -5 health
	// row still sees the 50 set by the row before it, so it shows 0 - 50 = -50. The mana rise
	// starts from 30 and is capped at 100, so it shows 100 - 30 = 70.
	std::vector<Row> const rows = {
		{"a health damage shows its rounded amount", {applyHealthDamage(10, cms_half1235, 11, false)},
			{"10:ApplyHealthDamageEvent(1235,11)", "10:AddOverheadTextEvent(_hitHealth,1235)", "session:ObjectTookDamageEvent(10)"}},
		{"a critical hit shows the critical style and plays it with the source", {applyHealthDamage(9, cms_half50, 11, true)},
			{"9:ApplyHealthDamageEvent(50,11)", "9:AddOverheadTextEvent(_criticalHitHealth,50)", "9:PlayClientEffectEventEvent(11,_criticalHitHealth)", "session:ObjectTookDamageEvent(9)"}},
		{"a damage of 0 shows nothing, but a critical still plays and the session still hears", {applyHealthDamage(9, 0, unknown, true)},
			{"9:ApplyHealthDamageEvent(0,77)", "9:PlayClientEffectEventEvent(none,_criticalHitHealth)", "session:ObjectTookDamageEvent(9)"}},
		{"a mana damage shows its first six characters", {applyManaDamage(10, 12345678.0f, 11, false)},
			{"10:ApplyManaDamageEvent(1.23457e+07,11)", "10:AddOverheadTextEvent(_hitMana,123456)", "session:ObjectTookDamageEvent(10)"}},
		{"a mana damage of 0 with a critical", {applyManaDamage(10, 0.0f, 11, true)},
			{"10:ApplyManaDamageEvent(0,11)", "10:PlayClientEffectEventEvent(11,_criticalHitMana)", "session:ObjectTookDamageEvent(10)"}},
		{"damage to an unknown target does nothing at all", {applyHealthDamage(unknown, cms_half50, 11, true), applyManaDamage(unknown, 5.0f, 11, true)}, {}},
		{"a heal of 50 at 90 of 100 shows 10 and fires 50", {objectFloat("ApplyHealthHeal", 9, 50.0f)},
			{"9:AddOverheadTextEvent(_addedHealth,10)", "9:PlayClientEffectEventEvent(none,_addedHealth)", "9:ApplyHealthHealEvent(50)"},
			[&] { answers(9).health = 90.0f; answers(9).healthMaximum = 100.0f; }},
		{"the same heal at full health does nothing", {objectFloat("ApplyHealthHeal", 9, 50.0f)}, {}, [&] { answers(9).health = 100.0f; }},
		{"a mana heal has no effect", {objectFloat("ApplyManaHeal", 9, 5.0f)}, {"9:AddOverheadTextEvent(_addedMana,5)", "9:ApplyManaHealEvent(5)"},
			[&] { answers(9).mana = 10.0f; answers(9).manaMaximum = 100.0f; }},
		{"a heal at a maximum of 0 does nothing", {objectFloat("ApplyHealthHeal", 11, 50.0f), objectFloat("ApplyManaHeal", 11, 50.0f)}, {}},
		{"a health above the maximum sets the maximum", {objectFloat("SetCurrentHealth", 9, 150.0f)},
			{"9:AddOverheadTextEvent(_addedHealth,50)", "9:PlayClientEffectEventEvent(none,_addedHealth)", "9:SetCurrentHealthEvent(100)"}, [&] { answers(9).health = 50.0f; }},
		{"a negative health sets 0", {objectFloat("SetCurrentHealth", 9, -5.0f)}, {"9:AddOverheadTextEvent(_subtractedHealth,-50)", "9:SetCurrentHealthEvent(0)"}},
		{"a drop from 80 to 60 shows -20", {objectFloat("SetCurrentHealth", 9, 60.0f)}, {"9:AddOverheadTextEvent(_subtractedHealth,-20)", "9:SetCurrentHealthEvent(60)"},
			[&] { answers(9).health = 80.0f; }},
		{"no change of health shows nothing", {objectFloat("SetCurrentHealth", 9, 60.0f)}, {"9:SetCurrentHealthEvent(60)"}, [&] { answers(9).health = 60.0f; }},
		{"mana with the flag and no change shows 0", {setCurrentMana(9, 30.0f, true)}, {"9:AddOverheadTextEvent(_addedMana,0)", "9:SetCurrentManaEvent(30)"},
			[&] { answers(9).mana = 30.0f; }},
		{"a fall of mana without the flag shows nothing", {setCurrentMana(9, 20.0f, false)}, {"9:SetCurrentManaEvent(20)"}},
		{"a fall of mana with the flag shows it", {setCurrentMana(9, 20.0f, true)}, {"9:AddOverheadTextEvent(_addedMana,-10)", "9:SetCurrentManaEvent(20)"}},
		{"a rise of mana shows and plays", {setCurrentMana(9, 125.0f, false)}, {"9:AddOverheadTextEvent(_addedMana,70)", "9:PlayClientEffectEventEvent(none,_addedMana)", "9:SetCurrentManaEvent(100)"},
			[&] { answers(9).mana = 30.0f; }},
		{"miss and dodge", {objectId("Miss", 9), objectId("Dodge", 10), objectId("Miss", unknown)}, {"9:AddOverheadTextEvent(_miss,MISS)", "10:AddOverheadTextEvent(_dodge,DODGE)"}},
		{"a combo shows its text and plays its event", {combo(9, "x3", wireTypeId("_combo_fx"))}, {"9:AddOverheadTextEvent(_combo,x3)", "9:PlayClientEffectEventEvent(none,_combo_fx)"}},
		{"a combo with an empty text and event 0 does nothing", {combo(9, "", 0)}, {}},
	};
	// expectRows sends every row's frames through the zone connection and compares the fired
	// events row by row.
	expectRows(rows);
}

// Object 9 is the local player here, since setKillContinuity carries no object id and still
// reaches 9.
TEST_F(PlayerHandlersFixture, killsAndScoresReachTheirObjectsAndOnlyThePlayersKillsShowATemplateText)
{
	using namespace ZoneFrames;
	makeObjects();
	// The map is keyed by kill count, and only counts 3 and 5 have a text. Any other count shows
	// nothing.
	m_gameData.killMessages = {{3, "Triple kill!"}, {5, "Rampage!"}};
	// Both characters start at 2 kills, so each one's next kill is its third. Only the player's
	// third kill may show "Triple kill!".
	answers(9).kills = 2;
	answers(10).kills = 2;
	std::vector<Row> const rows = {
		{"the player's third kill shows the text for 3", {objectId("AddKill", 9)},
			{"9:AddKillEvent()", "session:SystemMessageEvent(Triple kill!,true,false)", "notice:Triple kill!@" + cms_now}},
		{"a count without a text shows nothing", {objectId("AddKill", 9)}, {"9:AddKillEvent()"}},
		{"another player's third kill never shows a text", {objectId("AddKill", 10)}, {"10:AddKillEvent()"}},
		{"deaths and match scores", {objectId("AddDeath", 9), objectId("CtfAddDeath", 9), objectId("CtfAddGoal", 10), objectId("CtfAddKill", 10), objectId("DmAddDeath", 9), objectId("DmAddKill", 10), objectId("DmAddKill", 77)},
			{"9:AddDeathEvent()", "9:CtfAddDeathEvent()", "10:CtfAddGoalEvent()", "10:CtfAddKillEvent()", "9:DmAddDeathEvent()", "10:DmAddKillEvent()"}},
		{"the kill continuity goes to the player", {setKillContinuity(2.5f)}, {"9:SetKillContinuityEvent(2.5)"}},
	};
	// In the match score row, the DmAddKill frame for id 77 fires nothing, because no object has
	// that id.
	expectRows(rows);
}

// The skill text is chosen by the level reached: skillsByLevel maps level 3 to the fire skill
// file, and the expected notice names that skill.
TEST_F(PlayerHandlersFixture, progressionReachesItsObjectsAndALevelUpOfThePlayerIsShownFromTheConfiguration)
{
	using namespace ZoneFrames;
	makeObjects();
	m_gameData.skillsByLevel = {{3, "skill/fire.skl"}};
	answers(9).level = 2;
	answers(10).level = 2;
	// A verdict the cache holds goes stale when the player's level changes, not another's.
	DungeonAccessDataCache & cache = m_model->getDungeonAccessDataCache();
	// Firing the update with an entry for dungeon 5 gives the cache a fresh verdict. The first
	// check then expects getEntry(5) to queue nothing.
	DungeonAccessDataUpdateEvent::get().fire(*m_session, std::map<uint32, DungeonAccessData>{{5, DungeonAccessData()}});
	// Asking for a stale verdict queues its dungeon again.
	auto const queuesAgain = [&] {
		size_t const pending = cache.getPending().size();
		cache.getEntry(5);
		return cache.getPending().size() > pending;
	};
	// This checks the starting state: right after the update the verdict is fresh.
	ASSERT_FALSE(queuesAgain());
	uint32 const fire = wireTypeId("skill/fire.skl");
	// A span of int64's maximum is added to the clock. The expected time is built as an unsigned
	// sum, so it lies above int64's range. The smallest span is expected to give a time of 0.
	int64 const largest = std::numeric_limits<int64>::max();
	// Each setup lambda runs before its row's frames. So the EXPECT_FALSE check sees the effect of
	// object 10's level-up, which leaves the verdict fresh. The next check sees the player's own
	// level-up to 3, which makes the verdict stale.
	std::vector<Row> const rows = {
		{"a grant of 0 shows +xp", {objectFloat("GrantExperience", 9, 0.0f)}, {"9:GrantExperienceEvent(0)", "9:AddOverheadTextEvent(_xp,+xp)"}},
		{"another character's level change is announced without a notice", {objectFloat("GrantExperience", 10, 100.0f)},
			{"10:GrantExperienceEvent(100)", "10:AddOverheadTextEvent(_xp,+xp)", "10:PlayClientEffectEventEvent(none,_level)", "session:PlayerLeveledEvent(10)"}},
		{"the player's level with a skill uses the skill text", {objectFloat("GrantExperience", 9, 100.0f)},
			{"9:GrantExperienceEvent(100)", "9:AddOverheadTextEvent(_xp,+xp)", "9:PlayClientEffectEventEvent(none,_level)", "session:PlayerLeveledEvent(9)", "session:SystemMessageEvent(Level 3: learned Fireball! (3),true,false)",
				"notice:Level 3: learned Fireball! (3)@" + cms_now},
			[&] { EXPECT_FALSE(queuesAgain()); }},
		{"two levels at once give one line with the final level, leaving %SKILL%", {objectFloat("GrantExperience", 9, 200.0f)},
			{"9:GrantExperienceEvent(200)", "9:AddOverheadTextEvent(_xp,+xp)", "9:PlayClientEffectEventEvent(none,_level)", "session:PlayerLeveledEvent(9)", "session:SystemMessageEvent(Now level 5 %SKILL%,true,false)",
				"notice:Now level 5 %SKILL%@" + cms_now},
			[&] { EXPECT_TRUE(queuesAgain()); }},
		{"cash shows its text", {adjustCash(9, 25, true)}, {"9:AdjustCashEvent(25)", "9:AddOverheadTextEvent(_addedCash,+25 gold)"}},
		{"cash of 0, a loss, or no flag only fires", {adjustCash(9, 0, true), adjustCash(9, -10, true), adjustCash(9, 10, false)},
			{"9:AdjustCashEvent(0)", "9:AdjustCashEvent(-10)", "9:AdjustCashEvent(10)"}},
		{"potions play once per fall", {objectValue("AdjustHealthPotions", 9, 0), objectValue("AdjustHealthPotions", 9, static_cast<uint32>(-1)), objectValue("AdjustManaPotions", 9, static_cast<uint32>(-3)), objectValue("AdjustManaPotions", 9, 2)},
			{"9:AdjustHealthPotionsEvent(0)", "9:AdjustHealthPotionsEvent(-1)", "9:PlayClientEffectEventEvent(none,_potion)", "9:AdjustManaPotionsEvent(-3)", "9:PlayClientEffectEventEvent(none,_potion)",
				"9:AdjustManaPotionsEvent(2)"}},
		{"slots", {objectValue("AdjustInventorySlots", 9, 5), objectValue("AdjustAuctionSlotsInUse", 10, 1), objectValue("AdjustAuctionSlotsTotal", 10, static_cast<uint32>(-1))},
			{"9:AdjustInventorySlotsEvent(5)", "10:AdjustAuctionSlotsInUseEvent(1)", "10:AdjustAuctionSlotsTotalEvent(-1)"}},
		{"action points with a span, the largest and the smallest", {updateActionPoints(3, 60), updateActionPoints(1, largest), updateActionPoints(0, std::numeric_limits<int64>::min())},
			{"9:UpdateActionPointsEvent(3," + std::to_string(InjectedClock::cms_defaultSecondsSinceEpoch + 60) + ")",
				"9:UpdateActionPointsEvent(1," + std::to_string(static_cast<uint64>(InjectedClock::cms_defaultSecondsSinceEpoch) + static_cast<uint64>(largest)) + ")", "9:UpdateActionPointsEvent(0,0)"}},
		{"respecs", {objectId("Respec", 10), respecAttributePoints(9, false, 1, 2, 3), respecAttributePoints(10, true, 4, 5, 6), respecSkillPoints(true)},
			{"10:RespecEvent(false)", "9:SetSpentAttributePointsEvent(1,2,3,false)", "10:SetSpentAttributePointsEvent(4,5,6,false)", "10:RespecSkillsEvent(false)", "9:RespecSkillsEvent(false)"}},
		{"attribute points and builds", {objectValue("SpendAttributePoint", 10, 2), saveAttributeBuild(1, 4, 5, 6), setAttributeBuildName(1, "Tank")},
			{"10:SpendAttributePointEvent(2)", "9:SetAttributeBuildEvent(1,4,5,6)", "9:SetAttributeBuildNameEvent(1,Tank)"}},
		{"skills named by their files; unknown CRCs are dropped, CRC 0 clears a slot", {skillRankChanged(fire, 255), skillRankChanged(12345, 1), setSkillSlot(10, 2, fire), setSkillSlot(10, 1, 0), setSkillSlot(10, 3, 12345)},
			{"9:SkillRankChangedEvent(skill/fire.skl,255)", "10:SetSkillSlotEvent(2,skill/fire.skl)", "10:SetSkillSlotEvent(1,)"}},
		{"an empty level-up text shows nothing, an empty cash text still fires", {objectFloat("GrantExperience", 9, 100.0f), adjustCash(9, 7, true)},
			{"9:GrantExperienceEvent(100)", "9:AddOverheadTextEvent(_xp,+xp)", "9:PlayClientEffectEventEvent(none,_level)", "session:PlayerLeveledEvent(9)", "9:AdjustCashEvent(7)", "9:AddOverheadTextEvent(_addedCash,)"},
			[&] {
				// Empty texts are written and the initialize chain is run again before this last
				// row. After that, a level-up shows no notice, and the cash text is empty but
				// still fired.
				writeConfig("", "", "");
				runProjectInitializeChain();
			}},
	};
	expectRows(rows);
}

TEST_F(PlayerHandlersFixture, achievementsTitlesAndCharacterFlagsReachTheirObjects)
{
	using namespace ZoneFrames;
	// In these rows object 77 is not made, so its AddTitles frame fires nothing.
	makeObjects();
	uint32 const first = wireTypeId("first_blood");
	uint32 const second = wireTypeId("explorer");
	// The achievement table names each one's grant effect.
	DataFileBuilder table;
	table.form("ACHT").form("0004");
	std::pair<char const *, char const *> const effects[] = {{"first_blood", "_fx_first"}, {"explorer", "_fx_second"}};
	// Each entry carries its id and effect name in DATA, placeholder values in RWRD and an empty
	// ACHC. Every form and chunk is closed by a matching end().
	for (auto const & [id, effect] : effects)
		table.form("ACHD").form("0005").chunk("DATA").str(id).str("").str("").str("").str("combat").str(effect).end().chunk("RWRD").i32(0).str("").i32(0).i32(0).str("").end().chunk("ACHC").end().end().end();
	table.end().end();
	m_data.writeFile(AchievementTable::cms_fileName, table.toIff());
	// install comes before load, and the table file must already be written when load runs.
	AchievementTable::install();
	AchievementTable::load();
	// The ids are hashed values, so the expected event texts are built from their decimal form
	// rather than written out by hand.
	std::string const firstText = std::to_string(first);
	std::string const secondText = std::to_string(second);
	// Only the first id in an AddAchievements list picks the effect to play. An id the table
	// lacks, such as 3, is expected to play effect 0.
	std::vector<Row> const rows = {
		{"an empty list fires and plays nothing", {objectIds("AddAchievements", 9, {})}, {"9:AddAchievementsEvent([],results 0)"}},
		{"three ids play the first one's effect only", {objectIds("AddAchievements", 9, {first, second, 3})},
			{"9:AddAchievementsEvent([" + firstText + "," + secondText + ",3],results 0)", "9:PlayClientEffectEventEvent(none,_fx_first)"}},
		{"an unknown first id plays the effect 0", {objectIds("AddAchievements", 10, {3, second})},
			{"10:AddAchievementsEvent([3," + secondText + "],results 0)", "10:PlayClientEffectEventEvent(none,0)"}},
		{"points and titles", {objectValue("AddAchievementPoints", 9, 25), objectIds("AddTitles", 10, {3, 1}), objectIds("AddTitles", 77, {1})},
			{"9:AddAchievementPointsEvent(25)", "10:AddTitlesEvent([3,1])"}},
		{"grant and revoke pass false and true", {objectValue("CharacterFlagGrant", 9, 7), objectValue("CharacterFlagRevoke", 9, 7)},
			{"9:GrantCharacterFlagEvent(7,false)", "9:RevokeCharacterFlagEvent(7,true)"}},
	};
	expectRows(rows);
}

// The player object is never made here, yet account and zone flags must still take effect. Frames
// meant for the local player must be dropped with no event.
TEST_F(PlayerHandlersFixture, accountAndZoneFlagsActBeforeThePlayerExistsAndThePlayersHandlersWaitForIt)
{
	using namespace ZoneFrames;
	// Passing false makes the objects without the local player, which the next assertion checks.
	makeObjects(false);
	ASSERT_FALSE(m_model->getPlayer());
	EXPECT_EQ(exchange({accountFlags("AddAccountFlags", {5, 2}), accountFlags("AddAccountFlags", {})}),
		(std::vector<std::string>{"session:AddAccountFlagsEvent([5,2])", "session:AddAccountFlagsEvent([])"}));
	// The model keeps account flags itself, so hasAccountFlag reflects each add and remove without
	// any player object.
	EXPECT_TRUE(m_model->hasAccountFlag(5));
	EXPECT_TRUE(m_model->hasAccountFlag(2));
	// Removing 5 leaves 2 in place, so a remove takes out only the flags it names.
	EXPECT_EQ(exchange({accountFlags("RemoveAccountFlags", {5})}), (std::vector<std::string>{"session:RemoveAccountFlagsEvent([5])"}));
	EXPECT_FALSE(m_model->hasAccountFlag(5));
	EXPECT_TRUE(m_model->hasAccountFlag(2));
	// The model passes zone flags on to every object.
	EXPECT_EQ(exchange({zoneFlag("AddZoneFlag", 4)}), (std::vector<std::string>{"10:AddZoneFlagEvent(4)", "11:AddZoneFlagEvent(4)", "session:AddZoneFlagEvent(4)"}));
	EXPECT_TRUE(m_model->hasZoneFlag(4));
	EXPECT_EQ(exchange({zoneFlag("RemoveZoneFlag", 4)}), (std::vector<std::string>{"10:RemoveZoneFlagEvent(4)", "11:RemoveZoneFlagEvent(4)", "session:RemoveZoneFlagEvent(4)"}));
	// After this, every player-only frame is sent in one exchange that must yield no events at
	// all.
	EXPECT_FALSE(m_model->hasZoneFlag(4));

	// What goes to the local player waits for one.
	EXPECT_EQ(exchange({setKillContinuity(1.0f), updateActionPoints(1, 60), respecSkillPoints(false), saveAttributeBuild(0, 1, 1, 1), setAttributeBuildName(0, "A"),
				  skillRankChanged(wireTypeId("skill/fire.skl"), 2)}),
		std::vector<std::string>());
}

// This is the outgoing direction: a message sent through the zone connection has to arrive at the
// test zone server as a single frame.
TEST_F(PlayerHandlersFixture, aSpentSkillPointReachesTheServerAsTheCharacterAndTheSkillsCrc)
{
	// The message is queued on the zone connection. It only goes out when update runs, which
	// happens inside the receive loop below.
	m_model->getZoneConnection()->send(SpendSkillPointMessage(9, CrcString("skill/fire.skl")));
	WireFrame frame;
	bool spent = false;
	// Each receive attempt pumps the connection's update. Frames of other types are skipped, and
	// the loop ends when a SpendSkillPoint frame arrives or receiveFrame gives up.
	while (!spent && m_zoneServer.receiveFrame(frame, [&] { m_model->getZoneConnection()->update(0.0f); }))
		spent = frame.type == wireTypeId("SpendSkillPoint");
	// If the loop ends without a matching frame, the test stops here, before the payload is read.
	ASSERT_TRUE(spent);
	// The payload is compared byte for byte against eight bytes. Any change in field order, width
	// or byte order makes this check fail.
	EXPECT_EQ(frame.payload, std::string("\x09\x00\x00\x00\x1f\xa3\x2d\x6a", 8));
}
}
