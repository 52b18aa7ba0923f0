#ifndef INCLUDED_OpenGlTestKit_H
#define INCLUDED_OpenGlTestKit_H

#include "opengl_ff/OpenGl_FF.h"
#include "opengl_ff/OpenGl_FF_Gl.h"

#include "shared/graphics/DiscardableVertexBuffer.h"
#include "shared/graphics/Graphics.h"
#include "shared/graphics/Shader.h"
#include "shared/graphics/ShaderTemplateList.h"
#include "shared/graphics/StaticShader.h"
#include "shared/graphics/TextureTemplateList.h"
#include "shared/graphics/VertexBufferWriteStream.h"

#include "shared/core/CrcString.h"
#include "shared/core/Os.h"
#include "shared/math/FloatArgb.h"
#include "shared/math/PackedArgb.h"
#include "shared/math/Vector.h"
#include "shared/setup/SetupSharedEngine.h"

#include "clientTestSupport/GraphicsInstalls.h"
#include "clientTestSupport/LinearFog.h"
#include "testSupport/DataFileBuilder.h"
#include "clientTestSupport/SurfacelessGl.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// The OpenGL ES back end on Mesa's software renderer: the engine over a data kit, the renderer
// made on the surfaceless context of the test, and the graphics facade with the texture and
// shader lists over it. Drawing helpers put quads through the facade as the client does.
namespace OpenGlTestKit
{
	Rgb const cms_black{0, 0, 0};
	Rgb const cms_red{255, 0, 0};
	Rgb const cms_green{0, 255, 0};
	Rgb const cms_blue{0, 0, 255};
	Rgb const cms_white{255, 255, 255};

	// Screen-space quads: position and colour, as the kit's 2-D shaders take them.
	inline VertexBufferFormat getColorFormat()
	{
		return VertexBufferFormat(VertexBufferFormat::VBF_position | VertexBufferFormat::VBF_color0);
	}

	inline VertexBufferFormat getTexturedFormat()
	{
		return VertexBufferFormat(VertexBufferFormat::VBF_position | VertexBufferFormat::VBF_color0, 1, 2);
	}

	struct Quad
	{
		// Corners in the order top-left, bottom-left, bottom-right, top-right: counter-clockwise
		// as the window shows it, the face that back-face culling keeps.
		Vector corners[4];
		PackedArgb color;
	};

	// A quad of pixels from (x0, y0) to (x1, y1) in screen space.
	inline Quad screenQuad(float const x0, float const y0, float const x1, float const y1, PackedArgb const & color)
	{
		return Quad{{Vector(x0, y0, 0.0f), Vector(x0, y1, 0.0f), Vector(x1, y1, 0.0f), Vector(x1, y0, 0.0f)}, color};
	}

	// A quad facing the camera at the depth z, in the world (y up).
	inline Quad worldQuad(float const x0, float const y0, float const x1, float const y1, float const z, PackedArgb const & color)
	{
		return Quad{{Vector(x0, y1, z), Vector(x0, y0, z), Vector(x1, y0, z), Vector(x1, y1, z)}, color};
	}

	// Shader files of one pass written by hand from their layouts, for what the kit's shaders
	// do not ask: an alpha test (CF_greater), black fog.
	inline std::string makeVertexShader(bool const screenSpace, bool const blackFog)
	{
		DataFileBuilder tree;
		tree.form("VSFF").form("0001").chunk("DATA").i8(screenSpace ? 1 : 0).i8(0).i8(blackFog ? 1 : 0).end().end().end();
		return tree.toIff();
	}

	inline std::string makeEffect(bool const alphaTest, char const * const vertexShader, char const * const pixelShader)
	{
		DataFileBuilder tree;
		tree.form("EFFE").form("0004").chunk("DATA").i8(0).i8(0).i8(0).i8(0).i8(0).end()
			.form("IMPL").chunk("SCAP").i8(0).i8(0).end()
			.form("PASS")
			.chunk("RCON").str(alphaTest ? "true" : "false").str("CF_greater").str("false").str("false").str("CF_lessEqual")
			.str("false").str("BO_add").str("B_one").str("B_zero").str("rgba")
			.str("false").str("SO_keep").str("SO_keep").str("SO_keep").str("CF_always").i32(0).i32(-1).i32(-1)
			.str("false").str("SO_keep").str("SO_keep").str("SO_keep").str("CF_always").end()
			.chunk("VSHD").str(vertexShader).end()
			.chunk("PSHD").str(pixelShader).end()
			.end().end().end().end();
		return tree.toIff();
	}

	// The default material; "MAIN" samples the default texture when sampled.
	inline std::string makeShaderTemplate(char const * const effect, bool const sampled)
	{
		DataFileBuilder tree;
		tree.form("STAT").form("0001")
			.chunk("DATA").str(effect).i32(0).end()
			.form("NAME").chunk("DATA").str("material/default.mat").end().end()
			.chunk("TXMS").i32(sampled ? 1 : 0);
		if (sampled)
			tree.str("MAIN").i8(0).str("texture/defaulttexture.dds");
		tree.end().end().end();
		return tree.toIff();
	}

	// The read-back pixel is the expected colour within one RGB565 step.
	inline void expectPixel(Picture const & picture, int const x, int const y, Rgb const & expected)
	{
		Rgb const actual = picture.at(x, y);
		EXPECT_TRUE(isWithinOneStep(actual, expected)) << "at (" << x << ", " << y << "): " << int(actual.red) << " " << int(actual.green) << " " << int(actual.blue);
	}

	class OpenGlTest : public SurfacelessGlTest
	{
	protected:
		explicit OpenGlTest(int const width = 64, int const height = 64) :
			SurfacelessGlTest(width, height)
		{
		}

		void SetUp() override
		{
			SurfacelessGlTest::SetUp();
			if (HasFatalFailure())
				return;
			install(SetupSharedEngine::Data());
		}

		void install(SetupSharedEngine::Data data)
		{
			Os::setScreenSize(m_gl.getWidth(), m_gl.getHeight());
			data.installObjectSystems = false;
			m_kit.installEngine(data);
			m_renderer = std::make_unique<OpenGl_FF>(m_gl.getProcAddressLoader());
			GraphicsInstalls::installShaders(m_renderer.get());
		}

		void TearDown() override
		{
			OpenGl_FF_CallLog::enable(false);
			OpenGl_FF_CallLog::clear();
			if (SetupSharedEngine::isInstalled())
				SetupSharedEngine::remove();
			m_renderer.reset();
		}

		static std::shared_ptr<Shader> fetchShader(char const * const name)
		{
			return ShaderTemplateList::fetchModifiableShader(CrcString(name));
		}

		static void setTexture(Shader & shader, std::shared_ptr<Texture> const & texture)
		{
			shader.asStaticShader()->setTexture(makeTag("MAIN"), texture);
		}

		std::shared_ptr<Texture> writeTexture(char const * const name, std::string const & bytes)
		{
			m_kit.writeFile(name, bytes);
			return TextureTemplateList::fetchTexture(CrcString(name));
		}

		// Quads through a discardable buffer and the facade's quad list; texture coordinates
		// span the quad from (0, 0) at its top-left corner to (1, 1) at its bottom-right.
		static void drawQuads(std::shared_ptr<Shader> const & shader, std::initializer_list<Quad> const quads, bool const textured = false)
		{
			VertexBufferFormat const format = textured ? getTexturedFormat() : getColorFormat();
			std::shared_ptr<DiscardableVertexBuffer> const buffer = DiscardableVertexBuffer::fetch(format);
			{
				VertexBufferWriteStream stream = buffer->lock(0, static_cast<int>(quads.size()) * 4);
				static float const cms_uvs[4][2] = {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}};
				for (Quad const & quad : quads)
					for (int corner = 0; corner < 4; ++corner)
					{
						stream.setPosition(quad.corners[corner]);
						stream.setColor(quad.color);
						if (textured)
							stream.setTextureCoordinates(0, cms_uvs[corner][0], cms_uvs[corner][1]);
						stream.advance();
					}
			}
			buffer->unlock();
			Graphics::setShader(shader, 0, FloatArgb(1.0f, 1.0f, 1.0f, 1.0f));
			Graphics::setVertexBuffer(*buffer);
			Graphics::drawQuadList();
		}

		static void clear(PackedArgb const & color)
		{
			Graphics::clearViewport(true, color, true, 1.0f, false, 0);
		}

		ScopedThrowingErrorHandler m_errors;
		TestDataKit m_kit;
		std::unique_ptr<OpenGl_FF> m_renderer;
	};
}

#endif
