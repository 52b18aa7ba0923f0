/*
 * Keeps one process-wide cache of mesh geometries, made by install and deleted by remove, which
 * install places on the exit chain. fetch hands each request to that cache and is fatal before
 * install or after remove.
 */
#include "shared/graphics/GeometryList.h"

#include "shared/graphics/MeshGeometry.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/resource/FileResourceList.h"

namespace GeometryListNamespace
{
	char const * const cms_geometryListName = "GeometryList";

	// A plain pointer: only the exit chain ends the list.
	FileResourceList<MeshGeometry> * ms_geometryList = nullptr;
}

using namespace GeometryListNamespace;

char const * const GeometryList::cms_defaultFileName = "geometry/defaultappearance.geo";

void GeometryList::install()
{
	// A second install without a remove between is fatal, so each exit-chain entry matches one
	// list.
	FATAL(ms_geometryList, ("GeometryList::install: already installed"));
	ms_geometryList = new FileResourceList<MeshGeometry>(cms_geometryListName, CrcString(cms_defaultFileName), true);
	ExitChain::add(&GeometryList::remove, cms_geometryListName);
}

void GeometryList::remove()
{
	delete ms_geometryList;
	// Nulled so that a fetch after removal reports "not installed".
	ms_geometryList = nullptr;
}

std::shared_ptr<MeshGeometry const> GeometryList::fetch(CrcString const & fileName)
{
	FATAL(!ms_geometryList, ("not installed"));
	return ms_geometryList->fetch(fileName);
}
