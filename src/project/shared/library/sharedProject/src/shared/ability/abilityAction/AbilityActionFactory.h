#ifndef INCLUDED_AbilityActionFactory_H
#define INCLUDED_AbilityActionFactory_H

#include "shared/ability/abilityAction/AbilityAction.h"

#include "shared/core/CallChain.h"
#include "shared/data/Tag.h"

#include <memory>
#include <string>
#include <vector>

class CrcString;
class DataEncoder;
class DataFileReadInterface;

// Registers the ability action kinds under their tags and class names, makes actions from
// data files (by the tag of the form at the reader) and for the editor (by tag or class
// name), and gives lists of actions their editor form. The game library's set-up installs the
// factory before any kind; each kind's install registers it and puts its unregistering on the
// ExitChain, which runs before the factory's removal. Every report of the factory is fatal:
// using it before its install, a tag bound twice or unbound, a form of no registered kind.
//
// Combo actions read their nested actions through the factory, so a file could nest them
// until the stack runs out: a form nested deeper than cms_maximumDepth is refused as malformed.
class AbilityActionFactory
{
public:
	typedef std::shared_ptr<AbilityAction> (*DefaultCreateFunction)();
	typedef std::shared_ptr<AbilityAction const> (*ReaderCreateFunction)(DataFileReadInterface & reader);

	static constexpr int cms_maximumDepth = 64;

	// The removal on the ExitChain under "AbilityActionFactory", then the two factories.
	static void install();
	static void remove();

	// The kind's class name joins the editor's choices, which stay sorted by text.
	static void registerAbilityAction(Tag tag, char const * className, DefaultCreateFunction defaultCreate, ReaderCreateFunction createFromReader);
	static void unregisterAbilityAction(Tag tag);
	// What each kind T's install does: registers T (its cms_tag and cms_className) and puts
	// its unregistering on the ExitChain under its class name.
	template <typename T>
	static void installKind();

	// The action of the form at the reader's position; the reader is left after the form.
	static std::shared_ptr<AbilityAction const> create(DataFileReadInterface & reader);
	// An action with the kind's defaults.
	static std::shared_ptr<AbilityAction> createByTag(Tag tag);
	// Empty, without a report, for a name no kind registered.
	static std::shared_ptr<AbilityAction> createByName(std::string const & className);

	// The list under label + "(s)": a selection of the kind (named label, over the registered
	// names) followed by the action's own fields, per element.
	static void encodeAbilityActions(char const * label, AbilityAction::List const & actions, DataEncoder & encoder);
	// Without the label's list, the list stays as it is; otherwise it is rebuilt from the
	// elements, dropping those whose selection names no registered kind.
	static void decodeAbilityActions(char const * label, AbilityAction::List & actions, DataEncoder const & encoder);

	// The registered class names, sorted by text: the editor's choices of kind.
	static std::vector<CrcString> const & getNames();

private:
	template <typename T>
	static void unregisterKind()
	{
		unregisterAbilityAction(T::cms_tag);
	}
};

template <typename T>
void AbilityActionFactory::installKind()
{
	registerAbilityAction(T::cms_tag, T::cms_className, &AbilityAction::defaultCreate<T>, &AbilityAction::createFromReader<T>);
	ExitChain::add(&unregisterKind<T>, T::cms_className);
}

#endif
