/*
 * Passes each resource's request for renderer data to whatever Graphics::getRenderer() returns at
 * the moment of the call, with the arguments unchanged. A resource built while that returns null
 * gets an empty pointer, and one built later gets real data from the renderer. All six functions
 * follow that one pattern. This layer keeps no state and adds no checks of its own.
 */
#include "shared/graphics/GraphicsResourceInterface.h"

#include "shared/graphics/GraphicsData.h"
#include "shared/graphics/GraphicsImplementation.h"

std::shared_ptr<Graphics::DiscardableIndexBufferData> Graphics::ResourceInterface::createDiscardableIndexBufferData(DiscardableIndexBuffer & owner) const
{
	Implementation * const renderer = Graphics::getRenderer();
	// The null branch converts nullptr to an empty shared_ptr of the result type, so both branches
	// return the same type.
	return renderer ? renderer->createDiscardableIndexBufferData(owner) : nullptr;
}

std::shared_ptr<Graphics::DiscardableVertexBufferData> Graphics::ResourceInterface::createDiscardableVertexBufferData(DiscardableVertexBuffer & owner) const
{
	Implementation * const renderer = Graphics::getRenderer();
	return renderer ? renderer->createDiscardableVertexBufferData(owner) : nullptr;
}

std::shared_ptr<Graphics::RenderTargetData> Graphics::ResourceInterface::createRenderTargetData(RenderTarget & owner) const
{
	Implementation * const renderer = Graphics::getRenderer();
	return renderer ? renderer->createRenderTargetData(owner) : nullptr;
}

std::shared_ptr<Graphics::ShaderEffectData> Graphics::ResourceInterface::createShaderEffectData(std::shared_ptr<VertexShader const> const & vertexShader, std::shared_ptr<PixelShader const> const & pixelShader) const
{
	Implementation * const renderer = Graphics::getRenderer();
	return renderer ? renderer->createShaderEffectData(vertexShader, pixelShader) : nullptr;
}

std::shared_ptr<Graphics::StaticIndexBufferData> Graphics::ResourceInterface::createStaticIndexBufferData(StaticIndexBuffer & owner) const
{
	Implementation * const renderer = Graphics::getRenderer();
	return renderer ? renderer->createStaticIndexBufferData(owner) : nullptr;
}

std::shared_ptr<Graphics::StaticTextureData> Graphics::ResourceInterface::createStaticTextureData(StaticTextureTemplate const & owner, void const * const fileData, int const fileSize) const
{
	Implementation * const renderer = Graphics::getRenderer();
	// The file bytes and their size reach the renderer as given; neither the pointer nor the size
	// is checked here.
	return renderer ? renderer->createStaticTextureData(owner, fileData, fileSize) : nullptr;
}
