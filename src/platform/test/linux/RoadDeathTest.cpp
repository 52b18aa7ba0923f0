// The road on to a death: the zone removes the kit's sample prop as dead ("DestroyObject" with
// its exit effect) as the player enters the world; the prop's death effect leaves it lying for
// its delay, then sinks it into the ground until it is gone.
#include "RoadTestFixture.h"

#include <cmath>

using namespace RoadTestNamespace;

namespace RoadDeathTestNamespace
{
	// The player enters the world beside the prop, which dies at once.
	bool enterWorldAndKillTheProp(TestZoneServer & zone)
	{
		return enterWorld(zone) && zone.send(ZoneFrames::destroyObject(cs_propId, 1));
	}

	// The prop as a tenth of a second's frame left it, counted from the frame that found it dead.
	struct PropSeen
	{
		float seconds = 0.0f;
		bool inWorld = false;
		float height = 0.0f;
	};

	class RoadDeathTest : public RoadTest
	{
	protected:
		// Finds the prop in the session's world, then watches it a frame at a time; true once it
		// is gone, or after ten seconds. Held weakly: the program's end must take it down.
		bool watch(ClientGameServerWindow & window)
		{
			std::shared_ptr<Object const> prop = m_prop.lock();
			if (!prop && m_seen.empty())
			{
				World const & world = *window.getSession()->getWorld();
				for (int index = 0; index < world.getNumberOfObjects(2) && !prop; ++index)
				{
					std::shared_ptr<Object const> const object = world.getObject(index, 2);
					if (object && object->getObjectTemplateName() == CrcString(cs_propTemplate))
						prop = object;
				}
				m_prop = prop;
			}
			// Dead: the session took its id.
			if (!m_seen.empty() || (prop && prop->getNetworkId() == 0))
				m_seen.push_back(PropSeen{0.1f * static_cast<float>(m_seen.size()), prop && prop->isInWorld(), prop ? prop->getPosition_w().y : 0.0f});
			m_clock.advanceSeconds(0.1);
			return !m_seen.empty() && (!m_seen.back().inWorld || m_seen.size() > 100);
		}

		PropSeen const * at(float const seconds) const
		{
			for (PropSeen const & seen : m_seen)
				if (std::fabs(seen.seconds - seconds) < 0.05f)
					return &seen;
			return nullptr;
		}

		std::weak_ptr<Object const> m_prop;
		std::vector<PropSeen> m_seen;
	};
}

using namespace RoadDeathTestNamespace;

TEST_F(RoadDeathTest, theSamplePropRemovedAsDeadLiesForItsDelayThenSinksAndIsGone)
{
	TestHttpResponder web({{"/quillmarch/62020/status.txt", cs_status}, {"/quillmarch/62020/blurb.txt", cs_blurb}, {"/quillmarch/62020/news.txt", cs_news}}, 3);
	ServerScript login(m_server, nullptr, m_zone, &enterWorldAndKillTheProp);
	RoadDriver road(m_input, m_errors);
	std::vector<std::pair<std::string, int32>> clusters;
	WorldSeen world;
	signInToTheWorld(road, clusters, world);
	road.run("ClientGameServerWindow", [](Window &) {}, [this](Window & window) { return watch(static_cast<ClientGameServerWindow &>(window)); }, 200);

	EXPECT_EQ(runRoad(road, web.getPort()), 0);
	login.thread.join();
	web.finish();
	ASSERT_TRUE(road.isFinished());
	ASSERT_FALSE(m_seen.empty());

	// Lying half a second on, where it stood.
	PropSeen const * const lying = at(0.5f);
	ASSERT_TRUE(lying);
	EXPECT_TRUE(lying->inWorld);
	EXPECT_EQ(lying->height, cs_propPosition[1]);
	// Half a second into the sinking: a quarter of a unit lower, give or take a frame.
	PropSeen const * const sinking = at(1.5f);
	ASSERT_TRUE(sinking);
	EXPECT_TRUE(sinking->inWorld);
	EXPECT_NEAR(sinking->height, cs_propPosition[1] - 0.25f, 0.06f);
	// Gone once it sank four times its height (its boxes stand 0.8 high): 1 + 3.2 seconds.
	EXPECT_FALSE(m_seen.back().inWorld);
	EXPECT_NEAR(m_seen.back().seconds, SampleKitFiles::cms_propDeathDelay + 3.2f, 0.15f);
	EXPECT_NEAR(m_seen[m_seen.size() - 2].height, cs_propPosition[1] - 1.6f, 0.1f);
}
