#ifndef INCLUDED_StaticTextureTemplate_H
#define INCLUDED_StaticTextureTemplate_H

#include "shared/graphics/Graphics.h"
#include "shared/graphics/TextureTemplate.h"

class File;
class TextureSamplerConstant;
struct FileContents;

// A texture whose texels are loaded once from a file: the renderer decodes the file's bytes
// into its static texture data, which every texture of the template shares. Without a
// renderer, or when the file cannot be read, there is no data and the textures answer not
// loaded, 0 x 0 and size 0, and bind nothing. The file kinds derive from it (DDS and PVR
// files, the font atlas).
class StaticTextureTemplate : public TextureTemplate
{
public:
	explicit StaticTextureTemplate(CrcString const & fileName);
	~StaticTextureTemplate() override;

	// A new StaticTexture of this template.
	std::shared_ptr<Texture> createTexture() const override;

	// What StaticTexture answers, from the texture data.
	bool isLoaded() const;
	int getWidth() const;
	int getHeight() const;
	void apply(TextureSamplerConstant const & sampler) const;
	// The bytes the data counts: the length of the file it was made from.
	int getMemorySize() const;

protected:
	// Opens the file by the template's name or else by the name of the file it was read from
	// (a default file read in place of a missing one), warning for each that fails; empty when
	// neither opens and failure is allowed, fatal when it is not.
	std::shared_ptr<File> openFile(bool allowFailure) const;
	// The renderer's data made from the whole file (none without a renderer).
	void createTextureData(FileContents const & contents);

private:
	std::shared_ptr<Graphics::StaticTextureData> m_textureData;
};

#endif
