#ifndef INCLUDED_DataFileFactory_H
#define INCLUDED_DataFileFactory_H

#include "shared/core/ConfigFile.h"
#include "shared/core/CrcString.h"
#include "shared/core/DebugFlags.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/Tag.h"
#include "shared/time/BlockTimer.h"

#include <map>
#include <memory>

// Creates objects of a polymorphic family from data files: a create function is bound to the
// tag of the form it reads, and create() dispatches on the reader's current tag.
template <typename T>
class DataFileFactory
{
public:
	typedef std::shared_ptr<T> (*CreateFunction)(DataFileReadInterface & reader);

	// The name (a literal, not copied) appears in messages and names the debug flag.
	DataFileFactory(char const * name, int reportUnknownTags);
	~DataFileFactory();
	DataFileFactory(DataFileFactory const &) = delete;
	DataFileFactory & operator=(DataFileFactory const &) = delete;

	void bind(Tag tag, CreateFunction createFunction);
	void unbind(Tag tag);
	bool isBound(Tag tag) const;
	// Empty when the form's tag is not bound; the form is then skipped.
	std::shared_ptr<T> create(DataFileReadInterface & reader) const;

private:
	char const * const m_name;
	int const m_reportUnknownTags;
	std::map<Tag, CreateFunction> m_bindings;
	bool m_logCreate;
};

template <typename T>
DataFileFactory<T>::DataFileFactory(char const * const name, int const reportUnknownTags) :
	m_name(name),
	m_reportUnknownTags(reportUnknownTags),
	m_bindings(),
	m_logCreate(ConfigFile::getKeyBool("SharedEngine/DataFileFactory", "logCreate", false))
{
	DebugFlags::registerFlag(m_logCreate, "SharedEngine/DataFileFactory/logCreate", m_name);
}

template <typename T>
DataFileFactory<T>::~DataFileFactory()
{
	DebugFlags::unregisterFlag(m_logCreate);
}

template <typename T>
void DataFileFactory<T>::bind(Tag const tag, CreateFunction const createFunction)
{
	FATAL(!createFunction, ("createFunction is null"));
	FATAL(m_bindings.find(tag) != m_bindings.end(), ("%s: Tag %s is already bound", m_name, TagString(tag).c_str()));
	m_bindings.emplace(tag, createFunction);
}

template <typename T>
void DataFileFactory<T>::unbind(Tag const tag)
{
	auto const binding = m_bindings.find(tag);
	FATAL(binding == m_bindings.end(), ("%s: Tag %s is not bound", m_name, TagString(tag).c_str()));
	m_bindings.erase(binding);
}

template <typename T>
bool DataFileFactory<T>::isBound(Tag const tag) const
{
	return m_bindings.find(tag) != m_bindings.end();
}

template <typename T>
std::shared_ptr<T> DataFileFactory<T>::create(DataFileReadInterface & reader) const
{
	Tag const tag = reader.getCurrentTag();
	auto const binding = m_bindings.find(tag);
	if (binding != m_bindings.end())
	{
		// Timed while the factory's logCreate flag is on.
		BlockTimer const timer(&m_logCreate, m_name);
		return binding->second(reader);
	}

	FATAL(m_reportUnknownTags != 0, ("%s: found file %s with unknown tag binding %s", m_name, reader.getFileName().getString(), TagString(tag).c_str()));
	reader.skipCurrentBlock();
	return std::shared_ptr<T>();
}

#endif
