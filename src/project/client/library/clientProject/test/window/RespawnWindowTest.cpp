/*
 * Tests the respawn window's labels and commands with a play pop-up fixture. EffectAnswers answers
 * the test player's ability-effect query, so setting its revive member switches the revive offer
 * on. respawns() decodes each frame the server received as a Respawn message for the test player
 * and reduces it to three flags. setCosts loads platinum costs into the shared game config before
 * the window's cost and affordability labels are read.
 */
#include "PlayPopUpFixture.h"
#include "HostedHelpersTestKit.h"
#include "../game/DungeonTablesTestKit.h"

#include "shared/window/RespawnWindow.h"
#include "shared/ui/GameFlowUiHelper.h"
#include "shared/window/PlatinumPurchaseWindow.h"

#include "shared/ability/AbilityEffect.h"
#include "shared/ability/AbilityEffectInterface.h"
#include "shared/player/PlayerProperty.h"

#include "clientTestSupport/SharedGameConfigKit.h"

#include <string>
#include <vector>

namespace RespawnWindowTestNamespace
{
	// Answers the player's effect questions: the revive while it is on.
	struct EffectAnswers
	{
		// Empty means the player has no revive effect.
		std::shared_ptr<AbilityEffect> revive;

		std::shared_ptr<AbilityEffect> answer(CrcString const & name)
		{
			// Matches by template name, so only a query for the revive template gets the effect;
			// any other name, or no revive set, gets an empty pointer.
			return revive && name == revive->getTemplate()->getName() ? revive : std::shared_ptr<AbilityEffect>();
		}
	};

	class RespawnWindowTest : public PlayPopUpFixture
	{
	protected:
		void TearDown() override
		{
			// Unsubscribes with the same object and member that makeRevivablePlayer subscribed
			// with; the check skips tests that made no player.
			if (m_player)
				GetAbilityEffectQuery::get().unsubscribe(*m_player, &m_effects, &EffectAnswers::answer);
			PlayPopUpFixture::TearDown();
		}

		void makeRevivablePlayer()
		{
			makePlayer();
			GetAbilityEffectQuery::get().subscribe(*m_player, &m_effects, &EffectAnswers::answer);
		}

		void setCosts(int const revive, int const revenge)
		{
			SharedGameConfigKit config;
			config.set(SharedGameConfigKit::cms_revivePlatinumCost, revive);
			config.set(SharedGameConfigKit::cms_revengePlatinumCost, revenge);
			config.load(m_data);
		}

		// The flags of each "Respawn" the server received, as "entrance purchase revenge".
		std::vector<std::string> respawns()
		{
			std::vector<std::string> sent;
			for (WireFrame const & frame : received())
			{
				// Every received frame is expected to be a Respawn, so any other message fails the
				// test.
				EXPECT_EQ(frame.type, wireTypeId("Respawn"));
				RespawnMessage const message = decode<RespawnMessage>(frame);
				EXPECT_EQ(message.getNetworkId(), cms_playerId);
				// For example, RespawnAtEntrance gives "100" and PurchaseRevenge gives "011".
				sent.push_back(std::string(message.getAtEntrance() ? "1" : "0") + (message.getPurchase() ? "1" : "0") + (message.getRevenge() ? "1" : "0"));
			}
			return sent;
		}

		EffectAnswers m_effects;
	};
}

using namespace RespawnWindowTestNamespace;

TEST_F(RespawnWindowTest, eachCommandSendsItsFlagsAndAcceptingNeedsTheReviveEffect)
{
	makeRevivablePlayer();
	RespawnWindow window(nullptr, m_model);
	EXPECT_EQ(window.getName(), std::string("RespawnWindow"));
	EXPECT_FALSE(window.getBoolean(CrcString("respawn|reviveAvailable")));
	// Without the revive effect, AcceptRevive sends nothing.
	window.processUiEvent(CrcString("respawn|AcceptRevive"), 1.0f);
	EXPECT_TRUE(respawns().empty());

	ASSERT_TRUE(PlayerProperty::getReviveAbilityEffectTemplate());
	m_effects.revive = std::make_shared<AbilityEffect>(PlayerProperty::getReviveAbilityEffectTemplate(), 0u);
	EXPECT_TRUE(window.getBoolean(CrcString("respawn|reviveAvailable")));
	for (char const * const command : {"respawn|AcceptRevive", "respawn|RespawnAtEntrance", "respawn|PurchaseRevive", "respawn|PurchaseRevenge"})
		window.processUiEvent(CrcString(command), 1.0f);
	// AcceptRevive sends no flags; PurchaseRevenge sets both the purchase and the revenge flag.
	EXPECT_EQ(respawns(), (std::vector<std::string>{"000", "100", "010", "011"}));
}

TEST_F(RespawnWindowTest, withoutAPlayerNothingIsSentAndNoReviveIsOffered)
{
	// No player is made here, so the window neither offers a revive nor sends anything for any
	// command.
	RespawnWindow window(nullptr, m_model);
	EXPECT_FALSE(window.getBoolean(CrcString("respawn|reviveAvailable")));
	for (char const * const command : {"respawn|AcceptRevive", "respawn|RespawnAtEntrance", "respawn|PurchaseRevive", "respawn|PurchaseRevenge"})
		window.processUiEvent(CrcString(command), 1.0f);
	EXPECT_TRUE(respawns().empty());
}

TEST_F(RespawnWindowTest, thePlatinumLabelsFollowTheCostsAndTheBalance)
{
	struct Case
	{
		int reviveCost;
		int revengeCost;
		uint32 platinum;
		bool revive;
		bool revenge;
	};
	// A purchase is affordable when its cost is above 0 and the balance is at least the cost: 5
	// against 5 passes, 5 against 4 fails, and a revenge cost of 4 against 4 passes.
	Case const cases[] = {
		{5, 5, 5, true, true},
		{5, 5, 4, false, false},
		{5, 4, 4, false, true},
		// A cost of 0 or less is never affordable.
		{0, -1, 9, false, false},
	};
	// One window serves every case, so the labels must follow the config and balance as they
	// change rather than as they were at construction.
	RespawnWindow window(nullptr, m_model);
	for (Case const & c : cases)
	{
		SCOPED_TRACE(std::to_string(c.reviveCost) + "/" + std::to_string(c.revengeCost) + " with " + std::to_string(c.platinum));
		setCosts(c.reviveCost, c.revengeCost);
		m_model->setPlatinumTotals(c.platinum, 0);
		EXPECT_EQ(window.getBoolean(CrcString("respawn|hasPlatForRevive")), c.revive);
		EXPECT_EQ(window.getBoolean(CrcString("respawn|hasPlatForRevenge")), c.revenge);
		EXPECT_EQ(window.getInteger(CrcString("respawn|platinum")), static_cast<int32>(c.platinum));
		EXPECT_EQ(window.getInteger(CrcString("respawn|purchaseReviveCost")), c.reviveCost);
		EXPECT_EQ(window.getInteger(CrcString("respawn|purchaseRevengeCost")), c.revengeCost);
	}
}

TEST_F(RespawnWindowTest, theDungeonsKindAndTheStoreAndOtherLabelsGoOn)
{
	RespawnWindow window(nullptr, m_model);
	EXPECT_FALSE(window.getBoolean(CrcString("respawn|isPve")));
	// The rows are given 2 and 1; only the row given 2 reads as PvE, and no dungeon at all reads
	// false.
	loadDungeonTables(m_data, {DungeonTableFiles::row("crypt", 2), DungeonTableFiles::row("arena", 1)});
	m_model->setDungeon(&DungeonTable::getDungeonByName(CrcString("crypt")));
	EXPECT_TRUE(window.getBoolean(CrcString("respawn|isPve")));
	m_model->setDungeon(&DungeonTable::getDungeonByName(CrcString("arena")));
	EXPECT_FALSE(window.getBoolean(CrcString("respawn|isPve")));
	m_model->setDungeon(nullptr);

	EXPECT_FALSE(PlatinumPurchaseWindow::getOpenWindow());
	window.processUiEvent(CrcString("respawn|PurchasePlatinum"), 1.0f);
	ASSERT_TRUE(PlatinumPurchaseWindow::getOpenWindow());
	// The store opens over the same session as the respawn window.
	EXPECT_EQ(PlatinumPurchaseWindow::getOpenWindow()->getSession(), m_model);

	// A label of the domain that the panel does not answer is reported by the interface.
	EXPECT_FALSE(window.getBoolean(CrcString("respawn|unknown")));
	// The unknown label warns once; the unknown command below must send nothing.
	EXPECT_EQ(m_errors.countWarningsContaining("respawn|unknown"), 1u);
	window.processUiEvent(CrcString("respawn|Unknown"), 1.0f);
	// Only the store's report that it was viewed went out.
	for (WireFrame const & frame : received())
		EXPECT_EQ(frame.type, wireTypeId("AccountFirstEvent"));
}

TEST_F(RespawnWindowTest, itsHelpersAnswerTheirDomainsInTheirOrder)
{
	using namespace HostedHelpersTestKit;
	RespawnWindow window(nullptr, m_model);
	// The helpers are expected in this order: game flow, mission, tutorial.
	expectHosted(window, {gameFlow(), mission(), tutorial()});
}
