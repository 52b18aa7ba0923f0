/*
 * A texture template that owns the renderer's data for one file and answers loaded state, size,
 * memory and binding from it. When there is no data it answers 0 and binds nothing. openFile and
 * createTextureData are for derived templates, which open the file, read its contents and hand
 * them over. createTexture wraps the template in a StaticTexture that reads back through it.
 */
#include "shared/graphics/StaticTextureTemplate.h"

#include "shared/graphics/GraphicsData.h"
#include "shared/graphics/GraphicsResourceInterface.h"
#include "shared/graphics/StaticTexture.h"

#include "shared/file/File.h"
#include "shared/file/FileSystem.h"

StaticTextureTemplate::StaticTextureTemplate(CrcString const & fileName) :
	TextureTemplate(fileName),
	m_textureData()
{
}

StaticTextureTemplate::~StaticTextureTemplate() = default;

std::shared_ptr<Texture> StaticTextureTemplate::createTexture() const
{
	// getSharedThis needs the template to be owned by a shared pointer. Each call makes a new
	// texture, and all of them read the one data object through this template.
	return std::make_shared<StaticTexture>(getSharedThis<StaticTextureTemplate>());
}

bool StaticTextureTemplate::isLoaded() const
{
	// Data that exists may still report itself not loaded, so both conditions must hold.
	return m_textureData && m_textureData->isLoaded();
}

int StaticTextureTemplate::getWidth() const
{
	return m_textureData ? m_textureData->getWidth() : 0;
}

int StaticTextureTemplate::getHeight() const
{
	return m_textureData ? m_textureData->getHeight() : 0;
}

void StaticTextureTemplate::apply(TextureSamplerConstant const & sampler) const
{
	if (m_textureData)
		m_textureData->select(sampler);
}

int StaticTextureTemplate::getMemorySize() const
{
	return m_textureData ? m_textureData->getSize() : 0;
}

std::shared_ptr<File> StaticTextureTemplate::openFile(bool const allowFailure) const
{
	// The first attempt may always fail, so that the second name can be tried; only the second
	// attempt uses the caller's allowFailure.
	std::shared_ptr<File> file = FileSystem::open(getName(), true, true, true);
	if (!file)
		file = FileSystem::open(getFileName(), allowFailure, true, true);
	return file;
}

void StaticTextureTemplate::createTextureData(FileContents const & contents)
{
	// Replaces any earlier data. The template's textures see the new data at once, since they keep
	// none of their own.
	m_textureData = Graphics::getResourceInterface().createStaticTextureData(*this, contents.data.get(), contents.length);
}
