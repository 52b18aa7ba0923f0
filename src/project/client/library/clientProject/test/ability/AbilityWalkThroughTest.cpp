// One ability's life on the local player, against the test zone server: the player object is
// built from ".abt" files and an "ABTP" template; the test presses, holds and releases as the
// heads-up display does, the server reads "ChargeAbility" and "CastAbility" field by field and
// answers "ActivateAbility", and the recharge timers run out on the player's property.
#include "../message/PlayerHandlersTestKit.h"

#include "shared/ability/Ability.h"
#include "shared/ability/AbilityActivationStrategyTemplateFactory.h"
#include "shared/ability/AbilityEvents.h"
#include "shared/ability/AbilityProperty.h"
#include "shared/ability/AbilityPropertyTemplate.h"
#include "shared/ability/AbilityTemplate.h"
#include "shared/ability/GetAbilityQuery.h"
#include "shared/ability/activation/ProjectileAbilityActivationStrategy.h"
#include "shared/ability/activation/ProjectileAbilityActivationStrategyTemplate.h"
#include "shared/ability/activation/WaitAbilityActivationStrategy.h"
#include "shared/ability/activation/WaitAbilityActivationStrategyTemplate.h"
#include "shared/game/SessionEvents.h"
#include "shared/message/AbilityMessages.h"

#include "shared/math/Transform.h"
#include "shared/math/Vector.h"

#include "testSupport/AbilityTemplateFile.h"

#include <cmath>

using namespace PlayerHandlersTestKitNamespace;

namespace AbilityWalkThroughTestNamespace
{
	uint32 const cs_player = 9;

	// A projectile that flies no time after a wait of that length.
	AbilityTemplateFile::Forms projectile(float const waitTime)
	{
		return [waitTime](DataFileBuilder & tree) {
			tree.form("PROJ").chunk("0001").f32(waitTime, "Wait Time").f32(0.0f, "Speed").u8(0, "Is Stationary").str("", "ObjectTemplate").end().end();
		};
	}

	class AbilityWalkThroughTest : public PlayerHandlersFixture
	{
	protected:
		void SetUp() override
		{
			// "charged": two levels reached after 1 and 2 more seconds, the timer "shared" of
			// 3 seconds; "bolt" shares that timer and has one of its own ("<unique>"); "arrow" is
			// a projectile, which the server starts.
			AbilityTemplateFile level;
			level.strategy = AbilityTemplateFile::wait(0.5f);
			m_data.writeFile("ability/level1.abt", level.tree().toIff());
			m_data.writeFile("ability/level2.abt", level.tree().toIff());
			AbilityTemplateFile charged;
			charged.strategy = AbilityTemplateFile::wait(0.5f);
			charged.chargeLevels = {{"ability/level1.abt", 1.0f, "", "", ""}, {"ability/level2.abt", 2.0f, "", "", ""}};
			charged.timers = {{"shared", 3.0f}};
			m_data.writeFile("ability/charged.abt", charged.tree().toIff());
			AbilityTemplateFile bolt;
			bolt.strategy = AbilityTemplateFile::wait(0.5f);
			bolt.timers = {{"shared", 2.0f}, {"<unique>", 4.0f}};
			m_data.writeFile("ability/bolt.abt", bolt.tree().toIff());
			AbilityTemplateFile arrow;
			arrow.strategy = projectile(0.25f);
			m_data.writeFile("ability/arrow.abt", arrow.tree().toIff());
			DataFileBuilder caster;
			caster.form("OBJT").form("0003").form("PROP").form("ABTP").chunk("0001");
			for (char const * const name : {"ability/charged.abt", "ability/bolt.abt", "ability/arrow.abt"})
				caster.str(name, "ability");
			caster.end().end().end().end().end();
			m_data.writeFile("object/caster.obt", caster.toIff());
			PlayerHandlersFixture::SetUp();
			AbilityActivationStrategyTemplateFactory::install();
			WaitAbilityActivationStrategyTemplate::install();
			WaitAbilityActivationStrategy::install();
			ProjectileAbilityActivationStrategyTemplate::install();
			ProjectileAbilityActivationStrategy::install();
			AbilityPropertyTemplate::install();
			m_model->setPlayerId(cs_player);
			add(fireCreate(cs_player, "object/caster.obt"));
			m_player = m_objects.back();
			m_listeners.push_back(listen(ActivateAbilityEvent::get(), "ActivateAbilityEvent", *m_player, "9", m_log));
			m_listeners.push_back(listen(SetAbilityChargeLevelEvent::get(), "SetAbilityChargeLevelEvent", *m_player, "9", m_log));
		}

		void TearDown() override
		{
			m_player.reset();
			PlayerHandlersFixture::TearDown();
		}

		AbilityProperty & property() { return static_cast<AbilityProperty &>(*m_player->getProperty(AbilityProperty::getPropertyClassId())); }
		std::shared_ptr<Ability> ability(char const * const name) { return property().getAbility(CrcString(name)); }
		void alter(float const seconds) { property().alter(seconds); }

		// The next frame of that name the server receives; the session's own requests (its
		// ability target, say) may come between.
		WireFrame receive(char const * const name)
		{
			WireFrame frame;
			for (int i = 0; i < 8; ++i)
			{
				if (!m_zoneServer.receiveFrame(frame, [&] { m_model->getZoneConnection()->update(0.0f); }))
					break;
				if (frame.type == wireTypeId(name))
					return frame;
			}
			ADD_FAILURE() << "the server received no " << name;
			return WireFrame();
		}

		// The display's press: the charge starts here and the server hears of it.
		void press(char const * const name)
		{
			ChargeAbilityEvent::fire(*m_player, CrcString(name));
			SendMessageToZoneServiceEvent::fire(*m_session, ChargeAbilityMessage(cs_player, wireTypeId(name)));
		}

		// The display's release: the level is read before the charge ends; an ability its own
		// client starts is started at once.
		void release(char const * const name)
		{
			std::shared_ptr<Ability> const held = ability(name);
			ASSERT_TRUE(held);
			ASSERT_TRUE(held->isReady());
			int const chargeLevel = held->getChargeLevel();
			SendMessageToZoneServiceEvent::fire(*m_session, CastAbilityMessage(cs_player, m_player->getTransform_o2p(), CrcString(name), chargeLevel));
			CancelChargeAbilityEvent::fire(*m_player, CrcString(name));
			if (held->isActivatedLocally())
			{
				SetAbilityChargeLevelEvent::fire(*m_player, CrcString(name), chargeLevel);
				SetupAbilityActivationEvent::fire(*m_player, CrcString(name), m_player->getTransform_o2p(), nullptr);
				ActivateAbilityEvent::fire(*m_player, CrcString(name));
			}
		}

		ZoneFrame activate(char const * const name, uint8 const chargeLevel)
		{
			return ZoneFrame{"ActivateAbility", WireBuilder().u32(cs_player).u32(wireTypeId(name)).u8(chargeLevel).u32(0).f32(0.0f).f32(0.0f).f32(5.0f).bytes()};
		}

		std::shared_ptr<Object> m_player;
	};
}

using namespace AbilityWalkThroughTestNamespace;

// ======================================================================

TEST_F(AbilityWalkThroughTest, pressHoldAndReleaseChargeCastActivateLocallyAndRecharge)
{
	// Facing +x from (3, 1, -4).
	m_player->setTransform_o2p(Transform(Vector(3.0f, 1.0f, -4.0f)));
	m_player->yaw_o(1.5707964f);
	std::shared_ptr<Ability> const charged = ability("ability/charged.abt");
	ASSERT_TRUE(charged);
	EXPECT_TRUE(ability("ability/bolt.abt"));

	press("ability/charged.abt");
	WireFrame frame = receive("ChargeAbility");
	EXPECT_EQ(frame.payload, WireBuilder().u32(cs_player).u32(wireTypeId("ability/charged.abt")).bytes());
	EXPECT_EQ(property().getChargingAbility(), charged);

	// Level 1 at the second alter of 0.5, level 2 at the sixth, and no further.
	std::vector<int> levels;
	for (int i = 0; i < 7; ++i)
	{
		alter(0.5f);
		levels.push_back(charged->getChargeLevel());
	}
	EXPECT_EQ(levels, (std::vector<int>{0, 1, 1, 1, 1, 2, 2}));
	m_log.clear();

	release("ability/charged.abt");
	frame = receive("CastAbility");
	WireParser fields(frame.payload);
	EXPECT_EQ(fields.u32(), cs_player);
	EXPECT_EQ(fields.f32(), 3.0f);
	EXPECT_EQ(fields.f32(), -4.0f);
	EXPECT_NEAR(fields.f32(), 1.5707964f, 1e-5f);
	EXPECT_EQ(fields.u32(), wireTypeId("ability/charged.abt"));
	EXPECT_EQ(fields.u8(), 2u);
	EXPECT_EQ(fields.remaining(), 0u);

	// Started here at the level reached: the charge is over, level 2's strategy runs and the
	// recharge timer runs, so the server's activation of it fires nothing more.
	EXPECT_EQ(m_log, (std::vector<std::string>{"9:SetAbilityChargeLevelEvent(ability/charged.abt,2)", "9:ActivateAbilityEvent(ability/charged.abt)"}));
	EXPECT_FALSE(property().getChargingAbility());
	EXPECT_TRUE(charged->isActivating());
	EXPECT_EQ(charged->getCurrentAbilityTemplate()->getName().getStdString(), "ability/level2.abt");
	EXPECT_EQ(exchange({activate("ability/charged.abt", 2)}), std::vector<std::string>{});

	// The wait of 0.5 ends the activation and drops the level; the shared timer keeps both
	// abilities that name it from being ready until its 3 seconds are over.
	alter(0.25f);
	EXPECT_TRUE(charged->isActivating());
	alter(0.25f);
	EXPECT_FALSE(charged->isActivating());
	EXPECT_EQ(charged->getChargeLevel(), 0);
	EXPECT_FALSE(charged->isReady());
	EXPECT_FALSE(ability("ability/bolt.abt")->isReady());
	EXPECT_NEAR(charged->getRechargeRatio(), 0.5f / 3.0f, 1e-5f);
	alter(2.0f);
	EXPECT_NEAR(charged->getRechargeRatio(), 2.5f / 3.0f, 1e-5f);
	alter(0.5f);
	EXPECT_TRUE(charged->isReady());
	EXPECT_TRUE(ability("ability/bolt.abt")->isReady());
}

TEST_F(AbilityWalkThroughTest, aProjectileIsStartedByTheServersActivationAndItsOwnTimerIsItsOwn)
{
	// A press and an immediate release of the projectile: cast at level 0, nothing started here.
	press("ability/arrow.abt");
	static_cast<void>(receive("ChargeAbility"));
	m_log.clear();
	release("ability/arrow.abt");
	WireFrame const cast = receive("CastAbility");
	EXPECT_EQ(cast.payload.substr(cast.payload.size() - 5), WireBuilder().u32(wireTypeId("ability/arrow.abt")).u8(0).bytes());
	EXPECT_TRUE(m_log.empty());
	std::shared_ptr<Ability> const arrow = ability("ability/arrow.abt");
	EXPECT_FALSE(arrow->isActivating());

	// The server's answer starts it; its wait of 0.25 then ends it.
	EXPECT_EQ(exchange({activate("ability/arrow.abt", 0)}), (std::vector<std::string>{"9:SetAbilityChargeLevelEvent(ability/arrow.abt,0)", "9:ActivateAbilityEvent(ability/arrow.abt)"}));
	EXPECT_TRUE(arrow->isActivating());
	alter(0.25f);
	alter(0.0f);
	EXPECT_FALSE(arrow->isActivating());

	// "bolt" cast at once: its own "<unique>" timer outlasts the shared one.
	press("ability/bolt.abt");
	static_cast<void>(receive("ChargeAbility"));
	release("ability/bolt.abt");
	static_cast<void>(receive("CastAbility"));
	std::shared_ptr<Ability> const bolt = ability("ability/bolt.abt");
	EXPECT_TRUE(bolt->isActivating());
	alter(0.5f);
	alter(2.0f);
	EXPECT_TRUE(ability("ability/charged.abt")->isReady());
	EXPECT_FALSE(bolt->isReady());
	EXPECT_NEAR(bolt->getRechargeRatio(), 2.5f / 4.0f, 1e-5f);
	alter(1.5f);
	EXPECT_TRUE(bolt->isReady());
}
