/*
 * Draws the same 2,000 textured quads into a 256 × 256 surfaceless GL context in two ways, and
 * times one frame of each. FacadeFrame installs the engine, the OpenGl_FF renderer, the shaders
 * and a texture written into the kit; each frame it fills a discardable vertex buffer and draws a
 * quad list through Graphics. DirectFrame sets fixed-function state, the texture and the index
 * list once in its constructor; each frame it only rewrites client-array vertices and makes one
 * indexed draw. runFrames drives either frame through a plain function pointer, and each benchmark
 * creates its own context first, skipping when that fails.
 */
#include "opengl_ff/OpenGl_FF.h"
#include "shared/graphics/DiscardableVertexBuffer.h"
#include "shared/graphics/Graphics.h"
#include "shared/graphics/Shader.h"
#include "shared/graphics/ShaderTemplateList.h"
#include "shared/graphics/StaticShader.h"
#include "shared/graphics/Texture.h"
#include "shared/graphics/TextureTemplateList.h"
#include "shared/graphics/VertexBufferWriteStream.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/core/Os.h"
#include "shared/data/Tag.h"
#include "shared/math/FloatArgb.h"
#include "shared/math/PackedArgb.h"
#include "shared/math/Vector.h"
#include "shared/setup/SetupSharedEngine.h"

#include "clientTestSupport/GraphicsInstalls.h"
#include "clientTestSupport/SurfacelessGl.h"
#include "starterDataKit/TextureKitFiles.h"
#include "testSupport/TestDataKit.h"

#include <GLES/gl.h>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

// One frame of 2,000 small textured quads on Mesa's software renderer: through the graphics
// facade and the OpenGL ES back end (a discardable vertex buffer written each frame, the kit's
// point-sampled 2-D textured shader, a quad list), beside the same GL calls made directly (the
// vertices written each frame into client arrays of the back end's layout, one indexed
// triangle draw of the same texture). Each frame clears and ends with glFinish, so both
// include the rasterisation; the quads are 4 pixels wide, so that the calls weigh.

namespace OpenGlQuadBenchmarkNamespace
{
	// Side of the context, the viewport and the orthographic projection.
	int const cms_size = 256;
	int const cms_quads = 2000;
	int const cms_quadSide = 4;
	int const cms_textureSide = 8;

	// x advances 5 pixels per quad and wraps at 252, so x + 4 never passes 255; for example, quad
	// 60 gives 300 % 252 = 48.
	float getQuadX(int const quad)
	{
		return static_cast<float>((quad * 5) % (cms_size - cms_quadSide));
	}

	// Each time x wraps, y moves down 5 pixels. Quad 60 gives 300 / 252 = 1, so y = 5; quad 1999
	// gives 9995 / 252 = 39, so y = 195.
	float getQuadY(int const quad)
	{
		return static_cast<float>(((quad * 5) / (cms_size - cms_quadSide) * 5) % (cms_size - cms_quadSide));
	}

	// An 8 × 8 image with 4 bytes per texel; the first byte wraps through the char cast (texel 63
	// gives 252, and the second byte 3). DirectFrame uploads the same byte pattern.
	std::string makeTexture()
	{
		TextureKitFiles::DdsFile file;
		file.width = cms_textureSide;
		file.height = cms_textureSide;
		for (int i = 0; i < cms_textureSide * cms_textureSide; ++i)
			file.data += std::string{static_cast<char>(i * 4), static_cast<char>(255 - i * 4), static_cast<char>(128), static_cast<char>(255)};
		return file.write();
	}

	// On failure, the context's error message becomes the skip reason, and the caller must return
	// at once.
	bool makeContext(SurfacelessGl & gl, benchmark::State & state)
	{
		std::string error;
		if (gl.create(error))
			return true;
		state.SkipWithError(error.c_str());
		return false;
	}

	// One untimed frame runs before the timed ones, so first-use costs on either path stay outside
	// the measurement. Throughput is counted in quads.
	void runFrames(benchmark::State & state, void (*frame)(void *), void * const context)
	{
		frame(context);
		for (auto _ : state)
			frame(context);
		state.SetItemsProcessed(state.iterations() * cms_quads);
	}

	// The client's path: the engine over a data kit, the renderer and the shader lists.
	struct FacadeFrame
	{
		// Order matters here. The screen size is set before the engine installs, the renderer
		// loads its GL entry points from the live context, and the texture file is written into
		// the kit before fetchTexture reads it. The shader is fetched modifiable so that its
		// static shader's MAIN texture can be set.
		explicit FacadeFrame(SurfacelessGl & gl)
		{
			// Benchmarks share one process: take down whatever an earlier one left installed.
			ExitChain::run();
			Os::setScreenSize(gl.getWidth(), gl.getHeight());
			SetupSharedEngine::Data data;
			data.installObjectSystems = false;
			kit.installEngine(data);
			renderer = std::make_unique<OpenGl_FF>(gl.getProcAddressLoader());
			GraphicsInstalls::installShaders(renderer.get());
			shader = ShaderTemplateList::fetchModifiableShader(CrcString("shader/e_2d_color_texture_point.sht"));
			kit.writeFile("texture/quads.dds", makeTexture());
			shader->asStaticShader()->setTexture(makeTag("MAIN"), TextureTemplateList::fetchTexture(CrcString("texture/quads.dds")));
		}

		~FacadeFrame()
		{
			// The renderer lets go of the frame's shader and vertex buffer before the lists go.
			Graphics::setShader(std::shared_ptr<Shader>(), 0, FloatArgb(1.0f, 1.0f, 1.0f, 1.0f));
			shader.reset();
			SetupSharedEngine::remove();
			// The renderer is destroyed last, after the engine and its lists are gone.
			renderer.reset();
		}

		// Each frame: clear colour and depth to black, fetch a buffer of the shared format, write
		// 8,000 vertices, unlock, then set the shader and buffer and draw the quad list. glFinish
		// waits for rasterisation to end.
		static void run(void * const context)
		{
			FacadeFrame & self = *static_cast<FacadeFrame *>(context);
			Graphics::clearViewport(true, PackedArgb::black, true, 1.0f, false, 0);
			VertexBufferFormat const format(VertexBufferFormat::VBF_position | VertexBufferFormat::VBF_color0, 1, 2);
			std::shared_ptr<DiscardableVertexBuffer> const buffer = DiscardableVertexBuffer::fetch(format);
			{
				static float const cms_uvs[4][2] = {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}};
				// The braces end the stream's life before unlock is called.
				VertexBufferWriteStream stream = buffer->lock(0, cms_quads * 4);
				for (int quad = 0; quad < cms_quads; ++quad)
				{
					float const x = getQuadX(quad);
					float const y = getQuadY(quad);
					// Corners (x, y), (x, y+4), (x+4, y+4), (x+4, y), paired with UVs (0,0),
					// (0,1), (1,1), (1,0), so each corner of the texture lands on the matching
					// corner of the quad.
					Vector const corners[4] = {Vector(x, y, 0.0f), Vector(x, y + cms_quadSide, 0.0f), Vector(x + cms_quadSide, y + cms_quadSide, 0.0f), Vector(x + cms_quadSide, y, 0.0f)};
					for (int corner = 0; corner < 4; ++corner)
					{
						stream.setPosition(corners[corner]);
						stream.setColor(PackedArgb::white);
						stream.setTextureCoordinates(0, cms_uvs[corner][0], cms_uvs[corner][1]);
						stream.advance();
					}
				}
			}
			buffer->unlock();
			Graphics::setShader(self.shader, 0, FloatArgb(1.0f, 1.0f, 1.0f, 1.0f));
			Graphics::setVertexBuffer(*buffer);
			Graphics::drawQuadList();
			glFinish();
		}

		TestDataKit kit;
		std::unique_ptr<OpenGl_FF> renderer;
		std::shared_ptr<Shader> shader;
	};

	// The same work in GL calls of our own, on a context of its own.
	struct DirectFrame
	{
		// sizeof(Vertex) is used as the stride of all three arrays, so any padding is accounted
		// for.
		struct Vertex
		{
			float position[3];
			unsigned char color[4];
			short textureCoordinates[2];
		};

		DirectFrame()
		{
			glViewport(0, 0, cms_size, cms_size);
			glMatrixMode(GL_PROJECTION);
			glLoadIdentity();
			// Bottom 256 and top 0 make y grow downward in pixels, matching the quad coordinates.
			// With depth test and culling off, winding and depth cannot discard any quad.
			glOrthof(0.0f, static_cast<float>(cms_size), static_cast<float>(cms_size), 0.0f, -1.0f, 1.0f);
			glMatrixMode(GL_MODELVIEW);
			glLoadIdentity();
			glDisable(GL_DEPTH_TEST);
			glDisable(GL_CULL_FACE);

			std::vector<unsigned char> pixels;
			for (int i = 0; i < cms_textureSide * cms_textureSide; ++i)
				pixels.insert(pixels.end(), {static_cast<unsigned char>(i * 4), static_cast<unsigned char>(255 - i * 4), 128, 255});
			glGenTextures(1, &texture);
			glBindTexture(GL_TEXTURE_2D, texture);
			// Nearest filtering matches the point-sampled shader, and GL_MODULATE multiplies the
			// texels by the white vertex colour, leaving them unchanged.
			glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
			glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
			glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, cms_textureSide, cms_textureSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
			glEnable(GL_TEXTURE_2D);
			glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);

			// Indices are built once: two triangles per quad, (0,1,2) and (0,2,3), giving 12,000
			// indices. The largest, 7,999, fits in unsigned short.
			vertices.resize(cms_quads * 4);
			for (int quad = 0; quad < cms_quads; ++quad)
			{
				unsigned short const first = static_cast<unsigned short>(quad * 4);
				indices.insert(indices.end(), {first, static_cast<unsigned short>(first + 1), static_cast<unsigned short>(first + 2), first, static_cast<unsigned short>(first + 2), static_cast<unsigned short>(first + 3)});
			}
			// Enabled once and left on for every frame.
			glEnableClientState(GL_VERTEX_ARRAY);
			glEnableClientState(GL_COLOR_ARRAY);
			glEnableClientState(GL_TEXTURE_COORD_ARRAY);
		}

		~DirectFrame()
		{
			// Only the texture is freed here; DirectFrame is destroyed before the SurfacelessGl
			// declared ahead of it, so the context is still alive.
			glDeleteTextures(1, &texture);
		}

		static void run(void * const context)
		{
			DirectFrame & self = *static_cast<DirectFrame *>(context);
			glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
			glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
			// GL_SHORT texture coordinates are not normalised, so 0 and 1 are the texture's edges.
			static short const cms_uvs[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
			Vertex * vertex = self.vertices.data();
			for (int quad = 0; quad < cms_quads; ++quad)
			{
				float const x = getQuadX(quad);
				float const y = getQuadY(quad);
				float const corners[4][2] = {{x, y}, {x, y + cms_quadSide}, {x + cms_quadSide, y + cms_quadSide}, {x + cms_quadSide, y}};
				for (int corner = 0; corner < 4; ++corner, ++vertex)
					*vertex = Vertex{{corners[corner][0], corners[corner][1], 0.0f}, {255, 255, 255, 255}, {cms_uvs[corner][0], cms_uvs[corner][1]}};
			}
			Vertex const * const base = self.vertices.data();
			// The vector is never resized after the constructor, so the base stays valid; the
			// pointers are still set every frame, as a fresh draw would need.
			glVertexPointer(3, GL_FLOAT, sizeof(Vertex), base->position);
			glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(Vertex), base->color);
			glTexCoordPointer(2, GL_SHORT, sizeof(Vertex), base->textureCoordinates);
			glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(self.indices.size()), GL_UNSIGNED_SHORT, self.indices.data());
			glFinish();
		}

		GLuint texture = 0;
		std::vector<Vertex> vertices;
		std::vector<unsigned short> indices;
	};
}

using namespace OpenGlQuadBenchmarkNamespace;

static void BM_TexturedQuadsThroughTheGlBackEnd(benchmark::State & state)
{
	// The context must exist before FacadeFrame, whose renderer loads GL entry points from it; the
	// frame is destroyed first, while the context is still current.
	SurfacelessGl gl(cms_size, cms_size);
	if (!makeContext(gl, state))
		return;
	FacadeFrame frame(gl);
	runFrames(state, &FacadeFrame::run, &frame);
}
BENCHMARK(BM_TexturedQuadsThroughTheGlBackEnd)->Unit(benchmark::kMicrosecond);

static void BM_TexturedQuadsInDirectGlCalls(benchmark::State & state)
{
	SurfacelessGl gl(cms_size, cms_size);
	if (!makeContext(gl, state))
		return;
	DirectFrame frame;
	runFrames(state, &DirectFrame::run, &frame);
}
BENCHMARK(BM_TexturedQuadsInDirectGlCalls)->Unit(benchmark::kMicrosecond);
