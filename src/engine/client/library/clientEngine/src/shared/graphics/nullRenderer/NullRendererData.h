#ifndef INCLUDED_NullRendererData_H
#define INCLUDED_NullRendererData_H

#include "shared/graphics/GraphicsData.h"
#include "shared/graphics/nullRenderer/NullRenderer.h"

#include <memory>
#include <vector>

// The null renderer's data objects: what a buffer or texture keeps when nothing draws it.

// Holds the indices of one lock; empty while unlocked, so a second lock without an unlock
// is caught.
class NullRenderer::DiscardableIndexBufferData : public Graphics::DiscardableIndexBufferData
{
public:
	explicit DiscardableIndexBufferData(DiscardableIndexBuffer & owner);

	int getNumberOfIndices() const override;
	int getMaximumNumberOfIndices() const override;
	// The first index is ignored: callers lock from the start.
	uint16 * lock(int first, int count) override;
	void unlock() override;
	void select() override;

private:
	std::vector<uint16> m_indices;
};

// Holds the vertices of one lock; empty while unlocked, so a second lock without an unlock
// is caught.
class NullRenderer::DiscardableVertexBufferData : public Graphics::DiscardableVertexBufferData
{
public:
	explicit DiscardableVertexBufferData(DiscardableVertexBuffer & owner);

	int getNumberOfVertices() const override;
	int getMaximumNumberOfVertices() const override;
	// The first vertex is ignored: callers lock from the start.
	void * lock(int first, int count) override;
	void unlock() override;
	void select() override;

private:
	int getVertexSize() const;

	// Kept from lock to lock and not cleared: every lock is written whole before it is used.
	std::unique_ptr<uint8[]> m_storage;
	size_t m_capacity;
	// The bytes of the lock in progress, 0 outside one.
	size_t m_lockedBytes;
};

class NullRenderer::OcclusionQueryData : public Graphics::OcclusionQueryData
{
public:
	void beginQuery() override;
	void endQuery() override;
	int getStatus() override;
	int getResult() override;
};

class NullRenderer::PixelFragmentProgramData : public Graphics::PixelFragmentProgramData
{
public:
	explicit PixelFragmentProgramData(int size);

	void select() override;
};

// Nothing to draw into or bind; it counts the target's bytes.
class NullRenderer::RenderTargetData : public Graphics::RenderTargetData
{
public:
	explicit RenderTargetData(RenderTarget & owner);

	void select(TextureSamplerConstant const & sampler) override;
	void makeCurrent() override;
	void resolve() override;
};

class NullRenderer::ShaderEffectData : public Graphics::ShaderEffectData
{
public:
	ShaderEffectData(std::shared_ptr<VertexShader const> const & vertexShader, std::shared_ptr<PixelShader const> const & pixelShader);

	void apply(Shader const & shader, int pass) override;
};

// Every index of the owner, from the start.
class NullRenderer::StaticIndexBufferData : public Graphics::StaticIndexBufferData
{
public:
	explicit StaticIndexBufferData(StaticIndexBuffer & owner);

	uint16 * lock(int first, int count) override;
	void unlock() override;
	void select() override;

private:
	std::vector<uint16> m_indices;
};

// Reads the size where a DDS header keeps it, whatever the file is; never loaded.
class NullRenderer::StaticTextureData : public Graphics::StaticTextureData
{
public:
	StaticTextureData(void const * fileData, int fileSize);

	bool isLoaded() const override;
	int getWidth() const override;
	int getHeight() const override;
	void select(TextureSamplerConstant const & sampler) override;

private:
	int m_width;
	int m_height;
};

class NullRenderer::VertexFragmentProgramData : public Graphics::VertexFragmentProgramData
{
public:
	explicit VertexFragmentProgramData(int size);

	void select() override;
};

#endif
