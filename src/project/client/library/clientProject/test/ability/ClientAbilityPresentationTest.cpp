// The client's ability implementations behind the shared facades: client effects shown for
// ability effects, timers frozen outside dungeons fought against the environment, and the
// client-effect events an ability template names.
#include "shared/ability/ClientAbilityEffectInterface.h"
#include "shared/ability/ClientAbilityInterface.h"
#include "shared/game/SessionCollaborators.h"

#include "shared/ability/AbilityEffect.h"
#include "shared/ability/AbilityEffectTemplate.h"
#include "shared/ability/AbilityTemplate.h"
#include "shared/clientEffect/PlayClientEffectEventEvent.h"
#include "shared/core/CallChain.h"
#include "shared/math/Transform.h"
#include "shared/object/Object.h"

#include "clientTestSupport/NullClientData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ClientAbilityPresentationTestNamespace
{
	class Fixture : public ::testing::Test, public ClientEffectObject::Implementation
	{
	protected:
		void SetUp() override
		{
			ClientEffectObject::install(this);
			ClientAbilityEffectInterface::install();
			ClientAbilityInterface::install();
			ClientAbilityEffectInterface::setInPveDungeon(false);
			PlayClientEffectEventEvent::get().subscribe(*m_shown, this, &Fixture::onPlay);
		}

		void TearDown() override
		{
			PlayClientEffectEventEvent::get().unsubscribe(*m_shown, this, &Fixture::onPlay);
			if (m_onScene)
				GetClientDataInterfaceQuery::get().unsubscribe(*m_shown, this, &Fixture::answerClientData);
			for (std::shared_ptr<Object> const & effect : m_effects)
				if (effect->isInWorld())
					effect->removeFromWorld();
			ExitChain::run();
			ClientEffectObject::install(nullptr);
			ClientAbilityEffectInterface::setInPveDungeon(false);
		}

		std::shared_ptr<Object> create(std::shared_ptr<ClientDataProperty::ClientDataInterface> const &, CrcString const &, Transform const &, std::shared_ptr<Object> const &) override { return nullptr; }

		std::shared_ptr<Object> createAttached(std::shared_ptr<ClientDataProperty::ClientDataInterface> const & clientData, CrcString const & name, std::shared_ptr<Object> const & target,
			std::shared_ptr<Object> const & owner, Transform const & offset) override
		{
			m_log.push_back("attached " + name.getStdString() + (target == m_shown ? " to the object" : " elsewhere") + (owner ? " with owner" : "")
				+ (clientData == m_clientData ? "" : " other data") + (offset.getPosition() == Vector() ? "" : " offset"));
			m_effects.push_back(std::make_shared<Object>());
			return m_effects.back();
		}

		std::shared_ptr<ClientDataProperty::ClientDataInterface> answerClientData() { return m_clientData; }
		void onPlay(std::shared_ptr<Object> const & context, uint32 const eventId) { m_log.push_back("play " + std::to_string(eventId) + (context ? " with context" : "")); }

		void showOnScene()
		{
			GetClientDataInterfaceQuery::get().subscribe(*m_shown, this, &Fixture::answerClientData);
			m_onScene = true;
		}

		static std::shared_ptr<AbilityEffectTemplate> makeEffect(char const * const clientEffect, int32 const persistType, float const duration)
		{
			std::shared_ptr<AbilityEffectTemplate> const effectTemplate = std::make_shared<AbilityEffectTemplate>(CrcString("abilityeffect/burn.aet"));
			effectTemplate->setClientEffectObjectTemplate(CrcString(clientEffect));
			effectTemplate->setPersistType(persistType);
			effectTemplate->setDuration(duration);
			return effectTemplate;
		}

		std::shared_ptr<Object> const m_shown = std::make_shared<Object>();
		std::shared_ptr<ClientDataProperty::ClientDataInterface> const m_clientData = std::make_shared<NullClientData>();
		std::vector<std::shared_ptr<Object>> m_effects;
		std::vector<std::string> m_log;
		bool m_onScene = false;
	};
}

using namespace ClientAbilityPresentationTestNamespace;

// ======================================================================

TEST_F(Fixture, anEffectShowsItsClientEffectOnlyOnADisplayedObjectAndItsRemovalTakesItAway)
{
	// No client effect named, or no scene showing the object: nothing is made or removed.
	AbilityEffect plain(makeEffect("", AbilityEffectTemplate::PT_noPersist, 5.0f));
	AbilityEffect glowing(makeEffect("clienteffect/glow.cef", AbilityEffectTemplate::PT_noPersist, 5.0f));
	AbilityEffectInterface::onAbilityEffectAdded(*m_shown, glowing);
	AbilityEffectInterface::onAbilityEffectRemoved(*m_shown, glowing);
	showOnScene();
	AbilityEffectInterface::onAbilityEffectAdded(*m_shown, plain);
	AbilityEffectInterface::onAbilityEffectRemoved(*m_shown, plain);
	EXPECT_TRUE(m_log.empty());
	EXPECT_TRUE(glowing.getClientEffectObject().expired());

	// Shown: attached to the object without owner or offset, in the world, and held weakly.
	AbilityEffectInterface::onAbilityEffectAdded(*m_shown, glowing);
	EXPECT_EQ(m_log, std::vector<std::string>{"attached clienteffect/glow.cef to the object"});
	ASSERT_EQ(m_effects.size(), 1u);
	EXPECT_TRUE(m_effects[0]->isInWorld());
	EXPECT_EQ(glowing.getClientEffectObject().lock(), m_effects[0]);
	AbilityEffectInterface::onAbilityEffectRemoved(*m_shown, glowing);
	EXPECT_FALSE(m_effects[0]->isInWorld());
	EXPECT_TRUE(glowing.getClientEffectObject().expired());

	// A client effect that already ended changes nothing.
	AbilityEffectInterface::onAbilityEffectAdded(*m_shown, glowing);
	m_effects.back()->removeFromWorld();
	m_effects.pop_back();
	AbilityEffectInterface::onAbilityEffectRemoved(*m_shown, glowing);
	EXPECT_TRUE(glowing.getClientEffectObject().expired());
	EXPECT_EQ(m_log.size(), 2u);
}

TEST_F(Fixture, effectsThatCountDownOnlyAgainstTheEnvironmentFreezeElsewhere)
{
	AbilityEffect pveOnly(makeEffect("", AbilityEffectTemplate::PT_persistCountDownPVEOnly, 10.0f));
	AbilityEffect always(makeEffect("", AbilityEffectTemplate::PT_persistCountDownAlways, 10.0f));
	AbilityEffect endless(makeEffect("", AbilityEffectTemplate::PT_persistCountDownAlways, -1.0f));

	// As the effect property runs it: timers advance only while they run.
	auto frame = [&](AbilityEffect & effect, float const seconds) {
		if (AbilityEffectInterface::shouldAlterAbilityEffect(*m_shown, effect))
			return AbilityEffectInterface::alterAbilityEffect(*m_shown, effect, seconds);
		return 0.0f;
	};
	float const endlessElapsed = endless.getDurationTimer().getElapsedTime();
	for (int i = 0; i < 3; ++i)
	{
		frame(pveOnly, 2.0f);
		frame(always, 2.0f);
		frame(endless, 2.0f);
	}
	EXPECT_EQ(pveOnly.getDurationTimer().getElapsedTime(), 0.0f);
	EXPECT_EQ(always.getDurationTimer().getElapsedTime(), 6.0f);
	EXPECT_EQ(endless.getDurationTimer().getElapsedTime(), endlessElapsed);

	ClientAbilityEffectInterface::setInPveDungeon(true);
	EXPECT_EQ(frame(pveOnly, 4.0f), 0.0f);
	EXPECT_EQ(frame(always, 4.0f), -1.0f);
	EXPECT_EQ(pveOnly.getDurationTimer().getElapsedTime(), 4.0f);
	EXPECT_EQ(frame(endless, 4.0f), 0.0f);
	EXPECT_EQ(endless.getDurationTimer().getElapsedTime(), endlessElapsed);
}

TEST_F(Fixture, anAbilityPlaysTheEventsItsTemplateNamesAndItsChargeEffectOnItsCaster)
{
	AbilityTemplate silent(CrcString("ability/silent.abt"));
	AbilityInterface::onCasterStartActivation(*m_shown, silent);
	AbilityInterface::onCasterEndActivation(*m_shown, silent);
	AbilityInterface::onPerformAbilityOnTarget(*m_shown, m_shown, silent);
	EXPECT_TRUE(m_log.empty());

	AbilityTemplate loud(CrcString("ability/loud.abt"));
	loud.setCasterStartActivationClientEffectEvent(CrcString("_start"));
	loud.setCasterEndActivationClientEffectEvent(CrcString("_end"));
	loud.setTargetClientEffectEvent(CrcString("_hit"));
	AbilityInterface::onCasterStartActivation(*m_shown, loud);
	AbilityInterface::onCasterEndActivation(*m_shown, loud);
	AbilityInterface::onPerformAbilityOnTarget(*m_shown, std::make_shared<Object>(), loud);
	EXPECT_EQ(m_log, (std::vector<std::string>{"play " + std::to_string(CrcString("_start").getCrc()), "play " + std::to_string(CrcString("_end").getCrc()),
		"play " + std::to_string(CrcString("_hit").getCrc()) + " with context"}));

	// A level without a charge effect, or a caster no scene shows, charges without one.
	EXPECT_FALSE(AbilityInterface::createChargeClientEffect(*m_shown, loud, 0));
	EXPECT_EQ(m_effects.size(), 0u);
}
