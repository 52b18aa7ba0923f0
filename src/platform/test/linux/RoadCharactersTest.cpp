// The kit's sample character and prop in the world the road reaches, with the null renderer.
#include "RoadTestFixture.h"

#include "shared/appearance/MeshAppearance.h"
#include "shared/skeletalAnimation/SkeletalAnimation.h"
#include "shared/skeletalAnimation/SkeletalAppearance.h"
#include "shared/skeletalAnimation/Skeleton.h"

#include "shared/appearance/CompositeAppearance.h"
#include "shared/resource/FileResource.h"

#include <cmath>

using namespace RoadTestNamespace;

namespace RoadCharactersTestNamespace
{
	// What a frame in the world showed of the player's and the prop's appearances.
	struct CharactersSeen
	{
		bool skeletal = false;
		bool animatesItself = false;
		size_t bones = 0;
		std::string stateAnimation;
		// The state animation's clock, its wraps counted in.
		float animationTime = -1.0f;
		// The shoulder's object-space transform.
		Vector shoulderPosition;
		Vector shoulderAxisI;
		float alterAnswer = -1.0f;
		bool propComposite = false;
		size_t propChildren = 0;
		size_t propMeshChildren = 0;
	};

	void look(ClientGameServerWindow & window, CharactersSeen & seen)
	{
		std::shared_ptr<DynamicData> const & session = window.getSession();
		if (std::shared_ptr<Object> const & player = session->getPlayer(); player && player->getAppearance())
		{
			SkeletalAppearance * const skeletal = player->getAppearance()->asSkeletalAppearance();
			seen.skeletal = skeletal != nullptr;
			if (skeletal)
			{
				seen.animatesItself = skeletal->animatesItself();
				if (std::shared_ptr<Skeleton> const & skeleton = skeletal->getSkeleton())
				{
					seen.bones = skeleton->getTransforms().size();
					if (seen.bones == 2)
					{
						seen.shoulderPosition = skeleton->getTransforms()[1].getPosition();
						seen.shoulderAxisI = skeleton->getTransforms()[1].getAxisI();
					}
				}
				if (std::shared_ptr<SkeletalAnimation> const animation = skeletal->getCurrentStateAnimation())
				{
					seen.stateAnimation = animation->getAnimationName().getStdString();
					seen.animationTime = static_cast<float>(animation->getLoopCount()) * animation->getDuration() + animation->getCurrentTime();
				}
			}
		}
		DynamicData::ObjectsById const & objects = session->getObjectsById();
		if (auto const prop = objects.find(cs_propId); prop != objects.end() && prop->second->getAppearance())
		{
			auto const * const composite = dynamic_cast<CompositeAppearance const *>(prop->second->getAppearance().get());
			seen.propComposite = composite != nullptr;
			if (composite)
				for (std::shared_ptr<Appearance> const & child : composite->getChildren())
				{
					++seen.propChildren;
					if (dynamic_cast<MeshAppearance const *>(child.get()))
						++seen.propMeshChildren;
				}
		}
	}

	class RoadCharactersTest : public RoadTest
	{
	protected:
		// Each world frame looked at, after the clock moved on by a tenth of a second.
		void lookAtFrames(RoadDriver & road, std::vector<CharactersSeen> & frames, size_t const count)
		{
			frames.resize(count);
			// A frame's time is read as it starts: the first look comes a frame after the first move.
			road.run("ClientGameServerWindow", [this](Window &) { m_clock.advanceSeconds(0.1); });
			for (CharactersSeen & seen : frames)
				road.run("ClientGameServerWindow", [this, &seen](Window & window) {
					look(static_cast<ClientGameServerWindow &>(window), seen);
					m_clock.advanceSeconds(0.1);
				});
		}

		std::vector<std::string> leakLines() const
		{
			std::vector<std::string> lines;
			for (std::string const & line : m_errors.informations())
				if (line.find("reportLeaks") != std::string::npos)
					lines.push_back(line);
			for (std::string const & line : m_errors.warnings())
				if (line.find("leaks reported") != std::string::npos)
					lines.push_back(line);
			return lines;
		}
	};
}

using namespace RoadCharactersTestNamespace;

TEST_F(RoadCharactersTest, thePlayerIsTheKitsAnimatedCharacterAndThePropItsCompositeOfTwoMeshes)
{
	TestHttpResponder web({{"/quillmarch/62020/status.txt", cs_status}, {"/quillmarch/62020/blurb.txt", cs_blurb}, {"/quillmarch/62020/news.txt", cs_news}}, 3);
	ServerScript login(m_server, nullptr, m_zone, &enterWorld);
	RoadDriver road(m_input, m_errors);
	std::vector<std::pair<std::string, int32>> clusters;
	WorldSeen world;
	signInToTheWorld(road, clusters, world);
	std::vector<CharactersSeen> frames;
	lookAtFrames(road, frames, 5);
	// Asked once more: the appearance wants altering again at once.
	float alterAnswer = -1.0f;
	road.run("ClientGameServerWindow", [&alterAnswer](Window & window) {
		std::shared_ptr<Object> const & player = static_cast<ClientGameServerWindow &>(window).getSession()->getPlayer();
		if (player && player->getAppearance())
			alterAnswer = player->getAppearance()->alter(0.0f);
	});

	EXPECT_EQ(runRoad(road, web.getPort()), 0);
	login.thread.join();
	web.finish();

	ASSERT_TRUE(road.isFinished());
	EXPECT_TRUE(world.playerInWorld);
	EXPECT_EQ(world.playerTemplate, SampleKitFiles::cms_playerObjectTemplateName);
	for (size_t i = 0; i < frames.size(); ++i)
	{
		CharactersSeen const & seen = frames[i];
		SCOPED_TRACE("world frame " + std::to_string(i));
		EXPECT_TRUE(seen.skeletal);
		EXPECT_TRUE(seen.animatesItself);
		EXPECT_EQ(seen.bones, 2u);
		EXPECT_EQ(seen.stateAnimation, SampleKitFiles::cms_characterIdleName);
		// The idle raises the arm: the shoulder stays where the bind pose has it, its +x up.
		EXPECT_NEAR(seen.shoulderPosition.x, SampleKitFiles::cms_shoulderPosition[0], 1e-4f);
		EXPECT_NEAR(seen.shoulderPosition.y, SampleKitFiles::cms_shoulderPosition[1], 1e-4f);
		EXPECT_NEAR(seen.shoulderAxisI.x, 0.0f, 1e-4f);
		EXPECT_NEAR(seen.shoulderAxisI.y, 1.0f, 1e-4f);
		EXPECT_TRUE(seen.propComposite);
		EXPECT_EQ(seen.propChildren, 2u);
		EXPECT_EQ(seen.propMeshChildren, 2u);
		// The session's world altered the player in every frame: the idle's clock moved on.
		if (i > 0)
		{
			EXPECT_NEAR(seen.animationTime - frames[i - 1].animationTime, 0.1f, 1e-3f);
		}
	}
	EXPECT_EQ(alterAnswer, 0.0f);
	// The kit's sample files are read without a warning.
	for (std::string const & warning : m_errors.warnings())
		for (StarterDataKit::File const & file : SampleKitFiles::getFiles())
			EXPECT_EQ(warning.find(file.fileName), std::string::npos) << warning;
	// The program ended through the exit chain, and no resource outlived it.
	EXPECT_TRUE(leakLines().empty()) << leakLines().front();
	EXPECT_EQ(FileResource::getNumberOfRegisteredResources(), 0);
}
