/*
 * Reads, reloads and validates conversation property templates and the dialogue items they hold.
 * install binds the template tag to both create functions and to the default file. The reading
 * constructor and reload both go through load, which fills a local Fields from the version's
 * chunks, the "NPCR" and "PRSP" item forms and the trailing optional prerequisite and action
 * forms, and then moves it into m_fields in one step. Each DialogueItem reads its own "DITM" form
 * and shares the same helper for its optional forms. createProperty hands every property it makes
 * shared ownership of the template.
 */
#include "shared/conversation/ConversationPropertyTemplate.h"

#include "shared/conversation/ConversationProperty.h"
#include "shared/core/NameTableReading.h"

#include "shared/clientEffect/ClientEffectEventTable.h"
#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/FileResourceExistsValidator.h"
#include "shared/object/ObjectTemplate.h"
#include "shared/objectAction/ObjectActionFactory.h"
#include "shared/objectPrerequisite/ObjectPrerequisiteFactory.h"
#include "shared/property/PropertyTemplateList.h"

#include <string>

namespace ConversationPropertyTemplateNamespace
{
	// Used both for the template's data chunks and for each dialogue item's data chunk.
	Tag const cms_conversationDataTag = makeTag("DATA");
	Tag const cms_conversationNameTag = makeTag("NAME");
	Tag const cms_dialogueItemTag = makeTag("DITM");
	Tag const cms_dialogueItemVersion0003 = makeTag("0003");
	Tag const cms_conversationVersion0004 = makeTag("0004");
	Tag const cms_conversationVersion0005 = makeTag("0005");
	Tag const cms_conversationVersion0006 = makeTag("0006");
	Tag const cms_conversationVersion0007 = makeTag("0007");
	Tag const cms_conversationVersion0008 = makeTag("0008");

	// When enterForm reports the optional form absent, nothing is read and the list is unchanged.
	// Null results from the factory are left out of the list.
	void readDialoguePrerequisiteForm(DataFileReadInterface & reader, Tag const tag, ObjectPrerequisite::List & prerequisites)
	{
		if (!reader.enterForm(tag, true))
			return;
		while (!reader.isAtEndOfForm())
		{
			std::shared_ptr<ObjectPrerequisite const> const prerequisite = ObjectPrerequisiteFactory::create(reader);
			if (prerequisite)
				prerequisites.push_back(prerequisite);
		}
		reader.exitForm();
	}

	// Actions of kinds that are not registered are skipped and left out.
	void readDialogueActionForm(DataFileReadInterface & reader, Tag const tag, ObjectAction::List & actions)
	{
		if (!reader.enterForm(tag, true))
			return;
		while (!reader.isAtEndOfForm())
		{
			std::shared_ptr<ObjectAction const> const action = ObjectActionFactory::create(reader);
			if (action)
				actions.push_back(action);
		}
		reader.exitForm();
	}

	// The optional forms that close both an item and the template, each only when it is next.
	void readPrerequisitesAndActions(DataFileReadInterface & reader, ObjectPrerequisite::List & playerPrerequisites, ObjectPrerequisite::List & npcPrerequisites,
		ObjectAction::List & playerActions, ObjectAction::List & npcActions)
	{
		// The order "PPRQ", "NPRQ", "PACT", "NACT" is fixed. Each form is looked for only after
		// the ones before it, so a form that comes out of this order is not read here.
		readDialoguePrerequisiteForm(reader, makeTag("PPRQ"), playerPrerequisites);
		readDialoguePrerequisiteForm(reader, makeTag("NPRQ"), npcPrerequisites);
		readDialogueActionForm(reader, makeTag("PACT"), playerActions);
		readDialogueActionForm(reader, makeTag("NACT"), npcActions);
	}

	void validateDialoguePrerequisites(ObjectPrerequisite::List const & prerequisites, CrcString const & ownerName)
	{
		// Every entry is validated against the owner's name, with nullptr as the third argument.
		for (std::shared_ptr<ObjectPrerequisite const> const & prerequisite : prerequisites)
			ObjectPrerequisite::callValidate(prerequisite, ownerName, nullptr);
	}

	void validateDialogueActions(ObjectAction::List const & actions, CrcString const & ownerName)
	{
		for (std::shared_ptr<ObjectAction const> const & action : actions)
			ObjectAction::callValidate(action, ownerName, nullptr);
	}

	// A form of "DITM" forms; a later item of an id replaces the earlier one.
	void readDialogueItems(DataFileReadInterface & reader, Tag const tag, ConversationPropertyTemplate::DialogueItems & items)
	{
		// Unlike the trailing prerequisite and action forms, this form is required.
		reader.enterForm(tag);
		while (!reader.isAtEndOfForm())
		{
			std::shared_ptr<ConversationPropertyTemplate::DialogueItem const> const item = std::make_shared<ConversationPropertyTemplate::DialogueItem const>(reader);
			// Example: items with ids 3, 7 and 3 leave two entries, and id 3 holds the second of
			// them. The map keeps items sorted by id, which is the order validate visits them in.
			items[item->getId()] = item;
		}
		reader.exitForm();
	}

	std::shared_ptr<ConversationPropertyTemplate::DialogueItem const> findDialogueItem(ConversationPropertyTemplate::DialogueItems const & items, int32 const id)
	{
		ConversationPropertyTemplate::DialogueItems::const_iterator const found = items.find(id);
		// Null when no item has the id.
		return found != items.end() ? found->second : nullptr;
	}
}

using namespace ConversationPropertyTemplateNamespace;

// Given namespace scope and external linkage so that its address can be a template argument of the
// base class.
char const * const ConversationPropertyTemplateNamespace::ms_className = "ConversationPropertyTemplate";
Tag const ConversationPropertyTemplate::cms_basePropertyTag = makeTag("IA_P");
char const * const ConversationPropertyTemplate::cms_defaultFileName = "property/conversation/default.cnv";

void ConversationPropertyTemplate::install()
{
	// The static_casts pick the matching create overload for each function-pointer type, since an
	// overloaded name alone could not be passed here.
	PropertyTemplateList::assignExternalPropertyTemplateBinding(cms_tag, ConversationPropertyTemplateNamespace::ms_className, static_cast<PropertyTemplateList::DefaultCreateFunction>(create),
		static_cast<PropertyTemplateList::CreateFunction>(create), CrcString(cms_defaultFileName), false);
	// remove is added to the exit chain under the class name, undoing this binding.
	ExitChain::add(remove, ConversationPropertyTemplateNamespace::ms_className);
}

void ConversationPropertyTemplate::remove()
{
	PropertyTemplateList::removeBinding(cms_tag);
}

std::shared_ptr<PropertyTemplate> ConversationPropertyTemplate::create()
{
	return std::make_shared<ConversationPropertyTemplate>();
}

std::shared_ptr<PropertyTemplate> ConversationPropertyTemplate::create(CrcString const & fileName, DataFileReadInterface & reader)
{
	return std::make_shared<ConversationPropertyTemplate>(fileName, reader);
}

// Gives the file-less default template one player response with id 0, so findPlayerResponse(0)
// finds an item.
ConversationPropertyTemplate::ConversationPropertyTemplate() :
	PropertyTemplateTemplate(CrcString()),
	m_fields()
{
	m_fields.playerResponses[0] = std::make_shared<DialogueItem const>();
}

// m_fields starts with the struct defaults, so values an older version lacks come out as those
// defaults, for example an overhead height of 2.0.
ConversationPropertyTemplate::ConversationPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader) :
	PropertyTemplateTemplate(fileName),
	m_fields()
{
	load(reader);
}

ConversationPropertyTemplate::~ConversationPropertyTemplate() = default;

void ConversationPropertyTemplate::reload()
{
	// open can return null here, and then the template keeps its current fields.
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(getName(), true, true);
	if (reader)
		load(*reader);
}

void ConversationPropertyTemplate::load(DataFileReadInterface & reader)
{
	// The maps and lists start empty; the values an older version lacks keep what they were.
	Fields fields;
	// Example: reloading a "0005" file over a template whose overhead height is 3.5 keeps 3.5,
	// while names, items, prerequisites and actions start empty.
	fields.integerValue = m_fields.integerValue;
	fields.icon = m_fields.icon;
	fields.enterEvent = m_fields.enterEvent;
	fields.leaveEvent = m_fields.leaveEvent;
	fields.overheadHeight = m_fields.overheadHeight;
	fields.focusHardpoint = m_fields.focusHardpoint;

	reader.enterForm(cms_tag);
	Tag const version = reader.getCurrentTag();
	// An unrecognized version is reported, and the nested form is then entered under whatever tag
	// was found.
	if (version != cms_conversationVersion0004 && version != cms_conversationVersion0005 && version != cms_conversationVersion0006 && version != cms_conversationVersion0007 && version != cms_conversationVersion0008)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(version);

	reader.enterChunk(cms_conversationDataTag);
	// "0004" and "0005" hold only the integer value. "0004" follows it with a float that is read
	// and discarded so the reader stays aligned. The later versions hold the icon and events, and
	// only "0008" puts the integer first.
	if (version == cms_conversationVersion0004 || version == cms_conversationVersion0005)
	{
		fields.integerValue = reader.readInt32();
		if (version == cms_conversationVersion0004)
			static_cast<void>(reader.readFloat());
	}
	else
	{
		if (version == cms_conversationVersion0008)
			fields.integerValue = reader.readInt32();
		reader.readString(fields.icon);
		reader.readString(fields.enterEvent);
		reader.readString(fields.leaveEvent);
		// A "0006" chunk ends before any overhead height, so the carried-over height stays; "0007"
		// and "0008" read it.
		if (version != cms_conversationVersion0006)
			fields.overheadHeight = reader.readFloat();
		if (version == cms_conversationVersion0008)
			reader.readString(fields.focusHardpoint);
	}
	reader.exitChunk();

	// The "NAME" chunk exists only from "0006" on, so older files leave names empty.
	if (version != cms_conversationVersion0004 && version != cms_conversationVersion0005)
	{
		NameTableReading::readNameChunk(reader, cms_conversationNameTag, fields.names);
	}
	// "0006" and "0007" keep the value in a second chunk.
	if (version == cms_conversationVersion0006 || version == cms_conversationVersion0007)
	{
		// Together with the leading integer of "0008", this gives each version from "0006" on
		// exactly one source for the value; "0004" and "0005" read it above.
		reader.enterChunk(cms_conversationDataTag);
		fields.integerValue = reader.readInt32();
		reader.exitChunk();
	}

	// "NPCR" must come before "PRSP", and both forms are required.
	readDialogueItems(reader, makeTag("NPCR"), fields.npcRequests);
	readDialogueItems(reader, makeTag("PRSP"), fields.playerResponses);
	readPrerequisitesAndActions(reader, fields.playerPrerequisites, fields.npcPrerequisites, fields.playerActions, fields.npcActions);
	reader.exitForm();
	reader.exitForm();

	// This move is the only change to the template, so until it happens readers still see the
	// previous fields.
	m_fields = std::move(fields);
}

void ConversationPropertyTemplate::validate() const
{
	CrcString const & name = getName();
	// Requests first, then responses, each in ascending id order because DialogueItems is a
	// std::map.
	for (DialogueItems const * const items : {&m_fields.npcRequests, &m_fields.playerResponses})
		for (DialogueItems::value_type const & item : *items)
			item.second->validate(name);
	validateDialoguePrerequisites(m_fields.playerPrerequisites, name);
	validateDialoguePrerequisites(m_fields.npcPrerequisites, name);
	validateDialogueActions(m_fields.playerActions, name);
	validateDialogueActions(m_fields.npcActions, name);
	// The suffixes on the owner name tell which field a warning is about, for example the
	// template's name followed by " icon".
	FileResourceExistsValidator::validate(m_fields.icon, CrcString(name.getStdString() + " icon"));
	ClientEffectEventTable::validateEvent(m_fields.enterEvent, CrcString(name.getStdString() + " enter"));
	ClientEffectEventTable::validateEvent(m_fields.leaveEvent, CrcString(name.getStdString() + " leave"));
}

Tag ConversationPropertyTemplate::getBasePropertyTag() const
{
	return cms_basePropertyTag;
}

std::shared_ptr<Property> ConversationPropertyTemplate::createProperty(Object & owner) const
{
	// shared_from_this needs the template to be owned by a shared_ptr, as both create functions
	// arrange. Each property then keeps the template alive.
	std::shared_ptr<PropertyTemplate const> const self = std::static_pointer_cast<PropertyTemplate const>(shared_from_this());
	return std::shared_ptr<Property>(new ConversationProperty(owner, self));
}

void ConversationPropertyTemplate::validateForObjectTemplate(ObjectTemplate const & objectTemplate) const
{
	CrcString const & hardpoint = m_fields.focusHardpoint;
	// An empty hardpoint means no close-up, so only a named hardpoint that the object template
	// cannot resolve produces a warning.
	WARNING(!hardpoint.isEmpty() && !objectTemplate.getHardpointTransform(hardpoint),
		("Conversation %s specifies focus hardpoint %s which does not exist on object %s", getName().getString(), hardpoint.getString(), objectTemplate.getName().getString()));
}

std::shared_ptr<ConversationPropertyTemplate::DialogueItem const> ConversationPropertyTemplate::findNpcRequest(int32 const id) const
{
	return findDialogueItem(m_fields.npcRequests, id);
}

std::shared_ptr<ConversationPropertyTemplate::DialogueItem const> ConversationPropertyTemplate::findPlayerResponse(int32 const id) const
{
	return findDialogueItem(m_fields.playerResponses, id);
}

ConversationPropertyTemplate::DialogueItems const & ConversationPropertyTemplate::getNpcRequests() const { return m_fields.npcRequests; }
ConversationPropertyTemplate::DialogueItems const & ConversationPropertyTemplate::getPlayerResponses() const { return m_fields.playerResponses; }
int32 ConversationPropertyTemplate::getIntegerValue() const { return m_fields.integerValue; }
ObjectPrerequisite::List const & ConversationPropertyTemplate::getPlayerPrerequisites() const { return m_fields.playerPrerequisites; }
ObjectPrerequisite::List const & ConversationPropertyTemplate::getNpcPrerequisites() const { return m_fields.npcPrerequisites; }
ObjectAction::List const & ConversationPropertyTemplate::getPlayerActions() const { return m_fields.playerActions; }
ObjectAction::List const & ConversationPropertyTemplate::getNpcActions() const { return m_fields.npcActions; }
CrcString const & ConversationPropertyTemplate::getIcon() const { return m_fields.icon; }
CrcString const & ConversationPropertyTemplate::getEnterEvent() const { return m_fields.enterEvent; }
CrcString const & ConversationPropertyTemplate::getLeaveEvent() const { return m_fields.leaveEvent; }
std::vector<CrcString> const & ConversationPropertyTemplate::getNames() const { return m_fields.names; }
float ConversationPropertyTemplate::getOverheadHeight() const { return m_fields.overheadHeight; }
CrcString const & ConversationPropertyTemplate::getFocusHardpoint() const { return m_fields.focusHardpoint; }

// ======================================================================

ConversationPropertyTemplate::DialogueItem::DialogueItem() :
	m_id(0),
	m_text(),
	m_npcEvent(),
	m_playerEvent(),
	m_playerPrerequisites(),
	m_npcPrerequisites(),
	m_playerActions(),
	m_npcActions(),
	m_integerPairs()
{
}

// Delegating to the default constructor sets id 0 and empty members before anything is read.
ConversationPropertyTemplate::DialogueItem::DialogueItem(DataFileReadInterface & reader) :
	DialogueItem()
{
	reader.enterForm(cms_dialogueItemTag);
	// Only item version "0003" is recognized; any other is reported before the nested form is
	// entered by that tag.
	if (reader.getCurrentTag() != cms_dialogueItemVersion0003)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(cms_dialogueItemVersion0003);
	reader.enterChunk(cms_conversationDataTag);
	m_id = reader.readInt32();
	reader.readString(m_text);
	reader.readString(m_npcEvent);
	reader.readString(m_playerEvent);
	// Everything after the player event, up to the end of the chunk, is read as int32 pairs, first
	// then second. Example: remaining values 1, 2, 5 and 9 give the pairs (1,2) and (5,9).
	while (!reader.isAtEndOfChunk())
	{
		int32 const first = reader.readInt32();
		int32 const second = reader.readInt32();
		m_integerPairs.emplace_back(first, second);
	}
	reader.exitChunk();
	// The same optional-form reader as the template's, so items accept the same four forms in the
	// same fixed order.
	readPrerequisitesAndActions(reader, m_playerPrerequisites, m_npcPrerequisites, m_playerActions, m_npcActions);
	reader.exitForm();
	reader.exitForm();
}

void ConversationPropertyTemplate::DialogueItem::validate(CrcString const & ownerName) const
{
	// Events, prerequisites and actions are all reported under the owning template's name rather
	// than the item's id.
	ClientEffectEventTable::validateEvent(m_playerEvent, ownerName);
	validateDialoguePrerequisites(m_playerPrerequisites, ownerName);
	validateDialogueActions(m_playerActions, ownerName);
	ClientEffectEventTable::validateEvent(m_npcEvent, ownerName);
	validateDialoguePrerequisites(m_npcPrerequisites, ownerName);
	validateDialogueActions(m_npcActions, ownerName);
}

int32 ConversationPropertyTemplate::DialogueItem::getId() const { return m_id; }
CrcString const & ConversationPropertyTemplate::DialogueItem::getText() const { return m_text; }
CrcString const & ConversationPropertyTemplate::DialogueItem::getNpcEvent() const { return m_npcEvent; }
CrcString const & ConversationPropertyTemplate::DialogueItem::getPlayerEvent() const { return m_playerEvent; }
ObjectPrerequisite::List const & ConversationPropertyTemplate::DialogueItem::getPlayerPrerequisites() const { return m_playerPrerequisites; }
ObjectPrerequisite::List const & ConversationPropertyTemplate::DialogueItem::getNpcPrerequisites() const { return m_npcPrerequisites; }
ObjectAction::List const & ConversationPropertyTemplate::DialogueItem::getPlayerActions() const { return m_playerActions; }
ObjectAction::List const & ConversationPropertyTemplate::DialogueItem::getNpcActions() const { return m_npcActions; }
ConversationPropertyTemplate::DialogueItem::IntegerPairs const & ConversationPropertyTemplate::DialogueItem::getIntegerPairs() const { return m_integerPairs; }
