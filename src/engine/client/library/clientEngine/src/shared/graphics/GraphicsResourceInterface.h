#ifndef INCLUDED_GraphicsResourceInterface_H
#define INCLUDED_GraphicsResourceInterface_H

#include "shared/graphics/Graphics.h"

class DiscardableIndexBuffer;
class DiscardableVertexBuffer;
class PixelShader;
class StaticIndexBuffer;
class StaticTextureTemplate;
class VertexShader;

// How resources make their renderer data while they are constructed: each operation asks the
// installed renderer, and answers an empty pointer without one, which the owner must bear.
class Graphics::ResourceInterface
{
public:
	ResourceInterface() = default;
	ResourceInterface(ResourceInterface const &) = delete;
	ResourceInterface & operator=(ResourceInterface const &) = delete;

	std::shared_ptr<DiscardableIndexBufferData> createDiscardableIndexBufferData(DiscardableIndexBuffer & owner) const;
	std::shared_ptr<DiscardableVertexBufferData> createDiscardableVertexBufferData(DiscardableVertexBuffer & owner) const;
	std::shared_ptr<RenderTargetData> createRenderTargetData(RenderTarget & owner) const;
	std::shared_ptr<ShaderEffectData> createShaderEffectData(std::shared_ptr<VertexShader const> const & vertexShader, std::shared_ptr<PixelShader const> const & pixelShader) const;
	std::shared_ptr<StaticIndexBufferData> createStaticIndexBufferData(StaticIndexBuffer & owner) const;
	std::shared_ptr<StaticTextureData> createStaticTextureData(StaticTextureTemplate const & owner, void const * fileData, int fileSize) const;
};

#endif
