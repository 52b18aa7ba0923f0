#ifndef INCLUDED_ZoneFlagObjectAction_H
#define INCLUDED_ZoneFlagObjectAction_H

#include "shared/objectAction/NameObjectAction.h"

#include <memory>

// The shape of the kinds that add or remove a zone flag: the editor offers the zone-flag
// table's names in file order under "ZoneFlag". Made in the editor such an action starts at
// the table's first name; read from a file, at the file's name.
class ZoneFlagObjectAction : public NameObjectAction
{
public:
	// Warns "'%s' specifies unknown zone flag '%s'" (owner, flag) when the table lacks the
	// name, wherever the file lists it; the empty name too, unless the table holds it.
	void validate(CrcString const & ownerName, void * context) const override;

protected:
	// The editor's new action of the kind.
	template <class Kind>
	static std::shared_ptr<ObjectAction> createWithFirstName()
	{
		std::shared_ptr<Kind> const action = std::make_shared<Kind>();
		action->setNameValue(getFirstName());
		return action;
	}

private:
	static CrcString const & getFirstName();

	char const * getKey() const override;
	std::vector<CrcString> getChoices() const override;
};

#endif
