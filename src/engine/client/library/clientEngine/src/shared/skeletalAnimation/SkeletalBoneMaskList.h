#ifndef INCLUDED_SkeletalBoneMaskList_H
#define INCLUDED_SkeletalBoneMaskList_H

#include <memory>

class CrcString;
class SkeletalBoneMask;

// Fetches bone masks (".msk") by file name, cached; a missing file gives the default,
// "skeletalmask/defaultskeletalbonemask.msk", under the asked name with a warning. The default file must
// exist. Fatal "not installed" before install.
class SkeletalBoneMaskList
{
public:
	static char const * const cms_defaultFileName;

	// The exit chain removes the list under its name.
	static void install();
	static CrcString const & getDefaultFileName();
	static std::shared_ptr<SkeletalBoneMask const> fetch(CrcString const & fileName);

private:
	static void remove();
};

#endif
