// The road laid out as an install: the kit's idle animation lives in an installed directory
// searched below a pak that the patch delivers into Caches. The login lists the pak, the patch
// fetches it, and after the reset the character the world shows plays the pak's idle.
#include "RoadTestFixture.h"

#include "shared/skeletalAnimation/SkeletalAppearance.h"
#include "shared/skeletalAnimation/Skeleton.h"


using namespace RoadTestNamespace;

namespace RoadPatchedCharacterTestNamespace
{
	// A quarter turn about z the other way: the arm's +x turned to -y, hanging straight down.
	float const cms_loweredShoulderRotation[4] = {0.0f, 0.0f, -0.70710678f, 0.70710678f};

	// What a world frame showed of the player's skeleton and of the idle the file system finds.
	struct PatchedSeen
	{
		size_t bones = 0;
		Vector shoulderPosition;
		Vector shoulderAxisI;
		std::string idleRead;
	};

	// The bytes the file system finds under the name, empty when it finds none.
	std::string readFound(char const * const name)
	{
		std::string bytes;
		if (std::shared_ptr<File> const file = FileSystem::open(name, true, false))
		{
			FileContents const contents = file->readEntireFileAndClose();
			bytes.assign(reinterpret_cast<char const *>(contents.data.get()), static_cast<size_t>(contents.length));
		}
		return bytes;
	}

	void look(ClientGameServerWindow & window, PatchedSeen & seen)
	{
		std::shared_ptr<Object> const & player = window.getSession()->getPlayer();
		SkeletalAppearance * const skeletal = player && player->getAppearance() ? player->getAppearance()->asSkeletalAppearance() : nullptr;
		if (skeletal && skeletal->getSkeleton())
		{
			std::vector<Transform> const & transforms = skeletal->getSkeleton()->getTransforms();
			seen.bones = transforms.size();
			if (seen.bones == 2)
			{
				seen.shoulderPosition = transforms[1].getPosition();
				seen.shoulderAxisI = transforms[1].getAxisI();
			}
		}
		seen.idleRead = readFound(SampleKitFiles::cms_characterIdleName);
	}

	class RoadPatchedCharacterTest : public RoadTest
	{
	protected:
		void SetUp() override
		{
			RoadTest::SetUp();
			m_arguments = layOutAsAnInstall(m_kit, m_patch, m_loweredIdle, m_pak);
		}

		std::string const m_loweredIdle = SampleKitFiles::makeCharacterIdle(cms_loweredShoulderRotation);
		std::string m_pak;
	};
}

using namespace RoadPatchedCharacterTestNamespace;

TEST_F(RoadPatchedCharacterTest, thePatchedPakInCachesOutranksTheInstalledIdleAndLowersThePlayersArm)
{
	TestHttpResponder web({{"/quillmarch/62020/status.txt", cs_status}, {"/quillmarch/62020/blurb.txt", cs_blurb}, {"/quillmarch/62020/news.txt", cs_news}}, 3);
	ServerScript login(m_server, &m_patch, m_zone, &enterWorld, cs_patchPakName, m_pak, patchPartRequests(m_pak));
	RoadDriver road(m_input, m_errors);
	std::string idleBeforePatch;
	signIn(road);
	road.run("PatchWindow", [&idleBeforePatch](Window &) { idleBeforePatch = readFound(SampleKitFiles::cms_characterIdleName); });
	std::vector<std::pair<std::string, int32>> clusters;
	WorldSeen world;
	chooseSecondCluster(road, clusters);
	reachWorld(road, world);
	// The first frame after the one that brought the player, then one a tenth of a second on.
	std::vector<PatchedSeen> frames(2);
	for (PatchedSeen & seen : frames)
		road.run("ClientGameServerWindow", [this, &seen](Window & window) {
			look(static_cast<ClientGameServerWindow &>(window), seen);
			m_clock.advanceSeconds(0.1);
		});

	ClientApplication::Hooks hooks;
	bool moved = false;
	hooks.launched = [this, &moved] { moved = m_kit.removeFile(SampleKitFiles::cms_characterIdleName); };
	EXPECT_EQ(runRoad(road, web.getPort(), hooks), 0);
	login.thread.join();
	web.finish();

	ASSERT_TRUE(moved);
	ASSERT_TRUE(road.isFinished());
	EXPECT_TRUE(login.patched);
	EXPECT_TRUE(login.zoneLoggedIn);
	EXPECT_TRUE(world.playerInWorld);
	// One download: after the reset the login's check finds the pak in Caches as listed.
	EXPECT_EQ(m_patch.getRequestedFiles(), std::vector<std::string>{cs_patchPakName});
	EXPECT_EQ(m_patch.getPartRequests(), patchPartRequests(m_pak));
	EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(caches()) / cs_patchPakName));
	// Before the patch the installed idle was found; after it the pak's.
	EXPECT_EQ(idleBeforePatch, SampleKitFiles::makeCharacterIdle(SampleKitFiles::cms_idleShoulderRotation));
	for (size_t i = 0; i < frames.size(); ++i)
	{
		PatchedSeen const & seen = frames[i];
		SCOPED_TRACE("world frame " + std::to_string(i));
		EXPECT_TRUE(seen.idleRead == m_loweredIdle);
		EXPECT_EQ(seen.bones, 2u);
		// The shoulder stays at its bind position, the arm's +x points down.
		EXPECT_NEAR(seen.shoulderPosition.x, SampleKitFiles::cms_shoulderPosition[0], 1e-4f);
		EXPECT_NEAR(seen.shoulderPosition.y, SampleKitFiles::cms_shoulderPosition[1], 1e-4f);
		EXPECT_NEAR(seen.shoulderAxisI.x, 0.0f, 1e-4f);
		EXPECT_NEAR(seen.shoulderAxisI.y, -1.0f, 1e-4f);
	}
}
