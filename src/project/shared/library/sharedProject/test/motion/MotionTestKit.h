#ifndef INCLUDED_MotionTestKit_H
#define INCLUDED_MotionTestKit_H

// The motion tests' engine: the kit's files with the motion templates bound and a walker's
// template of round numbers; objects in the world that carry a motion property; an answerer
// of the animation-state modifiers; and a stand-in for the collision's position resolution.
#include "shared/collision/Collision.h"
#include "shared/collision/CollisionEvents.h"
#include "shared/collision/CollisionResolution.h"
#include "shared/motion/MotionProperty.h"
#include "shared/motion/MotionPropertyTemplate.h"
#include "shared/motion/ScriptedMotionPropertyTemplate.h"

#include "shared/animation/HasAnimationStateModifierQuery.h"
#include "shared/core/CallChain.h"
#include "shared/core/Crc.h"
#include "shared/core/CrcString.h"
#include "shared/math/Transform.h"
#include "shared/object/Object.h"
#include "shared/property/PropertyTemplateList.h"

#include "testSupport/DataFileBuilder.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace MotionTestKit
{
	// Speed 2, a quarter turn a second, radius 0.5.
	inline char const * const cs_walkerTemplate = "property/motion/walker.mpc";

	// FORM "CMOT" > CHUNK version: speed, turn rate in degrees a second, collision radius.
	inline DataFileBuilder motionTemplateFile(float const speed, float const turnRateDegrees, float const radius, std::string const & version = "0001")
	{
		DataFileBuilder tree;
		tree.form("CMOT").chunk(version).f32(speed).f32(turnRateDegrees).f32(radius).end().end();
		return tree;
	}

	// The heading of the object's forward axis in its parent's space.
	inline float headingOf(Object const & object)
	{
		return object.getTransform_o2p().getAxisK().theta();
	}

	// Answers "HasAnimationStateModifierQuery" on one object for the modifiers named, for as
	// long as it lives.
	class Modifiers
	{
	public:
		explicit Modifiers(Object & object) : m_object(object) { HasAnimationStateModifierQuery::get().subscribe(m_object, this, &Modifiers::answer); }
		~Modifiers() { HasAnimationStateModifierQuery::get().unsubscribe(m_object, this, &Modifiers::answer); }
		Modifiers(Modifiers const &) = delete;
		Modifiers & operator=(Modifiers const &) = delete;

		void set(std::vector<char const *> const & names)
		{
			m_ids.clear();
			for (char const * const name : names)
				m_ids.insert(Crc::calculate(name));
		}

	private:
		bool answer(uint32 const id) { return m_ids.count(id) != 0; }

		Object & m_object;
		std::set<uint32> m_ids;
	};

	// Where a mover may go: every move is clear, or every move is refused and stops at the
	// corrected point; each question is kept.
	class CollisionStandIn : public CollisionResolution::Implementation
	{
	public:
		struct Question
		{
			Vector2d from;
			Vector2d to;
			float radius;
		};

		CollisionStandIn() { CollisionResolution::install(this); }
		~CollisionStandIn() override { CollisionResolution::install(nullptr); }

		bool resolvePosition(Collision const &, Vector2d const & from, Vector2d const & to, Vector2d & resolved, float const radius) override
		{
			questions.push_back(Question{from, to, radius});
			resolved = clear ? to : corrected;
			return clear;
		}

		bool clear = true;
		Vector2d corrected;
		std::vector<Question> questions;
	};

	class MotionTest : public ::testing::Test
	{
	protected:
		typedef std::function<std::shared_ptr<Property>(Object & owner)> PropertyMaker;

		void SetUp() override
		{
			m_kit.writeFile(cs_walkerTemplate, motionTemplateFile(2.0f, 90.0f, 0.5f).toIff());
			m_kit.installEngine();
			MotionPropertyTemplate::install();
			ScriptedMotionPropertyTemplate::install();
		}

		void TearDown() override
		{
			for (std::shared_ptr<Object> const & object : m_objects)
				if (object->isInWorld() && !object->isChildObject())
					object->removeFromWorld();
			m_objects.clear();
			ExitChain::run();
		}

		static std::shared_ptr<MotionPropertyTemplate const> fetchMotionTemplate(char const * const name = cs_walkerTemplate)
		{
			return std::dynamic_pointer_cast<MotionPropertyTemplate const>(PropertyTemplateList::fetch(CrcString(name)));
		}

		// An object at the position (turned by the yaw), with the property the maker gives, in
		// the world unless it is to be a child; kept until the test ends.
		Object & makeObject(Vector const & position, float const yaw, PropertyMaker const & makeProperty, bool const inWorld = true)
		{
			std::shared_ptr<Object> const object = std::make_shared<Object>();
			Transform transform(position);
			transform.yaw_l(yaw);
			object->setTransform_o2p(transform);
			object->addProperty(makeProperty(*object));
			if (inWorld)
				object->addToWorld();
			m_objects.push_back(object);
			return *object;
		}

		// An object with a motion property of the template.
		Object & makeWalker(Vector const & position = Vector(), float const yaw = 0.0f, char const * const templateName = cs_walkerTemplate, bool const inWorld = true)
		{
			std::shared_ptr<MotionPropertyTemplate const> const motionTemplate = fetchMotionTemplate(templateName);
			return makeObject(position, yaw, [motionTemplate](Object & owner) { return motionTemplate->createProperty(owner); }, inWorld);
		}

		static MotionProperty & motionOf(Object & object)
		{
			return dynamic_cast<MotionProperty &>(*object.getProperty(MotionProperty::getClassPropertyId()));
		}

		ScopedThrowingErrorHandler m_errors;
		TestDataKit m_kit;
		std::vector<std::shared_ptr<Object>> m_objects;
	};
}

#endif
