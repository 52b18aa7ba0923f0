#include "GlWorldBenchmarkScene.h"

#include "shared/core/ClientAlterTaskManager.h"
#include "shared/graphics/Shader.h"
#include "shared/graphics/ShaderTemplateList.h"
#include "shared/particle/ParticleAppearance.h"
#include "shared/particle/ParticleEmitter.h"
#include "shared/setup/SetupClientEngine.h"

#include "shared/appearance/AppearanceTemplateList.h"
#include "shared/core/CrcString.h"
#include "shared/math/PackedArgb.h"
#include "shared/object/Object.h"
#include "shared/random/RandomGenerator.h"
#include "shared/setup/SetupSharedEngine.h"

#include "clientTestSupport/ColoredQuadAppearance.h"
#include "clientTestSupport/ParticleFiles.h"
#include "clientTestSupport/SurfacelessGl.h"
#include "testSupport/AllocationCounter.h"
#include "testSupport/DataFileBuilder.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

// One frame of 50 particle effects of 400 sprites each (20,000 particles) on the OpenGL ES
// back end on Mesa's software renderer: every effect altered (its emitter's sub-step and frame
// update of each particle, its bounds and extent), then the world drawn, the sprites sorted
// farthest first and written into the batches. The reference is the same 20,000 quads as 50
// coloured-quad objects of 400 quads, written into the batches of the same shader. Both frames
// clear and end with glFinish. The goal is at most twice the reference, and no allocation per
// frame once the first frames are over.

namespace ParticleAppearanceBenchmarkNamespace
{
	int const cms_effects = 50;
	int const cms_particlesPerEffect = 400;
	float const cms_half = 0.05f;
	float const cms_frameTime = 1.0f / 60.0f;
	char const * const cms_shader = "shader/particle.sht";
	char const * const cms_effect = "appearance/benchmark.prt";

	// Blended, depth-tested and drawn with the others, so that sprites are sorted each frame.
	std::string makeEffect()
	{
		DataFileBuilder tree;
		tree.form("EFFE").form("0004").chunk("DATA").i8(0).i8(0).i8(0).i8(0).i8(0).end()
			.form("IMPL").chunk("SCAP").i8(0).i8(0).end()
			.form("PASS")
			.chunk("RCON").str("false").str("CF_greater").str("true").str("true").str("CF_lessEqual")
			.str("true").str("BO_add").str("B_sourceAlpha").str("B_inverseSourceAlpha").str("rgba")
			.str("false").str("SO_keep").str("SO_keep").str("SO_keep").str("CF_always").i32(0).i32(-1).i32(-1)
			.str("false").str("SO_keep").str("SO_keep").str("SO_keep").str("CF_always").end()
			.chunk("VSHD").str("vertexshader/camera_space.vsh").end()
			.chunk("PSHD").str("pixelshader/texture_linear.psh").end()
			.end().end().end().end();
		return tree.toIff();
	}

	std::string makeShader()
	{
		DataFileBuilder tree;
		tree.form("STAT").form("0001")
			.chunk("DATA").str("effect/particle.eft").i32(0).end()
			.form("NAME").chunk("DATA").str("material/default.mat").end().end()
			.chunk("TXMS").i32(1).str("MAIN").i8(0).str("texture/defaulttexture.dds").end()
			.end().end();
		return tree.toIff();
	}

	// One burst of 400 sprites spread through a box 1.6 wide about the emitter, living on.
	std::string makeParticleEffect()
	{
		ParticleFiles::Emitter emitter;
		emitter.shaderTemplate = cms_shader;
		emitter.oneShot = true;
		emitter.maximumNumberOfParticles = cms_particlesPerEffect;
		emitter.prototypeSize = Vector(cms_half, cms_half, cms_half);
		emitter.prototypeVelocity = Vector::zero;
		emitter.prototypeLifetime = 1.0e6f;
		emitter.modifiers[0] = {ParticleFiles::modifier(ParticleFiles::positionFromShape(ParticleFiles::box(Vector::zero, Vector(0.0f, 0.8f, 0.0f), Vector(0.8f, 0.0f, 0.0f), Vector(0.0f, 0.0f, 0.8f))))};
		ParticleFiles::Effect effect;
		effect.lifetime = -1.0f;
		effect.maximumNumberOfLoops = -1;
		effect.emitters = {emitter};
		return ParticleFiles::effectFile(effect).toIff();
	}

	// Effect i's place: a 10 by 5 grid in front of the camera.
	Vector getPlace(int const index)
	{
		return Vector(static_cast<float>(index % 10) * 2.0f - 9.0f, static_cast<float>(index / 10) * 2.0f - 4.0f, 20.0f);
	}

	// False, with the benchmark skipped, when the context cannot be made.
	bool installScene(benchmark::State & state, GlWorldBenchmarkScene & world, SurfacelessGl & gl)
	{
		std::string error;
		if (!gl.create(error))
		{
			state.SkipWithError(error.c_str());
			return false;
		}
		world.kit.writeFile("effect/particle.eft", makeEffect());
		world.kit.writeFile(cms_shader, makeShader());
		world.kit.writeFile(cms_effect, makeParticleEffect());
		world.install(gl, SetupSharedEngine::Data());
		SetupClientEngine::installParticles();
		ClientAlterTaskManager::install(false);
		return true;
	}

	// Allocations per timed frame, and the items: the quads drawn.
	void count(benchmark::State & state, AllocationCounter const & counter)
	{
		double const allocations = static_cast<double>(counter.getAllocations());
		double const frames = state.iterations() ? static_cast<double>(state.iterations()) : 1.0;
		state.counters["allocationsPerFrame"] = allocations / frames;
		state.SetItemsProcessed(state.iterations() * cms_effects * cms_particlesPerEffect);
	}
}

using namespace ParticleAppearanceBenchmarkNamespace;

static void BM_ParticleSpritesAlteredAndDrawnOnGl(benchmark::State & state)
{
	SurfacelessGl gl(GlWorldBenchmarkScene::cms_size, GlWorldBenchmarkScene::cms_size);
	GlWorldBenchmarkScene world;
	if (!installScene(state, world, gl))
		return;
	ParticleAppearance::setFixedSeed(7);
	std::shared_ptr<AppearanceTemplate const> const effect = AppearanceTemplateList::fetch(CrcString(cms_effect));
	std::vector<std::shared_ptr<Object>> objects;
	for (int index = 0; index < cms_effects; ++index)
	{
		std::shared_ptr<Object> const object = std::make_shared<Object>();
		object->setPosition_p(getPlace(index));
		object->setAppearance(effect->createAppearance(object.get()));
		world.addObject(object);
		objects.push_back(object);
	}
	world.addCamera();
	ParticleAppearance::setFixedSeed(std::nullopt);

	auto const frame = [&]() {
		for (std::shared_ptr<Object> const & object : objects)
			static_cast<void>(object->alter(cms_frameTime));
		world.renderFrame();
	};
	// The bursts, and every buffer at its size.
	for (int warm = 0; warm < 3; ++warm)
		frame();
	int alive = 0;
	for (std::shared_ptr<Object> const & object : objects)
		alive += static_cast<int>(static_cast<ParticleAppearance &>(*object->getAppearance()).getEmitters().front()->getParticles().size());
	if (alive != cms_effects * cms_particlesPerEffect)
	{
		state.SkipWithError("the bursts did not make every particle");
		return;
	}
	world.countOneFrame(state);

	AllocationCounter const counter;
	for (auto _ : state)
		frame();
	count(state, counter);
}
BENCHMARK(BM_ParticleSpritesAlteredAndDrawnOnGl)->Unit(benchmark::kMicrosecond);

static void BM_reference_ColoredQuadsDrawnOnGl(benchmark::State & state)
{
	SurfacelessGl gl(GlWorldBenchmarkScene::cms_size, GlWorldBenchmarkScene::cms_size);
	GlWorldBenchmarkScene world;
	if (!installScene(state, world, gl))
		return;
	std::shared_ptr<Shader> const shader = ShaderTemplateList::fetchShader(CrcString(cms_shader));
	RandomGenerator random(7);
	for (int index = 0; index < cms_effects; ++index)
	{
		std::vector<ColoredQuads::Quad> quads;
		for (int quad = 0; quad < cms_particlesPerEffect; ++quad)
		{
			float const x = random.random(-0.8f, 0.8f);
			float const y = random.random(-0.8f, 0.8f);
			float const z = random.random(-0.8f, 0.8f);
			quads.push_back(ColoredQuads::facingQuad(x - cms_half, y - cms_half, x + cms_half, y + cms_half, z, PackedArgb::white));
		}
		world.addObject(ColoredQuads::makeObject(getPlace(index), shader, quads));
	}
	world.addCamera();
	for (int warm = 0; warm < 3; ++warm)
		world.renderFrame();
	world.countOneFrame(state);

	AllocationCounter const counter;
	for (auto _ : state)
		world.renderFrame();
	count(state, counter);
}
BENCHMARK(BM_reference_ColoredQuadsDrawnOnGl)->Unit(benchmark::kMicrosecond);
