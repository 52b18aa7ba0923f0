/*
 * Keeps an object's appearance carrying its template's texture overrides. The property applies
 * them once when the object enters the world. Its constructor subscribes the same applyOverrides
 * to the template's file-change event and to the owner's appearance-modified event, and the
 * destructor unsubscribes both. Every path ends in the template's apply on whatever appearance the
 * owner has at that moment.
 */
#include "shared/clientEffect/property/TextureOverrideProperty.h"

#include "shared/clientEffect/property/TextureOverridePropertyTemplate.h"

#include "shared/appearance/Appearance.h"
#include "shared/appearance/StateAppearance.h"
#include "shared/core/Crc.h"
#include "shared/object/Object.h"

namespace TextureOverridePropertyNamespace
{
	char const * const cms_textureOverridePropertyName = "TextureOverrideProperty";
	// Computed once from the name at static initialization, so getClassPropertyId, getPropertyId
	// and isPropertyId all compare against the same value.
	uint32 const cms_textureOverridePropertyId = Crc::calculate(cms_textureOverridePropertyName);
}

using namespace TextureOverridePropertyNamespace;

uint32 TextureOverrideProperty::getClassPropertyId()
{
	return cms_textureOverridePropertyId;
}

TextureOverrideProperty::TextureOverrideProperty(Object & owner, std::shared_ptr<TextureOverridePropertyTemplate const> const & propertyTemplate) :
	Property(owner, propertyTemplate),
	m_template(propertyTemplate)
{
	// Keyed by the template's event context owner, so a change reported for that file resource
	// applies the overrides to this object again.
	FileResource::getChangedEvent().subscribe(m_template->getEventContextOwner(), this, &TextureOverrideProperty::applyOverrides);
	StateAppearance::getAppearanceModifiedEvent().subscribe(owner, this, &TextureOverrideProperty::applyOverrides);
}

TextureOverrideProperty::~TextureOverrideProperty()
{
	// Must mirror the constructor's two subscriptions exactly; otherwise either event could still
	// call applyOverrides on a destroyed property.
	FileResource::getChangedEvent().unsubscribe(m_template->getEventContextOwner(), this, &TextureOverrideProperty::applyOverrides);
	StateAppearance::getAppearanceModifiedEvent().unsubscribe(getOwner(), this, &TextureOverrideProperty::applyOverrides);
}

uint32 TextureOverrideProperty::getPropertyId() const
{
	return cms_textureOverridePropertyId;
}

char const * TextureOverrideProperty::getPropertyName() const
{
	return cms_textureOverridePropertyName;
}

bool TextureOverrideProperty::isPropertyId(uint32 const propertyId) const
{
	return propertyId == cms_textureOverridePropertyId;
}

bool TextureOverrideProperty::needsAlter() const
{
	// No per-frame work: every application comes from entering the world or from the two
	// subscribed events.
	return false;
}

void TextureOverrideProperty::addedToWorld()
{
	applyOverrides();
}

void TextureOverrideProperty::applyOverrides()
{
	if (std::shared_ptr<Appearance> const & appearance = getOwner().getAppearance())
		m_template->apply(*appearance);
}
