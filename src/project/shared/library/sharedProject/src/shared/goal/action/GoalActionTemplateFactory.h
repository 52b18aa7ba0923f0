#ifndef INCLUDED_GoalActionTemplateFactory_H
#define INCLUDED_GoalActionTemplateFactory_H

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/data/Tag.h"

#include <memory>
#include <string>

class DataEncoder;
class DataFileReadInterface;
class GoalActionTemplate;

// Makes the goal action template kinds by tag: as defaults, from a data file (by the form's
// tag) and from an editing form. "GoalActionTemplateFactory" names the three engine factories,
// and an unbound tag is fatal in each. A kind installs itself with
//
//   GoalActionTemplateFactory::installKind<MissingGoalActionTemplate>();
//
// which binds its static tag under its class name and puts the unbinding on the ExitChain
// under that name.
class GoalActionTemplateFactory
{
public:
	typedef std::shared_ptr<GoalActionTemplate const> (*DefaultCreateFunction)();
	typedef std::shared_ptr<GoalActionTemplate const> (*FileCreateFunction)(DataFileReadInterface & reader);
	typedef std::shared_ptr<GoalActionTemplate const> (*EncoderCreateFunction)(DataEncoder const & encoder);

	// Puts remove on the ExitChain under "GoalActionTemplateFactory", then makes the factories.
	static void install();
	static bool isInstalled();

	static void addBinding(Tag tag, std::string const & name, DefaultCreateFunction defaultCreate, FileCreateFunction fileCreate, EncoderCreateFunction encoderCreate);
	static void removeBinding(Tag tag);

	static std::shared_ptr<GoalActionTemplate const> createDefault(Tag tag);
	// The template of the form at the reader's position.
	static std::shared_ptr<GoalActionTemplate const> create(DataFileReadInterface & reader);
	static std::shared_ptr<GoalActionTemplate const> createFromEncoder(Tag tag, DataEncoder const & encoder);

	// A sub-encoder under the label: the selection "actionType" of the sorted class names,
	// then the template's fields. Decoding rebuilds the template as the selected kind from the
	// sub-encoder; an unbound or missing selection, or no sub-encoder, keeps the template.
	static void encodeGoalActionTemplate(std::string const & label, std::shared_ptr<GoalActionTemplate const> const & action, DataEncoder & encoder);
	static void decodeGoalActionTemplate(std::string const & label, std::shared_ptr<GoalActionTemplate const> & action, DataEncoder const & encoder);

	template <typename Kind>
	static std::shared_ptr<GoalActionTemplate const> defaultCreate()
	{
		return std::make_shared<Kind const>();
	}

	template <typename Kind>
	static std::shared_ptr<GoalActionTemplate const> fileCreate(DataFileReadInterface & reader)
	{
		return std::make_shared<Kind const>(reader);
	}

	template <typename Kind>
	static std::shared_ptr<GoalActionTemplate const> encoderCreate(DataEncoder const & encoder)
	{
		return std::make_shared<Kind const>(encoder);
	}

	template <typename Kind>
	static void installKind()
	{
		addBinding(Kind::getStaticTag(), Kind::getStaticName().getString(), &defaultCreate<Kind>, &fileCreate<Kind>, &encoderCreate<Kind>);
		ExitChain::add(&removeKind<Kind>, Kind::getStaticName().getString());
	}

private:
	template <typename Kind>
	static void removeKind()
	{
		removeBinding(Kind::getStaticTag());
	}

	static void remove();
};

#endif
