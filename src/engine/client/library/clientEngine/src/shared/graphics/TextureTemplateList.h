#ifndef INCLUDED_TextureTemplateList_H
#define INCLUDED_TextureTemplateList_H

#include "shared/resource/FactoryFileResourceList.h"

#include <memory>

class CrcString;
class Texture;
class TextureTemplate;

// Finds the template of a texture file by the file name's extension: the text after its last
// full stop (the whole name when there is none), compared exactly, so "a.DDS" finds no kind.
// Each kind registers its extension with a create function and a default file, which must
// exist, and gets a resource list of its own; a missing file is read from the default file
// under the requested name, with a warning. The lists keep their templates only weakly.
//
//   std::shared_ptr<Texture> const texture = TextureTemplateList::fetchTexture(CrcString("texture/stone.dds"));
//   if (texture) ...      (empty when the extension names no kind)
class TextureTemplateList
{
public:
	typedef FactoryFileResourceList<TextureTemplate>::CreateFunction CreateFunction;

	// The initialize chain sets the default textures of "DIFF", "EMIS" and "MAIN" to
	// "texture/black.dds"; the exit chain empties the registry.
	static void install();

	// A second registration of an extension keeps the first.
	static void registerExtension(char const * extension, CreateFunction createFunction, CrcString const & defaultFileName);
	static void unregisterExtension(char const * extension);

	// Fatal "not installed" while no kind is registered; empty for an extension of no kind.
	static std::shared_ptr<TextureTemplate const> fetch(CrcString const & fileName);
	// A new texture of the file's template, or empty.
	static std::shared_ptr<Texture> fetchTexture(CrcString const & fileName);
	// A texture of "texture/defaulttexture.dds", where a texture is missing.
	static std::shared_ptr<Texture> fetchDefaultTexture();

private:
	static void initialize();
	static void remove();
};

#endif
