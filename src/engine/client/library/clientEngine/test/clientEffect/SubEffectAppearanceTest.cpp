// Appearance tracks on real particle appearances: the child the sub-effect shows, where it is
// placed, and how a stop lets the particles die out before the child goes.
#include "ClientEffectTestKit.h"

#include "shared/core/ClientAlterTaskManager.h"
#include "shared/particle/ParticleAppearance.h"
#include "shared/particle/ParticleEmitter.h"
#include "shared/setup/SetupClientEngine.h"

#include "shared/appearance/HardpointMap.h"
#include "shared/object/ObjectTemplate.h"

#include "clientTestSupport/ParticleFiles.h"

#include <cmath>

using namespace ClientEffectTestKit;

namespace SubEffectAppearanceTestNamespace
{
	Vector const cms_hand(1.0f, 2.0f, 3.0f);

	// A stream of particles that never ends by itself, each living half a second.
	std::string streamFile()
	{
		ParticleFiles::Emitter emitter;
		emitter.generationRate = 20.0f;
		emitter.maximumNumberOfLoops = -1;
		emitter.prototypeLifetime = 0.5f;
		emitter.particlesOutliveEmitter = true;
		ParticleFiles::Effect effect;
		effect.lifetime = -1.0f;
		effect.maximumNumberOfLoops = -1;
		effect.emitters = {emitter};
		return ParticleFiles::effectFile(effect).toIff();
	}

	// An appearance track showing the file at the hardpoint, one modifier per window.
	Track appearanceTrack(char const * const name, char const * const fileName, char const * const hardpoint, std::vector<std::pair<float, float>> const & windows)
	{
		Track track{name, {}, "AppearanceSubEffectTemplate", -1, "SETA", "0000", DataFileBuilder()};
		for (auto const & window : windows)
			track.modifiers.push_back({"show", window.first, window.second, false, false, "AppearanceSubEffectModifier"});
		track.kindData.form("CLNT").chunk("0000").i8(1).str(fileName).str(hardpoint).end().end();
		return track;
	}

	size_t liveAppearanceParticles(Object const & child)
	{
		size_t count = 0;
		if (ParticleAppearance const * const appearance = dynamic_cast<ParticleAppearance const *>(child.getAppearance().get()))
			for (auto const & emitter : appearance->getEmitters())
				count += emitter->getParticles().size();
		return count;
	}

	bool emits(Object const & child)
	{
		ParticleAppearance const * const appearance = dynamic_cast<ParticleAppearance const *>(child.getAppearance().get());
		if (!appearance)
			return false;
		for (auto const & emitter : appearance->getEmitters())
			if (!emitter->isDoneEmitting())
				return true;
		return false;
	}

	// A target made from an object template that declares the hardpoint "hand".
	class SubEffectAppearanceTest : public ClientEffectTest
	{
	protected:
		void SetUp() override
		{
			ClientEffectTest::SetUp();
			ClientAlterTaskManager::install(false);
			SetupClientEngine::installParticles();
			ParticleAppearance::setFixedSeed(1234);
			kit.writeFile("appearance/stream.prt", streamFile());
			std::shared_ptr<ObjectTemplate> const holder = std::make_shared<ObjectTemplate>(CrcString("object/holder.obt"));
			Transform hand;
			hand.setPosition(cms_hand);
			holder->getHardpoints().addHardpoint(HardpointMap::T_shared, CrcString("hand"), hand);
			target = std::make_shared<Object>(holder);
			target->setPosition_p(Vector(0.0f, 0.0f, 10.0f));
			target->addToWorld();
			keep(target);
		}

		void TearDown() override
		{
			ParticleAppearance::setFixedSeed(std::nullopt);
			// The data source keeps the effects it made; they go before the particle pools.
			data.reset();
			ClientEffectTest::TearDown();
		}

		std::shared_ptr<ClientEffectObject> attach(std::string const & name, Effect const & effect)
		{
			std::shared_ptr<Object> made;
			try { made = ClientEffectObject::createAttached(*data, load(name, effect), target, nullptr, Transform::identity); } catch (FatalReport const & report) { ADD_FAILURE() << report.text; }
			if (made)
				made->addToWorld();
			return std::static_pointer_cast<ClientEffectObject>(keep(made));
		}

		std::shared_ptr<Object> target;
	};
}

using namespace SubEffectAppearanceTestNamespace;

TEST_F(SubEffectAppearanceTest, anAppearanceLingersAtItsHardpointUntilItsParticlesAreGoneAndIsNeverMadeAgain)
{
	Effect effect;
	// The second window comes after the first sub-effect is gone: it makes nothing.
	effect.tracks = {appearanceTrack("sparks", "appearance/stream.prt", "hand", {{0.0f, 1.0f}, {3.0f, 4.0f}})};
	std::shared_ptr<ClientEffectObject> const played = attach("clienteffect/sparks.cef", effect);
	ASSERT_NE(played, nullptr);
	played->alter(0.1f);
	ASSERT_EQ(played->getNumberOfChildObjects(), 1);
	std::shared_ptr<Object> const child = played->getChildObject(0);
	EXPECT_TRUE(child->isInWorld());
	Vector const where = child->getPosition_w();
	EXPECT_NEAR(where.x, 1.0f, 1e-5f);
	EXPECT_NEAR(where.y, 2.0f, 1e-5f);
	EXPECT_NEAR(where.z, 13.0f, 1e-5f);
	for (int frame = 0; frame < 9; ++frame)
		played->alter(0.1f);
	EXPECT_TRUE(emits(*child));
	ASSERT_GT(liveAppearanceParticles(*child), 0u);

	// Stopped in the frame after its window: the stream dies out and the child lingers.
	played->alter(0.1f);
	EXPECT_FALSE(emits(*child));
	EXPECT_EQ(played->getNumberOfChildObjects(), 1);
	EXPECT_GT(liveAppearanceParticles(*child), 0u);
	int frames = 0;
	while (played->getNumberOfChildObjects() > 0 && frames < 20)
	{
		played->alter(0.1f);
		++frames;
	}
	EXPECT_GE(frames, 3);
	EXPECT_LT(frames, 20);
	EXPECT_EQ(child->getParent(), nullptr);
	EXPECT_FALSE(child->isInWorld());

	for (int frame = 0; frame < 40; ++frame)
	{
		played->alter(0.1f);
		EXPECT_EQ(played->getNumberOfChildObjects(), 0) << played->getCurrentTime();
	}
	EXPECT_TRUE(errors.warnings().empty()) << ::testing::PrintToString(errors.warningTexts());
}

TEST_F(SubEffectAppearanceTest, aStoppedAppearanceKillsTheOtherTracksParticlesUnderTheEffect)
{
	Effect effect;
	effect.tracks = {appearanceTrack("short", "appearance/stream.prt", "", {{0.0f, 1.0f}}), appearanceTrack("long", "appearance/stream.prt", "", {{0.0f, 3.0f}})};
	std::shared_ptr<ClientEffectObject> const played = attach("clienteffect/two.cef", effect);
	ASSERT_NE(played, nullptr);
	for (int frame = 0; frame < 10; ++frame)
		played->alter(0.1f);
	ASSERT_EQ(played->getNumberOfChildObjects(), 2);
	std::shared_ptr<Object> const first = played->getChildObject(0);
	std::shared_ptr<Object> const second = played->getChildObject(1);
	EXPECT_TRUE(emits(*first));
	EXPECT_TRUE(emits(*second));

	// After 1 s neither emits, though the long track's window runs on; their particles run out.
	played->alter(0.1f);
	EXPECT_FALSE(emits(*first));
	EXPECT_FALSE(emits(*second));
	for (int frame = 0; frame < 10; ++frame)
		played->alter(0.1f);
	EXPECT_EQ(liveAppearanceParticles(*first), 0u);
	EXPECT_EQ(liveAppearanceParticles(*second), 0u);
}

TEST_F(SubEffectAppearanceTest, anAppearanceOfNoNameIsFinishedInItsFirstFrame)
{
	// A recording modifier on the same track shows in which frames the track still acts.
	Effect effect;
	effect.tracks = {appearanceTrack("nothing", "", "hand", {{0.0f, 1.0f}})};
	effect.tracks.front().modifiers.push_back({"watch", 0.0f, 2.0f});
	std::shared_ptr<ClientEffectObject> const played = attach("clienteffect/nothing.cef", effect);
	ASSERT_NE(played, nullptr);
	log().clear();
	for (int frame = 0; frame < 5; ++frame)
	{
		played->alter(0.25f);
		EXPECT_EQ(played->getNumberOfChildObjects(), 0);
	}
	EXPECT_EQ(log(), (std::vector<std::string>{"applied watch [0 2] at 0.25"}));
	EXPECT_TRUE(errors.warnings().empty()) << ::testing::PrintToString(errors.warningTexts());
}
