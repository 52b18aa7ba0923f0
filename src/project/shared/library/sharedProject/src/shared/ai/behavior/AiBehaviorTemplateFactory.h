#ifndef INCLUDED_AiBehaviorTemplateFactory_H
#define INCLUDED_AiBehaviorTemplateFactory_H

#include "shared/data/Tag.h"

#include <memory>
#include <string>
#include <vector>

class AiBehaviorTemplate;
class CrcString;
class DataFileReadInterface;

// Makes behaviour templates: from a data file by the tag of their form, and for an editor by
// tag or class name, whose choices are the registered names sorted by text. Each kind's
// install registers it after the factory's own install; using the factory before its install
// is the fatal "not installed".
class AiBehaviorTemplateFactory
{
public:
	typedef std::shared_ptr<AiBehaviorTemplate> (*DefaultCreateFunction)();
	typedef std::shared_ptr<AiBehaviorTemplate const> (*FileCreateFunction)(DataFileReadInterface & reader);

	// Puts remove on the ExitChain under "AiBehaviorTemplateFactory".
	static void install();
	static void remove();

	// A tag bound twice is the factories' fatal report.
	static void registerAiBehaviorTemplate(Tag tag, char const * name, DefaultCreateFunction defaultCreate, FileCreateFunction fileCreate);
	static void unregisterAiBehaviorTemplate(Tag tag, char const * name);

	// The kind of the form at the reader's position; a tag no kind holds is fatal.
	static std::shared_ptr<AiBehaviorTemplate const> create(DataFileReadInterface & reader);
	// Empty for a tag or name no kind holds.
	static std::shared_ptr<AiBehaviorTemplate> createByTag(Tag tag);
	static std::shared_ptr<AiBehaviorTemplate> createByName(std::string const & name);

	static std::vector<CrcString> const & getNames();
};

#endif
