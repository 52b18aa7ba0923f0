#include "ParticleTestKit.h"

#include "shared/clientEffect/ParticleTargetLocationEvent.h"
#include "shared/graphics/CameraView.h"
#include "shared/graphics/IndexBufferWriteStream.h"
#include "shared/graphics/VertexBufferWriteStream.h"
#include "shared/particle/RenderParticleShaderPrimitive.h"
#include "shared/particle/RenderParticleSpriteShaderPrimitive.h"
#include "shared/particle/RenderParticleTrailShaderPrimitive.h"

#include "shared/math/Math.h"
#include "shared/math/Quaternion.h"

#include "clientTestSupport/CapturingRenderer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

// This file is compiled together with others of its folder: its names stay apart.
namespace RenderParticlePrimitiveTestScope
{

using namespace ParticleTestKit;
using ParticleFiles::Emitter;

namespace RenderParticlePrimitiveTestNamespace
{
	float const cms_near = 0.001f;

	// What the primitive writes for its counts, read back.
	struct Written
	{
		CapturingRenderer::Vertices vertices;
		std::vector<uint16> indices;
	};

	Written writeOut(ShaderPrimitive const & primitive, int const baseVertex = 0)
	{
		uint64 const counts = primitive.getCounts();
		int const vertexCount = ShaderPrimitive::getVertexCount(counts);
		int const indexCount = ShaderPrimitive::getIndexCount(counts);
		Written written{{primitive.getVertexBufferFormat(), {}}, std::vector<uint16>(static_cast<size_t>(indexCount))};
		written.vertices.bytes.resize(static_cast<size_t>(vertexCount * written.vertices.format.getVertexSize()));
		if (vertexCount == 0)
			return written;
		VertexBufferWriteStream vertices(written.vertices.format, written.vertices.bytes.data(), static_cast<int>(written.vertices.bytes.size()));
		IndexBufferWriteStream indices(written.indices.data(), indexCount * static_cast<int>(sizeof(uint16)));
		primitive.writeVertices(vertices, indices, baseVertex);
		return written;
	}

	// The quad's area, from its diagonals.
	float quadArea(CapturingRenderer::Vertices const & vertices, int const first)
	{
		Vector const diagonal0 = vertices.getPosition(first + 2) - vertices.getPosition(first);
		Vector const diagonal1 = vertices.getPosition(first + 3) - vertices.getPosition(first + 1);
		return 0.5f * diagonal0.cross(diagonal1).magnitude();
	}

	// Which way the quad's first triangle winds, seen from the point: negative where a sprite
	// facing the camera winds (the face the renderer keeps).
	float winding(CapturingRenderer::Vertices const & vertices, int const first, Vector const & eye)
	{
		Vector const v0 = vertices.getPosition(first);
		return (vertices.getPosition(first + 1) - v0).cross(vertices.getPosition(first + 2) - v0).dot(eye - v0);
	}

	class RenderParticlePrimitiveTest : public ParticlePlayTest
	{
	protected:
		// The emitter of a new effect, its camera at the origin looking along +z.
		ParticleEmitter & playPlaced(Emitter const & emitter, Transform const & transform = Transform::identity)
		{
			ParticleEmitter & played = emitterOf(*play(emitter, transform));
			played.setCameraTransform(Transform::identity);
			return played;
		}
	};
}

using namespace RenderParticlePrimitiveTestNamespace;

// Every mode draws a quad of 2·width by 2·size.y; an unknown mode draws as mode 1.
TEST_F(RenderParticlePrimitiveTest, eachSpriteModeDrawsAQuadOfTwiceItsWidthAndHeight)
{
	struct Case
	{
		int mode;
		float width;
	};
	// Size (1, 0.5, 2): modes 2, 3 and 6 are as wide as size.z, the others as size.x.
	for (Case const & entry : {Case{1, 1.0f}, Case{2, 2.0f}, Case{3, 2.0f}, Case{4, 1.0f}, Case{5, 1.0f}, Case{6, 2.0f}, Case{7, 1.0f}, Case{0, 1.0f}, Case{9, 1.0f}})
	{
		SCOPED_TRACE(entry.mode);
		Emitter emitter = placedEmitter();
		emitter.particleOrientation = entry.mode;
		emitter.prototypeSize = Vector(1.0f, 0.5f, 2.0f);
		emitter.prototypeVelocity = Vector(1.0f, 0.0f, 0.0f);
		ParticleEmitter & played = playPlaced(emitter);
		played.emitAt(Transform(Vector(0.0f, 0.0f, 5.0f), Quaternion::fromAxisAngle(Vector::unitY, 0.5f)));
		Written const written = writeOut(*played.getRenderPrimitive(), 4);
		ASSERT_EQ(written.vertices.getCount(), 4);
		EXPECT_NEAR(quadArea(written.vertices, 0), 4.0f * entry.width * 0.5f, cms_near);
		EXPECT_EQ(written.indices, (std::vector<uint16>{4, 5, 6, 4, 6, 7}));
	}
}

// The modes in the particle's own frame turn the quad's front to the camera (winding as a
// sprite facing the camera in mode 1 does) from either side.
TEST_F(RenderParticlePrimitiveTest, spritesInTheirOwnFrameShowTheCameraTheirFront)
{
	for (int const mode : {2, 4, 5, 6})
		for (float const turn : {0.5f, 2.6f})
		{
			SCOPED_TRACE(testing::Message() << mode << " " << turn);
			Emitter emitter = placedEmitter();
			emitter.particleOrientation = mode;
			emitter.prototypeVelocity = Vector(1.0f, 0.0f, 0.0f);
			ParticleEmitter & played = playPlaced(emitter);
			played.emitAt(Transform(Vector(0.0f, 0.0f, 5.0f), Quaternion::fromAxisAngle(Vector::unitY, turn)));
			Written const written = writeOut(*played.getRenderPrimitive());
			EXPECT_LT(winding(written.vertices, 0, Vector::zero), 0.0f);
		}
}

// The origin location: the particle in the middle of the width (1, 2, and any other value) or
// at its start (3).
TEST_F(RenderParticlePrimitiveTest, theOriginLocationPutsTheParticleInTheMiddleOrAtTheStart)
{
	struct Case
	{
		int origin;
		float left;
		float right;
	};
	for (Case const & entry : {Case{1, -1.0f, 1.0f}, Case{2, -1.0f, 1.0f}, Case{3, 0.0f, 2.0f}, Case{0, -1.0f, 1.0f}, Case{4, -1.0f, 1.0f}})
	{
		SCOPED_TRACE(entry.origin);
		Emitter emitter = placedEmitter();
		emitter.particleOriginLocation = entry.origin;
		ParticleEmitter & played = playPlaced(emitter);
		played.emitAt(Transform(Vector(0.0f, 0.0f, 5.0f)));
		Written const written = writeOut(*played.getRenderPrimitive());
		// c0 is the low corner, c2 the high one.
		expectNear(written.vertices.getPosition(0), Vector(entry.left, -1.0f, 5.0f), cms_near);
		expectNear(written.vertices.getPosition(2), Vector(entry.right, 1.0f, 5.0f), cms_near);
	}
}

// Mode 3 lays the sprite along the velocity from the particle on and turns it about the
// velocity to face the camera; mode 7 faces the camera, stretched along the motion and pushed ahead by 0.8·size.x
// when the motion runs across the view, centred when it runs at the camera.
TEST_F(RenderParticlePrimitiveTest, velocitySpritesLieAlongTheMotionAndTurnToTheCamera)
{
	// The particle at (0, 0, 5) moving along +x; the camera at the origin.
	for (Vector const & eye : {Vector::zero, Vector(0.0f, 5.0f, 0.0f), Vector(0.0f, -3.0f, 9.0f), Vector(4.0f, 2.0f, 1.0f)})
	{
		SCOPED_TRACE(testing::Message() << eye.x << " " << eye.y << " " << eye.z);
		Emitter emitter = placedEmitter();
		emitter.particleOrientation = 3;
		emitter.prototypeSize = Vector(1.0f, 0.5f, 2.0f);
		emitter.prototypeVelocity = Vector(1.0f, 0.0f, 0.0f);
		ParticleEmitter & played = playPlaced(emitter);
		played.setCameraTransform(Transform(eye));
		played.emitAt(Transform(Vector(0.0f, 0.0f, 5.0f)));
		Written const written = writeOut(*played.getRenderPrimitive());
		CapturingRenderer::Vertices const & quad = written.vertices;
		// 2·size.z along the velocity, 2·size.y across it, across the way to the camera too.
		expectNear(quad.getPosition(1) - quad.getPosition(0), Vector(4.0f, 0.0f, 0.0f), cms_near);
		Vector const up = quad.getPosition(3) - quad.getPosition(0);
		EXPECT_NEAR(up.magnitude(), 1.0f, cms_near);
		EXPECT_NEAR(up.dot(Vector::unitX), 0.0f, cms_near);
		EXPECT_NEAR(up.dot(eye - Vector(0.0f, 0.0f, 5.0f)), 0.0f, cms_near);
		// Origin 1: it starts at the particle.
		expectNear((quad.getPosition(0) + quad.getPosition(2)) * 0.5f, Vector(2.0f, 0.0f, 5.0f), cms_near);
	}

	struct Case
	{
		char const * name;
		Vector velocity;
		Vector centre;
	};
	for (Case const & entry : {Case{"across", Vector(1.0f, 0.0f, 0.0f), Vector(0.8f, 0.0f, 5.0f)}, Case{"at the camera", Vector(0.0f, 0.0f, -1.0f), Vector(0.0f, 0.0f, 5.0f)}})
	{
		SCOPED_TRACE(entry.name);
		Emitter emitter = placedEmitter();
		emitter.particleOrientation = 7;
		emitter.prototypeSize = Vector(1.0f, 0.5f, 2.0f);
		emitter.prototypeVelocity = entry.velocity;
		ParticleEmitter & played = playPlaced(emitter);
		played.emitAt(Transform(Vector(0.0f, 0.0f, 5.0f)));
		Written const written = writeOut(*played.getRenderPrimitive());
		CapturingRenderer::Vertices const & quad = written.vertices;
		expectNear((quad.getPosition(0) + quad.getPosition(2)) * 0.5f, entry.centre, cms_near);
		// Flat to the camera, 2·size.x along x (the motion, or the camera's x), 2·size.y high.
		float const xs[4] = {quad.getPosition(0).x, quad.getPosition(1).x, quad.getPosition(2).x, quad.getPosition(3).x};
		EXPECT_NEAR(*std::max_element(xs, xs + 4) - *std::min_element(xs, xs + 4), 2.0f, cms_near);
		for (int corner = 0; corner < 4; ++corner)
			EXPECT_NEAR(quad.getPosition(corner).z, 5.0f, cms_near);
		EXPECT_NEAR(quadArea(quad, 0), 2.0f, cms_near);
	}
}

// Sprites are drawn farthest first, unless their shader draws first.
TEST_F(RenderParticlePrimitiveTest, spritesAreSortedFarthestFirstUnlessTheirShaderDrawsFirst)
{
	write("effect/sorted.eft", ShaderTestKit::makeEffect({{0, 0, {"pixel/main.psh"}}}, false, false));
	write("shader/sorted.sht", ShaderTestKit::makeShaderTemplate("effect/sorted.eft", {{"MAIN", 0, "texture/ui/parts.dds"}}));
	struct Case
	{
		char const * shader;
		std::vector<float> depths;
	};
	for (Case const & entry : {Case{"shader/sorted.sht", {9.0f, 6.0f, 3.0f}}, Case{"shader/parts.sht", {3.0f, 9.0f, 6.0f}}})
	{
		SCOPED_TRACE(entry.shader);
		Emitter emitter = placedEmitter();
		emitter.shaderTemplate = entry.shader;
		ParticleEmitter & played = playPlaced(emitter);
		for (float const depth : {3.0f, 9.0f, 6.0f})
			played.emitAt(Transform(Vector(0.0f, 0.0f, depth)));
		Written const written = writeOut(*played.getRenderPrimitive());
		std::vector<float> depths;
		for (int quad = 0; quad < 3; ++quad)
			depths.push_back(written.vertices.getPosition(quad * 4).z);
		EXPECT_EQ(depths, entry.depths);
	}
}

// A particle whose distance is not a number sorts as the farthest, so that the others still
// come farthest first.
TEST_F(RenderParticlePrimitiveTest, particlesAtNoNumberSortAsTheFarthest)
{
	ParticleEmitter & played = playPlaced(placedEmitter());
	float const nan = std::numeric_limits<float>::quiet_NaN();
	for (int index = 0; index < 64; ++index)
		played.emitAt(Transform(Vector(0.0f, 0.0f, index % 4 == 0 ? nan : static_cast<float>(index * 37 % 64))));
	played.sortParticlesByDistance(Vector::zero);
	ParticleEmitter::Particles const & particles = played.getParticles();
	ASSERT_EQ(particles.size(), 64u);
	for (size_t index = 0; index < 16; ++index)
		EXPECT_TRUE(std::isnan(particles[index]->position.z)) << index;
	for (size_t index = 16; index + 1 < particles.size(); ++index)
		EXPECT_GT(particles[index]->position.z, particles[index + 1]->position.z) << index;
}

// The particle's colour packed channel by channel, clamped; the corners' texture coordinates
// within the atlas image.
TEST_F(RenderParticlePrimitiveTest, aSpriteCarriesItsColourAndTheAtlasImagesCorners)
{
	Emitter emitter = placedEmitter();
	emitter.imageAtlas = "ui/parts.iat";
	emitter.imageId = "corner";
	ParticleEmitter & played = playPlaced(emitter);
	played.emitAt(Transform(Vector(0.0f, 0.0f, 5.0f)));
	played.getParticles()[0]->color = FloatArgb(0.5f, 1.0f, 0.25f, 2.0f);
	Written const written = writeOut(*played.getRenderPrimitive());
	for (int vertex = 0; vertex < 4; ++vertex)
		EXPECT_EQ(written.vertices.getColor(vertex), 0x7fff3fffu);
	// The image is the 16 x 16 texels at (32, 48) of 64 x 64: c0 is U low and V high, c2 U
	// high and V low.
	EXPECT_NEAR(written.vertices.getTextureCoordinates(0).x, 0.5f, cms_near);
	EXPECT_NEAR(written.vertices.getTextureCoordinates(0).y, 1.0f, cms_near);
	EXPECT_NEAR(written.vertices.getTextureCoordinates(2).x, 0.75f, cms_near);
	EXPECT_NEAR(written.vertices.getTextureCoordinates(2).y, 0.75f, cms_near);
}

// A trail's segment is a quad written twice, the second time the other way round; in mode 3
// its edges stand across the way to the camera.
TEST_F(RenderParticlePrimitiveTest, aTrailSegmentIsOneQuadSeenFromBothSides)
{
	Emitter emitter = placedEmitter();
	emitter.particleType = 3;
	emitter.particleOrientation = 3;
	emitter.prototypeSize = Vector(1.0f, 0.5f, 1.0f);
	ParticleEmitter & played = playPlaced(emitter);
	played.emitAt(Transform(Vector(-2.0f, 0.0f, 5.0f)));
	played.emitAt(Transform(Vector(0.0f, 0.0f, 5.0f)));
	EXPECT_EQ(played.getRenderPrimitive()->getCounts(), 0u);
	played.emitAt(Transform(Vector(2.0f, 0.0f, 5.0f)));
	uint64 const counts = played.getRenderPrimitive()->getCounts();
	EXPECT_EQ(ShaderPrimitive::getVertexCount(counts), 8);
	EXPECT_EQ(ShaderPrimitive::getIndexCount(counts), 12);
	Written const written = writeOut(*played.getRenderPrimitive());
	// From the second particle to the third; each edge is size.y times the sine of the angle
	// between the way on and the way to the camera from the particle before it.
	float const firstHalf = 0.5f * 5.0f / std::sqrt(29.0f);
	expectNear(written.vertices.getPosition(0), Vector(0.0f, firstHalf, 5.0f), cms_near);
	expectNear(written.vertices.getPosition(1), Vector(0.0f, -firstHalf, 5.0f), cms_near);
	expectNear(written.vertices.getPosition(2), Vector(2.0f, -0.5f, 5.0f), cms_near);
	expectNear(written.vertices.getPosition(3), Vector(2.0f, 0.5f, 5.0f), cms_near);
	for (int corner = 0; corner < 4; ++corner)
		EXPECT_EQ(written.vertices.getPosition(4 + corner), written.vertices.getPosition(3 - corner));
	EXPECT_NE(winding(written.vertices, 0, Vector::zero) > 0.0f, winding(written.vertices, 4, Vector::zero) > 0.0f);
}

// A beam starts at its particle and reaches the target, whatever space its particles live in.
TEST_F(RenderParticlePrimitiveTest, aBeamRunsFromItsParticleToTheTargetInEverySpace)
{
	for (int8 const space : {int8(0), int8(1), int8(2)})
	{
		SCOPED_TRACE(static_cast<int>(space));
		Emitter emitter = placedEmitter();
		emitter.particleType = 4;
		emitter.particleSpace = space;
		emitter.position = Vector(0.0f, 1.0f, 0.0f);
		emitter.prototypePosition = Vector(0.0f, 0.0f, 1.0f);
		std::shared_ptr<Object> const object = play(emitter, Transform(Vector(3.0f, 0.0f, 0.0f)));
		ParticleEmitter & played = emitterOf(*object);
		played.emitAt(played.getOwnerToWorld());
		// No target, no beam.
		EXPECT_EQ(played.getRenderPrimitive()->getCounts(), 0u);
		ParticleTargetLocationEvent::fire(*object, Vector(3.0f, 1.0f, 9.0f));
		object->getAppearance()->updateShaderPrimitives(CameraView(), object->getTransform_o2w());
		Written const written = writeOut(*played.getRenderPrimitive());
		ASSERT_EQ(written.vertices.getCount(), 4);
		Vector const start = (written.vertices.getPosition(0) + written.vertices.getPosition(1)) * 0.5f;
		Vector const end = (written.vertices.getPosition(2) + written.vertices.getPosition(3)) * 0.5f;
		expectNear(start, Vector(3.0f, 1.0f, 1.0f), cms_near);
		expectNear(end, Vector(3.0f, 1.0f, 9.0f), cms_near);
		EXPECT_NEAR(written.vertices.getPosition(0).magnitudeBetween(written.vertices.getPosition(1)), 2.0f, cms_near);
		object->removeFromWorld();
	}
}

// A primitive never announces more vertices than 16-bit indices reach.
TEST_F(RenderParticlePrimitiveTest, aTrailDrawsItsNewestParticlesWithinWhatIndicesReach)
{
	Emitter emitter = placedEmitter();
	emitter.particleType = 3;
	emitter.maximumNumberOfParticles = 16384;
	ParticleEmitter & played = playPlaced(emitter);
	for (int index = 0; index < 10000; ++index)
		played.emitAt(Transform(Vector(static_cast<float>(index), 0.0f, 5.0f)));
	uint64 const counts = played.getRenderPrimitive()->getCounts();
	EXPECT_EQ(ShaderPrimitive::getVertexCount(counts), 8 * (RenderParticleTrailShaderPrimitive::cms_maximumParticles - 2));
	EXPECT_LE(ShaderPrimitive::getVertexCount(counts), 65536);
	Written const written = writeOut(*played.getRenderPrimitive());
	// The last segment ends at the newest particle.
	EXPECT_EQ(written.vertices.getPosition(written.vertices.getCount() - 6).x, 9999.0f);
}

// Particles whose numbers are not finite are left out of the bounds.
TEST_F(RenderParticlePrimitiveTest, particlesBeyondTheFloatsAreLeftOutOfTheBounds)
{
	ParticleEmitter & played = playPlaced(placedEmitter());
	played.emitAt(Transform(Vector(1.0f, 0.0f, 5.0f)));
	played.emitAt(Transform(Vector(std::numeric_limits<float>::quiet_NaN(), 0.0f, 0.0f)));
	played.emitAt(Transform(Vector(3.0e38f, 0.0f, 0.0f)));
	played.emitAt(Transform(Vector(-3.0e38f, 0.0f, 0.0f)));
	Sphere const & bounds = played.getBounds();
	EXPECT_TRUE(std::isfinite(bounds.getRadius()));
	EXPECT_TRUE(std::isfinite(bounds.getCentre().x));
	EXPECT_GE(bounds.getRadius(), 1.0f);
}
}
