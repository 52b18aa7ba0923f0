#ifndef INCLUDED_PixelShader_H
#define INCLUDED_PixelShader_H

#include "shared/resource/FileResource.h"

#include <memory>

class TextureSamplerConstants;

// The pixel stage of a shader pass, fetched by file name through PixelShaderList; the kind
// is chosen by the tag of the file's first form ("PSFF" for the fixed-function pipeline).
// Its sampler constants say which texture tag each texture unit samples.
class PixelShader : public FileResource
{
public:
	explicit PixelShader(CrcString const & fileName);
	~PixelShader() override;

	// Empty until the kind has read its file.
	std::shared_ptr<TextureSamplerConstants const> const & getTextureSamplerConstants() const { return m_textureSamplerConstants; }

	// Room for programmable kinds; the fixed-function kind does nothing and nothing calls it.
	virtual void prepare() const = 0;

protected:
	std::shared_ptr<TextureSamplerConstants const> m_textureSamplerConstants;
};

#endif
