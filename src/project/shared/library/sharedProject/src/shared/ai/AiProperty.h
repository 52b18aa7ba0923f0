#ifndef INCLUDED_AiProperty_H
#define INCLUDED_AiProperty_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/property/Property.h"

#include <memory>
#include <vector>

class AiPropertyTemplate;

// A non-player character's level, health and invulnerability as the server sends them in the
// baselines and health events, answering the health, level, invulnerability and ability-range
// queries on its owner. Entering the world hands the template's abilities to the owner's
// ability handling; leaving takes them back, in the same order.
//
// The hooks do nothing here: onHealthDamage is called after damage was applied, onManaDamage
// for mana damage the character could take, onInvulnerableChanged after the change.
class AiProperty : public Property
{
public:
	// The CRC-32C of "AiProperty", under which Object::getProperty finds it.
	static uint32 getClassPropertyId();

	AiProperty(Object & owner, std::shared_ptr<AiPropertyTemplate const> const & propertyTemplate);
	~AiProperty() override;

	uint32 getPropertyId() const override;
	char const * getPropertyName() const override;
	bool isPropertyId(uint32 propertyId) const override;
	bool needsAlter() const override;
	// Fires "AddAbilityEvent" for each ability name.
	void addedToWorld() override;
	// Fires "RemoveAbilityEvent" for the same names.
	void removedFromWorld() override;
	// Level, current and maximum health, invulnerability. A block shorter than its fields
	// changes nothing (the reader warns).
	void packBaselines(MessageWriter & writer) override;
	void unpackBaselines(MessageReader & reader) override;

	uint32 getLevel() const;
	float getCurrentHealth() const;
	float getMaximumHealth() const;
	bool isInvulnerable() const;

protected:
	struct ForSubclass
	{
	};

	// The four values of the baselines, read before any is applied.
	struct Baselines
	{
		uint32 level = 0;
		float currentHealth = 0.0f;
		float maximumHealth = 0.0f;
		bool invulnerable = false;
	};

	// For the behaviour-graph property, whose template is its own.
	AiProperty(Object & owner, std::shared_ptr<PropertyTemplate const> const & propertyTemplate, ForSubclass);

	virtual void onHealthDamage(uint32 sourceId, float amount);
	virtual void onManaDamage(uint32 sourceId, float amount);
	virtual void onInvulnerableChanged(bool invulnerable);

	// The abilities handed over on entering the world, in order.
	virtual std::vector<CrcString> getAbilityNames() const;
	virtual float getPrimaryAbilityRange() const;

	static Baselines readBaselines(MessageReader & reader);
	void applyBaselines(Baselines const & baselines);

	void setCurrentHealth(float health);
	// The server's level update: the health is both the current and the maximum.
	void setLevelAndHealth(uint32 level, float health);

private:
	void subscribeAll(bool subscribe);

	void handleApplyHealthDamage(float amount, uint32 sourceId);
	void handleApplyHealthHeal(float amount);
	void handleApplyManaDamage(float amount, uint32 sourceId);
	void handleSetInvulnerable(bool invulnerable);

	float answerCurrentHealth();
	float answerHealthRatio();
	int32 answerLevel();
	float answerMaximumHealth();
	float answerPrimaryAbilityRange();
	bool answerIsInvulnerable();

	uint32 m_level;
	float m_currentHealth;
	float m_maximumHealth;
	bool m_invulnerable;
};

#endif
