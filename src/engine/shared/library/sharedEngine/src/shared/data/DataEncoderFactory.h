#ifndef INCLUDED_DataEncoderFactory_H
#define INCLUDED_DataEncoderFactory_H

#include "shared/core/ErrorReporter.h"
#include "shared/data/Tag.h"

#include <map>
#include <memory>

class DataEncoder;

// Tag to create-from-encoder function: how an editor rebuilds a data-driven kind from its
// editing form.
template <typename T>
class DataEncoderFactory
{
public:
	typedef std::shared_ptr<T> (*CreateFunction)(DataEncoder const & encoder);

	// The name (a literal, not copied) appears in messages.
	DataEncoderFactory(char const * name, bool reportUnknownTags) : m_name(name), m_reportUnknownTags(reportUnknownTags), m_bindings() {}

	char const * getName() const { return m_name; }

	void bind(Tag const tag, CreateFunction const createFunction)
	{
		FATAL(!createFunction, ("createFunction is null"));
		FATAL(m_bindings.find(tag) != m_bindings.end(), ("%s: Tag %s is already bound", m_name, TagString(tag).c_str()));
		m_bindings.emplace(tag, createFunction);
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

	// Empty for a tag that is not bound, unless the factory reports unknown tags (fatal).
	std::shared_ptr<T> create(Tag const tag, DataEncoder const & encoder) const
	{
		auto const binding = m_bindings.find(tag);
		if (binding == m_bindings.end())
		{
			FATAL(m_reportUnknownTags, ("%s: unknown tag binding %s", m_name, TagString(tag).c_str()));
			return std::shared_ptr<T>();
		}
		return binding->second(encoder);
	}

private:
	char const * const m_name;
	bool const m_reportUnknownTags;
	std::map<Tag, CreateFunction> m_bindings;
};

#endif
