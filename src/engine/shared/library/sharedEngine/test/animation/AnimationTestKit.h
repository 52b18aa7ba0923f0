#ifndef INCLUDED_AnimationTestKit_H
#define INCLUDED_AnimationTestKit_H

// The engine over a test data kit with a modifier table written by hand, and objects with an
// animation property, for the animation-state modifier tests.

#include "shared/animation/AnimationProperty.h"
#include "shared/animation/AnimationPropertyTemplate.h"
#include "shared/animation/AnimationStateModifierTable.h"
#include "shared/core/CallChain.h"
#include "shared/object/Object.h"
#include "shared/setup/SetupSharedEngine.h"

#include "testSupport/DataFileBuilder.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace AnimationTestKit
{
	// FORM "ASMT" > CHUNK version: the names.
	inline DataFileBuilder modifierTable(std::vector<std::string> const & names, char const * const version = "0000")
	{
		DataFileBuilder tree;
		tree.form("ASMT").chunk(version);
		for (std::string const & name : names)
			tree.str(name, "name");
		tree.end().end();
		return tree;
	}

	class AnimationTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			kit.writeFile(AnimationStateModifierTable::cms_fileName, modifierTable({"stunned", "first", "second", "combat"}).toIff());
			kit.installEngine();
			InitializeChain::run();
		}

		void TearDown() override
		{
			if (SetupSharedEngine::isInstalled())
				SetupSharedEngine::remove();
		}

		// An object holding an animation property made by the kind's template.
		static std::shared_ptr<Object> makeAnimatedObject()
		{
			std::shared_ptr<Object> const object = std::make_shared<Object>();
			object->addProperty(AnimationPropertyTemplate::create()->createProperty(*object));
			return object;
		}

		static AnimationProperty::Modifiers const & modifiers(Object & object)
		{
			std::shared_ptr<Property> const property = object.getProperty(AnimationProperty::getClassPropertyId());
			return static_cast<AnimationProperty const &>(*property).getModifiers();
		}

		ScopedThrowingErrorHandler errors;
		TestDataKit kit;
	};
}

#endif
