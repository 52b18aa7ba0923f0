// The client's ability implementations behind the shared facades: client effects shown for
// ability effects, timers frozen outside dungeons fought against the environment, and the
// client-effect events an ability template names.
#include "shared/ability/ClientAbilityEffectInterface.h"
#include "shared/ability/ClientAbilityInterface.h"
#include "shared/game/SessionCollaborators.h"

#include "shared/ability/AbilityEffect.h"
#include "shared/ability/AbilityEffectTemplate.h"
#include "shared/ability/AbilityTemplate.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/clientEffect/ClientEffectObject.h"
#include "shared/clientEffect/PlayClientEffectEventEvent.h"
#include "shared/object/Object.h"
#include "shared/setup/SetupSharedEngine.h"

#include "clientTestSupport/ClientEffectFiles.h"
#include "clientTestSupport/NullClientData.h"
#include "clientTestSupport/RecordingClientEffectKinds.h"
#include "testSupport/AbilityEffectFile.h"
#include "testSupport/AbilityTemplateFile.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ClientAbilityPresentationTestNamespace
{
	// The engine over a data kit with the client effects (the recording kinds bound) and the
	// effect "clienteffect/glow.cef".
	class Fixture : public ::testing::Test
	{
	protected:
		// Files go into the kit before the engine is installed, and the ability interfaces are
		// installed only after it. The dungeon flag is set through the class, not an instance, so
		// it is one shared setting that every test starts outside a dungeon.
		void SetUp() override
		{
			ClientEffectFiles::Effect glow;
			glow.tracks = {{"glow", {{"m", 0.0f, 1.0f}}}};
			m_kit.writeFile("clienteffect/glow.cef", ClientEffectFiles::makeFile(glow).toIff());
			m_kit.installEngine();
			RecordingClientEffectKinds::installClientEffects();
			m_shown = std::make_shared<Object>();
			ClientAbilityEffectInterface::install();
			ClientAbilityInterface::install();
			ClientAbilityEffectInterface::setInPveDungeon(false);
			// Play events are heard only on the shown object, so an event played on any other
			// object never reaches the log.
			PlayClientEffectEventEvent::get().subscribe(*m_shown, this, &Fixture::onPlay);
		}

		// Undoes SetUp in reverse. The client-data query was subscribed only if the test called
		// showOnScene, hence the flag. Effects are taken out of the world before the object and
		// the engine go, and the dungeon flag is reset because a test may have set it.
		void TearDown() override
		{
			PlayClientEffectEventEvent::get().unsubscribe(*m_shown, this, &Fixture::onPlay);
			if (m_onScene)
				GetClientDataInterfaceQuery::get().unsubscribe(*m_shown, this, &Fixture::answerClientData);
			// The check skips effects that the test already took out of the world itself.
			for (std::shared_ptr<Object> const & effect : m_clientData->added)
				if (effect->isInWorld())
					effect->removeFromWorld();
			m_clientData->added.clear();
			m_shown.reset();
			SetupSharedEngine::remove();
			ClientAbilityEffectInterface::setInPveDungeon(false);
		}

		// Each effect made: its template, what it follows, whether it has a particle target,
		// and whether it stands away from what it follows.
		std::vector<std::string> describeEffects() const
		{
			// Each object in the list is cast to a client effect object, so only effects may be
			// added there. For example, "attached clienteffect/glow.cef to the object" means it is
			// attached to the shown object, has no particle target, and has the same world
			// position.
			std::vector<std::string> lines;
			for (std::shared_ptr<Object> const & object : m_clientData->added)
			{
				ClientEffectObject const & effect = static_cast<ClientEffectObject const &>(*object);
				lines.push_back("attached " + effect.getObjectTemplateName().getStdString() + (effect.getAttachTarget() == m_shown ? " to the object" : " elsewhere")
					+ (effect.getParticleTargetObject() ? " with owner" : "") + (effect.getPosition_w() == m_shown->getPosition_w() ? "" : " offset"));
			}
			return lines;
		}

		// Every query gets the same recorder, so each effect made on any object ends up in its one
		// added list.
		std::shared_ptr<ClientDataProperty::ClientDataInterface> answerClientData() { return m_clientData; }
		// In these tests the id is the name's CRC. The last context is kept so that a test can
		// check which object it was and not just that there was one.
		void onPlay(std::shared_ptr<Object> const & context, uint32 const eventId)
		{
			m_log.push_back("play " + std::to_string(eventId) + (context ? " with context" : ""));
			m_lastContext = context;
		}

		// Until this runs, the shown object has no client data, which counts as not being on a
		// scene.
		void showOnScene()
		{
			GetClientDataInterfaceQuery::get().subscribe(*m_shown, this, &Fixture::answerClientData);
			m_onScene = true;
		}

		// Every effect has the same name. Only the client effect, the persist type and the
		// duration change; a negative duration stands for no end.
		static std::shared_ptr<AbilityEffectTemplate const> makeEffect(char const * const clientEffect, char const * const persistType, float const duration)
		{
			AbilityEffectFile file;
			file.clientEffect = clientEffect;
			file.persistType = persistType;
			file.duration = duration;
			return std::make_shared<AbilityEffectTemplate const>(CrcString("abilityeffect/burn.aet"), *file.open("abilityeffect/burn.aet"));
		}

		// Members are built in the order they are declared, so this handler is constructed before
		// the others and destroyed after them.
		ScopedThrowingErrorHandler m_errors;
		TestDataKit m_kit;
		std::shared_ptr<Object> m_shown;
		std::shared_ptr<NullClientData> const m_clientData = std::make_shared<NullClientData>();
		std::vector<std::string> m_log;
		std::shared_ptr<Object> m_lastContext;
		bool m_onScene = false;
	};
}

using namespace ClientAbilityPresentationTestNamespace;

// ======================================================================

TEST_F(Fixture, anEffectShowsItsClientEffectOnlyOnADisplayedObjectAndItsRemovalTakesItAway)
{
	// No client effect named, or no scene showing the object: nothing is made or removed.
	AbilityEffect plain(makeEffect("", "PT_noPersist", 5.0f), 0);
	AbilityEffect glowing(makeEffect("clienteffect/glow.cef", "PT_noPersist", 5.0f), 0);
	// Added and removed before the object is on a scene.
	AbilityEffectInterface::onAbilityEffectAdded(*m_shown, glowing);
	AbilityEffectInterface::onAbilityEffectRemoved(*m_shown, glowing);
	showOnScene();
	// On a scene now, but with no client effect named.
	AbilityEffectInterface::onAbilityEffectAdded(*m_shown, plain);
	AbilityEffectInterface::onAbilityEffectRemoved(*m_shown, plain);
	EXPECT_TRUE(m_clientData->added.empty());
	EXPECT_TRUE(!glowing.getClientEffectObject());

	// Shown: attached to the object without owner or offset, in the world, and held weakly.
	AbilityEffectInterface::onAbilityEffectAdded(*m_shown, glowing);
	EXPECT_EQ(describeEffects(), std::vector<std::string>{"attached clienteffect/glow.cef to the object"});
	ASSERT_EQ(m_clientData->added.size(), 1u);
	// The effect itself answers the client-data query with the shown object's interface, as the
	// next check shows.
	std::shared_ptr<Object> const shownEffect = m_clientData->added[0];
	EXPECT_TRUE(shownEffect->isInWorld());
	EXPECT_EQ(GetClientDataInterfaceQuery::query(*shownEffect), m_clientData);
	EXPECT_EQ(glowing.getClientEffectObject(), shownEffect);
	AbilityEffectInterface::onAbilityEffectRemoved(*m_shown, glowing);
	EXPECT_FALSE(shownEffect->isInWorld());
	EXPECT_TRUE(!glowing.getClientEffectObject());

	// A client effect that already ended changes nothing.
	AbilityEffectInterface::onAbilityEffectAdded(*m_shown, glowing);
	// The test removes this one itself and drops it from the list, so the removal below finds an
	// effect that has already ended and TearDown never sees it.
	ASSERT_EQ(m_clientData->added.size(), 2u);
	m_clientData->added.back()->removeFromWorld();
	m_clientData->added.pop_back();
	AbilityEffectInterface::onAbilityEffectRemoved(*m_shown, glowing);
	EXPECT_TRUE(!glowing.getClientEffectObject());
	// No play events are logged: adding or removing an ability effect plays nothing on the object.
	EXPECT_TRUE(m_log.empty());

	// An effect destroyed without its removal takes its client effect with it.
	{
		AbilityEffect destroyed(makeEffect("clienteffect/glow.cef", "PT_noPersist", 5.0f), 0);
		AbilityEffectInterface::onAbilityEffectAdded(*m_shown, destroyed);
	}
	// Still two entries, because the ended one was dropped. The second is the client effect of the
	// destroyed ability effect.
	ASSERT_EQ(m_clientData->added.size(), 2u);
	EXPECT_FALSE(m_clientData->added[1]->isInWorld());
}

TEST_F(Fixture, effectsThatCountDownOnlyAgainstTheEnvironmentFreezeElsewhere)
{
	AbilityEffect pveOnly(makeEffect("", "PT_persistCountDownPVEOnly", 10.0f), 0);
	AbilityEffect always(makeEffect("", "PT_persistCountDownAlways", 10.0f), 0);
	AbilityEffect endless(makeEffect("", "PT_persistCountDownAlways", -1.0f), 0);

	// As the effect property runs it: timers advance only while they run.
	auto frame = [&](AbilityEffect & effect, float const seconds) {
		if (AbilityEffectInterface::shouldAlterAbilityEffect(*m_shown, effect))
			return AbilityEffectInterface::alterAbilityEffect(*m_shown, effect, seconds);
		return 0.0f;
	};
	float const endlessElapsed = endless.getDurationTimer().getElapsedTime();
	// Outside a dungeon, three frames of 2 seconds: the effect that counts down only against the
	// environment stays at 0, the one that always counts down reaches 6, and the endless one does
	// not move.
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
	// Its first 4 seconds run only now: 4 of 10, still going.
	EXPECT_EQ(frame(pveOnly, 4.0f), 0.0f);
	// 6 + 4 reaches the duration of 10, so the effect reports -1 as over.
	EXPECT_EQ(frame(always, 4.0f), -1.0f);
	EXPECT_EQ(pveOnly.getDurationTimer().getElapsedTime(), 4.0f);
	// A negative duration stays frozen inside a dungeon too.
	EXPECT_EQ(frame(endless, 4.0f), 0.0f);
	EXPECT_EQ(endless.getDurationTimer().getElapsedTime(), endlessElapsed);
}

TEST_F(Fixture, anAbilityPlaysTheEventsItsTemplateNamesAndItsChargeEffectOnItsCaster)
{
	// The default template file names no events, so none of the three hooks plays anything.
	std::shared_ptr<AbilityTemplate const> const silentTemplate = std::make_shared<AbilityTemplate const>(CrcString("ability/silent.abt"), *AbilityTemplateFile().open("ability/silent.abt"));
	AbilityTemplate const & silent = *silentTemplate;
	AbilityInterface::onActivationStarted(*m_shown, silent);
	AbilityInterface::onActivationEnded(*m_shown, silent);
	AbilityInterface::onPerformedOnTarget(*m_shown, m_shown, silent);
	EXPECT_TRUE(m_log.empty());

	AbilityTemplateFile loudFile;
	loudFile.casterStartEvent = "_start";
	loudFile.casterEndEvent = "_end";
	loudFile.targetEvent = "_hit";
	std::shared_ptr<AbilityTemplate const> const loudTemplate = std::make_shared<AbilityTemplate const>(CrcString("ability/loud.abt"), *loudFile.open("ability/loud.abt"));
	AbilityTemplate const & loud = *loudTemplate;
	// The start and end events play on the caster with no context.
	AbilityInterface::onActivationStarted(*m_shown, loud);
	AbilityInterface::onActivationEnded(*m_shown, loud);
	// The hit plays on the target (the shown object) aimed from the caster; without a target, nowhere.
	std::shared_ptr<Object> const caster = std::make_shared<Object>();
	// The hit is played on the target, which is the shown object, so it reaches the log. The
	// caster comes along as the context.
	AbilityInterface::onPerformedOnTarget(*caster, m_shown, loud);
	EXPECT_EQ(m_lastContext, caster);
	// With no target the hit plays nowhere, so the log holds only three entries.
	AbilityInterface::onPerformedOnTarget(*m_shown, nullptr, loud);
	EXPECT_EQ(m_log, (std::vector<std::string>{"play " + std::to_string(CrcString("_start").getCrc()), "play " + std::to_string(CrcString("_end").getCrc()),
		"play " + std::to_string(CrcString("_hit").getCrc()) + " with context"}));

	// A level without a charge effect, or a caster no scene shows, charges without one.
	EXPECT_FALSE(AbilityInterface::createChargeEffect(*m_shown, loud, 0));
	EXPECT_TRUE(m_clientData->added.empty());
}
