#ifndef INCLUDED_AbilityActivationStrategyTemplateFactory_H
#define INCLUDED_AbilityActivationStrategyTemplateFactory_H

#include "shared/data/Tag.h"

#include <memory>
#include <string>
#include <vector>

class AbilityActivationStrategyTemplate;
class CrcString;
class DataEncoder;
class DataFileReadInterface;

// Makes activation strategy templates: by the tag of their form from a data file, and by the
// kind's name for the editor, whose choices are the registered names sorted by text. Each kind's
// template install registers it and puts its unregistering on the ExitChain; the factory's own
// install comes first. Using the factory before its install is fatal.
class AbilityActivationStrategyTemplateFactory
{
public:
	typedef std::shared_ptr<AbilityActivationStrategyTemplate> (*DefaultCreateFunction)();
	typedef std::shared_ptr<AbilityActivationStrategyTemplate const> (*FileCreateFunction)(DataFileReadInterface & reader);

	static void install();
	static void remove();

	// A tag bound twice is the factories' fatal report.
	static void registerTemplate(Tag tag, char const * name, DefaultCreateFunction defaultCreate, FileCreateFunction fileCreate);
	static void unregisterTemplate(Tag tag, char const * name);

	// The kind of the form at the reader's position; a tag no kind holds is fatal.
	static std::shared_ptr<AbilityActivationStrategyTemplate const> createFromFile(DataFileReadInterface & reader);
	// Empty for a name no kind holds.
	static std::shared_ptr<AbilityActivationStrategyTemplate> createByName(std::string const & name);

	// The editor's form under the label: the selection "Activation Strategy" over the kinds'
	// names (nothing selected without a template), then the template's own fields.
	static void encodeData(std::string const & label, std::shared_ptr<AbilityActivationStrategyTemplate const> const & strategyTemplate, DataEncoder & encoder);
	// The template becomes a new one of the selected kind with the form's fields, or empty for
	// a selection naming no kind; without the label's form it stays as it is.
	static void decodeData(std::string const & label, std::shared_ptr<AbilityActivationStrategyTemplate const> & strategyTemplate, DataEncoder const & encoder);

	static std::vector<CrcString> const & getNames();
};

#endif
