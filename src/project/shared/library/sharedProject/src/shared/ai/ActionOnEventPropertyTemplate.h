#ifndef INCLUDED_ActionOnEventPropertyTemplate_H
#define INCLUDED_ActionOnEventPropertyTemplate_H

#include "shared/core/CrcString.h"
#include "shared/objectAction/ObjectAction.h"
#include "shared/property/PropertyTemplate.h"

#include <map>

class DataFileReadInterface;

namespace ActionOnEventPropertyTemplateNamespace
{
	extern char const * const ms_className;
}

// Action lists for three moments of a character's life: "_death_event", "_level_changed_event"
// and "_spawn_event", always all three, never another key. It makes no property.
//
//   FORM "AOEP" > FORM "0000" > any number of FORM "DATA" { CHUNK "NAME" (key), optional FORM "ACTL" }
//
// An entry with actions replaces its key's list; an empty entry or another key is dropped.
class ActionOnEventPropertyTemplate
	: public PropertyTemplateTemplate<makeTag("AOEP"), &ActionOnEventPropertyTemplateNamespace::ms_className, makeTag("0000")>
{
public:
	typedef std::map<CrcString, ObjectAction::List> ActionsByEvent;

	// Binds "AOEP" in the property template list; the exit chain unbinds it.
	static void install();
	static std::shared_ptr<PropertyTemplate> create();
	static std::shared_ptr<PropertyTemplate> create(CrcString const & fileName, DataFileReadInterface & reader);

	explicit ActionOnEventPropertyTemplate(CrcString const & fileName);
	ActionOnEventPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader);

	ActionsByEvent const & getActionsByEvent() const;
	// The key's list; empty for a key the map does not hold.
	ObjectAction::List const & getActions(CrcString const & eventKey) const;

	Tag getBasePropertyTag() const override;
	std::shared_ptr<Property> createProperty(Object & owner) const override;
	// Validates every action with the object template's name.
	void validateForObjectTemplate(ObjectTemplate const & objectTemplate) const override;
	// Reads the file again by name from the three empty keys; a missing file is fatal.
	void reload() override;

private:
	void reset();
	void load(DataFileReadInterface & reader);

	ActionsByEvent m_actionsByEvent;
};

#endif
