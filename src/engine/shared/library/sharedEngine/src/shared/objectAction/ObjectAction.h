#ifndef INCLUDED_ObjectAction_H
#define INCLUDED_ObjectAction_H

#include "shared/data/Tag.h"

#include <memory>
#include <string>
#include <vector>

class CrcString;
class DataEncoder;
class DataFileWriteInterface;
class Object;

// A small data-driven command that templates hold in lists ("when this happens, do these
// things to the object"). Each kind registers under a four-character tag with the
// ObjectActionFactory, reads itself from its own form and is immutable once read.
//
// The context of the editor and validation operations is opaque: callers pass it through
// unchanged to nested actions.
class ObjectAction
{
public:
	typedef std::vector<std::shared_ptr<ObjectAction const>> List;

	// perform on each non-empty action, in order.
	static void performAll(List const & actions, Object & object);
	static void callValidate(std::shared_ptr<ObjectAction const> const & action, CrcString const & ownerName, void * context);

	ObjectAction();
	virtual ~ObjectAction();
	ObjectAction(ObjectAction const &) = delete;
	ObjectAction & operator=(ObjectAction const &) = delete;

	virtual void perform(Object & object) const = 0;
	// The action's own form, whose tag is getTag().
	virtual void write(DataFileWriteInterface & writer) const = 0;
	virtual Tag getTag() const = 0;
	// Kinds that scale a value (speed, damage, experience...) give their factor here.
	virtual bool hasMultiplier() const;
	virtual float getMultiplier() const;
	virtual void decodeData(DataEncoder const & encoder, void * context) = 0;
	virtual void encodeData(DataEncoder & encoder, void * context) const = 0;
	virtual std::string describe() const = 0;
	// The kind's registered name, its class name.
	virtual char const * getName() const = 0;
	// Problems of the action's data, as warnings naming the owner.
	virtual void validate(CrcString const & ownerName, void * context) const = 0;
};

#endif
