#ifndef INCLUDED_RemoveAbilityEffectObjectAction_H
#define INCLUDED_RemoveAbilityEffectObjectAction_H

#include "shared/objectAction/FileNameObjectAction.h"
#include "shared/objectAction/GameObjectAction.h"

// Removes the object's effect of an ability effect template, named by its file name:
// performing hands a non-empty name to the ability effect interface.
//
//   FORM "RAEO" > CHUNK "0000": string "AbilityEffectTemplate"
class RemoveAbilityEffectObjectAction : public GameObjectAction<RemoveAbilityEffectObjectAction, FileNameObjectAction>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

	void perform(Object & object) const override;
	// Warns "%s %s missing ability effect template %s" (owner, class name, name) when no file
	// of the name exists.
	void validate(CrcString const & ownerName, void * context) const override;

private:
	char const * getKey() const override;
	char const * getDialogTitle() const override;
	char const * getDirectory() const override;
};

#endif
