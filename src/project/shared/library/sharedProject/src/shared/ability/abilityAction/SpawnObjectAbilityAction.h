#ifndef INCLUDED_SpawnObjectAbilityAction_H
#define INCLUDED_SpawnObjectAbilityAction_H

#include "shared/ability/abilityAction/AbilityAction.h"

#include "shared/core/Types.h"
#include "shared/math/Vector.h"

#include <memory>

class SpawnDataTemplate;

// Spawns objects ("SOAA"): how many of a spawn description, at an offset, in a ring between an
// inner and an outer radius. The zone server spawns.
//
//   FORM "SOAA" > FORM "0001" > FORM "SPDT": the spawn data
//                             > CHUNK "DATA": int32 "Number to Spawn", the offset as three
//                                             floats "Spawn Offset.x", ".y", ".z", float "Inner
//                                             Radius", float "Outer Radius"
//   "0000": the DATA chunk holds the number alone.
class SpawnObjectAbilityAction : public AbilityAction
{
public:
	static Tag const cms_tag;
	static char const * const cms_className;

	// Registers "SOAA" with the AbilityActionFactory; its unregistering goes on the ExitChain.
	static void install();

	SpawnObjectAbilityAction();
	explicit SpawnObjectAbilityAction(DataFileReadInterface & reader);
	~SpawnObjectAbilityAction() override;

	Tag getTag() const override;
	char const * getName() const override;
	void write(DataFileWriteInterface & writer) const override;
	// The spawn data becomes new, decoded from the form whatever it holds; the offset's y has
	// no field and keeps its value.
	void decodeData(DataEncoder const & encoder) override;
	void encodeData(DataEncoder & encoder) const override;
	void perform(Object & caster, Object & target) const override;
	void validate(CrcString const & ownerName) const override;

	SpawnDataTemplate const & getSpawnData() const { return *m_spawnData; }
	int32 getNumberToSpawn() const { return m_numberToSpawn; }
	Vector const & getSpawnOffset() const { return m_spawnOffset; }
	float getInnerRadius() const { return m_innerRadius; }
	float getOuterRadius() const { return m_outerRadius; }

private:
	void readVersion(DataFileReadInterface & reader, Tag version);

	std::shared_ptr<SpawnDataTemplate> m_spawnData;
	int32 m_numberToSpawn = 1;
	Vector m_spawnOffset;
	float m_innerRadius = 0.0f;
	float m_outerRadius = 0.0f;
};

#endif
