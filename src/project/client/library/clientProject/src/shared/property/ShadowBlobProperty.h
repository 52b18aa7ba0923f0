#ifndef INCLUDED_ShadowBlobProperty_H
#define INCLUDED_ShadowBlobProperty_H

#include "shared/event/Event.h"
#include "shared/property/Property.h"

#include <memory>

class ShadowBlobPropertyTemplate;

// The blob an object casts: two floats, half width then half depth. An object that casts
// none answers the asker's default, whose half width is 0.
struct GetShadowBlobQuery
{
	static QueryType<float const *> const & get();
	static float const * ask(EventContextOwner & object, float const * defaultAnswer);
};

// Made from a ShadowBlobPropertyTemplate: answers "GetShadowBlobQuery" on its owner with the
// template's size while it lives.
class ShadowBlobProperty : public Property
{
public:
	// The CRC-32C of "ShadowBlobProperty".
	static uint32 getPropertyClassId();

	ShadowBlobProperty(Object & owner, std::shared_ptr<ShadowBlobPropertyTemplate const> const & propertyTemplate);
	~ShadowBlobProperty() override;

	uint32 getPropertyId() const override;
	char const * getPropertyName() const override;
	bool isPropertyId(uint32 propertyId) const override;
	bool needsAlter() const override;

private:
	float const * answerShadowBlob();

	std::shared_ptr<ShadowBlobPropertyTemplate const> const m_template;
};

#endif
