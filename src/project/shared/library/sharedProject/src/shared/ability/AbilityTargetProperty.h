#ifndef INCLUDED_AbilityTargetProperty_H
#define INCLUDED_AbilityTargetProperty_H

#include "shared/core/Types.h"
#include "shared/property/Property.h"

#include <memory>

class AbilityTargetPropertyTemplate;
class Object;

// Whether an asker may target the owner with abilities ("IsTargetableByObjectQuery"). Two
// counts, one per target type, override the template at run time: positive allows, negative
// forbids, 0 leaves it to the template. "ChangeTargetabilityEvent" raises or lowers one (held
// only at the ends of int32), and the baselines replace both (two int32, friendly first). A count that is not 0
// decides even when the asker is the owner itself.
class AbilityTargetProperty : public Property
{
public:
	// The debug switch "debugReport" of "SharedProject/AbilityTargetProperty", which nothing
	// reads; the exit chain unregisters it.
	static void install();
	// The CRC-32C of "AbilityTargetProperty", under which Object::getProperty finds it.
	static uint32 getPropertyClassId();

	AbilityTargetProperty(Object & owner, std::shared_ptr<AbilityTargetPropertyTemplate const> const & propertyTemplate);
	~AbilityTargetProperty() override;

	uint32 getPropertyId() const override;
	char const * getPropertyName() const override;
	bool isPropertyId(uint32 propertyId) const override;
	bool needsAlter() const override;
	void packBaselines(MessageWriter & writer) override;
	// A block shorter than its fields changes nothing (the reader warns).
	void unpackBaselines(MessageReader & reader) override;

	int32 getFriendlyTargetability() const;
	int32 getEnemyTargetability() const;

	bool isTargetableByObject(Object const * asker, int32 targetType);

private:
	static void remove();
	void onChangeTargetability(int32 targetType, bool targetable);

	std::shared_ptr<AbilityTargetPropertyTemplate const> const m_template;
	int32 m_friendlyTargetability;
	int32 m_enemyTargetability;
};

#endif
