#ifndef INCLUDED_TextureTemplate_H
#define INCLUDED_TextureTemplate_H

#include "shared/resource/FileResource.h"

#include <memory>

class Texture;

// The file resource behind a kind of texture. Which kind reads a file is decided by its
// extension (TextureTemplateList); each call of createTexture makes a new texture object.
class TextureTemplate : public FileResource
{
public:
	explicit TextureTemplate(CrcString const & fileName);
	~TextureTemplate() override;

	virtual std::shared_ptr<Texture> createTexture() const = 0;

protected:
	// This template as its most derived kind, from its own shared pointer.
	template <typename T>
	std::shared_ptr<T const> getSharedThis() const
	{
		return std::static_pointer_cast<T const>(shared_from_this());
	}
};

#endif
