#ifndef INCLUDED_TagBindings_H
#define INCLUDED_TagBindings_H

#include "shared/core/ErrorReporter.h"
#include "shared/data/Tag.h"

#include <map>

// Tag to function bindings under a name that appears in messages: what the factories of
// data-driven kinds share. Binding a bound tag or unbinding an unbound one is fatal.
template <typename Function>
class TagBindings
{
public:
	// The name (a literal, not copied) appears in messages.
	TagBindings(char const * name, bool reportUnknownTags) : m_name(name), m_reportUnknownTags(reportUnknownTags), m_bindings() {}

	char const * getName() const { return m_name; }

	void bind(Tag const tag, Function const function)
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

protected:
	// The tag's function; null for a tag that is not bound, unless unknown tags are reported
	// (fatal).
	Function find(Tag const tag) const
	{
		auto const binding = m_bindings.find(tag);
		if (binding != m_bindings.end())
			return binding->second;
		FATAL(m_reportUnknownTags, ("%s: unknown tag binding %s", m_name, TagString(tag).c_str()));
		return nullptr;
	}

private:
	char const * const m_name;
	bool const m_reportUnknownTags;
	std::map<Tag, Function> m_bindings;
};

#endif
