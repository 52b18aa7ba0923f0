#ifndef INCLUDED_ForceCompleteMissionObjectAction_H
#define INCLUDED_ForceCompleteMissionObjectAction_H

#include "shared/objectAction/FileNameObjectAction.h"
#include "shared/objectAction/GameObjectAction.h"

// Completes a mission, named by its template's file name, whatever its progress. The zone
// server acts on it; performing does nothing in the client, and the name is not checked. It
// describes itself by its class name alone.
//
//   FORM "FCMO" > FORM "0000" > CHUNK "DATA": string "MissionTemplate"
class ForceCompleteMissionObjectAction : public GameObjectAction<ForceCompleteMissionObjectAction, FileNameObjectAction>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

	std::string describe() const override;
	void validate(CrcString const & ownerName, void * context) const override;

private:
	Layout getLayout() const override;
	char const * getKey() const override;
	char const * getDialogTitle() const override;
	char const * getDirectory() const override;
};

#endif
