#ifndef INCLUDED_PvrTextureTemplate_H
#define INCLUDED_PvrTextureTemplate_H

#include "shared/graphics/StaticTextureTemplate.h"

// Textures of legacy PowerVR files, extension "pvr", default file
// "texture/defaulttexture.pvr". A file that cannot be opened ends the program; one read in
// place of a missing file is read again by its own name when the template reloads.
class PvrTextureTemplate : public StaticTextureTemplate
{
public:
	static CrcString const & getDefaultFileName();
	// Registers the extension; the exit chain unregisters it.
	static void install();

	// Loads the file at once.
	explicit PvrTextureTemplate(CrcString const & fileName);

	void reload() override;

private:
	static std::shared_ptr<TextureTemplate> create(CrcString const & fileName);
	static void remove();
};

#endif
