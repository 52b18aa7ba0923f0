#ifndef INCLUDED_Sample_H
#define INCLUDED_Sample_H

#include "shared/resource/FileResource.h"

// One sound file, shared through the sample list. The back end makes what plays from it; the
// null back end, the only one yet, makes nothing, so a sample is its file's name.
class Sample : public FileResource
{
public:
	explicit Sample(CrcString const & fileName);
	~Sample() override;
};

#endif
