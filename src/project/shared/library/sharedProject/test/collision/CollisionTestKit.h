#ifndef INCLUDED_CollisionTestKit_H
#define INCLUDED_CollisionTestKit_H

#include "shared/collision/Collision.h"
#include "shared/collision/CollisionCrossing.h"
#include "shared/collision/CollisionQuadrant.h"

#include "shared/data/DataFileReadInterface.h"

#include "testSupport/CollisionFiles.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/TestEngine.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// The zone collision's tests: collisions read from files written by hand, two small rooms, and
// the move query done without the tree, edge after edge.
namespace CollisionTestKit
{
	inline std::shared_ptr<Collision> load(CollisionFiles::File const & file)
	{
		return Collision::load(*CollisionFiles::open(file));
	}

	// Walls facing into (0, 0)-(10, 10).
	inline CollisionFiles::File makeSquareRoom()
	{
		return CollisionFiles::File{{CollisionFiles::makeRoom(0.0f, 0.0f, 10.0f, 10.0f)}};
	}

	// (0, 0)-(10, 4) with (0, 4)-(4, 10) on top: its inner corner at (4, 4).
	inline CollisionFiles::File makeLShapedRoom()
	{
		return CollisionFiles::File{{CollisionFiles::makePolygon({Vector2d(0.0f, 0.0f), Vector2d(0.0f, 10.0f), Vector2d(4.0f, 10.0f), Vector2d(4.0f, 4.0f),
			Vector2d(10.0f, 4.0f), Vector2d(10.0f, 0.0f)})}};
	}

	// The move query over every polygon edge in one flat loop: true when free, else end cut back
	// to the nearest blocking crossing and normal the blocking edge's.
	inline bool findFlatMoveHit(Collision const & collision, Vector2d const & from, Vector2d & end, Vector2d & normal, float const radius)
	{
		bool free = true;
		for (Collision::Polygon const & polygon : collision.getPolygons())
			for (size_t i = 0; i < polygon.size(); ++i)
			{
				Collision::Corner const & start = polygon[i];
				Collision::Corner const & next = polygon[(i + 1) % polygon.size()];
				float ua;
				if (CollisionCrossing::blocks(from, end, start.position + start.extrusion * radius, next.position + next.extrusion * radius, start.edgeNormal, ua))
				{
					end = from + (end - from) * ua;
					normal = start.edgeNormal;
					free = false;
				}
			}
		return free;
	}

	// The engine with its configuration text, the collision and the quadrant pool installed.
	class CollisionTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			TestEngine::installWithoutObjectSystems(getConfiguration());
			Collision::install();
			Collision::Quadrant::install();
		}

		virtual std::string getConfiguration() const
		{
			return std::string();
		}

		ScopedThrowingErrorHandler m_errors;
	};

	// The same over a kit of data files, with the engine's object systems.
	class CollisionKitTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			m_kit.installEngine();
			Collision::install();
			Collision::Quadrant::install();
		}

		ScopedThrowingErrorHandler m_errors;
		TestDataKit m_kit;
	};
}

#endif
