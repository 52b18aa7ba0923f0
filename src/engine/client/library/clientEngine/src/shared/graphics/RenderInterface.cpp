/*
 * Turns each render call into a small command object that is built in a pooled block, executed at
 * once against the graphics draw interface and freed before the call returns, so nothing is queued
 * between calls. install must run first: it takes the draw interface and creates one memory pool
 * per command class, each with an exit-chain entry that deletes it. The enum, the description
 * table and the block-size table are indexed together and must stay in the same order. Besides
 * sending commands, the object keeps a viewport stack and the last camera data so callers can read
 * them back.
 */
#include "shared/graphics/RenderInterface.h"

#include "shared/graphics/DrawCommand.h"
#include "shared/graphics/GraphicsDrawInterface.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/graphics/Fog.h"
#include "shared/graphics/Frustum.h"
#include "shared/math/PackedArgb.h"
#include "shared/memory/MemoryBlockManager.h"

#include <new>

namespace RenderInterfaceNamespace
{
	// In the order their exit-chain entries are added.
	enum PoolIndex
	{
		PI_beginScene,
		PI_clearViewport,
		PI_disableInsetViewport,
		PI_enableInsetViewport,
		PI_disableFog,
		PI_enableFog,
		PI_endScene,
		PI_popRenderTarget,
		PI_popViewport,
		PI_present,
		PI_pushRenderTarget,
		PI_pushViewport,
		PI_setBrightnessContrastGamma,
		PI_setCameraData,
		PI_setFillMode,
		PI_setGlobalTexture,
		PI_setWindowDimensions,
		// PI_count sizes all three tables; a new command needs an entry in each, at the same
		// position.
		PI_count
	};

	struct PoolDescription
	{
		// Used as the pool's name, the exit-chain entry's name and the name the commands report.
		char const * name;
		// Sized for the commands expected alive at once.
		int blocksPerChunk;
	};

	PoolDescription const cms_poolDescriptions[PI_count] =
	{
		{"BeginSceneDrawCommand", 1},
		{"ClearViewportDrawCommand", 4},
		{"DisableInsetViewportDrawCommand", 1},
		{"EnableInsetViewportDrawCommand", 1},
		{"DisableFogDrawCommand", 1},
		{"EnableFogDrawCommand", 1},
		{"EndSceneDrawCommand", 8},
		{"PopRenderTargetDrawCommand", 4},
		{"PopViewportDrawCommand", 4},
		{"PresentDrawCommand", 1},
		{"PushRenderTargetDrawCommand", 4},
		{"PushViewportDrawCommand", 4},
		{"SetBrightnessContrastGammaDrawCommand", 4},
		{"SetCameraDataDrawCommand", 8},
		{"SetFillModeDrawCommand", 4},
		{"SetGlobalTextureDrawCommand", 8},
		{"SetWindowDimensionsDrawCommand", 1}
	};

	// Null before install and again once a pool's exit-chain entry has run; executeCommand is
	// fatal on a null pool.
	MemoryBlockManager * ms_pools[PI_count] = {};
	// The facade's draw interface lives as long as the program; asked for once at install
	// rather than through a call for every command.
	Graphics::DrawInterface * ms_renderDrawInterface = nullptr;

	// A command class named after its pool.
	template <PoolIndex index>
	class PooledDrawCommand : public DrawCommand
	{
	public:
		// Ties each command class to its pool at compile time; executeCommand reads it to pick the
		// pool.
		static PoolIndex const cms_pool = index;

		// Commands report their pool's name, so each description names both the pool and the
		// commands built in it.
		char const * getName() const override { return cms_poolDescriptions[index].name; }
	};

	class BeginSceneDrawCommand final : public PooledDrawCommand<PI_beginScene>
	{
	public:
		explicit BeginSceneDrawCommand(void * const window) : m_window(window) {}
		void execute(Graphics::DrawInterface & drawInterface) override { drawInterface.beginScene(m_window); }

	private:
		void * const m_window;
	};

	class PushRenderTargetDrawCommand final : public PooledDrawCommand<PI_pushRenderTarget>
	{
	public:
		// Holds its own shared reference to the target until the command is destroyed after
		// executing.
		explicit PushRenderTargetDrawCommand(std::shared_ptr<RenderTarget> const & renderTarget) : m_renderTarget(renderTarget) {}
		void execute(Graphics::DrawInterface & drawInterface) override { drawInterface.pushRenderTarget(m_renderTarget); }

	private:
		std::shared_ptr<RenderTarget> const m_renderTarget;
	};

	class PopRenderTargetDrawCommand final : public PooledDrawCommand<PI_popRenderTarget>
	{
	public:
		void execute(Graphics::DrawInterface & drawInterface) override { drawInterface.popRenderTarget(); }
	};

	class PushViewportDrawCommand final : public PooledDrawCommand<PI_pushViewport>
	{
	public:
		// The viewport is copied in, so the command does not depend on the caller's object staying
		// alive.
		explicit PushViewportDrawCommand(Viewport const & viewport) : m_viewport(viewport) {}
		void execute(Graphics::DrawInterface & drawInterface) override { drawInterface.pushViewport(m_viewport); }

	private:
		Viewport const m_viewport;
	};

	class PopViewportDrawCommand final : public PooledDrawCommand<PI_popViewport>
	{
	public:
		void execute(Graphics::DrawInterface & drawInterface) override { drawInterface.popViewport(); }
	};

	class EnableFogDrawCommand final : public PooledDrawCommand<PI_enableFog>
	{
	public:
		// The fog settings are copied into the command as well.
		explicit EnableFogDrawCommand(Fog const & fog) : m_fog(fog) {}
		void execute(Graphics::DrawInterface & drawInterface) override { drawInterface.enableFog(m_fog); }

	private:
		Fog const m_fog;
	};

	class DisableFogDrawCommand final : public PooledDrawCommand<PI_disableFog>
	{
	public:
		void execute(Graphics::DrawInterface & drawInterface) override { drawInterface.disableFog(); }
	};

	class ClearViewportDrawCommand final : public PooledDrawCommand<PI_clearViewport>
	{
	public:
		// Members are initialised in declaration order, not parameter order; none reads another,
		// so the difference has no effect.
		ClearViewportDrawCommand(bool const clearColor, PackedArgb const & color, bool const clearDepth, float const depth, bool const clearStencil, uint8 const stencil) :
			m_color(color),
			m_depth(depth),
			m_clearColor(clearColor),
			m_clearDepth(clearDepth),
			m_clearStencil(clearStencil),
			m_stencil(stencil)
		{
		}

		void execute(Graphics::DrawInterface & drawInterface) override { drawInterface.clearViewport(m_clearColor, m_color, m_clearDepth, m_depth, m_clearStencil, m_stencil); }

	private:
		// The four single bytes side by side: built with one store.
		PackedArgb const m_color;
		float const m_depth;
		bool const m_clearColor;
		bool const m_clearDepth;
		bool const m_clearStencil;
		uint8 const m_stencil;
	};

	class SetFillModeDrawCommand final : public PooledDrawCommand<PI_setFillMode>
	{
	public:
		explicit SetFillModeDrawCommand(int const mode) : m_mode(mode) {}
		void execute(Graphics::DrawInterface & drawInterface) override { drawInterface.setFillMode(m_mode); }

	private:
		int const m_mode;
	};

	class SetBrightnessContrastGammaDrawCommand final : public PooledDrawCommand<PI_setBrightnessContrastGamma>
	{
	public:
		SetBrightnessContrastGammaDrawCommand(float const brightness, float const contrast, float const gamma) : m_brightness(brightness), m_contrast(contrast), m_gamma(gamma) {}

		void execute(Graphics::DrawInterface & drawInterface) override
		{
			// One command sets all three, in this order, within a single execute.
			drawInterface.setBrightness(m_brightness);
			drawInterface.setContrast(m_contrast);
			drawInterface.setGamma(m_gamma);
		}

	private:
		float const m_brightness;
		float const m_contrast;
		float const m_gamma;
	};

	class SetGlobalTextureDrawCommand final : public PooledDrawCommand<PI_setGlobalTexture>
	{
	public:
		// Like the render-target command, it keeps the texture alive only for as long as the
		// command exists.
		SetGlobalTextureDrawCommand(Tag const tag, std::shared_ptr<Texture> const & texture) : m_tag(tag), m_texture(texture) {}
		void execute(Graphics::DrawInterface & drawInterface) override { drawInterface.setGlobalTexture(m_tag, m_texture); }

	private:
		Tag const m_tag;
		std::shared_ptr<Texture> const m_texture;
	};

	class SetCameraDataDrawCommand final : public PooledDrawCommand<PI_setCameraData>
	{
	public:
		SetCameraDataDrawCommand(Transform const & camera, Transform const & offset, float const nearPlane, float const farPlane, float const horizontalFieldOfView, float const verticalFieldOfView) :
			m_camera(camera),
			m_offset(offset),
			m_nearPlane(nearPlane),
			m_farPlane(farPlane),
			m_horizontalFieldOfView(horizontalFieldOfView),
			m_verticalFieldOfView(verticalFieldOfView)
		{
		}

		void execute(Graphics::DrawInterface & drawInterface) override { drawInterface.setCameraData(m_camera, m_offset, m_nearPlane, m_farPlane, m_horizontalFieldOfView, m_verticalFieldOfView); }

	private:
		Transform const m_camera;
		Transform const m_offset;
		float const m_nearPlane;
		float const m_farPlane;
		float const m_horizontalFieldOfView;
		float const m_verticalFieldOfView;
	};

	class EndSceneDrawCommand final : public PooledDrawCommand<PI_endScene>
	{
	public:
		void execute(Graphics::DrawInterface & drawInterface) override { drawInterface.endScene(); }
	};

	class PresentDrawCommand final : public PooledDrawCommand<PI_present>
	{
	public:
		explicit PresentDrawCommand(void * const window) : m_window(window) {}
		void execute(Graphics::DrawInterface & drawInterface) override { drawInterface.present(m_window); }

	private:
		void * const m_window;
	};

	// Element sizes in pool order. The pools whose commands this client never builds (window
	// dimensions and inset viewports) hold the bare command.
	int const cms_blockSizes[PI_count] =
	{
		sizeof(BeginSceneDrawCommand),
		sizeof(ClearViewportDrawCommand),
		sizeof(DrawCommand),
		sizeof(DrawCommand),
		sizeof(DisableFogDrawCommand),
		sizeof(EnableFogDrawCommand),
		sizeof(EndSceneDrawCommand),
		sizeof(PopRenderTargetDrawCommand),
		sizeof(PopViewportDrawCommand),
		sizeof(PresentDrawCommand),
		sizeof(PushRenderTargetDrawCommand),
		sizeof(PushViewportDrawCommand),
		sizeof(SetBrightnessContrastGammaDrawCommand),
		sizeof(SetCameraDataDrawCommand),
		sizeof(SetFillModeDrawCommand),
		sizeof(SetGlobalTextureDrawCommand),
		sizeof(DrawCommand)
	};

	// Deletes one pool and nulls its slot, so a later command is fatal instead of reaching a
	// deleted pool.
	template <int index>
	void removePool()
	{
		delete ms_pools[index];
		ms_pools[index] = nullptr;
	}

	// A fold over every index from 0 to PI_count - 1: each pool is created and its exit-chain
	// entry added before the next, in enum order.
	template <int... indices>
	void installPools(std::integer_sequence<int, indices...>)
	{
		((ms_pools[indices] = new MemoryBlockManager(cms_poolDescriptions[indices].name, cms_blockSizes[indices], cms_poolDescriptions[indices].blocksPerChunk, 0),
			ExitChain::add(removePool<indices>, cms_poolDescriptions[indices].name)), ...);
	}

	__attribute__((noinline)) void growViewportStack(std::vector<Viewport> & stack)
	{
		// The first growth reserves 8 and each later one doubles: 8, 16, 32 as the stack fills.
		stack.reserve(stack.empty() ? 8 : 2 * stack.size());
	}

	template <typename Command>
	[[gnu::always_inline]] inline void releaseCommand(MemoryBlockManager & pool, Command * const command)
	{
		// Destroyed before its block is freed: the destructor releases members such as shared
		// pointers while the memory is still the command's.
		command->~Command();
		pool.free(command);
	}

	// Takes a block from the command class's pool, builds the command in it, executes it at
	// once and gives the block back.
	template <typename Command, typename... Arguments>
	[[gnu::always_inline]] inline void executeCommand(Arguments const &... arguments)
	{
		MemoryBlockManager * const pool = ms_pools[Command::cms_pool];
		// Reached when install has not run, or after the exit chain has removed this pool.
		FATAL(!pool, ("not installed"));
		void * const block = pool->allocate();
		Command * command = nullptr;
		// If the constructor throws, no object exists, so the raw block is freed without running a
		// destructor.
		try
		{
			command = new (block) Command(arguments...);
		}
		catch (...)
		{
			pool->free(block);
			throw;
		}

		// If execute throws, the command is destroyed and its block freed before the exception
		// goes on, so the pool loses no block.
		try
		{
			command->execute(*ms_renderDrawInterface);
		}
		catch (...)
		{
			releaseCommand(*pool, command);
			throw;
		}
		// Executing a command never removes the pools: the block goes back where it came from.
		releaseCommand(*pool, command);
	}
}

using namespace RenderInterfaceNamespace;

// ======================================================================
// Install

void RenderInterface::install()
{
	// executeCommand dereferences this without a check; only the pool check stops a command sent
	// before install.
	ms_renderDrawInterface = &Graphics::getDrawInterface();
	// Builds all 17 pools, one per PoolIndex value before PI_count.
	installPools(std::make_integer_sequence<int, PI_count>());
}

// ======================================================================

RenderInterface::RenderInterface() :
	m_drawCommandVector(),
	m_cameraTransform(),
	m_offsetTransform(),
	m_nearPlane(0.0f),
	m_farPlane(0.0f),
	m_horizontalFieldOfView(0.0f),
	m_verticalFieldOfView(0.0f),
	m_viewportStack(),
	m_cameraObject()
{
}

RenderInterface::~RenderInterface() = default;

void RenderInterface::clear()
{
	// Resets the recorded state only and sends no command, so the draw interface is not told of
	// it.
	m_drawCommandVector.clear();
	m_cameraTransform = Transform();
	m_offsetTransform = Transform();
	m_nearPlane = 0.0f;
	m_farPlane = 0.0f;
	m_horizontalFieldOfView = 0.0f;
	m_verticalFieldOfView = 0.0f;
	m_viewportStack.clear();
	m_cameraObject.reset();
}

// ======================================================================
// The frame

void RenderInterface::beginScene(void * const window)
{
	// Each frame call below sends one command; matching begin and end is left to the caller.
	executeCommand<BeginSceneDrawCommand>(window);
}

void RenderInterface::endScene()
{
	executeCommand<EndSceneDrawCommand>();
}

void RenderInterface::present(void * const window)
{
	executeCommand<PresentDrawCommand>(window);
}

void RenderInterface::checkDrawCommands(Graphics::DrawInterface &) const
{
	// Fatal unless the vector is empty; the draw interface argument is not used.
	FATAL(!m_drawCommandVector.empty(), ("m_drawCommandVector is not empty"));
}

// ======================================================================
// Viewports and render targets

void RenderInterface::pushViewport(Viewport const & viewport)
{
	// Read once, before the stack may grow: the caller's viewport can be the top of this
	// very stack (pushing the current viewport again).
	Viewport const pushed = Viewport::copyFresh(viewport);
	// Growing the stack is rare and kept out of line, so that the common push saves no
	// registers for it.
	if (m_viewportStack.size() == m_viewportStack.capacity()) [[unlikely]]
		growViewportStack(m_viewportStack);
	// Told that there is room now, the compiler leaves push_back's own growing path out.
	if (m_viewportStack.size() == m_viewportStack.capacity())
		__builtin_unreachable();
	m_viewportStack.push_back(pushed);
	// The command gets the same copy the stack holds, so getViewport and the draw interface agree.
	executeCommand<PushViewportDrawCommand>(pushed);
}

void RenderInterface::popViewport()
{
	// Fatal before anything is popped or sent, so the stack and the commands sent stay in step.
	FATAL(m_viewportStack.empty(), ("m_viewportStack is empty"));
	m_viewportStack.pop_back();
	executeCommand<PopViewportDrawCommand>();
}

Viewport const & RenderInterface::getViewport() const
{
	// The reference stays valid until a push grows the stack or a pop or clear removes the entry.
	FATAL(m_viewportStack.empty(), ("m_viewportStack is empty"));
	return m_viewportStack.back();
}

void RenderInterface::pushRenderTarget(std::shared_ptr<RenderTarget> const & renderTarget)
{
	// Render targets are not recorded here; only the command is sent.
	executeCommand<PushRenderTargetDrawCommand>(renderTarget);
}

void RenderInterface::popRenderTarget()
{
	executeCommand<PopRenderTargetDrawCommand>();
}

// ======================================================================
// Camera

void RenderInterface::setCameraData(Frustum const & frustum, Transform const & offset)
{
	// The frustum's values are stored first and the command built from the stored copies, so
	// getCameraTransform afterwards returns exactly what the draw interface was sent.
	m_cameraTransform = frustum.getTransform();
	m_offsetTransform = offset;
	m_nearPlane = frustum.getNearPlane();
	m_farPlane = frustum.getFarPlane();
	m_horizontalFieldOfView = frustum.getHorizontalFieldOfView();
	m_verticalFieldOfView = frustum.getVerticalFieldOfView();
	executeCommand<SetCameraDataDrawCommand>(m_cameraTransform, m_offsetTransform, m_nearPlane, m_farPlane, m_horizontalFieldOfView, m_verticalFieldOfView);
}

Transform const & RenderInterface::getCameraTransform() const
{
	return m_cameraTransform;
}

std::shared_ptr<Frustum> const & RenderInterface::getCameraObject() const
{
	// No method in this file sets it; clear empties it.
	return m_cameraObject;
}

// ======================================================================
// State

void RenderInterface::clearViewport(bool const clearColor, PackedArgb const & color, bool const clearDepth, float const depth, bool const clearStencil, uint8 const stencil)
{
	executeCommand<ClearViewportDrawCommand>(clearColor, color, clearDepth, depth, clearStencil, stencil);
}

void RenderInterface::clearViewport(PackedArgb const & color)
{
	// Clears colour, depth to 1.0 and stencil to 0 in one command.
	executeCommand<ClearViewportDrawCommand>(true, color, true, 1.0f, true, static_cast<uint8>(0));
}

void RenderInterface::setFillMode(int const mode)
{
	executeCommand<SetFillModeDrawCommand>(mode);
}

void RenderInterface::enableFog(Fog const & fog)
{
	executeCommand<EnableFogDrawCommand>(fog);
}

void RenderInterface::disableFog()
{
	executeCommand<DisableFogDrawCommand>();
}

void RenderInterface::setBrightnessContrastGamma(float const brightness, float const contrast, float const gamma)
{
	executeCommand<SetBrightnessContrastGammaDrawCommand>(brightness, contrast, gamma);
}

void RenderInterface::setGlobalTexture(Tag const tag, std::shared_ptr<Texture> const & texture)
{
	executeCommand<SetGlobalTextureDrawCommand>(tag, texture);
}

void RenderInterface::executeDrawCommand(std::shared_ptr<DrawCommand> const & drawCommand)
{
	// Runs a command the caller built, straight away, through Graphics::getDrawInterface rather
	// than the cached pointer and without any pool; the caller keeps ownership through the shared
	// pointer.
	drawCommand->execute(Graphics::getDrawInterface());
}

// ======================================================================
// Metrics

void RenderInterface::resetMetrics()
{
	// The render interface counts nothing of its own.
}

void RenderInterface::reportMetrics(MetricsLineWriter const writeLine) const
{
	// Writes only the section heading, with no counts below it.
	writeLine("-- FRAME (Render)");
}
