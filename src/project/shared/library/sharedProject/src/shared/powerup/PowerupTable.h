#ifndef INCLUDED_PowerupTable_H
#define INCLUDED_PowerupTable_H

#include "shared/core/CrcString.h"

#include <memory>

class ObjectTemplate;

// The power-ups, "system/powerup_table.xml": each one's name, the ability effect template it
// grants and the object template that shows it. The capture-the-flag flags are power-ups. The
// table loads with the project-initialize chain and holds every entry's effect template while
// it is loaded; until then, and after a reset until the next load, it holds none.
//
//   FORM "POWE" > FORM "0000" > CHUNK "DATA" per power-up: string name, string ability effect
//                                 file name, string object template file name (may be empty)
class PowerupTable
{
public:
	struct Powerup
	{
		CrcString m_name;
		CrcString m_abilityEffectTemplateName;
		// Empty when the entry names none.
		std::shared_ptr<ObjectTemplate const> m_objectTemplate;
	};

	static char const * const cms_fileName;

	// Puts load on the project-initialize chain, remove on the exit chain and reset on the
	// reset chain, each under "PowerupTable".
	static void install();
	// The first entry of that name in file order, else one with empty names and no template.
	static Powerup const & getPowerup(CrcString const & name);
	// Whether an entry names that ability effect template; false for an empty table.
	static bool isPowerupAbilityEffect(CrcString const & abilityEffectTemplateName);

private:
	static void remove();
	static void reset();
	// A missing file or another version is fatal.
	static void load();
};

#endif
