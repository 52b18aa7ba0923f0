#ifndef INCLUDED_CutsceneObjectAction_H
#define INCLUDED_CutsceneObjectAction_H

#include "shared/objectAction/FileResourceObjectAction.h"
#include "shared/objectAction/GameObjectAction.h"

// Plays a cutscene; the zone server tells the client when. The editor's file chooser is
// "Select Cutscene" in "cutscene".
//
//   FORM "CUOA" > CHUNK "0000": string
class CutsceneObjectAction : public GameObjectAction<CutsceneObjectAction, FileResourceObjectAction>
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
