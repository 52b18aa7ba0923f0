/*
 * Loads, per client-effect event name, a list of client-effect templates with placement and
 * chance, and plays them for objects. install binds the loader in the property template list, and
 * load fills m_events keyed by each name's CRC. createProperty hands the shared template to a
 * ClientEffectEventProperty, whose handlers call playEvent and getEventLength. playEvent chooses
 * the effects of one entry; playEffect rolls each one's chance, gets the data source through the
 * object's root and creates the effect object in the world.
 */
#include "shared/clientEffect/property/ClientEffectEventPropertyTemplate.h"

#include "shared/clientEffect/ClientEffectObject.h"
#include "shared/clientEffect/ClientEffectObjectTemplate.h"
#include "shared/clientEffect/property/ClientDataProperty.h"
#include "shared/clientEffect/property/ClientEffectEventProperty.h"

#include "shared/clientEffect/ClientEffectEventTable.h"
#include "shared/core/CallChain.h"
#include "shared/core/Crc.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/math/Transform.h"
#include "shared/object/Object.h"
#include "shared/object/ObjectTemplateList.h"
#include "shared/property/PropertyTemplateList.h"
#include "shared/random/Random.h"

#include <algorithm>

char const * const ClientEffectEventPropertyTemplateNamespace::ms_className = "ClientEffectEventPropertyTemplate";

namespace ClientEffectEventPropertyTemplateNamespace
{
	Tag const cms_clientEffectEventTagData = makeTag("DATA");
	Tag const cms_clientEffectEventTagEffe = makeTag("EFFE");
}

using namespace ClientEffectEventPropertyTemplateNamespace;

char const * const ClientEffectEventPropertyTemplate::cms_defaultFileName = "property/clienteffectevent/default.cep";
char const * const ClientEffectEventPropertyTemplate::cms_stripReportName = "Strip Invalid ClientEffectEvents";

void ClientEffectEventPropertyTemplate::install()
{
	// A client engine over a shared engine without its object systems has no properties.
	if (!PropertyTemplateList::isInstalled())
		return;
	// create is overloaded, so each static_cast picks the overload for one slot: no arguments for
	// the default, file and reader for loading.
	PropertyTemplateList::assignExternalPropertyTemplateBinding(cms_tag, ClientEffectEventPropertyTemplateNamespace::ms_className, static_cast<PropertyTemplateList::DefaultCreateFunction>(create),
		static_cast<PropertyTemplateList::CreateFunction>(create), CrcString(cms_defaultFileName), false);
	ExitChain::add(remove, ClientEffectEventPropertyTemplateNamespace::ms_className);
}

void ClientEffectEventPropertyTemplate::remove()
{
	PropertyTemplateList::removeBinding(cms_tag);
}

std::shared_ptr<PropertyTemplate> ClientEffectEventPropertyTemplate::create()
{
	return std::make_shared<ClientEffectEventPropertyTemplate>();
}

std::shared_ptr<PropertyTemplate> ClientEffectEventPropertyTemplate::create(CrcString const & fileName, DataFileReadInterface & reader)
{
	return std::make_shared<ClientEffectEventPropertyTemplate>(fileName, reader);
}

// With an empty name and no data, the template has no entries and plays nothing.
ClientEffectEventPropertyTemplate::ClientEffectEventPropertyTemplate() :
	ClientEffectEventPropertyTemplate(CrcString())
{
}

ClientEffectEventPropertyTemplate::ClientEffectEventPropertyTemplate(CrcString const & fileName) :
	PropertyTemplateTemplate(fileName),
	m_events()
{
}

ClientEffectEventPropertyTemplate::ClientEffectEventPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader) :
	ClientEffectEventPropertyTemplate(fileName)
{
	load(reader);
}

ClientEffectEventPropertyTemplate::~ClientEffectEventPropertyTemplate() = default;

void ClientEffectEventPropertyTemplate::validate() const
{
	// Effects whose template could not be had hold null and are passed over here; load already
	// warned about them.
	for (auto const & [eventId, entry] : m_events)
	{
		ClientEffectEventTable::validateEvent(entry.eventName, getName());
		for (Effect const & effect : entry.effects)
			if (effect.clientEffectTemplate && effect.clientEffectTemplate->isLooping())
				WARNING(true, ("%s: event '%s' references looping cef '%s'", getName().getString(), entry.eventName.getString(), effect.clientEffectTemplate->getName().getString()));
	}
}

void ClientEffectEventPropertyTemplate::getDebugReportNames(DebugReportNames & names) const
{
	names.emplace_back(CrcString(cms_stripReportName), true);
}

void ClientEffectEventPropertyTemplate::debugReport(CrcString const & reportName)
{
	if (reportName != CrcString(cms_stripReportName))
		return;
	// erase returns the next iterator, which keeps the loop valid while entries are removed.
	for (Events::iterator i = m_events.begin(); i != m_events.end();)
		if (ClientEffectEventTable::getEvent(i->first).isEmpty())
			i = m_events.erase(i);
		else
			++i;
}

void ClientEffectEventPropertyTemplate::reload()
{
	// Cleared first because load merges into m_events through operator[], and without this every
	// effect would be appended a second time. If the file cannot be opened, the template stays
	// empty.
	m_events.clear();
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(getName(), false, true);
	if (reader)
		load(*reader);
}

Tag ClientEffectEventPropertyTemplate::getBasePropertyTag() const
{
	return cms_tag;
}

std::shared_ptr<Property> ClientEffectEventPropertyTemplate::createProperty(Object & owner) const
{
	// shared_from_this needs the template to be owned by a shared_ptr, which create's make_shared
	// gives. Each property then shares ownership of it.
	std::shared_ptr<ClientEffectEventPropertyTemplate const> const self = std::static_pointer_cast<ClientEffectEventPropertyTemplate const>(shared_from_this());
	return std::shared_ptr<Property>(new ClientEffectEventProperty(owner, self));
}

void ClientEffectEventPropertyTemplate::playEvent(uint32 const eventId, Object & object, std::shared_ptr<Object> const & target) const
{
	Events::const_iterator const found = m_events.find(eventId);
	if (found == m_events.end())
		return;
	std::vector<Effect> const & effects = found->second.effects;
	// With playOneAtRandom, an index between 0 and size - 1 is drawn and only that effect rolls
	// its chance. An empty list is skipped so the upper bound never becomes -1.
	if (!found->second.playOneAtRandom)
	{
		for (Effect const & effect : effects)
			playEffect(effect, object, target);
	}
	else if (!effects.empty())
		playEffect(effects[static_cast<size_t>(Random::random(0, static_cast<int>(effects.size()) - 1))], object, target);
}

// A chance of 0.25 plays only when the unit draw comes out at most 0.25.
void ClientEffectEventPropertyTemplate::playEffect(Effect const & effect, Object & object, std::shared_ptr<Object> const & target)
{
	// Written so that a NaN chance fails it too.
	if (!(Random::randomUnit() <= effect.chance))
		return;
	// A name that was not a client effect was warned about at load.
	if (!effect.clientEffectTemplate)
		return;
	// The client data interface comes from the root parent, so a child uses its root's source.
	// With no root or no answer, nothing is created.
	std::shared_ptr<Object> const root = object.getRootParent();
	std::shared_ptr<ClientDataProperty::ClientDataInterface> const clientData = root ? GetClientDataInterfaceQuery::query(*root) : nullptr;
	if (!clientData)
		return;
	std::shared_ptr<Object> made;
	// The world transform is read at play time, so an unattached effect stays where the object
	// was.
	if (!effect.attachToObject)
		made = ClientEffectObject::create(*clientData, effect.clientEffectTemplate, target, object.getTransform_o2w());
	else if (effect.hardpointName.isEmpty())
		made = ClientEffectObject::createAttached(*clientData, effect.clientEffectTemplate, object.shared_from_this(), target, Transform::identity);
	else
		made = ClientEffectObject::createAtHardpoint(*clientData, effect.clientEffectTemplate, object.shared_from_this(), target, effect.hardpointName);
	// A null result from the creator is skipped.
	if (made)
		made->addToWorld();
}

float ClientEffectEventPropertyTemplate::getEventLength(uint32 const eventId) const
{
	Events::const_iterator const found = m_events.find(eventId);
	// Starting at 0 keeps the result non-negative. Chance and playOneAtRandom are ignored, so ends
	// of 1.5 and 3 give 3 even when only one effect would play.
	float length = 0.0f;
	if (found != m_events.end())
		for (Effect const & effect : found->second.effects)
			if (effect.clientEffectTemplate)
				length = std::max(length, effect.clientEffectTemplate->getTimeRange().end);
	return length;
}

ClientEffectEventPropertyTemplate::Events const & ClientEffectEventPropertyTemplate::getEvents() const
{
	return m_events;
}

void ClientEffectEventPropertyTemplate::load(DataFileReadInterface & reader)
{
	reader.enterForm(cms_tag);
	if (reader.getCurrentTag() != cms_version)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(cms_version);
	// Inner event forms are optional: enterForm with true returning false ends the loop.
	while (reader.enterForm(cms_tag, true))
	{
		reader.enterChunk(cms_clientEffectEventTagData);
		CrcString eventName;
		reader.readString(eventName);
		bool const playOneAtRandom = reader.readBool();
		reader.exitChunk();
		// Keyed by the CRC of the name, which is the id that playEvent and getEventLength look up.
		Entry & entry = m_events[eventName.getCrc()];
		entry.eventName = eventName;
		entry.playOneAtRandom = playOneAtRandom;
		while (reader.enterChunk(cms_clientEffectEventTagEffe, true))
		{
			Effect effect;
			CrcString templateName;
			reader.readString(templateName);
			effect.attachToObject = reader.readBool();
			reader.readString(effect.hardpointName);
			effect.chance = reader.readFloat();
			reader.exitChunk();
			std::shared_ptr<ObjectTemplate const> const fetched = ObjectTemplateList::fetch(templateName);
			// dynamic_pointer_cast leaves null for a template of another kind, and the effect is
			// still stored. With playOneAtRandom, an entry of two effects with one null therefore
			// plays nothing about half the time.
			effect.clientEffectTemplate = std::dynamic_pointer_cast<ClientEffectObjectTemplate const>(fetched);
			WARNING(!effect.clientEffectTemplate, ("%s: event '%s' names '%s', which is not a client effect; it plays nothing", getName().getString(), eventName.getString(), templateName.getString()));
			entry.effects.push_back(effect);
		}
		reader.exitForm();
	}
	// Closes the version form; the next exit closes the outer form.
	reader.exitForm();
	reader.exitForm();
}
