#ifndef INCLUDED_FileResourceObjectAction_H
#define INCLUDED_FileResourceObjectAction_H

#include "shared/objectAction/FileNameObjectAction.h"

// The shape of the kinds that name a file the client plays (a bark, a cutscene): the file
// name is written unnamed, and a name without a file, the empty one included, is reported
// through the file resource validator.
//
//   FORM tag > CHUNK "0000": string
class FileResourceObjectAction : public FileNameObjectAction
{
public:
	void validate(CrcString const & ownerName, void * context) const override;

private:
	char const * getValueName() const override;
};

#endif
