#include "WorldPictureTestKit.h"

#include "../appearance/AppearanceTestKit.h"
#include "../clientEffect/TextureOverrideTestKit.h"
#include "../skeletalAnimation/SkeletalDrawingTestKit.h"

#include "shared/clientEffect/property/ImageAtlasTextureOverridePropertyTemplate.h"
#include "shared/clientEffect/property/TextureOverridePropertyTemplate.h"
#include "shared/imageAtlas/ImageAtlasList.h"
#include "shared/skeletalAnimation/LogicalAnimationTableList.h"

#include "shared/core/CallChain.h"
#include "shared/property/PropertyTemplateList.h"

#include <string>
#include <vector>

// This file is compiled together with others of its folder: its names stay apart.
namespace TextureOverridePictureTestScope
{

using namespace OpenGlTestKit;
using namespace WorldPictureTestKit;
using namespace TextureOverrideTestKit;

namespace TextureOverridePictureTestNamespace
{
	namespace Drawing = SkeletalDrawingTestKit;

	char const * const cms_skinShader = "shader/skin.sht";
	Vector const cms_position(0.0f, -1.0f, 4.0f);
	// The kit character's two squares (SkeletalDrawingTestKit::twoSquareCharacterFiles): a
	// white body on "root" and a green arm on "arm".
	Vector const cms_bodyCentre(-1.0f, 0.0f, 0.0f);
	Vector const cms_armCentre(1.0f, 1.0f, 0.0f);

	// The rectangle of a square of half size 0.5 about a point of the character.
	PixelRect square(Frustum const & frustum, Vector const & centre)
	{
		return facingSquare(frustum, cms_position + centre, 0.5f);
	}

	// A two-bone character whose squares are textured by its mesh shader, "shader/skin.sht":
	// the vertex colour times "MAIN" (the kit's white default texture) sampled point by point.
	// A red texture, and an atlas "ui/stripes.iat" over eight texels, four red ("red") then four
	// blue ("blue").
	class TextureOverridePictureTest : public WorldPictureTest
	{
	protected:
		void SetUp() override
		{
			SurfacelessGlTest::SetUp();
			if (HasFatalFailure())
				return;
			for (auto const & file : SkeletalDrawingTestKit::twoSquareCharacterFiles(cms_skinShader, LogicalAnimationTableList::cms_defaultFileName))
				writeFile(file.first, file.second);
			m_kit.writeFile("effect/skin.eft", makeEffect(false, "vertexshader/camera_space.vsh", "pixelshader/texture_point.psh"));
			m_kit.writeFile(cms_skinShader, makeShaderTemplate("effect/skin.eft", true));
			m_kit.writeFile("texture/red.dds", AppearanceTestKit::makeTexture(1, 1, {0xff0000ffu}));
			m_kit.writeFile("texture/ui/stripes.dds", AppearanceTestKit::makeTexture(8, 1, {0xff0000ffu, 0xff0000ffu, 0xff0000ffu, 0xff0000ffu, 0xffff0000u, 0xffff0000u, 0xffff0000u, 0xffff0000u}));
			m_kit.writeFile("ui/stripes.iat", AppearanceTestKit::atlasFile({{"red", 0, 0, 4, 1}, {"blue", 4, 0, 4, 1}}).toIff());

			installSkeletalWorld();
			ImageAtlasList::install();
			TextureOverridePropertyTemplate::install();
			ImageAtlasTextureOverridePropertyTemplate::install();
			InitializeChain::run();
		}

		// The character with the property of the template file (none for an empty name), in
		// the world; it applies on entry.
		std::shared_ptr<Object> addCharacter(std::string const & propertyTemplate)
		{
			std::shared_ptr<Object> const object = makeAnimatedObject("appearance/character.sat");
			if (!propertyTemplate.empty())
				object->addProperty(PropertyTemplateList::fetch(CrcString(propertyTemplate.c_str()))->createProperty(*object));
			object->setPosition_p(cms_position);
			addObject(object);
			return object;
		}

		void removeCharacters()
		{
			for (std::shared_ptr<Object> const & object : m_objects)
				object->removeFromWorld();
			m_objects.clear();
		}

		::testing::AssertionResult showsBodyAndArm(Rgb const & body, Rgb const & arm)
		{
			drawFrame();
			Frustum const & frustum = *m_camera->getFrustum();
			return matchesPicture(ExpectedPicture(cms_black).fill(square(frustum, cms_bodyCentre), body).fill(square(frustum, cms_armCentre), arm));
		}
	};

	struct Case
	{
		char const * name;
		DataFileBuilder file;
		Rgb body;
		Rgb arm;
	};
}

using namespace TextureOverridePictureTestNamespace;

TEST_F(TextureOverridePictureTest, aTextureOverrideOfTheMeshShaderReTexturesAndTintsTheCharacter)
{
	addCharacter("");
	ASSERT_TRUE(showsBodyAndArm(cms_white, cms_green));
	Rgb const halfRed{128, 0, 0};
	// The arm is green: times red it is black.
	std::vector<Case> const cases = {
		{"property/red.tov", textureOverrideFile("0003", "appearance/character.sat", {{cms_skinShader, {{"MAIN", "texture/red.dds", 0xffffffffu}}}}), cms_red, cms_black},
		{"property/tinted.tov", textureOverrideFile("0003", "appearance/character.sat", {{cms_skinShader, {{"MAIN", "texture/red.dds", 0xff808080u}}}}), halfRed, cms_black},
		{"property/old.tov", textureOverrideFile("0002", "appearance/character.sat", {{cms_skinShader, {{"MAIN", "texture/red.dds", 0}}}}), cms_red, cms_black},
		{"property/oldest.tov", textureOverrideFile("0001", "appearance/character.sat", {{cms_skinShader, {{"MAIN", "texture/red.dds", 0}}}}), cms_red, cms_black},
		// The shader has no "DETL": nothing changes.
		{"property/detail.tov", textureOverrideFile("0003", "appearance/character.sat", {{cms_skinShader, {{"DETL", "texture/red.dds", 0xff808080u}}}}), cms_white, cms_green},
		// The atlas texture, squeezed into the image: the blue half only.
		{"property/blue.iao", imageOverrideFile("appearance/character.sat", {{cms_skinShader, {{"MAIN", "ui/stripes.iat", "blue", 0xffffffffu}}}}), cms_blue, cms_black},
		{"property/red.iao", imageOverrideFile("appearance/character.sat", {{cms_skinShader, {{"MAIN", "ui/stripes.iat", "red", 0xff808080u}}}}), halfRed, cms_black},
	};
	removeCharacters();
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.name);
		writeFile(c.name, c.file);
		addCharacter(c.name);
		EXPECT_TRUE(showsBodyAndArm(c.body, c.arm));
		removeCharacters();
	}
	EXPECT_TRUE(m_errors.warnings().empty());
}
}
