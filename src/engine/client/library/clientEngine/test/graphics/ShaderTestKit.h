#ifndef INCLUDED_ShaderTestKit_H
#define INCLUDED_ShaderTestKit_H

#include "shared/graphics/DdsTextureTemplate.h"
#include "shared/graphics/FixedFunctionPixelShader.h"
#include "shared/graphics/FixedFunctionVertexShader.h"
#include "shared/graphics/FlipbookTextureTemplate.h"
#include "shared/graphics/GeometryList.h"
#include "shared/graphics/Graphics.h"
#include "shared/graphics/PvrTextureTemplate.h"
#include "shared/graphics/RenderInterface.h"
#include "shared/graphics/ShaderEffectList.h"
#include "shared/graphics/ShaderStageList.h"
#include "shared/graphics/ShaderTemplateList.h"
#include "shared/graphics/StaticShaderTemplate.h"
#include "shared/graphics/TextureTemplateList.h"
#include "shared/graphics/nullRenderer/NullRenderer.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/graphics/ShaderMaterialTemplate.h"
#include "shared/graphics/ShaderMaterialTemplateList.h"
#include "shared/setup/SetupSharedEngine.h"

#include "clientTestSupport/GraphicsInstalls.h"
#include "testSupport/DataFileBuilder.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// Shader files written by hand from their layouts, and the engine over a data kit with the
// graphics facade, the texture lists and the shader lists installed in the set-up's order.
namespace ShaderTestKit
{
	// A null renderer that reports the capability it is given.
	class CapabilityRenderer : public NullRenderer
	{
	public:
		CapabilityRenderer(ShaderCapability const capability, bool const fixedFunction) :
			NullRenderer(320, 240, fixedFunction),
			m_capability(capability)
		{
		}

		ShaderCapability getShaderCapability() const override { return m_capability; }

	private:
		ShaderCapability const m_capability;
	};

	// A chunk "RCON" with the default states, depth test and write as given.
	inline DataFileBuilder & addRenderState(DataFileBuilder & tree, bool const depthTest = true, bool const depthWrite = true)
	{
		tree.chunk("RCON").str("false").str("CF_greater").str(depthTest ? "true" : "false").str(depthWrite ? "true" : "false").str("CF_lessEqual")
			.str("false").str("BO_add").str("B_one").str("B_zero").str("rgba")
			.str("false").str("SO_keep").str("SO_keep").str("SO_keep").str("CF_always").i32(0).i32(-1).i32(-1)
			.str("false").str("SO_keep").str("SO_keep").str("SO_keep").str("CF_always").end();
		return tree;
	}

	// Form "TCON" with one linear, wrapping sampler per tag, at stages 0, 1, ...
	inline DataFileBuilder & addSamplers(DataFileBuilder & tree, std::vector<std::string> const & tags)
	{
		tree.form("TCON").form("0000");
		int32 stage = 0;
		for (std::string const & tag : tags)
			tree.chunk("CONS").str(tag).i32(stage++).str("wrap").str("wrap").str("wrap").str("linear").str("linear").str("none").end();
		tree.end().end();
		return tree;
	}

	// Form "PSFF" with "modulate" stages, one per tag, sampling the tags.
	inline DataFileBuilder makePixelShader(std::vector<std::string> const & tags)
	{
		DataFileBuilder tree;
		tree.form("PSFF").form("0001");
		for (size_t i = 0; i < tags.size(); ++i)
			tree.chunk("TENV").str("modulate").end();
		addSamplers(tree, tags);
		tree.end().end();
		return tree;
	}

	inline DataFileBuilder makeVertexShader(int8 const screenSpace, int8 const flag1, int8 const blackFog)
	{
		DataFileBuilder tree;
		tree.form("VSFF").form("0001").chunk("DATA").i8(screenSpace).i8(flag1).i8(blackFog).end().end().end();
		return tree;
	}

	struct Implementation
	{
		int8 major;
		int8 minor;
		// The pixel shader's file name per pass.
		std::vector<std::string> passes;
	};

	// Form "EFFE" with the flags and the implementations, every pass on "vertex/camera.vsh".
	inline DataFileBuilder makeEffect(std::vector<Implementation> const & implementations, bool const worldProjection = false, bool const drawFirst = true, bool const intersectable = false)
	{
		DataFileBuilder tree;
		tree.form("EFFE").form("0004").chunk("DATA").i8(1).i8(intersectable ? 1 : 0).i8(drawFirst ? 1 : 0).i8(0).i8(worldProjection ? 1 : 0).end();
		for (Implementation const & implementation : implementations)
		{
			tree.form("IMPL").chunk("SCAP").i8(implementation.major).i8(implementation.minor).end();
			for (std::string const & pixelShader : implementation.passes)
			{
				tree.form("PASS");
				addRenderState(tree);
				tree.chunk("VSHD").str("vertex/camera.vsh").end().chunk("PSHD").str(pixelShader).end().end();
			}
			tree.end();
		}
		tree.end().end();
		return tree;
	}

	struct TextureEntry
	{
		std::string tag;
		int8 placeholder;
		std::string fileName;
	};

	// Form "STAT" with a "SRC " chunk, the effect and sort layer, an embedded material and
	// the texture entries.
	inline DataFileBuilder makeShaderTemplate(std::string const & effect, std::vector<TextureEntry> const & textures, int32 const sortLayer = 0, float const alphaTestReference = 0.5f)
	{
		DataFileBuilder tree;
		tree.form("STAT").form("0001")
			.chunk("SRC ").str("art/source.psd").end()
			.chunk("DATA").str(effect).i32(sortLayer).end()
			.form("MATL").form("0019").chunk("DATA").f32(alphaTestReference).f32(0.0f).f32(0.0f).f32(1.0f).f32(1.0f).end().end().end()
			.chunk("TXMS").i32(static_cast<int32>(textures.size()));
		for (TextureEntry const & entry : textures)
			tree.str(entry.tag).i8(entry.placeholder).str(entry.fileName);
		tree.end().end().end();
		return tree;
	}

	// The engine over the kit, a renderer of the capability (none when major < 0), and every
	// list up to the geometry, as the set-up installs them.
	class ShaderTest : public ::testing::Test
	{
	protected:
		void install(ShaderCapability const capability = ShaderCapability(0, 2), bool const fixedFunction = true, std::string const & configuration = std::string())
		{
			kit.installEngine(SetupSharedEngine::Data(), configuration);
			if (capability.getMajor() >= 0)
				renderer = createRenderer(capability, fixedFunction);
			GraphicsInstalls::installShaders(renderer.get());
		}

		// A fixture that looks at what is drawn gives a renderer of its own.
		virtual std::unique_ptr<NullRenderer> createRenderer(ShaderCapability const capability, bool const fixedFunction)
		{
			return std::make_unique<CapabilityRenderer>(capability, fixedFunction);
		}

		// The common files: a camera-space vertex shader, pixel shaders sampling "MAIN" and
		// "MAIN" with "DETL", and an effect of one pass over each.
		void writeCommonFiles()
		{
			write("vertex/camera.vsh", makeVertexShader(0, 0, 0));
			write("pixel/main.psh", makePixelShader({"MAIN"}));
			write("pixel/main_detail.psh", makePixelShader({"MAIN", "DETL"}));
			write("effect/main.eft", makeEffect({{0, 0, {"pixel/main.psh"}}}));
			write("effect/main_detail.eft", makeEffect({{0, 0, {"pixel/main_detail.psh"}}}));
		}

		void write(std::string const & fileName, DataFileBuilder const & tree)
		{
			kit.writeFile(fileName, tree.toIff());
		}

		void TearDown() override
		{
			if (SetupSharedEngine::isInstalled())
				SetupSharedEngine::remove();
		}

		ScopedThrowingErrorHandler errors;
		TestDataKit kit;
		std::unique_ptr<NullRenderer> renderer;
	};
}

#endif
