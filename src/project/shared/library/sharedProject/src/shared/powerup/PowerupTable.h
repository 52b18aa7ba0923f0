#ifndef INCLUDED_PowerupTable_H
#define INCLUDED_PowerupTable_H

class CrcString;

// The power-ups: rows of an object template and the ability effect template it grants. The
// rows are loaded with the power-up rules; until then the table holds none.
class PowerupTable
{
public:
	// Whether a row names that ability effect template; false for an empty table.
	static bool isPowerupAbilityEffect(CrcString const & abilityEffectTemplateName);
};

#endif
