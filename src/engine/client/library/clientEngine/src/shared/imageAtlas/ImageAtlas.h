#ifndef INCLUDED_ImageAtlas_H
#define INCLUDED_ImageAtlas_H

#include "shared/core/CrcString.h"
#include "shared/math/Rectangle2d.h"
#include "shared/resource/FileResource.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class Texture;

// One texture holding many small pictures, and the ".iat" file that names each picture and
// gives its pixel rectangle. Only ImageAtlasList makes atlases.
class ImageAtlas : public FileResource
{
public:
	struct Image
	{
		// Read and kept; nothing here uses it.
		std::string text;
		int32 x = 0;
		int32 y = 0;
		int32 width = 0;
		int32 height = 0;
	};

	typedef std::map<CrcString, Image> Images;
	typedef std::vector<CrcString> ImageNames;

	explicit ImageAtlas(CrcString const & fileName);
	~ImageAtlas() override;

	void validate() const override;
	void reload() override;

	// The whole texture (0, 0, 1, 1) for an unknown id.
	Rectangle2d const & findImage(CrcString const & imageId) const;
	std::shared_ptr<Texture> const & getTexture() const;
	Images const & getImages() const;
	// Sorted by text; filled only when the process runs as a server.
	ImageNames const & getImageNames() const;
	int32 getTextureFormat() const;

	// "texture/" + the atlas's name without its extension + ".dds".
	static std::string getTextureFileName(std::string const & atlasFileName);

private:
	std::shared_ptr<Texture> m_texture;
	Images m_images;
	std::map<uint32, Rectangle2d> m_uvRectangles;
	int32 m_textureFormat;
	ImageNames m_imageNames;
};

#endif
