#ifndef INCLUDED_GeometryList_H
#define INCLUDED_GeometryList_H

#include <memory>

class CrcString;
class MeshGeometry;

// Fetches mesh geometries (".geo") by file name, cached; a missing file gives the default,
// "geometry/defaultappearance.geo", with a warning. Fatal "not installed" before install.
class GeometryList
{
public:
	static char const * const cms_defaultFileName;

	// The default file must exist. The exit chain removes the list under its name.
	static void install();
	static std::shared_ptr<MeshGeometry const> fetch(CrcString const & fileName);

private:
	static void remove();
};

#endif
