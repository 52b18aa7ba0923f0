#ifndef INCLUDED_SubEffectCompatibilityTable_H
#define INCLUDED_SubEffectCompatibilityTable_H

class CrcString;

// Which modifier kinds each sub-effect template kind may carry, by canonical class names.
// It only drives the warning of SubEffectTemplate::validate: a modifier it does not allow
// still loads and plays. The activate modifier is allowed on every kind. The table holds
// every kind of the client engine and the hide-equipment kind of the client game, whether
// or not they are bound.
class SubEffectCompatibilityTable
{
public:
	// After the template kinds are bound and before the modifier factory; the exit chain
	// empties it.
	static void install();
	static bool isAllowed(CrcString const & templateTypeName, CrcString const & modifierTypeName);

private:
	static void remove();
};

#endif
