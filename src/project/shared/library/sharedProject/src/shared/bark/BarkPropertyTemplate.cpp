/*
 * Registers, creates and reads the BRKP property template that describes what a barking character
 * shows. install binds the tag to two create functions, one for an empty template and one that
 * reads a file, and the exit chain later removes the binding. Both load paths go through load,
 * which reads into a copy of the fields. createProperty hands each new BarkProperty a shared
 * pointer to this template, and validateForObjectTemplate checks the portrait and both effect
 * events under the object template's name.
 */
#include "shared/bark/BarkPropertyTemplate.h"

#include "shared/bark/BarkProperty.h"
#include "shared/core/NameTableReading.h"

#include "shared/clientEffect/ClientEffectEventTable.h"
#include "shared/core/CallChain.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/IconValidator.h"
#include "shared/object/ObjectTemplate.h"
#include "shared/property/PropertyTemplateList.h"

namespace BarkPropertyTemplateNamespace
{
	Tag const cms_barkPropertyVersion0000 = makeTag("0000");
	Tag const cms_barkPropertyVersion0001 = makeTag("0001");
	Tag const cms_barkPropertyVersion0002 = makeTag("0002");
}

using namespace BarkPropertyTemplateNamespace;

char const * const BarkPropertyTemplateNamespace::ms_className = "BarkPropertyTemplate";

void BarkPropertyTemplate::install()
{
	// The two static_casts select between the overloaded create functions, since the bare name
	// alone would be ambiguous.
	PropertyTemplateList::assignBinding(cms_tag, BarkPropertyTemplateNamespace::ms_className, static_cast<PropertyTemplateList::DefaultCreateFunction>(create),
		static_cast<PropertyTemplateList::CreateFunction>(create), false);
	ExitChain::add(remove, BarkPropertyTemplateNamespace::ms_className);
}

void BarkPropertyTemplate::remove()
{
	PropertyTemplateList::removeBinding(cms_tag);
}

std::shared_ptr<PropertyTemplate> BarkPropertyTemplate::create()
{
	return std::make_shared<BarkPropertyTemplate>();
}

std::shared_ptr<PropertyTemplate> BarkPropertyTemplate::create(CrcString const & fileName, DataFileReadInterface & reader)
{
	return std::make_shared<BarkPropertyTemplate>(fileName, reader);
}

BarkPropertyTemplate::BarkPropertyTemplate() :
	PropertyTemplateTemplate(CrcString()),
	m_fields()
{
}

BarkPropertyTemplate::BarkPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader) :
	PropertyTemplateTemplate(fileName),
	m_fields()
{
	load(reader);
}

BarkPropertyTemplate::~BarkPropertyTemplate() = default;

void BarkPropertyTemplate::reload()
{
	// When open returns no reader, load is skipped and every field is left unchanged.
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(getName(), false, true);
	if (reader)
		load(*reader);
}

void BarkPropertyTemplate::load(DataFileReadInterface & reader)
{
	reader.enterForm(cms_tag);
	Tag const version = reader.getCurrentTag();
	if (version != cms_barkPropertyVersion0000 && version != cms_barkPropertyVersion0001 && version != cms_barkPropertyVersion0002)
		DataFileUtilities::reportUnknownVersionTag(reader);

	// The values a version lacks keep what they were; the lists start empty.
	Fields fields = m_fields;
	// Only the lists are cleared. For example, a file that was 0002 with height 2.5 and is
	// reloaded as 0001 keeps 2.5, while its names and barks are replaced.
	fields.names.clear();
	fields.barks.clear();
	reader.enterForm(version);
	reader.enterChunk(makeTag("DATA"));
	reader.readString(fields.portraitAtlas);
	reader.readString(fields.portraitIconId);
	// Any version other than 0000 takes this branch, so both 0001 and 0002 must carry the two
	// event names.
	if (version != cms_barkPropertyVersion0000)
	{
		reader.readString(fields.clientEffectEvent1);
		reader.readString(fields.clientEffectEvent2);
	}
	// Only an exact 0002 has the height; every other version keeps the copied value.
	if (version == cms_barkPropertyVersion0002)
		fields.overheadHeight = reader.readFloat();
	reader.exitChunk();
	// Both chunks are read into lists cleared above, so names and barks never carry over from an
	// earlier load.
	NameTableReading::readNameChunk(reader, makeTag("NAME"), fields.names);
	NameTableReading::readNameChunk(reader, makeTag("BARK"), fields.barks);
	reader.exitForm();
	reader.exitForm();

	// This move is the only write to m_fields in load.
	m_fields = std::move(fields);
}

Tag BarkPropertyTemplate::getBasePropertyTag() const
{
	return cms_tag;
}

std::shared_ptr<Property> BarkPropertyTemplate::createProperty(Object & owner) const
{
	// shared_from_this requires this template to be owned by a shared_ptr already; both create
	// functions ensure that through make_shared.
	std::shared_ptr<PropertyTemplate const> const self = std::static_pointer_cast<PropertyTemplate const>(shared_from_this());
	return std::shared_ptr<Property>(new BarkProperty(owner, self));
}

void BarkPropertyTemplate::validateForObjectTemplate(ObjectTemplate const & objectTemplate) const
{
	CrcString const & name = objectTemplate.getName();
	// Every check reports under the object template's name, so a warning points at the object that
	// uses this template rather than at this file.
	IconValidator::validate(m_fields.portraitAtlas, m_fields.portraitIconId, name);
	ClientEffectEventTable::validateEvent(m_fields.clientEffectEvent1, name);
	ClientEffectEventTable::validateEvent(m_fields.clientEffectEvent2, name);
}

std::string const & BarkPropertyTemplate::getPortraitAtlas() const { return m_fields.portraitAtlas; }
std::string const & BarkPropertyTemplate::getPortraitIconId() const { return m_fields.portraitIconId; }
CrcString const & BarkPropertyTemplate::getClientEffectEvent1() const { return m_fields.clientEffectEvent1; }
CrcString const & BarkPropertyTemplate::getClientEffectEvent2() const { return m_fields.clientEffectEvent2; }
std::vector<CrcString> const & BarkPropertyTemplate::getNames() const { return m_fields.names; }
std::vector<CrcString> const & BarkPropertyTemplate::getBarks() const { return m_fields.barks; }
float BarkPropertyTemplate::getOverheadHeight() const { return m_fields.overheadHeight; }
