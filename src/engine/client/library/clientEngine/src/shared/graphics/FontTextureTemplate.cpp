#include "shared/graphics/FontTextureTemplate.h"

#include "shared/core/CrcString.h"
#include "shared/file/File.h"

#include <cstring>

FontTextureTemplate::FontTextureTemplate(std::vector<uint8> const & image) :
	StaticTextureTemplate(CrcString("font"))
{
	FileContents contents;
	contents.length = static_cast<int32>(image.size());
	contents.data = std::shared_ptr<uint8[]>(new uint8[image.size()]);
	memcpy(contents.data.get(), image.data(), image.size());
	createTextureData(contents);
}

FontTextureTemplate::~FontTextureTemplate() = default;

void FontTextureTemplate::reload()
{
	// The image lives only while the font list builds it; the next run makes a new atlas.
}
