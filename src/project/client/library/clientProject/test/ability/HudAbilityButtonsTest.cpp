// The heads-up display's ability buttons on the local player, against the test zone server: the
// player object is built from ".abt" files and an "ABTP" template; the buttons press, release
// and cancel, and the server reads what they send.

#include "../message/PlayerHandlersTestKit.h"
#include "shared/ability/Ability.h"
#include "shared/ability/AbilityActivationStrategyTemplateFactory.h"
#include "shared/ability/AbilityEvents.h"
#include "shared/ability/AbilityProperty.h"
#include "shared/ability/AbilityPropertyTemplate.h"
#include "shared/ability/GetAbilityQuery.h"
#include "shared/ability/activation/WaitAbilityActivationStrategy.h"
#include "shared/ability/activation/WaitAbilityActivationStrategyTemplate.h"
#include "shared/game/SessionEvents.h"
#include "shared/window/HudWindow.h"

#include "shared/userInterface/UiImage.h"

#include "shared/animation/HasAnimationStateModifierQuery.h"
#include "shared/core/Crc.h"
#include "shared/math/Transform.h"
#include "shared/math/Vector.h"
#include "shared/objectPrerequisite/ObjectLinearVelocityObjectPrerequisite.h"
#include "testSupport/AbilityTemplateFile.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace PlayerHandlersTestKitNamespace;

namespace HudAbilityButtonsTestNamespace
{
	uint32 const cs_caster = 9;

	// The caster's movement and "_nocast" as the test sets them.
	struct CasterAnswers
	{
		Vector velocity;
		bool noCast = false;

		Vector answerVelocity() { return velocity; }
		bool answerModifier(uint32 const modifier) { return noCast && modifier == Crc::calculate("_nocast"); }
	};

	struct SystemMessages
	{
		std::vector<std::string> texts;

		void on(std::string const & text, bool, bool) { texts.push_back(text); }
	};

	// Logs the activation's set-up with the caster's place, which the kit's lines cannot show.
	struct SetupLine
	{
		std::vector<std::string> * log;

		void on(CrcString const & name, Transform const & transform, std::shared_ptr<Object> const & target)
		{
			Vector const position = transform.getPosition();
			log->push_back("9:SetupAbilityActivationEvent(" + name.getStdString() + "," + text(position.x) + "," + text(position.z) + "," + text(target) + ")");
		}
	};

	class HudAbilityButtonsTest : public PlayerHandlersFixture
	{
	protected:
		void SetUp() override
		{
			// "charged" reaches level 1 after a second of charging; "bolt" and "still" have a
			// recharge of 3 s; "still" may not be cast moving.
			AbilityTemplateFile level;
			level.strategy = AbilityTemplateFile::wait(0.5f);
			m_data.writeFile("ability/level1.abt", level.tree().toIff());
			AbilityTemplateFile charged;
			charged.strategy = AbilityTemplateFile::wait(0.5f);
			charged.chargeLevels = {{"ability/level1.abt", 1.0f, "", "", ""}};
			m_data.writeFile("ability/charged.abt", charged.tree().toIff());
			AbilityTemplateFile bolt;
			bolt.strategy = AbilityTemplateFile::wait(0.5f);
			bolt.timers = {{"<unique>", 3.0f}};
			m_data.writeFile("ability/bolt.abt", bolt.tree().toIff());
			AbilityTemplateFile still = bolt;
			still.castWhileMoving = false;
			m_data.writeFile("ability/still.abt", still.tree().toIff());
			DataFileBuilder caster;
			caster.form("OBJT").form("0003").form("PROP").form("ABTP").chunk("0001");
			for (char const * const name : {"ability/charged.abt", "ability/bolt.abt", "ability/still.abt"})
				caster.str(name, "ability");
			caster.end().end().end().end().end();
			m_data.writeFile("object/caster.obt", caster.toIff());
			PlayerHandlersFixture::SetUp();
			AbilityActivationStrategyTemplateFactory::install();
			WaitAbilityActivationStrategyTemplate::install();
			WaitAbilityActivationStrategy::install();
			AbilityPropertyTemplate::install();
			m_model->setPlayerId(cs_caster);
			add(fireCreate(cs_caster, "object/caster.obt"));
			m_player = m_objects.back();
			ObjectLinearVelocityObjectPrerequisite::getMovementVelocityQuery().subscribe(*m_player, &m_casterAnswers, &CasterAnswers::answerVelocity);
			HasAnimationStateModifierQuery::get().subscribe(*m_player, &m_casterAnswers, &CasterAnswers::answerModifier);
			SystemMessageEvent::get().subscribe(*m_session, &m_systemMessages, &SystemMessages::on);
			m_listeners.push_back(listen(ChargeAbilityEvent::get(), "ChargeAbilityEvent", *m_player, "9", m_log));
			m_listeners.push_back(listen(CancelChargeAbilityEvent::get(), "CancelChargeAbilityEvent", *m_player, "9", m_log));
			m_listeners.push_back(listen(SetAbilityChargeLevelEvent::get(), "SetAbilityChargeLevelEvent", *m_player, "9", m_log));
			SetupAbilityActivationEvent::get().subscribe(*m_player, &m_setupLine, &SetupLine::on);
			m_listeners.push_back(listen(ActivateAbilityEvent::get(), "ActivateAbilityEvent", *m_player, "9", m_log));
			m_listeners.push_back(listen(SetAbilityCastHighlightEvent::get(), "SetAbilityCastHighlightEvent", *m_session, "session", m_log));
			drainFrames();
			m_log.clear();
		}

		void TearDown() override
		{
			SystemMessageEvent::get().unsubscribe(*m_session, &m_systemMessages, &SystemMessages::on);
			SetupAbilityActivationEvent::get().unsubscribe(*m_player, &m_setupLine, &SetupLine::on);
			ObjectLinearVelocityObjectPrerequisite::getMovementVelocityQuery().unsubscribe(*m_player, &m_casterAnswers, &CasterAnswers::answerVelocity);
			HasAnimationStateModifierQuery::get().unsubscribe(*m_player, &m_casterAnswers, &CasterAnswers::answerModifier);
			m_player.reset();
			PlayerHandlersFixture::TearDown();
		}

		AbilityProperty & property() { return static_cast<AbilityProperty &>(*m_player->getProperty(AbilityProperty::getPropertyClassId())); }
		std::shared_ptr<Ability> ability(char const * const name) { return property().getAbility(CrcString(name)); }
		void alter(float const seconds) { property().alter(seconds); }

		HudWindowNamespace::AbilityButton button(char const * const name)
		{
			HudWindowNamespace::AbilityButton filled;
			HudWindowNamespace::refresh(filled, ability(name), m_player.get(), 100.0f, 100.0f);
			return filled;
		}

		// What the server received since the last call, up to a marker sent now.
		std::vector<WireFrame> frames()
		{
			uint32 const marker = wireTypeId("GlobalMetricsRequest");
			m_model->getZoneConnection()->send(GlobalMetricsRequestMessage());
			std::vector<WireFrame> received;
			WireFrame frame;
			while (m_zoneServer.receiveFrame(frame, [&] { m_model->getZoneConnection()->update(0.0f); }) && frame.type != marker)
				received.push_back(frame);
			EXPECT_EQ(frame.type, marker);
			return received;
		}

		void drainFrames() { static_cast<void>(frames()); }

		static std::vector<std::string> namesOf(std::vector<WireFrame> const & received)
		{
			std::vector<std::string> names;
			for (WireFrame const & frame : received)
			{
				std::string name = "?";
				for (char const * const candidate : {"ChargeAbility", "CancelChargeAbility", "CastAbility"})
					if (frame.type == wireTypeId(candidate))
						name = candidate;
				names.push_back(name);
			}
			return names;
		}

		CasterAnswers m_casterAnswers;
		SystemMessages m_systemMessages;
		SetupLine m_setupLine{&m_log};
		std::shared_ptr<Object> m_player;
	};
}

using namespace HudAbilityButtonsTestNamespace;

// Sets the position to (3, 1, -4) and yaws about a quarter turn, so the cast frame must carry x 3,
// z -4 and that yaw as the facing, while y is not sent.
TEST_F(HudAbilityButtonsTest, pressAndReleaseSendChargeThenCastWithTheLevelAtReleaseAndThePlayersPlaceAndFacing)
{
	m_player->setTransform_o2p(Transform(Vector(3.0f, 1.0f, -4.0f)));
	m_player->yaw_o(1.5707964f);
	// A freshly filled button for an ability with no recharge running is ready before any press.
	HudWindowNamespace::AbilityButton charged = button("ability/charged.abt");
	ASSERT_EQ(charged.name, CrcString("ability/charged.abt"));
	EXPECT_TRUE(charged.ready);

	HudWindowNamespace::press(charged, *m_model);
	// Three half-second steps make 1.5 s of charging, past the 1.0 s that the charge level in
	// SetUp needs, so the level at release is 1.
	alter(0.5f);
	alter(0.5f);
	alter(0.5f);
	ASSERT_EQ(ability("ability/charged.abt")->getChargeLevel(), 1);
	HudWindowNamespace::release(charged, *m_model);
	std::vector<WireFrame> const sent = frames();
	ASSERT_EQ(namesOf(sent), (std::vector<std::string>{"ChargeAbility", "CastAbility"}));
	// The ChargeAbility payload is just the caster id followed by the wire type id of the
	// ability's name.
	EXPECT_EQ(sent[0].payload, WireBuilder().u32(cs_caster).u32(wireTypeId("ability/charged.abt")).bytes());
	// The CastAbility fields are read in wire order: caster id, x, z, facing, ability id, then the
	// charge level as one byte.
	WireParser fields(sent[1].payload);
	EXPECT_EQ(fields.u32(), cs_caster);
	EXPECT_EQ(fields.f32(), 3.0f);
	EXPECT_EQ(fields.f32(), -4.0f);
	// The facing is compared with a tolerance because it comes from the yawed transform rather
	// than being copied from the literal.
	EXPECT_NEAR(fields.f32(), 1.5707964f, 1e-5f);
	EXPECT_EQ(fields.u32(), wireTypeId("ability/charged.abt"));
	EXPECT_EQ(fields.u8(), 1u);
	// The highlight, the charge that ends with the cast, then the activation started here, its
	// three events in order: the level, the set-up from the player's place, the activation.
	EXPECT_EQ(m_log, (std::vector<std::string>{"9:ChargeAbilityEvent(ability/charged.abt)", "session:SetAbilityCastHighlightEvent(" + std::to_string(wireTypeId("ability/charged.abt")) + ",true)",
		"9:CancelChargeAbilityEvent(ability/charged.abt)", "9:SetAbilityChargeLevelEvent(ability/charged.abt,1)", "9:SetupAbilityActivationEvent(ability/charged.abt,3,-4,none)",
		"9:ActivateAbilityEvent(ability/charged.abt)"}));
}

TEST_F(HudAbilityButtonsTest, aReleaseNotReadyOrWithNoCastCancelsTheChargeAndOnlyAChargeIsCancelledOnTheWire)
{
	// The first press and release of bolt cast normally and start its 3 s "<unique>" timer. One
	// second later it is still recharging.
	HudWindowNamespace::AbilityButton bolt = button("ability/bolt.abt");
	HudWindowNamespace::press(bolt, *m_model);
	HudWindowNamespace::release(bolt, *m_model);
	EXPECT_EQ(namesOf(frames()), (std::vector<std::string>{"ChargeAbility", "CastAbility"}));
	alter(1.0f);
	ASSERT_FALSE(ability("ability/bolt.abt")->isReady());

	// Recharging: the press is the server's to judge and charges nothing here; the release
	// cancels instead of casting, and with nothing charging nothing more goes out.
	bolt.pressed = true;
	// The button is marked pressed by hand before this press. The check after the release shows
	// that release clears the flag even though nothing was charging.
	HudWindowNamespace::press(bolt, *m_model);
	HudWindowNamespace::release(bolt, *m_model);
	EXPECT_FALSE(bolt.pressed);
	// Only the press's ChargeAbility goes out. The release sends no CancelChargeAbility because no
	// charge was running on this side.
	EXPECT_EQ(namesOf(frames()), (std::vector<std::string>{"ChargeAbility"}));

	// With "_nocast" answered true, a ready ability that was pressed and released right away sends
	// CancelChargeAbility where a CastAbility would otherwise follow.
	m_casterAnswers.noCast = true;
	HudWindowNamespace::AbilityButton charged = button("ability/charged.abt");
	HudWindowNamespace::press(charged, *m_model);
	HudWindowNamespace::release(charged, *m_model);
	EXPECT_EQ(namesOf(frames()), (std::vector<std::string>{"ChargeAbility", "CancelChargeAbility"}));
}

TEST_F(HudAbilityButtonsTest, aReleaseWhileMovingPostsTheNoticeAndSendsNothingForAnAbilityNotCastMoving)
{
	// Any non-zero velocity counts as moving. (1, 0, 0) is enough for "still", which has
	// castWhileMoving off.
	m_casterAnswers.velocity = Vector(1.0f, 0.0f, 0.0f);
	HudWindowNamespace::AbilityButton still = button("ability/still.abt");
	// A release with no press before it. For "still" it sends no frame at all and posts exactly
	// one system message.
	HudWindowNamespace::release(still, *m_model);
	EXPECT_TRUE(frames().empty());
	EXPECT_EQ(m_systemMessages.texts, std::vector<std::string>{"Can't cast while moving"});
	// The other abilities may be cast moving.
	HudWindowNamespace::AbilityButton bolt = button("ability/bolt.abt");
	// The same release without a press on bolt sends only CastAbility, with no ChargeAbility
	// before it.
	HudWindowNamespace::release(bolt, *m_model);
	EXPECT_EQ(namesOf(frames()), std::vector<std::string>{"CastAbility"});
}

TEST_F(HudAbilityButtonsTest, aCastWhileAnotherChargesEndsThatChargeWithItsEventAndNoMessage)
{
	HudWindowNamespace::AbilityButton charged = button("ability/charged.abt");
	HudWindowNamespace::AbilityButton bolt = button("ability/bolt.abt");
	HudWindowNamespace::press(charged, *m_model);
	// The log is cleared after the press so that the search below can only find events caused by
	// bolt's release.
	m_log.clear();
	HudWindowNamespace::release(bolt, *m_model);
	// ChargeAbility comes from pressing "charged". No CancelChargeAbility frame follows, because
	// the cast itself ends the other charge on the client.
	EXPECT_EQ(namesOf(frames()), (std::vector<std::string>{"ChargeAbility", "CastAbility"}));
	// The local cancel event still fires for the ability that was charging, even though nothing
	// about it goes to the server.
	EXPECT_NE(std::find(m_log.begin(), m_log.end(), "9:CancelChargeAbilityEvent(ability/charged.abt)"), m_log.end());
	EXPECT_FALSE(ability("ability/charged.abt")->isCharging());
}

TEST_F(HudAbilityButtonsTest, anEmptyButtonIsReadyAndANewAbilityWithoutAnIconShowsNone)
{
	HudWindowNamespace::AbilityButton empty;
	// With no ability and no player, refresh still leaves the button ready and not highlighted.
	HudWindowNamespace::refresh(empty, nullptr, m_player.get(), 0.0f, 0.0f);
	EXPECT_TRUE(empty.ready);
	EXPECT_FALSE(empty.highlighted);

	HudWindowNamespace::AbilityButton changed = button("ability/bolt.abt");
	// The button is given an icon and a highlight first, so the next refresh shows that both are
	// cleared when the ability changes.
	changed.icon = std::make_shared<UiImage>();
	changed.highlighted = true;
	HudWindowNamespace::refresh(changed, ability("ability/charged.abt"), m_player.get(), 100.0f, 100.0f);
	EXPECT_EQ(changed.name, CrcString("ability/charged.abt"));
	// The "charged" file has no icon, so refresh drops the icon the button had instead of keeping
	// it.
	EXPECT_FALSE(changed.icon);
	EXPECT_FALSE(changed.highlighted);
	// Without the player the costs cannot be paid.
	HudWindowNamespace::refresh(changed, ability("ability/charged.abt"), nullptr, 100.0f, 100.0f);
	EXPECT_FALSE(changed.ready);
}
