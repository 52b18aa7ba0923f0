#ifndef INCLUDED_CastAbilityObjectAction_H
#define INCLUDED_CastAbilityObjectAction_H

#include "shared/objectAction/FileNameObjectAction.h"
#include "shared/objectAction/GameObjectAction.h"

// Casts an ability, named by its template's file name. The zone server casts it; performing
// does nothing here.
//
//   FORM "CAOA" > CHUNK "0000": string "AbilityTemplate"
class CastAbilityObjectAction : public GameObjectAction<CastAbilityObjectAction, FileNameObjectAction>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

	// Warns "Missing abilityTemplate %s" (name) when no file of the name exists.
	void validate(CrcString const & ownerName, void * context) const override;

private:
	char const * getKey() const override;
	char const * getDialogTitle() const override;
	char const * getDirectory() const override;
};

#endif
