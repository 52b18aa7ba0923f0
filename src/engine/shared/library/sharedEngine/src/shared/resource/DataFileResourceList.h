#ifndef INCLUDED_DataFileResourceList_H
#define INCLUDED_DataFileResourceList_H

#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/Tag.h"
#include "shared/resource/CachingResourceList.h"
#include "shared/resource/FileResource.h"

#include <map>
#include <memory>
#include <type_traits>

// A resource list over a family of kinds stored as data files: the tag of a file's first
// form (the kind's form, such as "OBJT") picks the create function, which reads the rest.
//
//   ms_list = new DataFileResourceList<AppearanceTemplate>("AppearanceTemplateList", CrcString("appearance/default.apt"), true);
//   ms_list->assignBinding(makeTag("CMPA"), CompositeAppearanceTemplate::create);
//
// A create function receives the file name actually read and a reader positioned at the
// first form; it may return an empty pointer, which fetch passes on uncached.
template <typename T>
class DataFileResourceList : public CachingResourceList
{
public:
	typedef T ResourceType;
	typedef std::shared_ptr<T> (*CreateFunction)(CrcString const & fileName, DataFileReadInterface & reader);

	// Configuration section "SharedEngine/DataFileResourceList".
	DataFileResourceList(char const * name, CrcString const & defaultFileName, bool warnWhenNoDefault);

	void assignBinding(Tag tag, CreateFunction createFunction);
	void removeBinding(Tag tag);
	bool isBound(Tag tag) const;

	std::shared_ptr<T const> fetch(CrcString const & name);
	// A resource embedded in another file at the reader's position, made by its form's kind
	// under the reader's file name followed by " <embedded from>" and never cached: each
	// embedding holds its own.
	std::shared_ptr<T const> fetch(DataFileReadInterface & reader);

private:
	std::map<Tag, CreateFunction> m_bindings;
};

template <typename T>
DataFileResourceList<T>::DataFileResourceList(char const * const name, CrcString const & defaultFileName, bool const warnWhenNoDefault) :
	CachingResourceList(name, "SharedEngine/DataFileResourceList", defaultFileName, warnWhenNoDefault),
	m_bindings()
{
	static_assert(std::is_base_of_v<FileResource, T>, "a DataFileResourceList holds FileResources");
}

template <typename T>
void DataFileResourceList<T>::assignBinding(Tag const tag, CreateFunction const createFunction)
{
	FATAL(!createFunction, ("createFunction is null"));
	FATAL(m_bindings.find(tag) != m_bindings.end(), ("%s: Tag %s is already bound", getName(), TagString(tag).c_str()));
	m_bindings.emplace(tag, createFunction);
}

template <typename T>
void DataFileResourceList<T>::removeBinding(Tag const tag)
{
	auto const binding = m_bindings.find(tag);
	FATAL(binding == m_bindings.end(), ("%s: Tag %s is not bound", getName(), TagString(tag).c_str()));
	m_bindings.erase(binding);
}

template <typename T>
bool DataFileResourceList<T>::isBound(Tag const tag) const
{
	return m_bindings.find(tag) != m_bindings.end();
}

template <typename T>
std::shared_ptr<T const> DataFileResourceList<T>::fetch(CrcString const & name)
{
	return fetchResource<T>(name, true, [this, &name](CrcString const & fileName) {
		std::shared_ptr<DataFileReadInterface> const reader = openDataFile(fileName);
		Tag const tag = reader->getCurrentTag();
		auto const binding = m_bindings.find(tag);
		FATAL(binding == m_bindings.end(), ("%s: found file %s with unknown tag binding %s", getName(), fileName.getString(), TagString(tag).c_str()));

		CreationScope const scope(*this, name);
		return binding->second(fileName, *reader);
	});
}

template <typename T>
std::shared_ptr<T const> DataFileResourceList<T>::fetch(DataFileReadInterface & reader)
{
	Tag const tag = reader.getCurrentTag();
	auto const binding = m_bindings.find(tag);
	FATAL(binding == m_bindings.end(), ("%s: found file %s with unknown tag binding %s", getName(), reader.getFileName().getString(), TagString(tag).c_str()));
	return binding->second(CrcString(reader.getFileName().getStdString() + " <embedded from>"), reader);
}

#endif
