#ifndef INCLUDED_ParticleFamily_H
#define INCLUDED_ParticleFamily_H

#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileFactory.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/data/Tag.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

// One data-driven family of the particle files (modifiers, death criteria, shapes): a
// DataFileFactory that reports a tag with no binding as fatal, and beside it the registry that
// tools use, each kind's display name and default-create function in registration order.
// Every instance is stored inside the family's wrapper form:
//
//   FORM <wrapper> > FORM "0000" > the kind's own form (its tag, then its version and data)
//
// Each facade (ParticleModifierFactory, ParticleDeathCriteriaFactory, ShapeFactory) installs
// the one family of its type between its install and its remove; using it outside that time
// is fatal "not installed".
template <typename T>
class ParticleFamily
{
public:
	typedef std::shared_ptr<T> (*DefaultCreateFunction)();
	typedef typename DataFileFactory<T>::CreateFunction CreateFunction;

	struct Kind
	{
		Tag tag;
		std::string displayName;
		DefaultCreateFunction defaultCreate;
	};

	static void installFamily(char const * const factoryName, Tag const wrapperTag)
	{
		FATAL(ms_installed, ("%s: already installed", factoryName));
		ms_installed = new ParticleFamily(factoryName, wrapperTag);
	}

	// The factory unregisters its debug flag as it goes, and the registry goes with it.
	static void removeFamily()
	{
		delete ms_installed;
		ms_installed = nullptr;
	}

	static bool isFamilyInstalled()
	{
		return ms_installed != nullptr;
	}

	static ParticleFamily & getInstalled()
	{
		FATAL(!ms_installed, ("not installed"));
		return *ms_installed;
	}

	// Empty when the family is not installed.
	static std::vector<Kind> const & getInstalledKinds()
	{
		static std::vector<Kind> const none;
		return ms_installed ? ms_installed->m_kinds : none;
	}

	ParticleFamily(char const * const factoryName, Tag const wrapperTag) :
		m_factory(factoryName, 1),
		m_wrapperTag(wrapperTag),
		m_kinds()
	{
	}

	ParticleFamily(ParticleFamily const &) = delete;
	ParticleFamily & operator=(ParticleFamily const &) = delete;

	// Binding a tag twice or a null function is the factory's fatal; the binding comes first,
	// so that a refused kind leaves no registry entry behind.
	void registerKind(Tag const tag, char const * const displayName, DefaultCreateFunction const defaultCreate, CreateFunction const createFunction)
	{
		m_factory.bind(tag, createFunction);
		Kind const kind{tag, displayName ? displayName : "", defaultCreate};
		auto const found = findEntry(tag);
		if (found != m_kinds.end())
			*found = kind;
		else
			m_kinds.push_back(kind);
	}

	// Fatal "Tag %s is not bound" for a tag that is not registered.
	void unregisterKind(Tag const tag)
	{
		auto const found = findEntry(tag);
		if (found != m_kinds.end())
			m_kinds.erase(found);
		m_factory.unbind(tag);
	}

	// Reads one wrapper form; a version other than "0000" and an unbound kind tag are fatal.
	std::shared_ptr<T> create(DataFileReadInterface & reader) const
	{
		reader.enterForm(m_wrapperTag);
		if (reader.getCurrentTag() != cms_wrapperVersion)
			DataFileUtilities::reportUnknownVersionTag(reader);
		reader.enterForm(cms_wrapperVersion);
		std::shared_ptr<T> const instance = m_factory.create(reader);
		reader.exitForm();
		reader.exitForm();
		return instance;
	}

	void write(T const & instance, DataFileWriteInterface & writer) const
	{
		writer.insertForm(m_wrapperTag);
		writer.insertForm(cms_wrapperVersion);
		instance.write(writer);
		writer.exitForm();
		writer.exitForm();
	}

	std::vector<Kind> const & getKinds() const
	{
		return m_kinds;
	}

	// Null for a tag that is not registered.
	Kind const * findKind(Tag const tag) const
	{
		auto const found = std::find_if(m_kinds.begin(), m_kinds.end(), [tag](Kind const & kind) { return kind.tag == tag; });
		return found == m_kinds.end() ? nullptr : &*found;
	}

	// Empty for a tag that is not registered.
	std::shared_ptr<T> createDefault(Tag const tag) const
	{
		Kind const * const kind = findKind(tag);
		return kind && kind->defaultCreate ? kind->defaultCreate() : std::shared_ptr<T>();
	}

private:
	static constexpr Tag cms_wrapperVersion = makeTag("0000");
	static inline ParticleFamily * ms_installed = nullptr;

	typename std::vector<Kind>::iterator findEntry(Tag const tag)
	{
		return std::find_if(m_kinds.begin(), m_kinds.end(), [tag](Kind const & kind) { return kind.tag == tag; });
	}

	DataFileFactory<T> m_factory;
	Tag const m_wrapperTag;
	std::vector<Kind> m_kinds;
};

#endif
