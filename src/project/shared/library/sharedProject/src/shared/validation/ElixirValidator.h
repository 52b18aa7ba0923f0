#ifndef INCLUDED_ElixirValidator_H
#define INCLUDED_ElixirValidator_H

#include "shared/objectAction/ObjectAction.h"

class CrcString;

// Checks the actions an ability effect performs when it is added and when it is removed:
// every multiplier or chance it adds must be taken away again with the same value, and the
// other way round. Only actions that answer the multiplier hooks take part; each is named in
// the warnings by its description.
class ElixirValidator
{
public:
	// Warns, with the effect's name first:
	// - "%s: '%s' is being added, but it's a remove modifier" for a removing armor, damage,
	//   experience, loot reroll or speed action among the added ones, and "%s: '%s' is being
	//   removed, but it's a add modifier" for an adding one among the removed;
	// - "%s: '%s' is being %s, but the opposite wasn't %s" for each action of one list that
	//   finds no action of the opposite kind and the very same value in the other list (each
	//   partner answers once), first for the removed actions, then for the added ones.
	static void validate(CrcString const & name, ObjectAction::List const & added, ObjectAction::List const & removed);
};

#endif
