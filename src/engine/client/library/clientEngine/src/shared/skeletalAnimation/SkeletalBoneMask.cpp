/*
 * Reads a bone mask's names into a set at construction and answers membership by exact name. The
 * constructor loads the file only when the open succeeds, so a file that cannot be opened gives an
 * empty mask that contains no bone.
 */
#include "shared/skeletalAnimation/SkeletalBoneMask.h"

#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/Tag.h"

namespace SkeletalBoneMaskNamespace
{
	Tag const cms_boneMaskTag = makeTag("SKMK");
	Tag const cms_boneMaskVersion0000 = makeTag("0000");
	Tag const cms_boneMaskDataTag = makeTag("DATA");
}

using namespace SkeletalBoneMaskNamespace;

SkeletalBoneMask::SkeletalBoneMask(CrcString const & fileName) :
	FileResource(fileName),
	m_boneNames()
{
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(fileName, false, true);
	if (reader)
		load(*reader);
}

SkeletalBoneMask::~SkeletalBoneMask() = default;

bool SkeletalBoneMask::containsBone(CrcString const & boneName) const
{
	return m_boneNames.find(boneName) != m_boneNames.end();
}

int SkeletalBoneMask::getNumberOfBones() const
{
	return static_cast<int>(m_boneNames.size());
}

void SkeletalBoneMask::load(DataFileReadInterface & reader)
{
	reader.enterForm(cms_boneMaskTag);
	if (reader.getCurrentTag() != cms_boneMaskVersion0000)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(cms_boneMaskVersion0000);
	reader.enterChunk(cms_boneMaskDataTag);
	// An empty DATA chunk gives an empty mask.
	while (!reader.isAtEndOfChunk())
	{
		CrcString name;
		reader.readString(name);
		// A repeated name is stored only once, so getNumberOfBones counts distinct names.
		m_boneNames.insert(name);
	}
	reader.exitChunk();
	reader.exitForm();
	reader.exitForm();
}
