#ifndef INCLUDED_GenericFactory_H
#define INCLUDED_GenericFactory_H

#include "shared/core/ErrorReporter.h"
#include "shared/data/Tag.h"

#include <map>
#include <memory>

// Tag to default-create function: how editors make a data-driven kind without data.
template <typename T>
class GenericFactory
{
public:
	typedef std::shared_ptr<T> (*CreateFunction)();

	GenericFactory(char const * name, bool reportUnknownTags) : m_name(name), m_reportUnknownTags(reportUnknownTags), m_bindings() {}

	char const * getName() const { return m_name; }

	void bind(Tag const tag, CreateFunction const function)
	{
		FATAL(m_bindings.find(tag) != m_bindings.end(), ("%s: Tag %s is already bound", m_name, TagString(tag).c_str()));
		m_bindings.emplace(tag, function);
	}

	void unbind(Tag const tag)
	{
		auto const binding = m_bindings.find(tag);
		FATAL(binding == m_bindings.end(), ("%s: Tag %s is not bound", m_name, TagString(tag).c_str()));
		m_bindings.erase(binding);
	}

	bool isBound(Tag const tag) const
	{
		return m_bindings.find(tag) != m_bindings.end();
	}

	std::shared_ptr<T> create(Tag const tag) const
	{
		auto const binding = m_bindings.find(tag);
		if (binding == m_bindings.end())
		{
			FATAL(m_reportUnknownTags, ("%s: unknown tag binding %s", m_name, TagString(tag).c_str()));
			return std::shared_ptr<T>();
		}
		return binding->second ? binding->second() : std::shared_ptr<T>();
	}

private:
	char const * const m_name;
	bool const m_reportUnknownTags;
	std::map<Tag, CreateFunction> m_bindings;
};

#endif
