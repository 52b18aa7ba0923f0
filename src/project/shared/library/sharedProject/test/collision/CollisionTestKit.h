#ifndef INCLUDED_CollisionTestKit_H
#define INCLUDED_CollisionTestKit_H

#include "shared/collision/Collision.h"
#include "shared/collision/CollisionCrossing.h"
#include "shared/collision/CollisionQuadrant.h"

#include "shared/collision/CollisionEvents.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/motion/MotionEvents.h"
#include "shared/object/Object.h"

#include "testSupport/CollisionFiles.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/TestEngine.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <cstdio>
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

	// A 10 × 10 room with extra corners halfway along each side: a gate fits between (5, 0)
	// and (5, 10), or between (0, 5) and (10, 5), at right angles.
	inline CollisionFiles::Polygon makeGatedRoom()
	{
		return CollisionFiles::makePolygon({Vector2d(0.0f, 0.0f), Vector2d(0.0f, 5.0f), Vector2d(0.0f, 10.0f), Vector2d(5.0f, 10.0f), Vector2d(10.0f, 10.0f),
			Vector2d(10.0f, 5.0f), Vector2d(10.0f, 0.0f), Vector2d(5.0f, 0.0f)});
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

	// Notes what a registered object is told when a wall goes up around it, and answers its
	// radius.
	class MotionListener
	{
	public:
		MotionListener(Object & object, float const radius) :
			m_object(object),
			m_radius(radius)
		{
			RevalidateMotionPathEvent::get().subscribe(object, this, &MotionListener::onRevalidate);
			FreezeEvent::get().subscribe(object, this, &MotionListener::onFreeze);
			GetCollisionRadiusQuery::get().subscribe(object, this, &MotionListener::getRadius);
		}

		~MotionListener()
		{
			GetCollisionRadiusQuery::get().unsubscribe(m_object, this, &MotionListener::getRadius);
			FreezeEvent::get().unsubscribe(m_object, this, &MotionListener::onFreeze);
			RevalidateMotionPathEvent::get().unsubscribe(m_object, this, &MotionListener::onRevalidate);
		}

		MotionListener(MotionListener const &) = delete;
		MotionListener & operator=(MotionListener const &) = delete;

		void onRevalidate()
		{
			told.push_back("revalidate");
		}

		void onFreeze(Vector2d const & position, Vector2d const & facing)
		{
			char buffer[96];
			snprintf(buffer, sizeof(buffer), "freeze (%.3g,%.3g) facing (%.3g,%.3g)", static_cast<double>(position.x), static_cast<double>(position.y), static_cast<double>(facing.x),
				static_cast<double>(facing.y));
			told.push_back(buffer);
		}

		float getRadius()
		{
			return m_radius;
		}

		std::vector<std::string> told;

	private:
		Object & m_object;
		float m_radius;
	};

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
