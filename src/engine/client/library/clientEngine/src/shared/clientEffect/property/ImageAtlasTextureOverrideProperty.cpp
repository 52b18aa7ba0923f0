/*
 * Applies its template's image-atlas overrides to the owner's appearance: addedToWorld calls
 * applyOverrides, which hands the current appearance to the template's apply. The template holds
 * the parsed overrides and is shared by every property it created. The property keeps no other
 * state.
 */
#include "shared/clientEffect/property/ImageAtlasTextureOverrideProperty.h"

#include "shared/clientEffect/property/ImageAtlasTextureOverridePropertyTemplate.h"

#include "shared/appearance/Appearance.h"
#include "shared/core/Crc.h"
#include "shared/object/Object.h"

namespace ImageAtlasTextureOverridePropertyNamespace
{
	char const * const cms_imageAtlasTextureOverridePropertyName = "ImageAtlasTextureOverrideProperty";
	// The property id is the CRC of the class name; getClassPropertyId, getPropertyId and
	// isPropertyId all use it.
	uint32 const cms_imageAtlasTextureOverridePropertyId = Crc::calculate(cms_imageAtlasTextureOverridePropertyName);
}

using namespace ImageAtlasTextureOverridePropertyNamespace;

uint32 ImageAtlasTextureOverrideProperty::getClassPropertyId()
{
	return cms_imageAtlasTextureOverridePropertyId;
}

ImageAtlasTextureOverrideProperty::ImageAtlasTextureOverrideProperty(Object & owner, std::shared_ptr<ImageAtlasTextureOverridePropertyTemplate const> const & propertyTemplate) :
	Property(owner, propertyTemplate),
	m_template(propertyTemplate)
{
}

ImageAtlasTextureOverrideProperty::~ImageAtlasTextureOverrideProperty() = default;

uint32 ImageAtlasTextureOverrideProperty::getPropertyId() const
{
	return cms_imageAtlasTextureOverridePropertyId;
}

char const * ImageAtlasTextureOverrideProperty::getPropertyName() const
{
	return cms_imageAtlasTextureOverridePropertyName;
}

bool ImageAtlasTextureOverrideProperty::isPropertyId(uint32 const propertyId) const
{
	return propertyId == cms_imageAtlasTextureOverridePropertyId;
}

bool ImageAtlasTextureOverrideProperty::needsAlter() const
{
	return false;
}

void ImageAtlasTextureOverrideProperty::addedToWorld()
{
	applyOverrides();
}

void ImageAtlasTextureOverrideProperty::applyOverrides()
{
	// Binding the result to a const reference keeps a returned temporary alive for the block. A
	// null appearance skips apply.
	if (std::shared_ptr<Appearance> const & appearance = getOwner().getAppearance())
		m_template->apply(*appearance);
}
