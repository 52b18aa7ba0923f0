#ifndef INCLUDED_ImmunityProperty_H
#define INCLUDED_ImmunityProperty_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/property/Property.h"

#include <memory>

class ImmunityPropertyTemplate;
class Object;

// Answers "HasImmunityQuery" on its owner from its template's list; it has no state of its own
// and no baselines.
class ImmunityProperty : public Property
{
public:
	// The CRC-32C of "ImmunityProperty", under which Object::getProperty finds it.
	static uint32 getPropertyClassId();

	ImmunityProperty(Object & owner, std::shared_ptr<ImmunityPropertyTemplate const> const & propertyTemplate);
	~ImmunityProperty() override;

	uint32 getPropertyId() const override;
	char const * getPropertyName() const override;
	bool isPropertyId(uint32 propertyId) const override;
	bool needsAlter() const override;

private:
	bool hasImmunity(CrcString const & immunity);

	std::shared_ptr<ImmunityPropertyTemplate const> const m_template;
};

#endif
