#ifndef INCLUDED_SkeletalMeshList_H
#define INCLUDED_SkeletalMeshList_H

#include <memory>

class CrcString;
class SkeletalMesh;

// Fetches skeletal meshes (".skm") by file name, cached; a missing file gives the default,
// "skeletalmesh/defaultskeletalmesh.skm", under the asked name with a warning. The default file must
// exist. Fatal "not installed" before install.
class SkeletalMeshList
{
public:
	static char const * const cms_defaultFileName;

	// The exit chain removes the list under its name.
	static void install();
	static CrcString const & getDefaultFileName();
	static std::shared_ptr<SkeletalMesh const> fetch(CrcString const & fileName);

private:
	static void remove();
};

#endif
