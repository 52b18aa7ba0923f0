#ifndef INCLUDED_SkeletalBoneMask_H
#define INCLUDED_SkeletalBoneMask_H

#include "shared/core/CrcString.h"
#include "shared/resource/FileResource.h"

#include <set>

class DataFileReadInterface;

// The bones an animation may move, from a ".msk" file fetched through SkeletalBoneMaskList:
//
//   FORM "SKMK" > FORM "0000" > CHUNK "DATA": bone names (strings) to the chunk's end
//
// Names are kept as written: skeletons lower-case theirs, so a name with capitals matches
// no bone.
class SkeletalBoneMask : public FileResource
{
public:
	// Reads the file by its name.
	explicit SkeletalBoneMask(CrcString const & fileName);
	~SkeletalBoneMask() override;

	bool containsBone(CrcString const & boneName) const;
	int getNumberOfBones() const;

private:
	void load(DataFileReadInterface & reader);

	std::set<CrcString> m_boneNames;
};

#endif
