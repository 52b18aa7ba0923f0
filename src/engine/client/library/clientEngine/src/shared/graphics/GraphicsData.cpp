/*
 * Defines the constructors of the renderer data bases. Each counted kind passes its byte size to
 * InstanceCollector, which adds it to that class's totals now and subtracts it in the destructor.
 * Kinds with an owner store the owner's address without owning it.
 */
#include "shared/graphics/GraphicsData.h"

#include "shared/graphics/RenderTarget.h"

Graphics::DirtyData::DirtyData() :
	m_dirty(true)
{
}

Graphics::DirtyData::~DirtyData() = default;

Graphics::DiscardableIndexBufferData::DiscardableIndexBufferData(DiscardableIndexBuffer & owner) :
	DirtyData(),
	m_owner(&owner)
{
}

Graphics::DiscardableVertexBufferData::DiscardableVertexBufferData(DiscardableVertexBuffer & owner) :
	DirtyData(),
	m_owner(&owner)
{
}

Graphics::OcclusionQueryData::OcclusionQueryData() = default;

Graphics::OcclusionQueryData::~OcclusionQueryData() = default;

Graphics::PixelFragmentProgramData::PixelFragmentProgramData(int const size) :
	InstanceCollector(size)
{
}

// Counts the target's full colour bytes: a format of 4 bytes per texel at 256 by 256 counts 4 ×
// 256 × 256 = 262144.
Graphics::RenderTargetData::RenderTargetData(RenderTarget & owner) :
	InstanceCollector(Texture::getBytesPerTexel(owner.getFormat()) * owner.getWidth() * owner.getHeight()),
	m_owner(&owner)
{
}

int Graphics::RenderTargetData::getNativeHandle() const
{
	// Zero unless a renderer's data overrides it.
	return 0;
}

Graphics::ShaderEffectData::ShaderEffectData(std::shared_ptr<VertexShader const> const & vertexShader, std::shared_ptr<PixelShader const> const & pixelShader) :
	m_vertexShader(vertexShader),
	m_pixelShader(pixelShader)
{
}

Graphics::ShaderEffectData::~ShaderEffectData() = default;

Graphics::StaticTextureData::StaticTextureData(int const fileSize) :
	InstanceCollector(fileSize)
{
}

Graphics::VertexFragmentProgramData::VertexFragmentProgramData(int const size) :
	InstanceCollector(size)
{
}
