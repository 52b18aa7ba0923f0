/*
 * Holds an "AOEP" property template as a map from event key to action list, whose keys are fixed
 * by reset to the three names in cs_eventKeys. Both constructors and load start from reset, so a
 * lookup of any of those keys always finds a list. load only ever overwrites an entry that is
 * already there. The template makes no property; it only supplies the actions and validates them
 * against an object template.
 */
#include "shared/ai/ActionOnEventPropertyTemplate.h"

#include "shared/core/PropertyTemplateKind.h"

#include "shared/object/ObjectTemplate.h"
#include "shared/objectAction/ObjectActionFactory.h"

char const * const ActionOnEventPropertyTemplateNamespace::ms_className = "ActionOnEventPropertyTemplate";

namespace ActionOnEventPropertyTemplateNamespace
{
	// load drops entries under any name not listed here, so a new event needs its key added to
	// this array.
	char const * const cs_eventKeys[] = {"_death_event", "_level_changed_event", "_spawn_event"};
}

using namespace ActionOnEventPropertyTemplateNamespace;

void ActionOnEventPropertyTemplate::install()
{
	PropertyTemplateKind::installBinding<ActionOnEventPropertyTemplate>(ms_className);
}

std::shared_ptr<PropertyTemplate> ActionOnEventPropertyTemplate::create()
{
	// An unnamed template that holds only the three empty lists.
	return std::make_shared<ActionOnEventPropertyTemplate>(CrcString());
}

std::shared_ptr<PropertyTemplate> ActionOnEventPropertyTemplate::create(CrcString const & fileName, DataFileReadInterface & reader)
{
	return std::make_shared<ActionOnEventPropertyTemplate>(fileName, reader);
}

ActionOnEventPropertyTemplate::ActionOnEventPropertyTemplate(CrcString const & fileName) :
	PropertyTemplateTemplate(fileName),
	m_actionsByEvent()
{
	reset();
}

ActionOnEventPropertyTemplate::ActionOnEventPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader) :
	PropertyTemplateTemplate(fileName),
	m_actionsByEvent()
{
	load(reader);
}

ActionOnEventPropertyTemplate::ActionsByEvent const & ActionOnEventPropertyTemplate::getActionsByEvent() const
{
	return m_actionsByEvent;
}

ObjectAction::List const & ActionOnEventPropertyTemplate::getActions(CrcString const & eventKey) const
{
	// A static empty list, so an unknown key can be answered by reference without returning a
	// temporary.
	static ObjectAction::List const s_none;
	ActionsByEvent::const_iterator const found = m_actionsByEvent.find(eventKey);
	return found != m_actionsByEvent.end() ? found->second : s_none;
}

Tag ActionOnEventPropertyTemplate::getBasePropertyTag() const
{
	return cms_tag;
}

std::shared_ptr<Property> ActionOnEventPropertyTemplate::createProperty(Object &) const
{
	return nullptr;
}

void ActionOnEventPropertyTemplate::validateForObjectTemplate(ObjectTemplate const & objectTemplate) const
{
	// The map holds only the three keys, so the client never reports an unknown one.
	for (ActionsByEvent::value_type const & entry : m_actionsByEvent)
		for (std::shared_ptr<ObjectAction const> const & action : entry.second)
			if (action)
				ObjectAction::callValidate(action, objectTemplate.getName(), nullptr);
}

void ActionOnEventPropertyTemplate::reload()
{
	// Reloading goes through load, which calls reset first, so a list that is absent from the new
	// file returns to empty instead of keeping its old actions.
	PropertyTemplateKind::reload(getName(), [this](DataFileReadInterface & reader) { load(reader); });
}

void ActionOnEventPropertyTemplate::reset()
{
	m_actionsByEvent.clear();
	// operator[] default-constructs an empty list for each key; the statement is there only for
	// that side effect.
	for (char const * const key : cs_eventKeys)
		m_actionsByEvent[CrcString(key)];
}

void ActionOnEventPropertyTemplate::load(DataFileReadInterface & reader)
{
	reset();
	reader.enterForm(cms_tag);
	// After the report, enterForm still expects cms_version.
	if (reader.getCurrentTag() != cms_version)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(cms_version);
	while (!reader.isAtEndOfForm())
	{
		reader.enterForm(makeTag("DATA"));
		reader.enterChunk(makeTag("NAME"));
		CrcString key;
		reader.readString(key);
		reader.exitChunk();
		ObjectAction::List actions;
		// The actions are read before the key is checked, so an ignored entry is still consumed
		// from the reader.
		ObjectActionFactory::readObjectActions(actions, reader);
		ActionsByEvent::iterator const entry = m_actionsByEvent.find(key);
		// An empty entry leaves the key's earlier list in place; with a repeated key, the last
		// non-empty entry wins.
		if (!actions.empty() && entry != m_actionsByEvent.end())
			entry->second = std::move(actions);
		reader.exitForm();
	}
	// Leaves cms_version, then cms_tag.
	reader.exitForm();
	reader.exitForm();
}
