#ifndef INCLUDED_FactoryFileResourceList_H
#define INCLUDED_FactoryFileResourceList_H

#include "shared/core/ErrorReporter.h"
#include "shared/resource/CachingResourceList.h"
#include "shared/resource/FileResource.h"

#include <memory>
#include <type_traits>

// A resource list with one create function that makes the resource from the file name
// (the function opens and reads the file itself, often through a tag factory of its own).
//
//   ms_list = new FactoryFileResourceList<ObjectTemplate>("ObjectTemplateList", ObjectTemplateList::create, CrcString(), false);
//
// The create function must always return a resource; an empty one is fatal.
template <typename T>
class FactoryFileResourceList : public CachingResourceList
{
public:
	typedef T ResourceType;
	typedef std::shared_ptr<T> (*CreateFunction)(CrcString const & fileName);

	// Configuration section "SharedEngine/FactoryFileResourceList".
	FactoryFileResourceList(char const * name, CreateFunction createFunction, CrcString const & defaultFileName, bool warnWhenNoDefault);

	std::shared_ptr<T const> fetch(CrcString const & name);

private:
	CreateFunction const m_createFunction;
};

template <typename T>
FactoryFileResourceList<T>::FactoryFileResourceList(char const * const name, CreateFunction const createFunction, CrcString const & defaultFileName, bool const warnWhenNoDefault) :
	CachingResourceList(name, "SharedEngine/FactoryFileResourceList", defaultFileName, warnWhenNoDefault),
	m_createFunction(createFunction)
{
	static_assert(std::is_base_of_v<FileResource, T>, "a FactoryFileResourceList holds FileResources");
	FATAL(!m_createFunction, ("createFunction is null"));
}

// Unlike the other two lists this one does not check that fetching is allowed.
template <typename T>
std::shared_ptr<T const> FactoryFileResourceList<T>::fetch(CrcString const & name)
{
	return fetchResource<T>(name, false, [this, &name](CrcString const & fileName) {
		std::shared_ptr<T> resource;
		{
			CreationScope const scope(*this, name);
			resource = m_createFunction(fileName);
		}
		FATAL(!resource, ("%s::fetch: the create function made no resource from %s", getName(), fileName.getString()));
		return resource;
	});
}

#endif
