#ifndef INCLUDED_TextureOverrideProperty_H
#define INCLUDED_TextureOverrideProperty_H

#include "shared/property/Property.h"

#include <memory>

class TextureOverridePropertyTemplate;

// Applies its template's texture-file overrides to its object's appearance when the object
// enters the world, and again whenever the appearance changes ("AppearanceModifiedEvent" on
// the object) or the template is reloaded. Bound textures stay when it goes.
class TextureOverrideProperty : public Property
{
public:
	// The CRC-32C of "TextureOverrideProperty".
	static uint32 getClassPropertyId();

	TextureOverrideProperty(Object & owner, std::shared_ptr<TextureOverridePropertyTemplate const> const & propertyTemplate);
	~TextureOverrideProperty() override;

	uint32 getPropertyId() const override;
	char const * getPropertyName() const override;
	bool isPropertyId(uint32 propertyId) const override;
	bool needsAlter() const override;
	void addedToWorld() override;

	// Without an appearance, nothing.
	void applyOverrides();

private:
	std::shared_ptr<TextureOverridePropertyTemplate const> const m_template;
};

#endif
