/*
 * Checks how a Light fetches its texture for a fixed-function capability (0, 2) and a programmable
 * one (2, 0). A type 0 light always gets the named texture. A type 2 light gets it only when the
 * capability meets (1, 0), but keeps the name either way.
 */
#include "ShaderTestKit.h"

#include "shared/graphics/Light.h"
#include "shared/graphics/LightData.h"
#include "shared/graphics/Texture.h"
#include "shared/graphics/TextureTemplate.h"

namespace LightTestNamespace
{
	class LightTest : public ShaderTestKit::ShaderTest
	{
	protected:
		static std::shared_ptr<Light> makeLight(int8 const type)
		{
			LightData data;
			data.setType(type);
			return std::shared_ptr<Light>(new Light(data));
		}
	};
}

using namespace LightTestNamespace;

TEST_F(LightTest, aNamedTextureIsFetchedUnlessTheLightProjectsOnAFixedFunctionRenderer)
{
	CrcString const name("texture/defaulttexture.dds");
	for (ShaderCapability const capability : {ShaderCapability(0, 2), ShaderCapability(2, 0)})
	{
		install(capability);
		std::shared_ptr<Light> const point = makeLight(0);
		std::shared_ptr<Light> const projected = makeLight(2);
		point->setTexture(name);
		projected->setTexture(name);
		ASSERT_TRUE(point->getTexture());
		EXPECT_STREQ(name.getString(), point->getTexture()->getTemplate()->getName().getString());
		EXPECT_EQ(capability.meets(ShaderCapability(1, 0)), projected->getTexture() != nullptr);
		EXPECT_EQ(name, projected->getTextureName());

		// An empty name drops the texture.
		point->setTexture(CrcString());
		EXPECT_FALSE(point->getTexture());
		// Removing the engine lets the next capability install fresh.
		SetupSharedEngine::remove();
	}
}
