#ifndef INCLUDED_OpenGl_FF_Data_H
#define INCLUDED_OpenGl_FF_Data_H

#include "opengl_ff/OpenGl_FF.h"
#include "opengl_ff/OpenGl_FF_Gl.h"
#include "opengl_ff/OpenGl_FF_StateCaches.h"

#include "shared/graphics/GraphicsData.h"

#include <vector>

class FixedFunctionPixelShader;
class FixedFunctionVertexShader;

// The OpenGL ES back end's buffer, texture and shader effect data (the render target's is in
// OpenGl_FF_RenderTargetData.h). Static data live in GL buffer objects, written through
// glMapBufferOES; discardable data never make GL objects: all of them write into one growing
// index area and one growing vertex area in system memory, drawn from client arrays, so a
// discardable buffer's contents hold until the next lock of any discardable buffer of its kind.

class OpenGl_FF::DiscardableIndexBufferData : public Graphics::DiscardableIndexBufferData
{
public:
	explicit DiscardableIndexBufferData(DiscardableIndexBuffer & owner);

	// The renderer's construction sets the limit and its destruction empties the area.
	static void setScratchLimit(int bytes);
	static void releaseScratch();

	int getNumberOfIndices() const override;
	int getMaximumNumberOfIndices() const override;
	// Callers lock from the start: the first index is not used.
	uint16 * lock(int first, int count) override;
	void unlock() override;
	void select() override;
};

class OpenGl_FF::DiscardableVertexBufferData : public Graphics::DiscardableVertexBufferData
{
public:
	explicit DiscardableVertexBufferData(DiscardableVertexBuffer & owner);

	static void setScratchLimit(int bytes);
	static void releaseScratch();

	int getNumberOfVertices() const override;
	int getMaximumNumberOfVertices() const override;
	// Callers lock from the start: the first vertex is not used.
	void * lock(int first, int count) override;
	void unlock() override;
	void select() override;

private:
	int getVertexSize() const;
};

class OpenGl_FF::StaticIndexBufferData : public Graphics::StaticIndexBufferData
{
public:
	explicit StaticIndexBufferData(StaticIndexBuffer & owner);
	~StaticIndexBufferData() override;

	uint16 * lock(int first, int count) override;
	void unlock() override;
	void select() override;

private:
	GLuint m_buffer;
};

// A texture file decoded by the texture loaders into a GL texture. A file GL refuses (a PVRTC
// one on a context without PVRTC) leaves the texture without image, with a warning.
class OpenGl_FF::StaticTextureData : public Graphics::StaticTextureData
{
public:
	StaticTextureData(StaticTextureTemplate const & owner, void const * fileData, int fileSize);
	~StaticTextureData() override;

	bool isLoaded() const override;
	int getWidth() const override;
	int getHeight() const override;
	void select(TextureSamplerConstant const & sampler) override;

	GLuint getTexture() const { return m_texture; }
	bool hasMipmaps() const { return m_hasMipmaps; }
	float getTextureScaleU() const { return m_textureScaleU; }
	float getTextureScaleV() const { return m_textureScaleV; }

private:
	GLuint m_texture;
	int m_width;
	int m_height;
	bool m_hasMipmaps;
	float m_textureScaleU;
	float m_textureScaleV;
	SamplerState m_samplerState;
};

// Applies one pass of a fixed-function effect: transforms, fog colour, render state, texture
// stages and texture matrices.
class OpenGl_FF::ShaderEffectData : public Graphics::ShaderEffectData
{
public:
	ShaderEffectData(std::shared_ptr<VertexShader const> const & vertexShader, std::shared_ptr<PixelShader const> const & pixelShader);

	void apply(Shader const & shader, int pass) override;

private:
	// Null for a shader of another kind: it then draws with the defaults.
	FixedFunctionVertexShader const * const m_vertexShader;
	FixedFunctionPixelShader const * const m_pixelShader;
};

#endif
