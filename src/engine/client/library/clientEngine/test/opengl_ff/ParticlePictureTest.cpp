#include "WorldPictureTestKit.h"

#include "../appearance/AppearanceTestKit.h"

#include "shared/clientEffect/ParticleEmitEvent.h"
#include "shared/clientEffect/ParticleTargetLocationEvent.h"
#include "shared/core/ClientAlterTaskManager.h"
#include "shared/particle/Particle.h"
#include "shared/particle/ParticleAppearance.h"
#include "shared/particle/ParticleAppearanceTemplate.h"
#include "shared/particle/ParticleEmitter.h"
#include "shared/particle/ParticleEmitterTemplate.h"
#include "shared/setup/SetupClientEngine.h"

#include "shared/math/Quaternion.h"

#include "clientTestSupport/ParticleFiles.h"

#include <memory>
#include <string>
#include <vector>

using namespace OpenGlTestKit;
using namespace WorldPictureTestKit;
using ParticleFiles::Emitter;

namespace ParticlePictureTestNamespace
{
	char const * const cms_whiteShader = "shader/white.sht";
	char const * const cms_stripesShader = "shader/stripes.sht";
	// Where the pictures' particles stand: 4 pixels to the unit.
	float const cms_particlePictureDepth = 8.0f;
	Rgb const cms_grey{63, 63, 63};

	// A stage that modulates the vertex colour by "MAIN", sampled by nearest texel and
	// repeated past its edges.
	DataFileBuilder repeatingPixelShader()
	{
		DataFileBuilder tree;
		tree.form("PSFF").form("0001").chunk("TENV").str("modulate").end()
			.form("TCON").form("0000").chunk("CONS").str("MAIN").i32(0).str("wrap").str("wrap").str("wrap").str("point").str("point").str("none").end().end().end()
			.end().end();
		return tree;
	}

	// A stream in world space that makes nothing of its own: its particles are asked for
	// where the test wants them, and live long.
	Emitter placedEmitter(char const * const shader)
	{
		Emitter emitter;
		emitter.shaderTemplate = shader;
		emitter.generationRate = 0.0f;
		emitter.particleSpace = 2;
		emitter.prototypeLifetime = 100.0f;
		emitter.prototypeVelocity = Vector::zero;
		return emitter;
	}

	// The particle effects on the GL back end: shaders of one stage over a white square
	// texture and over a 2 x 1 one (red, then blue), effects written by hand from their layout.
	class ParticlePictureTest : public WorldPictureTest
	{
	protected:
		void SetUp() override
		{
			SurfacelessGlTest::SetUp();
			if (HasFatalFailure())
				return;
			using namespace AppearanceTestKit;
			m_kit.writeFile("vertex/camera.vsh", ShaderTestKit::makeVertexShader(0, 0, 0).toIff());
			m_kit.writeFile("pixel/repeating.psh", repeatingPixelShader().toIff());
			m_kit.writeFile("effect/particle.eft", ShaderTestKit::makeEffect({{0, 0, {"pixel/repeating.psh"}}}).toIff());
			m_kit.writeFile("texture/white.dds", makeTexture(2, 2, std::vector<uint32>(4, 0xffffffffu)));
			m_kit.writeFile("texture/stripes.dds", makeTexture(2, 1, {0xff0000ffu, 0xffff0000u}));
			m_kit.writeFile(cms_whiteShader, ShaderTestKit::makeShaderTemplate("effect/particle.eft", {{"MAIN", 0, "texture/white.dds"}}).toIff());
			m_kit.writeFile(cms_stripesShader, ShaderTestKit::makeShaderTemplate("effect/particle.eft", {{"MAIN", 0, "texture/stripes.dds"}}).toIff());

			Os::setScreenSize(m_gl.getWidth(), m_gl.getHeight());
			m_kit.installEngine(SetupSharedEngine::Data());
			m_renderer = std::make_unique<OpenGl_FF>(m_gl.getProcAddressLoader());
			GraphicsInstalls::installShaders(m_renderer.get());
			makeWorld();
			SetupClientEngine::installParticles();
			ClientAlterTaskManager::install(false);
		}

		// An object at the origin showing the effect of the emitter, in the world.
		std::shared_ptr<Object> play(Emitter const & emitter)
		{
			ParticleFiles::Effect effect;
			effect.lifetime = -1.0f;
			effect.maximumNumberOfLoops = -1;
			effect.emitters = {emitter};
			std::string const name = "appearance/picture_" + std::to_string(m_objects.size()) + ".prt";
			writeFile(name, ParticleFiles::effectFile(effect));
			std::shared_ptr<Object> const object = std::make_shared<Object>();
			object->setAppearance(AppearanceTemplateList::fetch(CrcString(name.c_str()))->createAppearance(object.get()));
			addObject(object);
			return object;
		}

		// Particles asked for at the transforms, born in the next frame.
		static void emit(Object & object, std::vector<Transform> const & transforms)
		{
			for (Transform const & transform : transforms)
				ParticleEmitEvent::fire(object, transform);
			static_cast<void>(object.alter(0.01f));
		}

		static ParticleEmitter & emitterOf(Object & object)
		{
			return *static_cast<ParticleAppearance &>(*object.getAppearance()).getEmitters().front();
		}

		Frustum const & frustum() const
		{
			return *m_camera->getFrustum();
		}

		// A rectangle of the world plane at the pictures' depth.
		PixelRect worldRect(float const left, float const top, float const right, float const bottom) const
		{
			return project(frustum(), Vector(left, top, cms_particlePictureDepth), Vector(right, bottom, cms_particlePictureDepth));
		}
	};
}

using namespace ParticlePictureTestNamespace;

// Mode 1 with the origin in the middle: squares of twice the size, facing the camera, about
// the particles.
TEST_F(ParticlePictureTest, spritesFacingTheCameraAreSquaresOfTwiceTheirSizeAboutTheirParticles)
{
	Emitter emitter = placedEmitter(cms_whiteShader);
	emitter.prototypeSize = Vector(1.0f, 1.0f, 1.0f);
	std::shared_ptr<Object> const object = play(emitter);
	emit(*object, {Transform(Vector(-3.0f, 2.0f, cms_particlePictureDepth)), Transform(Vector(2.0f, -3.0f, cms_particlePictureDepth))});
	drawFrame();
	EXPECT_TRUE(matchesPicture(ExpectedPicture(cms_black)
		.fill(facingSquare(frustum(), Vector(-3.0f, 2.0f, cms_particlePictureDepth), 1.0f), cms_white)
		.fill(facingSquare(frustum(), Vector(2.0f, -3.0f, cms_particlePictureDepth), 1.0f), cms_white)));
	EXPECT_TRUE(m_errors.warnings().empty());
}

// Mode 2 with origin 1: the quad starts at the particle and runs 2·size.z along the velocity.
TEST_F(ParticlePictureTest, aSpriteAlongItsVelocityStartsAtTheParticle)
{
	Emitter emitter = placedEmitter(cms_whiteShader);
	emitter.particleOrientation = 2;
	emitter.prototypeSize = Vector(1.0f, 0.5f, 2.0f);
	emitter.prototypeVelocity = Vector(1.0f, 0.0f, 0.0f);
	std::shared_ptr<Object> const object = play(emitter);
	emit(*object, {Transform(Vector(-2.0f, 1.0f, cms_particlePictureDepth))});
	drawFrame();
	EXPECT_TRUE(matchesPicture(ExpectedPicture(cms_black).fill(worldRect(-2.0f, 1.5f, 2.0f, 0.5f), cms_white)));
}

// A tiling of 0.5 per unit on a sprite 4 wide spreads U from -0.5 to 1.5: the red and blue
// texture shows twice across it, starting half way through.
TEST_F(ParticlePictureTest, aUvTilingRepeatsTheTextureAcrossTheSprite)
{
	Emitter emitter = placedEmitter(cms_stripesShader);
	emitter.prototypeSize = Vector(4.0f, 1.0f, 1.0f);
	std::shared_ptr<Object> const object = play(emitter);
	emit(*object, {Transform(Vector(0.0f, 0.0f, cms_particlePictureDepth))});
	Particle & particle = *emitterOf(*object).getParticles().front();
	particle.uvScaleUEnabled = true;
	particle.uvScaleU = 0.5f;
	drawFrame();
	EXPECT_TRUE(matchesPicture(ExpectedPicture(cms_black)
		.fill(worldRect(-4.0f, 1.0f, -2.0f, -1.0f), cms_blue)
		.fill(worldRect(-2.0f, 1.0f, 0.0f, -1.0f), cms_red)
		.fill(worldRect(0.0f, 1.0f, 2.0f, -1.0f), cms_blue)
		.fill(worldRect(2.0f, 1.0f, 4.0f, -1.0f), cms_red)));
}

// A trail runs from its second particle on: three particles draw one segment, two nothing.
TEST_F(ParticlePictureTest, aTrailOfThreeParticlesDrawsOneSegmentAndOfTwoNothing)
{
	Emitter emitter = placedEmitter(cms_whiteShader);
	emitter.particleType = 3;
	emitter.prototypeSize = Vector(1.0f, 1.0f, 1.0f);
	std::shared_ptr<Object> const object = play(emitter);
	emit(*object, {Transform(Vector(-5.0f, 0.0f, cms_particlePictureDepth)), Transform(Vector(-2.0f, 0.0f, cms_particlePictureDepth))});
	drawFrame();
	EXPECT_TRUE(matchesPicture(ExpectedPicture(cms_black)));

	emit(*object, {Transform(Vector(3.0f, 0.0f, cms_particlePictureDepth))});
	drawFrame();
	EXPECT_TRUE(matchesPicture(ExpectedPicture(cms_black).fill(worldRect(-2.0f, 1.0f, 3.0f, -1.0f), cms_white)));
}

// A beam reaches from its particle towards the target by its size.z: all the way at 1, half
// way at 0.5.
TEST_F(ParticlePictureTest, aBeamReachesItsTargetByItsSizeAlongZ)
{
	Emitter full = placedEmitter(cms_whiteShader);
	full.particleType = 4;
	full.prototypeSize = Vector(1.0f, 1.0f, 1.0f);
	Emitter half = full;
	half.prototypeSize = Vector(1.0f, 1.0f, 0.5f);
	std::shared_ptr<Object> const fullBeam = play(full);
	std::shared_ptr<Object> const halfBeam = play(half);
	ParticleTargetLocationEvent::fire(*fullBeam, Vector(4.0f, 3.0f, cms_particlePictureDepth));
	ParticleTargetLocationEvent::fire(*halfBeam, Vector(4.0f, -3.0f, cms_particlePictureDepth));
	emit(*fullBeam, {Transform(Vector(-4.0f, 3.0f, cms_particlePictureDepth))});
	emit(*halfBeam, {Transform(Vector(-4.0f, -3.0f, cms_particlePictureDepth))});
	drawFrame();
	EXPECT_TRUE(matchesPicture(ExpectedPicture(cms_black)
		.fill(worldRect(-4.0f, 4.0f, 4.0f, 2.0f), cms_white)
		.fill(worldRect(-4.0f, -2.0f, 0.0f, -4.0f), cms_white)));
}

// A sprite in its own frame turned 60 degrees from the camera keeps its colour with the
// multiply-by-normal flags off; with the colour flag and a cutoff of 1 its colour is scaled by
// the square of the facing, 0.25.
TEST_F(ParticlePictureTest, aSpriteTurnedFromTheCameraFadesOnlyWithTheNormalFlags)
{
	Emitter plain = placedEmitter(cms_whiteShader);
	plain.particleOrientation = 4;
	plain.prototypeSize = Vector(2.0f, 2.0f, 2.0f);
	Emitter fading = plain;
	fading.multiplyColorByNormal = true;
	fading.colorNormalCutoff = 1.0f;
	fading.alphaNormalCutoff = 0.0f;
	std::shared_ptr<Object> const plainObject = play(plain);
	std::shared_ptr<Object> const fadingObject = play(fading);
	Quaternion const turned = Quaternion::fromAxisAngle(Vector::unitY, Math::cms_pi / 3.0f);
	// The fading one straight ahead, so that the camera sees it at exactly 60 degrees.
	Vector const plainCentre(0.0f, 4.0f, cms_particlePictureDepth);
	Vector const fadingCentre(0.0f, 0.0f, cms_particlePictureDepth);
	emit(*plainObject, {Transform(plainCentre, turned)});
	emit(*fadingObject, {Transform(fadingCentre, turned)});
	drawFrame();
	Picture const picture = m_gl.readBack();
	int x = 0;
	int y = 0;
	ASSERT_TRUE(frustum().project_w(plainCentre, x, y));
	expectPixel(picture, x, y, cms_white);
	ASSERT_TRUE(frustum().project_w(fadingCentre, x, y));
	expectPixel(picture, x, y, cms_grey);
	// Turned by 60 degrees, each is half as wide on the screen as it is high.
	ASSERT_TRUE(frustum().project_w(plainCentre + Vector(0.0f, -1.5f, 0.0f), x, y));
	expectPixel(picture, x, y, cms_white);
	ASSERT_TRUE(frustum().project_w(plainCentre + Vector(1.5f, 0.0f, 0.0f), x, y));
	expectPixel(picture, x, y, cms_black);
}

// A fountain: sprites shot up in a cone, pulled down by the prototype's acceleration and moved
// by Physics, bouncing on a PhysicsPlane at y = 0 (the camera's eye level) at half speed.
// After 3 s every particle is on or above the plane and no sprite shows below the plane's
// line by more than its own size; the same fountain without the plane, on the right of the
// picture, falls through it.
TEST_F(ParticlePictureTest, aFountainBouncesOnItsPhysicsPlaneAndFallsThroughWithoutIt)
{
	typedef ParticleAppearanceTemplate::ParticleEmitterTemplate EmitterTemplate;
	float const size = 0.1f;
	ParticleFiles::Cone up;
	up.direction = Vector(0.0f, 1.0f, 0.0f);
	up.minPhi = 0.0f;
	up.maxPhi = 0.15f;
	Emitter fountain = placedEmitter(cms_whiteShader);
	fountain.position = Vector(-3.0f, 0.0f, cms_particlePictureDepth);
	fountain.generationRate = 20.0f;
	fountain.prototypeLifetime = 10.0f;
	fountain.prototypeSize = Vector(size, size, size);
	fountain.prototypeVelocity = Vector(0.0f, 6.0f, 0.0f);
	fountain.prototypeAcceleration = Vector(0.0f, -10.0f, 0.0f);
	fountain.modifiers[EmitterTemplate::PML_randomInitializers] = {ParticleFiles::modifier(ParticleFiles::directionFromCone(up))};
	Emitter falling = fountain;
	falling.position = Vector(3.0f, 0.0f, cms_particlePictureDepth);
	fountain.modifiers[EmitterTemplate::PML_elapsedTimeModifiers] = {
		ParticleFiles::modifier(ParticleFiles::physics()),
		ParticleFiles::modifier(ParticleFiles::physicsPlane(Vector(0.0f, 1.0f, 0.0f), 0.0f, ParticleFiles::curve({{0.0f, 0.0f}}), ParticleFiles::curve({{0.0f, 0.5f}}), ParticleFiles::curve({{0.0f, 0.0f}})))};
	falling.modifiers[EmitterTemplate::PML_elapsedTimeModifiers] = {ParticleFiles::modifier(ParticleFiles::physics())};

	std::shared_ptr<Object> const bouncing = play(fountain);
	std::shared_ptr<Object> const through = play(falling);
	for (int frame = 0; frame < 30; ++frame)
	{
		static_cast<void>(bouncing->alter(0.1f));
		static_cast<void>(through->alter(0.1f));
	}
	float nearest = cms_particlePictureDepth;
	for (Object * const object : {bouncing.get(), through.get()})
	{
		ParticleEmitter const & emitter = emitterOf(*object);
		ASSERT_GT(emitter.getParticles().size(), 40u);
		bool allAbove = true;
		for (Particle const * const particle : emitter.getParticles())
		{
			nearest = std::min(nearest, particle->position.z);
			allAbove = allAbove && particle->position.y >= 0.0f;
			// Each stays on its own side of the picture.
			EXPECT_EQ(particle->position.x < 0.0f, object == bouncing.get());
		}
		EXPECT_EQ(allAbove, object == bouncing.get());
	}
	ASSERT_GT(nearest, 1.0f);

	drawFrame();
	Picture const picture = m_gl.readBack();
	// A sprite on the plane reaches its size below it; nearer sprites reach further on screen.
	int x = 0;
	int lowestRow = 0;
	ASSERT_TRUE(frustum().project_w(Vector(0.0f, -size, nearest), x, lowestRow));
	int counts[2][2] = {{0, 0}, {0, 0}};
	for (int row = 0; row < picture.getHeight(); ++row)
		for (int column = 0; column < picture.getWidth(); ++column)
			if (picture.at(column, row).red > 128)
				++counts[column < picture.getWidth() / 2 ? 0 : 1][row <= lowestRow ? 0 : 1];
	EXPECT_GT(counts[0][0], 0);
	EXPECT_EQ(counts[0][1], 0);
	EXPECT_GT(counts[1][1], 0);
}
