/*
 * Binds, finds and loads the template that says how much of each statistic one point of an
 * attribute is worth. install registers the tag with both create functions and the default file,
 * and puts the unbinding on the exit chain. The file constructor and reload both go through load,
 * which fills the per-strength, per-dexterity and per-intelligence records in that fixed order.
 * find reaches the template through an object's template, and deriveStatistics weighs the three
 * records by attribute values. createProperty returns an empty pointer.
 */
#include "shared/player/statistic/StatisticDerivationPropertyTemplate.h"

#include "shared/core/CallChain.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/object/Object.h"
#include "shared/object/ObjectTemplate.h"
#include "shared/property/PropertyTemplateList.h"

char const * const StatisticDerivationPropertyTemplateNamespace::ms_className = "StatisticDerivationPropertyTemplate";

char const * const StatisticDerivationPropertyTemplate::cms_defaultFileName = "property/derivation/default.sdv";

void StatisticDerivationPropertyTemplate::install()
{
	// The casts choose between the two create overloads: the one without arguments serves the
	// default binding, and the reader one serves templates read from files.
	PropertyTemplateList::assignExternalPropertyTemplateBinding(cms_tag, StatisticDerivationPropertyTemplateNamespace::ms_className, static_cast<PropertyTemplateList::DefaultCreateFunction>(create),
		static_cast<PropertyTemplateList::CreateFunction>(create), CrcString(cms_defaultFileName), false);
	// remove runs when the exit chain unwinds and drops the binding made just above.
	ExitChain::add(remove, StatisticDerivationPropertyTemplateNamespace::ms_className);
}

std::shared_ptr<StatisticDerivationPropertyTemplate const> StatisticDerivationPropertyTemplate::find(Object const & object)
{
	std::shared_ptr<ObjectTemplate const> const & objectTemplate = object.getObjectTemplate();
	// An object without a template has no derivation, so the caller gets an empty pointer rather
	// than a failure.
	if (!objectTemplate)
		return nullptr;
	// This is also empty when the property template under the tag is some other class, because the
	// dynamic cast then fails.
	return std::dynamic_pointer_cast<StatisticDerivationPropertyTemplate const>(objectTemplate->getPropertyTemplate(cms_tag));
}

void StatisticDerivationPropertyTemplate::remove()
{
	PropertyTemplateList::removeBinding(cms_tag);
}

std::shared_ptr<PropertyTemplate> StatisticDerivationPropertyTemplate::create()
{
	// The empty name marks a template that no file loaded, so its three records keep the zeros
	// they were built with.
	return std::make_shared<StatisticDerivationPropertyTemplate>(CrcString());
}

std::shared_ptr<PropertyTemplate> StatisticDerivationPropertyTemplate::create(CrcString const & fileName, DataFileReadInterface & reader)
{
	return std::make_shared<StatisticDerivationPropertyTemplate>(fileName, reader);
}

StatisticDerivationPropertyTemplate::StatisticDerivationPropertyTemplate(CrcString const & fileName) :
	PropertyTemplateTemplate(fileName),
	m_perStrength(),
	m_perDexterity(),
	m_perIntelligence()
{
}

StatisticDerivationPropertyTemplate::StatisticDerivationPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader) :
	PropertyTemplateTemplate(fileName),
	m_perStrength(),
	m_perDexterity(),
	m_perIntelligence()
{
	load(reader);
}

Tag StatisticDerivationPropertyTemplate::getBasePropertyTag() const
{
	return cms_tag;
}

std::shared_ptr<Property> StatisticDerivationPropertyTemplate::createProperty(Object &) const
{
	return std::shared_ptr<Property>();
}

void StatisticDerivationPropertyTemplate::reload()
{
	// load overwrites the three records in place, so anyone already holding this template sees the
	// new weights; when open returns no reader, the old weights stay.
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(getName(), false, true);
	if (reader)
		load(*reader);
}

StatisticData const & StatisticDerivationPropertyTemplate::getPerStrength() const
{
	return m_perStrength;
}

StatisticData const & StatisticDerivationPropertyTemplate::getPerDexterity() const
{
	return m_perDexterity;
}

StatisticData const & StatisticDerivationPropertyTemplate::getPerIntelligence() const
{
	return m_perIntelligence;
}

StatisticData StatisticDerivationPropertyTemplate::deriveStatistics(float const strength, float const dexterity, float const intelligence) const
{
	// derived starts as twelve zeros with empty text. The loop writes through friend access and
	// never calls updateText, so the text stays empty.
	StatisticData derived;
	for (int index = 0; index < StatisticData::cms_numberOfStatistics; ++index)
		derived.m_values[index] = deriveStatistic(index, strength, dexterity, intelligence);
	return derived;
}

void StatisticDerivationPropertyTemplate::load(DataFileReadInterface & reader)
{
	// The version is checked before it is entered. The three records must follow in strength,
	// dexterity, intelligence order, because nothing in the file labels which attribute a record
	// belongs to.
	reader.enterForm(cms_tag);
	if (reader.getCurrentTag() != cms_version)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(cms_version);
	// A statistic a record does not name keeps its current value, so on reload only the named
	// weights change.
	m_perStrength.load(reader);
	m_perDexterity.load(reader);
	m_perIntelligence.load(reader);
	reader.exitForm();
	reader.exitForm();
}
