/*
 * Loads an atlas file into a pixel rectangle and matching texture coordinates for each picture.
 * reload first fetches the texture named after the atlas, so its size is known. It then reads each
 * entry and turns its rectangle into a fraction of that texture, keyed by the name's CRC for
 * findImage. validate only warns, and it reads only what reload left.
 */
#include "shared/imageAtlas/ImageAtlas.h"

#include "shared/core/ErrorReporter.h"
#include "shared/core/Os.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/Tag.h"
#include "shared/graphics/Texture.h"
#include "shared/graphics/TextureTemplateList.h"
#include "shared/imageAtlas/ImageAtlasList.h"

#include <algorithm>

namespace ImageAtlasNamespace
{
	Tag const cms_atlasFormTag = makeTag("IMAT");
	Tag const cms_atlasVersion0001 = makeTag("0001");

	Rectangle2d const cms_atlasWholeTexture(0.0f, 0.0f, 1.0f, 1.0f);
}

using namespace ImageAtlasNamespace;

ImageAtlas::ImageAtlas(CrcString const & fileName) :
	FileResource(fileName),
	m_texture(),
	m_images(),
	m_uvRectangles(),
	m_textureFormat(4),
	m_imageNames()
{
	reload();
}

ImageAtlas::~ImageAtlas() = default;

std::string ImageAtlas::getTextureFileName(std::string const & atlasFileName)
{
	std::string base(atlasFileName);
	std::replace(base.begin(), base.end(), '\\', '/');
	std::string::size_type const dot = base.rfind('.');
	std::string::size_type const slash = base.rfind('/');
	// Only a dot after the last slash counts as an extension: "ui\main.v2\hud.iat" becomes
	// "ui/main.v2/hud" and then "texture/ui/main.v2/hud.dds", while "ui.v2/hud" keeps its dot.
	if (dot != std::string::npos && (slash == std::string::npos || dot > slash))
		base.erase(dot);
	return "texture/" + base + ".dds";
}

void ImageAtlas::reload()
{
	// Emptied first so that a reload drops pictures the file no longer lists.
	m_images.clear();
	m_uvRectangles.clear();
	m_imageNames.clear();

	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(getFileName(), false, true);
	reader->enterForm(cms_atlasFormTag);
	if (reader->getCurrentTag() != cms_atlasVersion0001)
		DataFileUtilities::reportUnknownVersionTag(*reader);

	m_texture = TextureTemplateList::fetchTexture(CrcString(getTextureFileName(getFileName().getStdString())));
	int const width = m_texture ? m_texture->getWidth() : 0;
	int const height = m_texture ? m_texture->getHeight() : 0;
	// A texture without a size gives every picture the whole texture, rather than a
	// division by zero.
	bool const sized = width > 0 && height > 0;
	float const inverseWidth = sized ? 1.0f / static_cast<float>(width) : 0.0f;
	float const inverseHeight = sized ? 1.0f / static_cast<float>(height) : 0.0f;

	reader->enterChunk(cms_atlasVersion0001);
	// The format is stored for getTextureFormat and validate; it does not change how the entries
	// are read.
	m_textureFormat = reader->readInt32();
	while (!reader->isAtEndOfChunk())
	{
		CrcString name;
		reader->readString(name);
		// A name given twice keeps only the later entry, in both maps.
		Image & image = m_images[name];
		reader->readString(image.text);
		image.x = reader->readInt16();
		image.y = reader->readInt16();
		image.width = reader->readInt16();
		image.height = reader->readInt16();

		Rectangle2d & uv = m_uvRectangles[name.getCrc()];
		// Example: x 32, y 0, width 16 and height 16 on a 256 by 128 texture give (0.125, 0,
		// 0.1875, 0.125).
		if (sized)
			uv = Rectangle2d(static_cast<float>(image.x) * inverseWidth, static_cast<float>(image.y) * inverseHeight, static_cast<float>(image.x + image.width) * inverseWidth, static_cast<float>(image.y + image.height) * inverseHeight);
		else
			uv = cms_atlasWholeTexture;
	}
	reader->exitChunk();
	reader->exitForm();

	// The sorted name list is built only here, so on a client getImageNames stays empty.
	if (Os::isServer())
	{
		for (auto const & entry : m_images)
			m_imageNames.push_back(entry.first);
		std::sort(m_imageNames.begin(), m_imageNames.end(), CrcStringTextLess());
	}
}

void ImageAtlas::validate() const
{
	char const * const name = getName().getString();
	WARNING(m_textureFormat == 3 || m_textureFormat == 4, ("%s has a 32-bit texture format assigned", name));
	// The default atlas may hold a single picture without a warning.
	WARNING(m_images.size() == 1 && getName() != ImageAtlasList::getDefaultFileName(), ("%s has only one image", name));
	for (auto const & entry : m_images)
		WARNING(entry.second.width == 0 || entry.second.height == 0, ("%s has entry %s with width or height set to 0", name, entry.first.getString()));
}

Rectangle2d const & ImageAtlas::findImage(CrcString const & imageId) const
{
	// The lookup uses the CRC alone, so two names with the same CRC share one rectangle, the later
	// one read.
	auto const found = m_uvRectangles.find(imageId.getCrc());
	return found != m_uvRectangles.end() ? found->second : cms_atlasWholeTexture;
}

std::shared_ptr<Texture> const & ImageAtlas::getTexture() const
{
	return m_texture;
}

ImageAtlas::Images const & ImageAtlas::getImages() const
{
	return m_images;
}

ImageAtlas::ImageNames const & ImageAtlas::getImageNames() const
{
	return m_imageNames;
}

int32 ImageAtlas::getTextureFormat() const
{
	return m_textureFormat;
}
