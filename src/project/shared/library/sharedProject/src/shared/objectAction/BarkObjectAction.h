#ifndef INCLUDED_BarkObjectAction_H
#define INCLUDED_BarkObjectAction_H

#include "shared/objectAction/FileResourceObjectAction.h"
#include "shared/objectAction/GameObjectAction.h"

// Plays a bark, a line an object says; the zone server tells the client when. The editor's file chooser is
// "Select Bark" in "bark".
//
//   FORM "BAOA" > CHUNK "0000": string
class BarkObjectAction : public GameObjectAction<BarkObjectAction, FileResourceObjectAction>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

private:
	char const * getKey() const override;
	char const * getDialogTitle() const override;
	char const * getDirectory() const override;
};

#endif
