// A colour-multiplier track drawn: an effect on a character and its child object tints both
// while it runs and gives them back their own colours after.
#include "WorldPictureTestKit.h"

#include "../appearance/MeshTestKit.h"
#include "../skeletalAnimation/SkeletalDrawingTestKit.h"

#include "shared/appearance/MeshAppearanceTemplate.h"
#include "shared/clientEffect/ClientEffectObject.h"
#include "shared/clientEffect/ClientEffectObjectTemplate.h"
#include "shared/skeletalAnimation/LogicalAnimationTableList.h"

#include "shared/appearance/SetColorMultiplierEvent.h"
#include "shared/core/CallChain.h"
#include "shared/object/ObjectTemplateList.h"

#include "clientTestSupport/ClientEffectFiles.h"
#include "clientTestSupport/NullClientData.h"
#include "clientTestSupport/RecordingClientEffectKinds.h"

#include <string>

using namespace OpenGlTestKit;
using namespace WorldPictureTestKit;

namespace SubEffectPictureTestNamespace
{
	// Draws in the vertex colour times the primitive's colour multiplier.
	char const * const cms_skinShader = "shader/skin.sht";
	Vector const cms_position(0.0f, -1.0f, 4.0f);
	// The kit character's two squares (SkeletalDrawingTestKit::twoSquareCharacterFiles): a
	// white body on "root" and a green arm on "arm"; the child object's red square above the
	// body.
	Vector const cms_bodyCentre(-1.0f, 0.0f, 0.0f);
	Vector const cms_armCentre(1.0f, 1.0f, 0.0f);
	Vector const cms_childCentre(-1.0f, 2.0f, 0.0f);

	// The vertex colour times the primitive's colour multiplier (the renderer's constant 4),
	// with "MAIN" bound as the kit's shaders bind it.
	std::string tintedPixelShader()
	{
		DataFileBuilder file;
		file.form("PSFF").form("0001")
			.chunk("TENV").str("combine")
			.str("modulate").str("previous").str("src_color").str("constant").str("src_color")
			.str("modulate").str("previous").str("src_alpha").str("constant").str("src_alpha")
			.f32(1.0f).f32(1.0f).i8(4).end()
			.form("TCON").form("0000").chunk("CONS").str("MAIN").i32(0).str("clamp").str("clamp").str("clamp").str("point").str("point").str("none").end().end().end()
			.end().end();
		return file.toIff();
	}

	// Counts the opaque white colours an object is given.
	struct WhiteCounter
	{
		void onColor(FloatArgb const & color)
		{
			if (color.getA() == 1.0f && color.getR() == 1.0f && color.getG() == 1.0f && color.getB() == 1.0f)
				++whites;
		}

		int whites = 0;
	};

	class SubEffectPictureTest : public WorldPictureTest
	{
	protected:
		void SetUp() override
		{
			SurfacelessGlTest::SetUp();
			if (HasFatalFailure())
				return;
			for (auto const & file : SkeletalDrawingTestKit::twoSquareCharacterFiles(cms_skinShader, LogicalAnimationTableList::cms_defaultFileName))
				writeFile(file.first, file.second);
			m_kit.writeFile("pixelshader/tinted.psh", tintedPixelShader());
			m_kit.writeFile("effect/skin.eft", makeEffect(false, "vertexshader/camera_space.vsh", "pixelshader/tinted.psh"));
			m_kit.writeFile(cms_skinShader, makeShaderTemplate("effect/skin.eft", true));

			MeshTestKit::GeometryPrimitive square = MeshTestKit::square(cms_skinShader, 0.0f, 0xffff0000u, 0.5f);
			square.coordinates = true;
			m_kit.writeFile("geometry/red.geo", MeshTestKit::geometryFile({square}).toIff());
			MeshTestKit::RenderExtent extent;
			extent.min = Vector(-0.5f, -0.5f, 0.0f);
			extent.max = Vector(0.5f, 0.5f, 0.0f);
			m_kit.writeFile("appearance/red.msh", MeshTestKit::meshFile("geometry/red.geo", {{cms_skinShader, cms_skinShader}}, extent).toIff());

			// White to black over the first two seconds.
			ClientEffectFiles::Modifier tint{"tint", 0.0f, 2.0f, false, false, "ColorMultiplierSubEffectModifier", "SFMC", "0000", DataFileBuilder()};
			tint.kindData.chunk("DATA").u32(0xffffffffu).f32(1.0f).f32(1.0f).u32(0xff000000u).f32(1.0f).f32(1.0f).end();
			ClientEffectFiles::Effect effect;
			effect.tracks = {{"tint", {tint}, "ColorMultiplierSubEffectTemplate", -1, "SETC", "0000", DataFileBuilder()}};
			m_kit.writeFile("clienteffect/tint.cef", ClientEffectFiles::makeFile(effect).toIff());

			installSkeletalWorld();
			MeshAppearanceTemplate::install();
			RecordingClientEffectKinds::installClientEffects();
			InitializeChain::run();
		}

		void TearDown() override
		{
			if (m_character)
			{
				SetColorMultiplierEvent::get().unsubscribe(*m_character, &m_characterWhites, &WhiteCounter::onColor);
				SetColorMultiplierEvent::get().unsubscribe(*m_child, &m_childWhites, &WhiteCounter::onColor);
			}
			if (m_effect && m_effect->isInWorld())
				m_effect->removeFromWorld();
			m_effect.reset();
			m_child.reset();
			m_character.reset();
			WorldPictureTest::TearDown();
		}

		// The character in the world with its child, both heard.
		void addCharacter()
		{
			m_character = makeAnimatedObject("appearance/character.sat");
			m_character->setPosition_p(cms_position);
			addObject(m_character);
			m_child = std::make_shared<Object>();
			m_child->setAppearance(AppearanceTemplateList::fetch(CrcString("appearance/red.msh"))->createAppearance(m_child.get()));
			m_child->setPosition_p(cms_childCentre);
			m_character->addChildObject(m_child, CrcString());
			SetColorMultiplierEvent::get().subscribe(*m_character, &m_characterWhites, &WhiteCounter::onColor);
			SetColorMultiplierEvent::get().subscribe(*m_child, &m_childWhites, &WhiteCounter::onColor);
		}

		::testing::AssertionResult shows(Rgb const & body, Rgb const & arm, Rgb const & child)
		{
			drawFrame();
			Frustum const & frustum = *m_camera->getFrustum();
			return matchesPicture(ExpectedPicture(cms_black)
				.fill(facingSquare(frustum, cms_position + cms_bodyCentre, 0.5f), body)
				.fill(facingSquare(frustum, cms_position + cms_armCentre, 0.5f), arm)
				.fill(facingSquare(frustum, cms_position + cms_childCentre, 0.5f), child));
		}

		std::shared_ptr<NullClientData> m_data = std::make_shared<NullClientData>();
		std::shared_ptr<Object> m_character;
		std::shared_ptr<Object> m_child;
		std::shared_ptr<Object> m_effect;
		WhiteCounter m_characterWhites;
		WhiteCounter m_childWhites;
	};
}

using namespace SubEffectPictureTestNamespace;

TEST_F(SubEffectPictureTest, aColourTrackTintsTheCharacterAndItsChildWhileItRunsAndTheirOwnColoursComeBackAfter)
{
	addCharacter();
	ASSERT_TRUE(shows(cms_white, cms_green, cms_red));
	std::shared_ptr<ClientEffectObjectTemplate const> const effectTemplate = std::dynamic_pointer_cast<ClientEffectObjectTemplate const>(ObjectTemplateList::fetch(CrcString("clienteffect/tint.cef")));
	ASSERT_NE(effectTemplate, nullptr);
	m_effect = ClientEffectObject::createAttached(*m_data, effectTemplate, m_character, nullptr, Transform::identity);
	ASSERT_NE(m_effect, nullptr);
	m_effect->addToWorld();

	// Halfway: every colour at half.
	m_effect->alter(1.0f);
	EXPECT_TRUE(shows(Rgb{128, 128, 128}, Rgb{0, 128, 0}, Rgb{128, 0, 0}));
	// At the window's end: black.
	m_effect->alter(1.0f);
	EXPECT_TRUE(shows(cms_black, cms_black, cms_black));
	EXPECT_EQ(m_characterWhites.whites, 0);
	EXPECT_EQ(m_childWhites.whites, 0);

	// The window touches the next frame's start, so it still acts there; stopped in the frame
	// after, each object is made white once.
	m_effect->alter(0.5f);
	EXPECT_TRUE(shows(cms_black, cms_black, cms_black));
	m_effect->alter(0.5f);
	EXPECT_TRUE(shows(cms_white, cms_green, cms_red));
	m_effect->alter(0.5f);
	EXPECT_TRUE(shows(cms_white, cms_green, cms_red));
	EXPECT_EQ(m_characterWhites.whites, 1);
	EXPECT_EQ(m_childWhites.whites, 1);
	EXPECT_TRUE(m_errors.warnings().empty()) << ::testing::PrintToString(m_errors.warningTexts());
}
