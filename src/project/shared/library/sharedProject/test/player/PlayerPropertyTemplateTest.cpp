// The player template read from files written by hand: its ability, table and kill messages,
// its records, its validation, and what its install puts on the chains.
#include "PlayerPropertyTestKit.h"


#include <algorithm>

using namespace PlayerPropertyTestKit;

namespace PlayerPropertyTemplateTestNamespace
{
	// The binding of "PLAY" as the exit chain's entries after the player's see it.
	Tag ms_tagAtExit = 0;

	void observeBindingAtExit()
	{
		ms_tagAtExit = PropertyTemplateList::getTagForClassName("PlayerPropertyTemplate");
	}

	class PlayerPropertyTemplateTest : public PlayerPropertyTest
	{
	protected:
		// Registered before the player installs, so at exit it sees the binding the player's own
		// exit entries leave.
		void beforePlayerInstall() override
		{
			ExitChain::add(observeBindingAtExit, "observeBindingAtExit");
		}
	};

	// The file names in SystemAbilityEffect order; index i is the name expected for effect i.
	std::vector<std::string> const cs_systemEffects = {
		"abilityeffect/system/chooseteam.aet",
		"abilityeffect/system/combat.aet",
		"abilityeffect/system/death.aet",
		"abilityeffect/system/revive.aet",
		"abilityeffect/system/revenge.aet"
	};
}

using namespace PlayerPropertyTemplateTestNamespace;

TEST_F(PlayerPropertyTemplateTest, aFileNamesTheAbilityAndTheTableAndARepeatedKillCountKeepsTheLaterText)
{
	std::string const table = writeAdvancementTable({advancementRow(100, "skill/one.skl"), advancementRow(200), advancementRow(300, "skill/three.skl")});
	// Kill count 10 is given twice and the later text stays; the -1 entry is kept too.
	std::shared_ptr<PlayerPropertyTemplate const> const playerTemplate = fetchTemplate({"ability/punch.abt", table, {{10, "Ten down"}, {50, "Fifty"}, {10, "Ten again"}, {-1, "odd"}}});
	ASSERT_TRUE(playerTemplate);

	ASSERT_TRUE(playerTemplate->getUnarmedAbility());
	EXPECT_EQ(playerTemplate->getUnarmedAbility()->getName().getStdString(), "ability/punch.abt");
	ASSERT_TRUE(playerTemplate->getAdvancementTable());
	EXPECT_EQ(playerTemplate->getNumberOfLevelEntries(), 3);
	// The messages come out sorted by kill count, the negative one first.
	EXPECT_EQ(playerTemplate->getKillMessages(), (PlayerPropertyTemplate::KillMessages{{-1, "odd"}, {10, "Ten again"}, {50, "Fifty"}}));
	// The zone handlers' look-ups answer from the real template.
	EXPECT_EQ(PlayerPropertyTemplate::getKillMessages(*playerTemplate).size(), 3u);
	ASSERT_TRUE(PlayerPropertyTemplate::getAdvancementData(*playerTemplate, 3).skill);
	EXPECT_EQ(PlayerPropertyTemplate::getAdvancementData(*playerTemplate, 3).skill->getName().getStdString(), "skill/three.skl");

	struct Case
	{
		int level;
		int experience;
	};
	// Levels below 1 read the first row and levels above the last read the last row: -3 and 0 give
	// 100, and 8 gives 300.
	Case const cases[] = {{-3, 100}, {0, 100}, {1, 100}, {2, 200}, {3, 300}, {3 + 5, 300}};
	for (Case const & check : cases)
		EXPECT_EQ(playerTemplate->getLevelEntry(check.level).experienceToNextLevel, check.experience) << check.level;
	EXPECT_TRUE(m_errors.warnings().empty());
}

TEST_F(PlayerPropertyTemplateTest, withoutATableTheRecordIsEmptyAndValidationWarns)
{
	// No ability, no table and no kill messages.
	std::shared_ptr<PlayerPropertyTemplate const> const playerTemplate = fetchTemplate({"", "", {}});
	ASSERT_TRUE(playerTemplate);
	EXPECT_FALSE(playerTemplate->getUnarmedAbility());
	EXPECT_FALSE(playerTemplate->getAdvancementTable());
	EXPECT_EQ(playerTemplate->getNumberOfLevelEntries(), 0);
	EXPECT_TRUE(playerTemplate->getKillMessages().empty());
	// Without a table every level, in range or not, gives an empty record.
	for (int const level : {0, 1, 7})
	{
		AdvancementTable::Level const & record = playerTemplate->getLevelEntry(level);
		EXPECT_FALSE(record.skill);
		EXPECT_EQ(record.experienceToNextLevel, 0);
		EXPECT_EQ(record.skillPoints, 0);
	}

	ObjectTemplate const objectTemplate{CrcString("object/holder.obt")};
	// Validation gives exactly one warning, and it names the template that has no table.
	playerTemplate->validateForObjectTemplate(objectTemplate);
	ASSERT_EQ(m_errors.warnings().size(), 1u);
	EXPECT_TRUE(m_errors.hasWarningContaining(" " + playerTemplate->getName().getStdString() + " has no advancement table"));
}

TEST_F(PlayerPropertyTemplateTest, anUnknownVersionIsFatal)
{
	PlayerTemplateData data{"", "", {}};
	data.version = "0001";
	EXPECT_FATAL(fetchTemplate(data), "unknown version tag 0001");
}

TEST_F(PlayerPropertyTemplateTest, theChainFetchesTheSystemEffectsInOrderAndResetAndExitReleaseThem)
{
	// Before the initialize chain runs, no system effect has been fetched.
	EXPECT_FALSE(PlayerPropertyTemplate::getSystemAbilityEffect(PlayerPropertyTemplate::SAE_death));
	std::vector<std::string> const names = ProjectInitializeChain::getEntryNames();
	ASSERT_NE(std::find(names.begin(), names.end(), "PlayerPropertyTemplate"), names.end());

	runInitializeChain();
	for (int i = 0; i < PlayerPropertyTemplate::SAE_count; ++i)
	{
		std::shared_ptr<AbilityEffectTemplate const> const & effect = PlayerPropertyTemplate::getSystemAbilityEffect(static_cast<PlayerPropertyTemplate::SystemAbilityEffect>(i));
		ASSERT_TRUE(effect);
		EXPECT_EQ(effect->getName().getStdString(), cs_systemEffects[static_cast<size_t>(i)]);
		// Each read from its own file of the kit, none standing in for a missing one.
		EXPECT_EQ(effect->getFileName().getStdString(), cs_systemEffects[static_cast<size_t>(i)]);
	}
	EXPECT_TRUE(m_errors.warnings().empty());
	EXPECT_EQ(PlayerProperty::getDeathAbilityEffectTemplate(), PlayerPropertyTemplate::getSystemAbilityEffect(PlayerPropertyTemplate::SAE_death));
	EXPECT_EQ(PlayerProperty::getReviveAbilityEffectTemplate(), PlayerPropertyTemplate::getSystemAbilityEffect(PlayerPropertyTemplate::SAE_revive));

	// Reset releases every system effect, and the player's death effect with them.
	ResetChain::run();
	for (int i = 0; i < PlayerPropertyTemplate::SAE_count; ++i)
		EXPECT_FALSE(PlayerPropertyTemplate::getSystemAbilityEffect(static_cast<PlayerPropertyTemplate::SystemAbilityEffect>(i))) << i;
	// Without the fetched effect there is no death effect, and nobody counts as dead by it.
	EXPECT_FALSE(PlayerProperty::getDeathAbilityEffectTemplate());

	// A second run fetches the effects again and binds "PLAY" to the template class.
	runInitializeChain();
	EXPECT_TRUE(PlayerPropertyTemplate::getSystemAbilityEffect(PlayerPropertyTemplate::SAE_revenge));
	EXPECT_EQ(PropertyTemplateList::getTagForClassName("PlayerPropertyTemplate"), makeTag("PLAY"));
	// Cleared so the value checked below is the one the observer writes at exit.
	ms_tagAtExit = 0;
	ExitChain::run();
	EXPECT_FALSE(PlayerPropertyTemplate::getSystemAbilityEffect(PlayerPropertyTemplate::SAE_revenge));
	// By the time the observer runs at exit, the binding reads "XXXX".
	EXPECT_EQ(ms_tagAtExit, makeTag("XXXX"));
}
