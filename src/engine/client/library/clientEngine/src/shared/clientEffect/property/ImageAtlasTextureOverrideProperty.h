#ifndef INCLUDED_ImageAtlasTextureOverrideProperty_H
#define INCLUDED_ImageAtlasTextureOverrideProperty_H

#include "shared/property/Property.h"

#include <memory>

class ImageAtlasTextureOverridePropertyTemplate;

// Applies its template's image-atlas overrides to its object's appearance each time the
// object enters the world; the client applies them again only at the next entry, not when the
// appearance changes. Bound textures stay when it goes.
class ImageAtlasTextureOverrideProperty : public Property
{
public:
	// The CRC-32C of "ImageAtlasTextureOverrideProperty".
	static uint32 getClassPropertyId();

	ImageAtlasTextureOverrideProperty(Object & owner, std::shared_ptr<ImageAtlasTextureOverridePropertyTemplate const> const & propertyTemplate);
	~ImageAtlasTextureOverrideProperty() override;

	uint32 getPropertyId() const override;
	char const * getPropertyName() const override;
	bool isPropertyId(uint32 propertyId) const override;
	bool needsAlter() const override;
	void addedToWorld() override;

	// Without an appearance, nothing.
	void applyOverrides();

private:
	std::shared_ptr<ImageAtlasTextureOverridePropertyTemplate const> const m_template;
};

#endif
