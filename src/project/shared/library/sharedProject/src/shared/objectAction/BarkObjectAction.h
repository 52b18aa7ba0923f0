#ifndef INCLUDED_BarkObjectAction_H
#define INCLUDED_BarkObjectAction_H

#include "shared/objectAction/FileNameObjectAction.h"
#include "shared/objectAction/GameObjectAction.h"

// Plays a bark, a line an object says; the zone server tells the client when. The file name is written unnamed:
//
//   FORM "BAOA" > CHUNK "0000": string
class BarkObjectAction : public GameObjectAction<BarkObjectAction, FileNameObjectAction>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

	// A file name without a file, the empty one included, is reported through the file
	// resource validator.
	void validate(CrcString const & ownerName, void * context) const override;

private:
	char const * getKey() const override;
	char const * getValueName() const override;
	char const * getDialogTitle() const override;
	char const * getDirectory() const override;
};

#endif
