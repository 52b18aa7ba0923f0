// A skeletal object casts its blob only while its state animation asks for it: the kit's
// sample character, whose idle animation does, under the whole client engine, and the same
// character with a table whose idle does not.
#include "shared/appearance/ShadowBlobsAppearance.h"

#include "shared/property/ShadowBlobPropertyTemplate.h"
#include "shared/window/GameWindow.h"

#include "shared/animation/AnimationPropertyTemplate.h"
#include "shared/appearance/AppearanceTemplate.h"
#include "shared/appearance/AppearanceTemplateList.h"
#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/graphics/CameraView.h"
#include "shared/graphics/GraphicsWorld.h"
#include "shared/graphics/ShaderTemplateList.h"
#include "shared/math/Transform.h"
#include "shared/object/Object.h"
#include "shared/setup/SetupClientEngine.h"
#include "shared/setup/SetupSharedEngine.h"
#include "shared/skeletalAnimation/SkeletalAnimation.h"
#include "shared/skeletalAnimation/SkeletalAppearance.h"

#include "starterDataKit/SampleKitFiles.h"

#include "testSupport/DataFileBuilder.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

namespace ShadowBlobsSkeletalTestNamespace
{
	// The kit's character table, its idle entry asking for the blob or not.
	std::string characterTable(bool const showShadowBlob)
	{
		DataFileBuilder file;
		file.form("LAT ").form("0004").form("DATA");
		// Everything between the two names and the last byte is written as zeros or an empty
		// string; only the last byte, the shadow-blob flag, differs between the two tables.
		file.chunk("ANIM").str(SampleKitFiles::cms_idleAnimationName).str(SampleKitFiles::cms_characterIdleName).f32(0.0f).i8(0).i8(0).str("").i16(0).i8(0).i8(showShadowBlob ? 1 : 0).end();
		file.chunk("ASH ").str(SampleKitFiles::cms_characterHierarchyName).end();
		// The three ends close DATA, 0004 and LAT in turn before the tree is serialised.
		return file.end().end().end().toIff();
	}
}

TEST(ShadowBlobsSkeletalTest, aSkeletalObjectCastsItsBlobOnlyWhileItsStateAnimationShowsIt)
{
	// Both cases run in one test, each on an engine set up and removed within its own pass.
	for (bool const showShadowBlob : {true, false})
	{
		SCOPED_TRACE(showShadowBlob ? "shown" : "not shown");
		// Declared first in the body, so it outlives the kit and the engine that are set up after
		// it.
		ScopedThrowingErrorHandler const errors;
		TestDataKit kit;
		// The shared engine is brought up with a null renderer and null audio, given as
		// configuration text.
		kit.installEngine(SetupSharedEngine::Data(), "[ClientEngine/SetupClientEngine]\nrenderer=null\naudio=null\n");
		// Written before the character's appearance is fetched below, so this pass's table is the
		// one the character gets.
		kit.writeFile(SampleKitFiles::cms_characterTableName, ShadowBlobsSkeletalTestNamespace::characterTable(showShadowBlob));
		SetupClientEngine::install(SetupClientEngine::Data());
		InitializeChain::run();
		// The other blob tests show that without high quality no blob is built at all.
		GameWindow::setHighQuality(true);
		{
			std::shared_ptr<GraphicsWorld> const world = std::make_shared<GraphicsWorld>("blobs");
			std::shared_ptr<PropertyTemplate> const blob = ShadowBlobPropertyTemplate::create();
			std::shared_ptr<Object> const character = std::make_shared<Object>();
			character->addProperty(AnimationPropertyTemplate::create()->createProperty(*character));
			character->addProperty(blob->createProperty(*character));
			character->setAppearance(AppearanceTemplateList::fetch(CrcString(SampleKitFiles::cms_characterAppearanceName))->createAppearance(character.get()));
			// The character is registered with the world that the blob appearance below is given,
			// which is where it finds its casters.
			character->addNotification(world->getObjectNotification(), false);
			character->addToWorld();
			SkeletalAppearance * const skeletal = character->getAppearance()->asSkeletalAppearance();
			ASSERT_TRUE(skeletal);

			std::shared_ptr<Object> const carrier = std::make_shared<Object>();
			// Built directly on an object outside the world, rather than through zone services.
			std::shared_ptr<ShadowBlobsAppearance> const appearance = std::make_shared<ShadowBlobsAppearance>(*carrier, world, ShaderTemplateList::fetchShader(CrcString("shader/e_3d_color_z.sht")));
			carrier->setAppearance(appearance);

			// One alter step, so the skeletal appearance has a current state animation to ask.
			character->alter(0.1f);
			std::shared_ptr<SkeletalAnimation> const animation = skeletal->getCurrentStateAnimation();
			ASSERT_TRUE(animation);
			EXPECT_EQ(animation->showsShadowBlob(), showShadowBlob);
			appearance->updateShaderPrimitives(CameraView(), Transform::identity);
			// One blob is a quad of four vertices; the idle animation that does not show it leaves
			// none.
			EXPECT_EQ(appearance->getPrimitive().getVertices().size(), showShadowBlob ? 4u : 0u);
			// Taken out of the world inside the block, before the world and objects are released
			// and before the shared engine is removed.
			character->removeFromWorld();
		}
		// Reset so the next pass starts from the default quality.
		GameWindow::setHighQuality(false);
		SetupSharedEngine::remove();
	}
}
