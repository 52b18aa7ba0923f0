#ifndef INCLUDED_ObjectActionFactory_H
#define INCLUDED_ObjectActionFactory_H

#include "shared/data/Tag.h"
#include "shared/objectAction/ObjectAction.h"

#include <memory>
#include <string>
#include <vector>

class CrcString;
class DataEncoder;
class DataFileReadInterface;
class DataFileWriteInterface;

// Registers the object action kinds under their tags and names, and makes actions from data
// files (by the form's tag) and for the editor (by tag or name). Action lists are stored as
// an optional form "ACTL" holding each action's own form.
class ObjectActionFactory
{
public:
	typedef std::shared_ptr<ObjectAction> (*DefaultCreateFunction)();
	typedef std::shared_ptr<ObjectAction> (*ReaderCreateFunction)(DataFileReadInterface & reader);

	static void install();

	// Each kind's install calls this once and puts unregisterObjectAction on the ExitChain.
	static void registerObjectAction(Tag tag, char const * name, DefaultCreateFunction defaultCreate, ReaderCreateFunction createFromReader);
	static void unregisterObjectAction(Tag tag);

	// The action of the form at the reader's position. A kind that is not registered is
	// skipped without a report and gives an empty pointer.
	static std::shared_ptr<ObjectAction const> create(DataFileReadInterface & reader);
	static std::shared_ptr<ObjectAction> createByTag(Tag tag);
	// Empty for a name that is not registered.
	static std::shared_ptr<ObjectAction> createByName(std::string const & name);

	// Appends the actions of an optional "ACTL" form; unknown kinds are dropped.
	static void readObjectActions(ObjectAction::List & actions, DataFileReadInterface & reader);
	// Nothing at all for an empty list.
	static void writeObjectActions(ObjectAction::List const & actions, DataFileWriteInterface & writer);

	static void encodeObjectAction(std::string const & label, std::shared_ptr<ObjectAction const> const & action, DataEncoder & encoder, void * context);
	static void decodeObjectAction(std::string const & label, std::shared_ptr<ObjectAction const> & action, DataEncoder const & encoder, void * context);
	// A selection over the registered names with nothing selected.
	static void encodeObjectActionChoice(std::string const & label, DataEncoder & encoder);
	static void encodeObjectActions(std::string const & label, ObjectAction::List const & actions, DataEncoder & encoder, void * context);
	// Leaves the list alone when the encoder has no such list.
	static void decodeObjectActions(std::string const & label, ObjectAction::List & actions, DataEncoder const & encoder, void * context);

	// The registered names, sorted by text: the editor's choices.
	static std::vector<CrcString> const & getNames();
	static bool isRegistered(Tag tag);

private:
	static void remove();
};

#endif
