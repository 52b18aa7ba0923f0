/*
 * Holds the renderer's data objects. Discardable index and vertex buffers live in client memory,
 * one shared scratch vector per kind. Static index buffers are GL buffer objects written through
 * glMapBufferOES. Static textures are filled by the texture loader into a GL texture. Shader
 * effects push one pass's state into the renderer. Selecting a buffer first binds or unbinds the
 * GL buffer, then hands the renderer a client pointer, or null, which with a bound buffer object
 * is read as offset zero.
 */
#include "opengl_ff/OpenGl_FF_Data.h"

#include "shared/graphics/DiscardableVertexBuffer.h"
#include "shared/graphics/FixedFunctionPixelShader.h"
#include "shared/graphics/FixedFunctionVertexShader.h"
#include "shared/graphics/Shader.h"
#include "shared/graphics/ShaderEffect.h"
#include "shared/graphics/StaticIndexBuffer.h"
#include "shared/graphics/StaticTextureTemplate.h"
#include "shared/graphics/textureLoader/OpenGl_FF_TextureLoader.h"

#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"
#include "shared/graphics/ShaderMaterial.h"
#include "shared/graphics/TextureSamplerConstants.h"
#include "shared/math/FloatArgb.h"
#include "shared/time/Clock.h"

#include <cmath>
#include <cstdio>

namespace OpenGl_FF_DataNamespace
{
	// Every discardable buffer of a kind locks this same memory, so its contents hold only until
	// the next lock of any buffer of that kind.
	std::vector<uint16> ms_indexScratch;
	std::vector<uint8> ms_vertexScratch;
	// Limits are in bytes: 0x100000 bytes at 2 bytes per index gives 524288 indices.
	int ms_indexScratchLimit = 0x100000;
	// With a 32-byte vertex, 0x400000 bytes gives 131072 vertices.
	int ms_vertexScratchLimit = 0x400000;


	// Hands the loaders' levels to GL, into the texture bound on unit 0.
	class TextureUpload : public OpenGl_FF_TextureLoader::Upload
	{
	public:
		// Anything not listed, and PF_rgba8888 itself, goes up as RGBA with unsigned bytes; BGRA
		// keeps the RGBA internal format and changes only the source format.
		void texImage2D(int const level, OpenGl_FF_TextureLoader::PixelFormat const format, int const width, int const height, void const * const pixels) override
		{
			GLint internalFormat = GL_RGBA;
			GLenum pixelFormat = GL_RGBA;
			GLenum type = GL_UNSIGNED_BYTE;
			switch (format)
			{
			case OpenGl_FF_TextureLoader::PF_rgba8888:
				break;
			case OpenGl_FF_TextureLoader::PF_bgra8888:
				pixelFormat = GL_BGRA_EXT;
				break;
			case OpenGl_FF_TextureLoader::PF_rgb888:
				internalFormat = GL_RGB;
				pixelFormat = GL_RGB;
				break;
			case OpenGl_FF_TextureLoader::PF_luminanceAlpha88:
				internalFormat = GL_LUMINANCE_ALPHA;
				pixelFormat = GL_LUMINANCE_ALPHA;
				break;
			case OpenGl_FF_TextureLoader::PF_rgb565:
				internalFormat = GL_RGB;
				pixelFormat = GL_RGB;
				type = GL_UNSIGNED_SHORT_5_6_5;
				break;
			case OpenGl_FF_TextureLoader::PF_rgba5551:
				type = GL_UNSIGNED_SHORT_5_5_5_1;
				break;
			case OpenGl_FF_TextureLoader::PF_rgba4444:
				type = GL_UNSIGNED_SHORT_4_4_4_4;
				break;
			case OpenGl_FF_TextureLoader::PF_alpha8:
				internalFormat = GL_ALPHA;
				pixelFormat = GL_ALPHA;
				break;
			case OpenGl_FF_TextureLoader::PF_luminance8:
				internalFormat = GL_LUMINANCE;
				pixelFormat = GL_LUMINANCE;
				break;
			}
			OpenGl_FF::getRequiredInstance().texImage2D(GL_TEXTURE_2D, level, internalFormat, width, height, 0, pixelFormat, type, pixels);
		}

		void compressedTexImage2D(int const level, OpenGl_FF_TextureLoader::CompressedFormat const format, int const width, int const height, void const * const data, int const size) override
		{
			// Any compressed format other than the 2 bpp one is uploaded as 4 bpp PVRTC.
			GLenum const internalFormat = format == OpenGl_FF_TextureLoader::CF_pvrtc2Bpp ? GL_COMPRESSED_RGBA_PVRTC_2BPPV1_IMG : GL_COMPRESSED_RGBA_PVRTC_4BPPV1_IMG;
			OPENGL_FF_CALL(glCompressedTexImage2D, GL_TEXTURE_2D, level, internalFormat, width, height, 0, size, data);
		}
	};

	// GL keeps one flag per kind of error; each read clears one.
	int const cms_maximumErrorReads = 8;
}

using namespace OpenGl_FF_DataNamespace;

// ======================================================================

OpenGl_FF::DiscardableIndexBufferData::DiscardableIndexBufferData(DiscardableIndexBuffer & owner) :
	Graphics::DiscardableIndexBufferData(owner)
{
}

// Takes effect at once for the maximum counts, but does not shrink scratch already grown.
void OpenGl_FF::DiscardableIndexBufferData::setScratchLimit(int const bytes)
{
	ms_indexScratchLimit = bytes;
}

void OpenGl_FF::DiscardableIndexBufferData::releaseScratch()
{
	// Swapping with an empty vector frees the capacity, which clear() would keep; the next lock
	// grows it again.
	std::vector<uint16>().swap(ms_indexScratch);
}

int OpenGl_FF::DiscardableIndexBufferData::getNumberOfIndices() const
{
	// The scratch only grows, so this is the largest count locked since the last release, not
	// necessarily this buffer's own.
	return static_cast<int>(ms_indexScratch.size());
}

int OpenGl_FF::DiscardableIndexBufferData::getMaximumNumberOfIndices() const
{
	return ms_indexScratchLimit / 2;
}

// The first offset is ignored and the start of the scratch is returned; growing can move the
// memory, which leaves pointers from earlier locks dangling.
uint16 * OpenGl_FF::DiscardableIndexBufferData::lock(int, int const count)
{
	// The owner has checked the count against the maximum.
	if (ms_indexScratch.size() < static_cast<size_t>(count))
		ms_indexScratch.resize(static_cast<size_t>(count), 0);
	return ms_indexScratch.data();
}

// Nothing to flush, since the data stays in client memory.
void OpenGl_FF::DiscardableIndexBufferData::unlock()
{
}

void OpenGl_FF::DiscardableIndexBufferData::select()
{
	// With no element buffer bound, the renderer's index pointer is read as a client address
	// rather than an offset.
	OPENGL_FF_CALL(glBindBuffer, GL_ELEMENT_ARRAY_BUFFER, 0u);
	OpenGl_FF::getRequiredInstance().setIndexSource(ms_indexScratch.data());
}

// ======================================================================

OpenGl_FF::DiscardableVertexBufferData::DiscardableVertexBufferData(DiscardableVertexBuffer & owner) :
	Graphics::DiscardableVertexBufferData(owner)
{
}

void OpenGl_FF::DiscardableVertexBufferData::setScratchLimit(int const bytes)
{
	ms_vertexScratchLimit = bytes;
}

void OpenGl_FF::DiscardableVertexBufferData::releaseScratch()
{
	std::vector<uint8>().swap(ms_vertexScratch);
}

int OpenGl_FF::DiscardableVertexBufferData::getVertexSize() const
{
	return getOwner().getFormat().getVertexSize();
}

int OpenGl_FF::DiscardableVertexBufferData::getNumberOfVertices() const
{
	int const vertexSize = getVertexSize();
	// A zero vertex size answers 0 instead of dividing; the count is shared bytes divided by this
	// owner's vertex size, so another format's lock changes it.
	return vertexSize > 0 ? static_cast<int>(ms_vertexScratch.size()) / vertexSize : 0;
}

int OpenGl_FF::DiscardableVertexBufferData::getMaximumNumberOfVertices() const
{
	int const vertexSize = getVertexSize();
	return vertexSize > 0 ? ms_vertexScratchLimit / vertexSize : 0;
}

void * OpenGl_FF::DiscardableVertexBufferData::lock(int, int const count)
{
	// Multiplied in size_t so a large count times the vertex size does not overflow int.
	size_t const bytes = static_cast<size_t>(count) * static_cast<size_t>(getVertexSize());
	if (ms_vertexScratch.size() < bytes)
		ms_vertexScratch.resize(bytes, 0);
	return ms_vertexScratch.data();
}

void OpenGl_FF::DiscardableVertexBufferData::unlock()
{
}

void OpenGl_FF::DiscardableVertexBufferData::select()
{
	// Unbinding makes the vertex pointer a client address.
	OPENGL_FF_CALL(glBindBuffer, GL_ARRAY_BUFFER, 0u);
	OpenGl_FF::getRequiredInstance().setVertexSource(getOwner().getFormat(), ms_vertexScratch.data());
}

// ======================================================================

OpenGl_FF::StaticIndexBufferData::StaticIndexBufferData(StaticIndexBuffer & owner) :
	Graphics::StaticIndexBufferData(owner),
	m_buffer(0)
{
	OPENGL_FF_CALL(glGenBuffers, 1, &m_buffer);
	OPENGL_FF_CALL(glBindBuffer, GL_ELEMENT_ARRAY_BUFFER, m_buffer);
	// A null source only allocates 2 bytes per index; the size is fixed here from the owner's
	// count, and the contents are undefined until a lock writes them.
	OPENGL_FF_CALL(glBufferData, GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(owner.getNumberOfIndices()) * 2, static_cast<void const *>(nullptr), static_cast<GLenum>(GL_STATIC_DRAW));
}

OpenGl_FF::StaticIndexBufferData::~StaticIndexBufferData()
{
	OPENGL_FF_CALL(glDeleteBuffers, 1, &m_buffer);
}

// Maps the whole buffer write-only and offsets the result by first; the count is ignored. The
// buffer stays bound to the element target.
uint16 * OpenGl_FF::StaticIndexBufferData::lock(int const first, int)
{
	OPENGL_FF_CALL(glBindBuffer, GL_ELEMENT_ARRAY_BUFFER, m_buffer);
	uint16 * const indices = static_cast<uint16 *>(OPENGL_FF_CALL(OpenGl_FF_Oes::glMapBufferOES, GL_ELEMENT_ARRAY_BUFFER, static_cast<GLenum>(GL_WRITE_ONLY_OES)));
	FATAL(!indices, ("OpenGl_FF: glMapBufferOES gave no memory for %d indices", getOwner().getNumberOfIndices()));
	return indices + first;
}

void OpenGl_FF::StaticIndexBufferData::unlock()
{
	// Unmaps whatever is bound to the element target, so nothing may rebind it between lock and
	// unlock.
	OPENGL_FF_CALL(OpenGl_FF_Oes::glUnmapBufferOES, GL_ELEMENT_ARRAY_BUFFER);
}

void OpenGl_FF::StaticIndexBufferData::select()
{
	OPENGL_FF_CALL(glBindBuffer, GL_ELEMENT_ARRAY_BUFFER, m_buffer);
	// Null means offset zero in the buffer just bound.
	OpenGl_FF::getRequiredInstance().setIndexSource(nullptr);
}

// ======================================================================

OpenGl_FF::StaticTextureData::StaticTextureData(StaticTextureTemplate const & owner, void const * const fileData, int const fileSize) :
	Graphics::StaticTextureData(fileSize),
	m_texture(0),
	m_width(0),
	m_height(0),
	m_hasMipmaps(false),
	m_textureScaleU(1.0f),
	m_textureScaleV(1.0f),
	m_samplerState()
{
	OpenGl_FF & renderer = OpenGl_FF::getRequiredInstance();
	OPENGL_FF_CALL(glGenTextures, 1, &m_texture);
	// Loading goes through unit 0 at scale 1, with the default sampler and no mipmaps, so the
	// loader's uploads land in this texture.
	renderer.bindTexture(0, m_texture, 1.0f, 1.0f);
	m_samplerState.apply(OpenGl_FF::getDefaultSamplerConstant(), GL_TEXTURE_2D, false);
	// Mipmap levels come only from the loader, never from GL generation.
	OPENGL_FF_CALL(glTexParameteri, GL_TEXTURE_2D, GL_GENERATE_MIPMAP, GL_FALSE);

	TextureUpload upload;
	OpenGl_FF_TextureLoader::Image image;
	// The loader calls the upload object for each level and fills the image with its size, mipmap
	// flag and the scales that select later passes to bindTexture.
	OpenGl_FF_TextureLoader::load(owner.getName(), fileData, fileSize, upload, image);
	m_width = image.width;
	m_height = image.height;
	m_hasMipmaps = image.hasMipmaps;
	m_textureScaleU = image.scaleU;
	m_textureScaleV = image.scaleV;

	// A level GL refused (PVRTC, which Mesa lacks, by design) is read here, which clears it.
	for (int i = 0; i < cms_maximumErrorReads; ++i)
	{
		// Each read clears one error flag; the cap bounds the loop at eight warnings per texture.
		GLenum const error = OPENGL_FF_CALL(glGetError);
		if (error == GL_NO_ERROR)
			break;
		WARNING(true, ("OpenGl_FF: texture %s: GL refused its image (error 0x%04x); the texture has no image", owner.getName().getString(), static_cast<unsigned>(error)));
	}
}

OpenGl_FF::StaticTextureData::~StaticTextureData()
{
	// The renderer is told only while it still exists, since textures can outlive it.
	if (OpenGl_FF * const renderer = OpenGl_FF::getInstance())
		renderer->textureDeleted(m_texture);
	OPENGL_FF_CALL(glDeleteTextures, 1, &m_texture);
}

bool OpenGl_FF::StaticTextureData::isLoaded() const
{
	// All loading happens in the constructor, so a built object is always loaded.
	return true;
}

int OpenGl_FF::StaticTextureData::getWidth() const
{
	return m_width;
}

int OpenGl_FF::StaticTextureData::getHeight() const
{
	return m_height;
}

void OpenGl_FF::StaticTextureData::select(TextureSamplerConstant const & sampler)
{
	// When the stage names a unit the context lacks, bindTexture answers false and the sampler
	// state is left untouched.
	if (OpenGl_FF::getRequiredInstance().bindTexture(sampler.stage, m_texture, m_textureScaleU, m_textureScaleV))
		m_samplerState.apply(sampler, GL_TEXTURE_2D, m_hasMipmaps);
}

// ======================================================================

OpenGl_FF::ShaderEffectData::ShaderEffectData(std::shared_ptr<VertexShader const> const & vertexShader, std::shared_ptr<PixelShader const> const & pixelShader) :
	Graphics::ShaderEffectData(vertexShader, pixelShader),
	m_vertexShader(dynamic_cast<FixedFunctionVertexShader const *>(vertexShader.get())),
	m_pixelShader(dynamic_cast<FixedFunctionPixelShader const *>(pixelShader.get()))
{
}

// The cast members are null for shaders that are not fixed-function; apply then uses world
// transforms, normal fog, no texture stages and the name "(none)".
void OpenGl_FF::ShaderEffectData::apply(Shader const & shader, int const pass)
{
	static CrcString const cms_transformConstant("transform_o2w");
	static std::vector<TextureEnvironmentStage> const cms_noStages;

	OpenGl_FF & renderer = OpenGl_FF::getRequiredInstance();
	// Order: transforms, fog colour, render state, texture stages, then per-sampler texture
	// matrices, which need the stages already bound.
	renderer.setTransforms(m_vertexShader && m_vertexShader->isScreenSpace());
	renderer.setFogColorBlack(m_vertexShader && m_vertexShader->isBlackFog());
	ShaderMaterial const & material = shader.getMaterial();
	renderer.applyRenderState(shader.getRenderStateConstants(pass), material);
	renderer.applyTextureStages(m_pixelShader ? m_pixelShader->getStages() : cms_noStages, m_pixelShader ? m_pixelShader->getName().getString() : "(none)");

	std::shared_ptr<TextureSamplerConstants const> const & samplers = getPixelShader() ? getPixelShader()->getTextureSamplerConstants() : nullptr;
	// Without sampler constants no texture matrix is set for this pass.
	if (!samplers)
		return;
	float const time = Graphics::getClock().getTotalTime();
	bool const worldProjection = shader.getEffect().isWorldProjection();
	for (int i = 0; i < samplers->getNumberOfConstants(); ++i)
	{
		TextureSamplerConstant const & sampler = samplers->getConstant(i);
		Vector4 const & scrollScale = material.getUvScrollScale(sampler.stage);
		// World projection rotates by the transform_o2w constant: A is the angle, R and G the
		// centre, scroll-scale Z the scale. Otherwise Z and W scale, and X and Y are scroll speeds
		// whose offset wraps with fmodf: speed 0.25 at time 10 gives 2.5, so offset 0.5; a
		// negative speed keeps its sign, giving -0.5.
		if (worldProjection)
		{
			FloatArgb const & transform = material.getFloatArgbConstant(cms_transformConstant);
			renderer.setTextureRotation(sampler.stage, transform.getA(), scrollScale.getZ(), transform.getR(), transform.getG());
		}
		else
			renderer.setTextureTransform(sampler.stage, scrollScale.getZ(), scrollScale.getW(), fmodf(scrollScale.getX() * time, 1.0f), fmodf(scrollScale.getY() * time, 1.0f));
	}
}
