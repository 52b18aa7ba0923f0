/*
 * Sets up and tears down a graphics world drawn by the OpenGL ES fixed-function renderer on a
 * surfaceless context, and draws or counts single frames of it. install clears what earlier
 * benchmarks left, sizes the screen to the context, installs the engine, then the renderer,
 * shaders and world drawing, and creates the world. Objects and then the camera join that world,
 * and the destructor undoes it all in reverse. Both frame methods draw into the same square
 * viewport, and countOneFrame reads the per-frame counts around one renderFrame.
 */
#include "GlWorldBenchmarkScene.h"

#include "opengl_ff/OpenGl_FF_Gl.h"
#include "shared/graphics/Graphics.h"
#include "shared/graphics/GraphicsDrawInterface.h"
#include "shared/graphics/RenderInterface.h"
#include "shared/graphics/Shader.h"

#include "shared/core/CallChain.h"
#include "shared/core/Os.h"
#include "shared/math/FloatArgb.h"
#include "shared/math/Math.h"
#include "shared/math/PackedArgb.h"

#include "clientTestSupport/GraphicsInstalls.h"

#include <GLES/gl.h>

namespace GlWorldBenchmarkSceneNamespace
{
	// Configuration text handed to installEngine, in the data file's section and key form.
	char const * const cms_configuration = "[ClientEngine/SimpleShaderPrimitiveSorter]\nminimumScreenSpaceSize=0\n";
}

using namespace GlWorldBenchmarkSceneNamespace;

void GlWorldBenchmarkScene::install(SurfacelessGl & gl, SetupSharedEngine::Data const & data)
{
	// Benchmarks share one process: take down whatever an earlier one left installed.
	ExitChain::run();
	Os::setScreenSize(gl.getWidth(), gl.getHeight());
	kit.installEngine(data, cms_configuration);
	// Built after the engine is installed, because installShaders is handed this renderer's
	// pointer next.
	m_renderer = std::make_unique<OpenGl_FF>(gl.getProcAddressLoader());
	GraphicsInstalls::installShaders(m_renderer.get());
	GraphicsInstalls::installWorldDrawing();
	m_world = std::make_shared<GraphicsWorld>("benchmark");
}

GlWorldBenchmarkScene::~GlWorldBenchmarkScene()
{
	if (m_camera)
		m_camera->removeFromWorld();
	for (std::shared_ptr<Object> const & object : m_objects)
		object->removeFromWorld();
	m_camera.reset();
	m_objects.clear();
	m_world.reset();
	// A scene whose install never ran has no engine to remove, so teardown stops here.
	if (!m_renderer)
		return;
	// The renderer lets go of the frame's shader and buffers before the lists go.
	Graphics::setShader(std::shared_ptr<Shader>(), 0, FloatArgb(1.0f, 1.0f, 1.0f, 1.0f));
	// The engine goes before the renderer is released, so the renderer outlives everything the
	// engine still holds.
	SetupSharedEngine::remove();
	m_renderer.reset();
}

void GlWorldBenchmarkScene::addObject(std::shared_ptr<Object> const & object)
{
	// The object gets the world's notification before addToWorld, so adding it reaches this world;
	// install must have run, or m_world is null.
	object->addNotification(m_world->getObjectNotification(), false);
	object->addToWorld();
	m_objects.push_back(object);
}

void GlWorldBenchmarkScene::addCamera()
{
	m_camera = std::shared_ptr<GraphicsWorldCamera>(new GraphicsWorldCamera(*m_world));
	m_camera->addToWorld();
	// A half-pi field of view at aspect 1, matching the square cms_size viewport.
	m_camera->setFieldOfView(Math::cms_halfPi, 1.0f);
}

void GlWorldBenchmarkScene::renderFrame()
{
	RenderInterface & renderInterface = Graphics::getRenderInterface();
	Graphics::beginFrame();
	renderInterface.beginScene(nullptr);
	renderInterface.pushViewport(Viewport(0, 0, cms_size, cms_size));
	renderInterface.clearViewport(PackedArgb::black);
	m_camera->render(renderInterface);
	renderInterface.popViewport();
	renderInterface.endScene();
	// Waits for the GL work to complete, so a timed frame includes the rasterisation and not just
	// the submission.
	glFinish();
}

void GlWorldBenchmarkScene::countOneFrame(benchmark::State & state)
{
	Graphics::DrawInterface::Metrics const & metrics = Graphics::getDrawInterface().getMetrics();
	// The metric is cumulative, so the frame's primitives are the difference from this reading.
	int const before = metrics.getShaderPrimitives();
	OpenGl_FF_CallLog::clear();
	OpenGl_FF_CallLog::enable(true);
	renderFrame();
	OpenGl_FF_CallLog::enable(false);
	state.counters["drawCallsPerFrame"] = static_cast<double>(OpenGl_FF_CallLog::count("glDrawElements") + OpenGl_FF_CallLog::count("glDrawArrays"));
	state.counters["primitivesPerFrame"] = static_cast<double>(metrics.getShaderPrimitives() - before);
	// Cleared again so the log holds nothing while the frames are timed.
	OpenGl_FF_CallLog::clear();
}
