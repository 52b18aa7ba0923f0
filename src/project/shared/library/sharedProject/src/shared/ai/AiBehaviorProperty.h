#ifndef INCLUDED_AiBehaviorProperty_H
#define INCLUDED_AiBehaviorProperty_H

#include "shared/ai/AiProperty.h"

class AiBehaviorPropertyTemplate;

// A graph-driven non-player character: what the AI property holds and answers, and whether
// the character is engaged, which the baselines carry when the template asks for it. Entering
// the world hands over the graph's allowed abilities, then the death ability; leaving takes
// them back in the same order. "SetCurrentHealthEvent" sets the current health unclamped.
class AiBehaviorProperty : public AiProperty
{
public:
	// The CRC-32C of "AiBehaviorProperty", under which Object::getProperty finds it.
	static uint32 getClassPropertyId();
	// The object's AI behaviour property; null when it has none.
	static AiBehaviorProperty * find(Object & object);

	AiBehaviorProperty(Object & owner, std::shared_ptr<AiBehaviorPropertyTemplate const> const & propertyTemplate);
	~AiBehaviorProperty() override;

	uint32 getPropertyId() const override;
	char const * getPropertyName() const override;
	bool isPropertyId(uint32 propertyId) const override;
	// The AI property's four values, then the engaged flag when the template sends it; a
	// block shorter than that changes nothing.
	void packBaselines(MessageWriter & writer) override;
	void unpackBaselines(MessageReader & reader) override;

	bool isEngaged() const;
	void setEngaged(bool engaged);

protected:
	std::vector<CrcString> getAbilityNames() const override;
	float getPrimaryAbilityRange() const override;

private:
	AiBehaviorPropertyTemplate const & getBehaviorTemplate() const;
	void handleSetCurrentHealth(float health);

	bool m_engaged;
};

#endif
