/*
 * Gives an object a blob-shadow size that others can ask for. As it is built, the property
 * subscribes its answerer to the shared "GetShadowBlobQuery" on its owner, and it unsubscribes as
 * it is destroyed. Each answer is a pointer to its template's two half extents. The template is
 * held by shared pointer, so the answered floats stay valid while the property lives.
 */
#include "shared/property/ShadowBlobProperty.h"

#include "shared/property/ShadowBlobPropertyTemplate.h"

#include "shared/core/Crc.h"
#include "shared/object/Object.h"

namespace ShadowBlobPropertyNamespace
{
	char const * const cs_shadowBlobPropertyName = "ShadowBlobProperty";
	uint32 const cs_shadowBlobPropertyId = Crc::calculate(cs_shadowBlobPropertyName);
}

using namespace ShadowBlobPropertyNamespace;

QueryType<float const *> const & GetShadowBlobQuery::get()
{
	// Made on first use and shared by every caller, so subscribers and askers meet on one query
	// object.
	static QueryType<float const *> const s_type("GetShadowBlobQuery");
	return s_type;
}

float const * GetShadowBlobQuery::ask(EventContextOwner & object, float const * const defaultAnswer)
{
	return get().ask(object, defaultAnswer);
}

// ======================================================================

uint32 ShadowBlobProperty::getPropertyClassId()
{
	return cs_shadowBlobPropertyId;
}

ShadowBlobProperty::ShadowBlobProperty(Object & owner, std::shared_ptr<ShadowBlobPropertyTemplate const> const & propertyTemplate) :
	Property(owner, propertyTemplate),
	m_template(propertyTemplate)
{
	GetShadowBlobQuery::get().subscribe(owner, this, &ShadowBlobProperty::answerShadowBlob);
}

ShadowBlobProperty::~ShadowBlobProperty()
{
	// Matches the constructor's subscription exactly: the same owner, this and handler.
	GetShadowBlobQuery::get().unsubscribe(getOwner(), this, &ShadowBlobProperty::answerShadowBlob);
}

uint32 ShadowBlobProperty::getPropertyId() const
{
	return cs_shadowBlobPropertyId;
}

char const * ShadowBlobProperty::getPropertyName() const
{
	return cs_shadowBlobPropertyName;
}

bool ShadowBlobProperty::isPropertyId(uint32 const propertyId) const
{
	return propertyId == cs_shadowBlobPropertyId;
}

bool ShadowBlobProperty::needsAlter() const
{
	// No per-frame work: each answer reads the template when it is asked.
	return false;
}

float const * ShadowBlobProperty::answerShadowBlob()
{
	// Points into the template's own array, so a reload of the template changes later answers
	// without a new property.
	return m_template->getHalfExtents();
}
