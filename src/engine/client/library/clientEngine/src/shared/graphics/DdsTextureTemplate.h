#ifndef INCLUDED_DdsTextureTemplate_H
#define INCLUDED_DdsTextureTemplate_H

#include "shared/graphics/StaticTextureTemplate.h"

// Textures of DirectDraw Surface files, extension "dds", default file
// "texture/defaulttexture.dds". A file that cannot be opened leaves the template as it was
// (without data when new); a file of 0 bytes ends the program.
class DdsTextureTemplate : public StaticTextureTemplate
{
public:
	static CrcString const & getDefaultFileName();
	// Registers the extension; the exit chain unregisters it.
	static void install();

	// Loads the file at once.
	explicit DdsTextureTemplate(CrcString const & fileName);

	void reload() override;

private:
	static std::shared_ptr<TextureTemplate> create(CrcString const & fileName);
	static void remove();
};

#endif
