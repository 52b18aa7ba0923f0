#ifndef INCLUDED_GenericFactory_H
#define INCLUDED_GenericFactory_H

#include "shared/core/ErrorReporter.h"
#include "shared/data/Tag.h"

#include <map>
#include <memory>

// Makes default products of a tagged family, for editors that create a kind by its tag or
// name before filling it in. The data-file counterpart is DataFileFactory.
template <typename T>
class GenericFactory
{
public:
	typedef std::shared_ptr<T> (*CreateFunction)();

	// The name (a literal, not copied) appears in messages.
	GenericFactory(char const * name, bool reportUnknownTags);
	GenericFactory(GenericFactory const &) = delete;
	GenericFactory & operator=(GenericFactory const &) = delete;

	void bind(Tag tag, CreateFunction createFunction);
	void unbind(Tag tag);
	bool isBound(Tag tag) const;
	// Empty for an unbound tag, which is fatal when the factory reports unknown tags.
	std::shared_ptr<T> create(Tag tag) const;

private:
	char const * const m_name;
	bool const m_reportUnknownTags;
	std::map<Tag, CreateFunction> m_bindings;
};

template <typename T>
GenericFactory<T>::GenericFactory(char const * const name, bool const reportUnknownTags) :
	m_name(name),
	m_reportUnknownTags(reportUnknownTags),
	m_bindings()
{
}

template <typename T>
void GenericFactory<T>::bind(Tag const tag, CreateFunction const createFunction)
{
	FATAL(!createFunction, ("createFunction is null"));
	FATAL(m_bindings.find(tag) != m_bindings.end(), ("%s: Tag %s is already bound", m_name, TagString(tag).c_str()));
	m_bindings.emplace(tag, createFunction);
}

template <typename T>
void GenericFactory<T>::unbind(Tag const tag)
{
	auto const binding = m_bindings.find(tag);
	FATAL(binding == m_bindings.end(), ("%s: Tag %s is not bound", m_name, TagString(tag).c_str()));
	m_bindings.erase(binding);
}

template <typename T>
bool GenericFactory<T>::isBound(Tag const tag) const
{
	return m_bindings.find(tag) != m_bindings.end();
}

template <typename T>
std::shared_ptr<T> GenericFactory<T>::create(Tag const tag) const
{
	auto const binding = m_bindings.find(tag);
	if (binding != m_bindings.end())
		return binding->second();

	FATAL(m_reportUnknownTags, ("%s: unknown tag binding %s", m_name, TagString(tag).c_str()));
	return std::shared_ptr<T>();
}

#endif
