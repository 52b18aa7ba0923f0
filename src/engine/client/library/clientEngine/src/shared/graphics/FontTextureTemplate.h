#ifndef INCLUDED_FontTextureTemplate_H
#define INCLUDED_FontTextureTemplate_H

#include "shared/graphics/StaticTextureTemplate.h"

#include <vector>

// The glyph atlas that every font shares, named "font": its texture data is made from the
// 8-bit alpha DDS image the font list builds in memory, decoded by the renderer's DDS loader
// as a file would be. Every InitializeChain run builds a new one; there is no file to reload.
class FontTextureTemplate : public StaticTextureTemplate
{
public:
	explicit FontTextureTemplate(std::vector<uint8> const & image);
	~FontTextureTemplate() override;

	void reload() override;
};

#endif
