#ifndef INCLUDED_GraphicsData_H
#define INCLUDED_GraphicsData_H

#include "shared/graphics/Graphics.h"

class DiscardableIndexBuffer;
class DiscardableVertexBuffer;
class DynamicIndexBuffer;
class DynamicTexture;
class DynamicVertexBuffer;
class PixelShader;
class StaticIndexBuffer;
class StaticVertexBuffer;
class TextureSamplerConstant;
class TextureWriteStream;
class VertexShader;

// What a renderer keeps for one buffer, texture, render target or shader pass: the bases
// that every renderer's data derives from. The renderer makes them through its create slots
// and the owning object holds them by shared pointer for its life; an owner pointer refers
// back without owning. A lock must be followed by its unlock before the next lock. The sizes
// counted for the metrics rise and fall with the objects.

// Set when the data is made; no renderer reads or clears it.
class Graphics::DirtyData
{
public:
	DirtyData();
	virtual ~DirtyData();

	bool isDirty() const { return m_dirty; }

private:
	bool m_dirty;
};

// Counts the live objects of one data class and the bytes they stand for.
template <typename T>
class Graphics::InstanceCollector
{
public:
	explicit InstanceCollector(int const size) :
		m_size(size)
	{
		++ms_numberOfInstances;
		ms_totalSize += size;
	}

	virtual ~InstanceCollector()
	{
		--ms_numberOfInstances;
		ms_totalSize -= m_size;
	}

	InstanceCollector(InstanceCollector const &) = delete;
	InstanceCollector & operator=(InstanceCollector const &) = delete;

	int getSize() const { return m_size; }

	static int getNumberOfInstances() { return ms_numberOfInstances; }
	static int getTotalSize() { return ms_totalSize; }

private:
	int const m_size;

	static inline int ms_numberOfInstances = 0;
	static inline int ms_totalSize = 0;
};

class Graphics::DiscardableIndexBufferData : public Graphics::DirtyData
{
public:
	explicit DiscardableIndexBufferData(DiscardableIndexBuffer & owner);

	DiscardableIndexBuffer & getOwner() const { return *m_owner; }

	// Indices held now.
	virtual int getNumberOfIndices() const = 0;
	virtual int getMaximumNumberOfIndices() const = 0;
	virtual uint16 * lock(int first, int count) = 0;
	virtual void unlock() = 0;
	// Makes it the current index source.
	virtual void select() = 0;

private:
	DiscardableIndexBuffer * const m_owner;
};

class Graphics::DiscardableVertexBufferData : public Graphics::DirtyData
{
public:
	// The owner's vertex format sizes the vertices.
	explicit DiscardableVertexBufferData(DiscardableVertexBuffer & owner);

	DiscardableVertexBuffer & getOwner() const { return *m_owner; }

	virtual int getNumberOfVertices() const = 0;
	virtual int getMaximumNumberOfVertices() const = 0;
	virtual void * lock(int first, int count) = 0;
	virtual void unlock() = 0;
	virtual void select() = 0;

private:
	DiscardableVertexBuffer * const m_owner;
};

// The kinds below count the bytes their owner stands for, read from it when they are made:
// twice the number of indices, the vertex size times the number of vertices, or the bytes per
// texel times the texels.

class Graphics::DynamicIndexBufferData : public Graphics::InstanceCollector<Graphics::DynamicIndexBufferData>, public Graphics::DirtyData
{
public:
	explicit DynamicIndexBufferData(DynamicIndexBuffer & owner);

	DynamicIndexBuffer & getOwner() const { return *m_owner; }

	virtual uint16 * lock(int first, int count) = 0;
	virtual void unlock() = 0;
	virtual void select() = 0;

private:
	DynamicIndexBuffer * const m_owner;
};

class Graphics::DynamicTextureData : public Graphics::InstanceCollector<Graphics::DynamicTextureData>
{
public:
	explicit DynamicTextureData(DynamicTexture & owner);

	DynamicTexture & getOwner() const { return *m_owner; }

	// The whole texture.
	virtual TextureWriteStream lock() = 0;
	virtual void unlock() = 0;
	virtual TextureWriteStream lock(IntRectangle const & rectangle) = 0;
	virtual void unlockRectangle() = 0;
	// Binds it for one sampler of the pass being applied.
	virtual void select(TextureSamplerConstant const & sampler) = 0;

private:
	DynamicTexture * const m_owner;
};

class Graphics::DynamicVertexBufferData : public Graphics::InstanceCollector<Graphics::DynamicVertexBufferData>, public Graphics::DirtyData
{
public:
	explicit DynamicVertexBufferData(DynamicVertexBuffer & owner);

	DynamicVertexBuffer & getOwner() const { return *m_owner; }

	virtual void * lock(int first, int count) = 0;
	virtual void unlock() = 0;
	virtual void select() = 0;

private:
	DynamicVertexBuffer * const m_owner;
};

class Graphics::OcclusionQueryData
{
public:
	OcclusionQueryData();
	virtual ~OcclusionQueryData();
	OcclusionQueryData(OcclusionQueryData const &) = delete;
	OcclusionQueryData & operator=(OcclusionQueryData const &) = delete;

	virtual void beginQuery() = 0;
	virtual void endQuery() = 0;
	virtual int getStatus() = 0;
	virtual int getResult() = 0;
};

class Graphics::PixelFragmentProgramData : public Graphics::InstanceCollector<Graphics::PixelFragmentProgramData>
{
public:
	explicit PixelFragmentProgramData(int size);

	virtual void select() = 0;
};

class Graphics::RenderTargetData : public Graphics::InstanceCollector<Graphics::RenderTargetData>
{
public:
	explicit RenderTargetData(RenderTarget & owner);

	RenderTarget & getOwner() const { return *m_owner; }

	// Binds its colour texture for one sampler.
	virtual void select(TextureSamplerConstant const & sampler) = 0;
	// Makes it the target of drawing.
	virtual void makeCurrent() = 0;
	virtual void resolve() = 0;
	virtual int getNativeHandle() const;

private:
	RenderTarget * const m_owner;
};

class Graphics::ShaderEffectData
{
public:
	ShaderEffectData(std::shared_ptr<VertexShader const> const & vertexShader, std::shared_ptr<PixelShader const> const & pixelShader);
	virtual ~ShaderEffectData();
	ShaderEffectData(ShaderEffectData const &) = delete;
	ShaderEffectData & operator=(ShaderEffectData const &) = delete;

	std::shared_ptr<VertexShader const> const & getVertexShader() const { return m_vertexShader; }
	std::shared_ptr<PixelShader const> const & getPixelShader() const { return m_pixelShader; }

	// Applies one pass, after the facade has bound the pass's textures.
	virtual void apply(Shader const & shader, int pass) = 0;

private:
	std::shared_ptr<VertexShader const> const m_vertexShader;
	std::shared_ptr<PixelShader const> const m_pixelShader;
};

class Graphics::StaticIndexBufferData : public Graphics::InstanceCollector<Graphics::StaticIndexBufferData>, public Graphics::DirtyData
{
public:
	explicit StaticIndexBufferData(StaticIndexBuffer & owner);

	StaticIndexBuffer & getOwner() const { return *m_owner; }

	virtual uint16 * lock(int first, int count) = 0;
	virtual void unlock() = 0;
	virtual void select() = 0;

private:
	StaticIndexBuffer * const m_owner;
};

// Counts the byte length of the file it was made from, whatever the decoded size.
class Graphics::StaticTextureData : public Graphics::InstanceCollector<Graphics::StaticTextureData>
{
public:
	explicit StaticTextureData(int fileSize);

	virtual bool isLoaded() const = 0;
	virtual int getWidth() const = 0;
	virtual int getHeight() const = 0;
	virtual void select(TextureSamplerConstant const & sampler) = 0;
};

class Graphics::StaticVertexBufferData : public Graphics::InstanceCollector<Graphics::StaticVertexBufferData>, public Graphics::DirtyData
{
public:
	explicit StaticVertexBufferData(StaticVertexBuffer & owner);

	StaticVertexBuffer & getOwner() const { return *m_owner; }

	virtual void * lock(int first, int count) = 0;
	virtual void unlock() = 0;
	virtual void * getBufferObject() = 0;
	virtual void select() = 0;

private:
	StaticVertexBuffer * const m_owner;
};

class Graphics::VertexFragmentProgramData : public Graphics::InstanceCollector<Graphics::VertexFragmentProgramData>
{
public:
	explicit VertexFragmentProgramData(int size);

	virtual void select() = 0;
};

#endif
