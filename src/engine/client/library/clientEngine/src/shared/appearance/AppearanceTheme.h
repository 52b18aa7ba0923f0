#ifndef INCLUDED_AppearanceTheme_H
#define INCLUDED_AppearanceTheme_H

#include "shared/core/CrcString.h"
#include "shared/data/Tag.h"
#include "shared/math/PackedArgb.h"
#include "shared/math/Rectangle2d.h"
#include "shared/resource/FileResource.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class DataFileReadInterface;
class ImageAtlas;
class Shader;
class ShaderPrimitive;
class ShaderTemplate;
class Texture;

// A re-skin of appearances without new meshes: per shader template, a tint (a colour, or a
// name of the colour table) and per texture tag a replacement texture or an image of an image
// atlas. Themes change nothing by themselves; they are applied to shaders and primitives.
//
//   FORM "ATHM" > FORM "0000" > CHUNK "SHAD" per shader: string shader template, uint8 colour
//   type, uint32 hue, string colour name, then per override: string tag (four characters),
//   uint8 texture type, string file and, for an atlas image, string image name
//
// Reading adds to the entries: a second "SHAD" of one shader updates the same entry. Every
// file an override names is fetched once and held, so applying finds it cached.
class AppearanceTheme : public FileResource
{
public:
	enum ColorType
	{
		CT_rgb = 0,
		CT_colorTable = 1
	};

	enum TextureType
	{
		TT_imageAtlas = 0,
		TT_texture = 1
	};

	struct TextureOverride
	{
		int textureType = TT_imageAtlas;
		std::string fileName;
		std::string imageName;
	};

	typedef std::map<Tag, TextureOverride> TextureOverrides;

	struct ShaderEntry
	{
		int colorType = CT_colorTable;
		PackedArgb hueColor = PackedArgb(0xffffffffu);
		CrcString colorName;
		TextureOverrides textureOverrides;
	};

	typedef std::map<CrcString, ShaderEntry> ShaderEntries;

	// What applying an entry fetched, each file once, for those that keep it.
	struct Fetched
	{
		std::vector<std::pair<CrcString, std::shared_ptr<ImageAtlas const>>> imageAtlases;
		std::vector<std::pair<CrcString, std::shared_ptr<Texture>>> textures;
	};

	explicit AppearanceTheme(CrcString const & fileName);
	~AppearanceTheme() override;

	// Reads the file over the entries: the requested name when that file exists (a patch may
	// have brought it), else the file it was read from.
	void reload() override;
	void validate() const override;
	void save(DataFileWriteInterface & writer) const override;
	// The editor's fields: the list "ShaderTemplates", an element per entry with its colour
	// and, per texture tag of its shader template, a sub-encoder named by the tag. Decoding
	// rebuilds the entries; a colour or texture type that changed starts that part afresh.
	void encodeData(DataEncoder & encoder) const override;
	void decodeData(DataEncoder const & encoder) override;

	bool hasShader(CrcString const & shaderTemplateName) const;
	ShaderEntries const & getShaderEntries() const;
	int getNumberOfPreloadedImageAtlases() const;
	int getNumberOfPreloadedTextures() const;

	// The entry of the template's file name, if any, applied to the shader: the tint into the
	// colour, the overrides onto the shader, the last atlas image's rectangle into the rectangle.
	void apply(ShaderTemplate const & shaderTemplate, Shader & shader, PackedArgb & color, Rectangle2d & textureRectangle) const;
	// Every primitive then receives setColorAndTextureRectangle: opaque white and the whole
	// texture when the theme has nothing for it.
	void apply(ShaderPrimitive & primitive) const;

	// What themes and customizable meshes share: the fields of a "SHAD" chunk from its colour
	// type to its end into an entry (overrides of a known tag overwritten, new ones added).
	static void readShaderEntryFields(DataFileReadInterface & reader, ShaderEntry & entry);
	static void writeShaderEntryFields(DataFileWriteInterface & writer, ShaderEntry const & entry);
	// The tint of the entry; the colour table's empty row for a name it lacks.
	static PackedArgb getEntryColor(ShaderEntry const & entry);
	// Makes a shader with texture tags modifiable and sets the overrides it has tags for.
	static void applyShaderEntry(ShaderEntry const & entry, Shader & shader, PackedArgb & color, Rectangle2d & textureRectangle, Fetched * fetched);

private:
	void read(DataFileReadInterface & reader);
	void preload();

	ShaderEntries m_shaderEntries;
	Fetched m_preloaded;
};

#endif
