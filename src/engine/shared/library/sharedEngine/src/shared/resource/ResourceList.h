#ifndef INCLUDED_ResourceList_H
#define INCLUDED_ResourceList_H

#include "shared/core/CrcString.h"

#include <string>

// A named list that turns file names into shared resources of one kind. Every list
// registers itself with the ResourceListManager for the life of the object. The three list
// templates (FileResourceList, DataFileResourceList, FactoryFileResourceList) share one
// fetch and differ only in how they create a resource.
class ResourceList
{
public:
	// Brackets the loading of one file, so that warnings raised while it loads (a nested
	// fetch of a missing file, say) can name the file whose loading caused them. Every
	// fetch pushes one; so must every loader that reads a data file on its own.
	//
	// The stack is bounded: a push beyond 256 nested loads is fatal. A push that names a
	// list is also a cycle check: the same name already being loaded by the same list means
	// the data refers back to itself, and the report names the chain of files.
	class AutoFetch
	{
	public:
		explicit AutoFetch(CrcString const & name, ResourceList const * list = nullptr);
		~AutoFetch() noexcept(false);
		AutoFetch(AutoFetch const &) = delete;
		AutoFetch & operator=(AutoFetch const &) = delete;

		// The innermost file being loaded, or "<null>" when none is.
		static CrcString const & getCurrentFileName();
		static int getDepth();
		static int getMaximumDepth();
		// The chain ("a -> b -> a") that loading the name through the list would close, or
		// empty: the same check without the report, for a loader that can go on without the
		// resource.
		static std::string describeCycle(CrcString const & name, ResourceList const * list);
	};

	static void install();
	// Lets lists load files that are not cached; once set it stays set.
	static void allowFetch();
	static bool isFetchAllowed();

	explicit ResourceList(char const * name);
	virtual ~ResourceList();
	ResourceList(ResourceList const &) = delete;
	ResourceList & operator=(ResourceList const &) = delete;

	char const * getName() const;

	virtual void debugReport() = 0;
	virtual void debugLog() = 0;
	virtual void releaseCachedResources() = 0;
	virtual void reloadAll() = 0;

private:
	static void remove();

	std::string const m_name;
};

#endif
