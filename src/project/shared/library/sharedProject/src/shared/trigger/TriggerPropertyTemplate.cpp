/*
 * Reads a trigger property template from its data form, keeps its values and responses, and checks
 * them against the object template that holds it. install binds the class name and marks the tag a
 * server tag. The reading constructor and reload both fill the template through load. load reads
 * the value chunk by version, then hands each response to readResponse, whose layout also depends
 * on the version number. The template never makes a property, so an object gets none from it.
 */
#include "shared/trigger/TriggerPropertyTemplate.h"

#include "shared/core/PropertyTemplateKind.h"
#include "shared/core/VersionTag.h"

#include "shared/core/ErrorReporter.h"
#include "shared/object/ObjectTemplate.h"
#include "shared/objectAction/ObjectActionFactory.h"
#include "shared/objectPrerequisite/ObjectPrerequisiteFactory.h"

namespace TriggerPropertyTemplateNamespace
{
	char const * const ms_className = "TriggerPropertyTemplate";

	Tag const cs_triggerDataTag = makeTag("DATA");
	Tag const cs_triggerResponseTag = makeTag("RESP");
	Tag const cs_bprePrerequisitesTag = makeTag("BPRE");
	Tag const cs_tprePrerequisitesTag = makeTag("TPRE");
	Tag const cs_bactActionsTag = makeTag("BACT");
	Tag const cs_tactActionsTag = makeTag("TACT");
	Tag const cs_usablePropertyTemplateTag = makeTag("USAP");

	// A required form holding an optional list.
	template <typename ReadList>
	void readListForm(DataFileReadInterface & reader, Tag const tag, ReadList const & readList)
	{
		reader.enterForm(tag);
		readList();
		reader.exitForm();
	}
}

using namespace TriggerPropertyTemplateNamespace;

void TriggerPropertyTemplate::install()
{
	PropertyTemplateKind::installBinding<TriggerPropertyTemplate>(TriggerPropertyTemplateNamespace::ms_className);
	ObjectTemplate::registerServerPropertyTag(cms_tag);
}

std::shared_ptr<PropertyTemplate> TriggerPropertyTemplate::create()
{
	// Default values only: no responses, data float 1.0, and flag and attempt to use off.
	return std::make_shared<TriggerPropertyTemplate>(CrcString());
}

std::shared_ptr<PropertyTemplate> TriggerPropertyTemplate::create(CrcString const & fileName, DataFileReadInterface & reader)
{
	return std::make_shared<TriggerPropertyTemplate>(fileName, reader);
}

TriggerPropertyTemplate::TriggerPropertyTemplate(CrcString const & fileName) :
	PropertyTemplateTemplate(fileName),
	m_dataText(),
	m_dataVector(),
	m_dataFloat(1.0f),
	m_dataFlag(false),
	m_dataInteger(0),
	m_attemptToUse(false),
	m_responses()
{
}

// Delegates for the defaults first, so any value the file's version lacks keeps them.
TriggerPropertyTemplate::TriggerPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader) :
	TriggerPropertyTemplate(fileName)
{
	load(reader);
}

std::string const & TriggerPropertyTemplate::getDataText() const
{
	return m_dataText;
}

Vector2d const & TriggerPropertyTemplate::getDataVector() const
{
	return m_dataVector;
}

float TriggerPropertyTemplate::getDataFloat() const
{
	return m_dataFloat;
}

bool TriggerPropertyTemplate::getDataFlag() const
{
	return m_dataFlag;
}

int32 TriggerPropertyTemplate::getDataInteger() const
{
	return m_dataInteger;
}

bool TriggerPropertyTemplate::getAttemptToUse() const
{
	return m_attemptToUse;
}

std::vector<TriggerPropertyTemplate::TriggerResponse> const & TriggerPropertyTemplate::getResponses() const
{
	return m_responses;
}

Tag TriggerPropertyTemplate::getBasePropertyTag() const
{
	return cms_tag;
}

std::shared_ptr<Property> TriggerPropertyTemplate::createProperty(Object &) const
{
	return nullptr;
}

void TriggerPropertyTemplate::validateForObjectTemplate(ObjectTemplate const & objectTemplate) const
{
	CrcString const & name = objectTemplate.getName();
	// The check runs only when attempting to use is set, which only a version "0004" file can turn
	// on.
	if (m_attemptToUse)
	{
		bool usable = false;
		// Stops at the first base property template tagged "USAP"; a null entry counts as not
		// usable.
		for (int index = 0; index < objectTemplate.getNumberOfBasePropertyTemplates() && !usable; ++index)
		{
			std::shared_ptr<PropertyTemplate const> const & propertyTemplate = objectTemplate.getBasePropertyTemplate(index);
			usable = propertyTemplate && propertyTemplate->getTag() == cs_usablePropertyTemplateTag;
		}
		WARNING(!usable, ("%s must have a Usable property to attempt to use", name.getString()));
	}

	for (TriggerResponse const & response : m_responses)
	{
		// Both prerequisite lists and both action lists of each response are validated, with the
		// object template's name as owner and no further context.
		for (ObjectPrerequisite::List const * const prerequisites : {&response.bprePrerequisites, &response.tprePrerequisites})
			for (std::shared_ptr<ObjectPrerequisite const> const & prerequisite : *prerequisites)
				ObjectPrerequisite::callValidate(prerequisite, name, nullptr);
		for (ObjectAction::List const * const actions : {&response.bactActions, &response.tactActions})
			for (std::shared_ptr<ObjectAction const> const & action : *actions)
				ObjectAction::callValidate(action, name, nullptr);
	}
}

void TriggerPropertyTemplate::reload()
{
	// load runs on the reopened reader and empties the responses before reading any. The value
	// fields are overwritten only as far as the file's version holds them.
	PropertyTemplateKind::reload(getName(), [this](DataFileReadInterface & reader) { load(reader); });
}

void TriggerPropertyTemplate::load(DataFileReadInterface & reader)
{
	// Read over, the responses would otherwise all be held twice after a reload.
	m_responses.clear();

	reader.enterForm(cms_tag);
	// The version is the tag of the next form, read before entering it; a negative number from
	// VersionTag is treated as an unknown version and reported.
	Tag const version = reader.getCurrentTag();
	int const number = VersionTag::getNumber(version, 0, 4);
	if (number < 0)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(version);

	reader.enterChunk(cs_triggerDataTag);
	reader.readString(m_dataText);
	m_dataVector.x = reader.readFloat();
	m_dataVector.y = reader.readFloat();
	m_dataFloat = reader.readFloat();
	// Example: a "0002" file reads the text, two vector floats and the float only. The flag, the
	// integer and attempt to use keep their earlier values, which are the defaults on a fresh
	// template.
	if (number >= 3)
	{
		m_dataFlag = reader.readBool();
		m_dataInteger = reader.readInt32();
	}
	if (number >= 4)
		m_attemptToUse = reader.readBool();
	reader.exitChunk();

	// Responses are optional and repeat: the optional enter returns false once the next form is
	// not "RESP", which ends the loop.
	while (reader.enterForm(cs_triggerResponseTag, true))
	{
		// emplace_back returns the new empty response, which readResponse fills in place; the
		// version number selects its layout.
		readResponse(reader, number, m_responses.emplace_back());
		reader.exitForm();
	}

	// Leaves the version form, then "TRIP".
	reader.exitForm();
	reader.exitForm();
}

void TriggerPropertyTemplate::readResponse(DataFileReadInterface & reader, int const version, TriggerResponse & response)
{
	reader.enterChunk(cs_triggerDataTag);
	reader.readString(response.name);
	reader.exitChunk();

	// Version 0 holds only the first prerequisite list and the first action list; the second ones
	// stay empty.
	if (version == 0)
	{
		ObjectPrerequisiteFactory::readObjectPrerequisites(response.bprePrerequisites, reader);
		ObjectActionFactory::readObjectActions(response.bactActions, reader);
	}
	else if (version == 1)
	{
		// Version 1 reads all four lists bare, in the order first prerequisites, second
		// prerequisites, first actions, second actions.
		ObjectPrerequisiteFactory::readObjectPrerequisites(response.bprePrerequisites, reader);
		ObjectPrerequisiteFactory::readObjectPrerequisites(response.tprePrerequisites, reader);
		ObjectActionFactory::readObjectActions(response.bactActions, reader);
		ObjectActionFactory::readObjectActions(response.tactActions, reader);
	}
	else
	{
		// Versions 2 to 4 wrap each list in its own required form, in the fixed order BPRE, TPRE,
		// BACT, TACT.
		readListForm(reader, cs_bprePrerequisitesTag, [&] { ObjectPrerequisiteFactory::readObjectPrerequisites(response.bprePrerequisites, reader); });
		readListForm(reader, cs_tprePrerequisitesTag, [&] { ObjectPrerequisiteFactory::readObjectPrerequisites(response.tprePrerequisites, reader); });
		readListForm(reader, cs_bactActionsTag, [&] { ObjectActionFactory::readObjectActions(response.bactActions, reader); });
		readListForm(reader, cs_tactActionsTag, [&] { ObjectActionFactory::readObjectActions(response.tactActions, reader); });
	}
}
