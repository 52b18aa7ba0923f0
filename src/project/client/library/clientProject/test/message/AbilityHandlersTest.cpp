// The ability handlers end to end: frames written by hand by the test zone server reach a live
// session model, and the log names every event they fire on the objects and the session, in
// order, and every target effect the installed ability implementation is asked to play.
#include "shared/math/Transform.h"
#include "shared/math/Vector.h"
#include "shared/message/AbilityMessages.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

// Found by argument-dependent lookup from the kit's event lines.
inline std::string text(Vector const & value)
{
	// %g drops trailing zeros, so Vector(1,0,1) prints as "(1 0 1)", matching the expected event
	// lines.
	char buffer[96];
	snprintf(buffer, sizeof(buffer), "(%g %g %g)", static_cast<double>(value.x), static_cast<double>(value.y), static_cast<double>(value.z));
	return buffer;
}

// The heading is theta of the transform's K axis, printed with three decimals; for example "at (1
// 0 1) heading 0.000".
inline std::string text(Transform const & value)
{
	char buffer[32];
	snprintf(buffer, sizeof(buffer), " heading %.3f", static_cast<double>(value.getAxisK().theta()));
	return "at " + text(value.getPosition()) + buffer;
}

// Prints each effect as CRC:seconds, with seconds truncated toward zero by the int cast. For
// example, CRC 0x1234 with -1.0 seconds prints "4660:-1".
inline std::string text(std::vector<PersistedAbilityEffect> const & effects)
{
	std::string result = "[";
	for (size_t i = 0; i < effects.size(); ++i)
		result += (i ? "," : "") + std::to_string(effects[i].effectNameCrc) + ":" + std::to_string(static_cast<int>(effects[i].secondsLeft));
	return result + "]";
}

inline std::string text(bool & value) { return value ? "true" : "false"; }
// The float is truncated to an int, so a timer of 0.0 seconds logs as "0".
inline std::string text(float & value) { return std::to_string(static_cast<int>(value)); }
inline std::string text(int32 & value) { return std::to_string(value); }

#include "PlayerHandlersTestKit.h"

#include "shared/ability/Ability.h"
#include "shared/ability/AbilityActivationStrategyTemplateFactory.h"
#include "shared/ability/AbilityProperty.h"
#include "shared/ability/activation/WaitAbilityActivationStrategy.h"
#include "shared/ability/activation/WaitAbilityActivationStrategyTemplate.h"
#include "shared/ability/AbilityEvents.h"
#include "shared/ability/AbilityInterface.h"
#include "shared/ability/AbilityTemplate.h"
#include "shared/ability/AbilityTemplateList.h"
#include "shared/ability/GetAbilityQuery.h"
#include "shared/animation/HasAnimationStateModifierQuery.h"
#include "shared/core/SharedGameConfig.h"

#include "testSupport/AbilityEffectFile.h"
#include "testSupport/AbilityTemplateFile.h"

#include <map>

using namespace PlayerHandlersTestKitNamespace;

namespace AbilityHandlersTestNamespace
{
	using namespace ZoneFrames;

	// No created object has this id, so it serves as an unknown caster, performer or target. As a
	// raw target it is logged as "77".
	uint32 const cms_unknown = 77;

	// Wire layout: caster id, ability CRC, one charge-level byte, target id, then the three
	// position floats.
	ZoneFrame activate(uint32 const casterId, char const * const ability, uint8 const chargeLevel, uint32 const targetId, Vector const & position)
	{
		return ZoneFrame{"ActivateAbility", WireBuilder().u32(casterId).u32(wireTypeId(ability)).u8(chargeLevel).u32(targetId).f32(position.x).f32(position.y).f32(position.z).bytes()};
	}

	// Wire layout shared by the single-object handlers: object id, then a CRC.
	ZoneFrame objectCrc(char const * const wireName, uint32 const objectId, uint32 const crc)
	{
		return ZoneFrame{wireName, WireBuilder().u32(objectId).u32(crc).bytes()};
	}

	// The player (9), another character (10) and a third (12), each able to turn, and a
	// creature without a motion property (11).
	class AbilityHandlersFixture : public PlayerHandlersFixture, public AbilityInterface::Implementation
	{
	protected:
		// The ability and effect files are written before the base SetUp, which reads the death
		// effect. m_objects ends up in the order 9, 10, 12, 11, so index 3 is creature 11. The
		// player's ability query is answered on index 0 and the modifier query on index 1. The
		// interface gets a no-op deleter so that the shared pointer never deletes the fixture.
		void SetUp() override
		{
			m_data.writeFile("object/mover.obt", SessionTestKitNamespace::objectTemplateFile({"PLAY", "MOTN"}));
			AbilityTemplateFile ability;
			ability.targetEvent = "_hit";
			m_data.writeFile("ability/echo.abt", ability.tree().toIff());
			// A wait is the activation the player's own client starts.
			ability.strategy = AbilityTemplateFile::wait(0.5f);
			m_data.writeFile("ability/bolt.abt", ability.tree().toIff());
			// The effects are read when the player's set-up fetches the death effect.
			for (char const * const name : {"abilityeffect/burn.aet", "abilityeffect/system/death.aet"})
				m_data.writeFile(name, AbilityEffectFile().tree().toIff());
			PlayerHandlersFixture::SetUp();
			AbilityActivationStrategyTemplateFactory::install();
			WaitAbilityActivationStrategyTemplate::install();
			WaitAbilityActivationStrategy::install();
			m_model->setPlayerId(9);
			for (uint32 const id : {9u, 10u, 12u})
				add(fireCreate(id, "object/mover.obt"));
			add(fireCreate(11, "object/creature.obt"));
			for (std::shared_ptr<Object> const & object : m_objects)
				listenMore(*object, std::to_string(object->getNetworkId()));
			listenMore(*m_session, "session");
			GetAbilityQuery::get().subscribe(*m_objects[0], this, &AbilityHandlersFixture::answerAbility);
			HasAnimationStateModifierQuery::get().subscribe(*m_objects[1], this, &AbilityHandlersFixture::answerModifier);
			AbilityInterface::install(std::shared_ptr<AbilityInterface::Implementation>(this, [](AbilityInterface::Implementation *) {}));
		}

		// The interface is uninstalled and the queries are unsubscribed before the objects go
		// away. The size guard skips unsubscribing when SetUp did not create the objects.
		// Abilities are cleared before the property they were built on is reset.
		void TearDown() override
		{
			SharedGameConfig::setTargetingSwitch(false);
			AbilityInterface::install(nullptr);
			if (m_objects.size() > 1)
			{
				GetAbilityQuery::get().unsubscribe(*m_objects[0], this, &AbilityHandlersFixture::answerAbility);
				HasAnimationStateModifierQuery::get().unsubscribe(*m_objects[1], this, &AbilityHandlersFixture::answerModifier);
			}
			m_playerAbilities.clear();
			m_abilityProperty.reset();
			PlayerHandlersFixture::TearDown();
		}

		// Every listener writes to m_log with the label as prefix, for example
		// "10:ActivateAbilityEvent(ability/bolt.abt)".
		void listenMore(EventContextOwner & owner, std::string const & label)
		{
			std::vector<std::unique_ptr<Listener>> & to = m_listeners;
			to.push_back(listen(SetAbilityChargeLevelEvent::get(), "SetAbilityChargeLevelEvent", owner, label, m_log));
			to.push_back(listen(SetupAbilityActivationEvent::get(), "SetupAbilityActivationEvent", owner, label, m_log));
			to.push_back(listen(OverrideAbilityActivationTargetPositionEvent::get(), "OverrideAbilityActivationTargetPositionEvent", owner, label, m_log));
			to.push_back(listen(ActivateAbilityEvent::get(), "ActivateAbilityEvent", owner, label, m_log));
			to.push_back(listen(ChargeAbilityEvent::get(), "ChargeAbilityEvent", owner, label, m_log));
			to.push_back(listen(CancelChargeAbilityEvent::get(), "CancelChargeAbilityEvent", owner, label, m_log));
			to.push_back(listen(AddAbilityEvent::get(), "AddAbilityEvent", owner, label, m_log));
			to.push_back(listen(RemoveAbilityEvent::get(), "RemoveAbilityEvent", owner, label, m_log));
			to.push_back(listen(ResetAbilitiesEvent::get(), "ResetAbilitiesEvent", owner, label, m_log));
			to.push_back(listen(SetAbilityTargetEvent::get(), "SetAbilityTargetEvent", owner, label, m_log));
			to.push_back(listen(SetAbilityTimerEvent::get(), "SetAbilityTimerEvent", owner, label, m_log));
			to.push_back(listen(SetAutoAttackEvent::get(), "SetAutoAttackEvent", owner, label, m_log));
			to.push_back(listen(AddAbilityEffectEvent::get(), "AddAbilityEffectEvent", owner, label, m_log));
			to.push_back(listen(AddPersistedAbilityEffectsEvent::get(), "AddPersistedAbilityEffectsEvent", owner, label, m_log));
			to.push_back(listen(RemoveAbilityEffectEvent::get(), "RemoveAbilityEffectEvent", owner, label, m_log));
			to.push_back(listen(PersistentAbilityEffectExpiredEvent::get(), "PersistentAbilityEffectExpiredEvent", owner, label, m_log));
			to.push_back(listen(SetAbilityCastHighlightEvent::get(), "SetAbilityCastHighlightEvent", owner, label, m_log));
		}

		// Returns nullptr for any name the player was not given; the "ability/gone.abt" case
		// relies on this.
		std::shared_ptr<Ability> answerAbility(CrcString const & name)
		{
			std::map<std::string, std::shared_ptr<Ability>>::const_iterator const found = m_playerAbilities.find(name.getStdString());
			return found != m_playerAbilities.end() ? found->second : nullptr;
		}

		// Only caster 10 is subscribed, and it answers true only while a case has set m_noRotate
		// and the modifier asked for is the "norotate" id.
		bool answerModifier(uint32 const modifierId) { return m_noRotate && modifierId == wireTypeId("norotate"); }

		// Logs performer and target in that order; the PerformAbility row expects
		// "10:onPerformedOnTarget(11,ability/bolt.abt)".
		void onPerformedOnTarget(Object & caster, std::shared_ptr<Object> const & target, AbilityTemplate const & abilityTemplate) override
		{
			m_log.push_back(text(caster) + ":onPerformedOnTarget(" + text(target) + "," + abilityTemplate.getName().getStdString() + ")");
		}

		// Places the objects, level and facing +z.
		void place()
		{
			// The positions follow m_objects' order, giving ids 9, 10, 12, 11. Caster 10 at
			// (1,0,1) aiming at 12 at (1,5,6) has a delta of (0,5,5) along +z, so its heading is
			// 0. Aiming at 11 at (4,0,1) gives (3,0,0), a quarter turn. Player 9 at the origin
			// aiming at 11 gives atan2(4,1).
			std::vector<Vector> const positions = {Vector(0.0f, 0.0f, 0.0f), Vector(1.0f, 0.0f, 1.0f), Vector(1.0f, 5.0f, 6.0f), Vector(4.0f, 0.0f, 1.0f)};
			for (size_t i = 0; i < m_objects.size(); ++i)
				m_objects[i]->setTransform_o2p(Transform(positions[i]));
		}

		float heading(size_t const index) const { return m_objects[index]->getTransform_o2p().getAxisK().theta(); }

		// An ability property of its own holds the abilities that the player answers with.
		std::shared_ptr<Object> m_abilityOwner = std::make_shared<Object>();
		// The abilities hold a reference to this property, so m_playerAbilities is cleared before
		// it is reset in TearDown.
		std::unique_ptr<AbilityProperty> m_abilityProperty = std::make_unique<AbilityProperty>(*m_abilityOwner, nullptr);
		std::map<std::string, std::shared_ptr<Ability>> m_playerAbilities;

		std::shared_ptr<Ability> makeAbility(char const * const name) { return std::make_shared<Ability>(*m_abilityProperty, AbilityTemplateList::fetch(CrcString(name))); }
		bool m_noRotate = false;
	};


}

using namespace AbilityHandlersTestNamespace;

// ======================================================================

TEST_F(AbilityHandlersFixture, anActivationTurnsTheCasterThenFiresItsFourEventsButForTheLocalPlayersOwn)
{
	// Approximately pi/2, the heading expected after turning toward +x.
	float const quarter = 1.5707964f;
	Vector const aim(1.0f, 2.0f, 3.0f);
	std::vector<std::string> const fourFor10 = {"10:SetAbilityChargeLevelEvent(ability/bolt.abt,2)", "10:SetupAbilityActivationEvent(ability/bolt.abt,at (1 0 1) heading 0.000,12)",
		"10:OverrideAbilityActivationTargetPositionEvent(ability/bolt.abt,(1 2 3))", "10:ActivateAbilityEvent(ability/bolt.abt)"};
	// The player is given bolt and echo only, so "ability/gone.abt" finds no ability.
	m_playerAbilities["ability/bolt.abt"] = makeAbility("ability/bolt.abt");
	m_playerAbilities["ability/echo.abt"] = makeAbility("ability/echo.abt");

	struct Case
	{
		char const * what;
		ZoneFrame frame;
		std::vector<std::string> heard;
		// The index of the caster and the heading it must have afterwards.
		size_t caster;
		float heading;
		// Runs after place() and after m_noRotate is reset, so each row sets up only its own
		// condition.
		std::function<void()> before = nullptr;
	};
	// bolt uses a wait activation, which the player's own client starts, so for player 9 it only
	// turns. echo has no strategy, so the server-started activation fires all four events. A
	// charge byte of FF is read as signed, giving -1.
	std::vector<Case> const cases = {
		{"another character's caster fires all four in order even with an ability it does not know; a target straight ahead along +z keeps heading 0",
			activate(10, "ability/bolt.abt", 2, 12, aim), fourFor10, 1, 0.0f},
		{"a target at +x gives a quarter turn", activate(10, "ability/bolt.abt", 0, 11, aim),
			{"10:SetAbilityChargeLevelEvent(ability/bolt.abt,0)", "10:SetupAbilityActivationEvent(ability/bolt.abt,at (1 0 1) heading 1.571,11)",
				"10:OverrideAbilityActivationTargetPositionEvent(ability/bolt.abt,(1 2 3))", "10:ActivateAbilityEvent(ability/bolt.abt)"}, 1, quarter},
		{"the local player's ability its client starts fires nothing, but the player still turns", activate(9, "ability/bolt.abt", 1, 11, aim), {}, 0, std::atan2(4.0f, 1.0f)},
		{"an ability the local player lacks fires nothing", activate(9, "ability/gone.abt", 1, 11, aim), {}, 0, 0.0f,
			[&] { m_data.writeFile("ability/gone.abt", "data"); }},
		{"the local player's ability the server starts fires all four", activate(9, "ability/echo.abt", 1, cms_unknown, aim),
			{"9:SetAbilityChargeLevelEvent(ability/echo.abt,1)", "9:SetupAbilityActivationEvent(ability/echo.abt,at (0 0 0) heading 0.000,none)",
				"9:OverrideAbilityActivationTargetPositionEvent(ability/echo.abt,(1 2 3))", "9:ActivateAbilityEvent(ability/echo.abt)"}, 0, 0.0f},
		{"a level byte of FF reaches the ability as -1, not 255", activate(10, "ability/bolt.abt", 0xFF, 10, aim),
			{"10:SetAbilityChargeLevelEvent(ability/bolt.abt,-1)", "10:SetupAbilityActivationEvent(ability/bolt.abt,at (1 0 1) heading 0.000,10)",
				"10:OverrideAbilityActivationTargetPositionEvent(ability/bolt.abt,(1 2 3))", "10:ActivateAbilityEvent(ability/bolt.abt)"}, 1, 0.0f},
		{"a caster with \"norotate\" keeps its heading", activate(10, "ability/bolt.abt", 0, 11, aim),
			{"10:SetAbilityChargeLevelEvent(ability/bolt.abt,0)", "10:SetupAbilityActivationEvent(ability/bolt.abt,at (1 0 1) heading 0.000,11)",
				"10:OverrideAbilityActivationTargetPositionEvent(ability/bolt.abt,(1 2 3))", "10:ActivateAbilityEvent(ability/bolt.abt)"}, 1, 0.0f, [&] { m_noRotate = true; }},
		{"a caster without a motion property keeps its heading", activate(11, "ability/bolt.abt", 0, 10, aim),
			{"11:SetAbilityChargeLevelEvent(ability/bolt.abt,0)", "11:SetupAbilityActivationEvent(ability/bolt.abt,at (4 0 1) heading 0.000,10)",
				"11:OverrideAbilityActivationTargetPositionEvent(ability/bolt.abt,(1 2 3))", "11:ActivateAbilityEvent(ability/bolt.abt)"}, 3, 0.0f},
		{"a caster aiming at itself keeps its heading", activate(10, "ability/bolt.abt", 0, 10, aim),
			{"10:SetAbilityChargeLevelEvent(ability/bolt.abt,0)", "10:SetupAbilityActivationEvent(ability/bolt.abt,at (1 0 1) heading 0.000,10)",
				"10:OverrideAbilityActivationTargetPositionEvent(ability/bolt.abt,(1 2 3))", "10:ActivateAbilityEvent(ability/bolt.abt)"}, 1, 0.0f},
		{"the targeting switch keeps the heading", activate(10, "ability/bolt.abt", 0, 11, aim),
			{"10:SetAbilityChargeLevelEvent(ability/bolt.abt,0)", "10:SetupAbilityActivationEvent(ability/bolt.abt,at (1 0 1) heading 0.000,11)",
				"10:OverrideAbilityActivationTargetPositionEvent(ability/bolt.abt,(1 2 3))", "10:ActivateAbilityEvent(ability/bolt.abt)"}, 1, 0.0f,
			[&] { SharedGameConfig::setTargetingSwitch(true); }},
		{"an unknown caster or an ability of no file fires nothing", activate(cms_unknown, "ability/bolt.abt", 0, 10, aim), {}, 1, 0.0f},
		{"an ability CRC that names no file fires nothing", activate(10, "ability/none.abt", 0, 11, aim), {}, 1, 0.0f},
	};
	// Each row starts from the placed transforms. exchange returns the log lines produced by the
	// frames, and the caster's heading is then checked against the row's expected value.
	for (Case const & row : cases)
	{
		SCOPED_TRACE(row.what);
		place();
		m_noRotate = false;
		if (row.before)
			row.before();
		EXPECT_EQ(exchange({row.frame}), row.heard);
		EXPECT_NEAR(heading(row.caster), row.heading, 1e-4f);
	}
	// The switch set by the targeting row stays on for the remaining rows, which fire nothing
	// anyway. It is cleared here and again in TearDown.
	SharedGameConfig::setTargetingSwitch(false);
}

// The death effect's health and client-effect events come before the add. A CRC naming a
// non-effect file (bolt) or an unknown object does nothing. The persisted effects frame is a u16
// count followed by CRC and seconds pairs. An unknown CRC there still passes through, but as an
// expired effect it yields an empty name. SetAutoAttack with byte 2 logs true.
TEST_F(AbilityHandlersFixture, theOtherHandlersReachTheirObjectsTheSessionAndTheInstalledAbilities)
{
	uint32 const burn = wireTypeId("abilityeffect/burn.aet");
	uint32 const death = wireTypeId("abilityeffect/system/death.aet");
	uint32 const bolt = wireTypeId("ability/bolt.abt");
	std::vector<Row> const rows = {
		{"the death effect sets health to 0 and plays \"_death\" before the effect is added", {objectCrc("AddAbilityEffect", 10, death)},
			{"10:SetCurrentHealthEvent(0)", "10:PlayClientEffectEventEvent(none," + std::to_string(wireTypeId("_death")) + ")", "10:AddAbilityEffectEvent(abilityeffect/system/death.aet,none,false)"}},
		{"any other effect is only added; an unknown object or file does nothing", {objectCrc("AddAbilityEffect", 10, burn), objectCrc("AddAbilityEffect", cms_unknown, burn), objectCrc("AddAbilityEffect", 10, bolt)},
			{"10:AddAbilityEffectEvent(abilityeffect/burn.aet,none,false)"}},
		{"an effect removed with zeroed places", {objectCrc("RemoveAbilityEffect", 11, burn)}, {"11:RemoveAbilityEffectEvent(abilityeffect/burn.aet,false,0,0)"}},
		{"abilities added, removed, charged and cancelled by name", {objectCrc("AddAbility", 10, bolt), objectCrc("RemoveAbility", 10, bolt), objectCrc("ChargeAbility", 11, bolt),
			objectCrc("CancelChargeAbility", 11, bolt), objectCrc("ChargeAbility", 11, burn)},
			{"10:AddAbilityEvent(ability/bolt.abt)", "10:RemoveAbilityEvent(ability/bolt.abt)", "11:ChargeAbilityEvent(ability/bolt.abt)", "11:CancelChargeAbilityEvent(ability/bolt.abt)"}},
		{"stored effects as they came", {ZoneFrame{"AddPersistedAbilityEffects", WireBuilder().u32(10).u16(2).u32(burn).f32(5.0f).u32(0x1234u).f32(-1.0f).bytes()}},
			{"10:AddPersistedAbilityEffectsEvent([" + std::to_string(burn) + ":5,4660:-1])"}},
		{"an expired stored effect, and one of no file with an empty name", {objectCrc("PersistentAbilityEffectExpired", 10, burn), objectCrc("PersistentAbilityEffectExpired", 10, 0x1234u)},
			{"10:PersistentAbilityEffectExpiredEvent(abilityeffect/burn.aet)", "10:PersistentAbilityEffectExpiredEvent()"}},
		{"a cast confirmed clears the highlight without any object", {ZoneFrame{"CastAbilityConfirm", WireBuilder().u32(bolt).bytes()}},
			{"session:SetAbilityCastHighlightEvent(" + std::to_string(bolt) + ",false)"}},
		{"resets reach the local player", {ZoneFrame{"ResetAbilities", WireBuilder().u16(2).u32(bolt).u32(5).bytes()}}, {"9:ResetAbilitiesEvent([" + std::to_string(bolt) + ",5])"}},
		{"a target, a timer of 0 seconds and auto-attack", {ZoneFrame{"SetAbilityTarget", WireBuilder().u32(11).u32(cms_unknown).bytes()},
			ZoneFrame{"SetAbilityTimer", WireBuilder().u32(11).u32(bolt).f32(0.0f).bytes()}, ZoneFrame{"SetAutoAttack", WireBuilder().u32(11).u8(2).bytes()}},
			{"11:SetAbilityTargetEvent(77)", "11:SetAbilityTimerEvent(" + std::to_string(bolt) + ",0)", "11:SetAutoAttackEvent(true)"}},
		{"a performance reaches the interface as performer, target; an unknown performer or target is not reported",
			{ZoneFrame{"PerformAbility", WireBuilder().u32(10).u32(11).u32(bolt).bytes()}, ZoneFrame{"PerformAbility", WireBuilder().u32(cms_unknown).u32(11).u32(bolt).bytes()},
				ZoneFrame{"PerformAbility", WireBuilder().u32(10).u32(cms_unknown).u32(bolt).bytes()}},
			{"10:onPerformedOnTarget(11,ability/bolt.abt)"}},
		{"a performance of an unknown ability warns", {ZoneFrame{"PerformAbility", WireBuilder().u32(10).u32(11).u32(0x12345678u).bytes()}},
			{"warning:Unable to determine asset name for asset crc 0x12345678 (ability template, PerformAbilityOnTargetMessage)"}},
	};
	expectRows(rows);
}

// Once the local player is destroyed, the reset has no target, so only the destroy event is
// logged.
TEST_F(AbilityHandlersFixture, resetsWithoutALocalPlayerDoNothing)
{
	EXPECT_EQ(exchange({destroyObject(9, 0), ZoneFrame{"ResetAbilities", WireBuilder().u16(1).u32(5).bytes()}}), std::vector<std::string>{"session:DestroyObjectEvent(9,0)"});
}
