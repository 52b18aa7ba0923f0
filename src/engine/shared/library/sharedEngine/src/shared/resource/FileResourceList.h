#ifndef INCLUDED_FileResourceList_H
#define INCLUDED_FileResourceList_H

#include "shared/resource/CachingResourceList.h"
#include "shared/resource/FileResource.h"

#include <memory>
#include <type_traits>

// A resource list whose kind loads itself: a new T is constructed from the file name.
// T derives from FileResource and has a public constructor (CrcString const & fileName)
// that reads the file.
//
//   ms_list = new FileResourceList<DataTable>("DataTableList", CrcString(), false);   (install)
//   std::shared_ptr<DataTable const> const table = ms_list->fetch(CrcString("system/x.tab"));
//   delete ms_list;                                                                (remove)
//
// A kind's install makes its list and its remove, on the ExitChain, destroys it. Hold the
// list in a plain pointer: a list left for static destruction would unregister its debug
// flags from a registry that may already be gone.
//
// fetch never returns an empty pointer: a missing file gives the default file's resource
// under the requested name (with a warning), and is fatal when the list has no default.
template <typename T>
class FileResourceList : public CachingResourceList
{
public:
	typedef T ResourceType;

	// Configuration section "SharedEngine/FileResourceList".
	FileResourceList(char const * name, CrcString const & defaultFileName, bool warnWhenNoDefault);

	std::shared_ptr<T const> fetch(CrcString const & name);
};

template <typename T>
FileResourceList<T>::FileResourceList(char const * const name, CrcString const & defaultFileName, bool const warnWhenNoDefault) :
	CachingResourceList(name, "SharedEngine/FileResourceList", defaultFileName, warnWhenNoDefault)
{
	static_assert(std::is_base_of_v<FileResource, T>, "a FileResourceList holds FileResources");
}

template <typename T>
std::shared_ptr<T const> FileResourceList<T>::fetch(CrcString const & name)
{
	return fetchResource<T>(name, true, [this, &name](CrcString const & fileName) {
		CreationScope const scope(*this, name);
		return std::make_shared<T>(fileName);
	});
}

#endif
