#ifndef INCLUDED_GlWorldBenchmarkScene_H
#define INCLUDED_GlWorldBenchmarkScene_H

#include "opengl_ff/OpenGl_FF.h"
#include "shared/graphics/GraphicsWorld.h"
#include "shared/graphics/GraphicsWorldCamera.h"

#include "shared/object/Object.h"
#include "shared/setup/SetupSharedEngine.h"

#include "clientTestSupport/SurfacelessGl.h"
#include "testSupport/TestDataKit.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

// A graphics world on the OpenGL ES back end over a surfaceless context, seen by a world
// camera, for the benchmarks that draw whole frames of objects. Files the objects read go
// into the kit before install; objects are added, then the camera.
class GlWorldBenchmarkScene
{
public:
	static int const cms_size = 256;

	GlWorldBenchmarkScene() = default;
	~GlWorldBenchmarkScene();

	GlWorldBenchmarkScene(GlWorldBenchmarkScene const &) = delete;
	GlWorldBenchmarkScene & operator=(GlWorldBenchmarkScene const &) = delete;

	// Every primitive is drawn, however small it looks.
	void install(SurfacelessGl & gl, SetupSharedEngine::Data const & data);
	void addObject(std::shared_ptr<Object> const & object);
	void addCamera();

	// One frame: a clear, the camera's view, and glFinish, so the rasterisation counts too.
	void renderFrame();
	// One frame with the GL call log on, for its draw calls and shader primitives.
	void countOneFrame(benchmark::State & state);

	TestDataKit kit;

private:
	std::unique_ptr<OpenGl_FF> m_renderer;
	std::shared_ptr<GraphicsWorld> m_world;
	std::vector<std::shared_ptr<Object>> m_objects;
	std::shared_ptr<GraphicsWorldCamera> m_camera;
};

#endif
